#pragma once

#include "game/ui/framework/CustomGuiAnim.h"

namespace game {

/// An element that swings in from an angle when it opens; it has no close animation of its own (a close
/// completes at once), so placed first among an element's animations it ends the close immediately.
class RotationGuiAnim final : public engine::ComponentOf<RotationGuiAnim, CustomGuiAnim> {
public:
    template <class V>
    void Fields(V& v) {
        CustomGuiAnim::Fields(v);
        v(_outOffScreenRotation);
        v(_delay);
    }

    // Editor values.
    /// The starting angle, degrees about the axis facing the viewer.
    float _outOffScreenRotation = 0.0f;
    /// Extra seconds before the swing starts.
    float _delay = 0.0f;

    /// From `_outOffScreenRotation` to 0 the short way over `DurationShow`, after `_delay`.
    void PlayOpenAnim(GuiCallback callback) override;
    /// The swing's delay becomes `_delay` + `delay`.
    CustomGuiAnim& SetDelay(float delay) override;
};

}  // namespace game
