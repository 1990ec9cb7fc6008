// Any text found under "settings" in the preference store: the options load without a crash, in a
// language the game speaks, and saving them writes a text that loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Context.h"
#include "game/state/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope(log);
    engine::MemoryPreferenceMedium medium(
        engine::PreferenceEntries{{"settings", std::string(reinterpret_cast<const char*>(data), size)}});
    engine::PreferenceStore prefs(medium);
    static engine::Engine engine;
    engine.SetPrefs(&prefs);
    {
        game::Context context(&engine);
        game::ContextScope scope(context);
        game::GameSettings::Load();
        const game::GameSettings& loaded = game::GameSettings::Instance();
        if (loaded.GetLanguage() != game::Language::Ru && loaded.GetLanguage() != game::Language::En) std::abort();
        game::GameSettings::Save();
        const std::string written = prefs.GetString("settings");

        game::GameSettings::Load();
        game::GameSettings::Save();
        if (prefs.GetString("settings") != written) std::abort();
    }
    engine.SetPrefs(nullptr);
    return 0;
}
