/*
 * Computes points on a thrown object's arc by adding a parabolic height to the straight line
 * between the ends.
 */
#include "game/core/MathParabola.h"

#include "engine/core/Mathf.h"

namespace game {

namespace math_parabola_detail {

// Zero at both ends, `height` in the middle.
float Arc(float height, float x) {
    // Equals 4 * height * x * (1 - x): height 2 gives 1.5 at x = 0.25, 2 at 0.5 and -6 at 1.5.
    return -4.0f * height * x * x + 4.0f * height * x;
}

}  // namespace math_parabola_detail

engine::Vector3 MathParabola::Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t) {
    const engine::Vector3 ground = engine::Vector3::Lerp(start, end, t);
    // The arc is added to y alone: from y 1 to y 3 with height 2, t = 0.5 gives 2 + 2 = 4.
    return {ground.x, math_parabola_detail::Arc(height, t) + engine::Mathf::Lerp(start.y, end.y, t), ground.z};
}

engine::Vector2 MathParabola::Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t) {
    const engine::Vector2 ground = engine::Vector2::Lerp(start, end, t);
    return {ground.x, math_parabola_detail::Arc(height, t) + engine::Mathf::Lerp(start.y, end.y, t)};
}

}  // namespace game
