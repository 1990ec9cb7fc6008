/*
 * Supplies 2D float arithmetic that is defined wholly in the header. The length functions build on
 * one another: Magnitude takes the root of SqrMagnitude, and Normalized and Distance go through
 * Magnitude. Functions that reach std::sqrt are not constexpr, while the component-wise ones are.
 * Compound assignments change the vector in place, and the other operations return a new value.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 2D vector of floats: interface positions, sizes and anchors in pixels, pointer positions.
///
/// A plain value type. Equality is exact; compare with a tolerance where rounding can differ.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The unit vector in the same direction; zero for vectors too short to have a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // The threshold keeps the division away from zero; a NaN length also fails the test and
        // gives zero. (3, 4) has length 5 and becomes (0.6, 0.8).
        if (length > 1e-5f) return {x / length, y / length};
        return Zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Each component is chosen on its own, so the result can be neither input: Min((1, 5), (3, 2))
    // is (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    /// `t` is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        const float s = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, s);
    }
    // A `t` outside [0, 1] extrapolates: from 0 to 10, 1.5 gives 15. Rounding can leave the result
    // at `t` = 1 slightly off `b`.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Steps `current` towards `target` by at most `maxDistanceDelta`, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 toTarget{target.x - current.x, target.y - current.y};
        const float distanceSquared = toTarget.SqrMagnitude();
        // The zero test prevents a division by zero below. The sign test is needed because
        // squaring would make a step of -5 look like 5 and snap to the target. Returning `target`
        // itself lets callers detect arrival with ==.
        if (distanceSquared == 0.0f ||
            (maxDistanceDelta >= 0.0f && distanceSquared <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        const float distance = std::sqrt(distanceSquared);
        // From (0, 0) towards (3, 4), a step of 1 gives (0.6, 0.8); a negative step moves away
        // from the target.
        return {current.x + toTarget.x / distance * maxDistanceDelta,
                current.y + toTarget.y / distance * maxDistanceDelta};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Nothing checks for a zero `s`, so callers must rule it out or expect infinities or NaN.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    // As with plain floats, 0 equals -0, and a vector with a NaN component does not equal even
    // itself.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

}  // namespace engine
