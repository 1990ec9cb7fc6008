/*
 * Checks the bounds Script::Parse puts on the numbers in a script. One test feeds it texts that
 * must fail and compares the whole error message, which carries the file name, line number,
 * command and offending word. The other parses values exactly on the bounds and reads them back
 * from the resulting commands, so together they pin each limit as inclusive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Script.h"

namespace script_limits_test {

using engine::Script;

// Past these values a frame count overflowed (the run never ended) or a point left the float range.
TEST(ScriptLimits, ValuesPastTheLimitsAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The message tells which check refused the value: 999999999999999999 fits a signed 64-bit
    // integer and fails the frame limit, while 9999999999999999999 exceeds about 9.22e18 and is
    // refused as not a whole number.
    const Case cases[] = {
        {"wait 1e300", "s.txt:1: wait takes at most 604800 seconds (seven game days), not '1e300'"},
        {"wait 604800.5", "s.txt:1: wait takes at most 604800 seconds (seven game days), not '604800.5'"},
        {"tap 1 2\nhold 1 2 1e300", "s.txt:2: hold takes at most 604800 seconds (seven game days), not '1e300'"},
        {"swipe 1 2 3 4 9e18", "s.txt:1: swipe takes at most 604800 seconds (seven game days), not '9e18'"},
        {"frames 604800001",
         "s.txt:1: frames takes at most 604800000 frames (seven game days at the highest frame rate), not "
         "'604800001'"},
        {"frames 999999999999999999",
         "s.txt:1: frames takes at most 604800000 frames (seven game days at the highest frame rate), not "
         "'999999999999999999'"},
        {"frames 9999999999999999999", "s.txt:1: frames takes a whole number from 0, not '9999999999999999999'"},
        {"press 1e300 5", "s.txt:1: press takes points within 100000 pixels of the screen, not '1e300'"},
        {"move 5 -100001", "s.txt:1: move takes points within 100000 pixels of the screen, not '-100001'"},
        {"tap 1e39 1", "s.txt:1: tap takes points within 100000 pixels of the screen, not '1e39'"},
        {"hold 1 1e300 1", "s.txt:1: hold takes points within 100000 pixels of the screen, not '1e300'"},
        {"swipe 0 0 1e30 0 1", "s.txt:1: swipe takes points within 100000 pixels of the screen, not '1e30'"},
        {"wait inf", "s.txt:1: wait takes seconds from 0, not 'inf'"},
        {"hold 1 2 nan", "s.txt:1: expected 'hold X Y SECONDS'"},
        {"advance-clock -inf", "s.txt:1: advance-clock takes seconds, not '-inf'"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptLimits, ValuesAtTheLimitsAreKept) {
    std::string error;
    // 604800 seconds is 7 * 86400, and 604800000 frames is that time at 1000 frames a second.
    const auto script =
        Script::Parse("wait 604800\nframes 604800000\nhold -100000 100000 604800\nswipe 100000 0 0 -100000 604800\n",
                      "s.txt", &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    // Stops here on a wrong count, since the checks below index up to c[3].
    ASSERT_EQ(c.size(), 4u);
    EXPECT_DOUBLE_EQ(c[0].seconds, Script::MAX_SECONDS);
    EXPECT_EQ(c[1].count, Script::MAX_FRAMES);
    EXPECT_FLOAT_EQ(c[2].from.x, -100000.0f);
    EXPECT_DOUBLE_EQ(c[3].seconds, 604800.0);
}

}  // namespace script_limits_test
