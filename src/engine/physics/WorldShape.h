#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class ColliderShape { Box, Sphere };

/// A collider's shape placed in the world: an oriented box or a sphere, with the exact tests the physics
/// pass and the queries need.
///
/// A value made fresh from a collider's current transform whenever it is needed (`Collider::WorldShape`),
/// so it never goes stale. Every overlap test is strict: shapes that only touch do not overlap.
struct WorldShape {
    ColliderShape kind = ColliderShape::Sphere;
    Vector3 center;
    /// The box's unit axes in world space (right, up, forward of its rotation); unused by a sphere.
    std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    /// Half the box's size along each of its axes; unused by a sphere.
    Vector3 halfExtents;
    float radius = 0.0f;

    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static WorldShape Sphere(Vector3 center, float radius);
    /// The box that an axis-aligned bound describes (the swept volume of a moving collider).
    static WorldShape FromAabb(const Aabb& bounds);

    Aabb Bounds() const;
    bool Overlaps(const WorldShape& other) const;
    /// Strictly inside: a point on the surface is not contained.
    bool Contains(Vector3 point) const;
    /// Where the ray first enters the shape within `maxDistance`. False when it misses, when the entry lies
    /// further away, and when the origin is inside the shape (a ray that starts inside sees no surface).
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};

}  // namespace engine
