#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/time/DateTime.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Reward.h"
#include "game/state/GameModelBase.h"
#include "game/state/model/DailyCounters.h"
#include "game/state/model/GameModelEvents.h"
#include "game/state/model/RewardPayer.h"
#include "game/state/model/Sessions.h"
#include "game/state/model/StartWindowQueue.h"
#include "game/state/model/StreetDirector.h"
#include "game/state/model/Wallet.h"

namespace engine {
class Transform;
}

namespace game {

class BaseHud;
class BossModel;
class CarModel;
class ILoadingPhase;
class MapModel;
class SwipeTrailModel;

/// The centre of the game and the model the save writes: the facade over its parts (the wallet, the
/// reward payer, the street director, the sessions, the daily counters, the start-window queue, the
/// developer tools), which it builds, feeds and saves in one fixed order.
///
/// A model registered second during loading (right after the math model): `Init` creates the game-wide
/// numbers, `Start` (end of loading, after the save was copied in) picks the data set and the other models
/// and counts the session, `OnLoaded` (once, when the loader finishes) builds the street, the car and the
/// camera and opens spawning after the start delay, `Update` runs the street timers every frame. The street
/// and the screens it acts on are the ones registered in `StateSeams`.
class GameModel : public GameModelBase {
public:
    using StartWindow = game::StartWindow;

    /// An away time at least this long queues the offline reward window after loading.
    static constexpr double RETURN_WINDOW_TIME = 120.0;

    GameModel();
    // The parts hold on to this model: a copy would point into the original.
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    static GameModel* Instance();

    BaseModel* Init() override;
    BaseModel* Start() override;
    void Update(float deltaTime) override;
    /// The go-to-new-street window's street change (GameModelStreets.cpp).
    void IncMapId(std::int32_t region);
    /// The HUD in play, or null before the HUD is open.
    BaseHud* Hud() const;
    /// The application gained or lost focus (the frame's focus handler).
    void OnApplicationFocusChanged(bool active);
    /// Time away counted at start-up: advances the daily reward timer.
    void CalculateOffline(double offlineTime);
    /// The soft money a skip of `time` seconds earns.
    double SkipTime(float time);
    /// Fast-forwards the time since the current data set was left.
    void CalculateBackground();
    /// Once, when loading has finished: the street, the car, the camera, the start windows and the spawn gate.
    void OnLoaded();

    /// What the game model announces for the systems that join later.
    GameModelEvents Events;
    /// The money. Soft money lives in the current street's data set; the hard currency is game-wide.
    Wallet& Money() { return _wallet; }

    // Money (see `Wallet`).
    void AddMoney(double amount) { _wallet.AddMoney(amount); }
    bool Spend(GameParamType type, double price) { return _wallet.Spend(type, price); }
    bool IsEnough(GameParamType type, double price) const { return _wallet.IsEnough(type, price); }
    void RegisterTotalMoneyIncome(double value) { _wallet.RegisterTotalMoneyIncome(value); }
    void AddHard(double value) { _wallet.AddHard(value); }
    bool SpendHard(double price) { return _wallet.SpendHard(price); }
    bool IsEnoughHard(double price) const { return _wallet.IsEnoughHard(price); }
    double Soft() const { return _wallet.Soft(); }
    double Hard() const { return _wallet.Hard(); }

    // Rewards (see `RewardPayer`).
    void ClaimReward(const Reward* reward) { _rewards.Claim(reward); }
    void ClaimReward(RewardType type, double amount, std::int32_t boxId) { _rewards.Claim(type, amount, boxId); }

    /// The current data set's street.
    std::int32_t Region() const { return GetCurrentRegion(); }
    /// The street whose layout and picture are shown: the street view's number, which is the last shipped
    /// street when the current one has no layout of its own; the current street while no view is up.
    std::int32_t ShownStreet() const;
    /// The current data set's parameter of `type`, created when missing.
    std::shared_ptr<GameParam> RegionParam(GameParamType type);
    /// The current street's row of the balance; null before `OnLoaded` or without a row.
    const LevelParams* GetLevelParams() const { return _director.GetLevelParams(); }

    // The street's models, through the registered street stage (null without one).
    CarModel* Car() const;
    MapModel* GetMapModel() const;
    SwipeTrailModel* SwipeTrail() const;
    BossModel* Boss() const;
    bool BossOnScene() const;
    /// Zombies on the street that are still alive, and the kills paid since start (for the runner).
    std::int32_t AliveZombies() const;
    std::int64_t Kills() const;

    // The street's timers (see `StreetDirector`).
    GameProgress* PropSpawnTimer() const { return _director.PropSpawnTimer(); }
    GameProgress* HordeTimer() const { return _director.HordeTimer(); }
    GameProgress* GiftTimer() const { return _director.GiftTimer(); }
    GameProgress* BossSpawnTimer() const { return _director.BossSpawnTimer(); }
    GameProgress* ReturnTimer() const { return _director.ReturnTimer(); }
    GameProgress* GetGameProgress() const { return _director.GetGameProgress(); }

    // Spawning, asked for by the street's spawners.
    void SpawnZombie(engine::Vector3 position) { _director.SpawnZombie(position); }
    void SpawnGift(engine::Transform* parent) { _director.SpawnGift(parent); }
    void SpawnHorde(engine::Vector3 start, engine::Vector3 end) { _director.SpawnHorde(start, end); }
    void SpawnBoss(engine::Vector3 position) { _director.SpawnBoss(position); }
    bool SpawnIsAble() const { return _director.SpawnIsAble(); }
    /// Gifts handed out by `SpawnGift` since start (the gifts themselves arrive later).
    std::int32_t GiftsSpawned() const { return _director.GiftsSpawned(); }

    /// Shifts the whole street back by the car's distance along the road, so coordinates stay small.
    void ReturnMap() { _director.ReturnMap(); }
    /// The next street: the loading screen for a second, the world return, the street goal of the new street
    /// and its map.
    void LoadNextLocation();
    /// The street goal and counter move on to the next street; the zombies are cleared.
    void CompleteLocation() { _director.CompleteLocation(); }
    /// The timers of the current street, built anew with their random spread.
    void UpdateGameDataParams() { _director.BuildTimers(); }

    // Sessions and play time (see `Sessions`).
    double TotalPlayTime() const { return _sessions.TotalPlayTime(); }
    std::int32_t SessionCount() const { return _sessions.SessionCount(); }
    std::int32_t Last24SessionDay() const { return _sessions.Last24SessionDay(); }
    /// Seconds left until the next daily challenge set, computed at session start.
    float SecondsLeft = 0.0f;

    // Daily counters (see `DailyCounters`).
    bool DailyRewardAvailable() const { return _daily.DailyRewardAvailable(); }
    void IncreaseDailyRewardDate() { _daily.IncreaseDailyRewardDate(); }
    void IncDailyAdCounter() { _daily.IncDailyAdCounter(); }

    // The windows shown one after another after loading (see `StartWindowQueue`).
    void QueueStartWindow(StartWindow window) { _startWindows.Queue(std::move(window)); }
    void ContinueWindowQueue() { _startWindows.Continue(); }
    std::size_t StartWindowsQueued() const { return _startWindows.Queued(); }

    // Developer operations (behind the developer switch, see `DeveloperTools`).
    /// Sets the car level to the balance's test car level, unless the maximum car level is lower.
    void TestCarLevel();
    /// Advances the boss timer by a whole boss delay.
    void TestTools();

    /// The game-wide lists through the base, then the dates, tutorial place, challenges and reset factor.
    void CopyFrom(const GameModel& source);
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    template <class V>
    void Visit(V& v) {
        GameModelBase::Visit(v);
        v("_dailyChallenges", _dailyChallenges);
        v("_tutorialId", _tutorialId);
        v("_tutorialStep", _tutorialStep);
        _sessions.Visit(v);
        v("_resetCoeffecient", _resetCoeffecient);
        v("SecondsLeft", SecondsLeft);
    }

private:
    void CreateGameWideNumbers();
    void NewPlayerView();
    void PlayBackgroundMusic();
    engine::DateTime Now() const;

    // --- time away (GameModelOffline.cpp) ---------------------------------------------------------------
    /// A skip-time reward: the soft money `seconds` of skipped time earn.
    void SkipTimeReward(double seconds);
    /// The offline reward window among the windows shown after loading.
    void QueueOfflineWindow();
    /// Seconds since the current data set was left, never below 0.
    double SecondsSinceLeft() const;
    /// Hands `seconds` to the loader's fast-forward, which holds the game still meanwhile.
    void FastForward(double seconds);
    /// The app lost focus and the time away has not been fast-forwarded yet.
    bool _runningInBackground = false;
    // --- end of time away -------------------------------------------------------------------------------

    Wallet _wallet;
    RewardPayer _rewards;
    StreetDirector _director;
    Sessions _sessions;
    DailyCounters _daily;
    StartWindowQueue _startWindows;

    std::shared_ptr<GameParam> _rewarded;
    engine::Event<GameFlag, bool>::Subscription _flagsSubscription;
    engine::Event<>::Subscription _carLevelSubscription;
    engine::Event<>::Subscription _bossGoneSubscription;
    ILoadingPhase* _loader = nullptr;
    bool _loaded = false;

    std::int32_t _tutorialId = 0;
    std::int32_t _tutorialStep = 0;
    float _resetCoeffecient = 1.0f;
    std::vector<DailyChallenge> _dailyChallenges;
};

}  // namespace game
