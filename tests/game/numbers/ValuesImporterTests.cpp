/*
 * Follows the step from parsed tables to typed records. ReadRecords matches header names to the
 * fields of a record type, falling back to cell order when a field is missing from the header;
 * number sheets become plain arrays, and ImportBalanceSheets spreads a whole workbook over a
 * GameBalance. Cells go through one CellConverter that reports to a SheetImportLog, so the tests
 * check the values and the exact complaints together.
 */
#include "game/numbers/ValuesImporter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/SheetReader.h"

namespace values_importer_tests {

using game::ValuesImporter;

// One import's log and converter. The order of the members matters: scope uses sink and converter
// uses log, so each is built after, and destroyed before, the object it refers to.
struct Import {
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope{sink};
    game::SheetImportLog log;
    game::CellConverter converter{log};

    // Parses tab-separated text and reads it as records of type R. The import hook is not part of
    // this path, so fields it would build stay empty.
    template <class R>
    std::vector<R> Records(const std::string& name, const std::string& text) {
        return ValuesImporter::ReadRecords<R>(game::SheetReader::ParseTable(name, text, '\t'), converter);
    }
};

TEST(ValuesImporter, AHeaderNamingEveryFieldReadsColumnsByName) {
    Import t;
    // The columns stand in the opposite order to the record's fields, Level then Type, so reading
    // by position would fail here.
    const auto rows = t.Records<game::GunParam>("GunParams.csv", "Type\tLevel\nRifle\t1\nSmg\t3\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Level, 3);
    EXPECT_EQ(rows[1].Type, game::GunType::Smg);
    EXPECT_EQ(t.log.Entries().size(), 0u);
}

TEST(ValuesImporter, AHeaderMissingAFieldReadsTheSheetByPositionWithAWarning) {
    Import t;
    // "Lvl" names no field, so the whole header is given up: the first cell, 2, goes to Level
    // although its column says Type, and Carbine goes to Type.
    const auto rows = t.Records<game::GunParam>("GunParams.csv", "Type\tLvl\n2\tCarbine\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Level, 2);
    EXPECT_EQ(rows[0].Type, game::GunType::Carbine);
    ASSERT_EQ(t.log.WarningCount(), 1u);
    EXPECT_EQ(t.log.Entries()[0].text,
              "GunParams.csv:1: the header has no column Level, so the sheet is read by position: Level, Type");
}

TEST(ValuesImporter, FieldsBuiltAfterImportMakeTheSheetReadByPositionSilently) {
    Import t;
    // The header lacks a column for Rewards, which would normally bring a warning. A field that
    // the import hook builds is exempt, so the eleven cells are taken in order and nothing is
    // logged.
    const auto rows = t.Records<game::Tasks>(
        "Tasks.csv",
        "ID\tRegion\tTaskType\tActionCount\tVar1\tVar2\tReward\tName\tActionStart\tActionCompleted\tActionFinish\n"
        "1\t2\tOpenBox\t3\t\t\tHard-20\t\tNone\tNone\tSetFlagCrown\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Region, 2);
    EXPECT_EQ(rows[0].Reward, "Hard-20");
    EXPECT_EQ(rows[0].ActionFinish, game::TaskAction::SetFlagCrown);
    EXPECT_TRUE(rows[0].Rewards.empty()) << "built by the import hook, not from a column";
    EXPECT_EQ(t.log.Entries().size(), 0u);
}

TEST(ValuesImporter, AnUnknownColumnTakesNoCellAndIsWarnedAbout) {
    Import t;
    // The stray column consumes no cell, so Tasks reads the second cell.
    const auto rows = t.Records<game::RegionTasksConfig>("RegionTasksConfig.csv", "Region\tNote\tTasks\n1\t3\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Region, 1);
    EXPECT_EQ(rows[0].Tasks, 3);
    // Two cells satisfy the two known columns, so the row does not count as short and the stray
    // column gives the sole warning.
    ASSERT_EQ(t.log.WarningCount(), 1u);
    EXPECT_EQ(t.log.Entries()[0].text,
              "RegionTasksConfig.csv:1:2: unknown column Note is ignored; it takes no cell, so the columns after it "
              "read one cell to the left");
}

TEST(ValuesImporter, AShortRowKeepsDefaultsForItsMissingCells) {
    Import t;
    // The two cells fill Price and Type; RotateSpeed and ReloadTime have none left.
    const auto rows =
        t.Records<game::SoliderParam>("SoliderParams.csv", "Price\tType\tRotateSpeed\tReloadTime\n0\tHelmet\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Type, game::SoldierType::Helmet);
    EXPECT_EQ(rows[0].ReloadTime, 0.0f);
    // One warning covers the whole row, however many cells it lacks, and no default is reported as
    // a failed conversion.
    ASSERT_EQ(t.log.WarningCount(), 1u);
    EXPECT_EQ(t.log.ErrorCount(), 0u);
    EXPECT_EQ(t.log.Entries()[0].text,
              "SoliderParams.csv:2: the row has 2 cells but its columns need 4; the missing cells take their defaults");
}

TEST(ValuesImporter, RowsWithAnEmptyOrCommentFirstCellMakeNoRecord) {
    Import t;
    // Of the four lines below the header, the first has an empty first cell and the third is
    // blank. The lines starting with 1 and 2 remain, so the second record has level 2.
    const auto rows = t.Records<game::GunParam>("GunParams.csv", "Level\tType\n\tRifle\n1\tRifle\n\n2\tSmg");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Level, 2);
}

TEST(ValuesImporter, ListCellsSplitAtSemicolonsAndCommas) {
    Import t;
    const auto rows = t.Records<game::CarParam>(
        "CarParams.csv",
        "Price\tCarLevel\tType\tBaseCarValues\tBaseCarPriceValue\tShopContent\n"
        "20000\t1\tBuggy\tPower:2, CriticalChance:5;PassivePower:1.5\t\tPower,CriticalChance;;\n");
    ASSERT_EQ(rows.size(), 1u);
    const game::CarParam& car = rows[0];
    ASSERT_EQ(car.BaseCarValues.size(), 3u);
    // The space after the comma is trimmed before the name is looked up; otherwise "
    // CriticalChance" would match no parameter type.
    EXPECT_EQ(car.BaseCarValues[1].GameParamType, game::GameParamType::CriticalChance);
    EXPECT_EQ(car.BaseCarValues[2].BaseValue, 1.5f);
    // A cell that is empty as a whole is an empty list and brings no warning, unlike an empty
    // piece between separators.
    EXPECT_TRUE(car.BaseCarPriceValue.empty());
    const std::vector<game::GameParamType> shop = {game::GameParamType::Power, game::GameParamType::CriticalChance};
    EXPECT_EQ(car.ShopContent, shop);
    EXPECT_EQ(t.log.ErrorCount(), 0u);
    EXPECT_EQ(t.log.WarningCount(), 2u) << "each empty piece of the shop list is skipped with a warning";
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Warning, "CarParams.csv:2:6: an empty entry in the list ShopContent"));
}

TEST(ValuesImporter, RepeatedCellsFillAListOfFixedLength) {
    Import t;
    // A list field takes several cells in a row from one header column. The first record has six
    // cells after its Id and takes 0.5, 1, 2 and 3; the second has one and gets a list of length
    // one, without padding.
    const auto rows = t.Records<game::BuildingConfig>("Buildings.csv", "Id\t_params\n7\t0.5\t1\t2\t3\t4\t5\n8\t9\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]._params, (std::vector<float>{0.5f, 1, 2, 3})) << "four cells, the fifth is not taken";
    EXPECT_EQ(rows[1]._params, (std::vector<float>{9}));
}

TEST(ValuesImporter, NumberSheetsPutAZeroFirstWhenTheKeysStartAtOne) {
    Import t;
    const game::DataTable caps =
        game::SheetReader::ParseTable("CapsForCarLevel.csv", "key\tvalue\n1\t10\n2\t20.9\n", '\t');
    // The added 0 lets a value be looked up by its key: key 1 is at index 1. The fraction of 20.9
    // is cut off, not rounded, which gives 20.
    EXPECT_EQ(ValuesImporter::ReadIntNumbers(caps, t.converter), (std::vector<std::int32_t>{0, 10, 20}));
    // Keys that start at 0 already match their index, so nothing is put in front.
    const game::DataTable fromZero = game::SheetReader::ParseTable("N.csv", "key\tvalue\n0\t1.5\n1\t2\n", '\t');
    EXPECT_EQ(ValuesImporter::ReadFloatNumbers(fromZero, t.converter), (std::vector<float>{1.5f, 2}));
    EXPECT_EQ(t.log.Entries().size(), 0u);

    // After the leading 0, the value for key 3 lands at index 2. The mismatch is reported, but no
    // gap is filled.
    const game::DataTable gap = game::SheetReader::ParseTable("N.csv", "key\tvalue\n1\t10\n3\t30\n", '\t');
    EXPECT_EQ(ValuesImporter::ReadIntNumbers(gap, t.converter), (std::vector<std::int32_t>{0, 10, 30}))
        << "values go in row order";
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Warning, "N.csv:3:1: key 3 stands at index 2"));

    // 3e10 lies above the largest 32-bit integer, 2147483647, so it becomes 0 with an error. Key
    // 300 exceeds a byte's limit of 255, yet its value 1 is still added.
    const game::DataTable big = game::SheetReader::ParseTable("N.csv", "key\tvalue\n0\t3e10\n300\t1\n", '\t');
    EXPECT_EQ(ValuesImporter::ReadIntNumbers(big, t.converter), (std::vector<std::int32_t>{0, 1}));
    // The message is checked in two parts, which leaves open how the number between them is
    // printed.
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Error, "N.csv:2:2: Cant convert "));
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Error, " to int, returning default value (0)"));
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Error, "N.csv:3:1: Cant convert 300 to byte"));

    // With no first key there is nothing to shift, so a sheet with just a header gives an empty
    // list, not a single 0.
    const game::DataTable empty = game::SheetReader::ParseTable("N.csv", "key\tvalue\n", '\t');
    EXPECT_TRUE(ValuesImporter::ReadFloatNumbers(empty, t.converter).empty());
}

TEST(ValuesImporter, PairListsBecomeArraysAndDictionaries) {
    using game::ByteFloatPair;
    EXPECT_TRUE(ValuesImporter::ToFloatArray({}).empty());
    EXPECT_EQ(ValuesImporter::ToFloatArray({{1, 10}, {3, 30}}), (std::vector<float>{0, 10, 0, 30}))
        << "sized by the largest key, gaps at 0";
    // Key 255 needs 256 entries, one more than a byte can count, so a size kept in a byte would
    // wrap to 0.
    EXPECT_EQ(ValuesImporter::ToFloatArray({{0, 5}, {255, 1}}).size(), 256u);
    const auto bytes = ValuesImporter::ToDictionary(std::vector<ByteFloatPair>{{2, 1}, {2, 9}, {0, 3}});
    EXPECT_EQ(bytes, (std::map<std::uint8_t, float>{{0, 3}, {2, 1}})) << "the first value of a key wins";
    const auto names = ValuesImporter::ToDictionary(std::vector<game::StringFloatPair>{{"a", 1}, {"a", 2}});
    EXPECT_EQ(names.at("a"), 1.0f);
}

// Builds a workbook from sheets given as text, so a test needs no files on disk.
game::Workbook Book(std::vector<game::SheetFile> files) {
    return game::SheetReader::ParseCSV("balance", files, '\t');
}

TEST(ValuesImporter, ConstantsFillOnlyTheBalancesScalarsByExactKey) {
    Import t;
    game::GameBalance balance;
    // Zoom has no value and the eighth line has no key. Both are passed over silently, which is
    // why exactly three warnings are expected below.
    const int sheets = game::ImportBalanceSheets(
        balance,
        Book({{"Constants.csv",
               "key\tvalue\nStartSoft\t15\nCritical\xD0\xA1oefficients\t3\nZoom\t\nLevelParams\t2\n"
               "CriticalCoefficients\t9\nstartsoft\t1\n\t5\nZombieType\tthird\nDeathColor\t#FF000080\n"}}),
        t.converter);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(balance.StartSoft, 15.0f);
    EXPECT_EQ(balance.CriticalCoefficients, 3.0f) << "the key with the Cyrillic letter is the field";
    // Enum values are matched without regard to case, "third" giving Third, whereas keys are not:
    // "startsoft" is unknown.
    EXPECT_EQ(balance.ZombieType, game::ZombieType::Third);
    // The last two hex digits are the alpha channel: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(balance.DeathColor.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(balance.LevelParams.empty()) << "a table is never set from a key";
    EXPECT_EQ(t.log.ErrorCount(), 0u);
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Warning, "Constants.csv:5:1: unknown key LevelParams is ignored"));
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Warning, "Constants.csv:6:1: unknown key CriticalCoefficients"));
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Warning, "Constants.csv:7:1: unknown key startsoft"));
    EXPECT_EQ(t.log.WarningCount(), 3u);
}

TEST(ValuesImporter, AConstantThatDoesNotConvertNamesItsCell) {
    Import t;
    game::GameBalance balance;
    game::ImportBalanceSheets(balance, Book({{"Constants.csv", "key\tvalue\nMaxCarLevel\tthree\n"}}), t.converter);
    ASSERT_EQ(t.log.ErrorCount(), 1u);
    // Column 2 is the value cell, so the message points at the text that failed and not at the
    // key.
    EXPECT_EQ(t.log.Entries()[0].text, "Constants.csv:2:2: Cant convert three to int, returning default value (0)");
}

TEST(ValuesImporter, TheImportHookRunsOnlyWhenTwoSheetsWereApplied) {
    const std::string buildings = "Id\t_params\n1\t0.05\t0\t0\t7\n";
    {
        Import t;
        game::GameBalance balance;
        EXPECT_EQ(game::ImportBalanceSheets(balance, Book({{"Buildings.csv", buildings}}), t.converter), 1);
        // The sheet itself was applied, as the returned 1 shows, but Params is filled by the hook,
        // which needs a second sheet.
        EXPECT_TRUE(balance.Buildings.at(0).Params.empty());
    }
    Import t;
    game::GameBalance balance;
    // Constants.csv holds just a header and still counts as applied, which brings the total to
    // two. Extra.csv matches no table and does not count.
    EXPECT_EQ(game::ImportBalanceSheets(
                  balance, Book({{"Buildings.csv", buildings}, {"Constants.csv", "key\tvalue\n"}, {"Extra.csv", "a"}}),
                  t.converter),
              2);
    ASSERT_EQ(balance.Buildings.at(0).Params.size(), 4u);
    // 7 is the fourth number of the _params cells 0.05, 0, 0 and 7, so the hook ties each position
    // to a parameter type.
    EXPECT_EQ(balance.Buildings[0].GetParam(game::GameParamType::BuildingCycleDelay), 7.0f);
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Warning, "Extra.csv: no table is named Extra; the sheet is not read"));
}

}  // namespace values_importer_tests
