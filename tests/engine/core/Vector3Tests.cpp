/*
 * Checks the vector arithmetic with small numbers that can be worked out by hand, including the
 * inputs that have no direction. It fixes the handedness of the axes through the cross product,
 * the stopping rule of MoveTowards, and the clamping in the length and interpolation helpers. A
 * few checks cover the matching Vector2 functions.
 */
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include "engine/core/MathExpect.h"
#include "engine/core/Vector2.h"

namespace vector3_tests {

using engine::Vector2;
using engine::Vector3;
using math_expect::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        const char* name;
        Vector3 a;
        Vector3 b;
        Vector3 expected;
    };
    // Right cross up gives forward, swapping the operands flips the sign, and parallel vectors
    // give zero. Lengths multiply: 2 along x and 3 along y give 6 along z.
    const Case cases[] = {
        {"right x up", Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {"up x forward", Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {"forward x right", Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {"up x right", Vector3::Up(), Vector3::Right(), Vector3::Back()},
        {"parallel", Vector3{2, 0, 0}, Vector3{5, 0, 0}, Vector3::Zero()},
        {"scaled", Vector3{2, 0, 0}, Vector3{0, 3, 0}, Vector3{0, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
    }
}

TEST(Vector3, MoveTowardsStepsAndNeverOvershoots) {
    struct Case {
        Vector3 current;
        Vector3 target;
        float maxDelta;
        Vector3 expected;
    };
    // {3, 4, 0} is 5 away, so a step of 2.5 covers half, {1.5, 2, 0}, and a step of 10 stops at
    // the target. When current equals target the distance is 0 and must not be divided by.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},      {{0, 0, 0}, {3, 4, 0}, 10, {3, 4, 0}},
        {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}}, {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
        {{0, 0, 0}, {0, 0, 5}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
    }
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
}

TEST(Vector3, LengthsDirectionsAndAngles) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).Magnitude(), 13.0f);
    EXPECT_EQ(Vector3(3, 4, 12).SqrMagnitude(), 169.0f);
    EXPECT_TRUE(Near(Vector3(0, 0, 7).Normalized(), Vector3::Forward()));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());  // too short to have a direction
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    // The points differ by {3, 4, 0}, which is 5 long.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), {0, 0, -3}), 180.0f, 1e-3f);
    // A zero vector has no angle to anything; the result is 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    // t is clamped to 1, so 2 gives the end point and not {20, 40, 60}.
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30}));
    // Removes the part along the normal, here y.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::Up()), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}));
}

}  // namespace vector3_tests
