/*
 * Turns presses of an engine button and a hot key into the owner's callbacks, and keeps the
 * image's disabled look in step with the interactable state. Enabling the object binds the engine
 * button's two events: an accepted press leads to `Click`, a refused one to `RefusedCallback`. The
 * global events and the tutorial filter sit in one state per context, shared by its buttons.
 * Colours should be set through the methods here, because one written straight to a dimmed image
 * is lost when the dimming is lifted.
 */
#include "game/ui/framework/BaseButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/state/InterfaceSounds.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/TextAutoSize.h"

namespace game {

namespace base_button_detail {

struct ButtonsState {
    engine::Event<int> clickSound;
    engine::Event<> anyClicked;
    // When this reference yields null, the filter counts as off.
    engine::Ref<BaseButton> allowedTutorialButton;
};

ButtonsState& Buttons() {
    return Context::Current().Get<ButtonsState>();
}

// Multiplies channel by channel, alpha included: opaque white becomes 0.78, 0.78, 0.78 with alpha
// 0.5.
engine::Color Dim(engine::Color color) {
    const engine::Color tint = BaseButton::DISABLED_TINT;
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace base_button_detail

engine::Event<int>& BaseButton::ClickSoundEvent() {
    return base_button_detail::Buttons().clickSound;
}

engine::Event<>& BaseButton::AnyButtonClickedEvent() {
    return base_button_detail::Buttons().anyClicked;
}

BaseButton* BaseButton::AllowedTutorialButton() {
    return base_button_detail::Buttons().allowedTutorialButton.Get();
}

void BaseButton::SetAllowedTutorialButton(BaseButton* button) {
    base_button_detail::Buttons().allowedTutorialButton = button;
}

engine::Button* BaseButton::EngineButton() const {
    return _button.Get();
}

bool BaseButton::Interactable() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->Interactable();
}

std::string BaseButton::Text() const {
    if (const TextAutoSize* autoSize = _textAutoSize.Get()) return autoSize->Text();
    if (const engine::Text* label = _text.Get()) return label->GetText();
    return {};
}

void BaseButton::SetLabel(std::string text) {
    if (TextAutoSize* autoSize = _textAutoSize.Get()) {
        autoSize->SetText(std::move(text));
    } else if (engine::Text* label = _text.Get()) {
        label->SetText(std::move(text));
    }
}

std::shared_ptr<const engine::Sprite> BaseButton::Sprite() const {
    const engine::Image* image = _image.Get();
    return image != nullptr ? image->GetSprite() : nullptr;
}

float BaseButton::Alpha() const {
    const engine::Image* image = _image.Get();
    if (image == nullptr) return 0.0f;
    // A dimmed image holds the tinted alpha, so the saved colour answers instead: after
    // `SetAlpha(0.8)` the image has 0.4 and this still returns 0.8.
    return _dimmed ? _normalColor.a : image->GetColor().a;
}

void BaseButton::SetAlpha(float alpha) {
    if (engine::Image* image = _image.Get()) {
        if (_dimmed) {
            _normalColor.a = alpha;
            image->SetAlpha(alpha * DISABLED_TINT.a);
        } else {
            image->SetAlpha(alpha);
        }
    }
    // The label is not part of the disabled look and takes the alpha untinted.
    if (engine::Text* label = _text.Get()) label->SetAlpha(alpha);
}

bool BaseButton::Raycastable() const {
    const engine::Image* image = _image.Get();
    return image != nullptr && image->RaycastTarget();
}

void BaseButton::SetRaycastable(bool raycastable) {
    if (engine::Image* image = _image.Get()) image->SetRaycastTarget(raycastable);
}

bool BaseButton::ButtonEnabled() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->Enabled();
}

void BaseButton::SetButtonEnabled(bool enabled) {
    if (engine::Button* button = _button.Get()) button->SetEnabled(enabled);
}

BaseButton& BaseButton::SetListenerAndHotKey(std::function<void()> callback, engine::Key key) {
    Callback = std::move(callback);
    HotKey = key;
    return *this;
}

BaseButton& BaseButton::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
    return *this;
}

BaseButton& BaseButton::SetSpriteColor(engine::Color color) {
    engine::Image* image = _image.Get();
    if (image == nullptr) return *this;
    if (_dimmed) {
        // Keeps the untinted colour, which `ApplyLook` puts back once the button is interactable
        // again.
        _normalColor = color;
        image->SetColor(base_button_detail::Dim(color));
    } else {
        image->SetColor(color);
    }
    return *this;
}

void BaseButton::SetTextColor(engine::Color color) {
    if (engine::Text* label = _text.Get()) label->SetColor(color);
}

bool BaseButton::IsTransparentPixel() const {
    const engine::Image* image = _image.Get();
    // Stays empty without an image, without engine services, or when the image gives no answer.
    // All three cases log the error and count as not transparent.
    std::optional<bool> transparent;
    if (image != nullptr && EngineServices::Available()) {
        transparent = image->IsTransparentAt(EngineServices::Input().PointerPosition());
    }
    if (!transparent) {
        engine::Log::Error("Image: " + GameObject().Name() + " is not readable");
        return false;
    }
    return *transparent;
}

void BaseButton::ApplyLook() {
    engine::Image* image = _image.Get();
    if (image == nullptr) return;
    const bool dim = !Interactable();
    // Acts on a change of state only. Dimming twice would save the tinted colour as the normal one
    // and darken it further, taking an alpha of 1 to 0.5 and then 0.25.
    if (dim == _dimmed) return;
    if (dim) {
        _normalColor = image->GetColor();
        image->SetColor(base_button_detail::Dim(_normalColor));
    } else {
        image->SetColor(_normalColor);
    }
    _dimmed = dim;
}

BaseButton& BaseButton::SetCallback(std::function<void()> callback) {
    Callback = std::move(callback);
    return *this;
}

BaseButton& BaseButton::SetHotKey(engine::Key key) {
    HotKey = key;
    return *this;
}

BaseButton& BaseButton::SetText(std::string_view key) {
    // The key is not stored. On the next language change `UpdateLocalization` writes the text of
    // `_localizationToken` over this label, or leaves it in the old language when that token is
    // empty.
    SetLabel(Localization::Localized(key));
    return *this;
}

void BaseButton::SetInteractable(bool interactable) {
    // The engine button must change first, because `ApplyLook` reads the state back from it.
    if (engine::Button* button = _button.Get()) button->SetInteractable(interactable);
    ApplyLook();
    InteractableChangedEvent.Invoke();
}

void BaseButton::OnEnable() {
    if (!_button) _button = GetComponent<engine::Button>();
    // Templates that leave the graphic empty get the picture of the button's own object.
    if (!_image) _image = GetComponent<engine::Image>();
    if (engine::Button* button = _button.Get()) {
        // Enabling can happen many times, and without clearing, each time would add another
        // handler and one press would click repeatedly. This also drops handlers that other code
        // subscribed to the engine button's events.
        button->OnClick.Clear();
        // The handlers hold a reference that is checked on each call, not a bare `this`, so an
        // event arriving after the button is gone does nothing.
        engine::Ref<BaseButton> self(this);
        _engineClickToken = button->OnClick.Subscribe([self] {
            if (BaseButton* b = self.Get()) b->OnEngineButtonClick();
        });
        button->OnRefusedClick.Clear();
        button->OnRefusedClick.Subscribe([self] {
            if (BaseButton* b = self.Get()) b->OnEngineButtonRefused();
        });
    }
    SkipEngineButtonClickCallback = false;
    // Covers an engine button that is already non-interactable although `SetInteractable` was
    // never called.
    ApplyLook();
}

void BaseButton::OnEngineButtonClick() {
    // Works once, and for engine presses only: `SimulateClick` goes straight to `Click` and leaves
    // the flag set.
    if (SkipEngineButtonClickCallback) {
        SkipEngineButtonClickCallback = false;
        return;
    }
    Click();
}

void BaseButton::OnEngineButtonRefused() {
    if (_ignoreTransparentPixel && IsTransparentPixel()) return;
    // A refused tap obeys the tutorial filter but does not lift it; that takes a real click.
    const BaseButton* allowed = AllowedTutorialButton();
    if (allowed != nullptr && allowed != this) return;
    if (RefusedCallback) RefusedCallback();
}

void BaseButton::Click() {
    if (_ignoreTransparentPixel && IsTransparentPixel()) return;
    if (!Interactable()) return;
    BaseButton* allowed = AllowedTutorialButton();
    if (allowed != nullptr) {
        if (allowed != this) return;
        // Lifted before the callback runs, so a callback that names the next allowed button does
        // not have its choice wiped.
        SetAllowedTutorialButton(nullptr);
    }
    // The button's own callback comes first, then its listeners, then the global ones, and the
    // sound last. `Callback` may be empty; the events are raised all the same.
    if (Callback) Callback();
    ClickedEvent.Invoke();
    AnyButtonClickedEvent().Invoke();
    if (_clickSound != -1) {
        InterfaceSounds::ButtonClicked().Invoke(_clickSound);
        ClickSoundEvent().Invoke(_clickSound);
    }
}

void BaseButton::UpdateLocalization() {
    if (!_localizationToken.empty()) SetLabel(Localization::Localized(_localizationToken));
}

void BaseButton::UpdateMe(float) {
    CheckHotKey();
}

void BaseButton::CheckHotKey() {
    if (!HotKey || !EngineServices::Available()) return;
    // Runs `Callback` directly and not through `Click`, so a hot key raises no click events and
    // plays no click sound.
    if (EngineServices::Input().GetKeyDown(*HotKey) && Interactable() && Callback) Callback();
}

// In the four pointer handlers the interactable state gates only the button's own callback. The
// inherited handling runs either way, so its tracking of the pointer goes on while the button is
// disabled.
void BaseButton::OnPointerEnter(engine::PointerEventData& eventData) {
    if (Interactable() && OnEnter) OnEnter();
    InteractableUIItem::OnPointerEnter(eventData);
}

void BaseButton::OnPointerExit(engine::PointerEventData&) {
    if (Interactable() && OnExit) OnExit();
    OnOverlapEnded();
}

void BaseButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (Interactable() && OnDown) OnDown();
    InteractableUIItem::OnPointerDown(eventData);
}

void BaseButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (Interactable() && OnUp) OnUp();
    InteractableUIItem::OnPointerUp(eventData);
}

void BaseButton::CollectLocalizationKeys(std::vector<std::string>& keys) const {
    if (!_localizationToken.empty()) keys.push_back(_localizationToken);
}

}  // namespace game
