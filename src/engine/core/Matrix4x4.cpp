/*
 * Builds 4x4 transforms and projections, multiplies and inverts them, and applies them to points
 * and directions. `TRS` and `InverseTRS` both start from `Rotate` and work scale and translation
 * into it directly, without full matrix products. The two general inverses divide cofactors by a
 * determinant and return the zero matrix when that is impossible, so a caller can detect failure
 * by comparing with a default matrix.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 m;
    for (int i = 0; i < 4; ++i)
        m.Set(i, i, 1.0f);
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 m = Identity();
    m.Set(0, 3, offset.x);
    m.Set(1, 3, offset.y);
    m.Set(2, 3, offset.z);
    return m;
}

// Expects a unit quaternion, since nothing is normalised here; any other length gives a matrix
// that is not a pure rotation. For 90 degrees about z, z and w are about 0.7071, so zz and wz are
// 0.5: entry (0, 0) becomes 0 and (1, 0) becomes 1, which turns +x into +y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m = Identity();
    m.Set(0, 0, 1.0f - 2.0f * (yy + zz));
    m.Set(0, 1, 2.0f * (xy - wz));
    m.Set(0, 2, 2.0f * (xz + wy));
    m.Set(1, 0, 2.0f * (xy + wz));
    m.Set(1, 1, 1.0f - 2.0f * (xx + zz));
    m.Set(1, 2, 2.0f * (yz - wx));
    m.Set(2, 0, 2.0f * (xz - wy));
    m.Set(2, 1, 2.0f * (yz + wx));
    m.Set(2, 2, 1.0f - 2.0f * (xx + yy));
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 m = Identity();
    m.Set(0, 0, scale.x);
    m.Set(1, 1, scale.y);
    m.Set(2, 2, scale.z);
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Multiplying whole columns equals R * S, so scale acts along the object's own axes before the
    // rotation.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            m.Set(row, column, m.Get(row, column) * s[column]);
    }
    m.Set(0, 3, position.x);
    m.Set(1, 3, position.y);
    m.Set(2, 3, position.z);
    return m;
}

Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // (T R S)^-1 = S^-1 R^T T^-1.
    const auto reciprocal = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    const Vector3 inverseScale{reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
    // The transpose undoes the rotation only because the quaternion has unit length.
    Matrix4x4 m = Rotate(rotation).Transpose();
    const float s[3] = {inverseScale.x, inverseScale.y, inverseScale.z};
    // Rows are scaled here, where `TRS` scales columns, because the inverse scale stands on the
    // left of the product.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            m.Set(row, column, m.Get(row, column) * s[row]);
    }
    // The translation is the negated position taken through the finished 3x3 part, so this has to
    // follow the scaling loop. With no rotation, scale 2 and position x = 6 it is -3: local 2 goes
    // out to 10, and 10 comes back as 5 - 3 = 2.
    const Vector3 t = m.MultiplyVector(position);
    m.Set(0, 3, -t.x);
    m.Set(1, 3, -t.y);
    m.Set(2, 3, -t.z);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    Matrix4x4 m;
    // The cotangent of half the field of view: at 90 degrees it is 1, so a point with y equal to z
    // lands on the top edge.
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::DEG2RAD * 0.5f);
    const float depth = farPlane - nearPlane;
    m.Set(0, 0, f / aspect);
    m.Set(1, 1, f);
    // With near 1 and far 3 this entry is 2 and the next is -3. Depth 1 then gives -1 / 1 = -1,
    // and depth 3 gives 3 / 3 = 1. The planes must differ, or the division breaks down.
    m.Set(2, 2, (farPlane + nearPlane) / depth);
    m.Set(2, 3, -2.0f * farPlane * nearPlane / depth);
    // Copies view z into w, so the later division by w shrinks distant points. Entry (3, 3) has to
    // stay 0 for this, which is why the matrix starts from zero and not from the identity.
    m.Set(3, 2, 1.0f);
    return m;
}

// Maps each range linearly onto [-1, 1] and leaves w at 1. For left 0 and right 10 the scale is
// 0.2 and the offset -1, so 0 goes to -1 and 10 to 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 m = Identity();
    m.Set(0, 0, 2.0f / (right - left));
    m.Set(1, 1, 2.0f / (top - bottom));
    m.Set(2, 2, 2.0f / (farPlane - nearPlane));
    m.Set(0, 3, -(right + left) / (right - left));
    m.Set(1, 3, -(top + bottom) / (top - bottom));
    m.Set(2, 3, -(farPlane + nearPlane) / (farPlane - nearPlane));
    return m;
}

// With column vectors the right operand acts first: `a * b` applies `b`, then `a`.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 m;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.Get(row, k) * b.Get(k, column);
            m.Set(row, column, sum);
        }
    }
    return m;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 m;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            m.Set(row, column, Get(column, row));
    }
    return m;
}

float Matrix4x4::Determinant() const {
    // Laplace expansion along the first row, with 2x2 minors of the lower two rows shared.
    const float s0 = Get(2, 0) * Get(3, 1) - Get(2, 1) * Get(3, 0);
    const float s1 = Get(2, 0) * Get(3, 2) - Get(2, 2) * Get(3, 0);
    const float s2 = Get(2, 0) * Get(3, 3) - Get(2, 3) * Get(3, 0);
    const float s3 = Get(2, 1) * Get(3, 2) - Get(2, 2) * Get(3, 1);
    const float s4 = Get(2, 1) * Get(3, 3) - Get(2, 3) * Get(3, 1);
    const float s5 = Get(2, 2) * Get(3, 3) - Get(2, 3) * Get(3, 2);
    // Each c is the 3x3 minor of rows 1 to 3 without the column in its number; the alternating
    // signs come in the final sum.
    const float c0 = Get(1, 1) * s5 - Get(1, 2) * s4 + Get(1, 3) * s3;
    const float c1 = Get(1, 0) * s5 - Get(1, 2) * s2 + Get(1, 3) * s1;
    const float c2 = Get(1, 0) * s4 - Get(1, 1) * s2 + Get(1, 3) * s0;
    const float c3 = Get(1, 0) * s3 - Get(1, 1) * s1 + Get(1, 2) * s0;
    return Get(0, 0) * c0 - Get(0, 1) * c1 + Get(0, 2) * c2 - Get(0, 3) * c3;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactors by 2x2 sub-determinants of the upper and lower row pairs.
    const float a0 = Get(0, 0) * Get(1, 1) - Get(0, 1) * Get(1, 0);
    const float a1 = Get(0, 0) * Get(1, 2) - Get(0, 2) * Get(1, 0);
    const float a2 = Get(0, 0) * Get(1, 3) - Get(0, 3) * Get(1, 0);
    const float a3 = Get(0, 1) * Get(1, 2) - Get(0, 2) * Get(1, 1);
    const float a4 = Get(0, 1) * Get(1, 3) - Get(0, 3) * Get(1, 1);
    const float a5 = Get(0, 2) * Get(1, 3) - Get(0, 3) * Get(1, 2);
    const float b0 = Get(2, 0) * Get(3, 1) - Get(2, 1) * Get(3, 0);
    const float b1 = Get(2, 0) * Get(3, 2) - Get(2, 2) * Get(3, 0);
    const float b2 = Get(2, 0) * Get(3, 3) - Get(2, 3) * Get(3, 0);
    const float b3 = Get(2, 1) * Get(3, 2) - Get(2, 2) * Get(3, 1);
    const float b4 = Get(2, 1) * Get(3, 3) - Get(2, 3) * Get(3, 1);
    const float b5 = Get(2, 2) * Get(3, 3) - Get(2, 3) * Get(3, 2);
    // Each a is paired with the b of the two columns it does not use, such as a0 (columns 0, 1)
    // with b5 (columns 2, 3).
    const float det = a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0;
    // The second test catches determinants so small that the reciprocal overflows, for example
    // 1e-39, and also NaN.
    if (det == 0.0f || !std::isfinite(1.0f / det)) return Matrix4x4{};
    const float inv = 1.0f / det;
    Matrix4x4 m;
    // These are the cofactors in transposed position, so swapping row and column indices would
    // yield the transposed inverse.
    m.Set(0, 0, (Get(1, 1) * b5 - Get(1, 2) * b4 + Get(1, 3) * b3) * inv);
    m.Set(0, 1, (-Get(0, 1) * b5 + Get(0, 2) * b4 - Get(0, 3) * b3) * inv);
    m.Set(0, 2, (Get(3, 1) * a5 - Get(3, 2) * a4 + Get(3, 3) * a3) * inv);
    m.Set(0, 3, (-Get(2, 1) * a5 + Get(2, 2) * a4 - Get(2, 3) * a3) * inv);
    m.Set(1, 0, (-Get(1, 0) * b5 + Get(1, 2) * b2 - Get(1, 3) * b1) * inv);
    m.Set(1, 1, (Get(0, 0) * b5 - Get(0, 2) * b2 + Get(0, 3) * b1) * inv);
    m.Set(1, 2, (-Get(3, 0) * a5 + Get(3, 2) * a2 - Get(3, 3) * a1) * inv);
    m.Set(1, 3, (Get(2, 0) * a5 - Get(2, 2) * a2 + Get(2, 3) * a1) * inv);
    m.Set(2, 0, (Get(1, 0) * b4 - Get(1, 1) * b2 + Get(1, 3) * b0) * inv);
    m.Set(2, 1, (-Get(0, 0) * b4 + Get(0, 1) * b2 - Get(0, 3) * b0) * inv);
    m.Set(2, 2, (Get(3, 0) * a4 - Get(3, 1) * a2 + Get(3, 3) * a0) * inv);
    m.Set(2, 3, (-Get(2, 0) * a4 + Get(2, 1) * a2 - Get(2, 3) * a0) * inv);
    m.Set(3, 0, (-Get(1, 0) * b3 + Get(1, 1) * b1 - Get(1, 2) * b0) * inv);
    m.Set(3, 1, (Get(0, 0) * b3 - Get(0, 1) * b1 + Get(0, 2) * b0) * inv);
    m.Set(3, 2, (-Get(3, 0) * a3 + Get(3, 1) * a1 - Get(3, 2) * a0) * inv);
    m.Set(3, 3, (Get(2, 0) * a3 - Get(2, 1) * a1 + Get(2, 2) * a0) * inv);
    return m;
}

// Does not read the last row; a projection passed here would silently lose it.
Matrix4x4 Matrix4x4::InverseAffine() const {
    const float a = Get(0, 0), b = Get(0, 1), c = Get(0, 2);
    const float d = Get(1, 0), e = Get(1, 1), f = Get(1, 2);
    const float g = Get(2, 0), h = Get(2, 1), i = Get(2, 2);
    // These first-row cofactors serve twice: for the determinant and as the first column of the
    // result.
    const float co00 = e * i - f * h;
    const float co01 = f * g - d * i;
    const float co02 = d * h - e * g;
    const float det = a * co00 + b * co01 + c * co02;
    if (det == 0.0f || !std::isfinite(1.0f / det)) return Matrix4x4{};
    const float inv = 1.0f / det;
    Matrix4x4 m = Identity();
    m.Set(0, 0, co00 * inv);
    m.Set(0, 1, (c * h - b * i) * inv);
    m.Set(0, 2, (b * f - c * e) * inv);
    m.Set(1, 0, co01 * inv);
    m.Set(1, 1, (a * i - c * g) * inv);
    m.Set(1, 2, (c * d - a * f) * inv);
    m.Set(2, 0, co02 * inv);
    m.Set(2, 1, (b * g - a * h) * inv);
    m.Set(2, 2, (a * e - b * d) * inv);
    // Undoing p' = A * p + t gives p = A^-1 * p' - A^-1 * t, so the 3x3 part must be complete
    // before this line.
    const Vector3 t = m.MultiplyVector({Get(0, 3), Get(1, 3), Get(2, 3)});
    m.Set(0, 3, -t.x);
    m.Set(1, 3, -t.y);
    m.Set(2, 3, -t.z);
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 affine{Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
                         Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
                         Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
    const float w = Get(3, 0) * p.x + Get(3, 1) * p.y + Get(3, 2) * p.z + Get(3, 3);
    // A point with w = 0 has no finite image, so the undivided coordinates are returned.
    if (w == 0.0f) return affine;
    // A negative w is divided as well: under `Perspective`, a point behind the camera comes out
    // mirrored in x and y.
    return affine / w;
}

// Agrees with `MultiplyPoint` only when the last row is (0, 0, 0, 1), as there is no division by
// w.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
            Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
            Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// The result is not normalised, so scale changes a direction's length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z, Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

}  // namespace engine
