/*
 * Places the local sphere in the world from the object's current transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

SphereCollider::SphereCollider(Vector3 center, float radius, bool isTrigger)
    : ComponentOf(ColliderShape::Sphere, center, isTrigger), _radius(radius) {}

engine::WorldShape SphereCollider::WorldShape() const {
    const engine::Transform& transform = Transform();
    const Vector3 scale = transform.LossyScale();
    // Absolute values make a mirrored scale count by its size: scale (-3, 1, 2) with radius 0.5
    // gives 1.5.
    const float largest = std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
    return engine::WorldShape::Sphere(transform.TransformPoint(Center()), _radius * largest);
}

}  // namespace engine
