#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns its object steadily about one of its own axes: the spinning parents of a car's wheels and
/// spikes. Whatever hangs under it turns with it; re-parented under a still object, it stops.
///
/// Authored in the car templates. A purely visual engine component: it turns in the engine's frame update
/// by the scaled frame time, and nothing in the game reads its angle.
class SpinningPart : public engine::ComponentOf<SpinningPart> {
public:
    SpinningPart();
    SpinningPart(const SpinningPart& other) = default;

    /// The local axis it turns about.
    engine::Vector3 Axis = engine::Vector3::Right();
    float DegreesPerSecond = 360.0f;

    /// Turns by `deltaSeconds` worth of spin (what the frame update does).
    void Turn(float deltaSeconds);

protected:
    void Update(float deltaTime) override { Turn(deltaTime); }
};

}  // namespace game
