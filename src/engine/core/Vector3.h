#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

/// A 3D vector of floats: positions, directions and scales in the left-handed world (+X right, +Y up,
/// +Z forward).
///
/// A plain value type. Equality is exact; compare with a tolerance where rounding can differ.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 xy, float zValue) : x(xy.x), y(xy.y), z(zValue) {}

    constexpr Vector2 ToVector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The unit vector in the same direction; zero for vectors too short to have a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        if (length > 1e-5f) return {x / length, y / length, z / length};
        return Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// The left-handed cross product: Cross(Right, Up) is Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// `t` is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        const float s = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, s);
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Steps `current` towards `target` by at most `maxDistanceDelta`, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    /// The unsigned angle between two directions in degrees; 0 when either is too short.
    static float Angle(Vector3 from, Vector3 to);
    /// The vector shortened to `maxLength` when it is longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// The part of `v` along `onNormal` (zero when the normal is too short).
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    /// `v` with its part along `planeNormal` removed.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace engine
