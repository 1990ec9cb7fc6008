// Any text found under the save's key when the game starts, read the way start-up reads it: `GameSave::LoadSave`
// over the preference store, with the shipped balance in use and the game model and the bosses registered, so the
// snapshot reader, each model's `Visit`, the range checks against the balance and the copy into the live models
// all run; then the game's first save. Nothing of the street, the scene or the interface is built, so a run costs
// a read and a write instead of a boot (`SaveBootFuzz` boots and plays the same texts).
//
// The text is loaded first as the save: one that reads is copied into the models and becomes the newest backup as
// it was found; a damaged one is kept under its own key, byte for byte, before anything is written, and with no
// backup to restore a new game starts. When the models took something from it, the first save writes a text that
// reads again, and the text is loaded once more as the newest backup of a damaged save: it is restored exactly when
// it loaded whole as the save, into the same game.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SilentLog.h"
#include "engine/app/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/DateTime.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/save/CitySnapshot.h"
#include "game/street/BossContainer.h"

namespace {

using game::SaveLoadOutcome;

const engine::DateTime NOW{2025, 1, 1, 12, 0, 0.0};
/// A save that never reads: not a JSON object.
constexpr std::string_view DAMAGED_SAVE = "{";

/// The assets folder next to the fuzz target, as the build lays it out.
std::string AssetsFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "assets"))
        return (exe.parent_path() / "assets").string();
    return "assets";
}

/// The shipped balance, read once: the save's values are checked against its ranges.
std::shared_ptr<const game::GameBalance> ShippedBalance() {
    const std::string folder = AssetsFolder();
    std::string error;
    std::shared_ptr<const game::GameBalance> balance;
    if (auto text = engine::Resources::ReadFile(folder + "/GameBalance.json"))
        balance = game::GameBalance::FromJsonText(*text, &error);
    if (!balance) {
        std::fprintf(stderr, "SaveLoadFuzz: no readable balance under %s %s\n", folder.c_str(), error.c_str());
        std::abort();
    }
    return balance;
}

std::string Held(const engine::PreferenceEntries& entries, std::string_view key) {
    for (const auto& [name, value] : entries) {
        if (name == key) return value;
    }
    return {};
}

bool Holds(const engine::PreferenceEntries& entries, std::string_view key) {
    for (const auto& entry : entries) {
        if (entry.first == key) return true;
    }
    return false;
}

/// One start-up's load of `save`, with `backup` (when not empty) as the medium's newest backup: the outcome, after
/// the checks that hold whatever it is.
class Start {
public:
    Start(engine::Engine& engine, const std::shared_ptr<const game::GameBalance>& balance, std::string_view save,
          std::string_view backup)
        : _medium(engine::PreferenceEntries{{std::string(game::GameSave::KEY), std::string(save)}}, Backups(backup)),
          _prefs(_medium),
          _engine(engine),
          _context(&engine) {
        _engine.SetPrefs(&_prefs);
        _engine.Wall().Set(NOW);
        game::ContextScope scope(_context);
        game::GameBalance::Use(balance);
        game::Models::Add<game::GameModel>();
        // Without its start, which warms the boss views' pool in the scene: the scene is not the save's.
        game::Models::Add<game::BossContainer>(false, false);
        game::GameSave::LoadSave();
        _outcome = game::GameSave::LastLoadOutcome();
        if (_outcome == SaveLoadOutcome::Loaded) {
            // The save that read is the newest backup, as it was found, and nothing was kept as damaged.
            if (_medium.Backups().empty() || Held(_medium.Backups().front().entries, game::GameSave::KEY) != save ||
                Holds(_medium.Durable(), game::GameSave::KEY_CORRUPT) || !game::GameSave::LastLoaded())
                std::abort();
        } else if (_outcome == SaveLoadOutcome::Fresh || _outcome == SaveLoadOutcome::NotLoaded) {
            std::abort();  // the key is there, even when its text is empty
        } else {
            // A damaged save is kept, byte for byte, and made durable before anything else is written.
            if (Held(_medium.Durable(), game::GameSave::KEY_CORRUPT) != save) std::abort();
            if (_outcome == SaveLoadOutcome::RestoredFromBackup &&
                Held(_medium.Durable(), game::GameSave::KEY) != backup)
                std::abort();
        }
    }
    ~Start() { _engine.SetPrefs(nullptr); }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    SaveLoadOutcome Outcome() const { return _outcome; }

    /// Start-up's first save: a text the next start reads. Returns it.
    std::string SaveAndReadAgain() {
        game::ContextScope scope(_context);
        if (!game::GameSave::Save()) std::abort();
        std::string stored = Held(_medium.Durable(), game::GameSave::KEY);
        if (!game::CitySnapshot::Read(stored, NOW)) std::abort();
        return stored;
    }

    /// Start-up's first save, unread. Returns it.
    std::string SaveOnly() {
        game::ContextScope scope(_context);
        if (!game::GameSave::Save()) std::abort();
        return Held(_medium.Durable(), game::GameSave::KEY);
    }

private:
    static std::vector<engine::PreferenceEntries> Backups(std::string_view backup) {
        if (backup.empty()) return {};
        return {{{std::string(game::GameSave::KEY), std::string(backup)}}};
    }

    engine::MemoryPreferenceMedium _medium;
    engine::PreferenceStore _prefs;
    engine::Engine& _engine;
    game::Context _context;
    SaveLoadOutcome _outcome = SaveLoadOutcome::NotLoaded;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_kit::SilentLog silent;
    static const std::shared_ptr<const game::GameBalance> balance = ShippedBalance();
    // One engine for every start: building one costs more than a damaged save's whole load.
    static engine::Engine engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool loaded = false;
    bool tookSomething = false;
    std::string firstSave;
    {
        Start start(engine, balance, text, {});
        // Without a backup nothing is restored; a text that did not read leaves the new game's models alone.
        if (start.Outcome() == SaveLoadOutcome::RestoredFromBackup) std::abort();
        loaded = start.Outcome() == SaveLoadOutcome::Loaded;
        tookSomething = start.Outcome() != SaveLoadOutcome::LostDamaged;
        if (tookSomething) firstSave = start.SaveAndReadAgain();
    }
    if (tookSomething) {
        // The backup is restored exactly when the same text loads as the save, and gives the same game. (A text
        // of which nothing read is not tried: neither read keeps anything of it.)
        Start start(engine, balance, DAMAGED_SAVE, text);
        if ((start.Outcome() == SaveLoadOutcome::RestoredFromBackup) != loaded) std::abort();
        if (loaded && start.SaveOnly() != firstSave) std::abort();
    }
    return 0;
}
