/*
 * Checks DateTime arithmetic on the calendar: the signed distance between two moments, and moving
 * a moment by a number of seconds that may be negative or fractional. The tables sit on the places
 * where a carry goes wrong, such as month ends, leap days and both ends of the years 1 to 9999. A
 * last test chains many tiny steps and uses the distance function to measure how far the sum has
 * drifted.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace date_time_tests {

using engine::DateTime;

TEST(DateTime, SecondsBetweenCountsCalendarDaysAcrossBoundaries) {
    struct Case {
        const char* name;
        DateTime from;
        DateTime to;
        double seconds;
    };
    // The whole range spans 3652058 days plus 86399 seconds: 3652058 × 86400 + 86399 =
    // 315537897599.
    const Case cases[] = {
        {"one second over a year end", {2023, 12, 31, 23, 59, 59.0}, {2024, 1, 1, 0, 0, 0.0}, 1.0},
        {"a month end of 30 days", {2024, 4, 30, 12, 0, 0.0}, {2024, 5, 1, 12, 0, 0.0}, 86400.0},
        {"over a leap day", {2024, 2, 28, 12, 0, 0.0}, {2024, 3, 1, 12, 0, 0.0}, 2 * 86400.0},
        {"February of a common year", {2023, 2, 28, 12, 0, 0.0}, {2023, 3, 1, 12, 0, 0.0}, 86400.0},
        {"a century that is not leap", {2100, 2, 28, 0, 0, 0.0}, {2100, 3, 1, 0, 0, 0.0}, 86400.0},
        {"a century that is leap", {2000, 2, 28, 0, 0, 0.0}, {2000, 3, 1, 0, 0, 0.0}, 2 * 86400.0},
        {"a leap year", {2024, 1, 1, 0, 0, 0.0}, {2025, 1, 1, 0, 0, 0.0}, 366 * 86400.0},
        {"backwards is negative", {2024, 3, 1, 0, 0, 0.0}, {2024, 2, 29, 23, 0, 0.0}, -3600.0},
        {"fractions on both sides", {2024, 1, 1, 0, 0, 0.75}, {2024, 1, 1, 0, 0, 2.25}, 1.5},
        {"the whole range", {1, 1, 1, 0, 0, 0.0}, {9999, 12, 31, 23, 59, 59.0}, 315537897599.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison is sound here: the fractions are quarters and the largest value is far
        // below 2^53, so a double holds each expected result without rounding.
        EXPECT_EQ(DateTime::SecondsBetween(c.from, c.to), c.seconds);
        EXPECT_EQ(DateTime::SecondsBetween(c.to, c.from), -c.seconds);
    }
}

TEST(DateTime, AddSecondsMovesOverBoundariesBothWaysAndClampsToTheRange) {
    struct Case {
        const char* name;
        DateTime start;
        double seconds;
        DateTime expected;
    };
    // A fraction borrows through every larger field: 0.25 s after New Year minus 0.5 s is -0.25 s,
    // which becomes 59.75 in the last minute of 2023. Results outside the range stop at MinValue
    // or MaxValue instead of wrapping.
    const Case cases[] = {
        {"back over a leap day", {2024, 3, 1, 0, 0, 0.0}, -1.0, {2024, 2, 29, 23, 59, 59.0}},
        {"back over a year end with a fraction", {2024, 1, 1, 0, 0, 0.25}, -0.5, {2023, 12, 31, 23, 59, 59.75}},
        {"back a whole leap year", {2025, 1, 1, 6, 0, 0.0}, -366 * 86400.0, {2024, 1, 1, 6, 0, 0.0}},
        {"back two hours over midnight", {2024, 5, 1, 1, 30, 0.0}, -7200.0, {2024, 4, 30, 23, 30, 0.0}},
        {"forward over a month end", {2023, 2, 28, 23, 59, 59.5}, 0.5, {2023, 3, 1, 0, 0, 0.0}},
        {"before the first moment", {1, 1, 1, 0, 0, 10.0}, -11.0, DateTime::MinValue()},
        {"after the last moment", {9999, 12, 31, 23, 59, 50.0}, 3600.0, DateTime::MaxValue()},
        {"the last second keeps its fraction", {9999, 12, 31, 23, 59, 59.25}, 0.0, {9999, 12, 31, 23, 59, 59.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime got = c.start.AddSeconds(c.seconds);
        // Comparing field by field lets a failure name the part whose carry is wrong.
        EXPECT_EQ(got.year, c.expected.year);
        EXPECT_EQ(got.month, c.expected.month);
        EXPECT_EQ(got.day, c.expected.day);
        EXPECT_EQ(got.hour, c.expected.hour);
        EXPECT_EQ(got.minute, c.expected.minute);
        EXPECT_DOUBLE_EQ(got.second, c.expected.second);
    }
}

TEST(DateTime, ManySmallStepsAddUpToTheWholeInterval) {
    // An hour of frames at 60 per second, as the headless clock advances.
    DateTime t{2024, 12, 31, 23, 30, 0.0};
    // 1/60 has no exact double, so each of the 216000 steps may add a rounding error; truncating
    // the fraction in AddSeconds would ruin the sum.
    for (int i = 0; i < 3600 * 60; ++i)
        t = t.AddSeconds(1.0 / 60.0);
    EXPECT_NEAR(DateTime::SecondsBetween(DateTime{2024, 12, 31, 23, 30, 0.0}, t), 3600.0, 1e-6);
    EXPECT_EQ(t.year, 2025);
    // The sum lands at about 00:30 on January 1. Year and hour hold even if rounding leaves it a
    // hair early, which the minute would not.
    EXPECT_EQ(t.hour, 0);
}

}  // namespace date_time_tests
