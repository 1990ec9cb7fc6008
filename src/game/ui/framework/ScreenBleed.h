#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Stretches its panel over the whole screen although its parent keeps to the safe area: for full-screen
/// tints (the boss fight's red edge) that must reach past a notch to the screen's real edges.
///
/// A component content puts on a child of a panel whose anchors are fractions of the screen (what
/// `SafeArea` sets). Every late update, after the safe area has moved its parent, it sets its own anchors
/// to the parent's full extent and its offsets to the screen's margins outside the parent.
class ScreenBleed final : public engine::ComponentOf<ScreenBleed> {
public:
    ScreenBleed();

protected:
    void LateUpdate() override;
};

}  // namespace game
