#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseBehaviour.h"
#include "game/ui/framework/GuiAnimType.h"

namespace engine {
class RectTransform;
}

namespace game {

class CustomGuiAnim;

/// The base of every interface element (screens, widgets, buttons): its rectangle, cached on first use, a
/// view state that follows its animations, and the driver that plays its open and close animations.
///
/// The element's animations are the `CustomGuiAnim` components found in its subtree the first time it
/// caches (only those on active objects then), plus a window's default one. `PlayAnim` starts them all
/// together and takes the first one's completion as the end: after an open the element is `Opened`, after a
/// close its object is switched off and it is `Closed`. Without animations both happen at once. The
/// `Animate…` helpers run on the frame loop's tween clock; the custom animations run on the interface clock.
/// Runtime state is not copied with the object: a copy caches afresh.
class BaseUIBehaviour : public BaseBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        BaseBehaviour::Fields(v);
    }

    /// The view state, which follows the animations rather than the calls.
    enum class State { None = 0, Opened = 1, Closed = 2, PlayingAnim = 3 };

    /// Durations offered to callers of the `Animate…` helpers.
    static constexpr float PositionAnimTime = 0.2f;
    static constexpr float ScaleAnimTime = 0.1f;
    static constexpr float RotationAnimTime = 0.1f;

    /// Filled by `CacheInfo` and by a window's default animation.
    std::vector<engine::Ref<CustomGuiAnim>> CustomAnims;

    /// First call only: caches the rectangle and its anchored position and collects the custom animations
    /// of the subtree that are on active objects now. Returns the rectangle (null on a plain transform).
    engine::RectTransform* CacheInfo();
    engine::RectTransform* GetRectTransform();
    int SiblingIndex();
    engine::Vector2 StartPos();
    /// x and y of the local position.
    engine::Vector2 LocalPosition();

    /// Width x·scale and height y·scale, keeping the anchors.
    BaseUIBehaviour& SetSize(float x, float y, float scale = 1.0f);
    BaseUIBehaviour& SetSize(engine::Vector2 size, float scale = 1.0f) { return SetSize(size.x, size.y, scale); }
    /// The size delta.
    engine::Vector2 GetSize();
    BaseUIBehaviour& SetScale(float scale);
    /// Local position (x·scale, y·scale, 0).
    BaseUIBehaviour& SetPosition(float x, float y, float scale = 1.0f);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int index);

    void PlayShow(GuiCallback callback = {}, float delay = 0.0f);
    void PlayHide(GuiCallback callback = {}, float delay = 0.0f);
    virtual void PlayAnim(GuiAnimType animType, GuiCallback callback, float delay);
    virtual void OnAnimStarted() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    /// Jumps to the end of `animType` at once: the callback first, then the object's activity and the view
    /// state, then every custom animation snapped to its end pose.
    virtual void ForceAnim(GuiAnimType animType, GuiCallback callback);

    /// Local scale to `value` on all axes over `duration`; the previous scale tween is killed.
    engine::Tween AnimateScale(float value, float duration, std::optional<engine::Ease> ease = {},
                               std::optional<float> delay = {}, GuiCallback onComplete = {});
    /// Anchored position to `targetPos`; when it is already there (within 1e-6), calls `onComplete` at once
    /// and returns no tween.
    std::optional<engine::Tween> AnimatePosition(engine::Vector2 targetPos, float duration,
                                                 std::optional<engine::Ease> ease = {}, GuiCallback onComplete = {});
    /// Local rotation to `value` degrees about the axis facing the viewer.
    engine::Tween AnimateRotation(float value, float duration, std::optional<engine::Ease> ease = {},
                                  std::optional<float> delay = {}, GuiCallback onComplete = {});
    /// Puts `tween` on the frame loop's clock, applies the delay and the ease when given, and on completion
    /// calls `onComplete`, then forgets the tween if it is one of the three `Animate…` ones.
    engine::Tween CustomizeTween(engine::Tween tween, std::optional<engine::Ease> ease = {},
                                 std::optional<float> delay = {}, GuiCallback onComplete = {});
    /// Kills the running tween of every custom animation (not the `Animate…` ones).
    void KillAnimTweens();

    State ViewState() const { return _viewState; }

    /// Localisation keys this element shows, for the check that every key exists.
    virtual void CollectLocalizationKeys(std::vector<std::string>& /*keys*/) const {}

protected:
    BaseUIBehaviour() = default;

    /// A different value calls the hook of the new one (`OnOpened`, `OnClosed`, `OnAnimStarted`).
    void SetViewState(State state);
    void OnAnimPlayed(GuiAnimType anim);
    bool IsCached() const { return _cached; }

private:
    engine::Ref<engine::RectTransform> _cachedRectTransform;
    bool _cached = false;
    engine::Vector2 _startPos;
    engine::Tween _posTween;
    engine::Tween _scaleTween;
    engine::Tween _rotationTween;
    State _viewState = State::None;
};

}  // namespace game
