/*
 * Sets the target to a start angle and tweens it to zero, or calls back at once when there is no
 * target.
 */
#include "game/ui/framework/RotationGuiAnim.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiTweens.h"

namespace game {

void RotationGuiAnim::PlayOpenAnim(GuiCallback callback) {
    engine::RectTransform* target = TargetRect();
    if (target == nullptr) {
        if (callback) callback();
        return;
    }
    const engine::Vector3 euler = target->LocalEulerAngles();
    target->SetLocalEulerAngles({euler.x, euler.y, _outOffScreenRotation});
    Run(engine::UiTweens::LocalRotationZ(Tweens(), *target, 0.0f, DurationShow))
        .SetEase(CurveShow)
        .SetDelay(_delay)
        .OnComplete(std::move(callback));
}

CustomGuiAnim& RotationGuiAnim::SetDelay(float delay) {
    // The sum starts from the field, so repeated calls do not add up: with `_delay` 0.2, passing
    // 0.1 twice gives 0.3.
    _tween.SetDelay(_delay + delay);
    return *this;
}

}  // namespace game
