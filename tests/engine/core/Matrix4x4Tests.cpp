/*
 * Checks Matrix4x4 against results reached by another route: vector and quaternion arithmetic,
 * products of simpler matrices, or corners of a view volume worked out by hand. The poses in POSES
 * drive the tests of TRS and of its three inverses. The remaining tests cover singular matrices,
 * the order of a product and the two projections.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/core/MathExpect.h"

namespace matrix4x4_tests {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using math_expect::Near;
using math_expect::NearMatrix;

struct Pose {
    const char* name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The scales matter most here: with uneven or negative scale, an inverse that merely turned the
// rotation round would be wrong. No scale is zero, since each of these poses must have an inverse;
// that case is tested separately.
const Pose POSES[] = {
    {"identity", {0, 0, 0}, Quaternion::Identity(), {1, 1, 1}},
    {"moved", {3, -2, 7}, Quaternion::Identity(), {1, 1, 1}},
    {"turned", {0, 0, 0}, Quaternion::Euler(30, 45, 60), {1, 1, 1}},
    {"uniform scale", {1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2}},
    {"non-uniform scale", {-4, 0.5f, 2}, Quaternion::Euler(10, -70, 25), {0.5f, 3, 1.5f}},
    {"mirrored", {1, 1, 1}, Quaternion::Euler(0, 0, 45), {-1, 1, 1}},
};

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 point{1.5f, -2, 0.25f};
    for (const Pose& pose : POSES) {
        SCOPED_TRACE(pose.name);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        const Vector3 expected = pose.position + pose.rotation * Vector3::Scale(pose.scale, point);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected));
        // MultiplyPoint also divides by w, which is 1 for a TRS matrix, so both calls must agree.
        EXPECT_TRUE(Near(m.MultiplyPoint(point), expected));
        EXPECT_TRUE(Near(m.MultiplyVector(point), expected - pose.position));  // no translation for vectors
        // Rotation and translation leave the determinant alone, so it is the product of the
        // scales: 0.5 * 3 * 1.5 = 2.25 for the non-uniform pose and -1 for the mirrored one.
        EXPECT_NEAR(m.Determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
        EXPECT_TRUE(NearMatrix(
            m, Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(pose.rotation) * Matrix4x4::Scale(pose.scale)));
    }
}

TEST(Matrix4x4, EveryInverseOfATrsUndoesIt) {
    for (const Pose& pose : POSES) {
        SCOPED_TRACE(pose.name);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        // Serves as the reference for InverseAffine and InverseTRS below, so it is first checked
        // against the identity from both sides.
        const Matrix4x4 general = m.Inverse();
        EXPECT_TRUE(NearMatrix(m * general, Matrix4x4::Identity()));
        EXPECT_TRUE(NearMatrix(general * m, Matrix4x4::Identity()));
        EXPECT_TRUE(NearMatrix(m.InverseAffine(), general));
        EXPECT_TRUE(NearMatrix(Matrix4x4::InverseTRS(pose.position, pose.rotation, pose.scale), general));
        const Vector3 point{7, -3, 2};
        EXPECT_TRUE(Near(general.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point, 1e-3f));
    }
}

TEST(Matrix4x4, GeneralInverseHandlesProjectionsAndRefusesSingularMatrices) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(projection * projection.Inverse(), Matrix4x4::Identity(), 1e-3f));

    // A y scale of 0 makes the determinant 0, so no inverse exists, and both functions return a
    // default-constructed matrix. InverseTRS is held to less: its elements only have to be finite,
    // with no infinity or NaN from the zero scale.
    const Matrix4x4 flattened = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 30, 0), {1, 0, 1});
    EXPECT_EQ(flattened.Inverse(), Matrix4x4());
    EXPECT_EQ(flattened.InverseAffine(), Matrix4x4());
    const Matrix4x4 inverseTrs = Matrix4x4::InverseTRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1});
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(std::isfinite(inverseTrs.Get(row, column)));
    }
}

TEST(Matrix4x4, ProductAppliesTheRightHandMatrixFirst) {
    const Matrix4x4 a = Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 b = Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(90, 0, 0), {1, 3, 1});
    const Vector3 point{1, 2, 3};
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(point), a.MultiplyPoint3x4(b.MultiplyPoint3x4(point))));
    // Shows that the order matters for these two matrices; if they commuted, the check above would
    // pass for either order.
    EXPECT_FALSE(NearMatrix(a * b, b * a));
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeOntoTheUnitCube) {
    struct Case {
        const char* name;
        Vector3 viewPoint;
        Vector3 expectedClip;
    };
    // Perspective: 90 degrees high, twice as wide as high, near 1, far 11, looking along +Z.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 11);
    // At 90 degrees the half height equals the distance, and the half width is twice that. The
    // near corner is thus (2, 1, 1) and the far one (-22, -11, 11). Depth runs from -1 at the near
    // plane to 1 at the far plane.
    const Case perspectiveCases[] = {
        {"near centre", {0, 0, 1}, {0, 0, -1}},
        {"far centre", {0, 0, 11}, {0, 0, 1}},
        {"near top right", {2, 1, 1}, {1, 1, -1}},
        {"far bottom left", {-22, -11, 11}, {-1, -1, 1}},
    };
    for (const Case& c : perspectiveCases) {
        SCOPED_TRACE(c.name);
        // Needs MultiplyPoint, as the division by w is what brings the wide far plane back to the
        // range -1 to 1.
        EXPECT_TRUE(Near(perspective.MultiplyPoint(c.viewPoint), c.expectedClip, 1e-4f));
    }
    const Matrix4x4 ortho = Matrix4x4::Orthographic(-4, 4, -2, 6, 0.5f, 10.5f);
    // The middle is the average of each pair of planes: (-4 + 4) / 2 = 0, (-2 + 6) / 2 = 2 and
    // (0.5 + 10.5) / 2 = 5.5.
    const Case orthoCases[] = {
        {"near bottom left", {-4, -2, 0.5f}, {-1, -1, -1}},
        {"far top right", {4, 6, 10.5f}, {1, 1, 1}},
        {"middle", {0, 2, 5.5f}, {0, 0, 0}},
    };
    for (const Case& c : orthoCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(ortho.MultiplyPoint(c.viewPoint), c.expectedClip, 1e-5f));
    }
}

}  // namespace matrix4x4_tests
