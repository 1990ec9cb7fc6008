/*
 * Wires an engine to its preferences, sound and assets, starts a game session on it, and makes
 * temporary data folders. The constructor sets up the medium, the store and the engine before the
 * session, whose start-up already runs with them. The members are declared in the same order, so
 * they are destroyed in reverse and the session ends while its store still exists.
 */
#include "SessionSetup.h"

#include <filesystem>
#include <system_error>

#include "backends/headless/RealLocalClock.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "content/sprites/SpriteCatalogue.h"
#include "engine/app/Engine.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"
#include "game/numbers/GameBalance.h"
#include "game/ui/framework/SafeArea.h"

namespace cli {

SessionSetup::SessionSetup(engine::Engine& engine, const Options& options) {
    if (options.medium == nullptr) {
        _medium = std::make_unique<engine::FilePreferenceMedium>(options.dataDir, &headless::RealLocalNow);
        _medium->SetSyncToDisk(options.syncToDisk);
    }
    _prefs = std::make_unique<engine::PreferenceStore>(options.medium != nullptr ? *options.medium : *_medium);
    engine.SetPrefs(_prefs.get());
    engine.SetAudioOutput(options.audio);
    engine.Assets().SetAssetsRoot(options.assetsDir);

    game::GameSession::Options sessionOptions;
    sessionOptions.seed = options.seed;
    sessionOptions.developerKeys = options.developerKeys;
    std::shared_ptr<const game::GameBalance> balance = options.balance;
    // The callback holds its own share of the balance, but only a reference to the engine, which
    // must outlive the session.
    _session = std::make_unique<game::GameSession>(
        engine, sessionOptions, [&engine, balance, device = options.device, sprites = options.paintSprites] {
            // A balance given by the caller replaces the shipped asset before loading starts.
            if (balance) game::GameBalance::Use(balance);
            game::SafeArea::SetSim(static_cast<game::DeviceType>(device));
            content::RegisterCatalogue();
            if (sprites) content::RegisterSprites();
            content::BuildMainScene(engine.GetScene());
        });
}

// Defined here because the header only declares the member types, and unique_ptr needs them
// complete to delete them.
SessionSetup::~SessionSetup() = default;

std::string MakeTempDataDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = ".";
    const engine::DateTime now = headless::RealLocalNow();
    const auto salt = static_cast<std::uint64_t>(now.WholeSeconds()) * 1000003u;
    for (std::uint64_t attempt = 0; attempt < 10000; ++attempt) {
        // The step of 7919 shares no factor with 100000000, so the 10000 attempts give different
        // names: a start of 5 is followed by 7924, then 15843.
        fs::path candidate = base / ("undead-avenue-" + std::to_string((salt + attempt * 7919u) % 100000000u));
        // False also when the folder already exists, so an existing one is not taken over and the
        // next name is tried.
        if (fs::create_directory(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace cli
