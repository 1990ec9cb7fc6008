#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "game/ui/framework/CustomGuiAnim.h"
#include "game/ui/framework/Direction.h"

namespace game {

/// An element that slides in from a hidden position and back out to it.
///
/// The shown position is the anchored position the element has when it is first played or forced, kept for
/// the element's life. The hidden position is `_outOffScreenPos`, or, with `_recalculateOutOffScreenPos`,
/// recomputed at each play from the current position: just past the screen edge along `_direction` (or
/// the edge the element is anchored to when no direction is set, up when it is anchored to none).
class PositionGuiAnim final : public engine::ComponentOf<PositionGuiAnim, CustomGuiAnim> {
public:
    PositionGuiAnim() = default;
    template <class V>
    void Fields(V& v) {
        CustomGuiAnim::Fields(v);
        v(_outOffScreenPos);
        v(_recalculateOutOffScreenPos);
        v(_direction);
    }

    // Editor values.
    engine::Vector2 _outOffScreenPos;
    bool _recalculateOutOffScreenPos = false;
    Direction _direction = Direction::None;

    CustomGuiAnim& PlayAnim(GuiAnimType type, GuiCallback callback) override;
    void CalculateOffscreenPos();
    /// Jumps to the hidden position and slides to the shown one over `DurationShow`.
    void PlayOpenAnim(GuiCallback callback) override;
    /// Slides to the hidden position over `DurationHide`.
    void PlayCloseAnim(GuiCallback callback) override;
    /// The hidden position for a close, the shown one for an open.
    void Force(GuiAnimType type) override;

    /// The shown position, once captured.
    std::optional<engine::Vector2> DefaultPos() const { return _defaultPos; }

private:
    void CaptureDefault();

    std::optional<engine::Vector2> _defaultPos;
};

}  // namespace game
