/*
 * Writes a combo's multiplier and hit count into two labels and carries one run from its first hit
 * to the return to the pool. `ComboHit` places the popup only while `_isStarted` is false, and
 * `OnAnimPlayed` clears that flag so the next run is placed afresh. A missing label or rectangle
 * is skipped, and the rest of the hit still goes through.
 */
#include "game/ui/screens/PopupCombo.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EngineServices.h"
#include "game/street/Pool.h"

namespace game {

namespace popup_combo_detail {

constexpr float RISE = 50.0f;

// Hands out a reference, so the case without a label needs a string that outlives the call; the
// static one serves for it.
const std::string& TextOf(const engine::Ref<engine::Text>& label) {
    static const std::string NONE;
    const engine::Text* text = label.Get();
    return text != nullptr ? text->GetText() : NONE;
}

// Built by insertion rather than `"X" + std::to_string(n)`: the optimiser of one supported compiler raises a
// false overlap warning on the short-literal form.
std::string Prefixed(char prefix, int value) {
    std::string text = std::to_string(value);
    text.insert(0, 1, prefix);
    return text;
}

// For 7 the prefix step gives "(7" and the closing bracket makes it "(7)".
std::string Wrapped(int value) {
    std::string text = Prefixed('(', value);
    text.push_back(')');
    return text;
}

}  // namespace popup_combo_detail

void PopupCombo::ComboHit(engine::Vector2 pos, int combo, int countOfCombo, bool isBlink) {
    if (engine::Text* count = _countOfCombo.Get()) count->SetText(popup_combo_detail::Wrapped(countOfCombo));
    engine::Text* multiplier = _comboMultiplicity.Get();
    if (multiplier != nullptr) multiplier->SetText(popup_combo_detail::Prefixed('X', combo));
    _tween.Kill();
    _tween = {};
    // The counter stays where its run began, so a run of hits across the street does not make it jump.
    if (!_isStarted) {
        PlaceAtPos(pos);
        _isStarted = true;
    }
    _targetPosition = pos + engine::Vector2{0.0f, popup_combo_detail::RISE};
    // The clip needs a label to run on, so a blink without the multiplier label is dropped.
    if (isBlink && multiplier != nullptr) _animation.Play(EngineServices::Tweens(), *multiplier);
    GameObject().SetActive(true);
}

void PopupCombo::OnAnimPlayed() {
    // Cleared before the push, because the next user of this pooled popup relies on it to have its
    // first hit placed.
    _isStarted = false;
    _tween.Kill();
    _sequence.Kill();
    _animation.Stop(_comboMultiplicity.Get());
    Pool::PushToPool(this);
}

void PopupCombo::PlaceAtPos(engine::Vector2 pos) {
    if (engine::RectTransform* rect = GetRectTransform()) rect->SetAnchoredPosition(pos);
}

void PopupCombo::PlaceAtDefaultPos() {
    PlaceAtPos(_defaultPos);
}

engine::Vector2 PopupCombo::SizeDelta() {
    engine::RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->SizeDelta() : engine::Vector2{};
}

const std::string& PopupCombo::MultiplierLabel() const {
    return popup_combo_detail::TextOf(_comboMultiplicity);
}

const std::string& PopupCombo::CountLabel() const {
    return popup_combo_detail::TextOf(_countOfCombo);
}

void PopupCombo::OnDestroy() {
    _tween.Kill();
    _sequence.Kill();
    // No label is handed over here, so teardown does not reach for one.
    _animation.Stop(nullptr);
}

}  // namespace game
