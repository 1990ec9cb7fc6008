/*
 * Shows and hides an interface element, with or without animations, and tweens its scale, position
 * and rotation. `PlayAnim` finishes at once when the element has no animations, and otherwise when
 * the first one completes; both ways lead through `OnAnimPlayed` to `SetViewState`, which calls
 * the matching hook. `ForceAnim` gets there without waiting. The rect, the start position and the
 * animations found in the children come from `CacheInfo`, which does its work once.
 */
#include "game/ui/framework/BaseUIBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EngineServices.h"
#include "game/ui/framework/CustomGuiAnim.h"

namespace game {

// The start position is the anchored position at the first call, so this has to run before
// anything moves the element. The flag is set even when there is no rect, and later calls then
// return null without searching again.
engine::RectTransform* BaseUIBehaviour::CacheInfo() {
    if (_cached) return _cachedRectTransform.Get();
    _cached = true;
    engine::RectTransform* rect = GameObject().GetRectTransform();
    _cachedRectTransform = rect;
    if (rect != nullptr) _startPos = rect->AnchoredPosition();
    std::vector<CustomGuiAnim*> found;
    // Looks at active objects only, so an animation on a child that is switched off at this moment
    // is not collected.
    GameObject().GetComponentsInChildren(found, false);
    for (CustomGuiAnim* anim : found)
        CustomAnims.emplace_back(anim);
    return rect;
}

engine::RectTransform* BaseUIBehaviour::GetRectTransform() {
    return CacheInfo();
}

int BaseUIBehaviour::SiblingIndex() {
    return Transform().GetSiblingIndex();
}

engine::Vector2 BaseUIBehaviour::StartPos() {
    CacheInfo();
    return _startPos;
}

engine::Vector2 BaseUIBehaviour::LocalPosition() {
    return Transform().LocalPosition().ToVector2();
}

BaseUIBehaviour& BaseUIBehaviour::SetSize(float x, float y, float scale) {
    if (engine::RectTransform* rect = GetRectTransform()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, x * scale);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, y * scale);
    }
    return *this;
}

engine::Vector2 BaseUIBehaviour::GetSize() {
    engine::RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
}

BaseUIBehaviour& BaseUIBehaviour::SetScale(float scale) {
    // Multiplies the present size and leaves the transform's own scale alone, so calls add up:
    // with anchors at one point, a width of 100 set to scale 2 twice ends at 400.
    return SetSize(GetSize(), scale);
}

BaseUIBehaviour& BaseUIBehaviour::SetPosition(float x, float y, float scale) {
    // Also resets the local z to 0.
    Transform().SetLocalPosition({x * scale, y * scale, 0.0f});
    return *this;
}

void BaseUIBehaviour::SetAsFirstSibling() {
    Transform().SetAsFirstSibling();
}

void BaseUIBehaviour::SetAsLastSibling() {
    Transform().SetAsLastSibling();
}

void BaseUIBehaviour::SetSiblingIndex(int index) {
    Transform().SetSiblingIndex(index);
}

void BaseUIBehaviour::PlayShow(GuiCallback callback, float delay) {
    PlayAnim(GuiAnimType::Open, std::move(callback), delay);
}

void BaseUIBehaviour::PlayHide(GuiCallback callback, float delay) {
    PlayAnim(GuiAnimType::Close, std::move(callback), delay);
}

void BaseUIBehaviour::SetViewState(State state) {
    if (state == _viewState) return;
    // Stored before the hook runs, so a hook that starts another animation sees the new state and
    // its own change is not overwritten. The test above keeps a hook from firing twice for the
    // same state.
    _viewState = state;
    switch (state) {
        case State::Opened:
            OnOpened();
            break;
        case State::Closed:
            OnClosed();
            break;
        case State::PlayingAnim:
            OnAnimStarted();
            break;
        case State::None:
            break;
    }
}

void BaseUIBehaviour::OnAnimPlayed(GuiAnimType anim) {
    SetViewState(anim == GuiAnimType::Close ? State::Closed : State::Opened);
}

void BaseUIBehaviour::PlayAnim(GuiAnimType animType, GuiCallback callback, float delay) {
    const State target = animType == GuiAnimType::Open ? State::Opened : State::Closed;
    // Already there: the callback still runs, so a caller waiting on it goes on, but no hook is
    // called. During an animation neither target matches, so a new request goes ahead.
    if (_viewState == target) {
        if (callback) callback();
        return;
    }
    if (CustomAnims.empty() && !_cached) CacheInfo();
    // Dropped here so that a list holding nothing but dead references takes the immediate path
    // below; otherwise no animation would be left to report completion.
    std::erase_if(CustomAnims, [](const engine::Ref<CustomGuiAnim>& anim) { return !anim; });

    if (CustomAnims.empty()) {
        // The object is switched first, then the caller's callback runs, and the opened or closed
        // hook comes last.
        GameObject().SetActive(animType == GuiAnimType::Open);
        if (callback) callback();
        OnAnimPlayed(animType);
        return;
    }

    // The object has to be active to animate in. When closing it stays active until `complete`
    // switches it off.
    if (animType == GuiAnimType::Open) GameObject().SetActive(true);
    SetViewState(State::PlayingAnim);
    engine::Ref<BaseUIBehaviour> self(this);
    GuiCallback complete = [self, animType, callback] {
        BaseUIBehaviour* element = self.Get();
        // If the element is gone by then, the caller's callback is not called either.
        if (element == nullptr) return;
        if (animType == GuiAnimType::Close) element->GameObject().SetActive(false);
        if (callback) callback();
        element->OnAnimPlayed(animType);
    };
    // A snapshot: an animation's immediate completion may run code that changes the list.
    const std::vector<engine::Ref<CustomGuiAnim>> anims = CustomAnims;
    bool first = true;
    for (const engine::Ref<CustomGuiAnim>& ref : anims) {
        CustomGuiAnim* anim = ref.Get();
        if (anim == nullptr) continue;
        // The first live animation alone carries the completion; the rest play alongside it. One
        // that lasts longer can still be running when the element is reported as open, and is cut
        // short by the switch-off when closing.
        anim->PlayAnim(animType, first ? complete : GuiCallback{}).SetDelay(delay);
        first = false;
    }
}

void BaseUIBehaviour::ForceAnim(GuiAnimType animType, GuiCallback callback) {
    // Unlike in `PlayAnim`, the callback runs before the object is switched. The current state is
    // not tested, so the animations are forced even when the element is already there, though its
    // hook is not called again.
    if (callback) callback();
    GameObject().SetActive(animType == GuiAnimType::Open);
    OnAnimPlayed(animType);
    if (!_cached) CacheInfo();
    const std::vector<engine::Ref<CustomGuiAnim>> anims = CustomAnims;
    for (const engine::Ref<CustomGuiAnim>& ref : anims) {
        if (CustomGuiAnim* anim = ref.Get()) anim->Force(animType);
    }
}

engine::Tween BaseUIBehaviour::AnimateScale(float value, float duration, std::optional<engine::Ease> ease,
                                            std::optional<float> delay, GuiCallback onComplete) {
    // Ends the previous scale tween first, or two would write the same value each frame.
    _scaleTween.Kill();
    engine::Tweener& tweens = EngineServices::Tweens();
    _scaleTween = engine::UiTweens::LocalScale(tweens, Transform(), {value, value, value}, duration);
    return CustomizeTween(_scaleTween, ease, delay, std::move(onComplete));
}

std::optional<engine::Tween> BaseUIBehaviour::AnimatePosition(engine::Vector2 targetPos, float duration,
                                                              std::optional<engine::Ease> ease,
                                                              GuiCallback onComplete) {
    engine::RectTransform* rect = GetRectTransform();
    // With no rect, or less than 1e-6 from the target, there is nothing to animate. The callback
    // runs at once so chained steps continue, and the empty result tells the caller that no tween
    // exists.
    if (rect == nullptr || (targetPos - rect->AnchoredPosition()).Magnitude() < 1e-6f) {
        if (onComplete) onComplete();
        return std::nullopt;
    }
    _posTween.Kill();
    engine::Tweener& tweens = EngineServices::Tweens();
    _posTween = engine::UiTweens::AnchoredPosition(tweens, *rect, targetPos, duration);
    return CustomizeTween(_posTween, ease, std::nullopt, std::move(onComplete));
}

engine::Tween BaseUIBehaviour::AnimateRotation(float value, float duration, std::optional<engine::Ease> ease,
                                               std::optional<float> delay, GuiCallback onComplete) {
    _rotationTween.Kill();
    engine::Tweener& tweens = EngineServices::Tweens();
    _rotationTween = engine::UiTweens::LocalRotationZ(tweens, Transform(), value, duration);
    return CustomizeTween(_rotationTween, ease, delay, std::move(onComplete));
}

engine::Tween BaseUIBehaviour::CustomizeTween(engine::Tween tween, std::optional<engine::Ease> ease,
                                              std::optional<float> delay, GuiCallback onComplete) {
    tween.SetUpdate(engine::UpdateMode::Manual, false);
    // A delay or ease that was not given leaves the tween's own setting untouched.
    if (delay) tween.SetDelay(*delay);
    if (ease) tween.SetEase(*ease);
    engine::Ref<BaseUIBehaviour> self(this);
    tween.OnComplete([self, tween, onComplete] {
        if (onComplete) onComplete();
        // Resolved after `onComplete`, which may have destroyed the element.
        BaseUIBehaviour* element = self.Get();
        if (element == nullptr) return;
        for (engine::Tween* slot : {&element->_posTween, &element->_scaleTween, &element->_rotationTween}) {
            // `onComplete` may already have started a new tween in the same slot, so a slot is
            // cleared only while it still holds the finished one.
            if (*slot == tween) *slot = engine::Tween();
        }
    });
    return tween;
}

// Reaches the collected animations only; tweens started by `AnimateScale`, `AnimatePosition` and
// `AnimateRotation` keep running.
void BaseUIBehaviour::KillAnimTweens() {
    for (const engine::Ref<CustomGuiAnim>& ref : CustomAnims) {
        if (CustomGuiAnim* anim = ref.Get()) anim->KillTween();
    }
}

}  // namespace game
