#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace quaternion_detail {

// An angle in degrees wrapped into [0, 360), with no negative zero.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0.0f;  // a tiny negative angle rounds up to 360 when shifted
    if (wrapped == 0.0f) wrapped = 0.0f;
    return wrapped;
}

// The rotation of an orthonormal basis given as its three world axes (the columns of its matrix).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace quaternion_detail

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const float half = degrees * Mathf::DEG2RAD * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 right = Vector3::Cross(up, f);
    if (right.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), f);
    const Vector3 r = right.Normalized();
    const Vector3 u = Vector3::Cross(f, r);
    return quaternion_detail::FromBasis(r, u, f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // 2 * atan2 of the relative rotation's sine and cosine halves stays precise for tiny angles, where
    // an arccosine of the dot product loses most of its digits.
    const Quaternion d = a.Inverse() * b;
    const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(sine, std::fabs(d.w)) * Mathf::RAD2DEG;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {  // q and -q are the same rotation: take the shorter arc
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (cosine < 0.9995f) {
        const float theta = std::acos(Mathf::Min(cosine, 1.0f));
        const float sine = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    const Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Inverse() const {
    const float lengthSquared = Dot(*this, *this);
    if (lengthSquared < 1e-30f) return Identity();
    return {-x / lengthSquared, -y / lengthSquared, -z / lengthSquared, w / lengthSquared};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-15f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
    // The rotation matrix of Y * X * Z has -sin(pitch) at row 1, column 2; yaw and roll follow from the
    // entries beside it.
    const Quaternion q = Normalized();
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float cosinePitch = std::sqrt(m02 * m02 + m22 * m22);
    float pitch = std::atan2(-m12, cosinePitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosinePitch > 1e-5f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes to yaw.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        yaw = std::atan2(-m20, m00);
        pitch = m12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    }
    return {quaternion_detail::WrapDegrees(pitch * Mathf::RAD2DEG),
            quaternion_detail::WrapDegrees(yaw * Mathf::RAD2DEG),
            quaternion_detail::WrapDegrees(roll * Mathf::RAD2DEG)};
}

}  // namespace engine
