/*
 * Checks how the runner's command line is read, without starting the game. Argument lists go
 * straight to ParseSimOptions, whose result holds either the options or the text of an error. The
 * tests cover a full command line, refusals with their exact wording, the choice of a device and
 * the defaults that hold when nothing is given.
 */
#include "undead-avenue-cli/SimOptions.h"

#include <gtest/gtest.h>

namespace {

using cli::ParseSimOptions;

TEST(SimOptions, TheWholeSynopsisParses) {
    // The length is given by --seconds alone, since --frames beside it would be refused.
    auto result =
        ParseSimOptions({"--assets", "a",       "--data-dir",          "d",      "--balance", "b.json",    "--seed",
                         "42",       "--now",   "2025-01-01T12:00:00", "--fps",  "30",        "--seconds", "2.5",
                         "--script", "-",       "--autoplay",          "--dump", "out.json",  "--report",  "r.jsonl",
                         "--strict", "--quiet", "--audio-out",         "s.wav",  "--sync"});
    ASSERT_TRUE(result.options) << result.error;
    const cli::SimOptions& o = *result.options;
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.balanceFile, "b.json");
    EXPECT_EQ(o.seed, 42u);
    ASSERT_TRUE(o.now);
    EXPECT_EQ(o.now->ToIso(), "2025-01-01T12:00:00");
    EXPECT_EQ(o.fps, 30);
    // 2.5 seconds at 30 frames a second make 75 frames.
    EXPECT_EQ(o.FrameLimit(), 75);
    EXPECT_EQ(o.script, "-");
    EXPECT_TRUE(o.autoplay && o.strict && o.quiet && o.sync);
    EXPECT_EQ(o.dump, "out.json");
    EXPECT_EQ(o.report, "r.jsonl");
    EXPECT_EQ(o.audioOut, "s.wav");
}

TEST(SimOptions, BadArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Several values are nearly right: 10x begins with a number, nan is accepted by common number
    // parsers, and 30 February has the right shape but no such day. An empty file name gets a
    // different message from a missing value.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames takes a whole number from 0, not '-1'"},
        {{"--frames", "10x"}, "--frames takes a whole number from 0, not '10x'"},
        {{"--seconds", "nan"}, "--seconds takes a number from 0, not 'nan'"},
        {{"--fps", "0"}, "--fps takes a whole number from 1 to 1000, not '0'"},
        {{"--seed", "-3"}, "--seed takes a whole number from 0, not '-3'"},
        {{"--now", "2025-02-30T00:00:00"}, "--now takes a local time YYYY-MM-DDTHH:MM:SS, not '2025-02-30T00:00:00'"},
        {{"--now", "2025-01-01 12:00:00"}, "--now takes a local time YYYY-MM-DDTHH:MM:SS, not '2025-01-01 12:00:00'"},
        {{"--frames", "1", "--seconds", "1"}, "--frames and --seconds cannot be given together"},
        {{"--autoplay"}, "--autoplay needs a limit (--frames or --seconds)"},
        {{"--device", "Phone"}, "unknown --device 'Phone' (see the list below)"},
        {{"--audio-out"}, "--audio-out needs a value"},
        {{"--audio-out", ""}, "--audio-out needs a file name"},
    };
    for (const Case& c : cases) {
        auto result = ParseSimOptions(c.args);
        EXPECT_FALSE(result.options) << c.error;
        // The whole message is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(SimOptions, DevicesAreChosenByName) {
    // The loop runs over the parser's own table, so a device added there is tested without a
    // change here.
    for (const cli::DeviceName& d : cli::SIM_DEVICES) {
        auto result = ParseSimOptions({"--device", d.name});
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->device, d.device) << d.name;
    }
    EXPECT_EQ(ParseSimOptions({}).options->device, 0);
}

TEST(SimOptions, WithoutALimitThereIsNoFrameCount) {
    auto result = ParseSimOptions({});
    ASSERT_TRUE(result.options);
    // With neither --frames nor --seconds there is no limit, which must read as false.
    EXPECT_FALSE(result.options->FrameLimit());
    EXPECT_EQ(result.options->seed, 1u);
    EXPECT_EQ(result.options->fps, 60);
    EXPECT_FALSE(result.options->sync);  // the runner's saves are not synced to the disk unless asked
}

}  // namespace
