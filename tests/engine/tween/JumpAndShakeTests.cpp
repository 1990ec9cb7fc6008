/*
 * Checks two tween kinds that move a value along a path and must leave it exactly on a known
 * point: a jump on its end, a shake on its start. Tests either step a Tweener by hand and read the
 * value through the getter and setter it was given, or call the drivers' own Lift and ShakePath
 * directly. Shakes draw from a seeded random stream, so the order in which they are made after
 * SetSeed decides their swings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/TweenRandom.h"
#include "engine/tween/Tweener.h"

namespace jump_and_shake_tests {

using engine::Ease;
using engine::Tween;
using engine::Tweener;
using engine::Vector2;
using engine::Vector3;

// Compares per axis with a small tolerance, for values in mid-flight; end points are compared
// exactly where they must be hit.
void ExpectNear(Vector3 got, Vector3 expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-4f) << what;
}

TEST(Jump, ArcsOverTheStraightLineAndLandsExactlyOnTheEnd) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        float height;
        int jumps;
        // After each half second of a two-second linear jump.
        std::vector<Vector3> expected;
    };
    // Each expected point is the straight line plus a parabola on y, 4 × height × p × (1 - p),
    // with p the progress within the hop. One hop of height 4 at a quarter: 4 × 4 × 0.25 × 0.75 =
    // 3. Two hops up the slope at a quarter: p is 0.5, so the lift is 2, and the line adds 0.5,
    // giving 2.5.
    const Case cases[] = {
        {"one hop backwards, as a boss thrown off the car",
         {1.0f, 0.0f, 10.0f},
         {1.0f, 0.0f, 6.0f},
         4.0f,
         1,
         {{1.0f, 3.0f, 9.0f}, {1.0f, 4.0f, 8.0f}, {1.0f, 3.0f, 7.0f}, {1.0f, 0.0f, 6.0f}}},
        {"two hops up a slope",
         {0.0f, 0.0f, 0.0f},
         {4.0f, 2.0f, 0.0f},
         2.0f,
         2,
         {{1.0f, 2.5f, 0.0f}, {2.0f, 1.0f, 0.0f}, {3.0f, 3.5f, 0.0f}, {4.0f, 2.0f, 0.0f}}},
        {"no hops count as one",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 4.0f},
         1.0f,
         0,
         {{0.0f, 0.75f, 1.0f}, {0.0f, 1.0f, 2.0f}, {0.0f, 0.75f, 3.0f}, {0.0f, 0.0f, 4.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        Vector3 position = c.start;
        // The start is not passed in; the tween gets it by reading position through the getter, so
        // position must already hold c.start.
        tweener.Jump([&] { return position; }, [&](Vector3 v) { position = v; }, c.end, c.height, c.jumps, 2.0f)
            .SetEase(Ease::Linear);
        for (const Vector3& expected : c.expected) {
            tweener.ManualStep(0.5f, 0.5f);
            ExpectNear(position, expected, "position");
        }
        // Equality is exact, so the last step has to write the end itself and not a rounded sum.
        EXPECT_EQ(position, c.end);
        EXPECT_EQ(tweener.ActiveCount(), 0u);
    }
}

TEST(Jump, PeakHeightIsReachedHalfwayThroughEachHop) {
    struct Case {
        float progress;
        int jumps;
        float expected;
    };
    // Progress covers the whole jump, so the peak of one hop among three is at 1/6. An eighth of a
    // single hop gives 4 × 4 × 0.125 × 0.875 = 1.75, which tells a parabola from a sine or a
    // triangle.
    const Case cases[] = {
        {0.0f, 1, 0.0f}, {0.5f, 1, 4.0f},  {1.0f, 1, 0.0f},        {0.25f, 2, 4.0f},
        {0.5f, 2, 0.0f}, {0.75f, 2, 4.0f}, {1.0f / 6.0f, 3, 4.0f}, {0.125f, 1, 1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << ", " << c.jumps << " hops");
        EXPECT_NEAR(engine::detail::JumpDriver::Lift(c.progress, 4.0f, c.jumps), c.expected, 1e-4f);
    }
}

// The values a 0.8 s shake gives at each of `steps` equal steps, for a tweener with `seed`, and last the
// value after a step well past its end.
template <class V>
std::vector<V> ShakeSamples(std::uint64_t seed, V start, float randomness, bool fadeOut, int steps,
                            bool snapping = false) {
    // A fresh tweener per call keeps the random stream free of earlier draws, so equal arguments
    // give equal samples.
    Tweener tweener;
    tweener.SetSeed(seed);
    V value = start;
    const float duration = 0.8f;
    tweener.Shake<V>([&] { return value; }, [&](V v) { value = v; }, duration, 10.0f, 50, randomness, fadeOut)
        .SetSnapping(snapping);
    std::vector<V> seen;
    for (int i = 0; i < steps; ++i) {
        tweener.ManualStep(duration / static_cast<float>(steps), duration / static_cast<float>(steps));
        seen.push_back(value);
    }
    // The equal steps may add up to slightly less than the duration in floats; this extra second
    // puts the shake past its end whatever the rounding.
    tweener.ManualStep(1.0f, 1.0f);
    seen.push_back(value);
    EXPECT_EQ(tweener.ActiveCount(), 0u) << "the shake ends after its duration";
    return seen;
}

TEST(Shake, EndsExactlyOnTheStartValue) {
    struct Case {
        const char* name;
        bool fadeOut;
        bool snapping;
    };
    const Case cases[] = {{"fading", true, false}, {"not fading", false, false}, {"snapped", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both starts have whole coordinates, so a snapped shake can still end exactly on them.
        const Vector2 start2{100.0f, -40.0f};
        const std::vector<Vector2> flat = ShakeSamples<Vector2>(7, start2, 50.0f, c.fadeOut, 64, c.snapping);
        EXPECT_EQ(flat.back(), start2);
        // With 64 steps and the extra one there are 65 samples; index 32 is just past the middle,
        // away from both ends where the offset is zero.
        EXPECT_NE(flat[flat.size() / 2], start2) << "and it does move in between";

        const Vector3 start3{1.0f, 2.0f, 3.0f};
        const std::vector<Vector3> deep = ShakeSamples<Vector3>(7, start3, 50.0f, c.fadeOut, 64, c.snapping);
        EXPECT_EQ(deep.back(), start3);
        bool leftThePlane = false;
        // One sample off the start's z is enough: rounding or a swing that happens to lie flat may
        // leave others on it.
        for (const Vector3& v : deep)
            leftThePlane = leftThePlane || v.z != start3.z;
        EXPECT_TRUE(leftThePlane) << "a Vector3 shake also swings out of the x-y plane";
        if (c.snapping) {
            for (const Vector2& v : flat)
                EXPECT_TRUE(v.x == std::round(v.x) && v.y == std::round(v.y)) << v.x << ", " << v.y;
        }
    }
}

TEST(Shake, IsTheSameForTheSameSeedAndDiffersForAnother) {
    const Vector2 start{0.0f, 0.0f};
    const std::vector<Vector2> first = ShakeSamples<Vector2>(42, start, 50.0f, true, 50);
    // Compares the samples exactly, since a replay from the same seed repeats the same arithmetic.
    EXPECT_EQ(ShakeSamples<Vector2>(42, start, 50.0f, true, 50), first);
    EXPECT_NE(ShakeSamples<Vector2>(43, start, 50.0f, true, 50), first);

    // Two shakes in a row draw different swings from the one stream; reseeding replays them.
    Tweener tweener;
    Vector2 a;
    Vector2 b;
    tweener.SetSeed(5);
    tweener.Shake<Vector2>([&] { return a; }, [&](Vector2 v) { a = v; }, 1.0f, 10.0f, 10, 90.0f, false);
    tweener.Shake<Vector2>([&] { return b; }, [&](Vector2 v) { b = v; }, 1.0f, 10.0f, 10, 90.0f, false);
    // Stops well before the one-second end, where both values would be back at zero and could not
    // differ.
    tweener.ManualStep(0.35f, 0.35f);
    EXPECT_NE(a, b);
    const Vector2 firstA = a;
    tweener.KillAll();
    // The new shake reads its start through the getter, so a must be back at its first value or
    // the replay would be shifted by the old offset.
    a = Vector2{};
    tweener.SetSeed(5);
    // Only the first shake is made again: it matches because it once more takes the first draws
    // after the seed.
    tweener.Shake<Vector2>([&] { return a; }, [&](Vector2 v) { a = v; }, 1.0f, 10.0f, 10, 90.0f, false);
    tweener.ManualStep(0.35f, 0.35f);
    EXPECT_EQ(a, firstA);
}

TEST(Shake, SwingsStayWithinTheStrengthAndFadeOut) {
    // The interface's label shake: 0.8 s, strength 10, 50 swings a second, randomness 50, fading out.
    engine::detail::TweenRandom random(11);
    // 0.8 s × 50 per second gives 40 swings, hence 41 points. The last argument keeps the path in
    // the x-y plane.
    const auto path = engine::detail::ShakePath::Make(random, 0.8f, 10.0f, 50, 50.0f, true, true);
    const std::vector<Vector3>& points = path.Points();
    ASSERT_EQ(points.size(), 41u) << "40 swings, from the start and back to it";
    EXPECT_EQ(points.front(), Vector3::Zero());
    EXPECT_EQ(points.back(), Vector3::Zero());
    // The two end points are left out: they have zero length, so neither the size formula nor a
    // direction applies to them.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "swing " << i);
        // The size falls in a straight line with the index: 9.75 at swing 1, 5 at swing 20, 0.25
        // at swing 39.
        EXPECT_NEAR(points[i].Magnitude(), 10.0f * static_cast<float>(40 - i) / 40.0f, 1e-3f);
        EXPECT_EQ(points[i].z, 0.0f);
        if (i > 1) {
            // Each swing heads back across the start, turned by at most the randomness.
            const float cosine = Vector3::Dot(points[i].Normalized(), points[i - 1].Normalized());
            // A straight reversal is 180 degrees; turned by at most 50 it is still 130 or more
            // from the previous swing, and a larger angle has a smaller cosine.
            EXPECT_LE(cosine, std::cos(130.0f * 3.14159265f / 180.0f) + 1e-4f);
        }
    }
    // Without randomness the swings go back and forth on one line.
    const auto line = engine::detail::ShakePath::Make(random, 1.0f, 5.0f, 8, 0.0f, false, true);
    for (std::size_t i = 2; i + 1 < line.Points().size(); ++i)
        EXPECT_NEAR(Vector3::Dot(line.Points()[i].Normalized(), line.Points()[i - 1].Normalized()), -1.0f, 1e-4f);

    // Starting from zero makes each sample its own offset, so its magnitude can be held against
    // the strength.
    const std::vector<Vector2> seen = ShakeSamples<Vector2>(3, Vector2{}, 50.0f, true, 80);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        EXPECT_LE(seen[i].Magnitude(), 10.0f + 1e-3f);
        if (i >= 60) {
            // 2.75 is the size of swing 29, 10 × 11 / 40. Swing 30, three quarters through, has
            // 2.5, so the bound leaves a little room.
            EXPECT_LE(seen[i].Magnitude(), 2.75f + 1e-3f) << "the last quarter is faded to a quarter";
        }
    }
}

TEST(Shake, AShortOrStillShakeDoesNotMisbehave) {
    engine::detail::TweenRandom random(1);
    // At 50 swings a second these durations give 0, 0.5 and -50 swings. The floor of two segments
    // keeps a start, one swing and the return.
    for (const float duration : {0.0f, 0.01f, -1.0f}) {
        const auto path = engine::detail::ShakePath::Make(random, duration, 10.0f, 50, 50.0f, true, false);
        EXPECT_EQ(path.Points().size(), 3u) << "two segments at least";
        ExpectNear(path.OffsetAt(1.0f), Vector3::Zero(), "end");
        // NaN compares false with every number, so ordinary range checks can let it through to an
        // index or a blend; here it must give no offset.
        ExpectNear(path.OffsetAt(std::nanf("")), Vector3::Zero(), "NaN progress");
    }
}

}  // namespace jump_and_shake_tests
