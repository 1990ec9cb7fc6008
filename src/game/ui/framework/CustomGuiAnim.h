#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseBehaviour.h"
#include "game/ui/framework/GuiAnimType.h"

namespace engine {
class Tweener;
}  // namespace engine

namespace game {

/// One open/close animation of an interface element, placed on the element or one of its children; the
/// base of the scale, slide and rotation kinds. This base animates nothing: it reports completion at once.
///
/// Played by its element's animation driver (`BaseUIBehaviour::PlayAnim`), which starts every animation of
/// the element together. Its tweens run on the tweening facility's own clock in unscaled time, so they go on
/// while the game is held (loading) or paused. It holds at most one running tween: playing or forcing
/// kills the previous one, and so does its destruction.
class CustomGuiAnim : public engine::ComponentOf<CustomGuiAnim, BaseBehaviour> {
public:
    CustomGuiAnim();
    template <class V>
    void Fields(V& v) {
        BaseBehaviour::Fields(v);
        v(_target);
        v(DurationShow);
        v(DurationHide);
        v(CurveShow);
        v(CurveHide);
    }

    // Editor values.
    /// The element to animate; none means the animation's own object.
    engine::Ref<engine::RectTransform> _target;
    float DurationShow = 0.3f;
    float DurationHide = 0.1f;
    engine::AnimationCurve CurveShow;
    engine::AnimationCurve CurveHide;

    /// The resolved target: `_target`, else the own rectangle.
    engine::RectTransform* TargetRect();
    void CacheRectTransform();
    void SetTarget(engine::RectTransform* target);

    /// Kills the running tween, then plays the open or the close animation.
    virtual CustomGuiAnim& PlayAnim(GuiAnimType type, GuiCallback callback);
    /// Delays the running tween (while it has not started), when there is one.
    virtual CustomGuiAnim& SetDelay(float delay);
    virtual void PlayOpenAnim(GuiCallback callback);
    virtual void PlayCloseAnim(GuiCallback callback);
    /// Puts the target at the end pose of `type` at once.
    virtual void Force(GuiAnimType type);

    void KillTween();
    engine::Tween RunningTween() const { return _tween; }
    void SetRunningTween(engine::Tween tween) { _tween = tween; }

protected:
    void OnDestroy() override { KillTween(); }
    /// Puts a fresh tween on the interface clock (auto, unscaled) and makes it the running one.
    engine::Tween& Run(engine::Tween tween);
    static engine::Tweener& Tweens();

    engine::Tween _tween;

private:
    bool _isCached = false;
    engine::Ref<engine::RectTransform> _cachedRectTransform;
};

}  // namespace game
