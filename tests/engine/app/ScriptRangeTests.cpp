#include <gtest/gtest.h>

#include <string>

#include "engine/app/Script.h"

namespace script_range_test {

using engine::Script;

// A number that reads but that the player cannot play: a time whose frame count does not fit, or a point
// no pixel coordinate can hold. Each was accepted before and then overflowed while playing.
TEST(ScriptRange, TimesAndPointsOutOfRangeAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 9999999999999999999999999999994",
         "s.txt:1: wait takes at most 1000000000 seconds, not "
         "'9999999999999999999999999999994'"},
        {"wait 1\nwait 1000000001", "s.txt:2: wait takes at most 1000000000 seconds, not '1000000001'"},
        {"hold 1 2 1e10", "s.txt:1: hold takes at most 1000000000 seconds, not '1e10'"},
        {"swipe 0 0 1 1 1e300", "s.txt:1: swipe takes at most 1000000000 seconds, not '1e300'"},
        {"press 1e39 0", "s.txt:1: expected 'press X Y'"},
        {"move 0 -1e39", "s.txt:1: expected 'move X Y'"},
        {"tap 3.5e38 1", "s.txt:1: expected 'tap X Y'"},
        {"hold 1e39 0 1", "s.txt:1: expected 'hold X Y SECONDS'"},
        {"swipe 0 0 0 1e39 1", "s.txt:1: expected 'swipe X1 Y1 X2 Y2 SECONDS'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptRange, TheLongestTimeAndTheFarthestPointStillRead) {
    std::string error;
    const auto script =
        Script::Parse("wait 1000000000\nhold 3.4e38 -3.4e38 1e9\nswipe -1e30 0 0 1e30 0", "s.txt", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Commands().size(), 3u);
    EXPECT_EQ(script->Commands()[0].seconds, 1e9);
    EXPECT_EQ(script->Commands()[1].from.x, 3.4e38f);
    EXPECT_EQ(script->Commands()[1].from.y, -3.4e38f);
    EXPECT_EQ(script->Commands()[1].seconds, 1e9);
    EXPECT_EQ(script->Commands()[2].to.y, 1e30f);
}

}  // namespace script_range_test
