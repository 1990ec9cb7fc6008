/*
 * Runs one toast banner on two separate tweens: one slides it vertically, the other times its
 * visible phases. Play resets what the previous use left behind and starts both the slide and the
 * stay; the end of the stay calls OnShowed, which starts the fade, and the end of the fade calls
 * OnCompleted, which tells the listener. Because the slide has its own handle, Move can shift the
 * banner in either phase without disturbing its timing.
 */
#include "game/ui/screens/MessageUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EngineServices.h"

namespace game {

void MessageUI::Play(const std::string& text, engine::RectTransform* rect) {
    KillTweens();
    if (engine::Text* label = _text.Get()) {
        label->SetText(text);
        // A finished fade leaves the text and the strip transparent, so a reused banner needs both
        // colours written back.
        label->SetColor(engine::Color::White());
    }
    if (engine::Image* back = _back.Get()) back->SetColor({0.0f, 0.0f, 0.0f, BACK_ALPHA});

    engine::RectTransform* own = GetRectTransform();
    if (own != nullptr) {
        if (rect != nullptr) {
            own->SetLocalScale(rect->LocalScale());
            own->SetOffsetMin(rect->OffsetMin());
            own->SetOffsetMax(rect->OffsetMax());
            own->SetSizeDelta(rect->SizeDelta());
        }
        own->SetAnchoredPosition({0.0f, START_Y});
    }
    GameObject().SetActive(true);
    // The rise shares the move's handle: a newer banner's push replaces it, as a later move would.
    MoveTo(0.0f, RISE_TIME);
    // The stay is counted from now, alongside the rise: with a `_duration` of 2 and the 0.5 second
    // rise, the banner rests in place for 1.5 seconds.
    StartPhase(_duration, false);
}

void MessageUI::Move(float newPos) {
    MoveTo(newPos, MOVE_TIME);
}

// Slides from wherever the banner stands now, so a push that interrupts the rise carries on
// without a jump; x is read back at each step and kept.
void MessageUI::MoveTo(float newPos, float duration) {
    _moveTween.Kill();
    _moveTween = {};
    engine::RectTransform* own = GetRectTransform();
    if (own == nullptr) return;
    engine::Tweener& tweener = EngineServices::Tweens();
    const engine::Ref<MessageUI> self(this);
    const engine::Ref<engine::RectTransform> rect(own);
    _moveTween = tweener.To<float>([rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                                   [rect](float y) {
                                       if (engine::RectTransform* target = rect.Get())
                                           target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                                   },
                                   newPos, duration);
    _moveTween.SetUpdate(engine::UpdateMode::Manual, true).SetLink([self] { return static_cast<bool>(self); });
}

void MessageUI::OnShowed() {
    StartPhase(FADE_TIME, true);
}

void MessageUI::OnUpdate() {
    // Each step clears the strip by a tenth; the fade ends on the tween's time, so it may sit at 0 a while.
    float backAlpha = 0.0f;
    if (engine::Image* back = _back.Get()) {
        // On the first update the strip goes from 0.8 to 0.7 and the text, held one step lower,
        // from 1 to 0.6; both stop at 0.
        backAlpha = std::max(0.0f, back->GetColor().a - FADE_STEP);
        back->SetColor({0.0f, 0.0f, 0.0f, backAlpha});
    }
    if (engine::Text* label = _text.Get()) label->SetColor({1.0f, 1.0f, 1.0f, std::max(0.0f, backAlpha - FADE_STEP)});
}

void MessageUI::OnCompleted() {
    KillTweens();
    // This stays last: the container unsubscribes and returns the banner to the pool inside the
    // call.
    OnEventCompleted.Invoke(this);
}

const std::string& MessageUI::Label() const {
    static const std::string NONE;
    const engine::Text* label = _text.Get();
    return label != nullptr ? label->GetText() : NONE;
}

void MessageUI::OnDestroy() {
    KillTweens();
}

void MessageUI::KillTweens() {
    _visibleTween.Kill();
    _moveTween.Kill();
    _visibleTween = {};
    _moveTween = {};
}

// Both phases share one handle, so starting the fade replaces the stay. `_progress` takes the
// eased value: it is linear in the stay but runs ahead of time in the fade.
void MessageUI::StartPhase(float duration, bool fade) {
    _visibleTween.Kill();
    _progress = 0.0f;
    _fading = fade;
    engine::Tweener& tweener = EngineServices::Tweens();
    const engine::Ref<MessageUI> self(this);
    _visibleTween = tweener.FromTo<float>(
        [self](float value) {
            if (MessageUI* banner = self.Get()) banner->_progress = value;
        },
        0.0f, 1.0f, duration);
    _visibleTween.SetUpdate(engine::UpdateMode::Manual, true).SetLink([self] { return static_cast<bool>(self); });
    if (!fade) {
        _visibleTween.SetEase(engine::Ease::Linear).OnComplete([self] {
            if (MessageUI* banner = self.Get()) banner->OnShowed();
        });
        return;
    }
    _visibleTween.SetEase(engine::Ease::OutCubic)
        .OnUpdate([self] {
            if (MessageUI* banner = self.Get()) banner->OnUpdate();
        })
        .OnComplete([self] {
            if (MessageUI* banner = self.Get()) banner->OnCompleted();
        });
}

}  // namespace game
