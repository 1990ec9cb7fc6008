#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;

/// One collider met by a ray: which one, where, and how far along the ray.
///
/// Filled by `PhysicsWorld::Raycast` / `RaycastAll`. The collider pointer is valid for the rest of the
/// frame (destroyed objects keep their memory until the end of the frame); keep a `Ref` to hold it longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    /// The outward surface normal at `point`.
    Vector3 normal;
    /// From the ray's origin to `point`.
    float distance = 0.0f;
};

}  // namespace engine
