#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Reward.h"
#include "game/state/GameModelBase.h"

namespace engine {
class Transform;
}

namespace game {

class BaseHud;
class BossContainer;
class BossModel;
class CarContainer;
class CarModel;
class HordeContainer;
class InputModel;
class LoaderModel;
class MapModel;
class PopupValueContainer;
class SwipeTrailContainer;
class SwipeTrailModel;
class ZombieContainer;

/// The centre of the game: pays and charges money, runs the street's timers (hordes, gifts, the boss, props
/// and the world return), gates spawning, hands out rewards, counts sessions and play time, and moves the
/// player from street to street.
///
/// A model registered second during loading (right after the math model): `Init` creates the game-wide
/// numbers, `Start` (end of loading, after the save was copied in) picks the data set and the other models
/// and counts the session, `OnLoaded` (once, when the loader finishes) builds the street, the car and the
/// camera and opens spawning after the start delay, `Update` runs the street timers every frame.
class GameModel : public GameModelBase {
public:
    /// A window shown after loading, one after another; `Open` shows it and `Closed` fires when it goes.
    struct StartWindow {
        std::string Name;
        std::function<void()> Open;
        engine::Event<>* Closed = nullptr;
    };

    /// An away time at least this long queues the offline reward window after loading.
    static constexpr double RETURN_WINDOW_TIME = 120.0;

    static GameModel* Instance();

    BaseModel* Init() override;
    BaseModel* Start() override;
    void Update(float deltaTime) override;
    /// Once, when loading has finished: the street, the car, the camera, the start windows and the spawn gate.
    /// The go-to-new-street window's street change (GameModelStreets.cpp).
    void IncMapId(std::int32_t region);
    /// The HUD in play, or null before the HUD is open (GameModelHud.cpp).
    BaseHud* Hud() const;
    /// The application gained or lost focus (the frame's focus handler).
    void OnApplicationFocusChanged(bool active);
    /// Time away counted at start-up: advances the daily reward timer.
    void CalculateOffline(double offlineTime);
    /// The soft money a skip of `time` seconds earns.
    double SkipTime(float time);
    /// Fast-forwards the time since the current data set was left.
    void CalculateBackground();
    void OnLoaded();

    // Money. Soft money lives in the current street's data set; the hard currency is one game-wide number.
    /// Soft money; an amount that is not above 0 or not finite is ignored.
    void AddMoney(double amount);
    /// Takes `price` from the data set's parameter of `type`. Refused (false, nothing changes) when the
    /// parameter holds less or the price is not a finite number ≥ 0. Only soft money lowers the street goal.
    bool Spend(GameParamType type, double price);
    bool IsEnough(GameParamType type, double price) const;
    void RegisterTotalMoneyIncome(double value);
    void AddHard(double value);
    /// Refused (false) when short; the hard currency never goes below 0.
    bool SpendHard(double price);
    bool IsEnoughHard(double price) const;
    double Soft() const;
    double Hard() const;

    // Rewards. Soft, hard, tokens and stars are paid here; boxes, cards and skipped time go to their systems.
    /// A null reward is ignored; a box reward opens exactly one box of its offer.
    void ClaimReward(const Reward* reward);
    /// As above with a box count of `amount` (truncated).
    void ClaimReward(RewardType type, double amount, std::int32_t boxId);

    /// The current data set's street.
    std::int32_t Region() const;
    /// The street whose layout and picture are shown: the street view's number, which is the last shipped
    /// street when the current one has no layout of its own; the current street while no view is up.
    std::int32_t ShownStreet() const;
    /// The current data set's parameter of `type`, created when missing.
    std::shared_ptr<GameParam> RegionParam(GameParamType type);
    /// The current street's row of the balance; null before `OnLoaded` or without a row.
    const LevelParams* GetLevelParams() const { return _levelParams; }

    CarModel* Car() const { return _car; }
    MapModel* GetMapModel() const { return _mapModel; }
    SwipeTrailModel* SwipeTrail() const { return _swipeTrailModel; }
    BossModel* Boss() const { return _bossModel; }
    GameProgress* PropSpawnTimer() const { return _propSpawnTimer.get(); }
    GameProgress* HordeTimer() const { return _hordeTimer.get(); }
    GameProgress* GiftTimer() const { return _giftTimer.get(); }
    GameProgress* BossSpawnTimer() const { return _bossSpawnTimer.get(); }
    GameProgress* ReturnTimer() const { return _returnTimer.get(); }
    GameProgress* GetGameProgress() const { return _gameProgress.get(); }
    bool BossOnScene() const;
    /// Zombies on the street that are still alive, and the kills paid since start (for the runner).
    std::int32_t AliveZombies() const;
    std::int64_t Kills() const;

    // Spawning, asked for by the street's spawners.
    void SpawnZombie(engine::Vector3 position);
    void SpawnGift(engine::Transform* parent);
    void SpawnHorde(engine::Vector3 start, engine::Vector3 end);
    void SpawnBoss(engine::Vector3 position);
    bool SpawnIsAble() const { return _spawnIsAble; }
    /// Gifts handed out by `SpawnGift` since start (the gifts themselves arrive later).
    std::int32_t GiftsSpawned() const { return _giftsSpawned; }

    /// Shifts the whole street back by the car's distance along the road, so coordinates stay small.
    void ReturnMap();
    /// The next street: the loading screen for a second, the world return, the street goal of the new street
    /// and its map.
    void LoadNextLocation();
    /// The street goal and counter move on to the next street; the zombies are cleared.
    void CompleteLocation();

    /// The timers of the current street, built anew with their random spread.
    void UpdateGameDataParams();

    // Sessions and play time.
    double TotalPlayTime() const;
    std::int32_t SessionCount() const;
    std::int32_t Last24SessionDay() const { return _last24SessionDay; }
    /// Seconds left until the next daily challenge set, computed at session start.
    float SecondsLeft = 0.0f;

    // Daily counters.
    bool DailyRewardAvailable() const;
    void IncreaseDailyRewardDate();
    void IncDailyAdCounter();

    // The windows shown one after another after loading.
    void QueueStartWindow(StartWindow window);
    void ContinueWindowQueue();
    std::size_t StartWindowsQueued() const { return _startWindows.size(); }

    // Developer operations (behind the developer switch).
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
        v("_last24SessionDay", _last24SessionDay);
        v("_firstSessionStartStr", _firstSessionStartStr);
        v("_lastSessionStr", _lastSessionStr);
        v("_resetCoeffecient", _resetCoeffecient);
        v("SecondsLeft", SecondsLeft);
    }

private:
    void CreateGameWideNumbers();
    void CheckStartedSession();
    void IncPlayTime(float deltaTime);
    void LoadMapViews();
    void InitCar();
    void NewPlayerView();
    void OnBossDestroy();
    void DailyRewardOnComplete();
    void DailyRewardTimerOnCompleted();
    void Claim(RewardType type, std::int32_t id, double amount, std::int32_t boxCount);
    void FollowCar();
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

    // The HUD side of the game model (GameModelHud.cpp).
    void RefreshHudStore();
    void RefreshHudStreetPicture();
    void ShowHudProgress();
    void OpenHud();
    void SetAttackVignette(bool on);
    void ShowDailyAdStatus();

    // Systems that join later; each call is kept at its place and does nothing yet.
    void PlayBackgroundMusic();
    void RefreshBadges();                                     // arrives with the badges
    void NotifyTasksLoaded();                                 // arrives with the tasks
    void RunRandomTasks();                                    // arrives with the tasks
    void ReturnProps(float delta);                            // arrives with the props
    void RequestGiftSpawn(engine::Transform* parent);         // arrives with the gifts
    void ClaimBox(std::int32_t offerId, std::int32_t count);  // arrives with the offers
    void ClaimCard(std::int32_t cardId, std::int32_t count);  // arrives with the cards
    void SaveTutorialPlace();                                 // arrives with the tutorial
    void UpdatePopups(float deltaTime);                       // the value popups keep their own update in their window

    std::shared_ptr<GameProgress> _gameProgress;
    std::shared_ptr<GameProgress> _hordeTimer, _giftTimer, _bossSpawnTimer, _propSpawnTimer;
    std::shared_ptr<GameProgress> _returnTimer, _dailyRewardDay, _dailyRewardTimer, _dailyChallengeTimer,
        _dailyAdRewardCount;
    std::shared_ptr<GameParam> _hard, _sessionN, _rewarded, _totalPlayTime;
    std::vector<engine::Event<>::Subscription> _subscriptions;
    engine::Event<GameFlag, bool>::Subscription _flagsSubscription;
    engine::Event<>::Subscription _carLevelSubscription;
    engine::Event<>::Subscription _bossDestroySubscription;

    const LevelParams* _levelParams = nullptr;
    CarModel* _car = nullptr;
    MapModel* _mapModel = nullptr;
    SwipeTrailModel* _swipeTrailModel = nullptr;
    BossModel* _bossModel = nullptr;
    BossContainer* _bossContainer = nullptr;
    CarContainer* _carContainer = nullptr;
    ZombieContainer* _zombieContainer = nullptr;
    HordeContainer* _hordeContainer = nullptr;
    SwipeTrailContainer* _swipeTrailContainer = nullptr;
    InputModel* _inputModel = nullptr;
    LoaderModel* _loader = nullptr;

    std::deque<StartWindow> _startWindows;
    engine::Event<>::Subscription _startWindowClosed;
    engine::Ref<PopupValueContainer> _popups;

    bool _spawnIsAble = false;
    bool _loaded = false;
    std::int32_t _giftsSpawned = 0;

    std::int32_t _tutorialId = 0;
    std::int32_t _tutorialStep = 0;
    std::int32_t _last24SessionDay = 0;
    std::string _firstSessionStartStr;
    std::string _lastSessionStr;
    float _resetCoeffecient = 1.0f;
    engine::DateTime _firstSessionStart;
    engine::DateTime _lastSession;
    std::vector<DailyChallenge> _dailyChallenges;
    engine::Tween _spawnDelay;
    bool _returning = false;
    // Expires with the model, so the delayed spawn switch never runs on a model that is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace game
