#include "game/state/GameModel.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/app/LoaderModel.h"
#include "game/app/MainGame.h"
#include "game/core/AppEventsProvider.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/core/Random.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameSave.h"
#include "game/state/GameSounds.h"
#include "game/street/BossContainer.h"
#include "game/street/BossModel.h"
#include "game/street/CarContainer.h"
#include "game/street/CarModel.h"
#include "game/street/CarState.h"
#include "game/street/GameCamera.h"
#include "game/street/HordeContainer.h"
#include "game/street/InputModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/SwipeTrailContainer.h"
#include "game/street/SwipeTrailModel.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/PopupValueContainer.h"

namespace game {

namespace game_model_detail {

bool IsPayable(double amount) {
    return std::isfinite(amount) && amount > 0.0;
}

double SecondsSinceMidnight(const engine::DateTime& now) {
    return now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

// Whole seconds of a play-time total; the total only grows, so truncation matches the minute counter.
std::int64_t WholeSeconds(double seconds) {
    return seconds > 0.0 ? static_cast<std::int64_t>(seconds) : 0;
}

std::int32_t ClampedInt(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(value);
}

engine::Vector3 WorldOf(engine::Transform* transform) {
    return transform != nullptr ? transform->Position() : engine::Vector3::Zero();
}

}  // namespace game_model_detail

GameModel* GameModel::Instance() {
    return Models::Get<GameModel>();
}

BaseModel* GameModel::Init() {
    GameModelBase::Init();
    CreateGameWideNumbers();
    return this;
}

void GameModel::CreateGameWideNumbers() {
    const GameBalance* balance = Balance.get();
    const auto field = [balance](auto GameBalance::*member) {
        return balance != nullptr ? static_cast<double>(balance->*member) : 0.0;
    };
    _hard = CreateParam(GameParamType::Hard, 0.0, false);
    _sessionN = CreateParam(GameParamType::SessionN, 0.0, true);
    _rewarded = CreateParam(GameParamType::Rewarded, 0.0, true);

    _dailyRewardDay =
        CreateProgress(GameParamType::DailyRewardDay, BigNumber::Make(field(&GameBalance::DailyRewardMaxDays)), false);
    _subscriptions.emplace_back(_dailyRewardDay->CompletedEvent, [this] { DailyRewardOnComplete(); });

    _dailyRewardTimer =
        CreateProgress(GameParamType::DailyRewardTimer, BigNumber::Make(field(&GameBalance::DailyRewardCd)), false);
    // A fresh game has its first daily reward waiting: "available" is the timer standing paused at 0, so
    // time spent away cannot run the unclaimed reward's cool-down.
    _dailyRewardTimer->Pause();
    _subscriptions.emplace_back(_dailyRewardTimer->CompletedEvent, [this] { DailyRewardTimerOnCompleted(); });

    _dailyChallengeTimer =
        CreateProgress(GameParamType::DailyChallengeTimer, BigNumber::Make(field(&GameBalance::DailyRewardCd)), false);

    _returnTimer =
        CreateProgress(GameParamType::ReturnTimer, BigNumber::Make(field(&GameBalance::ReturnMapDelay)), true);
    _subscriptions.emplace_back(_returnTimer->CompletedEvent, [this] { ReturnMap(); });

    _dailyAdRewardCount = CreateProgress(GameParamType::DailyAdRewardCount,
                                         BigNumber::Make(field(&GameBalance::DailyAdRewardCount)), false);
    _subscriptions.emplace_back(_dailyAdRewardCount->UpdatedEvent, [this] {
        if (_dailyAdRewardCount->CurrentValue() != 0.0) ShowDailyAdStatus();
    });

    _totalPlayTime = CreateParam(GameParamType::TotalPlayTime, 0.0, false);
}

BaseModel* GameModel::Start() {
    GameModelBase::Start();
    InitGameData();

    // One hard wallet: whatever a street's data set holds (its start amount, an older save) moves into the
    // game-wide number that the store, the rewards and the interface all use.
    for (const std::shared_ptr<GameData>& data : _datas) {
        std::shared_ptr<GameParam> streetHard = data->FindParam(GameParamType::Hard);
        if (!streetHard || streetHard->Value() == 0.0) continue;
        if (std::isfinite(streetHard->Value()) && streetHard->Value() > 0.0) _hard->Change(streetHard->Value());
        streetHard->SetValue(0.0);
    }

    _flagsSubscription = engine::Event<GameFlag, bool>::Subscription(Flags.ChangedEvent, [this](GameFlag flag, bool) {
        if (flag == GameFlag::RandomTasks) RunRandomTasks();
    });

    _mapModel = Models::Get<MapModel>();
    _bossContainer = Models::Get<BossContainer>();
    _carContainer = Models::Get<CarContainer>();
    _zombieContainer = Models::Get<ZombieContainer>();
    _hordeContainer = Models::Get<HordeContainer>();
    _swipeTrailContainer = Models::Get<SwipeTrailContainer>();
    _inputModel = Models::Get<InputModel>();
    _loader = Models::Get<LoaderModel>();
    if (GameUI::IsInitialized()) _popups = GameUI::Get<PopupValueContainer>();

    if (_swipeTrailContainer != nullptr) {
        _swipeTrailModel = _swipeTrailContainer->SpawnTrail();
        if (_inputModel != nullptr) _inputModel->SetSwipeTrail(_swipeTrailModel);
    }
    if (_bossContainer != nullptr) _bossModel = _bossContainer->SpawnBoss();
    if (_bossModel != nullptr)
        _bossDestroySubscription = engine::Event<>::Subscription(_bossModel->OnDestroy, [this] { OnBossDestroy(); });

    if (!(_resetCoeffecient > 0.0f)) _resetCoeffecient = 1.0f;
    CheckStartedSession();
    _spawnIsAble = false;
    return this;
}

void GameModel::Update(float deltaTime) {
    UpdatePopups(deltaTime);
    for (const std::shared_ptr<GameProgress>& timer :
         {_bossSpawnTimer, _hordeTimer, _returnTimer, _giftTimer, _propSpawnTimer}) {
        if (timer) timer->Change(static_cast<double>(deltaTime), true);
    }
    IncPlayTime(deltaTime);
    GameModelBase::Update(deltaTime);
}

void GameModel::OnLoaded() {
    if (_loaded) return;
    _loaded = true;
    PlayBackgroundMusic();
    _levelParams = Balance ? Balance->GetLevelParams(Region()) : nullptr;
    UpdateGameDataParams();
    LoadMapViews();
    InitCar();
    RefreshHudStreetPicture();
    RefreshHudStore();
    NotifyTasksLoaded();
    OpenHud();
    RefreshBadges();
    if (_loader != nullptr && _loader->OfflineTime >= RETURN_WINDOW_TIME) QueueOfflineWindow();

    const float delay = Balance ? Balance->StartDelaySpawn : 0.0f;
    std::weak_ptr<int> alive = _lifetime;
    _spawnDelay = EngineServices::Tweens().DelayedCall(delay, [this] { _spawnIsAble = true; }).SetLink([alive] {
        return !alive.expired();
    });
    ContinueWindowQueue();
}

// Money -----------------------------------------------------------------------------------------------------

void GameModel::AddMoney(double amount) {
    if (!game_model_detail::IsPayable(amount) || !_currentData) return;
    _currentData->GetParam(GameParamType::Soft, true)->Change(amount);
    // The street goal only fills here; it is checked for completion when money is spent on the street.
    if (std::shared_ptr<GameProgress> goal = _currentData->GetProgress(GameParamType::LevelProgression))
        goal->Change(amount, false);
    RefreshBadges();
    _currentData->GetParam(GameParamType::TotalSoft, true)->Change(amount);
    AppEventsProvider::TriggerEvent(GameEvents::CollectSoft, {amount});
    GameSounds::Play(GameSoundType::Pickup);
}

bool GameModel::Spend(GameParamType type, double price) {
    if (type == GameParamType::Hard) return SpendHard(price);
    if (!std::isfinite(price) || price < 0.0 || !_currentData) return false;
    std::shared_ptr<GameParam> wallet = _currentData->GetParam(type, true);
    if (wallet->Value() < price) return false;
    wallet->Change(-price);
    // The goal bar measures soft money toward the street's price; tokens and other currencies leave it.
    if (type == GameParamType::Soft) {
        if (std::shared_ptr<GameProgress> goal = _currentData->GetProgress(GameParamType::LevelProgression))
            goal->Change(-price, true);
    }
    RefreshBadges();
    return true;
}

bool GameModel::IsEnough(GameParamType type, double price) const {
    if (type == GameParamType::Hard) return IsEnoughHard(price);
    if (!_currentData) return false;
    std::shared_ptr<GameParam> wallet = _currentData->FindParam(type);
    return wallet ? wallet->Value() >= price : price <= 0.0;
}

void GameModel::RegisterTotalMoneyIncome(double value) {
    if (!std::isfinite(value) || !_currentData) return;
    _currentData->GetParam(GameParamType::TotalSoft, true)->Change(value);
}

void GameModel::AddHard(double value) {
    if (!game_model_detail::IsPayable(value)) return;
    _hard->Change(value);
}

bool GameModel::SpendHard(double price) {
    if (!std::isfinite(price) || price < 0.0 || _hard->Value() < price) return false;
    _hard->Change(-price);
    return true;
}

bool GameModel::IsEnoughHard(double price) const {
    return _hard->Value() >= price;
}

double GameModel::Soft() const {
    if (!_currentData) return 0.0;
    std::shared_ptr<GameParam> soft = _currentData->FindParam(GameParamType::Soft);
    return soft ? soft->Value() : 0.0;
}

double GameModel::Hard() const {
    return _hard->Value();
}

// Rewards ---------------------------------------------------------------------------------------------------

void GameModel::ClaimReward(const Reward* reward) {
    if (reward == nullptr) return;
    // A box reward opens one box whatever its amount says.
    Claim(reward->Type, reward->Id, reward->Amount, 1);
}

void GameModel::ClaimReward(RewardType type, double amount, std::int32_t boxId) {
    Claim(type, boxId, amount, game_model_detail::ClampedInt(std::trunc(amount)));
}

void GameModel::Claim(RewardType type, std::int32_t id, double amount, std::int32_t boxCount) {
    switch (type) {
        case RewardType::Soft:
            AddMoney(amount);
            break;
        case RewardType::Hard:
            AddHard(amount);
            break;
        case RewardType::Box:
            ClaimBox(id, boxCount);
            break;
        case RewardType::Tokens:
            if (_currentData && game_model_detail::IsPayable(amount)) {
                _currentData->GetParam(GameParamType::Potions, true)->Change(amount);
                AppEventsProvider::TriggerEvent(GameEvents::CollectTokens, {amount});
            }
            break;
        case RewardType::Star:
            if (_currentData && game_model_detail::IsPayable(amount))
                _currentData->GetParam(GameParamType::Star, true)->Change(amount);
            break;
        case RewardType::Card: {
            const std::int32_t parts = game_model_detail::ClampedInt(std::trunc(amount));
            ClaimCard(id, parts > 1 ? parts : 1);
            break;
        }
        case RewardType::SkipTime:
            SkipTimeReward(amount);
            break;
        case RewardType::Skull:
        case RewardType::Offer:
            engine::Log::Warning("GameModel: a " + EnumName(type) + " reward has nothing to pay and is dropped");
            break;
    }
}

// The street ------------------------------------------------------------------------------------------------

std::int32_t GameModel::Region() const {
    return GetCurrentRegion();
}

std::int32_t GameModel::ShownStreet() const {
    const MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    return map != nullptr ? map->Id() : Region();
}

std::shared_ptr<GameParam> GameModel::RegionParam(GameParamType type) {
    if (!_currentData) InitGameData();
    return _currentData->GetParam(type, true);
}

void GameModel::UpdateGameDataParams() {
    if (!_currentData) InitGameData();
    _gameProgress = _currentData->GetProgress(GameParamType::LevelProgression);
    const GameBalance* balance = Balance.get();
    const float hordeDelay = balance != nullptr ? balance->HordeDelay : 0.0f;
    const float giftDelay = balance != nullptr ? balance->GiftSpawnDelay : 0.0f;
    const double hordeLength = static_cast<double>(hordeDelay + Random::Range(-hordeDelay / 2.0f, hordeDelay / 2.0f));
    const double giftLength = static_cast<double>(giftDelay + Random::Range(-giftDelay / 2.0f, giftDelay / 2.0f));
    _hordeTimer = std::make_shared<GameProgress>(GameParamType::Timer, hordeLength, false);
    _giftTimer = std::make_shared<GameProgress>(GameParamType::Timer, giftLength, false);
    _bossSpawnTimer = std::make_shared<GameProgress>(
        GameParamType::Timer, balance != nullptr ? static_cast<double>(balance->BossSpawnDelay) : 0.0, false);
    _propSpawnTimer = std::make_shared<GameProgress>(
        GameParamType::Timer, balance != nullptr ? static_cast<double>(balance->PropDelay) : 0.0, false);
    ShowHudProgress();
}

void GameModel::LoadMapViews() {
    if (_mapModel != nullptr) _mapModel->InitView(Region());
    if (_zombieContainer != nullptr && _levelParams != nullptr)
        _zombieContainer->SetZombieType(_levelParams->ZombieType);
}

void GameModel::InitCar() {
    if (_carContainer == nullptr) return;
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    const engine::Vector3 garage = game_model_detail::WorldOf(map != nullptr ? map->GaragePoint() : nullptr);
    _car = _carContainer->SpawnCar(garage);
    if (_car == nullptr) return;
    if (map != nullptr && map->CarSpawnPoint() != nullptr) _car->SetPosition(map->CarSpawnPoint()->Position());
    _carLevelSubscription =
        engine::Event<>::Subscription(RegionParam(GameParamType::CarLevel)->LevelChanged, [this] { NewPlayerView(); });
    FollowCar();
}

void GameModel::FollowCar() {
    GameCamera* camera = GameCamera::Instance();
    if (camera == nullptr || _car == nullptr) return;
    camera->SetFollowTarget(_car->Transform());
}

void GameModel::NewPlayerView() {
    if (_car == nullptr) return;
    const engine::Vector3 position = _car->WorldPosition();
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    const engine::Vector3 garage = game_model_detail::WorldOf(map != nullptr ? map->GaragePoint() : nullptr);
    _car->Destroy();
    _car->SpawnView(MainGame::CarContainer(), garage, true, nullptr);
    _car->Start();
    _car->SetPosition(position);
    // A new body arrives driving; during a boss fight it stands and keeps shooting like the old one.
    if (BossOnScene()) {
        _car->SetState(CarState::Stop);
        _car->SetBossShoot(_bossModel->SelectionCollider(), true);
    }
    FollowCar();
    RefreshHudStore();
}

bool GameModel::BossOnScene() const {
    return _bossModel != nullptr && _bossModel->GetBossState() == BossState::OnScene;
}

std::int32_t GameModel::AliveZombies() const {
    return _zombieContainer != nullptr ? _zombieContainer->AliveCount() : 0;
}

std::int64_t GameModel::Kills() const {
    return _zombieContainer != nullptr ? _zombieContainer->Kills() : 0;
}

// Spawning --------------------------------------------------------------------------------------------------

void GameModel::SpawnZombie(engine::Vector3 position) {
    if (!_spawnIsAble || _zombieContainer == nullptr) return;
    ZombieModel* zombie = _zombieContainer->SpawnZombie();
    if (zombie == nullptr) return;
    zombie->SetPosition(position);
    zombie->Run();
}

void GameModel::SpawnGift(engine::Transform* parent) {
    if (!_giftTimer || !_giftTimer->IsCompleted()) return;
    _giftTimer->Reset();
    ++_giftsSpawned;
    RequestGiftSpawn(parent);
}

void GameModel::SpawnHorde(engine::Vector3 start, engine::Vector3 end) {
    if (!_hordeTimer || !_hordeTimer->IsCompleted()) return;
    _hordeTimer->Reset();
    if (_hordeContainer != nullptr) _hordeContainer->SpawnHorde(start, end);
}

void GameModel::SpawnBoss(engine::Vector3 position) {
    if (!_bossSpawnTimer || !_bossSpawnTimer->IsCompleted()) return;
    // A boss list without an entry has no boss to show: the street goes on instead of stopping for nobody.
    if (_bossModel == nullptr || BossOnScene() || !_bossModel->CanAppear()) return;
    // The street stops only for a boss that can be shown: without its template (logged by the boss) the
    // car drives on, and the next boss is tried a whole boss delay later.
    _bossSpawnTimer->Reset();
    if (_bossModel->SpawnView(MainGame::BossContainer(), true, nullptr) == nullptr) return;
    for (const std::shared_ptr<GameProgress>& timer : {_giftTimer, _hordeTimer, _returnTimer}) {
        if (timer) timer->Pause();
    }
    _bossSpawnTimer->Pause();
    if (_car != nullptr) _car->SetState(CarState::Stop);
    if (_inputModel != nullptr) _inputModel->HasBoss = true;
    // Starting binds the new view's selection collider to the boss, so taps, swipes and bullets reach it.
    _bossModel->Start();
    _bossModel->InitBoss(_car);
    _bossModel->SetPosition(position);
    if (GameCamera* camera = GameCamera::Instance()) camera->ZoomOut();
    SetAttackVignette(true);
    if (_car != nullptr) _car->SetBossShoot(_bossModel->SelectionCollider(), true);
}

void GameModel::OnBossDestroy() {
    for (const std::shared_ptr<GameProgress>& timer : {_bossSpawnTimer, _giftTimer, _hordeTimer, _returnTimer}) {
        if (timer) timer->Play();
    }
    if (_car != nullptr) _car->SetState(CarState::Drive);
    if (GameCamera* camera = GameCamera::Instance()) camera->ZoomIn();
    SetAttackVignette(false);
    if (_car != nullptr) _car->SetBossShoot(_bossModel != nullptr ? _bossModel->SelectionCollider() : nullptr, false);
    if (_inputModel != nullptr) _inputModel->HasBoss = false;
}

void GameModel::ReturnMap() {
    // Called from the return timer's own completion; a timer of length 0 would complete again inside its
    // reset, so a return already running is not started twice.
    if (_returning) return;
    _returning = true;
    if (_returnTimer && _returnTimer->TargetValue() > 0.0) _returnTimer->Reset();
    if (_car != nullptr) {
        const engine::Vector3 car = _car->WorldPosition();
        const float delta = car.z;
        if (_zombieContainer != nullptr) _zombieContainer->ReturnAll(delta);
        if (_hordeContainer != nullptr) _hordeContainer->ReturnAll(delta);
        if (_mapModel != nullptr) _mapModel->ReturnTiles(delta);
        ReturnProps(delta);
        if (_bossModel != nullptr) _bossModel->Return(delta);
        if (_swipeTrailModel != nullptr) _swipeTrailModel->Return(delta);
        _car->SetPosition(engine::Vector3{car.x, car.y, 0.0f});
    }
    _returning = false;
}

void GameModel::LoadNextLocation() {
    if (_loader != nullptr) _loader->EmulateLoading();
    ReturnMap();
    CompleteLocation();
    _levelParams = Balance ? Balance->GetLevelParams(Region()) : nullptr;
    if (_mapModel != nullptr) _mapModel->Destroy();
    LoadMapViews();
    // After the load: the picture and the music are the ones of the street that is shown.
    RefreshHudStreetPicture();
    PlayBackgroundMusic();
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    if (_car != nullptr && map != nullptr && map->CarSpawnPoint() != nullptr)
        _car->SetPosition(map->CarSpawnPoint()->Position());
    // The street was paid for: a game closed before the next autosave must not wake up on the old street.
    GameSave::Save();
}

void GameModel::CompleteLocation() {
    if (!_currentData) InitGameData();
    _currentData->IncRegion();
    if (!_gameProgress) _gameProgress = _currentData->GetProgress(GameParamType::LevelProgression);
    if (_gameProgress) {
        _gameProgress->Play();
        const LevelParams* street = Balance ? Balance->GetLevelParams(Region()) : nullptr;
        _gameProgress->SetTargetValue(street != nullptr ? street->RequestMoney : 0.0);
    }
    if (_zombieContainer != nullptr) _zombieContainer->Clear();
    // Hordes walk toward points of the street that is going; none of them may outlive it.
    if (_hordeContainer != nullptr) _hordeContainer->Clear();
}

// Sessions and play time ------------------------------------------------------------------------------------

engine::DateTime GameModel::Now() const {
    if (EngineServices::Available()) return EngineServices::Wall().Now();
    return engine::DateTime{};
}

void GameModel::CheckStartedSession() {
    const engine::DateTime now = Now();
    if (_sessionN->IntValue() == 0) _firstSessionStart = now;
    _sessionN->Change(1.0);
    _lastSession = now;
    const double cooldown = Balance ? static_cast<double>(Balance->DailyRewardCd) : 0.0;
    SecondsLeft = static_cast<float>(cooldown - game_model_detail::SecondsSinceMidnight(now));
    if (_totalPlayTime->Value() < 3600.0) return;
    const double days = engine::DateTime::SecondsBetween(_firstSessionStart, now) / 86400.0;
    const std::int32_t day = days > 0.0 ? game_model_detail::ClampedInt(std::trunc(days)) : 0;
    // Sent again on each session of the same day; the dashboards count it that way.
    if (day >= _last24SessionDay) {
        _last24SessionDay = day;
        const auto playMinutes = static_cast<int>(game_model_detail::WholeSeconds(_totalPlayTime->Value()) / 60);
        AppEventsProvider::TriggerEvent(GameEvents::Timer, {day, playMinutes, _sessionN->IntValue()});
    }
}

void GameModel::IncPlayTime(float deltaTime) {
    const std::int64_t before = game_model_detail::WholeSeconds(_totalPlayTime->Value());
    _totalPlayTime->Change(static_cast<double>(deltaTime));
    const std::int64_t after = game_model_detail::WholeSeconds(_totalPlayTime->Value());
    if (after < 3660 && before / 60 != after / 60)
        AppEventsProvider::TriggerEvent(GameEvents::Timer, {static_cast<int>(after / 60), _sessionN->IntValue()});
}

double GameModel::TotalPlayTime() const {
    return _totalPlayTime->Value();
}

std::int32_t GameModel::SessionCount() const {
    return _sessionN->IntValue();
}

// Daily counters --------------------------------------------------------------------------------------------

bool GameModel::DailyRewardAvailable() const {
    return _dailyRewardTimer->CurrentValue() == 0.0;
}

void GameModel::IncreaseDailyRewardDate() {
    _dailyRewardDay->Change(1.0, true);
    _dailyRewardTimer->SetValue(0.1, true);
    _dailyRewardTimer->Play();
    RefreshBadges();
}

void GameModel::DailyRewardTimerOnCompleted() {
    GetParam(GameParamType::DailyRewardDay, true)
        ->SetValue(Balance ? static_cast<double>(Balance->DailyRewardMaxDays) : 0.0);
    _dailyRewardTimer->Reset();
    _dailyRewardTimer->Pause();
    RefreshBadges();
}

void GameModel::DailyRewardOnComplete() {
    _dailyRewardTimer->SetValue(0.1, true);
    _dailyRewardTimer->Play();
    _dailyRewardDay->Reset();
    RefreshBadges();
}

void GameModel::IncDailyAdCounter() {
    _dailyAdRewardCount->Change(1.0, true);
}

// The start windows -----------------------------------------------------------------------------------------

void GameModel::QueueStartWindow(StartWindow window) {
    _startWindows.push_back(std::move(window));
}

void GameModel::ContinueWindowQueue() {
    _startWindowClosed.Reset();
    if (_startWindows.empty()) return;
    StartWindow next = std::move(_startWindows.front());
    _startWindows.pop_front();
    if (next.Closed != nullptr)
        _startWindowClosed =
            engine::Event<>::Subscription(*next.Closed, [this] { PostponeAction([this] { ContinueWindowQueue(); }); });
    if (next.Open) next.Open();
}

// Developer operations --------------------------------------------------------------------------------------

void GameModel::TestCarLevel() {
    if (!MainGame::DeveloperKeys() || !Balance) return;
    if (Balance->MaxCarLevel < Balance->TestCarLevel) {
        engine::Log::Error("MaxCarLevel is less then TestCarLevel");
        return;
    }
    RegionParam(GameParamType::CarLevel)->SetLevel(Balance->TestCarLevel);
}

void GameModel::TestTools() {
    if (!MainGame::DeveloperKeys() || !Balance || !_bossSpawnTimer) return;
    _bossSpawnTimer->Change(static_cast<double>(Balance->BossSpawnDelay), true);
}

// The save --------------------------------------------------------------------------------------------------

void GameModel::CopyFrom(const GameModel& source) {
    GameModelBase::CopyFrom(source);
    // A save from before the reward was claimable holds the timer running at 0; it waits paused instead. Done as
    // the save comes in, before the loader counts the time away, which would otherwise run the unclaimed reward's
    // cool-down.
    if (_dailyRewardTimer && _dailyRewardTimer->GetState() == Progress::State::Active &&
        _dailyRewardTimer->CurrentValue() == 0.0)
        _dailyRewardTimer->Pause();
    _firstSessionStart = source._firstSessionStart;
    _lastSession = source._lastSession;
    _tutorialId = source._tutorialId;
    _tutorialStep = source._tutorialStep;
    _dailyChallenges = source._dailyChallenges;
    _resetCoeffecient = source._resetCoeffecient;
    // The highest day already reported survives the restart, so a day is not reported again as new.
    _last24SessionDay = source._last24SessionDay;
}

void GameModel::OnBeforeSerialize() {
    _firstSessionStartStr = _firstSessionStart.ToIso();
    _lastSessionStr = _lastSession.ToIso();
    SaveTutorialPlace();
    GameModelBase::OnBeforeSerialize();
}

void GameModel::OnAfterDeserialize() {
    if (auto first = engine::DateTime::ParseIso(_firstSessionStartStr)) _firstSessionStart = *first;
    if (auto last = engine::DateTime::ParseIso(_lastSessionStr)) _lastSession = *last;
    GameModelBase::OnAfterDeserialize();
}

// Systems that join later -----------------------------------------------------------------------------------

void GameModel::PlayBackgroundMusic() {
    if (GameSounds* sounds = GameSounds::Instance()) sounds->PlayMusic(GameSoundType::Background, ShownStreet());
}
void GameModel::RefreshBadges() {}
void GameModel::NotifyTasksLoaded() {}
void GameModel::RunRandomTasks() {}
void GameModel::ReturnProps(float delta) {
    (void)delta;
}
void GameModel::RequestGiftSpawn(engine::Transform* parent) {
    (void)parent;
}
void GameModel::ClaimBox(std::int32_t offerId, std::int32_t count) {
    (void)offerId;
    (void)count;
}
void GameModel::ClaimCard(std::int32_t cardId, std::int32_t count) {
    (void)cardId;
    (void)count;
}
void GameModel::SaveTutorialPlace() {}

void GameModel::UpdatePopups(float deltaTime) {
    if (PopupValueContainer* popups = _popups.Get()) popups->UpdateMe(deltaTime);
}

}  // namespace game
