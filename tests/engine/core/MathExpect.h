/*
 * Lets tests compare engine maths values with a tolerance and read the values when a comparison
 * fails. The comparisons return an AssertionResult for use inside EXPECT_TRUE, which prints the
 * message they carry, and they build that message with the stream operators defined first.
 * Everything is an inline function, so several test files can include the header without duplicate
 * definitions.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Printers so failures show values, and tolerant comparisons for results that pass through trigonometry.
namespace engine {

// These operators have to sit in the namespace of the types they print: GoogleTest finds them
// through argument-dependent lookup, and so do the messages in math_expect.
inline std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

}  // namespace engine

namespace math_expect {

// The tolerance holds for each axis separately, not for the distance, so a point off by the full
// tolerance on all three axes still passes. A NaN component fails, because a comparison with NaN
// is false.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    const engine::Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-4f) {
    const engine::Vector2 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The default tolerance is ten times wider than the one for vectors. Position and size are
// compared separately, so a shifted rectangle of the right size fails.
inline ::testing::AssertionResult Near(const engine::Rect& actual, const engine::Rect& expected,
                                       float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance &&
        std::fabs(actual.height - expected.height) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

/// Same rotation (q and -q count as equal), within `degrees`.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                               float degrees = 0.01f) {
    // Comparing the angle between the rotations, not their components, is what lets q and -q
    // match, as their components all have opposite signs.
    const float angle = engine::Quaternion::Angle(actual, expected);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << angle << " degrees away from " << expected;
}

inline ::testing::AssertionResult NearMatrix(const engine::Matrix4x4& actual, const engine::Matrix4x4& expected,
                                             float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Returns at the first element out of tolerance, going row by row, so the message
            // names one element even when several differ.
            if (std::fabs(actual.Get(row, column) - expected.Get(row, column)) > tolerance) {
                return ::testing::AssertionFailure()
                       << "element (" << row << ", " << column << ") is " << actual.Get(row, column) << ", expected "
                       << expected.Get(row, column);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

/// Two angles in degrees that name the same direction, within `tolerance`.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-2f) {
    // fmod drops whole turns, and a rest above 180 is measured the other way round. For -90 and
    // 270 the difference 360 becomes 0, a match; for 350 and 10 it is 340, which becomes 20 and
    // fails.
    float d = std::fmod(std::fabs(actual - expected), 360.0f);
    if (d > 180.0f) d = 360.0f - d;
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

}  // namespace math_expect
