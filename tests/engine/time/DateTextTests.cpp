/*
 * Checks the text form of a save date, MM/DD/YYYY HH:MM:SS, in both directions. Valid moments go
 * out through FormatSaveDate, come back through ParseSaveDate and are written once more, so the
 * two functions must agree on one fixed-width layout. The refused texts and the clamped moments
 * pin what happens outside that layout or the calendar.
 */
#include "engine/time/DateText.h"

#include <gtest/gtest.h>

#include <string>

namespace date_text_tests {

using engine::DateTime;
using engine::FormatSaveDate;
using engine::ParseSaveDate;

TEST(DateText, WritesZeroPaddedWholeSecondsAndReadsThemBack) {
    struct Case {
        DateTime moment;
        const char* text;
    };
    // Fractions are dropped, not rounded: 59.999 is written as 59, since rounding up would push
    // the end of year 9999 out of the range.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0.0}, "01/01/0001 00:00:00"},
        {{9999, 12, 31, 23, 59, 59.999}, "12/31/9999 23:59:59"},
        {{2024, 2, 29, 7, 5, 3.0}, "02/29/2024 07:05:03"},
        {{2025, 10, 9, 13, 45, 12.75}, "10/09/2025 13:45:12"},
        {{2000, 12, 31, 23, 59, 0.999999}, "12/31/2000 23:59:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSaveDate(c.moment), c.text);
        const auto parsed = ParseSaveDate(c.text);
        // ASSERT leaves the test here, so parsed is not dereferenced below when it holds no value.
        ASSERT_TRUE(parsed.has_value());
        // The text keeps the moment truncated to the whole second, and writes back to the same text.
        EXPECT_EQ(parsed->WholeSeconds(), c.moment.WholeSeconds());
        EXPECT_EQ(parsed->second, static_cast<double>(static_cast<int>(c.moment.second)));
        EXPECT_EQ(FormatSaveDate(*parsed), c.text);
    }
}

TEST(DateText, RefusesEveryOtherShapeAndImpossibleDates) {
    const char* refused[] = {
        "",
        "01/01/2024",
        "01/01/2024 00:00",
        "1/01/2024 00:00:00",
        "01/1/2024 00:00:00",
        "01/01/24 00:00:00",
        "01/01/2024 0:00:00",
        "01/01/2024T00:00:00",
        "01-01-2024 00:00:00",
        "2024/01/01 00:00:00",
        " 01/01/2024 00:00:00",
        "01/01/2024 00:00:00 ",
        "01/01/2024 00:00:00.5",
        "+1/01/2024 00:00:00",
        "0a/01/2024 00:00:00",
        "01/01/2024 00:00:0x",
        "02/30/2024 00:00:00",
        "02/29/2023 00:00:00",
        "02/29/1900 00:00:00",
        "04/31/2024 00:00:00",
        "00/10/2024 00:00:00",
        "13/01/2024 00:00:00",
        "01/00/2024 00:00:00",
        "01/01/0000 00:00:00",
        "01/01/10000 00:00:00",
        "01/01/2024 24:00:00",
        "01/01/2024 23:60:00",
        "01/01/2024 23:59:60",
    };
    for (const char* text : refused) {
        // The quotes make a leading or trailing space, and the empty text, visible in a failure
        // message.
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_FALSE(ParseSaveDate(text).has_value());
    }
}

TEST(DateText, LeapDaysThatExistAreRead) {
    // 2000 is a leap year because 400 divides it, while 1900 in the refused list is not.
    for (const char* text : {"02/29/2000 12:00:00", "02/29/2024 00:00:00", "02/29/0004 23:59:59"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ParseSaveDate(text).has_value());
    }
}

TEST(DateText, AnImpossibleMomentIsWrittenAsTheNearestEndOfTheRange) {
    EXPECT_EQ(FormatSaveDate(DateTime{10000, 1, 1, 0, 0, 0.0}), "12/31/9999 23:59:59");
    EXPECT_EQ(FormatSaveDate(DateTime{0, 6, 1, 0, 0, 0.0}), "01/01/0001 00:00:00");
    // The year is inside the range but the day does not exist; such a date goes to the first
    // moment, not to the nearby February 29.
    EXPECT_EQ(FormatSaveDate(DateTime{2024, 2, 30, 0, 0, 0.0}), "01/01/0001 00:00:00");
}

}  // namespace date_text_tests
