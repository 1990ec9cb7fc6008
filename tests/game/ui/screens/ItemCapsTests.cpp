/*
 * Checks how a row's purchase cap is chosen from the car level, and how often a level outside the
 * caps table is reported. Each scenario installs a small balance inside a fresh test context, asks
 * ItemUI::CapFor, and counts the matching entries in that context's log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/EnumTools.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParamType.h"
#include "game/ui/screens/ItemUI.h"

namespace item_caps_tests {

using game::GameParamType;
using game::ItemUI;

/// A balance whose caps table runs to car level 3 (entry 0 is the unused level 0), with soldiers capped
/// by the gun levels.
std::shared_ptr<game::GameBalance> Caps(std::vector<std::int32_t> caps) {
    auto balance = std::make_shared<game::GameBalance>();
    balance->CapsForCarLevel = std::move(caps);
    balance->MaxGunLevel = 5;
    return balance;
}

// Counts by the table's name in the text, so unrelated log entries do not disturb the expected
// numbers.
std::size_t CapLogs(const game_test::TestContext& t) {
    std::size_t count = 0;
    for (const auto& entry : t.log.Entries()) {
        if (entry.text.find("CapsForCarLevel") != std::string::npos) ++count;
    }
    return count;
}

TEST(ItemCaps, ACarLevelPastTheCapsTableTakesTheTablesLastRowAndSaysSoOnce) {
    struct Case {
        const char* what;
        GameParamType row;
        int carLevel;
        int cap;
        std::size_t logs;
    };
    const Case cases[] = {
        {"inside the table", GameParamType::Power, 2, 20, 0},
        {"the table's last row", GameParamType::CriticalChance, 3, 30, 0},
        {"one level past it", GameParamType::Power, 4, 30, 1},
        {"far past it", GameParamType::PassivePower, 9, 30, 1},
        {"soldiers follow the gun levels wherever the car is", GameParamType::SoldierLevel, 9, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context and balance for each case keep a report made in one case from hiding or
        // adding to the next.
        game_test::TestContext t;
        game::GameBalance::Use(Caps({0, 10, 20, 30}));
        // With {0, 10, 20, 30}, level 2 reads entry 2, which is 20, while level 9 falls back to
        // the last entry, 30. Soldiers take MaxGunLevel, 5, and log nothing.
        EXPECT_EQ(ItemUI::CapFor(c.row, c.carLevel), c.cap);
        // Has to stop the test on a mismatch, because back() below needs at least one entry.
        ASSERT_EQ(CapLogs(t), c.logs);
        if (c.logs > 0) {
            EXPECT_EQ(t.log.Entries().back().level, engine::LogLevel::Error);
            EXPECT_NE(t.log.Entries().back().text.find(std::to_string(c.carLevel)), std::string::npos)
                << t.log.Entries().back().text;
        }
    }
}

TEST(ItemCaps, EveryRowOfEveryRebuildAsksButTheMissingRowIsReportedOnce) {
    game_test::TestContext t;
    game::GameBalance::Use(Caps({0, 10, 20, 30}));
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        for (GameParamType row : {GameParamType::Power, GameParamType::CriticalChance, GameParamType::PassivePower})
            EXPECT_EQ(ItemUI::CapFor(row, 5), 30) << game::EnumTools::Name(row);
    }
    // Three rebuilds of three rows ask nine times for level 5 and leave one report.
    EXPECT_EQ(CapLogs(t), 1u);
}

TEST(ItemCaps, AnEmptyCapsTableCapsEveryRowAtZeroAndSaysSoOnce) {
    game_test::TestContext t;
    game::GameBalance::Use(Caps({}));
    EXPECT_EQ(ItemUI::CapFor(GameParamType::Power, 1), 0);
    EXPECT_EQ(ItemUI::CapFor(GameParamType::Power, 2), 0);
    // Two different car levels share the single report, so it is not repeated per level.
    EXPECT_EQ(CapLogs(t), 1u);
}

}  // namespace item_caps_tests
