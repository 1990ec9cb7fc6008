// `undead-avenue-cli format`: numbers and times printed as the game writes them, in a new game's language.

#include "undead-avenue-cli/FormatCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace format_command_test {

// One run's outcome: the return code and what went to each stream, kept apart so a test can tell a
// result from an error.
struct Printed {
    int exit;
    std::string out;
    std::string err;
};

// Runs the command inside the test process. Both captures start before the call and are read back
// after it, because gtest allows one open capture per stream and the next call starts new ones.
Printed Format(const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit = cli::FormatMain(args, "assets");
    std::string out = testing::internal::GetCapturedStdout();
    return Printed{exit, std::move(out), testing::internal::GetCapturedStderr()};
}

TEST(FormatCommand, PrintsNumbersInTheHudFormAndTimesInTheGamesForm) {
    struct Case {
        std::vector<std::string> args;
        const char* printed;
    };
    // PARTS caps the units shown and 0 shows them all: 3661 seconds is 1h 1m 1s, and 2 parts cut
    // it to 1h 1m. Units that are zero are skipped, so 3601 prints no minutes.
    const Case cases[] = {
        {{"number", "1500"}, "1.50K\n"},
        {{"number", "999"}, "999\n"},
        {{"number", "1234567"}, "1.23M\n"},
        {{"number", "2.5"}, "2.5\n"},
        {{"number", "0"}, "0\n"},
        // The unit texts carry the spacing, so a time ends with one.
        {{"time", "3661", "2"}, "1h 1m \n"},
        {{"time", "3661", "0"}, "1h 1m 1s\n"},
        {{"time", "90061", "3"}, "1d 1h 1m \n"},
        {{"time", "3601", "0"}, "1h 1s\n"},
        {{"time", "0", "2"}, "0s\n"},
        // A countdown rounds up, so it never shows 0 while time is left.
        {{"time", "59.2", "1"}, "1m \n"},
        {{"--assets", "assets", "time", "7200", "1"}, "2h \n"},
    };
    for (const Case& c : cases) {
        const Printed printed = Format(c.args);
        EXPECT_EQ(printed.exit, 0) << c.printed << printed.err;
        EXPECT_EQ(printed.out, c.printed);
    }
}

TEST(FormatCommand, BadArgumentsExitTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The first row passes no arguments at all. 1.5K shows that the command's own output form
    // isn't accepted as input, and 1e10 is a readable number that lies above the limit.
    const Case cases[] = {
        {{}, "say what to format: number or time"},
        {{"date", "5"}, "unknown form 'date' (number or time)"},
        {{"number"}, "format number takes one VALUE"},
        {{"number", "1", "2"}, "format number takes one VALUE"},
        {{"number", "1.5K"}, "VALUE must be a finite number, not '1.5K'"},
        {{"number", "inf"}, "VALUE must be a finite number, not 'inf'"},
        {{"time", "60"}, "format time takes SECONDS and PARTS"},
        {{"time", "-1", "2"}, "SECONDS must be a number from 0 to 2147483647, not '-1'"},
        {{"time", "1e10", "2"}, "SECONDS must be a number from 0 to 2147483647, not '1e10'"},
        {{"time", "60", "5"}, "PARTS must be a whole number from 0 to 4, not '5'"},
        {{"time", "60", "1.5"}, "PARTS must be a whole number from 0 to 4, not '1.5'"},
        {{"number", "5", "--bogus"}, "unknown option '--bogus'"},
        {{"number", "5", "--assets"}, "--assets needs a value"},
        {{"number", "5", "--assets", "no-such-folder"}, "no assets folder at no-such-folder"},
    };
    for (const Case& c : cases) {
        const Printed printed = Format(c.args);
        EXPECT_EQ(printed.exit, 2) << c.error;
        // Looks for the expected words anywhere in the error text, so anything printed around them
        // doesn't matter.
        EXPECT_NE(printed.err.find(c.error), std::string::npos) << printed.err;
        // A refused call leaves standard output empty, so a caller that reads it never takes an
        // error for a result.
        EXPECT_EQ(printed.out, "") << c.error;
    }
}

TEST(FormatCommand, AnAssetsFolderWithoutItsTextsIsADataError) {
    // The value is valid and the folder exists, so only the missing texts can fail. That gives
    // exit code 1, where bad arguments, including a folder that doesn't exist, give 2.
    const Printed printed = Format({"number", "1500", "--assets", "assets/maps"});
    EXPECT_EQ(printed.exit, 1);
    EXPECT_NE(printed.err.find("no localization that reads in assets/maps"), std::string::npos) << printed.err;
    EXPECT_EQ(printed.out, "");
}

}  // namespace format_command_test
