/*
 * Checks the way from a folder of tab-separated .csv sheets into a target object. ParseCSVToObject
 * reads one folder through a SheetAsset, writes problems to a log and returns how many sheets it
 * imported; it deletes nothing. SheetImporter works a level above: it looks a table up by name,
 * imports the folder of that name with a leading ~ under its data folder, and removes the sheets
 * it read once the import had no errors. Fixture workbooks cover the parsing, and temporary
 * folders cover links and deletion.
 */
#include "game/numbers/SheetImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BalanceFixture.h"
#include "game/core/TestContext.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/LocalizationSheets.h"
#include "game/numbers/SheetAsset.h"
#include "game/texts/LocalizationsContainer.h"

namespace sheet_importer_tests {

namespace fs = std::filesystem;

/// A fresh folder under the system's temporary folder, removed with its contents at the end.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // The folder is named after the running test, so a TempFolder can be built only while a
        // test runs; outside one this pointer is null.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / (std::string("ua-sheets-") + info->test_suite_name() + "-" + info->name());
        // Clears what an interrupted earlier run may have left, so old sheets cannot slip into
        // this one.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, since an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends exactly as given on every platform. The temporary stream closes
    // at the end of this statement, so the text is on disk before an import reads it.
    std::ofstream(file, std::ios::binary) << text;
}

struct BalanceImport {
    game::GameBalance balance;
    // The asset writes into the balance next to it, so balance is declared first and the struct
    // must stay where it was built.
    game::SheetAsset<game::GameBalance> target{"GameBalance", balance};
    game::SheetImportLog log;
    int sheets = 0;

    explicit BalanceImport(const fs::path& folder) {
        sheets = game::SheetImporter::ParseCSVToObject(target, folder, "balance", log);
    }
};

TEST(SheetImporter, TheFixtureWorkbookFillsEveryKindOfTable) {
    game_test::TestContext t;
    BalanceImport import(game_test::FixturesDir() / "balance" / "good" / "balance");
    EXPECT_EQ(import.log.ErrorCount(), 0u);
    EXPECT_EQ(import.log.WarningCount(), 0u);
    EXPECT_EQ(import.sheets, 11);
    const game::GameBalance& b = import.balance;
    EXPECT_TRUE(b.FastBuy);
    EXPECT_EQ(b.BuyDelay, 0.25f);
    EXPECT_EQ(b.MaxCarLevel, 2);
    EXPECT_EQ(b.CriticalCoefficients, 3.0f);
    EXPECT_EQ(b.ZombieType, game::ZombieType::Second);
    // Colour channels are held from 0 to 1, so a byte of 89 becomes 89/255, about 0.349.
    EXPECT_NEAR(b.DeathColor.g, 89.0f / 255.0f, 1e-6f);
    // Sizes are asserted, not just expected, wherever elements are indexed next: going on with a
    // shorter vector would read past its end.
    ASSERT_EQ(b.LevelParams.size(), 2u);
    EXPECT_EQ(b.LevelParams[1].RequestMoney, 1500000.0);
    EXPECT_EQ(b.LevelParams[1].ZombieType, game::ZombieType::Second);
    EXPECT_EQ(b.Props, (std::vector<game::PropType>{game::PropType::Box1, game::PropType::Box3}));
    ASSERT_EQ(b.CarParams.size(), 2u);
    EXPECT_EQ(b.CarParams[0].BaseCarValues.size(), 3u);
    EXPECT_EQ(b.CarParams[0].BaseCarValues[2].GameParamType, game::GameParamType::PassivePower);
    EXPECT_EQ(b.CarParams[1].ShopContent,
              (std::vector<game::GameParamType>{game::GameParamType::Power, game::GameParamType::SoldierLevel}));
    EXPECT_EQ(b.CapsForCarLevel, (std::vector<std::int32_t>{0, 10, 20}));
    ASSERT_EQ(b.Progressions.size(), 2u);
    EXPECT_TRUE(b.Progressions[1].Round);
    EXPECT_EQ(b.Progressions[1].LevelCap, 25);
    // at() throws when there is no building, which fails this test instead of reading out of
    // bounds.
    ASSERT_EQ(b.Buildings.at(0).Params.size(), 4u);
    ASSERT_EQ(b.Tasks.size(), 1u);
    ASSERT_EQ(b.Tasks[0].Rewards.size(), 2u);
    EXPECT_EQ(b.Tasks[0].Rewards[1].Id, 2);
    ASSERT_EQ(b.GameEvents.size(), 1u);
    EXPECT_EQ(b.GameEvents[0].DateStart, "01/01/2025 00:00:00");
    EXPECT_EQ(b.GameEvents[0].Rewards.size(), 2u);
    ASSERT_EQ(b.ItemColors.size(), 1u);
    EXPECT_EQ(b.ItemColors[0].Color.ToHex(), "#E05A47FF");
}

TEST(SheetImporter, CrLfAndByteOrderMarkWorkbooksImportExactlyLikeTheirCleanTwin) {
    game_test::TestContext t;
    BalanceImport clean(game_test::FixturesDir() / "balance" / "good" / "balance");
    for (const char* twin : {"crlf", "bom"}) {
        BalanceImport other(game_test::FixturesDir() / "balance" / twin / "balance");
        EXPECT_EQ(other.log.Entries().size(), 0u) << twin;
        // Comparing the whole object as text also catches a carriage return left on a row's last
        // cell or a byte order mark left on the first heading.
        EXPECT_EQ(other.target.ToJsonText(), clean.target.ToJsonText()) << twin;
    }
}

TEST(SheetImporter, EveryBadCellOfTheWorkbookIsReported) {
    game_test::TestContext t;
    BalanceImport import(game_test::FixturesDir() / "balance" / "broken" / "balance");
    ASSERT_EQ(import.log.ErrorCount(), 3u);
    EXPECT_TRUE(import.log.Contains(
        engine::LogLevel::Error, "CarParams.csv:2:3: Cant convert Jalopy to CarType, returning default value (None)"));
    EXPECT_TRUE(import.log.Contains(engine::LogLevel::Error,
                                    "Progressions.csv:2:3: Cant convert abc to float, returning default value (0)"));
    // A bad cell costs only itself: the type falls back to None, yet the row still counts as one
    // of the two Progressions below.
    EXPECT_TRUE(import.log.Contains(
        engine::LogLevel::Error,
        "Progressions.csv:3:1: Cant convert Powr to GameParamType, returning default value (None)"));
    EXPECT_EQ(import.balance.Progressions.size(), 2u) << "the import goes on past a bad cell";
}

TEST(SheetImporter, ShortRowsAndUnknownColumnsAreWarningsOnly) {
    game_test::TestContext t;
    BalanceImport import(game_test::FixturesDir() / "balance" / "warnings" / "balance");
    EXPECT_EQ(import.log.ErrorCount(), 0u);
    EXPECT_EQ(import.log.WarningCount(), 2u);
    // Row numbers count the heading as row 1, so row 3 is the second gun, element 1 below. Being
    // short does not keep the row out.
    EXPECT_TRUE(import.log.Contains(engine::LogLevel::Warning, "GunParams.csv:3: the row has 1 cells"));
    EXPECT_TRUE(import.log.Contains(engine::LogLevel::Warning, "RegionTasksConfig.csv:1:3: unknown column Comment"));
    ASSERT_EQ(import.balance.GunParams.size(), 2u);
    EXPECT_EQ(import.balance.GunParams[1].Type, game::GunType::None);
}

TEST(SheetImporter, ALinkedSheetIsSkippedWithAWarning) {
    game_test::TestContext t;
    TempFolder temp;
    // The value 999 is a marker: if the link were followed, StartSoft would no longer be 0.
    Write(temp.path / "outside" / "Secret.csv", "key\tvalue\nStartSoft\t999\n");
    Write(temp.path / "balance" / "Props.csv", "value\nBox2\n");
    Write(temp.path / "balance" / "notes.txt", "not a sheet");
    // The link has the name of a sheet the importer knows, so it is passed over for being a link
    // and not for its name.
    fs::create_symlink(temp.path / "outside" / "Secret.csv", temp.path / "balance" / "Constants.csv");
    BalanceImport import(temp.path / "balance");
    // Only Props.csv counts; the link is skipped and notes.txt is not a sheet.
    EXPECT_EQ(import.sheets, 1);
    EXPECT_EQ(import.balance.StartSoft, 0.0f);
    EXPECT_TRUE(import.log.Contains(engine::LogLevel::Warning, "Constants.csv: a symbolic link"));
    EXPECT_TRUE(fs::exists(temp.path / "outside" / "Secret.csv"));
    EXPECT_TRUE(fs::exists(temp.path / "balance" / "Props.csv")) << "importing a folder deletes nothing";
}

TEST(SheetImporter, TheLocalizationWorkbookFillsTheTextAsset) {
    game_test::TestContext t;
    game::LocalizationsContainer texts;
    game::SheetAsset<game::LocalizationsContainer> target("LocalizationsContainer", texts);
    game::SheetImportLog log;
    EXPECT_EQ(game::SheetImporter::ParseCSVToObject(
                  target, game_test::FixturesDir() / "balance" / "localization" / "localization", "localization", log),
              2);
    EXPECT_EQ(log.ErrorCount(), 0u);
    ASSERT_EQ(texts.Localization.size(), 3u);
    EXPECT_EQ(texts.Localization[0].Token, "hard_not_enough") << "the import hook lower-cases tokens";
    EXPECT_EQ(texts.Localization[0].Translations, (std::vector<std::string>{"Мало кристаллов", "Not enough crystals"}));
    // An entry without text keeps one slot for each language, so positions in the list still match
    // the languages.
    EXPECT_EQ(texts.Localization[2].Translations, (std::vector<std::string>{"", ""})) << "'empty' stays empty";
    EXPECT_EQ(texts.Exp.size(), 1u);
}

struct ParseTableFixture {
    game_test::TestContext t;
    TempFolder temp;
    game::GameBalance balance;
    game::SheetAsset<game::GameBalance> target{"GameBalance", balance};
    game::SheetImportLog log;

    game::SheetImporter Importer(std::string name) {
        // The table entry keeps a plain pointer to target, so the importer must not outlive this
        // fixture.
        return game::SheetImporter(temp.path / "data", {{std::move(name), &target, "link"}});
    }
};

TEST(SheetImporter, ADownloadedFolderIsImportedThenRemoved) {
    ParseTableFixture f;
    Write(f.temp.path / "data" / "~balance" / "Constants.csv", "key\tvalue\nStartSoft\t15\n");
    Write(f.temp.path / "data" / "~balance" / "Props.csv", "value\nBox1\n");
    game::SheetImporter importer = f.Importer("balance");
    EXPECT_EQ(importer.GetTableNames(), std::vector<std::string>{"balance"});
    importer.ParseAllTables(f.log);
    EXPECT_EQ(f.log.ErrorCount(), 0u);
    EXPECT_EQ(f.balance.StartSoft, 15.0f);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Info, "balance parsed"));
    // With both sheets read and removed nothing is left in the table's folder, so it goes too,
    // while the data folder above it stays.
    EXPECT_FALSE(fs::exists(f.temp.path / "data" / "~balance"));
    EXPECT_TRUE(fs::exists(f.temp.path / "data"));
}

TEST(SheetImporter, OnlyTheSheetsReadAreRemovedAndNothingBeyondTheFolder) {
    ParseTableFixture f;
    const fs::path folder = f.temp.path / "data" / "~balance";
    Write(folder / "Props.csv", "value\nBox1\n");
    Write(folder / "readme.txt", "keep me");
    Write(f.temp.path / "outside" / "Keep.csv", "value\nBox2\n");
    fs::create_symlink(f.temp.path / "outside" / "Keep.csv", folder / "Linked.csv");
    // Of the three entries only Props.csv is read and therefore deleted. The text file and the
    // link remain, and with them the folder.
    f.Importer("balance").ParseTable("balance", f.log);
    EXPECT_FALSE(fs::exists(folder / "Props.csv"));
    EXPECT_TRUE(fs::exists(folder / "readme.txt"));
    EXPECT_TRUE(fs::is_symlink(folder / "Linked.csv"));
    EXPECT_TRUE(fs::exists(f.temp.path / "outside" / "Keep.csv"));
}

TEST(SheetImporter, UnsafeOrMissingEntriesAreRefusedBeforeAnythingIsReadOrDeleted) {
    struct Case {
        const char* name;
        const char* message;
    };
    // The first four names are rejected for their form. The other two are plain names that fail on
    // disk: absent has no folder, and linked has a symbolic link where a folder is required.
    const Case cases[] = {
        {"../x", "Table name \"../x\" is not a plain name"},
        {"/etc", "Table name \"/etc\" is not a plain name"},
        {"", "Table name \"\" is not a plain name"},
        {"a\\b", "is not a plain name"},
        {"absent", "not found"},
        {"linked", "is not a plain folder"},
    };
    for (const Case& c : cases) {
        // Each case starts anew: the previous fixture is destroyed at the end of its turn, so the
        // same temporary path can be used again.
        ParseTableFixture f;
        Write(f.temp.path / "x" / "Props.csv", "value\nBox1\n");
        Write(f.temp.path / "data" / "~x" / "Props.csv", "value\nBox1\n");
        // Following this link would fill Props from x and could delete the sheet there, which the
        // checks below would notice.
        fs::create_directory_symlink(f.temp.path / "x", f.temp.path / "data" / "~linked");
        game::SheetImporter importer = f.Importer(c.name);
        // The entry is passed in directly, so the refusal has to come from ParseTable itself and
        // not from a failed lookup by name.
        const game::SheetImporter::TableInfo info{c.name, &f.target, ""};
        EXPECT_FALSE(importer.ParseTable(&info, f.log)) << c.name;
        EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, c.message)) << c.name;
        EXPECT_TRUE(f.balance.Props.empty()) << c.name;
        EXPECT_TRUE(fs::exists(f.temp.path / "x" / "Props.csv")) << c.name;
        EXPECT_TRUE(fs::exists(f.temp.path / "data" / "~x" / "Props.csv")) << c.name;
    }
    ParseTableFixture f;
    // No table of this name is registered, so the lookup ends in a null entry, which is logged and
    // not dereferenced.
    f.Importer("balance").ParseTable("nothing", f.log);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "Can't parse null table info"));
}

TEST(SheetImporter, AFailedImportKeepsItsDownloadedSheets) {
    ParseTableFixture f;
    // The cell is not a number, and one such error is enough for the import to count as failed.
    // The sheet then stays on disk, so it can be corrected and imported again.
    Write(f.temp.path / "data" / "~balance" / "Constants.csv", "key\tvalue\nStartSoft\tlots\n");
    f.Importer("balance").ParseTable("balance", f.log);
    EXPECT_TRUE(fs::exists(f.temp.path / "data" / "~balance" / "Constants.csv"));
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "the import had errors"));
}

}  // namespace sheet_importer_tests
