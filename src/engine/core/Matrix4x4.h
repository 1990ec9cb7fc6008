#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A 4x4 float matrix acting on column vectors (p' = M * p), stored column by column.
///
/// Transforms build their local-to-world matrices from `TRS` (translate * rotate * scale). The projection
/// helpers are for cameras whose view space looks along +Z (the left-handed world unchanged): they map the
/// near plane to clip depth -1 and the far plane to +1.
class Matrix4x4 {
public:
    /// The zero matrix.
    constexpr Matrix4x4() = default;

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// The exact inverse of TRS(position, rotation, scale) built from its parts; a zero scale component
    /// gives a zero row instead of infinities.
    static Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// `fovYDegrees` is the full vertical field of view; `aspect` is width / height.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float Get(int row, int column) const { return _m[Index(row, column)]; }
    void Set(int row, int column, float value) { _m[Index(row, column)] = value; }
    Vector3 GetColumn3(int column) const { return {Get(0, column), Get(1, column), Get(2, column)}; }

    float Determinant() const;
    /// The general inverse; the zero matrix when this one cannot be inverted.
    Matrix4x4 Inverse() const;
    /// The inverse of a matrix whose last row is (0, 0, 0, 1), as every transform matrix is; cheaper and more
    /// precise than `Inverse`. The zero matrix when the 3x3 part cannot be inverted.
    Matrix4x4 InverseAffine() const;
    Matrix4x4 Transpose() const;

    /// A point through the full matrix, divided by the resulting w (projections included).
    Vector3 MultiplyPoint(Vector3 point) const;
    /// A point through the affine part only (rotation, scale and translation).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// A direction through the 3x3 part: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a._m == b._m; }
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

private:
    static constexpr std::size_t Index(int row, int column) {
        return static_cast<std::size_t>(column) * 4 + static_cast<std::size_t>(row);
    }

    std::array<float, 16> _m{};
};

}  // namespace engine
