#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The base of the game's scene components (views, windows, widgets, effects): four per-frame hooks that
/// the engine never calls. The owner of a component (its model, its window, the screen registry) calls
/// them, so a component runs only while its owner drives it.
///
/// Concrete components derive through `engine::ComponentOf<T, Base>`, which gives them their copy.
class BaseBehaviour : public engine::Component {
public:
    virtual void StartMe() {}
    virtual void UpdateMe(float /*deltaTime*/) {}
    virtual void FixedUpdateMe(float /*fixedTime*/) {}
    virtual void LateUpdateMe() {}

protected:
    BaseBehaviour() = default;
    BaseBehaviour(const BaseBehaviour& other) = default;
};

}  // namespace game
