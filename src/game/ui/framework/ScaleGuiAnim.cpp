/*
 * Animates an element's uniform scale: opening sets the start scale and grows to 1, closing
 * shrinks from the current scale. Both stop the tweens already on the target before starting their
 * own, and both report completion at once when there is no target.
 */
#include "game/ui/framework/ScaleGuiAnim.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiTweens.h"

namespace game {

void ScaleGuiAnim::PlayOpenAnim(GuiCallback callback) {
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) {
        if (callback) callback();
        return;
    }
    target->SetLocalScale({_showStartScale, _showStartScale, _showStartScale});
    // An unfinished close would otherwise keep pulling the scale down while this tween raises it.
    Tweens().Kill(engine::UiTweens::TargetOf(*target));
    Run(engine::UiTweens::LocalScale(Tweens(), *target, engine::Vector3::One(), DurationShow))
        .SetEase(CurveShow)
        .OnComplete(std::move(callback));
}

void ScaleGuiAnim::PlayCloseAnim(GuiCallback callback) {
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) {
        if (callback) callback();
        return;
    }
    // No start scale is set, so a close that interrupts an opening at 0.6 goes from 0.6 to
    // `_hideEndScale` without a jump.
    Tweens().Kill(engine::UiTweens::TargetOf(*target));
    Run(engine::UiTweens::LocalScale(Tweens(), *target, {_hideEndScale, _hideEndScale, _hideEndScale}, DurationHide))
        .SetEase(CurveHide)
        .OnComplete(std::move(callback));
}

void ScaleGuiAnim::Force(GuiAnimType) {
    KillTween();
    if (engine::RectTransform* target = TargetRect()) target->SetLocalScale(engine::Vector3::One());
}

// Fields are copied one by one, so a new setting needs its own line here to carry over.
ScaleGuiAnim& ScaleGuiAnim::CopyFrom(const ScaleGuiAnim& source) {
    DurationShow = source.DurationShow;
    DurationHide = source.DurationHide;
    CurveShow = source.CurveShow;
    CurveHide = source.CurveHide;
    _showStartScale = source._showStartScale;
    _hideEndScale = source._hideEndScale;
    return *this;
}

}  // namespace game
