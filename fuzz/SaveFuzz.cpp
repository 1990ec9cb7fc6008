// Any text found under the save's key in the preference store: the snapshot reader never crashes, and a text it
// accepts is written again as a text that reads back to the same text. The first write may differ from the
// found text only in the `Version` member: a read takes it from the found format version, and the game
// writes its own format version.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Context.h"
#include "game/state/GameSave.h"
#include "game/state/save/CitySnapshot.h"

namespace {

/// The written snapshot's text with its `Version` member set to 0.
std::string WithoutVersion(const std::string& written) {
    std::optional<engine::JsonValue> value = engine::JsonValue::Parse(written);
    if (!value || !value->IsObject()) std::abort();  // the game writes a JSON object
    value->Set("Version", 0);
    return value->Dump();
}

}  // namespace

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
            const std::string rewritten = again->Write();
            if (WithoutVersion(rewritten) != WithoutVersion(written)) std::abort();
            // Once written by this game, the text is stable, the version included.
            std::unique_ptr<game::CitySnapshot> third = game::CitySnapshot::Read(rewritten, again->Time);
            if (!third || third->Write() != rewritten) std::abort();
        }
    }
    engine.SetPrefs(nullptr);
    return 0;
}
