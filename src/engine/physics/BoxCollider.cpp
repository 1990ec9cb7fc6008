/*
 * Builds the box's world shape afresh on each call, so a moved object needs no update here.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

BoxCollider::BoxCollider(Vector3 center, Vector3 size, bool isTrigger)
    : ComponentOf(ColliderShape::Box, center, isTrigger), _size(size) {}

engine::WorldShape BoxCollider::WorldShape() const {
    const engine::Transform& transform = Transform();
    // A size of 2 at scale 3 gives a half extent of 3.
    const Vector3 halfExtents = Vector3::Scale(_size, transform.LossyScale()) * 0.5f;
    return engine::WorldShape::Box(transform.TransformPoint(Center()), transform.Rotation(), halfExtents);
}

}  // namespace engine
