/*
 * Checks that a balance lacking a table the game cannot play without is reported and refused. The
 * first test empties tables of a freshly parsed shipped balance in memory and compares the
 * validator's list, the one-line problem text and the full validation lines. The second writes an
 * asset file without one table to a temporary folder, points a headless game's assets there and
 * expects the session load to yield no balance and log why.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BalanceFixture.h"
#include "engine/storage/JsonValue.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/core/TestContext.h"
#include "game/numbers/BalanceValidator.h"
#include "game/numbers/GameBalance.h"

namespace balance_needed_tables_test {

using game::BalanceValidator;
using game::GameBalance;

// Raw JSON text, kept apart from `Shipped` because the load test edits the JSON before any balance
// is built from it.
std::string ShippedText() {
    return game_test::ReadFileText(game_test::SourceRoot() / "assets" / "GameBalance.json");
}

// Parses a new balance on each call, so a test may change its copy freely. Uses `EXPECT_NE`
// because the fatal gtest assertions need a function returning void; on failure the caller gets
// null.
std::shared_ptr<GameBalance> Shipped() {
    std::string error;
    auto balance = GameBalance::FromJsonText(ShippedText(), &error);
    EXPECT_NE(balance, nullptr) << error;
    return balance;
}

// Matches a whole line exactly, not a part of one.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(BalanceNeededTables, EachMissingTableTheGamePlaysFromIsNamed) {
    struct Case {
        const char* table;
        std::function<void(GameBalance&)> drop;
    };
    const Case cases[] = {
        {"LevelParams", [](GameBalance& b) { b.LevelParams.clear(); }},
        {"CarParams", [](GameBalance& b) { b.CarParams.clear(); }},
        {"CapsForCarLevel", [](GameBalance& b) { b.CapsForCarLevel.clear(); }},
        {"Progressions", [](GameBalance& b) { b.Progressions.clear(); }},
    };
    for (const Case& c : cases) {
        auto balance = Shipped();
        ASSERT_NE(balance, nullptr);
        c.drop(*balance);
        // Comparing the whole list also proves that emptying one table does not get another one
        // named.
        EXPECT_EQ(BalanceValidator::MissingTables(*balance), std::vector<std::string>{c.table});
        EXPECT_EQ(balance->MissingTablesProblem(),
                  "the balance has no " + std::string(c.table) + " (a table the game needs)");
        EXPECT_TRUE(Has(BalanceValidator::Validate(*balance),
                        std::string(c.table) +
                            ": the table is missing or has no rows; the game needs it, so the balance is refused"))
            << c.table;
    }
    // Two missing tables switch the text to the plural "tables the game needs" and are joined with
    // a comma, `CarParams` before `Progressions`.
    auto both = Shipped();
    both->CarParams.clear();
    both->Progressions.clear();
    EXPECT_EQ(both->MissingTablesProblem(), "the balance has no CarParams, Progressions (tables the game needs)");
    // Without bosses the street only has none: the rules report it, the balance still loads.
    auto noBosses = Shipped();
    noBosses->BossList.clear();
    EXPECT_EQ(noBosses->MissingTablesProblem(), "");
    EXPECT_EQ(Shipped()->MissingTablesProblem(), "");
}

// The fault as it was met: without the cars table every car cost 0 and the autoplay bought the third one in
// its second second, which the save then kept.
TEST(BalanceNeededTables, TheLoadRefusesAnAssetWithoutTheCarsTable) {
    std::string error;
    std::optional<engine::JsonValue> json = engine::JsonValue::Parse(ShippedText(), &error);
    ASSERT_TRUE(json) << error;
    engine::JsonValue::Object& members = json->AsObject();
    // The object's members are a sequence of name and value pairs, so the table is removed by name
    // with erase and remove_if; the other members keep their order.
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [](const engine::JsonValue::Member& m) { return m.first == "CarParams"; }),
                  members.end());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("ua-needed-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the game reads it.
    std::ofstream(folder / "GameBalance.json", std::ios::binary) << json->Dump(2);

    game_test::HeadlessGame game;
    // The assets root has to be redirected before `LoadForSession`, which reads the balance from
    // there. The game is not booted; the load is called directly.
    game.Engine().Assets().SetAssetsRoot(folder.string());
    {
        game::ContextScope scope(game.Context());
        EXPECT_EQ(GameBalance::LoadForSession(), nullptr);
        // The refusal must also leave no current balance behind, beyond returning null.
        EXPECT_EQ(GameBalance::Current(), nullptr);
    }
    EXPECT_TRUE(game_test::LogHas(game.Log(), engine::LogLevel::Error,
                                  "GameBalance.json: the balance has no CarParams (a table the game needs), so it is "
                                  "not used and every tuning number is 0"));
    // The checks since the folder was created are non-fatal, so this cleanup is reached even when
    // one of them fails.
    std::filesystem::remove_all(folder);
}

}  // namespace balance_needed_tables_test
