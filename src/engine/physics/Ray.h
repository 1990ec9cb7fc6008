#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// A half-line through the world: where a query starts and which way it looks.
///
/// A plain value type made by whoever asks (a camera through a touch point, a spawn point looking down).
/// The direction is normalised on construction; a zero direction stays zero and hits nothing.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 originPoint, Vector3 lookDirection) : origin(originPoint), direction(lookDirection.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
