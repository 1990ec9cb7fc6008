#pragma once

#include "game/ui/framework/CustomGuiAnim.h"

namespace game {

/// An element that grows in when it opens and shrinks a little before it is hidden; also what every window
/// with a "Window" panel and no animation of its own gets (copied from the setup on the interface root).
class ScaleGuiAnim final : public engine::ComponentOf<ScaleGuiAnim, CustomGuiAnim> {
public:
    template <class V>
    void Fields(V& v) {
        CustomGuiAnim::Fields(v);
        v(_showStartScale);
        v(_hideEndScale);
    }

    // Editor values.
    float _showStartScale = 0.5f;
    float _hideEndScale = 0.7f;

    /// From `_showStartScale` to 1 over `DurationShow` along `CurveShow`.
    void PlayOpenAnim(GuiCallback callback) override;
    /// From the current scale to `_hideEndScale` over `DurationHide` along `CurveHide`.
    void PlayCloseAnim(GuiCallback callback) override;
    /// Scale 1 either way: a closed element is hidden by its driver, not by its scale.
    void Force(GuiAnimType type) override;
    /// Takes the durations, curves and scales of `source`, not its target.
    ScaleGuiAnim& CopyFrom(const ScaleGuiAnim& source);
};

}  // namespace game
