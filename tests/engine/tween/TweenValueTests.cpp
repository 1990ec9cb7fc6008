/*
 * Checks the values that tweens write: first the easing functions alone, then whole tweens that
 * turn elapsed time into progress, pass it through an ease or a curve, and blend start and end
 * with the result. Variables captured by reference receive the values, and the tests read them
 * back after each manual step. Most tweens last one second or half a second, so the expected
 * numbers can be worked out by hand from quarter-second progress. Whatever the ease or curve gives
 * on the way, a finished tween must stand on its end value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace tween_value_tests {

using engine::AnimationCurve;
using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Tweener;
using engine::Vector2;
using engine::Vector3;

TEST(Ease, NamedEasesMapTheEndsToThemselvesAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
        // Also tells whether the ease stays within 1: false means it both falls back somewhere and
        // rises above 1, as OutBack does with about 1.088 at half time.
        bool monotonic;
    };
    // The middle values follow from the powers. OutQuad at a quarter is 1 - 0.75 × 0.75 = 0.4375,
    // and InOutCubic is 4 × 0.25 × 0.25 × 0.25 = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, true},        {Ease::InQuad, 0.0625f, 0.25f, true},
        {Ease::OutQuad, 0.4375f, 0.75f, true},    {Ease::InOutQuad, 0.125f, 0.5f, true},
        {Ease::InCubic, 0.015625f, 0.125f, true}, {Ease::OutCubic, 0.578125f, 0.875f, true},
        {Ease::InOutCubic, 0.0625f, 0.5f, true},  {Ease::OutBack, 0.8174097f, 1.0876975f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EaseName(c.ease));
        // The ends are compared exactly, while the points between them get a small tolerance for
        // rounding.
        EXPECT_EQ(engine::EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(engine::EvaluateEase(c.ease, -1.0f), 0.0f) << "progress is clamped";
        EXPECT_EQ(engine::EvaluateEase(c.ease, 2.0f), 1.0f);
        float previous = 0.0f;
        bool rising = true;
        bool overshoots = false;
        // Walks the ease in hundredths, starting from its known value of 0. Equal neighbours still
        // count as rising.
        for (int i = 1; i <= 100; ++i) {
            const float v = engine::EvaluateEase(c.ease, static_cast<float>(i) / 100.0f);
            rising = rising && v >= previous;
            overshoots = overshoots || v > 1.0f;
            previous = v;
        }
        EXPECT_EQ(rising, c.monotonic);
        EXPECT_EQ(overshoots, !c.monotonic);
    }
}

// Steps a tween in quarter seconds and returns the value after each step.
template <class V>
std::vector<V> Samples(Tweener& tweener, const V& value, int steps) {
    std::vector<V> seen;
    for (int i = 0; i < steps; ++i) {
        tweener.ManualStep(0.25f, 0.25f);
        // `value` refers to the variable that the tween's setter writes, so this reads the result
        // of the step just made.
        seen.push_back(value);
    }
    return seen;
}

TEST(TweenValues, EveryValueKindMovesFromStartToEnd) {
    Tweener tweener;
    // Makes half the time mean half the way for the tweens below, which set no ease of their own.
    tweener.SetDefaultEase(Ease::Linear);
    float f = 2.0f;
    int n = 0;
    Vector2 v2{0.0f, 10.0f};
    Vector3 v3{1.0f, 2.0f, 3.0f};
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    tweener.To<float>([&] { return f; }, [&](float v) { f = v; }, 4.0f, 1.0f);
    tweener.To<int>([&] { return n; }, [&](int v) { n = v; }, 10, 1.0f);
    tweener.To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4.0f, 6.0f}, 1.0f);
    tweener.To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{5.0f, 2.0f, -1.0f}, 1.0f);
    tweener.To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f);

    // Half way, each component is the mean of its two ends: the Vector2 goes from (0, 10) to (4,
    // 6) and stands on (2, 8), and the colour's alpha falls from 1 to 0.5 as its red rises.
    tweener.ManualStep(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(v2, (Vector2{2.0f, 8.0f}));
    EXPECT_EQ(v3, (Vector3{3.0f, 2.0f, 1.0f}));
    EXPECT_EQ(color, (Color{0.5f, 0.25f, 0.0f, 0.5f}));

    tweener.ManualStep(0.75f, 0.75f);  // overshoots the end: the values land exactly on it
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(v2, (Vector2{4.0f, 6.0f}));
    EXPECT_EQ(v3, (Vector3{5.0f, 2.0f, -1.0f}));
    EXPECT_EQ(color, (Color{1.0f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST(TweenValues, ToReadsTheCurrentValueWhenItStartsAndFromToDoesNot) {
    struct Case {
        const char* name;
        bool fromTo;
        std::vector<float> expected;
    };
    const Case cases[] = {
        // The value is moved to 6 during the delay; the tween then runs from 6 to 10.
        {"to starts from the value at its start", false, {6.0f, 6.0f, 8.0f, 10.0f}},
        {"from-to starts from its given start", true, {6.0f, 0.0f, 5.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        float value = 0.0f;
        const auto set = [&](float v) { value = v; };
        // Delay and duration are both half a second, so the first two samples cover the delay and
        // the last two the motion. In step 2 the tween starts with progress 0: the one that reads
        // the value finds 6 and writes it back, the other jumps to its given 0. Step 3 is half
        // way, 8 or 5.
        Tween t = c.fromTo ? tweener.FromTo<float>(set, 0.0f, 10.0f, 0.5f)
                           : tweener.To<float>([&] { return value; }, set, 10.0f, 0.5f);
        t.SetDelay(0.5f).SetEase(Ease::Linear);
        // Falls due in the first step, before the tween starts in the second, so a start value
        // read when the tween was created would be 0 and not 6.
        tweener.DelayedCall(0.25f, [&] { value = 6.0f; });
        EXPECT_EQ(Samples(tweener, value, 4), c.expected);
    }
}

TEST(TweenValues, TheDefaultEaseIsQuadraticOut) {
    Tweener tweener;
    EXPECT_EQ(tweener.DefaultEase(), Ease::OutQuad);
    float value = 0.0f;
    tweener.FromTo<float>([&](float v) { value = v; }, 0.0f, 8.0f, 1.0f);
    // Quadratic out at a quarter is 0.4375, and 8 × 0.4375 = 3.5; at a half it is 0.75, giving 6.
    EXPECT_EQ(Samples(tweener, value, 4), (std::vector<float>{3.5f, 6.0f, 7.5f, 8.0f}));
}

TEST(TweenValues, ACurveEasesByMappingProgressToItsValue) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        std::vector<float> expected;
    };
    // Each expected value is ten times the curve at that progress. The ease in-out curve gives 3 ×
    // 0.0625 - 2 × 0.015625 = 0.15625 at a quarter, so 1.5625. The three-key curve is straight
    // between its keys, so half way to 1.5 gives 7.5. The constant curve holds 5 until the last
    // step, which writes 10 regardless of the curve.
    const Case cases[] = {
        {"ease in-out curve", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), {1.5625f, 5.0f, 8.4375f, 10.0f}},
        // Curves that do not end on 1 still complete on the end value.
        {"a curve that overshoots and comes back",
         AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}}),
         {7.5f, 15.0f, 12.5f, 10.0f}},
        {"a curve that ends short of one", AnimationCurve::Constant(0.0f, 1.0f, 0.5f), {5.0f, 5.0f, 5.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        float value = 0.0f;
        tweener.FromTo<float>([&](float v) { value = v; }, 0.0f, 10.0f, 1.0f).SetEase(c.curve);
        const std::vector<float> seen = Samples(tweener, value, 4);
        // Stops the case on a length mismatch, since the loop indexes both vectors with the same
        // counter.
        ASSERT_EQ(seen.size(), c.expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.expected[i], 1e-4f) << "step " << i + 1;
    }
}

TEST(TweenValues, ANamedEaseReplacesACurveEase) {
    Tweener tweener;
    float value = 0.0f;
    tweener.FromTo<float>([&](float v) { value = v; }, 0.0f, 10.0f, 1.0f)
        .SetEase(AnimationCurve::Constant(0.0f, 1.0f, 0.5f))
        .SetEase(Ease::Linear);
    tweener.ManualStep(0.25f, 0.25f);
    // Linear progress gives 2.5 here; the constant curve set first would give 5.
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST(TweenValues, SnappingRoundsToWholeNumbers) {
    Tweener tweener;
    tweener.SetDefaultEase(Ease::Linear);
    Vector2 position;
    float f = 0.0f;
    Vector2 smooth;
    tweener.FromTo<Vector2>([&](Vector2 v) { position = v; }, Vector2{0.0f, 0.0f}, Vector2{10.0f, -5.0f}, 1.0f)
        .SetSnapping(true);
    tweener.FromTo<float>([&](float v) { f = v; }, 0.0f, 3.0f, 1.0f).SetSnapping(true);
    // The same motion without snapping, as a control: it shows that the fractions exist at this
    // progress and that snapping belongs to the single tween.
    tweener.FromTo<Vector2>([&](Vector2 v) { smooth = v; }, Vector2{0.0f, 0.0f}, Vector2{10.0f, -5.0f}, 1.0f);
    tweener.ManualStep(0.375f, 0.375f);
    EXPECT_EQ(position, (Vector2{4.0f, -2.0f}));  // (3.75, -1.875) rounded
    EXPECT_EQ(f, 1.0f);                           // 1.125
    EXPECT_EQ(smooth, (Vector2{3.75f, -1.875f})) << "without snapping nothing is rounded";
}

TEST(TweenValues, IntTweensCountInWholeSteps) {
    // The type-out of a tip: visible characters 0 → count, linearly, over count × 0.03 s.
    Tweener tweener;
    // Starts outside the range 0 to 10, so a recording made before the first write would show up
    // as -1.
    int visible = -1;
    std::vector<int> seen;
    const int count = 10;
    // The duration comes to 0.3 s, and the second argument of SetUpdate makes the tween follow
    // unscaled time. The update callback runs after the setter, so it records the number just
    // written.
    tweener.FromTo<int>([&](int v) { visible = v; }, 0, count, static_cast<float>(count) * 0.03f)
        .SetEase(Ease::Linear)
        .SetUpdate(engine::UpdateMode::Auto, true)
        .OnUpdate([&] { seen.push_back(visible); });
    // Each frame adds 0.07 s. The exact counts are 2.33, 4.67, 7, 9.33 and then past the end,
    // which round to the nearest whole number as 2, 5, 7, 9 and 10. The remaining frames add
    // nothing, because the tween is over.
    for (int frame = 0; frame < 30; ++frame)
        tweener.AutoStep(0.0f, 0.07f);  // time scale 0: the type-out runs on unscaled time
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 7, 9, 10}));
}

}  // namespace tween_value_tests
