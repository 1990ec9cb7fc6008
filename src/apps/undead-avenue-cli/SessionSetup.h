#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Engine;
class FilePreferenceMedium;
class IPreferenceMedium;
class PreferenceStore;
class IAudioOutput;
}  // namespace engine

namespace game {
class GameSession;
class GameBalance;
}  // namespace game

namespace cli {

/// What every program that plays the game sets up the same way around its engine: the preference store
/// in the data folder, the assets root, and the game session that registers the catalogue and builds the
/// main scene (the game's start-up runs in the constructor).
///
/// Owned by the runner or the desktop game next to its engine, declared after it so that the session
/// ends first. Ending it ends the session; the preference store is kept until then.
class SessionSetup {
public:
    struct Options {
        std::string dataDir;
        std::string assetsDir;
        std::uint64_t seed = 1;
        bool developerKeys = false;
        /// Replaces the shipped balance before loading starts, when set.
        std::shared_ptr<const game::GameBalance> balance;
        /// The phone whose safe area the interface is laid out for (0: none, the whole screen); a value of
        /// game::DeviceType.
        int device = 0;
        /// Where the game's sound goes (a sound device, or a recorder); null plays nothing.
        engine::IAudioOutput* audio = nullptr;
        /// Paints the interface pictures (the desktop game draws them; the runner and the tests only need
        /// their names, and painting costs seconds in a debug build).
        bool paintSprites = false;
        /// Where the preferences are kept instead of `prefs.json` in `dataDir` (the browser's local
        /// storage); it must outlive the setup.
        engine::IPreferenceMedium* medium = nullptr;
        /// The saves in `dataDir` are synced to the disk as they are written (the games always do; the
        /// runner only with `--sync`).
        bool syncToDisk = true;
    };

    SessionSetup(engine::Engine& engine, const Options& options);
    ~SessionSetup();
    SessionSetup(const SessionSetup&) = delete;
    SessionSetup& operator=(const SessionSetup&) = delete;

    game::GameSession& Session() { return *_session; }
    engine::PreferenceStore& Prefs() { return *_prefs; }

private:
    std::unique_ptr<engine::FilePreferenceMedium> _medium;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    std::unique_ptr<game::GameSession> _session;
};

/// A new, empty folder under the system's temporary folder, for a run that must not touch a player's
/// save; empty when none can be made.
std::string MakeTempDataDir();

}  // namespace cli
