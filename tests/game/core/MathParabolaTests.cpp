/*
 * Evaluates MathParabola at chosen times and compares the points with hand-computed ones, in three
 * dimensions and in two.
 */
#include "game/core/MathParabola.h"

#include <gtest/gtest.h>

namespace math_parabola_tests {

using engine::Vector2;
using engine::Vector3;
using game::MathParabola;

TEST(MathParabola, AJumpPeaksHalfwayAboveTheLineBetweenItsEnds) {
    const Vector3 start{0, 1, 0};
    const Vector3 end{10, 3, 20};
    struct Case {
        float t;
        Vector3 expected;
    };
    // The expected heights fit the straight line plus 4 * height * t * (1 - t). With height 4, t =
    // 0.25 adds 16 * 0.25 * 0.75 = 3, and t = 1.5 adds 16 * 1.5 * -0.5 = -12.
    const Case cases[] = {
        {0.0f, {0, 1, 0}},
        {0.5f, {5, 2 + 4, 10}},  // height 4 on top of the midpoint's 2
        {0.25f, {2.5f, 1.5f + 3, 5}},
        {1.0f, {10, 3, 20}},
        {1.5f, {10, 3 - 12, 20}},  // the ground stops at the end; the arc keeps falling
    };
    for (const Case& c : cases) {
        const Vector3 p = MathParabola::Parabola(start, end, 4.0f, c.t);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.t;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.t;
        EXPECT_FLOAT_EQ(p.z, c.expected.z) << c.t;
    }
    const Vector2 flat = MathParabola::Parabola(Vector2{0, 0}, Vector2{8, 2}, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(flat.x, 4.0f);
    EXPECT_FLOAT_EQ(flat.y, 1.0f + 2.0f);
}

}  // namespace math_parabola_tests
