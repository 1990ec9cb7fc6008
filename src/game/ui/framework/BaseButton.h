#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/InteractableUIItem.h"
#include "game/ui/framework/TextAutoSize.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

/// A tappable control of the interface: wraps the engine's button with one click callback, pointer
/// callbacks, a localised label, an optional hot key, the global click events and the tutorial filter
/// that lets exactly one button work while the tutorial waits for it.
///
/// A button clicks only through its engine button (a press and release on it), its hot key, a
/// `ButtonClickRepeater` beside it, or `SimulateClick`; a tap timed by `InteractableUIItem` does not click
/// it. Every click path needs the engine button to be interactable. A click with a sound id raises
/// `ClickSoundEvent`, on which the sound player plays its button click. A non-interactable button shows
/// the disabled look (its image dimmed) and calls none of its pointer callbacks. Its screen calls `Init`
/// once and `UpdateLocalization` on every language change; the top window polls its hot keys through
/// `UpdateMe`. The engine button is bound each time the object is enabled.
class BaseButton : public engine::ComponentOf<BaseButton, InteractableUIItem> {
public:
    BaseButton() = default;
    template <class V>
    void Fields(V& v) {
        InteractableUIItem::Fields(v);
        v(_image);
        v(_button);
        v(_ignoreTransparentPixel);
        v(_text);
        v(_textAutoSize);
        v(_localizationToken);
        v(_clickSound);
    }

    /// The sound id templates give buttons that should click audibly; any id other than -1 sounds the
    /// player's one button click.
    static constexpr int DEFAULT_CLICK_SOUND = 0;
    /// The disabled look: the image's colour multiplied by this while the button is not interactable.
    static constexpr engine::Color DISABLED_TINT{0.78f, 0.78f, 0.78f, 0.5f};

    // Editor values.
    /// The button's graphic; the pixel test and the disabled look use it. May be absent.
    engine::Ref<engine::Image> _image;
    /// Found on the same object when left empty.
    engine::Ref<engine::Button> _button;
    /// Taps on fully transparent pixels of `_image` are ignored.
    bool _ignoreTransparentPixel = false;
    engine::Ref<engine::Text> _text;
    /// When present, the label is written through it.
    engine::Ref<TextAutoSize> _textAutoSize;
    /// Localisation key of the label; empty for none.
    std::string _localizationToken;
    /// Sound id raised with `ClickSoundEvent`; -1 is silent.
    int _clickSound = -1;

    /// Raised after each click of a button that has a sound, with its id.
    static engine::Event<int>& ClickSoundEvent();
    /// Raised after each click of any button.
    static engine::Event<>& AnyButtonClickedEvent();
    /// While set, only this button accepts clicks; its first click lifts the filter.
    static BaseButton* AllowedTutorialButton();
    static void SetAllowedTutorialButton(BaseButton* button);

    engine::Event<> ClickedEvent;
    /// Raised by every `SetInteractable` call, also when the state does not change.
    engine::Event<> InteractableChangedEvent;

    std::function<void()> Callback;
    /// Called when a tap lands on the button while it is greyed out (not interactable) and the tutorial
    /// filter lets it through: a buy button the money does not cover buzzes through it. Not a click: no
    /// click events and no click sound.
    std::function<void()> RefusedCallback;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnDown;
    std::function<void()> OnUp;
    std::optional<engine::Key> HotKey;
    /// Swallows the next click coming from the engine button.
    bool SkipEngineButtonClickCallback = false;

    engine::Button* EngineButton() const;
    bool Interactable() const;
    /// The label's text: through the auto-size when there is one, else the label; empty without either.
    std::string Text() const;
    /// Writes the label the same way; ignored without either.
    void SetLabel(std::string text);

    /// The image's sprite; null without an image.
    std::shared_ptr<const engine::Sprite> Sprite() const;
    /// The image's alpha as the screen set it (the disabled look aside); 0 without an image.
    float Alpha() const;
    /// Sets the alpha of the image and of the label, keeping their colours.
    void SetAlpha(float alpha);
    /// Whether the image catches pointer rays; false without an image.
    bool Raycastable() const;
    void SetRaycastable(bool raycastable);
    /// Whether the engine button component is enabled.
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool enabled);
    /// Sets the callback and the hot key together.
    BaseButton& SetListenerAndHotKey(std::function<void()> callback, engine::Key key);
    BaseButton& SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    /// The image's colour as the screen sees it; the disabled look is laid over it while not interactable.
    BaseButton& SetSpriteColor(engine::Color color);
    /// The label's colour, when there is a label.
    void SetTextColor(engine::Color color);
    /// Whether the pointer is over a fully transparent pixel of the image. An image whose pixels cannot be
    /// read logs an error and answers false, so the tap counts.
    bool IsTransparentPixel() const;

    BaseButton& SetCallback(std::function<void()> callback);
    BaseButton& SetHotKey(engine::Key key);
    /// The label becomes the localised text of `key`.
    BaseButton& SetText(std::string_view key);
    virtual void SetInteractable(bool interactable);
    virtual void Init() {}
    /// The click path: transparent-pixel test, interactable check, tutorial filter, callback, events,
    /// sound.
    virtual void Click();
    void SimulateClick() { Click(); }
    void UpdateLocalization();
    /// Polls the hot key.
    void UpdateMe(float deltaTime) override;
    void CheckHotKey();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void CollectLocalizationKeys(std::vector<std::string>& keys) const override;

protected:
    void OnEnable() override;

private:
    void OnEngineButtonClick();
    void OnEngineButtonRefused();
    void ApplyLook();

    engine::EventToken _engineClickToken = 0;
    /// The image colour the screen set, kept while the disabled look dims it.
    engine::Color _normalColor;
    bool _dimmed = false;
};

}  // namespace game
