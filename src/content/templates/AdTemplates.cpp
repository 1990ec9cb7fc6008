/*
 * Builds the object trees of three popup windows in code and registers one builder for each window
 * class. Each builder calls Frame for the back and the panel, hangs labels, pictures and buttons
 * on that panel, and stores pointers to the changing parts in the window's own fields. Texts left
 * empty here are placeholders written later through those pointers. Positions are offsets from an
 * anchor inside the panel: its centre for labels, its bottom edge for the main buttons, its top
 * right corner for the cross.
 */
#include "content/templates/AdTemplates.h"

#include <string>

#include "content/templates/TemplateParts.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/framework/WindowBack.h"
#include "game/ui/screens/HelicopterWindow.h"
#include "game/ui/screens/SkipTimeWindow.h"
#include "game/ui/screens/SponsorBreakWindow.h"

namespace content {

namespace ad_templates {

// The two backs differ mainly in alpha: DIM at 0.6 lets 40% of the picture behind show through,
// CURTAIN at 0.92 only 8%.
const engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color CURTAIN{0.03f, 0.04f, 0.06f, 0.92f};
const engine::Color TITLE{0.55f, 0.85f, 0.35f, 1.0f};
const engine::Color SPONSOR{0.98f, 0.78f, 0.25f, 1.0f};
const engine::Color LABEL{0.90f, 0.92f, 0.95f, 1.0f};
const engine::Color MONEY{0.45f, 0.90f, 0.45f, 1.0f};
const engine::Color VIDEO{0.62f, 0.34f, 0.06f, 1.0f};
const engine::Color GO{0.13f, 0.44f, 0.25f, 1.0f};
const engine::Color HARD{0.12f, 0.37f, 0.75f, 1.0f};
const engine::Color CLOSE{0.62f, 0.22f, 0.22f, 1.0f};
const engine::Color BAR_BACK{0.22f, 0.24f, 0.29f, 1.0f};

/// The back behind the panel (dimmed; a tap on it closes when `tapCloses`) and the centred panel the window
/// animation scales; returns the panel.
engine::GameObject& Frame(engine::UiBuilder& ui, game::BaseWindow& window, engine::Vector2 size, engine::Color back,
                          bool tapCloses) {
    // Back and panel are siblings under the window's root, so scaling the panel leaves the back
    // covering the whole window.
    engine::GameObject& root = window.GameObject();
    root.AddComponent<engine::InputGroup>();
    engine::GameObject& backObject = ui.Child(root, "Back");
    engine::UiBuilder::Stretch(backObject);
    ui.AddImage(backObject, back);
    if (tapCloses) backObject.AddComponent<game::WindowBack>();
    // The name comes from BaseWindow's constant, not a literal, so the panel keeps the name that
    // class defines if the constant changes.
    engine::GameObject& panel = ui.Child(root, game::BaseWindow::INNER_WINDOW);
    engine::UiBuilder::Place(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    template_parts::AddPanel(ui, panel);
    return panel;
}

// Anchors the label to the panel's centre, so the y offset has to stay within half the panel's
// height: in a panel 760 high, from -380 to 380. The text starts empty and wraps inside the given
// size.
engine::Text& Label(engine::UiBuilder& ui, engine::GameObject& panel, const char* name, engine::Vector2 position,
                    engine::Vector2 size, float fontSize, engine::Color colour) {
    engine::GameObject& object = ui.Child(panel, name);
    engine::UiBuilder::Place(object, {0.5f, 0.5f}, position, size);
    engine::Text& text = template_parts::PassThroughLabel(ui, object, "", fontSize, colour);
    text.SetWordWrap(true);
    return text;
}

/// A button with a centred label the window writes.
template <class B = game::BaseButton>
B& Button(engine::UiBuilder& ui, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
          engine::Vector2 position, engine::Vector2 size, engine::Color colour, std::string text) {
    // The label is a stretched child, so it follows the button's size with a margin of 10 and 6
    // units; a 520 by 140 button leaves it 500 by 128. The class B decides what the button does,
    // while the look is the same for all.
    engine::GameObject& object = ui.Child(parent, name);
    engine::UiBuilder::Place(object, anchor, position, size);
    engine::GameObject& labelObject = ui.Child(object, "Label");
    engine::UiBuilder::Stretch(labelObject, 10.0f, 6.0f, 10.0f, 6.0f);
    engine::Text& label = template_parts::PassThroughLabel(ui, labelObject, std::move(text), 44.0f, LABEL);
    return template_parts::MakeButton<B>(ui, object, colour, &label);
}

// Anchored to the corner, so one offset suits panels of any size. The button is not stored in a
// window field: its class alone sets it apart from the others.
void CloseCross(engine::UiBuilder& ui, engine::GameObject& panel) {
    Button<game::CloseWindowButton>(ui, panel, "CloseButton", {1.0f, 1.0f}, {-60.0f, -60.0f}, {96.0f, 96.0f}, CLOSE,
                                    "X");
}

void BuildHelicopterWindow(game::HelicopterWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& panel = Frame(ui, window, {860.0f, 760.0f}, DIM, true);
    window._title = &Label(ui, panel, "Title", {0.0f, 250.0f}, {700.0f, 110.0f}, 72.0f, TITLE);
    window._description = &Label(ui, panel, "Description", {0.0f, 40.0f}, {760.0f, 160.0f}, 64.0f, LABEL);
    window._adButton =
        &Button(ui, panel, "AdButton", {0.5f, 0.0f}, {0.0f, 140.0f}, {520.0f, 140.0f}, VIDEO, "<sprite name=Ad>");
    // Shares the anchor, offset and size of AdButton, so the two would cover each other if both
    // were active. That is why this one starts inactive; code that activates it should hide the
    // other.
    window._continueButton =
        &Button(ui, panel, "ContinueButton", {0.5f, 0.0f}, {0.0f, 140.0f}, {520.0f, 140.0f}, GO, "");
    window._continueButton->GameObject().SetActive(false);
    CloseCross(ui, panel);
}

void BuildSkipTimeWindow(game::SkipTimeWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& panel = Frame(ui, window, {860.0f, 980.0f}, DIM, true);
    window._title = &Label(ui, panel, "Title", {0.0f, 370.0f}, {700.0f, 110.0f}, 72.0f, TITLE);
    engine::GameObject& icon = ui.Child(panel, "Icon");
    engine::UiBuilder::Place(icon, {0.5f, 0.5f}, {0.0f, 150.0f}, {260.0f, 260.0f});
    // No sprite is set here, only a white tint that leaves the colours of a picture assigned
    // through _icon unchanged.
    window._icon = &ui.AddImage(icon, engine::Color::White(), false);
    window._infoText = &Label(ui, panel, "InfoText", {0.0f, -50.0f}, {760.0f, 100.0f}, 52.0f, LABEL);
    window._cashText = &Label(ui, panel, "CashText", {0.0f, -170.0f}, {760.0f, 120.0f}, 84.0f, MONEY);
    window._buyButton = &Button(ui, panel, "BuyButton", {0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 140.0f}, HARD, "");
    CloseCross(ui, panel);
}

void BuildSponsorBreakWindow(game::SponsorBreakWindow& window, engine::UiBuilder& ui) {
    // Among the three builders only this one sets the flag.
    window._updatable = true;
    // Over the whole screen, and a tap beside the card does not end it: only its own buttons do.
    engine::GameObject& panel = Frame(ui, window, {900.0f, 820.0f}, CURTAIN, false);
    window._title = &Label(ui, panel, "Title", {0.0f, 240.0f}, {620.0f, 170.0f}, 64.0f, SPONSOR);
    window._text = &Label(ui, panel, "Text", {0.0f, 90.0f}, {760.0f, 140.0f}, 48.0f, LABEL);

    engine::GameObject& bar = ui.Child(panel, "Bar");
    engine::UiBuilder::Place(bar, {0.5f, 0.5f}, {0.0f, -60.0f}, {720.0f, 48.0f});
    ui.AddImage(bar, BAR_BACK, false);
    engine::GameObject& fill = ui.Child(bar, "Fill");
    // The inset of 6 on each side leaves a 708 by 36 fill inside the 720 by 48 bar, with the back
    // showing as a border.
    engine::UiBuilder::Stretch(fill, 6.0f, 6.0f, 6.0f, 6.0f);
    engine::Image& fillImage = ui.AddImage(fill, SPONSOR, false);
    // A filled image shows a share of itself and keeps its rectangle, so progress is written as a
    // fraction: 0.5 shows 354 of the 708 units. It starts at 0, an empty bar.
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage.SetFillAmount(0.0f);
    window._fill = &fillImage;

    window._skipButton = &Button(ui, panel, "SkipButton", {0.5f, 0.0f}, {0.0f, 130.0f}, {440.0f, 130.0f}, GO, "");
    // Until this button is activated, the cross is the only active button on the card.
    window._skipButton->GameObject().SetActive(false);
    CloseCross(ui, panel);
}

}  // namespace ad_templates

void RegisterAdTemplates() {
    namespace t = ad_templates;
    // Only the functions are handed over; no window is built here. The template argument must
    // match the window type the builder takes.
    game::ScreenTemplates::Register<game::HelicopterWindow>(t::BuildHelicopterWindow);
    game::ScreenTemplates::Register<game::SkipTimeWindow>(t::BuildSkipTimeWindow);
    game::ScreenTemplates::Register<game::SponsorBreakWindow>(t::BuildSponsorBreakWindow);
}

}  // namespace content
