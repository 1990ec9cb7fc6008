#include "game/app/MainGame.h"

#include "engine/app/Engine.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/ui/framework/GameUI.h"

namespace game {

namespace {

struct MainGameState {
    engine::Ref<engine::Transform> root, car, victim, gift, boss, vfx, zombie, swipeTrail, soldier, prop;
    bool active = true;
    bool developerKeys = false;
};

MainGameState& State() {
    return Context::Current().Get<MainGameState>();
}

}  // namespace

engine::Transform* MainGame::Root() {
    return State().root.Get();
}
engine::Transform* MainGame::CarContainer() {
    return State().car.Get();
}
engine::Transform* MainGame::VictimContainer() {
    return State().victim.Get();
}
engine::Transform* MainGame::GiftContainer() {
    return State().gift.Get();
}
engine::Transform* MainGame::BossContainer() {
    return State().boss.Get();
}
engine::Transform* MainGame::VfxContainer() {
    return State().vfx.Get();
}
engine::Transform* MainGame::ZombieContainer() {
    return State().zombie.Get();
}
engine::Transform* MainGame::SwipeTrailContainer() {
    return State().swipeTrail.Get();
}
engine::Transform* MainGame::SoldierContainer() {
    return State().soldier.Get();
}
engine::Transform* MainGame::PropContainer() {
    return State().prop.Get();
}
bool MainGame::Active() {
    return State().active;
}
void MainGame::SetDeveloperKeys(bool enabled) {
    State().developerKeys = enabled;
}
bool MainGame::DeveloperKeys() {
    return State().developerKeys;
}

void MainGame::Awake() {
    engine::Engine& engine = Context::Current().Engine();
    engine.Time().SetVSyncCount(0);
    engine.Time().SetTargetFrameRate(60);

    MainGameState& s = State();
    s.root = engine::Ref<engine::Transform>(&Transform());
    s.car = _carContainer;
    s.victim = _victimContainer;
    s.gift = _giftContainer;
    s.boss = _bossContainer;
    s.vfx = _vfxContainer;
    s.zombie = _zombieContainer;
    s.swipeTrail = _swipeTrailContainer;
    s.soldier = _soldierContainer;
    s.prop = _propContainer;

    _loader = Models::Add<LoaderModel>(false, true);
    if (_loader != nullptr) {
        _loader->LoadedEvent.Subscribe([this] { OnLoaded(); });
        _loader->Start();
    }
    _focusToken = engine.FocusChangedEvent.Subscribe([this](bool active) { OnApplicationFocusChanged(active); });
    engine.Time().SetSleepTimeout(-1);

    WantUpdate(true);
    WantLateUpdate(true);
}

void MainGame::OnDestroy() {
    if (Context::TryCurrent() != nullptr && Context::Current().HasEngine()) {
        Context::Current().Engine().FocusChangedEvent.Unsubscribe(_focusToken);
    }
}

void MainGame::OnLoaded() {
    if (GameModel* game = Models::Get<GameModel>()) game->OnLoaded();
}

void MainGame::OnApplicationFocusChanged(bool active) {
    State().active = active;
    if (GameModel* game = GameModel::Instance()) game->OnApplicationFocusChanged(active);
}

void MainGame::Update(float deltaTime) {
    if (!State().active || _loader == nullptr) return;
    if (_loader->State() != LoaderState::Finished) {
        _loader->Update(deltaTime);
        return;
    }
    engine::Engine& engine = Context::Current().Engine();
    engine.Tweens().ManualStep(deltaTime, engine.Time().UnscaledDeltaTime());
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
    if (!State().developerKeys) return;
    engine::Engine& engine = Context::Current().Engine();
    const engine::InputState& input = engine.Input();
    engine::FrameClock& time = engine.Time();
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
