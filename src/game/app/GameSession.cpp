/*
 * Runs one game on a borrowed engine, from registration and scene building through frames to
 * teardown. Calls that may reach game code first open a `ContextScope`, so static lookups such as
 * `Models::Get` find this session's context. `Main` searches only the scene and needs none.
 */
#include "game/app/GameSession.h"

#include "game/app/LoaderModel.h"
#include "game/app/MainGame.h"
#include "game/core/Models.h"
#include "game/core/Random.h"
#include "game/core/SingletonAsset.h"
#include "game/street/BossContainer.h"
#include "game/texts/LocalizationsContainer.h"

namespace game {

GameSession::GameSession(engine::Engine& engine, Options options, const std::function<void()>& buildScene)
    : _engine(engine), _context(&engine) {
    ContextScope scope(_context);
    // Seeded before `buildScene`, so random draws made during start-up depend on the given seed
    // too.
    Random::Seed(options.seed);
    BossContainer::RegisterWithSave();
    RegisterJsonAsset<LocalizationsContainer>(engine.Assets());
    LocalizationsContainer::SetProvider([] { return SingletonAsset<LocalizationsContainer>::Instance(); });
    MainGame::SetDeveloperKeys(options.developerKeys);
    if (buildScene) buildScene();
}

GameSession::~GameSession() {
    ContextScope scope(_context);
    // The scene's objects may refer to the context's models, so they go first.
    const std::vector<engine::GameObject*> roots = _engine.GetScene().Roots();
    // Walks a copy, because destroying a root can change the scene's own list. `_context` outlives
    // this body as a member.
    for (engine::GameObject* root : roots)
        _engine.GetScene().DestroyImmediate(*root);
    _engine.GetScene().EndOfFrame(0.0f);
}

void GameSession::RunFrame(const engine::FrameInput& input) {
    ContextScope scope(_context);
    _engine.RunFrame(input);
}

void GameSession::Quit() {
    ContextScope scope(_context);
    _engine.SetFocus(false);
}

MainGame* GameSession::Main() const {
    return _engine.GetScene().FindObjectOfType<MainGame>();
}

LoaderModel* GameSession::Loader() const {
    // The scope needs a mutable context, hence the cast in this const method.
    ContextScope scope(const_cast<Context&>(_context));
    return Models::Get<LoaderModel>();
}

}  // namespace game
