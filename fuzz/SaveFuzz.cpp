// Any text found under the save's key in the preference store: the snapshot reader never crashes, and a text it
// accepts is written again as a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/frame/Context.h"
#include "game/state/GameSave.h"
#include "game/state/save/CitySnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope(log);
    engine::MemoryPreferenceMedium medium(engine::PreferenceEntries{
        {std::string(game::GameSave::KEY), std::string(reinterpret_cast<const char*>(data), size)}});
    engine::PreferenceStore prefs(medium);
    static engine::Engine engine;
    engine.SetPrefs(&prefs);
    {
        game::Context context(&engine);
        game::ContextScope scope(context);
        std::shared_ptr<game::CitySnapshot> loaded = game::GameSave::Load();
        if (loaded) {
            if (!loaded->Game) std::abort();  // a snapshot that reads always carries the game model
            const std::string written = loaded->Write();
            std::unique_ptr<game::CitySnapshot> again = game::CitySnapshot::Read(written, loaded->Time);
            if (!again) std::abort();
            if (again->Write() != written) std::abort();
        }
    }
    engine.SetPrefs(nullptr);
    return 0;
}
