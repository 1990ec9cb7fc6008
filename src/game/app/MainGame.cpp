/*
 * Runs the frame loop and ties the loader, the street and the interface to it. Waking publishes
 * the container roots, registers the loader and starts it; from then on a focused update goes
 * either to the loader or to the running game, never to both in one frame. The loader's state
 * decides this anew each time, so a later loading phase halts the game simply by leaving Finished.
 * The focus flag sits in the current context, where the static Active() and the frame loop read
 * the same value.
 */
#include "game/app/MainGame.h"

#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/model/DeveloperTools.h"
#include "game/street/StreetScene.h"
#include "game/ui/framework/GameUI.h"

namespace game {

namespace {

struct MainGameState {
    // Starts true, so frames run before any focus event has arrived.
    bool active = true;
};

MainGameState& State() {
    return Context::Current().Get<MainGameState>();
}

}  // namespace

engine::Transform* MainGame::Root() {
    return StreetScene::Root();
}
engine::Transform* MainGame::CarContainer() {
    return StreetScene::CarContainer();
}
engine::Transform* MainGame::VictimContainer() {
    return StreetScene::VictimContainer();
}
engine::Transform* MainGame::GiftContainer() {
    return StreetScene::GiftContainer();
}
engine::Transform* MainGame::BossContainer() {
    return StreetScene::BossContainer();
}
engine::Transform* MainGame::VfxContainer() {
    return StreetScene::VfxContainer();
}
engine::Transform* MainGame::ZombieContainer() {
    return StreetScene::ZombieContainer();
}
engine::Transform* MainGame::SwipeTrailContainer() {
    return StreetScene::SwipeTrailContainer();
}
engine::Transform* MainGame::SoldierContainer() {
    return StreetScene::SoldierContainer();
}
engine::Transform* MainGame::PropContainer() {
    return StreetScene::PropContainer();
}
bool MainGame::Active() {
    return State().active;
}
void MainGame::SetDeveloperKeys(bool enabled) {
    DeveloperTools::SetEnabled(enabled);
}
bool MainGame::DeveloperKeys() {
    return DeveloperTools::Enabled();
}

void MainGame::Awake() {
    engine::FrameClock& time = EngineServices::Time();
    time.SetVSyncCount(0);
    time.SetTargetFrameRate(60);

    // The street reads its roots from its own holder. The interface root is built before the game wakes.
    StreetScene::Roots roots;
    roots.Root = engine::Ref<engine::Transform>(&Transform());
    roots.Car = _carContainer;
    roots.Victim = _victimContainer;
    roots.Gift = _giftContainer;
    roots.Boss = _bossContainer;
    roots.SwipeTrail = _swipeTrailContainer;
    roots.Vfx = _vfxContainer;
    roots.Zombie = _zombieContainer;
    roots.Soldier = _soldierContainer;
    roots.Prop = _propContainer;
    roots.Interface = GameUI::Root();
    StreetScene::Set(roots);

    _loader = Models::Add<LoaderModel>(false, true);
    if (_loader != nullptr) {
        // Subscribed before Start, so a LoadedEvent raised at any point from Start on is heard.
        _loader->LoadedEvent.Subscribe([this] { OnLoaded(); });
        _loader->Start();
    }
    _focusToken =
        EngineServices::FocusChangedEvent().Subscribe([this](bool active) { OnApplicationFocusChanged(active); });
    time.SetSleepTimeout(-1);

    WantUpdate(true);
    WantLateUpdate(true);
}

void MainGame::OnDestroy() {
    // The focus handler captures this, so it must be gone before the component is; the check skips
    // the call when the services are no longer available.
    if (EngineServices::Available()) {
        EngineServices::FocusChangedEvent().Unsubscribe(_focusToken);
    }
}

void MainGame::OnLoaded() {
    if (GameModel* game = Models::Get<GameModel>()) game->OnLoaded();
}

void MainGame::OnApplicationFocusChanged(bool active) {
    // Set first, so code the game model runs in response already sees the new value through
    // Active(); it is kept even when there is no model yet.
    State().active = active;
    if (GameModel* game = GameModel::Instance()) game->OnApplicationFocusChanged(active);
}

void MainGame::Update(float deltaTime) {
    if (!State().active || _loader == nullptr) return;
    if (_loader->State() != LoaderState::Finished) {
        _loader->Update(deltaTime);
        // The frame in which the loader reaches Finished ends here too, so the game's first step
        // comes one update later.
        return;
    }
    // Tweens step first, so the models and the interface work with this frame's tweened values.
    EngineServices::Tweens().ManualStep(deltaTime, EngineServices::Time().UnscaledDeltaTime());
    Models::Update(deltaTime);
    GameUI::UpdateMe(deltaTime);
    GameSave::Update(deltaTime);
    DeveloperShortcuts();
}

void MainGame::LateUpdate() {
    // Runs once loading has finished, whether or not the game has focus.
    if (_loader != nullptr && _loader->State() == LoaderState::Finished) GameUI::LateUpdateMe();
}

void MainGame::DeveloperShortcuts() {
    if (!DeveloperTools::Enabled()) return;
    const engine::InputState& input = EngineServices::Input();
    engine::FrameClock& time = EngineServices::Time();
    // Each key reads the scale the line above may just have set. From 3, P gives 0 and a second P
    // gives 1. F11 and F12 drop any speed above 1 back to 1, so going from 3 to 10 takes two
    // presses of F12.
    if (input.GetKeyDown(engine::Key::P)) time.SetTimeScale(time.TimeScale() >= 1.0f ? 0.0f : 1.0f);
    if (input.GetKeyDown(engine::Key::F11)) time.SetTimeScale(time.TimeScale() > 1.0f ? 1.0f : 3.0f);
    if (input.GetKeyDown(engine::Key::F12)) time.SetTimeScale(time.TimeScale() > 1.0f ? 1.0f : 10.0f);
    if (engine::Transform* interfaceRoot = GameUI::Root()) {
        if (input.GetKeyDown(engine::Key::F1)) interfaceRoot->GameObject().SetActive(false);
        if (input.GetKeyDown(engine::Key::F2)) interfaceRoot->GameObject().SetActive(true);
    }
    if (GameModel* game = Models::Get<GameModel>()) {
        if (input.GetKeyDown(engine::Key::S)) game->AddMoney(1e19);
        if (input.GetKeyDown(engine::Key::H)) game->AddHard(100000.0);
        // Tokens go where they are spent: the street's own parameter, which card upgrades pay from.
        if (input.GetKeyDown(engine::Key::T)) game->RegionParam(GameParamType::Potions)->Change(100000.0);
    }
}

}  // namespace game
