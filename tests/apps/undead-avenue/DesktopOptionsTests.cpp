/*
 * Checks how the desktop program's command line is read and where its save folder lies by default.
 * ParseDesktopOptions yields either a full set of options or an error text, and the tests cover
 * both outcomes. DefaultDataDir is given the two folder settings as arguments, so its cases run
 * without touching the real environment.
 */
#include "undead-avenue/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop_options_test {

using desktop::DesktopOptions;
using desktop::ParseDesktopOptions;

TEST(DesktopOptions, ReadsTheWindowTheScreenshotAndTheRunsClockAndSeed) {
    // Options that take a value use the next item, while --fullscreen, --fps-report and --quiet
    // stand alone. They are placed between the pairs, so a flag that swallowed its neighbour would
    // spoil a later value.
    const auto parsed = ParseDesktopOptions(
        {"--data-dir", "/tmp/save",           "--window", "720x1280", "--fullscreen", "--seed",      "42",
         "--now",      "2024-03-01T12:30:00", "--script", "run.txt",  "--screenshot", "out.png",     "--after",
         "2.5",        "--fps-report",        "--assets", "a",        "--quiet",      "--audio-out", "session.wav"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    const DesktopOptions& o = *parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/save");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.seed, 42u);
    ASSERT_TRUE(o.now.has_value());
    EXPECT_EQ(o.now->ToIso(), "2024-03-01T12:30:00");
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.afterSeconds, 2.5);
    EXPECT_TRUE(o.fpsReport);
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(o.audioOut, "session.wav");

    // An empty command line is valid: the window falls back to 540 by 960, and the seed and
    // screenshot remain unset.
    const auto plain = ParseDesktopOptions({});
    ASSERT_TRUE(plain.options.has_value());
    EXPECT_EQ(plain.options->windowWidth, 540);
    EXPECT_EQ(plain.options->windowHeight, 960);
    EXPECT_FALSE(plain.options->seed.has_value());
    EXPECT_FALSE(plain.options->screenshot.has_value());
}

// A bad argument refuses the whole command line, unlike the web settings, where the good ones
// still apply. The error quotes the offending value where there is one.
TEST(DesktopOptions, BadArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Both window sides must lie from 1 to 16384, so 0 and 99999 fail, as does a missing side. The
    // date 2024-02-30 has the right shape but is no real day, and "nan" is refused although number
    // parsers commonly accept it. --screenshot and --after need each other, and a value that is
    // missing gets a different message from one that is empty.
    const std::vector<Case> cases = {
        {{"--window", "540"}, "--window takes WIDTHxHEIGHT in pixels from 1 to 16384, not '540'"},
        {{"--window", "0x960"}, "--window takes WIDTHxHEIGHT in pixels from 1 to 16384, not '0x960'"},
        {{"--window", "540x-960"}, "--window takes WIDTHxHEIGHT in pixels from 1 to 16384, not '540x-960'"},
        {{"--window", "540x99999"}, "--window takes WIDTHxHEIGHT in pixels from 1 to 16384, not '540x99999'"},
        {{"--window", "x960"}, "--window takes WIDTHxHEIGHT in pixels from 1 to 16384, not 'x960'"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0, not '-1'"},
        {{"--seed", "12abc"}, "--seed takes a whole number from 0, not '12abc'"},
        {{"--now", "2024-02-30T00:00:00"}, "--now takes a local time YYYY-MM-DDTHH:MM:SS, not '2024-02-30T00:00:00'"},
        {{"--screenshot", "a.png"}, "--screenshot needs --after SECONDS"},
        {{"--after", "3"}, "--after goes with --screenshot FILE"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after takes a number of seconds from 0 to 86400, not '-1'"},
        {{"--screenshot", "a.png", "--after", "nan"}, "--after takes a number of seconds from 0 to 86400, not 'nan'"},
        {{"--screenshot", "a.png", "--after", "1e9"}, "--after takes a number of seconds from 0 to 86400, not '1e9'"},
        {{"--screenshot", "", "--after", "1"}, "--screenshot needs a file name"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--script"}, "--script needs a value"},
        {{"--audio-out", ""}, "--audio-out needs a file name"},
        {{"--windowed"}, "unknown option '--windowed'"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDesktopOptions(c.args);
        EXPECT_FALSE(parsed.options.has_value()) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(DesktopOptions, TheSaveLivesInTheUsersDataFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string dir;
    };
    // An absolute data folder wins over the home folder, and a trailing slash on either does not
    // double up in the result. An empty setting counts as unset, so "" with a home folder leads to
    // .local/share below it. With neither usable, the answer is an empty path.
    const std::vector<Case> cases = {
        {"/home/ann/.data", "/home/ann", "/home/ann/.data/undead-avenue"},
        {"/home/ann/.data/", "/home/ann", "/home/ann/.data/undead-avenue"},
        {nullptr, "/home/ann", "/home/ann/.local/share/undead-avenue"},
        {"", "/home/ann/", "/home/ann/.local/share/undead-avenue"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/undead-avenue"},  // only an absolute path counts
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::DefaultDataDir(c.xdgDataHome, c.home), c.dir)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace desktop_options_test
