#pragma once

#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenDriver.h"

namespace engine::detail {

/// Moves a world position from where it is when the tween starts to `end` in `jumpCount` hops: the
/// straight line between the two, lifted by a parabola per hop that peaks `jumpHeight` above the line
/// halfway through the hop.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float jumpHeight,
               int jumpCount);

    void Begin() override;
    void Apply(float progress, bool snapping) override;
    void ApplyEnd(bool snapping) override;

    /// The lift above the straight line at linear progress `progress` of the whole jump.
    static float Lift(float progress, float jumpHeight, int jumpCount);

private:
    void Set(Vector3 value, bool snapping);

    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _start;
    Vector3 _end;
    float _jumpHeight;
    int _jumpCount;
};

}  // namespace engine::detail
