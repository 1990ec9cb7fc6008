#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Hides its object as soon as it wakes (the first time it is active in the hierarchy): authored pieces
/// that show only when code switches them on.
class DeactivateOnAwake final : public engine::ComponentOf<DeactivateOnAwake> {
protected:
    void Awake() override;
};

}  // namespace game
