/*
 * Turns one hit into a "+amount" label that bounces up and back, then releases itself. `Show`
 * writes the text, settles the start point and builds a sequence whose completion calls `Hide`,
 * which pushes the popup back to the pool. `Hide` and `OnAnimPlayed` both kill the tweens before
 * the push, so a pooled popup is not moved by a leftover sequence.
 */
#include "game/ui/screens/PopupValue.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EngineServices.h"
#include "game/core/Random.h"
#include "game/numbers/PrettyPrint.h"
#include "game/street/Pool.h"

namespace game {

void PopupValue::Show(PopupValueType type, engine::Vector2 pos, double value, bool isBlink) {
    engine::Text* label = _text.Get();
    if (type != PopupValueType::None && label != nullptr) {
        // The amount, not an int of it: late-game hits are worth far more than 2^31.
        std::string text = PrettyPrint::ToFormattedString(value, "0.##");
        text.insert(0, 1, '+');
        label->SetText(text);
    }
    if (type == PopupValueType::Damage) {
        // A look only, so it draws from the presentation stream and leaves the game's draws alone.
        Random::Stream& looks = Random::Presentation();
        const int dx = looks.Range(-DAMAGE_JITTER, DAMAGE_JITTER);
        const int dy = looks.Range(-DAMAGE_JITTER, DAMAGE_JITTER);
        // Shifted before the point is used, so the start, the top and the return all share it:
        // (10, 20) with draws of -100 and 99 becomes (-90, 119).
        pos += engine::Vector2{static_cast<float>(dx), static_cast<float>(dy)};
    }

    // The old sequence has to go first, since it drives the same position and size that are set up
    // below.
    KillTweens();
    PlaceAtPos(pos);
    _targetPosition = pos + engine::Vector2{0.0f, RISE};

    engine::RectTransform* rect = GetRectTransform();
    if (rect != nullptr) {
        engine::Tweener& tweener = EngineServices::Tweens();
        // Read before anything grows, because the second half returns to exactly this size: 200 x
        // 40 swells to 250 x 50 and ends at 200 x 40 again.
        const engine::Vector2 size = rect->SizeDelta();
        _sequence = tweener.CreateSequence();
        // `Append` starts a new step and `Join` runs beside it, so position and size move together
        // in two steps of 0.25 s.
        _sequence.Append(engine::UiTweens::AnchoredPosition(tweener, *rect, _targetPosition, HALF_TIME))
            .Join(engine::UiTweens::SizeDelta(tweener, *rect, size * GROWTH, HALF_TIME))
            .Append(engine::UiTweens::AnchoredPosition(tweener, *rect, pos, HALF_TIME))
            .Join(engine::UiTweens::SizeDelta(tweener, *rect, size, HALF_TIME));
        _sequence.SetUpdate(engine::UpdateMode::Manual);
        // The callbacks hold a `Ref` instead of a raw pointer, so they can tell when the popup no
        // longer exists.
        _sequence.SetLink([self = engine::Ref<PopupValue>(this)] { return static_cast<bool>(self); });
        _sequence.OnComplete([self = engine::Ref<PopupValue>(this)] {
            if (PopupValue* popup = self.Get()) popup->Hide();
        });
    }

    if (isBlink && label != nullptr) _animation.Play(EngineServices::Tweens(), *label);
    GameObject().SetActive(true);
    // Without a rectangle there is nothing to animate: the popup is done at once.
    if (rect == nullptr) Hide();
}

void PopupValue::Hide() {
    KillTweens();
    _animation.Stop(_text.Get());
    Pool::PushToPool(this);
}

void PopupValue::OnAnimPlayed() {
    KillTweens();
    Pool::PushToPool(this);
}

void PopupValue::PlaceAtPos(engine::Vector2 pos) {
    if (engine::RectTransform* rect = GetRectTransform()) rect->SetAnchoredPosition(pos);
}

void PopupValue::PlaceAtDefaultPos() {
    PlaceAtPos(_defaultPos);
}

engine::Vector2 PopupValue::SizeDelta() {
    engine::RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
}

const std::string& PopupValue::Label() const {
    static const std::string NONE;
    const engine::Text* label = _text.Get();
    return label != nullptr ? label->GetText() : NONE;
}

void PopupValue::OnDestroy() {
    KillTweens();
    _animation.Stop(nullptr);
}

void PopupValue::KillTweens() {
    _tween.Kill();
    _sequence.Kill();
    // Empty handles replace the killed ones, so a later call has nothing old to act on.
    _tween = {};
    _sequence = {};
}

}  // namespace game
