/*
 * Tests the data set of one street: which parameters and progresses it is created with, how values
 * follow levels through the balance rows, and how a saved set is merged into a live one. A set
 * starts with its car level only; CreateParam fills in the rest of a run, CopyFrom lays saved
 * entries over what is there, and ResetParamAndProgress takes the run back to its start. The tests
 * put a small balance in use before they make a data set, as the expected numbers come from its
 * rows.
 */
#include "game/state/GameData.h"

#include <gtest/gtest.h>

#include <vector>

#include "../numbers/BalanceFixture.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameBalance.h"

namespace game_data_tests {

using game::GameData;
using game::GameParamType;

// Members are built in the order they are declared, so the context exists before the balance is
// made and put in use. Tests keep `balance` at hand to add rows, and `t` to read the log.
struct Fixture {
    game_test::TestContext t;
    std::shared_ptr<game::GameBalance> balance = game_test::SmallBalance();
    Fixture() { game::GameBalance::Use(balance); }
};

// The constructor alone sets the street number and a car level of 1; there are no progresses until
// more is created.
TEST(GameData, ANewDataSetHoldsOnlyItsCarLevel) {
    Fixture f;
    GameData data(3);
    EXPECT_EQ(data.Region(), 3);
    EXPECT_EQ(data.GetCurrentParams(), std::vector<GameParamType>{GameParamType::CarLevel});
    EXPECT_EQ(data.FindParam(GameParamType::CarLevel)->Value(), 1.0);
    EXPECT_TRUE(data.Progresses().empty());
}

TEST(GameData, TheStandardSetOfANewRun) {
    Fixture f;
    GameData data(1);
    data.CreateParam();
    const std::vector<GameParamType> expected = {
        GameParamType::CarLevel,
        GameParamType::Soft,
        GameParamType::Hard,
        GameParamType::Star,
        GameParamType::Experience,
        GameParamType::TotalSoft,
        GameParamType::SpawnVictimDelay,
        GameParamType::SpawnBigVictimDelay,
        GameParamType::Power,
        GameParamType::CriticalChance,
        GameParamType::MaxOfflineTime,
        GameParamType::PassivePower,
        GameParamType::BigVictimCoefficient,
        GameParamType::CarLevelPrice,
        GameParamType::PowerPrice,
        GameParamType::PassivePowerPrice,
        GameParamType::CriticalChancePrice,
        GameParamType::MaxOfflineTimePrice,
        GameParamType::SpawnVictimDelayPrice,
        GameParamType::BigVictimCoefficientPrice,
        GameParamType::SoldierLevel,
        GameParamType::SoldierLevelPrice,
        GameParamType::ParamLevelCap,
        GameParamType::MaxBossTouches,
    };
    // Compares the order as well as the content, so a parameter added to the standard set has to
    // be put at its place in this list.
    EXPECT_EQ(data.GetCurrentParams(), expected);
    struct Value {
        GameParamType type;
        double value;
    };
    // The start values under the small balance. Soft and TotalSoft both begin at 15, which is also
    // the first price of Power.
    const Value values[] = {
        {GameParamType::Soft, 15},
        {GameParamType::Hard, 20},
        {GameParamType::Star, 1},
        {GameParamType::Experience, 2},
        {GameParamType::TotalSoft, 15},
        {GameParamType::Power, 2},
        {GameParamType::PowerPrice, 15},
        {GameParamType::SpawnVictimDelay, 5},
        {GameParamType::MaxBossTouches, 8},
        {GameParamType::PassivePower, 0},
        {GameParamType::CriticalChancePrice, 0},
    };
    for (const Value& v : values)
        EXPECT_EQ(data.FindParam(v.type)->Value(), v.value) << game::EnumName(v.type);

    // The number of progresses in a fresh run. The checks below look at three of them: a price
    // whose target is its level cap, a price with a target of 0, and the goal of street 1.
    ASSERT_EQ(data.Progresses().size(), 7u);
    EXPECT_EQ(data.GetProgress(GameParamType::CriticalChancePrice)->TargetValue(), 12.0) << "the level cap";
    EXPECT_EQ(data.GetProgress(GameParamType::PowerPrice)->TargetValue(), 0.0);
    EXPECT_FALSE(data.GetProgress(GameParamType::PowerPrice)->Looped());
    EXPECT_EQ(data.GetProgress(GameParamType::LevelProgression)->TargetValue(), 5000.0);
}

// Street 5 has no row, so its goal is that of the last row, 150000, the same as street 2 gets. The
// fallback is logged as an error but the run can still be created.
TEST(GameData, AStreetPastTheTableTakesAFallbackRowAndSaysSo) {
    Fixture f;
    GameData data(5);
    data.CreateParam();
    EXPECT_EQ(data.GetProgress(GameParamType::LevelProgression)->TargetValue(), 150000.0);
    EXPECT_TRUE(game_test::LogHas(f.t.log, engine::LogLevel::Error, "no row for street 5; the last row is used"));
}

// The flag decides whether a lookup may add what it does not find. A refused lookup gives null and
// leaves no trace, which the check that follows it confirms.
TEST(GameData, LookupsCreateOnlyWhenAsked) {
    Fixture f;
    GameData data(1);
    EXPECT_EQ(data.GetParam(GameParamType::Potions, false), nullptr);
    EXPECT_FALSE(data.HasParam(GameParamType::Potions));
    const auto created = data.GetParam(GameParamType::Potions, true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Level(), 1);
    EXPECT_EQ(created->Value(), 0.0);
    // Asking again returns the same object instead of a second entry, so the count below is 2: the
    // car level from the constructor and this one.
    EXPECT_EQ(data.GetParam(GameParamType::Potions, true), created);
    EXPECT_EQ(data.GetCurrentParams().size(), 2u);
    EXPECT_EQ(data.GetProgress(GameParamType::Timer), nullptr);
}

// Setting a level is enough to recompute the value; no test step calls an update in between. Power
// goes from 2 at level 1 to 5 at level 3, and one step up takes its price from 15 to 24.
TEST(GameData, ALevelChangeRecomputesABalanceDrivenValue) {
    Fixture f;
    GameData data(1);
    data.CreateParam();
    data.FindParam(GameParamType::Power)->SetLevel(3);
    EXPECT_EQ(data.FindParam(GameParamType::Power)->Value(), 5.0);
    data.FindParam(GameParamType::PowerPrice)->IncLevel();
    EXPECT_EQ(data.FindParam(GameParamType::PowerPrice)->Value(), 24.0);
    // Not car-dependent: the row's value cut to its leading three digits.
    data.FindParam(GameParamType::MaxBossTouches)->SetLevel(30);
    EXPECT_EQ(data.FindParam(GameParamType::MaxBossTouches)->Value(), 56.0);
    // The car level prices every later change from the new car's base.
    data.FindParam(GameParamType::CarLevel)->SetLevel(2);
    // Level 1 of Power was worth 2 with the first car and is worth 30 with the second, so the same
    // level gives another value once the car has changed.
    data.FindParam(GameParamType::Power)->SetLevel(1);
    EXPECT_EQ(data.FindParam(GameParamType::Power)->Value(), 30.0);
}

TEST(GameData, SoftIgnoresItsLevelInANewRunButNotAfterACopy) {
    Fixture f;
    // A row for Soft is needed to tell the two cases apart: without one, a level change would have
    // no value to bring in either way.
    f.balance->Progressions.push_back(game_test::ProgressionRow(GameParamType::Soft, 100, 1, 0));
    GameData data(1);
    data.CreateParam();
    data.FindParam(GameParamType::Soft)->SetLevel(2);
    // The level has changed, yet the money is still the start amount and not a value from the row.
    EXPECT_EQ(data.FindParam(GameParamType::Soft)->Value(), 15.0);

    GameData loaded(1);
    // This set never ran CreateParam, so its Soft comes from the copy. From then on it follows its
    // level, and level 3 replaces the 15 with the 100 of the row.
    loaded.CopyFrom(data);
    loaded.FindParam(GameParamType::Soft)->SetLevel(3);
    EXPECT_EQ(loaded.FindParam(GameParamType::Soft)->Value(), 100.0);
}

// The saved set is deliberately uneven: it has Potions, which the standard set lacks, and it lacks
// Hard, which the standard set has. The first must be added and the second left as it was.
TEST(GameData, CopyMergesIntoWhatTheDataSetHas) {
    Fixture f;
    GameData saved(2);
    saved.GetParam(GameParamType::Soft, true)->SetValue(777);
    saved.GetParam(GameParamType::Power, true)->SetLevel(4);
    saved.GetParam(GameParamType::Potions, true)->SetValue(5);
    // The saved goal of 9000 differs from the 150000 that the table gives for street 2, so the
    // checks can tell that the saved target wins over the computed one.
    saved.CreateProgress(GameParamType::LevelProgression, game::BigNumber::Make(9000), false)->SetValue(12, false);
    saved.TaskStatuses().push_back(game::TaskStatus{});

    GameData live(2);
    live.CreateParam();
    live.CopyFrom(saved);
    EXPECT_EQ(live.FindParam(GameParamType::Soft)->Value(), 777.0);
    EXPECT_EQ(live.FindParam(GameParamType::Power)->Level(), 4);
    EXPECT_EQ(live.FindParam(GameParamType::Potions)->Value(), 5.0) << "an extra parameter is added";
    EXPECT_EQ(live.FindParam(GameParamType::Hard)->Value(), 20.0) << "one the save lacks stays";
    EXPECT_EQ(live.GetProgress(GameParamType::LevelProgression)->TargetValue(), 9000.0);
    EXPECT_EQ(live.GetProgress(GameParamType::LevelProgression)->CurrentValue(), 12.0);
    EXPECT_EQ(live.SharedTaskStatuses(), saved.SharedTaskStatuses()) << "the task list is shared, not copied";
    // Every parameter listens to its level now, the one from the save too.
    live.FindParam(GameParamType::Power)->SetLevel(2);
    // Level 2 is worth 3, between the 2 of level 1 and the 5 of level 3, so the value was computed
    // anew and did not come from the save.
    EXPECT_EQ(live.FindParam(GameParamType::Power)->Value(), 3.0);
}

TEST(GameData, ATypeSavedTwiceKeepsItsFirstEntry) {
    Fixture f;
    GameData saved(1);
    // Creating by type adds an entry without looking for an earlier one, which is how the doubled
    // entry gets into the saved set.
    saved.CreateParam(GameParamType::Soft, 10, false);
    saved.CreateParam(GameParamType::Soft, 99, false);
    GameData live(1);
    // The later entry is dropped and not merged, so the 99 does not reach the live set, and a
    // warning records it.
    live.CopyFrom(saved);
    EXPECT_EQ(live.FindParam(GameParamType::Soft)->Value(), 10.0);
    EXPECT_TRUE(game_test::LogHas(f.t.log, engine::LogLevel::Warning, "holds Soft twice; the first one is kept"));
}

// Every entry checked below is first moved away from its start, apart from the CriticalChancePrice
// progress, so that the reset has something to undo.
TEST(GameData, AResetReturnsTheRunToItsStart) {
    Fixture f;
    GameData data(2);
    data.CreateParam();
    data.FindParam(GameParamType::Soft)->SetValue(5);
    data.FindParam(GameParamType::Power)->SetLevel(6);
    data.FindParam(GameParamType::PowerPrice)->SetLevel(6);
    data.FindParam(GameParamType::SpawnVictimDelayPrice)->SetLevel(4);
    data.GetProgress(GameParamType::LevelProgression)->SetValue(10, false);
    data.ResetParamAndProgress();
    EXPECT_EQ(data.FindParam(GameParamType::Soft)->Value(), 15.0);
    EXPECT_EQ(data.FindParam(GameParamType::Power)->Level(), 1);
    EXPECT_EQ(data.FindParam(GameParamType::Power)->Value(), 2.0);
    EXPECT_EQ(data.FindParam(GameParamType::PowerPrice)->Value(), 15.0);
    EXPECT_EQ(data.FindParam(GameParamType::SpawnVictimDelayPrice)->Level(), 1);
    EXPECT_EQ(data.GetProgress(GameParamType::CriticalChancePrice)->CurrentValue(), 12.0);
    // The reset puts these progresses at the end of their range and not at 0: 12 is the level cap,
    // and 150000 is the goal of street 2. As the value is set without a completion check, the
    // progress does not count as completed although it has reached its goal.
    EXPECT_EQ(data.GetProgress(GameParamType::LevelProgression)->CurrentValue(), 150000.0);
    EXPECT_FALSE(data.GetProgress(GameParamType::LevelProgression)->IsCompleted()) << "no completion check";
}

TEST(GameData, RegionStepsAndTheStartMoney) {
    Fixture f;
    GameData data(1);
    data.IncRegion();
    EXPECT_EQ(data.Region(), 2);
    data.GetParam(GameParamType::Soft, true)->SetValue(1);
    // The street stays 2 whatever the argument says; the effect seen here is that the soft money
    // goes from 1 back to the start amount of 15.
    data.IncRegionId(7);
    EXPECT_EQ(data.Region(), 2);
    EXPECT_EQ(data.FindParam(GameParamType::Soft)->Value(), 15.0);
    data.ResetRegion();
    EXPECT_EQ(data.Region(), 1);
}

}  // namespace game_data_tests
