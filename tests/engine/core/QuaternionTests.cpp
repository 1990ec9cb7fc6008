/*
 * Checks the rotation conventions that code using these quaternions relies on: the order of Euler
 * angles, the range they read back in, the upright look rotation, and interpolation the short way
 * round. Most tests loop over a table of inputs and expected values and name the failing row with
 * a trace. Rotations are compared through SameRotation rather than component by component, because
 * q and -q stand for one rotation. Where the same Euler angles can be written in two ways, the
 * angles are built back into a quaternion and that is compared instead.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/core/MathExpect.h"
#include "engine/core/Matrix4x4.h"

namespace quaternion_tests {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using math_expect::Near;
using math_expect::SameAngle;
using math_expect::SameRotation;

// Each case separates the orders: applying the same three angles in any order but Z, X, Y moves the
// vector somewhere else.
TEST(Quaternion, EulerRollsFirstThenPitchesThenYaws) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 vector;
        Vector3 expected;
    };
    // The rows with two or more angles show the order. For (0, 90, 90) on right, the roll turns
    // right to up and the yaw about up leaves it there; with the yaw first, right would go to back
    // and the roll would leave it at back. For (90, 90, 90) right goes to up, then forward, then
    // right again.
    const Case cases[] = {
        {"yaw turns forward to the right", {0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {"pitch turns forward down", {90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {"roll turns right up", {0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {"pitch before yaw", {90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {"roll before yaw", {0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {"roll before pitch", {90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {"all three", {90, 90, 90}, Vector3::Right(), Vector3::Right()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.vector, c.expected));
        // The same thing spelled out: Y * X * Z.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler), composed));
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Angles are taken modulo 360, so -30 reads as 330, 370 as 10 and 720 as 0. The rows keep to
    // pitches away from 90 and 270, where yaw and roll can be told apart.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 720}, {10, 10, 0}},
        {{80, 200, 300}, {80, 200, 300}},
        {{300, 10, 170}, {300, 10, 170}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 0, 180}, {0, 0, 180}},
        {{0.001f, 359.999f, 0}, {0.001f, 359.999f, 0}},
        // A pitch past 90 is read back as the equivalent pitch below 90, with yaw and roll turned half way.
        {{100, 0, 0}, {80, 180, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 read = q.EulerAngles();
        // The range is half open and is checked apart from the values: an angle of exactly 360
        // fails here, so a full turn has to read as 0.
        for (float angle : {read.x, read.y, read.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        EXPECT_TRUE(SameAngle(read.x, c.expected.x)) << read;
        EXPECT_TRUE(SameAngle(read.y, c.expected.y)) << read;
        EXPECT_TRUE(SameAngle(read.z, c.expected.z)) << read;
        // The angles may differ from those put in, as (100, 0, 0) reads (80, 180, 180), but they
        // must build the same rotation again.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q));
    }
}

// At a pitch of 90 or -90 yaw and roll turn about the same vertical axis, so only their
// combination can be recovered. Euler(90, 30, 20) equals Euler(90, 10, 0), and Euler(-90, 30, 20)
// equals Euler(-90, 50, 0). That is why the table gives an expected pitch only, and the other two
// angles are judged by the rotation they rebuild.
TEST(Quaternion, EulerAnglesStraightUpOrDownPutTheTurnIntoYaw) {
    struct Case {
        Vector3 euler;
        float expectedPitch;
    };
    const Case cases[] = {
        {{90, 30, 20}, 90},
        {{-90, 30, 20}, 270},
        {{90, 0, 45}, 90},
        {{89.9999f, 10, 10}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler);
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 read = q.EulerAngles();
        // The margin of 0.01 lets a pitch of 89.9999 read back as itself or as a full 90.
        EXPECT_TRUE(SameAngle(read.x, c.expectedPitch, 0.01f)) << read;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q, 0.05f)) << read;
    }
}

TEST(Quaternion, LookRotationFacesTheDirectionWithUpUpright) {
    struct Case {
        const char* name;
        Vector3 forward;
        Vector3 up;
        Vector3 expectedEuler;
    };
    // Neither input has to be of unit length, as {5, 0, 0} shows. Only the part of up that is
    // perpendicular to forward counts: with forward along x, {1, 1, 0} acts like {0, 1, 0}. When
    // up is parallel to forward it gives no roll, and the result is the plain pitch of 90 or 270
    // with no yaw. A zero forward gives the identity.
    const Case cases[] = {
        {"ahead", Vector3::Forward(), Vector3::Up(), {0, 0, 0}},
        {"right", {5, 0, 0}, Vector3::Up(), {0, 90, 0}},
        {"behind", Vector3::Back(), Vector3::Up(), {0, 180, 0}},
        {"left", Vector3::Left(), Vector3::Up(), {0, 270, 0}},
        {"down-forward", {0, -1, 1}, Vector3::Up(), {45, 0, 0}},
        {"rolled: up to the right", Vector3::Forward(), Vector3::Right(), {0, 0, 270}},
        {"up not perpendicular", Vector3::Right(), {1, 1, 0}, {0, 90, 0}},
        {"straight down, up parallel", Vector3::Down(), Vector3::Up(), {90, 0, 0}},
        {"straight up, up parallel", Vector3::Up(), Vector3::Up(), {270, 0, 0}},
        {"no direction", Vector3::Zero(), Vector3::Up(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.expectedEuler))) << q.EulerAngles();
        // A zero forward has no direction to compare with, so that row is covered by the rotation
        // check alone.
        if (c.forward != Vector3::Zero()) {
            EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        }
    }
}

TEST(Quaternion, RotatingAVectorMatchesTheRotationMatrix) {
    const Quaternion rotations[] = {Quaternion::Euler(30, 45, 60), Quaternion::Euler(-100, 20, 250),
                                    Quaternion::AngleAxis(33, {1, 2, 3}), Quaternion::Identity()};
    const Vector3 vectors[] = {{1, 0, 0}, {0, 2, 0}, {-3, 4, 5}, {0.5f, -0.25f, 8}};
    // Each product is checked against the matrix built from the same quaternion, for an unchanged
    // length, and by turning it back with the inverse.
    for (const Quaternion& q : rotations) {
        for (const Vector3& v : vectors) {
            SCOPED_TRACE(testing::Message() << q << " * " << v);
            const Vector3 rotated = q * v;
            EXPECT_TRUE(Near(rotated, Matrix4x4::Rotate(q).MultiplyVector(v)));
            EXPECT_NEAR(rotated.Magnitude(), v.Magnitude(), 1e-4f);
            EXPECT_TRUE(Near(q.Inverse() * rotated, v));
        }
    }
    // Composition applies the right-hand rotation first.
    const Quaternion a = Quaternion::Euler(0, 90, 0);
    const Quaternion b = Quaternion::Euler(90, 0, 0);
    // The two factors do not commute, so this notices a swapped order: b pitches forward to down
    // and a's yaw leaves it there, while a first would turn forward to right and b would leave
    // that.
    EXPECT_TRUE(Near((a * b) * Vector3::Forward(), a * (b * Vector3::Forward())));
    EXPECT_TRUE(SameRotation(a * a.Inverse(), Quaternion::Identity()));
}

TEST(Quaternion, AngleIsPreciseForSmallAndLargeTurns) {
    struct Case {
        Quaternion a;
        Quaternion b;
        float expected;
    };
    // The 0.01 degree row rules out taking a plain arc cosine of the dot product in floats. The
    // cosine of half that angle is about 1 - 4e-9, which rounds to 1 and would read as 0 degrees,
    // outside the tolerance of 0.002. The row from 350 to 10 must give 20 and not 340.
    const Case cases[] = {
        {Quaternion::Identity(), Quaternion::Euler(0, 0.01f, 0), 0.01f},
        {Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 20},
        {Quaternion::Identity(), Quaternion::Euler(0, 180, 0), 180},
        {Quaternion::Euler(10, 20, 30), Quaternion::Euler(10, 20, 30), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.expected, 2e-3f);
    }
    // q and -q are the same rotation.
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // Flipping every sign turns the dot product from 1 to -1, which must still count as no turn at
    // all.
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
}

TEST(Quaternion, SlerpAndRotateTowardsTakeTheShortestPath) {
    // The two yaws lie 20 degrees apart across zero. The short way has its middle at yaw 0, the
    // long way at 180, so the halfway checks tell them apart.
    const Quaternion from = Quaternion::Euler(0, 350, 0);
    const Quaternion to = Quaternion::Euler(0, 10, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));  // t is clamped
    // A quarter of a 90 degree turn is 22.5 degrees, so equal steps of t give equal angles.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.25f),
                             Quaternion::Euler(0, 22.5f, 0)));
    // The same target written as -q is reached the short way too.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Identity()));

    struct Case {
        float maxDegrees;
        float expectedYaw;
    };
    // Starting at yaw 350, a step of 5 gives 355 and one of 19.9 gives 9.9. Steps of 20 or more
    // end on the target at 10 without passing it, and a step of 0 stays put.
    const Case cases[] = {{5, 355}, {10, 0}, {19.9f, 9.9f}, {20, 10}, {90, 10}, {0, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDegrees);
        EXPECT_TRUE(
            SameRotation(Quaternion::RotateTowards(from, to, c.maxDegrees), Quaternion::Euler(0, c.expectedYaw, 0)));
    }
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Opposite directions such as up and down have a zero cross product, so the axis must come
    // from somewhere else; any perpendicular one will do, since only the end direction is checked.
    // The last row is already aligned and needs no turn.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-3, 0.5f, 2}}, {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},    {{0, 0, 2}, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " onto " << c.to);
        // Both sides are normalized because a rotation keeps lengths and the inputs differ in
        // theirs: {1, 2, 3} is about 3.74 long and its target about 3.64.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized()));
    }
}

}  // namespace quaternion_tests
