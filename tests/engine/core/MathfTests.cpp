/*
 * Runs Mathf's stateless helpers through tables of inputs where rounding, wrapping and clamping
 * are easy to get wrong. SCOPED_TRACE names the failing row. Results that floats hold exactly are
 * compared with EXPECT_EQ, and most wrapped angles and remainders with a tolerance.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mathf_tests {

using engine::Mathf;

TEST(Mathf, RoundToIntSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int expected;
    };
    // The values beside 2.5 are the nearest floats on either side, showing that the even rule
    // applies to exact halves alone. Values outside the int range stop at its ends, and NaN gives
    // 0.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4999998f, 2},
        {2.5000002f, 3},
        {-2.6f, -3},
        {8388607.5f, 8388608},  // the largest float with a half: the even neighbour is above
        {1e10f, std::numeric_limits<int>::max()},
        {-1e10f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
    }
    EXPECT_EQ(Mathf::Round(-0.5f), 0.0f);
    // Floor goes down, not towards zero as a cast to int would, so -0.5 gives -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, AnglesWrapAndTakeTheShorterWayRound) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // The result lies above -180 and up to 180, so a half turn counts as positive in both
    // directions: 180 to 0 gives 180, not -180. From 350 to 10 the raw -340 becomes 20.
    const Case cases[] = {
        {0, 90, 90},   {350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {180, 0, 180},
        {0, 540, 180}, {-720, 30, 30}, {45, 45, 0},    {0, -90, -90}, {359.5f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
    // Half of the 20 degree difference is added to 350, and the result is not wrapped back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // A step larger than the 20 degrees left returns the target as given, 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(Mathf, RepeatStaysInsideTheRangeEvenForTinyNegativeValues) {
    struct Case {
        float t;
        float length;
        float expected;
    };
    // Adding 360 to -1e-6 rounds to exactly 360 in float, which would break the rule that the
    // result stays below the length; 0 is expected instead.
    const Case cases[] = {
        {370, 360, 10}, {-10, 360, 350}, {360, 360, 0}, {0, 360, 0}, {-1e-6f, 360, 0}, {7.5f, 2.5f, 0}, {-1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " mod " << c.length);
        const float wrapped = Mathf::Repeat(c.t, c.length);
        EXPECT_GE(wrapped, 0.0f);
        EXPECT_LT(wrapped, c.length);
        EXPECT_NEAR(wrapped, c.expected, 1e-3f);
    }
    // Climbs from 0 to 2 and turns back, so 3 has come down to 1.
    EXPECT_NEAR(Mathf::PingPong(3.0f, 2.0f), 1.0f, 1e-5f);
}

TEST(Mathf, InterpolationHelpersClampWhereTheyShould) {
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);  // an empty range is not a division by zero
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);  // never past the target
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-0.25f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
}

TEST(Mathf, ApproximatelyIsRelativeToTheMagnitude) {
    struct Case {
        float a;
        float b;
        bool expected;
    };
    // A gap of 0.5 at a million is the same share as 0.0000005 at 1, so both pass. Next to zero
    // there is no such allowance, and even 1e-10 counts as different.
    const Case cases[] = {
        {1.0f, 1.0000005f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
        {0.0f, 0.0f, true},       {0.0f, 1e-10f, false},   {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " ~ " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
    }
}

}  // namespace mathf_tests
