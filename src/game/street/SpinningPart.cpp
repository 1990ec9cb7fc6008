/*
 * Asks for frame updates when built and multiplies each turn onto the local rotation: 0.5 seconds
 * at 360 degrees per second adds 180.
 */
#include "game/street/SpinningPart.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"

namespace game {

SpinningPart::SpinningPart() {
    WantUpdate(true);
}

void SpinningPart::Turn(float deltaSeconds) {
    engine::Transform& transform = Transform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               engine::Quaternion::AngleAxis(DegreesPerSecond * deltaSeconds, Axis));
}

}  // namespace game
