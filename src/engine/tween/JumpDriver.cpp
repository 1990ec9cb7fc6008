/*
 * Moves a position along a straight line and adds a parabolic lift to y for each hop. The start is
 * read in Begin, so Begin has to run before the first Apply; ApplyEnd then writes the end point
 * without any lift.
 */
#include "engine/tween/JumpDriver.h"

#include <cmath>
#include <utility>

namespace engine::detail {

JumpDriver::JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float jumpHeight, int jumpCount)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _jumpHeight(jumpHeight),
      _jumpCount(jumpCount < 1 ? 1 : jumpCount) {}

void JumpDriver::Begin() {
    if (_getter) _start = _getter();
}

// With 2 hops, progress 0.25 gives hops = 0.5 and the full height, while 0.5 gives hops = 1 and
// touches the line again.
float JumpDriver::Lift(float progress, float jumpHeight, int jumpCount) {
    if (jumpCount < 1) jumpCount = 1;
    const float hops = progress * static_cast<float>(jumpCount);
    // Floor keeps this in 0..1 even when an overshooting ease takes progress past 1, so the lift
    // never turns negative for a positive height.
    const float within = hops - std::floor(hops);
    // 4u(1 - u) is 0 at both ends of a hop and 1 in its middle.
    return jumpHeight * 4.0f * within * (1.0f - within);
}

void JumpDriver::Apply(float progress, bool snapping) {
    Vector3 value = TweenValue<Vector3>::Lerp(_start, _end, progress);
    value.y += Lift(progress, _jumpHeight, _jumpCount);
    Set(value, snapping);
}

void JumpDriver::ApplyEnd(bool snapping) {
    Set(_end, snapping);
}

void JumpDriver::Set(Vector3 value, bool snapping) {
    if (_setter) _setter(snapping ? TweenValue<Vector3>::Snap(value) : value);
}

}  // namespace engine::detail
