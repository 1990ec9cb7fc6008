/*
 * Builds the two windows about time away, the offline reward and the welcome back, from code
 * rather than from a stored layout. Both builders follow one path: Frame prepares the root and
 * returns the centred panel, labels and buttons are hung under that panel, and CloseCross adds the
 * corner button last. Along the way pointers to the created parts are stored in the window's
 * fields, which is how the window reaches them later. Registration at the end ties each builder to
 * its window type; the builders share nothing but the constant colours.
 */
#include "content/templates/OfflineTemplates.h"

#include <string>

#include "content/templates/TemplateParts.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/framework/WindowBack.h"
#include "game/ui/screens/OfflineRewardWindow.h"
#include "game/ui/screens/ReturnToGameWindow.h"

namespace content {

namespace offline_templates {

// The one translucent colour of the set: black at alpha 0.6 leaves 40 percent of the scene behind
// the window showing through.
const engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color TITLE{0.55f, 0.85f, 0.35f, 1.0f};
const engine::Color LABEL{0.90f, 0.92f, 0.95f, 1.0f};
const engine::Color MONEY{0.45f, 0.90f, 0.45f, 1.0f};
const engine::Color TAKE{0.13f, 0.44f, 0.25f, 1.0f};
const engine::Color HARD{0.12f, 0.37f, 0.75f, 1.0f};
const engine::Color VIDEO{0.62f, 0.34f, 0.06f, 1.0f};
const engine::Color CLOSE{0.62f, 0.22f, 0.22f, 1.0f};
const engine::Color BAR_BACK{0.22f, 0.24f, 0.29f, 1.0f};

/// The dimmed back (a tap on it closes like the close button) and the centred panel the window animation
/// scales; returns the panel.
engine::GameObject& Frame(engine::UiBuilder& ui, game::BaseWindow& window, engine::Vector2 size) {
    engine::GameObject& root = window.GameObject();
    root.AddComponent<engine::InputGroup>();
    // The back is created before the panel because later siblings are drawn over earlier ones; in
    // the other order the dimming would cover the window's content.
    engine::GameObject& back = ui.Child(root, "WindowBack");
    engine::UiBuilder::Stretch(back);
    ui.AddImage(back, DIM);
    back.AddComponent<game::WindowBack>();
    // The child must carry this exact name, since the window animation works on the inner window
    // and not on the root. The back stays outside it and so is not scaled with the panel.
    engine::GameObject& panel = ui.Child(root, game::BaseWindow::INNER_WINDOW);
    engine::UiBuilder::Place(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    template_parts::AddPanel(ui, panel);
    return panel;
}

/// A button with a centred label; `token` is the label's localisation key, or empty for a label the
/// window writes itself.
template <class B = game::BaseButton>
B& Button(engine::UiBuilder& ui, engine::GameObject& parent, std::string name, engine::Vector2 anchor,
          engine::Vector2 position, engine::Vector2 size, engine::Color colour, std::string text, std::string token) {
    engine::GameObject& object = ui.Child(parent, std::move(name));
    engine::UiBuilder::Place(object, anchor, position, size);
    ui.AddImage(object, colour);
    engine::GameObject& labelObject = ui.Child(object, "Label");
    engine::UiBuilder::Stretch(labelObject, 10.0f, 6.0f, 10.0f, 6.0f);
    engine::Text& label = template_parts::PassThroughLabel(ui, labelObject, std::move(text), 44.0f, LABEL);
    // The engine button and the label exist before B is filled in, as B keeps raw pointers to
    // both. B has to offer the fields _button, _text and _localizationToken, which BaseButton and
    // CloseWindowButton do.
    engine::Button& engineButton = object.AddComponent<engine::Button>();
    B& button = object.AddComponent<B>();
    button._button = &engineButton;
    button._text = &label;
    button._localizationToken = std::move(token);
    return button;
}

// Reuses Button with CloseWindowButton as the component type, so the closing comes from that
// component and no window field has to point at this button. The "X" is a fixed sign, hence the
// empty localisation token.
void CloseCross(engine::UiBuilder& ui, engine::GameObject& panel) {
    Button<game::CloseWindowButton>(ui, panel, "CloseButton", {1.0f, 1.0f}, {-60.0f, -60.0f}, {96.0f, 96.0f}, CLOSE,
                                    "X", "");
}

// Fills the 860 by 900 panel from top to bottom: wrapped info text, the amount in the middle, the
// take button near the bottom edge. Info and amount are kept in fields for the window to write;
// the take button gets its label through a localisation key.
void BuildOfflineRewardWindow(game::OfflineRewardWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& panel = Frame(ui, window, {860.0f, 900.0f});

    engine::GameObject& info = ui.Child(panel, "Info");
    // Offsets are measured from the panel's top edge, with y growing upwards: the box runs from
    // 120 to 380 below it, so it is 260 high, and the side insets of 60 leave 740 of the 860 width
    // for the wrapped lines.
    engine::UiBuilder::Span(info, {0.0f, 1.0f}, {1.0f, 1.0f}, {60.0f, -380.0f}, {-60.0f, -120.0f});
    engine::Text& infoText = template_parts::PassThroughLabel(ui, info, "", 46.0f, LABEL);
    infoText.SetWordWrap(true);
    window._info = &infoText;

    engine::GameObject& value = ui.Child(panel, "Value");
    // Wide enough for a late-game payout in billions with the longer Russian suffix ("987.65 млрд").
    engine::UiBuilder::Place(value, {0.5f, 0.5f}, {0.0f, -20.0f}, {800.0f, 140.0f});
    // The zero is only a starting value. The sprite tag puts the Soft icon inside the text, so a
    // new amount has to bring its own tag to keep the icon.
    window._value = &template_parts::PassThroughLabel(ui, value, "0 <sprite name=Soft>", 96.0f, MONEY);

    window._takeButton = &Button(ui, panel, "TakeButton", {0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 140.0f}, TAKE, "Take",
                                 game::OfflineRewardWindow::TAKE_KEY);
    CloseCross(ui, panel);
}

// Makes one caption for the time bar. Only the anchor's x differs between calls; the shared offset
// of -50 from the parent's bottom edge keeps the captions on one row under the bar.
engine::Text& TimeLabel(engine::UiBuilder& ui, engine::GameObject& parent, const char* name, engine::Vector2 anchor) {
    engine::GameObject& object = ui.Child(parent, name);
    engine::UiBuilder::Place(object, anchor, {0.0f, -50.0f}, {240.0f, 60.0f});
    return template_parts::PassThroughLabel(ui, object, "", 36.0f, LABEL);
}

// Builds the larger window: title, wrapped text, income, time bar and two paid or watched choices
// side by side. The labels start empty and have no localisation key, so they show nothing until
// the window writes them.
void BuildReturnToGameWindow(game::ReturnToGameWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& panel = Frame(ui, window, {900.0f, 1100.0f});

    engine::GameObject& title = ui.Child(panel, "Title");
    // The right inset is 140 against 40 on the left, which keeps the title out of the corner where
    // the close button sits; 720 of the 900 width remain for the text.
    engine::UiBuilder::Span(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -200.0f}, {-140.0f, -60.0f});
    window._title = &template_parts::PassThroughLabel(ui, title, "", 72.0f, TITLE);

    engine::GameObject& text = ui.Child(panel, "Text");
    engine::UiBuilder::Span(text, {0.0f, 1.0f}, {1.0f, 1.0f}, {60.0f, -400.0f}, {-60.0f, -220.0f});
    engine::Text& body = template_parts::PassThroughLabel(ui, text, "", 42.0f, LABEL);
    body.SetWordWrap(true);
    window._text = &body;

    engine::GameObject& income = ui.Child(panel, "IncomeLabel");
    engine::UiBuilder::Place(income, {0.5f, 0.5f}, {0.0f, 60.0f}, {700.0f, 120.0f});
    window._incomeLabel = &template_parts::PassThroughLabel(ui, income, "", 84.0f, MONEY);

    engine::GameObject& sliderObject = ui.Child(panel, "Slider");
    engine::UiBuilder::Place(sliderObject, {0.5f, 0.5f}, {0.0f, -80.0f}, {720.0f, 36.0f});
    ui.AddImage(sliderObject, BAR_BACK, false);
    // The fill is a child of the bar, stretched over it, so its full extent equals the whole
    // track. The slider then drives this rectangle, and starting at 0 shows an empty bar until a
    // value is set.
    engine::GameObject& fill = ui.Child(sliderObject, "Fill");
    engine::UiBuilder::Stretch(fill);
    ui.AddImage(fill, MONEY, false);
    engine::Slider& slider = sliderObject.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetValue(0.0f);
    window._slider = &slider;
    // Under the bar: its start, its end (the car's offline cap) and, in the middle, the time away.
    window._firstTimeLabel = &TimeLabel(ui, sliderObject, "FirstTimeLabel", {0.0f, 0.0f});
    // The field numbers do not follow the positions: second is the right end and third the middle.
    // On the 720 wide bar the anchors lie 360 apart, so captions 240 wide keep 120 between them.
    window._thirdTimeLabel = &TimeLabel(ui, sliderObject, "ThirdTimeLabel", {0.5f, 0.0f});
    window._secondTimeLabel = &TimeLabel(ui, sliderObject, "SecondTimeLabel", {1.0f, 0.0f});

    // Text and token are both empty here and on the video button, because the window writes these
    // labels itself. With offsets of -210 and 210 and a width of 380, the pair keeps a gap of 40.
    window._hardButton =
        &Button(ui, panel, "HardButton", {0.5f, 0.0f}, {-210.0f, 130.0f}, {380.0f, 140.0f}, HARD, "", "");
    window._adButton = &Button(ui, panel, "AdButton", {0.5f, 0.0f}, {210.0f, 130.0f}, {380.0f, 140.0f}, VIDEO, "", "");
    CloseCross(ui, panel);
}

}  // namespace offline_templates

void RegisterOfflineTemplates() {
    namespace t = offline_templates;
    // Nothing is built at this point. The function is only handed over, and it runs later with a
    // window that already exists.
    game::ScreenTemplates::Register<game::OfflineRewardWindow>(t::BuildOfflineRewardWindow);
    game::ScreenTemplates::Register<game::ReturnToGameWindow>(t::BuildReturnToGameWindow);
}

}  // namespace content
