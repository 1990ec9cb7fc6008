/*
 * Moves an element between a shown and a hidden anchored position with tweens. Playing an
 * animation first fixes the shown position, then refreshes the hidden one if asked, and only then
 * passes to the base class. Opening jumps to the hidden position before it slides in, while
 * closing slides out from wherever the element stands. Forcing skips the slide and sets the end
 * position at once.
 */
#include "game/ui/framework/PositionGuiAnim.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/framework/UIExtensionsMethods.h"

namespace game {

// Only the first call that finds a target stores anything, so a position reached halfway through a
// later slide is never mistaken for the shown one.
void PositionGuiAnim::CaptureDefault() {
    if (_defaultPos) return;
    if (engine::RectTransform* target = TargetRect()) _defaultPos = target->AnchoredPosition();
}

CustomGuiAnim& PositionGuiAnim::PlayAnim(GuiAnimType type, GuiCallback callback) {
    CaptureDefault();
    if (_recalculateOutOffScreenPos) CalculateOffscreenPos();
    return CustomGuiAnim::PlayAnim(type, std::move(callback));
}

// A direction found here is written back to `_direction`, so later calls reuse it even if the
// anchors have changed since.
void PositionGuiAnim::CalculateOffscreenPos() {
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) return;
    if (_direction == Direction::None) {
        _direction = UIExtensionsMethods::GetHideDirection(*target);
        if (_direction == Direction::None) _direction = Direction::Up;
    }
    _outOffScreenPos = target->AnchoredPosition() + UIExtensionsMethods::GetOutOffScreenDelta(*target, _direction);
}

void PositionGuiAnim::PlayOpenAnim(GuiCallback callback) {
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) {
        // With nothing to move, the callback still runs, so a caller waiting for the end is not
        // left hanging.
        if (callback) callback();
        return;
    }
    target->SetAnchoredPosition(_outOffScreenPos);
    Run(engine::UiTweens::AnchoredPosition(Tweens(), *target, _defaultPos.value_or(engine::Vector2{}), DurationShow))
        .SetEase(CurveShow)
        .OnComplete(std::move(callback));
}

void PositionGuiAnim::PlayCloseAnim(GuiCallback callback) {
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) {
        if (callback) callback();
        return;
    }
    Run(engine::UiTweens::AnchoredPosition(Tweens(), *target, _outOffScreenPos, DurationHide))
        .SetEase(CurveHide)
        .OnComplete(std::move(callback));
}

void PositionGuiAnim::Force(GuiAnimType type) {
    CaptureDefault();
    // The running tween goes first; otherwise its next step could overwrite the position set
    // below.
    KillTween();
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) return;
    target->SetAnchoredPosition(type == GuiAnimType::Close ? _outOffScreenPos
                                                           : _defaultPos.value_or(engine::Vector2{}));
}

}  // namespace game
