/*
 * Checks how a float number of seconds becomes days, hours, minutes and seconds, and how those
 * parts become text. The first test compares plain numbers. The others compare strings whose unit
 * words are looked up under the tokens dd, hh, mm and ss, so they create a TestContext first and
 * the expected strings depend on the texts and language set in it.
 */
#include "game/texts/TimeAndValuesDrawer.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/TestContext.h"
#include "game/core/TimeInfo.h"
#include "game/texts/Localization.h"

namespace time_drawer_tests {

using game::TimeAndValuesDrawer;
using game::TimeInfo;

TEST(TimeInfo, SecondsAreRoundedUpThenSplit) {
    struct Split {
        float seconds;
        TimeInfo expected;
    };
    auto make = [](int d, int h, int m, int s) {
        TimeInfo t;
        t.Days = d;
        t.Hours = h;
        t.Minutes = m;
        t.Seconds = s;
        return t;
    };
    // The rounding comes before the split, so 59.2 becomes 60 and carries into 1 minute 0 seconds.
    // Rounding up moves -5.5 towards zero, to -5. The last row is 2147483647 s: 24855 days leave
    // 11647 s, which is 3 h 14 min 7 s.
    const Split splits[] = {
        {0, make(0, 0, 0, 0)},      {59.2f, make(0, 0, 1, 0)},      {3661, make(0, 1, 1, 1)},
        {86400, make(1, 0, 0, 0)},  {90061, make(1, 1, 1, 1)},      {0.01f, make(0, 0, 0, 1)},
        {-5.5f, make(0, 0, 0, -5)}, {1e12f, make(24855, 3, 14, 7)},  // saturates at the int range
    };
    for (const Split& c : splits) {
        const TimeInfo t = TimeAndValuesDrawer::GetTimeInfo(c.seconds);
        EXPECT_EQ(t.Days, c.expected.Days) << c.seconds;
        EXPECT_EQ(t.Hours, c.expected.Hours) << c.seconds;
        EXPECT_EQ(t.Minutes, c.expected.Minutes) << c.seconds;
        EXPECT_EQ(t.Seconds, c.expected.Seconds) << c.seconds;
    }
}

TEST(TimeAndValuesDrawer, TimeTextsLeaveOutZeroPartsAndStopAtTheLimit) {
    game_test::TestContext test;
    test.UseTexts({{"dd", "д ", "d "}, {"hh", "ч ", "h "}, {"mm", "м ", "m "}, {"ss", "с", "s"}});
    struct Case {
        float seconds;
        int maxValues;
        bool printZeros;
        const char* expected;
    };
    // A maxValues of 0 sets no limit. Zeros are printed only after the first non-zero part, so
    // 3600 gives no "0d", and they use up the limit: 86405 cut to two parts is "1d 0h ". Parts
    // beyond the limit are dropped, not rounded. The trailing space belongs to the unit text.
    const Case cases[] = {
        {3661, 2, false, "1h 1m "},    {0, 0, false, "0s"},         {86400, 0, true, "1d 0h 0m 0s"},
        {86400, 0, false, "1d "},      {59.2f, 0, false, "1m "},    {90061, 1, true, "1d "},
        {90061, 3, true, "1d 1h 1m "}, {3600, 0, true, "1h 0m 0s"}, {3600, 0, false, "1h "},
        {61, 0, false, "1m 1s"},       {125, 1, false, "2m "},      {5, 1, false, "5s"},
        {86405, 2, true, "1d 0h "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(c.seconds, c.maxValues, c.printZeros), c.expected)
            << c.seconds << " " << c.maxValues << " " << c.printZeros;
    }
}

TEST(TimeAndValuesDrawer, UnitTextsFollowTheLanguage) {
    game_test::TestContext test;
    // Before any language the units are single letters.
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(3661, 0, false), "1h1m1s");
    // Rows hold the token, the Russian text and the English text, in that order.
    test.UseTexts({{"dd", "д ", "d "}, {"hh", "ч ", "h "}, {"mm", "м ", "m "}, {"ss", "с", "s"}}, game::Language::Ru);
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(3661, 0, false), "1ч 1м 1с");
    game::Localization::ApplyLanguage(game::Language::En);
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(3661, 0, false), "1h 1m 1s");
}

TEST(TimeAndValuesDrawer, MissingUnitTokensShowThemselves) {
    game_test::TestContext test;
    // Only hours get a text. 3663 s is 1 h 1 min 3 s, so the tokens mm and ss are printed as they
    // are, with no space after them.
    test.UseTexts({{"hh", "ч ", "h "}});
    EXPECT_EQ(TimeAndValuesDrawer::GetTimeStr(3663, 0, false), "1h 1mm3ss");
}

}  // namespace time_drawer_tests
