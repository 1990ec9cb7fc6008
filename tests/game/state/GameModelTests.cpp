/*
 * Tests the game model's numbers and clocks without a street or screens: money, the hard currency
 * wallet, rewards, timers, play time, sessions, the daily reward and the queue of start windows.
 * The fixture sets the wall clock and the balance, subscribes to the event bus, and creates and
 * initialises the model, but leaves Start to the test. Between the two a test can put saved data
 * into the model, which Start then takes up. Results are read from the current street's
 * parameters, from the game-wide ones and from the recorded bus events.
 */
#include "game/state/GameModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../numbers/BalanceFixture.h"
#include "engine/storage/JsonSerializer.h"
#include "engine/storage/JsonValue.h"
#include "game/GameTestKit.h"
#include "game/app/MainGame.h"
#include "game/core/AppEventsProvider.h"
#include "game/core/Context.h"
#include "game/core/Random.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/Reward.h"
#include "game/state/GameData.h"

namespace game_model_tests {

using game::GameEvents;
using game::GameModel;
using game::GameParamType;

/// The small balance with the street's timers and daily numbers filled in.
std::shared_ptr<game::GameBalance> TimedBalance() {
    std::shared_ptr<game::GameBalance> b = game_test::SmallBalance();
    // The horde and gift delays are the middle of a spread, not exact lengths: 10 gives a timer
    // between 5 and 15, and 8 one between 4 and 12. The boss and prop delays are used as they are.
    b->HordeDelay = 10.0f;
    b->GiftSpawnDelay = 8.0f;
    b->BossSpawnDelay = 20.0f;
    b->PropDelay = 5.0f;
    b->ReturnMapDelay = 30.0f;
    b->StartDelaySpawn = 1.5f;
    b->DailyRewardCd = 86400.0f;
    b->DailyRewardMaxDays = 7;
    b->DailyAdRewardCount = 5;
    b->TestCarLevel = 2;
    b->MaxCarLevel = 2;
    return b;
}

/// A game model on its own (no street, no interface) in the game's test kit, whose engine gives the wall
/// clock. The bus events it raises are recorded.
struct Fixture : game_test::GameTestKit {
    std::shared_ptr<game::GameBalance> balance;
    std::unique_ptr<GameModel> model;
    // Holds the events in the order raised, including those from Init and Start.
    std::vector<game::BusEvent> bus;

    // Noon is the default, which leaves half a day until midnight.
    explicit Fixture(engine::DateTime now = {2025, 1, 1, 12, 0, 0.0},
                     std::shared_ptr<game::GameBalance> useBalance = TimedBalance())
        : balance(std::move(useBalance)) {
        // The clock, the balance and the subscription come before the model, so it starts on the
        // chosen date and no event of its start is missed.
        engine.Wall().Set(now);
        game::GameBalance::Use(balance);
        game::AppEventsProvider::Action().Subscribe([this](GameEvents action, const std::vector<game::BusValue>& list) {
            bus.push_back({action, list});
        });
        model = std::make_unique<GameModel>();
        model->Init();
    }

    // Runs Start on every call, so a test calls it once for a fixture and keeps the reference.
    GameModel& Started() {
        model->Start();
        return *model;
    }
    // Returns copies, so a result stays as it was when more events arrive or the bus list is
    // cleared.
    std::vector<game::BusEvent> Events(GameEvents action) const {
        std::vector<game::BusEvent> out;
        for (const game::BusEvent& e : bus) {
            if (e.Action == action) out.push_back(e);
        }
        return out;
    }
    // Reads the current street's own amount, not a game-wide one. The parameter must already exist
    // there, because the result of the search is used directly.
    double Street(GameParamType type) const { return model->CurrentData()->FindParam(type)->Value(); }
    game::GameProgress& Goal() const { return *model->CurrentData()->GetProgress(GameParamType::LevelProgression); }
};

// A paid amount goes to three places at once, the soft money, its running total and the street's
// goal, and raises one event. A refused amount must leave all of them as they were.
TEST(GameModel, AddMoneyPaysOnlyFiniteAmountsAboveZero) {
    struct Case {
        double amount;
        bool paid;
    };
    const Case cases[] = {
        {0.0, false},
        {-5.0, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {40.0, true},
        {0.5, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        GameModel& game = f.Started();
        // The amounts before the call are the baseline, so the test does not depend on what the
        // small balance gives at the start.
        const double soft = f.Street(GameParamType::Soft);
        const double total = f.Street(GameParamType::TotalSoft);
        const double goal = f.Goal().CurrentValue();
        game.AddMoney(c.amount);
        const double expected = c.paid ? c.amount : 0.0;
        EXPECT_EQ(f.Street(GameParamType::Soft), soft + expected) << c.amount;
        EXPECT_EQ(f.Street(GameParamType::TotalSoft), total + expected) << c.amount;
        EXPECT_EQ(f.Goal().CurrentValue(), goal + expected) << c.amount;
        const std::vector<game::BusEvent> collected = f.Events(GameEvents::CollectSoft);
        // An assertion, because the entry is indexed next.
        ASSERT_EQ(collected.size(), c.paid ? 1u : 0u) << c.amount;
        if (c.paid) {
            ASSERT_EQ(collected[0].List.size(), 1u);
            EXPECT_EQ(std::get<double>(collected[0].List[0]), c.amount);
        }
    }
}

// A purchase is all or nothing. A successful one in soft money also takes its price off the
// street's goal; one in tokens leaves the goal alone.
TEST(GameModel, SpendTakesOnlyWhatIsThereAndOnlySoftMoneyLowersTheStreetGoal) {
    struct Case {
        const char* name;
        GameParamType type;
        double held;
        double price;
        bool spent;
        double goalDrop;
    };
    const Case cases[] = {
        {"soft, enough", GameParamType::Soft, 40.0, 10.0, true, 10.0},
        {"soft, all of it", GameParamType::Soft, 40.0, 40.0, true, 40.0},
        {"soft, short", GameParamType::Soft, 40.0, 50.0, false, 0.0},
        {"tokens for a card", GameParamType::Potions, 20.0, 20.0, true, 0.0},
        {"tokens, short", GameParamType::Potions, 5.0, 20.0, false, 0.0},
        {"a negative price", GameParamType::Soft, 40.0, -10.0, false, 0.0},
        {"a price that is not a number", GameParamType::Soft, 40.0, std::numeric_limits<double>::quiet_NaN(), false,
         0.0},
    };
    for (const Case& c : cases) {
        Fixture f;
        GameModel& game = f.Started();
        game.RegionParam(c.type)->SetValue(c.held);
        game.AddMoney(100.0);  // something on the goal bar to take away
        // Set a second time because AddMoney has just raised the soft money from 40 to 140. The
        // goal keeps its 100, while the held amount is back at the case's value.
        game.RegionParam(c.type)->SetValue(c.held);
        const double goal = f.Goal().CurrentValue();
        // Being able to afford a price is not enough to spend it: 40 covers a price of -10, so
        // IsEnough says yes while Spend refuses. For a price that is not a number the comparison
        // is false, and both refuse.
        EXPECT_EQ(game.IsEnough(c.type, c.price), c.held >= c.price) << c.name;
        EXPECT_EQ(game.Spend(c.type, c.price), c.spent) << c.name;
        EXPECT_EQ(f.Street(c.type), c.spent ? c.held - c.price : c.held) << c.name;
        EXPECT_EQ(f.Goal().CurrentValue(), goal - c.goalDrop) << c.name;
    }
}

TEST(GameModel, SpendingSoftMoneyCompletesAGoalThatWasAlreadyMet) {
    Fixture f;
    GameModel& game = f.Started();
    game.AddMoney(6000.0);  // past the street's 5000 without a completion check
    EXPECT_FALSE(f.Goal().IsCompleted());
    ASSERT_TRUE(game.Spend(GameParamType::Soft, 100.0));
    EXPECT_TRUE(f.Goal().IsCompleted());
    // 6000 less 100 is 5900, still above the target, so the check made while spending completes
    // the goal and brings its value down to 5000.
    EXPECT_EQ(f.Goal().CurrentValue(), 5000.0);
}

TEST(GameModel, TheHardCurrencyIsOneWalletThatNeverGoesBelowZero) {
    Fixture f;
    GameModel& game = f.Started();
    // The street's start amount moved into the game-wide wallet; the street keeps none.
    EXPECT_EQ(game.Hard(), 20.0);
    EXPECT_EQ(f.Street(GameParamType::Hard), 0.0);

    // A refused purchase takes nothing, not even the part that could be paid.
    EXPECT_FALSE(game.SpendHard(25.0));
    EXPECT_EQ(game.Hard(), 20.0);
    game.AddHard(-5.0);
    game.AddHard(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(game.Hard(), 20.0);
    // The wallet goes from 20 to 30 here, and the two purchases of 12 and 18 bring it to exactly
    // zero, which is allowed.
    game.AddHard(10.0);
    EXPECT_TRUE(game.IsEnoughHard(30.0));
    EXPECT_TRUE(game.Spend(GameParamType::Hard, 12.0)) << "spending hard by type uses the same wallet";
    EXPECT_TRUE(game.SpendHard(18.0));
    EXPECT_EQ(game.Hard(), 0.0);
    EXPECT_FALSE(game.IsEnough(GameParamType::Hard, 1.0));
    EXPECT_EQ(f.Street(GameParamType::Hard), 0.0);
}

// A save may hold hard currency in both places. Start adds the street's 25 to the wallet's 40 and
// empties the street's amount, so another start would find nothing left to add.
TEST(GameModel, AStreetHardAmountFromASaveJoinsTheWalletOnce) {
    Fixture f;
    // Called by hand because the street's parameters must exist before Start if the test is to
    // fill them in as a save would.
    f.model->InitGameData();
    f.model->CurrentData()->FindParam(GameParamType::Hard)->SetValue(25.0);
    f.model->GetParam(GameParamType::Hard, true)->SetValue(40.0);
    GameModel& game = f.Started();
    EXPECT_EQ(game.Hard(), 65.0);
    EXPECT_EQ(f.Street(GameParamType::Hard), 0.0);
}

TEST(GameModel, EachRewardKindPaysIntoItsOwnNumber) {
    struct Case {
        const char* name;
        game::RewardType type;
        std::int32_t id;
        double amount;
        double soft, hard, tokens, stars;
        // None means that the case checks no event, not that none is raised.
        GameEvents event;
        bool warns;
    };
    const Case cases[] = {
        {"soft", game::RewardType::Soft, 0, 30.0, 30.0, 0.0, 0.0, 0.0, GameEvents::CollectSoft, false},
        {"hard", game::RewardType::Hard, 0, 5.0, 0.0, 5.0, 0.0, 0.0, GameEvents::None, false},
        {"tokens", game::RewardType::Tokens, 0, 7.0, 0.0, 0.0, 7.0, 0.0, GameEvents::CollectTokens, false},
        {"stars", game::RewardType::Star, 0, 2.0, 0.0, 0.0, 0.0, 2.0, GameEvents::None, false},
        {"a box", game::RewardType::Box, 2, 0.0, 0.0, 0.0, 0.0, 0.0, GameEvents::None, false},
        {"a skull", game::RewardType::Skull, 0, 3.0, 0.0, 0.0, 0.0, 0.0, GameEvents::None, true},
        {"an offer", game::RewardType::Offer, 0, 3.0, 0.0, 0.0, 0.0, 0.0, GameEvents::None, true},
    };
    // Each case compares all four amounts, so a reward paid into the wrong place fails even when
    // the right place was paid too.
    for (const Case& c : cases) {
        Fixture f;
        GameModel& game = f.Started();
        const double soft = f.Street(GameParamType::Soft);
        const double hard = game.Hard();
        const double stars = f.Street(GameParamType::Star);
        const game::Reward reward(c.type, c.id, c.amount);
        game.ClaimReward(&reward);
        EXPECT_EQ(f.Street(GameParamType::Soft), soft + c.soft) << c.name;
        EXPECT_EQ(game.Hard(), hard + c.hard) << c.name;
        EXPECT_EQ(game.RegionParam(GameParamType::Potions)->Value(), c.tokens) << c.name;
        EXPECT_EQ(f.Street(GameParamType::Star), stars + c.stars) << c.name;
        if (c.event != GameEvents::None) {
            ASSERT_EQ(f.Events(c.event).size(), 1u) << c.name;
            EXPECT_EQ(std::get<double>(f.Events(c.event)[0].List.at(0)), c.amount) << c.name;
        }
        // Checked in both directions: a skull or an offer must warn, and the other kinds must not,
        // including the box, which changes none of the four amounts.
        EXPECT_EQ(game_test::LogHas(f.log, engine::LogLevel::Warning, "reward has nothing to pay"), c.warns) << c.name;
    }

    Fixture f;
    GameModel& game = f.Started();
    const double soft = f.Street(GameParamType::Soft);
    // A missing reward is ignored. The totals below, 50 more soft and 20 plus 4 hard, leave no
    // room for anything paid here.
    game.ClaimReward(nullptr);
    game.ClaimReward(game::RewardType::Soft, 50.0, 0);  // the typed claim goes through the same routine
    game.ClaimReward(game::RewardType::Hard, 4.0, 0);
    EXPECT_EQ(f.Street(GameParamType::Soft), soft + 50.0);
    EXPECT_EQ(game.Hard(), 24.0);
}

TEST(GameModel, TheStreetTimersDrawTheirSpreadOnceAndKeepTheirLength) {
    std::vector<double> first;
    for (int run = 0; run < 2; ++run) {
        Fixture f;
        // Seeded just before Start in both runs, so the draws that follow are the same and the two
        // lengths can be compared exactly.
        game::Random::Seed(7);
        GameModel& game = f.Started();
        game.UpdateGameDataParams();
        const double horde = game.HordeTimer()->TargetValue();
        const double gift = game.GiftTimer()->TargetValue();
        EXPECT_GE(horde, 5.0);
        EXPECT_LE(horde, 15.0);
        EXPECT_GE(gift, 4.0);
        EXPECT_LE(gift, 12.0);
        EXPECT_EQ(game.BossSpawnTimer()->TargetValue(), 20.0);
        EXPECT_EQ(game.PropSpawnTimer()->TargetValue(), 5.0);
        if (run == 0) {
            first = {horde, gift};
        } else {
            EXPECT_EQ(first, (std::vector<double>{horde, gift})) << "the same seed draws the same lengths";
        }

        // A tenth of a second more than the drawn length, so rounding to float cannot leave the
        // timer just short.
        game.Update(static_cast<float>(horde) + 0.1f);
        ASSERT_TRUE(game.HordeTimer()->IsCompleted());
        game.SpawnHorde({0, 0, 10}, {0, 0, 0});
        EXPECT_FALSE(game.HordeTimer()->IsCompleted()) << "a horde resets its timer";
        // The reset clears the elapsed time but draws no new length; a second draw would almost
        // surely change the target.
        EXPECT_EQ(game.HordeTimer()->TargetValue(), horde) << "a reset timer keeps its length";
        EXPECT_EQ(game.HordeTimer()->CurrentValue(), 0.0);
    }
}

// Time that passes after completion is not saved up. Two full lengths without a gift being taken
// still give one, and the next needs another full length after the reset.
TEST(GameModel, AGiftTimerThatCompletedTwiceGivesOneGift) {
    Fixture f;
    GameModel& game = f.Started();
    game.UpdateGameDataParams();
    const auto length = static_cast<float>(game.GiftTimer()->TargetValue());
    // A null parent is accepted; the count of gifts is what is followed here.
    game.SpawnGift(nullptr);
    EXPECT_EQ(game.GiftsSpawned(), 0) << "no gift before the timer completes";
    for (int i = 0; i < 2; ++i)
        game.Update(length + 0.01f);
    game.SpawnGift(nullptr);
    game.SpawnGift(nullptr);
    EXPECT_EQ(game.GiftsSpawned(), 1);
    game.Update(length + 0.01f);
    game.SpawnGift(nullptr);
    EXPECT_EQ(game.GiftsSpawned(), 2);
}

TEST(GameModel, NoSpawningBeforeTheStreetIsLoaded) {
    Fixture f;
    GameModel& game = f.Started();
    EXPECT_FALSE(game.SpawnIsAble());
    game.UpdateGameDataParams();
    // Far longer than the 1.5 second start delay, so it is not lack of time that keeps spawning
    // closed.
    game.Update(1000.0f);
    EXPECT_FALSE(game.SpawnIsAble()) << "only the start delay after loading opens spawning";
}

TEST(GameModel, PlayTimeReportsEachOfTheFirstSixtyOneMinutes) {
    Fixture f;
    GameModel& game = f.Started();
    // Whole seconds up to 125 pass the marks at 60 and 120, which makes two reports; the last five
    // seconds add none.
    for (int second = 0; second < 125; ++second)
        game.Update(1.0f);
    std::vector<game::BusEvent> minutes = f.Events(GameEvents::Timer);
    ASSERT_EQ(minutes.size(), 2u);
    EXPECT_EQ(minutes[0].List, (std::vector<game::BusValue>{1, 1}));
    EXPECT_EQ(minutes[1].List, (std::vector<game::BusValue>{2, 1}));
    EXPECT_NEAR(game.TotalPlayTime(), 125.0, 1e-9);

    // Cleared so that the next count covers just the jump to the end of the first hour.
    f.bus.clear();
    // Half a second before minute 60. The first update reaches 3600.5 and reports it; the second
    // passes minute 61 silently.
    f.model->GetParam(GameParamType::TotalPlayTime, false)->SetValue(3599.5);
    game.Update(1.0f);   // minute 60
    game.Update(60.0f);  // to 3660.5: past the first hour, no more minute reports
    minutes = f.Events(GameEvents::Timer);
    ASSERT_EQ(minutes.size(), 1u);
    EXPECT_EQ(minutes[0].List, (std::vector<game::BusValue>{60, 1}));
}

// Saves a first session as JSON and loads it under different dates. The report of the day is made
// at Start, needs an hour of play behind it, and is held back when a later day is already on
// record.
TEST(GameModel, ASessionCountsItselfAndTheDayReportSurvivesTheSave) {
    // The first session, at noon on the first day: an hour of play, then saved.
    std::string saved;
    {
        Fixture f({2025, 1, 1, 12, 0, 0.0});
        GameModel& game = f.Started();
        EXPECT_EQ(game.SessionCount(), 1);
        // From noon to midnight there are 12 times 3600 seconds.
        EXPECT_FLOAT_EQ(game.SecondsLeft, 43200.0f);
        EXPECT_TRUE(f.Events(GameEvents::Timer).empty()) << "no day report before an hour of play";
        // 3900 seconds are 65 minutes, past the hour the report needs; the same 65 turns up in the
        // reported values below.
        f.model->GetParam(GameParamType::TotalPlayTime, false)->SetValue(3900.0);
        saved = engine::ToJson(game);
    }
    struct Case {
        const char* name;
        engine::DateTime now;
        int reportedBefore;
        bool reported;
    };
    const Case cases[] = {
        {"two days later", {2025, 1, 3, 18, 0, 0.0}, 0, true},
        {"the same day again", {2025, 1, 1, 20, 0, 0.0}, 0, true},
        {"a day already reported", {2025, 1, 3, 18, 0, 0.0}, 5, false},
    };
    for (const Case& c : cases) {
        engine::JsonValue json = *engine::JsonValue::Parse(saved);
        // Overwrites the reported day inside the saved text, so one saved session serves every
        // case.
        json.Set("_last24SessionDay", c.reportedBefore);
        Fixture f(c.now);
        // Loaded into a model of its own and then copied, the way saved data reaches a model that
        // is initialised but not yet started.
        GameModel snapshot;
        ASSERT_TRUE(engine::FromJson(json.Dump(), snapshot));
        f.model->CopyFrom(snapshot);
        EXPECT_EQ(f.model->Last24SessionDay(), c.reportedBefore) << c.name;
        GameModel& game = f.Started();
        // The first session was saved with a count of 1, and this Start adds its own.
        EXPECT_EQ(game.SessionCount(), 2) << c.name;
        const std::vector<game::BusEvent> days = f.Events(GameEvents::Timer);
        ASSERT_EQ(days.size(), c.reported ? 1u : 0u) << c.name;
        if (c.reported) {
            // Days are counted from the first session on the 1st, so the 3rd is day 2 and the 1st
            // is day 0. Day 0 is still reported with 0 on record, while day 2 is not with 5 on
            // record.
            const int day = c.now.day - 1;
            EXPECT_EQ(days[0].List, (std::vector<game::BusValue>{day, 65, 2})) << c.name;
            EXPECT_EQ(game.Last24SessionDay(), day) << c.name;
        }
    }
}

TEST(GameModel, TheDailyRewardWaitsPausedUntilClaimedAndReturnsAfterItsCooldown) {
    Fixture f;
    GameModel& game = f.Started();
    game::GameProgress* timer = f.model->GetProgress(GameParamType::DailyRewardTimer).get();
    EXPECT_TRUE(game.DailyRewardAvailable());
    EXPECT_TRUE(timer->IsPaused()) << "time away must not run the cool-down of an unclaimed reward";

    // Claiming starts the cool-down and moves the day's progress on to 1.
    game.IncreaseDailyRewardDate();
    EXPECT_FALSE(game.DailyRewardAvailable());
    EXPECT_EQ(f.model->GetProgress(GameParamType::DailyRewardDay)->CurrentValue(), 1.0);
    // Longer than the whole cool-down of 86400 seconds, so a timer driven by Update would have
    // finished here.
    game.Update(100000.0f);
    EXPECT_FALSE(game.DailyRewardAvailable()) << "play does not advance the cool-down";

    // Moves the timer directly by the full cool-down, which makes the reward available and pauses
    // the timer again until the next claim.
    timer->Change(86400.0);
    EXPECT_TRUE(game.DailyRewardAvailable());
    EXPECT_TRUE(timer->IsPaused());
    // The same type names two things: the progress read above holds the current day, and this
    // parameter holds the 7 days set in the balance.
    EXPECT_EQ(f.model->GetParam(GameParamType::DailyRewardDay, false)->Value(), 7.0);
}

TEST(GameModel, StartWindowsOpenOneAfterAnother) {
    Fixture f;
    GameModel& game = f.Started();
    std::vector<std::string> opened;
    // The queue is given the addresses of these events, so they have to live as long as the
    // windows are waiting or open.
    engine::Event<> firstClosed, secondClosed;
    game.QueueStartWindow({"Offline", [&] { opened.push_back("Offline"); }, &firstClosed});
    game.QueueStartWindow({"NewStreet", [&] { opened.push_back("NewStreet"); }, &secondClosed});
    EXPECT_EQ(game.StartWindowsQueued(), 2u);

    // Opens the first window at once, without an update.
    game.ContinueWindowQueue();
    EXPECT_EQ(opened, (std::vector<std::string>{"Offline"}));
    game.Update(0.016f);
    EXPECT_EQ(opened.size(), 1u) << "the next window waits for the first to close";
    firstClosed.Invoke();
    game.Update(0.016f);
    EXPECT_EQ(opened, (std::vector<std::string>{"Offline", "NewStreet"}));
    // The first window's event is raised again after that window is done. Together with the second
    // closing, it must open nothing more and leave the queue empty.
    firstClosed.Invoke();
    secondClosed.Invoke();
    game.Update(0.016f);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(game.StartWindowsQueued(), 0u);
}

// The test level is applied only with the developer switch on and when it does not exceed the
// maximum. With 3 against a maximum of 2 the car stays at level 1 and an error is logged.
TEST(GameModel, TheTestCarLevelNeedsTheDeveloperSwitchAndARoomyBalance) {
    struct Case {
        const char* name;
        bool developer;
        int testLevel;
        int maxLevel;
        int expectedLevel;
        bool error;
    };
    const Case cases[] = {
        {"switch off", false, 2, 2, 1, false},
        {"switch on", true, 2, 2, 2, false},
        {"test level above the maximum", true, 3, 2, 1, true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<game::GameBalance> b = TimedBalance();
        b->TestCarLevel = c.testLevel;
        b->MaxCarLevel = c.maxLevel;
        Fixture f({2025, 1, 1, 12, 0, 0.0}, b);
        // Set explicitly for each case, so none depends on what an earlier one left behind.
        game::MainGame::SetDeveloperKeys(c.developer);
        GameModel& game = f.Started();
        int changes = 0;
        game.RegionParam(GameParamType::CarLevel)->LevelChanged.Subscribe([&] { ++changes; });
        game.TestCarLevel();
        EXPECT_EQ(game.RegionParam(GameParamType::CarLevel)->Level(), c.expectedLevel) << c.name;
        // The listeners must hear once of a real change and not at all when the level stays at 1.
        EXPECT_EQ(changes, c.expectedLevel != 1 ? 1 : 0) << c.name;
        EXPECT_EQ(game_test::LogHas(f.log, engine::LogLevel::Error, "MaxCarLevel is less then TestCarLevel"), c.error)
            << c.name;
    }
}

TEST(GameModel, TheBossTestToolCompletesTheBossTimer) {
    // Runs with the switch off as well, where the tool must leave the timer incomplete.
    for (bool developer : {false, true}) {
        Fixture f;
        game::MainGame::SetDeveloperKeys(developer);
        GameModel& game = f.Started();
        game.UpdateGameDataParams();
        game.TestTools();
        EXPECT_EQ(game.BossSpawnTimer()->IsCompleted(), developer);
    }
}

}  // namespace game_model_tests
