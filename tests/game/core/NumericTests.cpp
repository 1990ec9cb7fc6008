/*
 * Feeds Numeric with values at the edges of floating-point and integer ranges. Rounding and
 * truncation keep the result a double, so huge and infinite values pass through unchanged.
 * Narrowing to integers clamps at the limits instead, and the text form must read back as the
 * identical number. NaN gets its own checks where a comparison by equality could not succeed.
 */
#include "game/core/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace numeric_tests {

using game::Numeric;

constexpr double INF = std::numeric_limits<double>::infinity();

TEST(Numeric, NearestIntegerSendsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        double expected;
    };
    // 0.49999999999999994 catches rounding done by adding 0.5 and taking the floor: that sum
    // already rounds to 1. The sign of the zero expected for -0.5 is not verified, since -0.0
    // equals 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, -0.0},
        {1.5, 2},
        {2.4999999, 2},
        {2.5000001, 3},
        {0.49999999999999994, 0},
        {-1.2, -1},
        {4503599627370495.5, 4503599627370496},  // the last binade with halves
        {9007199254740993.0, 9007199254740992},  // already whole
        {3e9 + 0.5, 3e9},
        {1e300, 1e300},
        {INF, INF},
        {-INF, -INF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numeric::RoundHalfEven(c.value), c.expected) << c.value;
    }
    EXPECT_TRUE(std::isnan(Numeric::RoundHalfEven(std::nan(""))));
}

TEST(Numeric, IntegerPartTruncatesTowardZero) {
    struct Case {
        double value;
        double expected;
    };
    // 3e15 + 0.5 still has a fractional part but is far beyond 32 bits, so a detour through a
    // small integer type would fail.
    const Case cases[] = {{2.9, 2}, {-2.9, -2}, {0.3, 0}, {3e15 + 0.5, 3e15}, {1e300, 1e300}, {INF, INF}};
    for (const Case& c : cases) {
        EXPECT_EQ(Numeric::TruncToDouble(c.value), c.expected) << c.value;
    }
}

TEST(Numeric, NarrowingToIntsSaturatesAndNaNGivesZero) {
    const std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min32 = std::numeric_limits<std::int32_t>::min();
    struct Case32 {
        double value;
        std::int32_t expected;
    };
    // Converting a double that does not fit the integer type is undefined in C++, so the limits
    // must be tested before the cast. 2147483648.0 is the first whole number past the upper limit.
    const Case32 cases32[] = {
        {2.9, 2},      {-2.9, -2},   {2147483647.0, max32}, {2147483648.0, max32}, {3e9, max32}, {-2147483648.0, min32},
        {-3e9, min32}, {INF, max32}, {-INF, min32},         {std::nan(""), 0},
    };
    for (const Case32& c : cases32) {
        EXPECT_EQ(Numeric::SaturatingInt32(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Numeric::SaturatingInt64(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Numeric::SaturatingInt64(-1e19), std::numeric_limits<std::int64_t>::min());
    // Above 2^53 doubles are two apart, so the literal ending in 993 is already 992 before the
    // call.
    EXPECT_EQ(Numeric::SaturatingInt64(9007199254740993.0), 9007199254740992);
    EXPECT_EQ(Numeric::SaturatingInt64(std::nan("")), 0);
}

TEST(Numeric, ShortestTextReadsBackAsTheSameNumber) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1500, "1500"}, {0.1, "0.1"}, {2.5, "2.5"}, {-3, "-3"}, {0, "0"}, {INF, "∞"}, {-INF, "-∞"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numeric::ShortestText(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Numeric::ShortestText(std::nan("")), "NaN");
    // These values are compared by reading the text back, with exact equality. 5e-324 is the
    // smallest positive double.
    for (double value : {1e20, 1.0 / 3.0, 123456789.125, 5e-324}) {
        EXPECT_EQ(std::strtod(Numeric::ShortestText(value).c_str(), nullptr), value) << value;
    }
}

}  // namespace numeric_tests
