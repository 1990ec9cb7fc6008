/*
 * Boots the game through the same frame step its callers use, so a caller's first frame continues
 * a street already running.
 */
#include "StreetGame.h"

#include <utility>

#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "content/sprites/SpriteCatalogue.h"
#include "game/app/LoaderModel.h"

namespace street_bench {

StreetGame::StreetGame(Options options) : _prefs(_medium), _backend(60, engine::DateTime{2025, 1, 1, 12, 0, 0.0}) {
    _engine.SetPrefs(&_prefs);
    _engine.Assets().SetAssetsRoot("assets");
    game::GameSession::Options session;
    session.seed = 7;
    session.developerKeys = true;
    // The callback keeps its own copy of the options, since the parameter ends with the
    // constructor.
    _session = std::make_unique<game::GameSession>(_engine, session, [this, options] {
        content::RegisterCatalogue();
        if (options.paintSprites) content::RegisterSprites();
        content::BuildMainScene(_engine.GetScene());
    });
    while (_session->Loader()->State() != game::LoaderState::Finished)
        Frame();
    // At 60 frames a second, 120 frames are 2 s of game time.
    for (int i = 0; i < 120; ++i)
        Frame();  // past the start delay of spawning
}

// The session is the last member, so it is destroyed before the engine it refers to.
StreetGame::~StreetGame() = default;

void StreetGame::Frame(std::vector<engine::InputEvent> events) {
    _session->RunFrame(_backend.NextFrame(std::move(events)));
}

}  // namespace street_bench
