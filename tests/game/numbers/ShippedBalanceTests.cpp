/*
 * Checks the balance data the game ships with from three sides: the JSON asset against a fresh
 * import of the CSV sheets, the asset as a booted game loads it, and the upgrade rows computed
 * from it against golden files. The import test and the golden test find their input under
 * SourceRoot and work on a TestContext, while the boot test starts a HeadlessGame and looks at the
 * balance inside its context.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "BalanceFixture.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/core/TestContext.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/MathModel.h"
#include "game/numbers/SheetAsset.h"
#include "game/numbers/SheetImporter.h"
#include "game/state/BalanceTable.h"
#include "support/Golden.h"

namespace shipped_balance_tests {

namespace fs = std::filesystem;

TEST(ShippedBalance, TheAssetIsTheImportOfTheSheets) {
    const fs::path root = game_test::SourceRoot();
    ASSERT_FALSE(root.empty()) << "UA_FIXTURES names the fixtures folder";
    game_test::TestContext t;
    game::GameBalance imported;
    game::SheetAsset<game::GameBalance> target("GameBalance", imported);
    game::SheetImportLog log;
    game::SheetImporter::ParseCSVToObject(target, root / "assets" / "balance", "balance", log);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.WarningCount(), 0u);
    // The comparison is on the exact text, so a change in number format or member order fails as
    // much as a changed value.
    EXPECT_EQ(target.ToJsonText(), game_test::ReadFileText(root / "assets" / "GameBalance.json"))
        << "assets/GameBalance.json is stale: run undead-avenue-cli import-balance assets/balance";
}

TEST(ShippedBalance, TheBootLoadsItValidatedAndRegistersTheEconomyModel) {
    game_test::HeadlessGame game;
    game.Boot();
    // The lookups below take no game argument, so the booted game's context is entered before they
    // run.
    game::ContextScope scope(game.Context());
    const std::shared_ptr<const game::GameBalance> balance = game::GameBalance::Current();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->MaxCarLevel, 3);
    EXPECT_NE(game::Models::Get<game::MathModel>(), nullptr);
    // The parameters' level caps come from the loaded rows.
    EXPECT_EQ(game::GameParam(game::GameParamType::MaxBossTouches).GetLevelCap(), 25);
    for (const engine::LogEntry& entry : game.Log().Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

// The value and price of every upgrade row of every car, level by level. Set UA_UPDATE_GOLDEN=1 to write
// the files again after a reviewed change to a formula or a sheet.
TEST(ShippedBalance, UpgradeRowsMatchTheirGoldenTables) {
    const fs::path root = game_test::SourceRoot();
    ASSERT_FALSE(root.empty());
    game_test::TestContext t;
    std::string error;
    std::shared_ptr<game::GameBalance> balance =
        game::GameBalance::FromJsonText(game_test::ReadFileText(root / "assets" / "GameBalance.json"), &error);
    ASSERT_NE(balance, nullptr) << error;
    game::GameBalance::Use(balance);

    // Cars may list the same upgrade, and the set reduces those to one entry, so each golden file
    // is compared once.
    std::set<game::GameParamType> rows;
    for (const game::CarParam& car : balance->CarParams)
        rows.insert(car.ShopContent.begin(), car.ShopContent.end());
    // With no shop rows the loop below would compare nothing and the test would pass without
    // having looked at a table.
    ASSERT_FALSE(rows.empty());
    for (game::GameParamType row : rows)
        golden::ExpectMatches("balance/" + game::EnumName(row) + ".txt", game::BalanceTable::Text(*balance, row, true));
    EXPECT_EQ(t.log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace shipped_balance_tests
