/*
 * Checks how MathModel turns balance rows and a level into a number. ComputeValue is handed the
 * balance, type, level and car, so the earlier tests need only the SmallBalance fixture and no
 * registered model. The last test asks a registered model instead, where the car follows from the
 * CarLevel parameter of the current data set. The expected figures rest on the fixture's rows, so
 * a change there moves them.
 */
#include "game/numbers/MathModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BalanceFixture.h"
#include "game/core/Models.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModelBase.h"

namespace math_model_economy_tests {

using game::CarType;
using game::GameParamType;
using game::MathModel;

TEST(MathModelEconomy, CarDependentValuesStartFromTheCarsBase) {
    const auto balance = game_test::SmallBalance();
    struct Case {
        GameParamType type;
        int level;
        CarType car;
        double expected;
    };
    // Level 1 is the bare base and growth starts at level 2: Power on the Buggy is 2 at level 1, 3
    // at level 2 (last test) and 5 at level 3.
    const Case cases[] = {
        {GameParamType::Power, 1, CarType::Buggy, 2.0},
        {GameParamType::Power, 3, CarType::Buggy, 5.0},
        {GameParamType::Power, 1, CarType::PickUp, 30.0},
        {GameParamType::Power, 2, CarType::PickUp, 36.0},
        {GameParamType::PowerPrice, 2, CarType::Buggy, 24.0},
        {GameParamType::PowerPrice, 2, CarType::PickUp, 1865.0},
        // A base entry the car lacks counts as 0.
        {GameParamType::CriticalChancePrice, 2, CarType::Buggy, 5.0},
        // Any other type with a row takes the row's base.
        {GameParamType::MaxBossTouches, 9, CarType::Buggy, 8.0},
        // No row, no value.
        {GameParamType::PassivePower, 4, CarType::Buggy, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathModel::ComputeValue(*balance, c.type, c.level, c.car), c.expected)
            << game::EnumName(c.type) << " level " << c.level << " on " << game::EnumName(c.car);
    }
}

TEST(MathModelEconomy, TheSpawnDelayShrinksByItsShareOfWhatIsLeft) {
    const auto balance = game_test::SmallBalance();
    EXPECT_EQ(MathModel::ComputeValue(*balance, GameParamType::SpawnVictimDelay, 1, CarType::Buggy), 5.0);
    // The two steps from level 1 to 3 each leave 0.9 of the delay, so 5.0 becomes 4.5 and then
    // 4.05; the tolerance covers rounding.
    EXPECT_NEAR(MathModel::ComputeValue(*balance, GameParamType::SpawnVictimDelay, 3, CarType::Buggy), 0.81 * 5.0,
                1e-5);
    // A level read from a damaged save still gives an answer at once.
    EXPECT_GE(MathModel::ComputeValue(*balance, GameParamType::SpawnVictimDelay, 2147483647, CarType::Buggy), 0.0);
    // A share above 1 takes away more than is left, so only a finite result is asked for, not its
    // sign.
    balance->DecreaseSpawnDelay = 2.0f;
    EXPECT_TRUE(
        std::isfinite(MathModel::ComputeValue(*balance, GameParamType::SpawnVictimDelay, 2147483647, CarType::Buggy)));
}

TEST(MathModelEconomy, TheFirstRowOfACarTypeServesEveryLevelOfThatType) {
    const auto balance = game_test::SmallBalance();
    balance->CarParams.push_back(game_test::CarRow(3, CarType::Buggy, 100, 900));
    // Looking up a type by level reaches the new row, but looking up the base by type stops at the
    // earlier Buggy row, so Power stays 2.0 below.
    EXPECT_EQ(MathModel::CarTypeOfLevel(*balance, 3), CarType::Buggy);
    EXPECT_EQ(MathModel::ComputeValue(*balance, GameParamType::Power, 1, CarType::Buggy), 2.0);
    EXPECT_EQ(MathModel::CarTypeOfLevel(*balance, 9), CarType::None);
}

TEST(MathModelEconomy, ACarTypeWithoutARowStartsFromZeroAndIsLogged) {
    game_test::TestContext t;
    const auto balance = game_test::SmallBalance();
    // With a base of 0 only the progression's own step remains, 5.0 at level 2.
    EXPECT_EQ(MathModel::ComputeValue(*balance, GameParamType::PowerPrice, 2, CarType::Truck), 5.0);
    EXPECT_TRUE(game_test::LogHas(t.log, engine::LogLevel::Error, "MathModel: CarParams has no row of car type Truck"));
}

TEST(MathModelEconomy, ARoundingProgressionWithDigitsStillEndsInAnInteger) {
    const auto balance = game_test::SmallBalance();
    balance->Progressions[1] = game_test::ProgressionRow(GameParamType::PowerPrice, 0, 1.1f, 0.333f, 0, true, 2);
    const double price = MathModel::ComputeValue(*balance, GameParamType::PowerPrice, 4, CarType::Buggy);
    // nearbyint gives back its argument only if that is already integral. The bound below rules
    // out 0, which would pass this check too.
    EXPECT_EQ(price, std::nearbyint(price));
    EXPECT_GT(price, 15.0);
}

TEST(MathModelEconomy, TheModelPricesForTheCurrentDataSetsCar) {
    game_test::TestContext t;
    game::GameBalance::Use(game_test::SmallBalance());
    auto* game = game::Models::Add<game::GameModelBase>();
    auto* math = game::Models::Add<MathModel>();
    ASSERT_NE(math, nullptr);
    EXPECT_EQ(math->GetCarType(), CarType::None) << "no data set yet";
    game->InitGameData();
    EXPECT_EQ(math->GetCarType(), CarType::Buggy);
    game::GameParam power(GameParamType::Power);
    power.SetLevel(2);
    EXPECT_EQ(math->GetValue(power), 3.0);
    game->CurrentData()->GetParam(GameParamType::CarLevel, false)->SetLevel(2);
    EXPECT_EQ(math->GetCarType(), CarType::PickUp);
    // The same parameter at the same level gave 3.0 before, so a value must not be remembered
    // across a change of car.
    EXPECT_EQ(math->GetValue(power), 36.0);
}

}  // namespace math_model_economy_tests
