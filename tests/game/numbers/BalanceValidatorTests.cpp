/*
 * Checks the rules a game balance must keep, using the shipped balance as the good example. One
 * test expects it to pass with no lines at all; the next breaks one thing at a time in a fresh
 * copy and looks for the matching message. The last test checks that violations are counted and
 * written to the log as errors.
 */
#include "game/numbers/BalanceValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BalanceFixture.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameBalance.h"

namespace balance_validator_tests {

using game::BalanceValidator;
using game::GameBalance;
using game::GameParamType;

// Reads and parses the asset anew on each call, so the changes one case makes cannot leak into the
// next. A parse failure is recorded with its error text and null is returned, which callers check
// before use.
std::shared_ptr<GameBalance> Shipped() {
    std::string error;
    auto balance = GameBalance::FromJsonText(
        game_test::ReadFileText(game_test::SourceRoot() / "assets" / "GameBalance.json"), &error);
    EXPECT_NE(balance, nullptr) << error;
    return balance;
}

TEST(BalanceValidator, TheShippedBalanceKeepsEveryRule) {
    auto balance = Shipped();
    ASSERT_NE(balance, nullptr);
    // This is also the ground the next test stands on: since the untouched balance gives no lines,
    // a line found there comes from the change its case made.
    EXPECT_EQ(BalanceValidator::Validate(*balance), std::vector<std::string>{});
}

TEST(BalanceValidator, EachBrokenRuleIsNamedWithItsTableAndRow) {
    struct Case {
        // Part of a line is enough, so a case may give just the telling words, such as `a second
        // row of Power is never used`.
        const char* expected;
        std::function<void(GameBalance&)> breakIt;
    };
    // Row numbers in the messages count from 1, so `CarParams[1]` is row 2. `CapsForCarLevel` is
    // indexed by the car level itself, so `CapsForCarLevel[2]` is the cap of level 2 and is also
    // called row 2. Some cases lean on the shipped sizes: removing the last `CarParams` row loses
    // car level 3, and erasing the first two bosses leaves 2. A change to the shipped tables can
    // therefore require new numbers here.
    const Case cases[] = {
        {"CarParams: no row for car level 3 (MaxCarLevel is 3)", [](GameBalance& b) { b.CarParams.pop_back(); }},
        {"CapsForCarLevel: no cap for car level 3", [](GameBalance& b) { b.CapsForCarLevel.pop_back(); }},
        {"CapsForCarLevel row 2: the cap of car level 2 must be above 0, it is 0",
         [](GameBalance& b) { b.CapsForCarLevel[2] = 0; }},
        {"CarParams row 2: the car level 2 has no Type",
         [](GameBalance& b) { b.CarParams[1].Type = game::CarType::None; }},
        {"CarParams row 1: Soft is not an upgrade the shop can sell",
         [](GameBalance& b) { b.CarParams[0].ShopContent.push_back(GameParamType::Soft); }},
        {"CarParams row 1: the shop sells Power for PowerPrice, which has no Progressions row",
         [](GameBalance& b) {
             // Removes each row of that type, so the shop's price lookup has nothing left to find.
             std::erase_if(b.Progressions,
                           [](const game::Progression& p) { return p.Type == GameParamType::PowerPrice; });
         }},
        {"LevelParams: no row with LevelIndex 2", [](GameBalance& b) { b.LevelParams[1].LevelIndex = 9; }},
        {"GameEvents row 1: the event street 4 has no LevelParams row",
         [](GameBalance& b) { b.LevelParams.pop_back(); }},
        {"LevelParams row 1: RequestMoney must be above 0", [](GameBalance& b) { b.LevelParams[0].RequestMoney = 0; }},
        {"is a counter and must not have a level formula",
         [](GameBalance& b) { b.Progressions.push_back(game_test::ProgressionRow(GameParamType::SessionN, 0, 1, 1)); }},
        {"a second row of Power is never used",
         [](GameBalance& b) { b.Progressions.push_back(game_test::ProgressionRow(GameParamType::Power, 0, 1, 1)); }},
        {"BossList: the last boss must be Chain", [](GameBalance& b) { b.BossList.pop_back(); }},
        {"BossList: needs at least 3 bosses, it has 2",
         [](GameBalance& b) { b.BossList.erase(b.BossList.begin(), b.BossList.begin() + 2); }},
        {"Boosts: no row with Id 8", [](GameBalance& b) { b.Boosts[2].Id = 18; }},
        {"Boosts: the boost with Id 9 must be IsGlobal", [](GameBalance& b) { b.Boosts[3].IsGlobal = false; }},
        {"Boosts: the first Power row must be the boost with Id 1",
         [](GameBalance& b) { std::swap(b.Boosts[0], b.Boosts[1]); }},
        {"Offers: no row with Id 14", [](GameBalance& b) { b.Offers.pop_back(); }},
        {"Offers: the free box (Id 1) needs a Price above 0", [](GameBalance& b) { b.Offers[0].Price = 0; }},
        {"Cards: no row with Id 7", [](GameBalance& b) { b.Cards[6].Id = 70; }},
        {"Cards row 3: the Name '../x' must be one plain resource name",
         [](GameBalance& b) { b.Cards[2].Name = "../x"; }},
        {"Cards row 3: the Name 'a/b' must be one plain resource name",
         [](GameBalance& b) { b.Cards[2].Name = "a/b"; }},
        {"GunParams: no row for gun level 5", [](GameBalance& b) { b.GunParams.pop_back(); }},
        {"DailyRewards: DailyRewardMaxDays is 7 but there are only 6 days",
         [](GameBalance& b) { b.DailyRewards.pop_back(); }},
        {"DailyChallenges: ChallengCount is 7 but there are only 6 challenges",
         [](GameBalance& b) { b.ChallengCount = 7; }},
        {"GameEvents row 1: DateEnd '2030-12-31' is not MM/dd/yyyy HH:mm:ss",
         [](GameBalance& b) { b.GameEvents[0].DateEnd = "2030-12-31"; }},
        {"Constants: MaxFishLevel must be at least MaxCarLevel", [](GameBalance& b) { b.MaxFishLevel = 2; }},
        {"Constants: TestCarLevel must be at most MaxCarLevel", [](GameBalance& b) { b.TestCarLevel = 4; }},
        {"Constants: FishDiveDelay divides the offline time and must be above 0",
         [](GameBalance& b) { b.FishDiveDelay = 0; }},
        {"Constants: DailyRewardCd must be 86400", [](GameBalance& b) { b.DailyRewardCd = 3600; }},
    };
    for (const Case& c : cases) {
        auto balance = Shipped();
        ASSERT_NE(balance, nullptr);
        c.breakIt(*balance);
        const std::vector<std::string> lines = BalanceValidator::Validate(*balance);
        // Looks through the whole result, because one change may break several rules and the
        // expected line need not come first or stand alone.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(c.expected) != std::string::npos;
        });
        // On failure the message shows the number of lines and just the first of them, or no line
        // when the validator found nothing.
        EXPECT_TRUE(found) << "expected a line with: " << c.expected << "\ngot " << lines.size() << " line(s)"
                           << (lines.empty() ? std::string() : ": " + lines.front());
    }
}

TEST(BalanceValidator, EveryViolationIsLoggedAsAnError) {
    // Created before the validation runs so that its log sink captures the errors counted below.
    game_test::TestContext t;
    auto balance = Shipped();
    ASSERT_NE(balance, nullptr);
    // These two changes are expected to give three violations: `MaxFishLevel` 0 is below
    // `MaxCarLevel` 3, and the empty boss list both falls short of 3 bosses and has no `Chain` at
    // its end.
    balance->MaxFishLevel = 0;
    balance->BossList.clear();
    // The returned count and the number of logged errors must agree, so each violation is logged
    // exactly once. The logged text carries a `GameBalance: ` prefix in front of the validator's
    // line.
    EXPECT_EQ(BalanceValidator::ValidateAndLog(*balance), 3u);
    EXPECT_EQ(t.log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(
        game_test::LogHas(t.log, engine::LogLevel::Error, "GameBalance: BossList: the last boss must be Chain"));
}

}  // namespace balance_validator_tests
