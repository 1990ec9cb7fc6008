/*
 * Follows GameBalance from its JSON text, through the import hook, to the lookups made on it.
 * ToJsonText and FromJsonText have to agree on member names and values, and OnParsed then derives
 * building parameters and reward lists from the raw rows. Lookups return a pointer to a row, or
 * null when nothing fits. Use installs a balance that Current and LoadForSession hand out
 * afterwards, and parameters take their level caps from it. Several tests start from SmallBalance
 * and change only the members they are about.
 */
#include "game/numbers/GameBalance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BalanceFixture.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameParam.h"
#include "support/Golden.h"

namespace game_balance_tests {

using game::GameBalance;
using game::GameParamType;

TEST(GameBalance, MembersAreWrittenInDeclarationOrderUnderTheirExactNames) {
    GameBalance balance;
    game_test::FieldNameRecorder names;
    // VisitRecord reports members in the order they are visited, so the golden comparison catches
    // a moved member as well as a renamed one.
    engine::VisitRecord(balance, names);
    golden::ExpectMatches("fields/GameBalance.txt", golden::Lines(names.names, "GameBalance"));
    // The shipped asset spells this one member with a Cyrillic capital Es as its ninth letter; checked by hand
    // as well, so that retaking the golden after a "fix" to the Latin letter cannot pass unseen.
    const std::string cyrillic = "Critical\xD0\xA1oefficients";
    // The two spellings look the same on screen but differ in bytes, so the test requires one and
    // also rules out the other.
    EXPECT_NE(std::find(names.names.begin(), names.names.end(), cyrillic), names.names.end());
    EXPECT_EQ(std::find(names.names.begin(), names.names.end(), "CriticalCoefficients"), names.names.end());
}

TEST(GameBalance, TheAssetTextReadsBackToTheSameBalance) {
    game_test::TestContext t;
    auto balance = game_test::SmallBalance();
    balance->CriticalCoefficients = 3.0f;
    balance->DeathColor = engine::Color(0.35f, 0.35f, 0.35f, 0.0f);
    balance->ItemColors.push_back({GameParamType::Power, engine::Color(1, 0.5f, 0, 1)});
    balance->Props = {game::PropType::Box1, game::PropType::Box3};
    const std::string text = balance->ToJsonText();
    // The C++ member has a Latin C while its key in the text has the Cyrillic letter, so the value
    // set above must appear under the Cyrillic key.
    EXPECT_NE(text.find("\"Critical\xD0\xA1oefficients\": 3.0"), std::string::npos);
    std::string error;
    auto back = GameBalance::FromJsonText(text, &error);
    ASSERT_NE(back, nullptr) << error;
    // Comparing the second text with the first covers all written members at once, with no need
    // for an equality operator on the balance.
    EXPECT_EQ(back->ToJsonText(), text);
    EXPECT_EQ(back->ItemColors.at(0).Color, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(back->CarParams.at(1).BaseCarPriceValue.at(0).BaseValue, 1500.0f);
}

TEST(GameBalance, ABrokenAssetTextIsRefusedAndWrongMembersAreListed) {
    std::string error;
    // The top level has to be an object; an array gives no balance at all, only an error text.
    EXPECT_EQ(GameBalance::FromJsonText("[1, 2]", &error), nullptr);
    EXPECT_FALSE(error.empty());
    std::vector<std::string> skipped;
    // A member of the wrong type does not sink the whole load: MaxCarLevel stays 0 and is listed
    // in skipped, while Zoom is still read.
    auto balance = GameBalance::FromJsonText(R"({"MaxCarLevel": "three", "Zoom": 4})", &error, &skipped);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->MaxCarLevel, 0);
    EXPECT_EQ(balance->Zoom, 4.0f);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("MaxCarLevel"), std::string::npos);
}

TEST(GameBalance, TheImportHookBuildsBonusesRewardsAndEventRewards) {
    game_test::TestContext t;
    GameBalance balance;
    game::BuildingConfig building;
    building.Id = 3;
    // Values get their types by position: the first, 0.05, is BuildingIncome and the fourth, 3, is
    // BuildingCycleDelay. Only four positions have a type, so the 4 and the 5 are dropped with a
    // warning that gives the row's Id and the count of six.
    building._params = {0.05f, 1, 2, 3, 4, 5};
    balance.Buildings.push_back(building);
    game::Tasks task;
    // Three of the five pieces survive. Nothing-5 has no known type, Card-9 names a type but
    // yields no amount or id, and Soft-0.5 shows that fractions are kept.
    task.Reward = "Hard-10;Card-9;Box-2;Nothing-5;Soft-0.5";
    balance.Tasks.push_back(task);
    game::Tasks noReward;
    // This reward is put in by hand so that the test can see OnParsed rebuild the list from the
    // text, not add to it.
    noReward.Rewards.push_back(game::Reward(game::RewardType::Hard, 0, 1));
    balance.Tasks.push_back(noReward);
    game::GameEventConfig gameEvent;
    gameEvent.Id = 4;
    balance.GameEvents.push_back(gameEvent);
    // The first number of a row is the event's Id, so event 4 receives the first and third rows in
    // table order and the row for event 5 is left out.
    balance.GameEventsRewards = {{4, 1, game::RewardType::Hard, 0, 20},
                                 {5, 1, game::RewardType::Hard, 0, 9},
                                 {4, 2, game::RewardType::Box, 2, 1}};

    balance.OnParsed();

    ASSERT_EQ(balance.Buildings[0].Params.size(), 4u) << "a fifth value has no type";
    EXPECT_EQ(balance.Buildings[0].GetParam(GameParamType::BuildingIncome), 0.05f);
    EXPECT_EQ(balance.Buildings[0].GetParam(GameParamType::BuildingCycleDelay), 3.0f);
    // A type the building does not have reads as 0.
    EXPECT_EQ(balance.Buildings[0].GetParam(GameParamType::Power), 0.0f);
    EXPECT_TRUE(game_test::LogHas(t.log, engine::LogLevel::Warning, "Buildings row 3: 6 values"));

    const std::vector<game::Reward>& rewards = balance.Tasks[0].Rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Type, game::RewardType::Hard);
    EXPECT_EQ(rewards[1].Type, game::RewardType::Box);
    EXPECT_EQ(rewards[1].Id, 2);
    EXPECT_EQ(rewards[2].Amount, 0.5);
    EXPECT_TRUE(balance.Tasks[1].Rewards.empty()) << "an empty reward text clears the list";

    const std::vector<game::Reward>& eventRewards = balance.GameEvents[0].Rewards;
    ASSERT_EQ(eventRewards.size(), 2u);
    EXPECT_EQ(eventRewards[0].Amount, 20.0);
    EXPECT_EQ(eventRewards[1].Type, game::RewardType::Box);
    EXPECT_EQ(eventRewards[1].Id, 2);
}

TEST(GameBalance, LookupsFindTheFirstMatchingRowOrNothing) {
    auto balance = game_test::SmallBalance();
    // Both rows have 1 as their first number, so K = 2 shows that the earlier one wins. The second
    // row also carries a 2 in its next column, yet looking up 2 finds nothing, because only the
    // first column is compared.
    balance->Boosts = {{1, 1, GameParamType::Power, 2, 30, 0, 3, true, true},
                       {1, 2, GameParamType::Soft, 9, 1, 0, 1, false, false}};
    ASSERT_NE(balance->GetBoostConfig(1), nullptr);
    EXPECT_EQ(balance->GetBoostConfig(1)->K, 2.0f);
    EXPECT_EQ(balance->GetBoostConfig(2), nullptr);
    EXPECT_EQ(balance->GetProgression(GameParamType::Hard), nullptr);
    EXPECT_EQ(balance->GetCarParam(2)->Type, game::CarType::PickUp);
    EXPECT_EQ(balance->GetCarParam(3), nullptr);
    EXPECT_EQ(balance->GetCarParamOfType(game::CarType::Truck), nullptr);
}

TEST(GameBalance, AStreetRowIsFoundByItsIndexWithLoggedFallbacks) {
    game_test::TestContext t;
    auto balance = game_test::SmallBalance();
    // The indexes 2 and 7 differ from the row positions 1 and 2, which separates the two ways of
    // finding a row. Street 2 matches an index and gives 20, not the second row's 70. Street 1
    // matches none and falls back to the row at position 1. Streets 9 and -3 are no valid position
    // either and get the last row.
    balance->LevelParams = {{2, 20.0, game::ZombieType::Second}, {7, 70.0, game::ZombieType::Third}};
    struct Case {
        int region;
        double money;
        const char* logged;
    };
    const Case cases[] = {
        {7, 70.0, nullptr},
        {2, 20.0, nullptr},
        {1, 20.0, "no row with LevelIndex 1; row 1 is used"},
        {9, 70.0, "no row for street 9; the last row is used"},
        {-3, 70.0, "no row for street -3; the last row is used"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy or spoil the check for the
        // current one.
        t.log.Clear();
        const game::LevelParams* row = balance->GetLevelParams(c.region);
        ASSERT_NE(row, nullptr) << c.region;
        EXPECT_EQ(row->RequestMoney, c.money) << c.region;
        if (c.logged == nullptr) {
            EXPECT_EQ(t.log.Count(engine::LogLevel::Error), 0u) << c.region;
        } else {
            EXPECT_TRUE(game_test::LogHas(t.log, engine::LogLevel::Error, c.logged)) << c.region;
        }
    }
    // With no rows there is no last row to fall back on, so callers have to be ready for null.
    balance->LevelParams.clear();
    EXPECT_EQ(balance->GetLevelParams(1), nullptr);
}

TEST(GameBalance, UsingABalanceGivesParametersTheirLevelCaps) {
    game_test::TestContext t;
    EXPECT_EQ(GameBalance::Current(), nullptr) << "no balance and no engine to load one from";
    GameBalance::Use(game_test::SmallBalance());
    game::GameParam touches(GameParamType::MaxBossTouches);
    EXPECT_EQ(touches.GetLevelCap(), 25);
    // Level 24 is one below the cap of 25, so there is still a next level to read, and its value
    // is 56.
    touches.SetLevel(24);
    EXPECT_EQ(touches.GetNextLvlValue(), 56.0);
    ASSERT_NE(GameBalance::Current(), nullptr);
    EXPECT_EQ(GameBalance::Current()->StartSoft, 15.0f);
}

TEST(GameBalance, LoadingValidatesTheBalanceAndReportsAMissingOne) {
    {
        // The inner braces end this context before the next one begins, so the missing-balance
        // error cannot reach the second log.
        game_test::TestContext t;
        EXPECT_EQ(GameBalance::LoadForSession(), nullptr);
        EXPECT_TRUE(game_test::LogHas(t.log, engine::LogLevel::Error, "GameBalance: the balance asset is missing"));
    }
    game_test::TestContext t;
    auto balance = game_test::SmallBalance();
    balance->MaxFishLevel = 1;
    GameBalance::Use(balance);
    // Validation only reports: the same balance is returned even though its fish limit is too low.
    EXPECT_EQ(GameBalance::LoadForSession(), balance);
    EXPECT_TRUE(game_test::LogHas(t.log, engine::LogLevel::Error,
                                  "GameBalance: Constants: MaxFishLevel must be at least MaxCarLevel"));
}

}  // namespace game_balance_tests
