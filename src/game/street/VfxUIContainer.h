#pragma once

#include "game/core/BaseBehaviour.h"

namespace game {

/// Marks the interface effect container, the parent of effects that play over the interface (taps,
/// flashes). The effect model looks for it below the interface root when it starts.
class VfxUIContainer : public engine::ComponentOf<VfxUIContainer, BaseBehaviour> {};

}  // namespace game
