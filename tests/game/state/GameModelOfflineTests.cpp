/*
 * Tests what happens to the game for time during which it did not run. AwayTime measures a capped
 * span, and the game model applies such spans to the daily reward cool-down when a save is loaded,
 * when the application regains focus or when the data set is switched. SkipTime instead turns a
 * span into offline income. The tests move the wall clock by hand and read the result from the
 * reward timer, the loader's state and the soft money.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "../numbers/BalanceFixture.h"
#include "engine/time/DateTime.h"
#include "game/GameTestKit.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/core/GameFlag.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/Reward.h"
#include "game/state/AwayTime.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"

namespace game_model_offline_test {

using engine::DateTime;
using game::GameModel;
using game::GameParamType;
using game::LoaderState;

const DateTime NOON{2025, 1, 1, 12, 0, 0.0};
constexpr double COOLDOWN = 86400.0;

/// A registered loader and game model (no street, no interface) in the game's test kit, whose engine's
/// wall clock the test moves by hand.
struct Fixture : game_test::GameTestKit {
    std::shared_ptr<game::GameBalance> balance = game_test::SmallBalance();
    game::LoaderModel* loader = nullptr;
    GameModel* model = nullptr;

    // The order matters: the balance is adjusted and put in use and the clock is set to noon
    // before the models exist, and the loader is added ahead of the game model, which is started
    // last. The flag is set after the start and decides whether focus changes count at all.
    explicit Fixture(bool tutorialFinished = true) {
        balance->DailyRewardCd = static_cast<float>(COOLDOWN);
        balance->DailyRewardMaxDays = 7;
        balance->FishDiveDelay = 10.0f;
        game::GameBalance::Use(balance);
        engine.Wall().Set(NOON);
        loader = game::Models::Add<game::LoaderModel>(false, false);
        model = game::Models::Add<GameModel>();
        model->Start();
        model->Flags.Set(game::GameFlag::TutorialFinished, tutorialFinished);
    }
    game::GameProgress& Timer() const { return *model->GetProgress(GameParamType::DailyRewardTimer); }
    /// The daily reward taken: the cool-down runs from (almost) 0.
    void TakeDailyReward() const { model->IncreaseDailyRewardDate(); }
    // Moves only the wall clock; no frame runs, so the timer cannot advance by itself and any
    // change comes from the call under test.
    void Later(double seconds) { engine.Wall().Set(engine.Wall().Now().AddSeconds(seconds)); }
};

TEST(AwayTime, TheSpanFromTheSaveIsCappedAndAClockSetBackGivesNothing) {
    struct Row {
        const char* what;
        double secondsAfterSave;
        double cap;
        std::optional<double> counted;
    };
    // A clock that went back gives no value at all, while a span of 0 or a negative cap gives a
    // value of 0. Callers can therefore tell an unusable clock from no time away.
    const Row rows[] = {
        {"an hour", 3600.0, 86400.0, 3600.0},
        {"past the cap", 200000.0, 86400.0, 86400.0},
        {"right at the save", 0.0, 86400.0, 0.0},
        {"the clock a minute back", -60.0, 86400.0, std::nullopt},
        {"a cap below zero counts nothing", 3600.0, -5.0, 0.0},
    };
    for (const Row& row : rows) {
        const DateTime now = NOON.AddSeconds(row.secondsAfterSave);
        EXPECT_EQ(game::AwayTime::Measure(NOON, now, row.cap), row.counted) << row.what;
    }
}

TEST(GameModelOffline, TimeAwayRunsOnlyARunningDailyRewardCooldown) {
    struct Row {
        const char* what;
        bool rewardTaken;
        double away;
        double expected;  // the timer's value afterwards
        bool available;
    };
    // Not exactly 0, so a cool-down that has just begun can be told from a waiting reward, whose
    // timer stands at 0.
    const double start = 0.1;  // where taking the reward leaves the timer
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A negative span and one that is not a number leave the timer where it was. In the full
    // cool-down row, 0.1 + 86400 passes the end, so the timer goes back to 0 and the reward is
    // available.
    const Row rows[] = {
        {"119 s into the cool-down", true, 119.0, start + 119.0, false},
        {"a negative span", true, -30.0, start, false},
        {"not a number", true, nan, start, false},
        {"the whole cool-down: available again", true, COOLDOWN, 0.0, true},
        {"an unclaimed reward stays available", false, 7200.0, 0.0, true},
    };
    for (const Row& row : rows) {
        Fixture f;
        if (row.rewardTaken) f.TakeDailyReward();
        f.model->CalculateOffline(row.away);
        EXPECT_DOUBLE_EQ(f.Timer().CurrentValue(), row.expected) << row.what;
        EXPECT_EQ(f.model->DailyRewardAvailable(), row.available) << row.what;
    }
}

TEST(GameModelOffline, FocusChangesFastForwardTheTimeInTheBackground) {
    struct Step {
        bool active;
        double secondsBefore;  // the wall clock moves this far before the change
    };
    struct Row {
        const char* what;
        bool tutorialFinished;
        std::vector<Step> steps;
        double advanced;
        LoaderState loader;
    };
    // In the last row only 300 + 200 = 500 seconds count: the 1000 seconds before the second loss
    // were spent in the foreground. With the clock set back nothing is added, but the loader still
    // changes its state, unlike the rows where no trip is counted.
    const Row rows[] = {
        {"lost, then back 10 minutes later",
         true,
         {{false, 0.0}, {true, 600.0}},
         600.0,
         LoaderState::CalculatingBackground},
        {"the intro is not finished", false, {{false, 0.0}, {true, 600.0}}, 0.0, LoaderState::None},
        {"back without having left", true, {{true, 600.0}}, 0.0, LoaderState::None},
        {"lost twice: the second loss fast-forwards",
         true,
         {{false, 0.0}, {false, 90.0}},
         90.0,
         LoaderState::CalculatingBackground},
        {"the clock set back while away",
         true,
         {{false, 0.0}, {true, -600.0}},
         0.0,
         LoaderState::CalculatingBackground},
        {"two trips count each once",
         true,
         {{false, 0.0}, {true, 300.0}, {false, 1000.0}, {true, 200.0}},
         500.0,
         LoaderState::CalculatingBackground},
    };
    for (const Row& row : rows) {
        Fixture f(row.tutorialFinished);
        f.TakeDailyReward();
        const double before = f.Timer().CurrentValue();
        for (const Step& step : row.steps) {
            // The clock moves before the focus changes, so the step's seconds belong to the state
            // the game was in until then.
            f.Later(step.secondsBefore);
            f.model->OnApplicationFocusChanged(step.active);
        }
        EXPECT_NEAR(f.Timer().CurrentValue(), before + row.advanced, 1e-6) << row.what;
        EXPECT_EQ(f.loader->State(), row.loader) << row.what;
    }
}

TEST(GameModelOffline, ADataSetSwitchFastForwardsFromWhenItWasLastLeft) {
    struct Row {
        const char* what;
        std::optional<double> leftSecondsAgo;  // nothing: never left, the minimum date
        double advanced;
    };
    const Row rows[] = {
        {"left a moment ago", 0.0, 0.0},
        {"left an hour ago", 3600.0, 3600.0},
        {"left in the future", -3600.0, 0.0},
        // Not two thousand years since the minimum date: the running cool-down stays where it was.
        {"entered for the first time", std::nullopt, 0.0},
    };
    for (const Row& row : rows) {
        Fixture f;
        f.TakeDailyReward();
        const double before = f.Timer().CurrentValue();
        // The clock still stands at noon, so the sign is turned to get the moment of leaving: 3600
        // gives 11:00, and -3600 gives 13:00, which lies in the future. The row without a value
        // leaves the time as the data set was created with.
        if (row.leftSecondsAgo) f.model->CurrentData()->SetWentBackgroundTime(NOON.AddSeconds(-*row.leftSecondsAgo));
        f.model->CalculateBackground();
        EXPECT_EQ(f.loader->State(), LoaderState::CalculatingBackground) << row.what;
        // The longest span here is an hour of a one-day cool-down, so an available reward would
        // mean that far too much time was counted.
        EXPECT_FALSE(f.model->DailyRewardAvailable()) << row.what;
        EXPECT_NEAR(f.Timer().CurrentValue(), before + row.advanced, 1e-3) << row.what;
    }
}

TEST(GameModelOffline, SkippedTimePaysTheOfflineIncomeWithoutTheHourCap) {
    struct Row {
        const char* what;
        float fishDiveDelay;
        double passivePower;
        float seconds;
        double income;
        bool error;
    };
    // The income is the number of fish dive delays in the span times the passive power: 14400 / 10
    // * 24 = 34560. With 25 seconds and a power of 1 it would be 2.5, and 2 is paid. A delay of 0
    // or less cannot divide the span, so it pays nothing and logs an error.
    const Row rows[] = {
        {"four hours", 10.0f, 24.0, 14400.0f, 34560.0, false},
        {"a part unit is dropped", 10.0f, 1.0, 25.0f, 2.0, false},
        {"no passive power", 10.0f, 0.0, 3600.0f, 0.0, false},
        {"a negative skip", 10.0f, 24.0, -3600.0f, 0.0, false},
        {"a delay of 0", 0.0f, 24.0, 3600.0f, 0.0, true},
        {"a negative delay", -10.0f, 24.0, 3600.0f, 0.0, true},
    };
    for (const Row& row : rows) {
        Fixture f;
        // Changed after the model has started, so the delay has to be read when time is skipped
        // and not kept from the start.
        f.balance->FishDiveDelay = row.fishDiveDelay;
        f.model->RegionParam(GameParamType::PassivePower)->SetValue(row.passivePower);
        EXPECT_EQ(f.model->SkipTime(row.seconds), row.income) << row.what;
        EXPECT_EQ(game_test::LogHas(f.log, engine::LogLevel::Error, "FishDiveDelay"), row.error) << row.what;

        // A skip-time reward pays the same amount as soft money.
        const double soft = f.model->Soft();
        // The amount is 0 and the seconds go in as the last argument, so what is paid can only
        // come from the skipped time.
        const game::Reward reward(game::RewardType::SkipTime, 0, static_cast<double>(row.seconds));
        f.model->ClaimReward(&reward);
        // The money was read after the direct SkipTime call, so the difference is what the reward
        // alone has paid.
        EXPECT_EQ(f.model->Soft(), soft + row.income) << row.what;
    }
}

}  // namespace game_model_offline_test
