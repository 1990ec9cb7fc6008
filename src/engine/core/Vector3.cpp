/*
 * Moves, measures, shortens and projects 3D vectors, testing lengths before dividing by them so
 * that a zero vector does not produce NaN.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Mathf.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distanceSquared = toTarget.SqrMagnitude();
    if (distanceSquared == 0.0f ||
        (maxDistanceDelta >= 0.0f && distanceSquared <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(distanceSquared);
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float lengthSquared = v.SqrMagnitude();
    if (lengthSquared > maxLength * maxLength) return v / std::sqrt(lengthSquared) * maxLength;
    return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float normalSquared = Dot(onNormal, onNormal);
    if (normalSquared < 1e-15f) return Zero();
    // Dividing by the squared length means the normal need not be a unit vector: (3, 4, 0) on (0,
    // 2, 0) gives 8 / 4 = 2, hence (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / normalSquared);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // With a normal too short to project on, Project returns zero and `v` comes back unchanged.
    return v - Project(v, planeNormal);
}

}  // namespace engine
