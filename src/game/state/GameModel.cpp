/*
 * Wires the parts of the game model together and forwards calls to the street and screens
 * registered in `StateSeams`. Numbers are created in the game-wide lists during `Init` and handed
 * to the wallet, daily counters, director and sessions, so those parts work on what the save
 * carries. `Start` needs those bindings, and `OnLoaded` needs the data set and event bindings
 * `Start` made. The stage and screens are looked up on each use and may be null; the queries then
 * fall back to null, zero, false or the current street's own number.
 */
#include "game/state/GameModel.h"

#include <utility>

#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameSave.h"
#include "game/state/GameSounds.h"
#include "game/state/model/AwayEarnings.h"
#include "game/state/model/DeveloperTools.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/ILoadingPhase.h"
#include "game/state/model/IStreetStage.h"
#include "game/state/model/StateSeams.h"

namespace game {

// The parts get this model while it is still being built. `Events` is declared before them and
// `_wallet` before `_rewards`, so the references they are given point to members that already
// exist; keep that declaration order.
GameModel::GameModel()
    : _wallet(*this, Events),
      _rewards(*this, _wallet, Events, [this](double seconds) { SkipTimeReward(seconds); }),
      _director(*this, Events),
      _daily(*this, Events),
      _startWindows([this](std::function<void()> action) { PostponeAction(std::move(action)); }) {}

GameModel* GameModel::Instance() {
    return Models::Get<GameModel>();
}

BaseModel* GameModel::Init() {
    GameModelBase::Init();
    CreateGameWideNumbers();
    return this;
}

void GameModel::CreateGameWideNumbers() {
    // The order of creation is the order of the game-wide lists in the save.
    const GameBalance* balance = Balance.get();
    // Reads a balance number of whatever numeric type as a double. Without a balance it gives 0,
    // so the progresses are still created and can be bound.
    const auto field = [balance](auto GameBalance::*member) {
        return balance != nullptr ? static_cast<double>(balance->*member) : 0.0;
    };
    _wallet.Bind(CreateParam(GameParamType::Hard, 0.0, false));
    // Created here to be second in the parameter list, after the hard currency, though it is
    // handed to the sessions only at the end, together with the play time.
    std::shared_ptr<GameParam> sessionCount = CreateParam(GameParamType::SessionN, 0.0, true);
    _rewarded = CreateParam(GameParamType::Rewarded, 0.0, true);
    _daily.BindRewardDay(
        CreateProgress(GameParamType::DailyRewardDay, BigNumber::Make(field(&GameBalance::DailyRewardMaxDays)), false));
    _daily.BindRewardTimer(
        CreateProgress(GameParamType::DailyRewardTimer, BigNumber::Make(field(&GameBalance::DailyRewardCd)), false));
    _daily.BindChallengeTimer(
        CreateProgress(GameParamType::DailyChallengeTimer, BigNumber::Make(field(&GameBalance::DailyRewardCd)), false));
    _director.BindReturnTimer(
        CreateProgress(GameParamType::ReturnTimer, BigNumber::Make(field(&GameBalance::ReturnMapDelay)), true));
    _daily.BindAdRewardCount(CreateProgress(GameParamType::DailyAdRewardCount,
                                            BigNumber::Make(field(&GameBalance::DailyAdRewardCount)), false),
                             [] {
                                 // The screens are looked up when the callback runs, not now,
                                 // because they may not be registered yet during `Init`.
                                 if (IGameScreens* screens = StateSeams::Screens()) screens->ShowDailyAdStatus();
                             });
    _sessions.Bind(std::move(sessionCount), CreateParam(GameParamType::TotalPlayTime, 0.0, false));
}

BaseModel* GameModel::Start() {
    GameModelBase::Start();
    InitGameData();
    // Comes after `InitGameData`, which makes sure there is a current street to gather from.
    _wallet.GatherStreetHard();

    // The second argument is ignored, so any change reported for `RandomTasks` raises the event,
    // whichever value it carries.
    _flagsSubscription = engine::Event<GameFlag, bool>::Subscription(Flags.ChangedEvent, [this](GameFlag flag, bool) {
        if (flag == GameFlag::RandomTasks) Events.RandomTasksDue.Invoke();
    });

    _loader = Models::Get<ILoadingPhase>();
    if (IGameScreens* screens = StateSeams::Screens()) screens->Bind();
    if (IStreetStage* street = StateSeams::Street()) {
        street->Bind();
        if (engine::Event<>* bossGone = street->BossGoneEvent())
            _bossGoneSubscription = engine::Event<>::Subscription(*bossGone, [this] { _director.BossGone(); });
    }

    // The negated test also catches NaN, which `<= 0` would let through: 0, -2 and NaN all become
    // 1, while 0.5 stays.
    if (!(_resetCoeffecient > 0.0f)) _resetCoeffecient = 1.0f;
    SecondsLeft = _sessions.StartSession(Now(), Balance ? static_cast<double>(Balance->DailyRewardCd) : 0.0);
    // Spawning stays closed until `OnLoaded` sets the start delay, as the street is not built yet.
    _director.CloseSpawning();
    return this;
}

void GameModel::Update(float deltaTime) {
    if (IGameScreens* screens = StateSeams::Screens()) screens->UpdatePopups(deltaTime);
    _director.Tick(deltaTime);
    _sessions.AddPlayTime(deltaTime);
    // The base runs the postponed actions, so coming last it also runs those queued by the popups
    // or street timers in this same frame.
    GameModelBase::Update(deltaTime);
}

void GameModel::OnLoaded() {
    if (_loaded) return;
    // Set before any work, so a call arriving from one of the steps below returns at once instead
    // of building the street twice.
    _loaded = true;
    IStreetStage* street = StateSeams::Street();
    IGameScreens* screens = StateSeams::Screens();
    PlayBackgroundMusic();
    // Must precede `LoadMap`, which is given the row found here; until then `GetLevelParams`
    // returns null.
    _director.LookUpLevelParams();
    _director.BuildTimers();
    if (street != nullptr) {
        street->LoadMap(Region(), _director.GetLevelParams(), false);
        if (street->InitCar()) {
            // `RegionParam` creates a missing car level, so there is always a parameter to listen
            // to. Subscribing only after `InitCar` succeeds keeps level changes from asking for a
            // view of a car that was never set up.
            _carLevelSubscription = engine::Event<>::Subscription(RegionParam(GameParamType::CarLevel)->LevelChanged,
                                                                  [this] { NewPlayerView(); });
        }
    }
    if (screens != nullptr) {
        screens->RefreshStreetPicture();
        screens->RefreshStore();
    }
    // Announced before the HUD opens, so listeners can prepare the street first. Both events are
    // raised even when no screens are registered.
    Events.StreetBuilt.Invoke();
    if (screens != nullptr) screens->OpenHud();
    Events.HudOpened.Invoke();
    // The limit is inclusive: 119 seconds away queues nothing, 120 does. Queued before
    // `ContinueWindowQueue` below, so that the window is already in line when the queue starts.
    if (AwayEarnings::Current().Time >= RETURN_WINDOW_TIME) QueueOfflineWindow();
    _director.OpenSpawningAfter(Balance ? Balance->StartDelaySpawn : 0.0f);
    ContinueWindowQueue();
}

BaseHud* GameModel::Hud() const {
    IGameScreens* screens = StateSeams::Screens();
    return screens != nullptr ? screens->Hud() : nullptr;
}

// The street ------------------------------------------------------------------------------------------------

std::int32_t GameModel::ShownStreet() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->ShownStreet(Region()) : Region();
}

std::shared_ptr<GameParam> GameModel::RegionParam(GameParamType type) {
    // Lets callers ask before `Start` has picked a data set. This can create street 1, so a mere
    // lookup may change the model.
    if (!_currentData) InitGameData();
    return _currentData->GetParam(type, true);
}

CarModel* GameModel::Car() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->Car() : nullptr;
}

MapModel* GameModel::GetMapModel() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->Map() : nullptr;
}

SwipeTrailModel* GameModel::SwipeTrail() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->SwipeTrail() : nullptr;
}

BossModel* GameModel::Boss() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->Boss() : nullptr;
}

bool GameModel::BossOnScene() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr && street->BossOnScene();
}

std::int32_t GameModel::AliveZombies() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->AliveZombies() : 0;
}

std::int64_t GameModel::Kills() const {
    IStreetStage* street = StateSeams::Street();
    return street != nullptr ? street->Kills() : 0;
}

// Without a stage or a car nothing happens, and the store is not refreshed either.
void GameModel::NewPlayerView() {
    IStreetStage* street = StateSeams::Street();
    if (street == nullptr || street->Car() == nullptr) return;
    street->NewCarView();
    if (IGameScreens* screens = StateSeams::Screens()) screens->RefreshStore();
}

// Sessions --------------------------------------------------------------------------------------------------

engine::DateTime GameModel::Now() const {
    if (EngineServices::Available()) return EngineServices::Wall().Now();
    return engine::DateTime{};
}

// Developer operations --------------------------------------------------------------------------------------

void GameModel::TestCarLevel() {
    // The car level is passed as a function, so `RegionParam`, which may create the parameter,
    // runs only if the tool asks for it.
    DeveloperTools::TestCarLevel(Balance.get(), [this] { return RegionParam(GameParamType::CarLevel); });
}

void GameModel::TestTools() {
    DeveloperTools::TestBoss(Balance.get(), _director.BossSpawnTimer());
}

// The save --------------------------------------------------------------------------------------------------

void GameModel::CopyFrom(const GameModel& source) {
    // The base merges the game-wide lists first, so the pause below acts on the loaded daily
    // numbers. `SecondsLeft` is saved but not copied here, because `Start` computes it anew.
    GameModelBase::CopyFrom(source);
    // Done as the save comes in, before the loader counts the time away, which would otherwise run the
    // unclaimed reward's cool-down.
    _daily.PauseUnclaimedReward();
    _sessions.CopyFrom(source._sessions);
    _tutorialId = source._tutorialId;
    _tutorialStep = source._tutorialStep;
    _dailyChallenges = source._dailyChallenges;
    _resetCoeffecient = source._resetCoeffecient;
}

void GameModel::OnBeforeSerialize() {
    _sessions.OnBeforeSerialize();
    // Raised before the base hook, so that flags changed by a listener are in place when that hook
    // prepares them for the save.
    Events.Saving.Invoke();
    GameModelBase::OnBeforeSerialize();
}

void GameModel::OnAfterDeserialize() {
    _sessions.OnAfterDeserialize();
    GameModelBase::OnAfterDeserialize();
}

// Chosen by the shown street rather than the current one: if street 12 has no layout and the view
// shows 10, the music is asked for with 10 and matches the picture.
void GameModel::PlayBackgroundMusic() {
    if (GameSounds* sounds = GameSounds::Instance()) sounds->PlayMusic(GameSoundType::Background, ShownStreet());
}

}  // namespace game
