/*
 * Resolves the rectangle an animation moves and holds the single tween slot that Run fills.
 * PlayAnim empties that slot, then hands over to the open or close hook; the versions here only
 * report completion. SetDelay acts on whatever tween the slot holds at that moment, so it has an
 * effect only after an animation has been started.
 */
#include "game/ui/framework/CustomGuiAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/core/EngineServices.h"

namespace game {

CustomGuiAnim::CustomGuiAnim()
    : CurveShow(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      CurveHide(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)) {}

engine::Tweener& CustomGuiAnim::Tweens() {
    return EngineServices::Tweens();
}

void CustomGuiAnim::CacheRectTransform() {
    engine::RectTransform* target = _target.Get();
    // The object's own rectangle stands in for a missing target, and is asked for only when there
    // is an owner.
    if (target == nullptr && OwnerOrNull() != nullptr) target = GameObject().GetRectTransform();
    _cachedRectTransform = target;
    _isCached = target != nullptr;
}

engine::RectTransform* CustomGuiAnim::TargetRect() {
    // A failed lookup leaves the flag off, and a stored reference can go empty later; in both
    // cases the target is resolved again.
    if (!_isCached || !_cachedRectTransform) CacheRectTransform();
    return _cachedRectTransform.Get();
}

void CustomGuiAnim::SetTarget(engine::RectTransform* target) {
    _target = target;
    _cachedRectTransform = target;
    _isCached = target != nullptr;
}

CustomGuiAnim& CustomGuiAnim::PlayAnim(GuiAnimType type, GuiCallback callback) {
    KillTween();
    if (type == GuiAnimType::Open) {
        PlayOpenAnim(std::move(callback));
    } else {
        PlayCloseAnim(std::move(callback));
    }
    return *this;
}

CustomGuiAnim& CustomGuiAnim::SetDelay(float delay) {
    _tween.SetDelay(delay);
    return *this;
}

void CustomGuiAnim::PlayOpenAnim(GuiCallback callback) {
    if (callback) callback();
}

void CustomGuiAnim::PlayCloseAnim(GuiCallback callback) {
    if (callback) callback();
}

void CustomGuiAnim::Force(GuiAnimType) {}

void CustomGuiAnim::KillTween() {
    _tween.Kill();
    _tween = engine::Tween();
}

engine::Tween& CustomGuiAnim::Run(engine::Tween tween) {
    _tween = tween.SetUpdate(engine::UpdateMode::Auto, true);
    return _tween;
}

}  // namespace game
