/*
 * Checks how a keyframe curve is evaluated and how it orders its keys. A table of curves, times
 * and expected values goes through Evaluate, from empty and single-key curves to cubic segments,
 * infinite tangents and times outside the keys. The other tests grow a curve with AddKey, compare
 * it with one constructed from an unsorted list, and evaluate at a NaN time.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace animation_curve_tests {

using engine::AnimationCurve;
using engine::Keyframe;

constexpr float INF = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, EvaluatesAtBetweenAndOutsideItsKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Fields run time, value, incoming tangent, outgoing tangent. With flat tangents both segments
    // ease in and out, so halfway up gives 10 * (3 * 0.25 - 2 * 0.125) = 5.
    const AnimationCurve hill({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // Expected values follow the cubic Hermite form. At the midpoint an outgoing tangent weighs
    // 0.125 times the segment length: 0.5 + 0.125 = 0.625 over one second, and 0.125 * 2 + 0.125 *
    // 2 = 0.5 for slopes 1 and -1 over two.
    const Case cases[] = {
        {"no keys is zero", AnimationCurve(), 0.5f, 0.0f},
        {"one key is constant before it", AnimationCurve({{1.0f, 5.0f, 3.0f, 3.0f}}), -10.0f, 5.0f},
        {"one key is constant after it", AnimationCurve({{1.0f, 5.0f, 3.0f, 3.0f}}), 10.0f, 5.0f},
        {"linear between its ends", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {"linear held before the first key", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), -1.0f, 0.0f},
        {"linear held after the last key", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 3.0f, 4.0f},
        {"ease in-out is 3t^2 - 2t^3 at a quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"ease in-out passes the middle", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {"ease in-out at three quarters", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.75f, 0.84375f},
        {"ease in-out over a shifted range", AnimationCurve::EaseInOut(1.0f, 10.0f, 3.0f, 20.0f), 1.5f, 11.5625f},
        {"tangents shape the segment", AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}), 0.5f,
         0.625f},
        // Slopes are per second: over a two-second segment they count twice as much as over one.
        {"tangents scale with the segment length",
         AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, -1.0f, 0.0f}}), 1.0f, 0.5f},
        {"an inner key is hit exactly", hill, 1.0f, 10.0f},
        {"the segment before an inner key", hill, 0.5f, 5.0f},
        {"the segment after an inner key", hill, 1.5f, 5.0f},
        {"an infinite tangent holds the value (a step)", AnimationCurve({{0.0f, 0.0f, 0.0f, INF}, {1.0f, 1.0f}}), 0.9f,
         0.0f},
        {"a step still reaches its next key", AnimationCurve({{0.0f, 0.0f, 0.0f, INF}, {1.0f, 1.0f}}), 1.0f, 1.0f},
        {"constant", AnimationCurve::Constant(0.0f, 1.0f, 3.0f), 0.5f, 3.0f},
        {"linear over no time is its start value", AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 7.0f), 5.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key lands, so time 0 added after time 2 also gets index
    // 0, and time 1 then goes between them at 1.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1) << "a second key at the same time is refused";
    // Keys with a NaN or infinite time, or a NaN value, are refused with the same -1 as a
    // duplicate; the count of 3 below confirms that none was stored.
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1.0f), -1);
    EXPECT_EQ(curve.AddKey(INF, 1.0f), -1);
    EXPECT_EQ(curve.AddKey(Keyframe{3.0f, std::nanf(""), 0.0f, 0.0f}), -1);

    ASSERT_EQ(curve.KeyCount(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 10.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 15.0f, 1e-5f);

    // At time 1 the key listed first wins: 10 stays and 50 is dropped, just as AddKey refused 99
    // above.
    const AnimationCurve unsorted({{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}, {1.0f, 50.0f}});
    EXPECT_EQ(unsorted, curve) << "the constructor sorts and drops the repeated time";
}

TEST(AnimationCurve, NanTimeGivesTheFirstValueNotNan) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 5.0f);
    // Comparisons with NaN are false, so a key search needs a defined answer for it. A NaN result
    // would fail here too, as NaN equals nothing.
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 3.0f);
}

}  // namespace animation_curve_tests
