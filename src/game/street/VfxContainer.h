#pragma once

#include "game/street/BaseView.h"

namespace game {

/// Marks the world effect root, under which blood and water splashes play. The root itself is one of the
/// street's containers that the main scene publishes; the effect model tags it when it starts.
class VfxContainer : public engine::ComponentOf<VfxContainer, BaseView> {};

}  // namespace game
