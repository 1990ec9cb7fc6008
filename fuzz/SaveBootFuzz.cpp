// Any text found under the save's key when the game starts: the game boots headless through its loader,
// plays half a second with taps on the street and closes, without a crash or a sanitizer report. A save
// that reads becomes the newest backup as it was found, and the game then stores a save that reads again;
// a damaged one is kept, byte for byte, before anything is written over it. Either way the loader finishes.
//
// The balance and the texts are read from the assets once and handed to every session, so each input
// costs one boot of the scene and its frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SilentLog.h"
#include "backends/headless/HeadlessBackend.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/storage/JsonSerializer.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/core/SingletonAsset.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameSave.h"
#include "game/state/save/CitySnapshot.h"
#include "game/texts/LocalizationsContainer.h"

namespace {

/// Loader frames allowed to finish start-up (it takes 16).
constexpr int BOOT_LIMIT = 100;
/// Frames played after start-up: half a second with a tap every sixth of a second (each frame more costs
/// runs a second, and the loaded values are read while loading and in the first frames).
constexpr int PLAY_FRAMES = 30;

/// The assets folder next to the fuzz target, as the build lays it out.
std::string AssetsFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "assets"))
        return (exe.parent_path() / "assets").string();
    return "assets";
}

/// What every session shares: read once from the assets, never changed.
struct SharedAssets {
    std::string folder = AssetsFolder();
    std::shared_ptr<const game::GameBalance> balance;
    std::shared_ptr<const game::LocalizationsContainer> texts;

    SharedAssets() {
        auto text = engine::Resources::ReadFile(folder + "/GameBalance.json");
        std::string error;
        if (text) balance = game::GameBalance::FromJsonText(*text, &error);
        auto localization = std::make_shared<game::LocalizationsContainer>();
        text = engine::Resources::ReadFile(folder + "/LocalizationsContainer.json");
        if (text && engine::FromJson(*text, *localization, &error)) texts = std::move(localization);
        if (!balance || !texts) {
            std::fprintf(stderr, "SaveBootFuzz: no readable balance and texts under %s\n", folder.c_str());
            std::abort();
        }
    }
};

std::string Held(const engine::PreferenceEntries& entries, std::string_view key) {
    for (const auto& [name, value] : entries) {
        if (name == key) return value;
    }
    return {};
}

std::string Durable(const engine::MemoryPreferenceMedium& medium, std::string_view key) {
    return Held(medium.Durable(), key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SharedAssets assets;
    const fuzz_kit::SilentLog silent;
    const std::string save(reinterpret_cast<const char*>(data), size);

    engine::MemoryPreferenceMedium medium(engine::PreferenceEntries{{std::string(game::GameSave::KEY), save}});
    engine::PreferenceStore prefs(medium);
    headless::HeadlessBackend backend(60, engine::DateTime{2025, 1, 1, 12, 0, 0.0});
    engine::Engine engine;
    engine.SetPrefs(&prefs);
    engine.Assets().SetAssetsRoot(assets.folder);
    game::GameSession::Options options;
    options.seed = 1;
    game::SaveLoadOutcome outcome = game::SaveLoadOutcome::NotLoaded;
    {
        game::GameSession session(engine, options, [&engine] {
            game::GameBalance::Use(assets.balance);
            game::SingletonAsset<game::LocalizationsContainer>::Set(assets.texts);
            content::RegisterCatalogue();
            content::BuildMainScene(engine.GetScene());
        });
        int frames = 0;
        while (session.Loader()->State() != game::LoaderState::Finished && frames < BOOT_LIMIT) {
            session.RunFrame(backend.NextFrame({}));
            ++frames;
        }
        if (session.Loader()->State() != game::LoaderState::Finished) std::abort();
        {
            game::ContextScope scope(session.GetContext());
            outcome = game::GameSave::LastLoadOutcome();
        }
        for (int frame = 0; frame < PLAY_FRAMES; ++frame) {
            std::vector<engine::InputEvent> events;
            if (frame % 10 == 0) events.push_back(engine::InputEvent::PointerDown(engine::Vector2(540.0f, 900.0f)));
            if (frame % 10 == 1) events.push_back(engine::InputEvent::PointerUp());
            session.RunFrame(backend.NextFrame(std::move(events)));
        }
        session.Quit();

        game::ContextScope scope(session.GetContext());
        switch (outcome) {
            case game::SaveLoadOutcome::Loaded: {
                // The save that read is the newest backup, as it was found.
                if (medium.Backups().empty() || Held(medium.Backups().front().entries, game::GameSave::KEY) != save)
                    std::abort();
                // What the game stored on closing is a save the next start reads.
                std::string error;
                const std::string stored = Durable(medium, game::GameSave::KEY);
                if (!game::CitySnapshot::Read(stored, backend.Clock().Now(), &error)) std::abort();
                break;
            }
            case game::SaveLoadOutcome::RestoredFromBackup:
            case game::SaveLoadOutcome::LostDamaged:
            case game::SaveLoadOutcome::LostGamePart:
                if (Durable(medium, game::GameSave::KEY_CORRUPT) != save) std::abort();
                break;
            case game::SaveLoadOutcome::Fresh:  // the key is there, even when its text is empty
            case game::SaveLoadOutcome::NotLoaded:
                std::abort();
        }
    }
    engine.SetPrefs(nullptr);
    return 0;
}
