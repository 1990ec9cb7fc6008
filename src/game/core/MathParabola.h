#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace game {

/// The arc of a thrown object: the point at fraction `t` of a jump from `start` to `end` that peaks
/// `height` above the straight line between them (at t = 0.5).
///
/// Stateless. The ground position follows the line between the ends with `t` clamped to [0, 1], while the
/// height term uses `t` as given, so a caller that overshoots keeps falling below the end point.
struct MathParabola {
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
    static engine::Vector2 Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t);
};

}  // namespace game
