/*
 * Runs the balance commands and the simulation runner in-process and checks their exit codes,
 * printed text, log entries and the files they leave. Inputs come from the UA_FIXTURES folder or
 * are the shipped asset with one value replaced in its text; what a test writes goes into a
 * TempFolder. For the three commands 0 means done, 1 means the balance data has faults and 2 means
 * the arguments were refused. Log checks need a Captured object made before the command runs,
 * while printed output goes through gtest's stdout capture.
 */
#include "undead-avenue-cli/BalanceCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "undead-avenue-cli/SimOptions.h"
#include "undead-avenue-cli/SimRunner.h"

namespace balance_commands_tests {

namespace fs = std::filesystem;

fs::path Fixtures() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    return fixtures != nullptr ? fs::path(fixtures) : fs::path();
}

// Climbs two levels from the fixtures folder: with UA_FIXTURES=/repo/tests/fixtures this gives
// /repo/assets. A trailing slash in the variable would use up one of the two steps and give
// /repo/tests/assets.
fs::path SourceAssets() {
    return Fixtures().parent_path().parent_path() / "assets";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder name depends only on the suite and test names, so one test must not hold two of these
// at once: the second would delete the first one's files. Loops create and drop one per pass.
struct TempFolder {
    fs::path path;
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / (std::string("ua-cli-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        // The error_code form does not throw on a file system error, and an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

bool LogHas(const engine::CapturingLogSink& log, engine::LogLevel level, std::string_view text) {
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Member order matters: scope is built from sink, so sink must come first, and reverse destruction
// ends the scope while the sink still exists.
struct Captured {
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope{sink};
};

TEST(ImportBalance, AGoodWorkbookIsWrittenAndItsSheetsStay) {
    Captured log;
    TempFolder temp;
    const fs::path out = temp.path / "GameBalance.json";
    const fs::path sheets = Fixtures() / "balance" / "good" / "balance";
    EXPECT_EQ(cli::ImportBalanceMain({sheets.string(), "--out", out.string()}), 0);
    const std::optional<engine::JsonValue> json = engine::JsonValue::Parse(ReadText(out));
    ASSERT_TRUE(json && json->IsObject());
    ASSERT_NE(json->Find("MaxCarLevel"), nullptr);
    EXPECT_EQ(json->Find("MaxCarLevel")->AsInt(), 2);
    // The escaped bytes are the UTF-8 form of the Cyrillic letter U+0421, which looks like a Latin
    // C, so a key typed with a plain C would be a different one.
    EXPECT_NE(json->Find("Critical\xD0\xA1oefficients"), nullptr);
    EXPECT_FALSE(fs::exists(temp.path / "GameBalance.json.tmp"));
    EXPECT_TRUE(fs::exists(sheets / "Constants.csv"));
}

TEST(ImportBalance, TheTargetFollowsTheFolderNameAndLandsNextToIt) {
    Captured log;
    TempFolder temp;
    // Without --out the result lands beside the sheet folder, so the test works on a copy to keep
    // the fixtures unchanged.
    fs::copy(Fixtures() / "balance" / "localization", temp.path, fs::copy_options::recursive);
    // Appending an empty name adds a trailing slash, so the folder name must be found even when
    // the path ends in one.
    EXPECT_EQ(cli::ImportBalanceMain({(temp.path / "localization" / "").string()}), 0);
    const std::optional<engine::JsonValue> json =
        engine::JsonValue::Parse(ReadText(temp.path / "LocalizationsContainer.json"));
    ASSERT_TRUE(json && json->IsObject());
    ASSERT_NE(json->Find("Localization"), nullptr);
    EXPECT_EQ(json->Find("Localization")->AsArray().size(), 3u);

    // The folder's name decides what is imported, so one called sheets is refused even when --out
    // says where to write.
    EXPECT_EQ(cli::ImportBalanceMain({(Fixtures() / "balance" / "misnamed" / "sheets").string(), "--out",
                                      (temp.path / "x.json").string()}),
              2);
    EXPECT_FALSE(fs::exists(temp.path / "x.json"));
}

TEST(ImportBalance, AnyBadCellMeansNothingIsWrittenAndTheOldAssetStays) {
    Captured log;
    TempFolder temp;
    const fs::path out = temp.path / "GameBalance.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // import starts.
    std::ofstream(out) << "previous";
    EXPECT_EQ(cli::ImportBalanceMain({(Fixtures() / "balance" / "broken" / "balance").string(), "--out", out.string()}),
              1);
    EXPECT_EQ(ReadText(out), "previous");
    EXPECT_FALSE(fs::exists(temp.path / "GameBalance.json.tmp"));
    // Errors from two different sheets are expected, so the import must go on past the first bad
    // cell and report the rest before it gives up.
    EXPECT_TRUE(LogHas(log.sink, engine::LogLevel::Error,
                       "CarParams.csv:2:3: Cant convert Jalopy to CarType, returning default value (None)"));
    EXPECT_TRUE(LogHas(log.sink, engine::LogLevel::Error,
                       "Progressions.csv:2:3: Cant convert abc to float, returning default value (0)"));
}

TEST(ImportBalance, WarningsAloneStillWriteTheAsset) {
    Captured log;
    TempFolder temp;
    const fs::path out = temp.path / "GameBalance.json";
    EXPECT_EQ(
        cli::ImportBalanceMain({(Fixtures() / "balance" / "warnings" / "balance").string(), "--out", out.string()}), 0);
    EXPECT_TRUE(fs::exists(out));
    EXPECT_EQ(log.sink.Count(engine::LogLevel::Warning), 2u);
}

TEST(ImportBalance, BadArgumentsAreRefused) {
    Captured log;
    EXPECT_EQ(cli::ImportBalanceMain({}), 2);
    EXPECT_EQ(cli::ImportBalanceMain({"/no/such/balance"}), 2);
    EXPECT_EQ(cli::ImportBalanceMain({(Fixtures() / "balance" / "good" / "balance").string(), "--out"}), 2);
    EXPECT_EQ(cli::ImportBalanceMain({"--bogus"}), 2);
}

TEST(Validate, TheShippedBalancePassesAndABrokenOneListsItsViolations) {
    Captured log;
    EXPECT_EQ(cli::ValidateMain({"--assets", SourceAssets().string()}, "assets"), 0);

    TempFolder temp;
    std::string text = ReadText(SourceAssets() / "GameBalance.json");
    const std::string from = "\"MaxFishLevel\": 3";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"MaxFishLevel\": 1");
    std::ofstream(temp.path / "b.json") << text;
    testing::internal::CaptureStdout();
    const int exitCode = cli::ValidateMain({"--balance", (temp.path / "b.json").string()}, "assets");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 1);
    // Equality, not a search: lowering the value from 3 to 1 must yield this violation and no
    // other line on stdout.
    EXPECT_EQ(out, "Constants: MaxFishLevel must be at least MaxCarLevel\n");

    std::ofstream(temp.path / "bad.json") << "{ not json";
    EXPECT_EQ(cli::ValidateMain({"--balance", (temp.path / "bad.json").string()}, "assets"), 1);
    EXPECT_EQ(cli::ValidateMain({"--balance"}, "assets"), 2);
}

TEST(Validate, AStreetWhoseZombieKindHasNoTemplateIsAViolation) {
    struct Case {
        const char* kind;  // the last street's, as the asset stores it
        const char* printed;
    };
    const Case cases[] = {
        {"5", ""},
        {"6", ""},
        {"0", "LevelParams row 4: the zombie kind None has no template\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Captured log;
        TempFolder temp;
        std::string text = ReadText(SourceAssets() / "GameBalance.json");
        const std::string from = "\"ZombieType\": 4";
        ASSERT_NE(text.find(from), std::string::npos);
        // Only the first match is replaced, so the test relies on that match being in the row the
        // expected message names.
        text.replace(text.find(from), from.size(), std::string("\"ZombieType\": ") + c.kind);
        std::ofstream(temp.path / "b.json") << text;
        testing::internal::CaptureStdout();
        const int exitCode = cli::ValidateMain({"--balance", (temp.path / "b.json").string()}, "assets");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(exitCode, *c.printed == '\0' ? 0 : 1);
    }
}

TEST(BalanceTable, PrintsValueAndPriceByLevelForEachCar) {
    Captured log;
    testing::internal::CaptureStdout();
    const int exitCode = cli::BalanceTableMain({"Power", "--assets", SourceAssets().string()}, "assets");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(out.rfind("Buggy (car level 1, cap 10)\n", 0), 0u) << out.substr(0, 200);
    // Level 2 with value 3 and price 24, matched from newline to newline so that the column widths
    // are checked too.
    EXPECT_NE(out.find("\n      2                       3                      24\n"), std::string::npos);
    EXPECT_NE(out.find("PickUp (car level 2, cap 20)"), std::string::npos);
    EXPECT_NE(out.find("Truck (car level 3, cap 30)"), std::string::npos);

    EXPECT_EQ(cli::BalanceTableMain({"Soft", "--assets", SourceAssets().string()}, "assets"), 2);
    EXPECT_EQ(cli::BalanceTableMain({}, "assets"), 2);
}

TEST(SimBalanceOption, TheNamedBalanceIsTheOneTheGameLoads) {
    TempFolder temp;
    std::string text = ReadText(SourceAssets() / "GameBalance.json");
    const std::string from = "\"TestCarLevel\": 1";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"TestCarLevel\": 9");
    std::ofstream(temp.path / "b.json") << text;

    auto runWith = [&](std::optional<std::string> balance) {
        cli::SimOptions options;
        options.assetsDir = fs::current_path().string() + "/assets";
        options.dataDir = (temp.path / "data").string();
        options.balanceFile = balance;
        options.frames = 30;
        options.quiet = true;
        // Every run writes the same dump file, so its text has to be read before the next run.
        options.dump = (temp.path / "dump.json").string();
        fs::create_directories(temp.path / "data");
        return cli::RunSim(options, "assets");
    };
    // A balance that parses but breaks a rule does not stop the run: 9 is above MaxCarLevel, and
    // the violation shows up in the dump.
    ASSERT_EQ(runWith((temp.path / "b.json").string()), cli::EXIT_DONE);
    const std::string withFile = ReadText(temp.path / "dump.json");
    EXPECT_NE(withFile.find("GameBalance: Constants: TestCarLevel must be at most MaxCarLevel"), std::string::npos)
        << withFile;
    ASSERT_EQ(runWith(std::nullopt), cli::EXIT_DONE);
    EXPECT_EQ(ReadText(temp.path / "dump.json").find("TestCarLevel"), std::string::npos) << "the shipped one is valid";

    // Valid JSON, but an array rather than an object, which ends the run as bad input.
    std::ofstream(temp.path / "bad.json") << "[]";
    EXPECT_EQ(runWith((temp.path / "bad.json").string()), cli::EXIT_BAD_INPUT);
}

}  // namespace balance_commands_tests
