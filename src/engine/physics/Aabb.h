#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// An axis-aligned box in world space: the cheap bound that every collider test starts with.
///
/// A plain value type used inside the physics pass. `Overlaps` is strict: boxes that only touch do not
/// overlap, the same rule as the exact shape tests.
struct Aabb {
    Vector3 min;
    Vector3 max;

    constexpr Aabb() = default;
    constexpr Aabb(Vector3 minCorner, Vector3 maxCorner) : min(minCorner), max(maxCorner) {}

    constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    constexpr Vector3 Extents() const { return (max - min) * 0.5f; }

    constexpr bool Overlaps(const Aabb& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y &&
               min.z < other.max.z && other.min.z < max.z;
    }
    constexpr Aabb Shifted(Vector3 offset) const { return {min + offset, max + offset}; }
    static constexpr Aabb Union(const Aabb& a, const Aabb& b) {
        return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)};
    }

    friend constexpr bool operator==(const Aabb& a, const Aabb& b) { return a.min == b.min && a.max == b.max; }
    friend constexpr bool operator!=(const Aabb& a, const Aabb& b) { return !(a == b); }
};

}  // namespace engine
