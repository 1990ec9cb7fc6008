#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion (x, y, z, w) in the left-handed world.
///
/// Angles in the interface are degrees. Euler angles apply roll about Z first, then pitch about X, then yaw
/// about Y (the rotation is Y * X * Z); `EulerAngles()` reads each angle back in [0, 360). A
/// default-constructed quaternion is the identity. Equality is exact and component-wise, so q and -q
/// (the same rotation) differ; use `Angle` to compare rotations.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// Roll `zDegrees` about Z, then pitch `xDegrees` about X, then yaw `yDegrees` about Y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// A rotation of `degrees` about `axis` (normalised here; a zero axis gives the identity). Positive
    /// angles turn clockwise when looking along the axis, as everywhere in the left-handed world.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The rotation whose forward is `forward` and whose up lies in the plane of `forward` and `up`. A zero
    /// forward gives the identity; a forward parallel to `up` gives the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest rotation that turns direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// The angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    /// Spherical interpolation along the shorter arc, `t` clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most `maxDegreesDelta`, along the shorter arc, never past `to`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    /// The inverse rotation (the conjugate scaled by the squared length; the identity for a zero quaternion).
    Quaternion Inverse() const;
    /// The unit quaternion of the same rotation; the identity for one too short to normalise.
    Quaternion Normalized() const;
    /// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation. Pitch is
    /// read in [-90, 90] (stored as [270, 360) and [0, 90]); at a pitch of +-90 the roll is 0.
    Vector3 EulerAngles() const;

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// Rotates `v` (a unit quaternion is assumed).
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(axis, t);
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine
