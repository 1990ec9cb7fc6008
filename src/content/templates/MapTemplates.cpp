#include "content/templates/MapTemplates.h"

#include <array>
#include <string>

#include "content/templates/TemplateParts.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/SafeArea.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/GoToNextStreetWindow.h"
#include "game/ui/screens/MapElement.h"
#include "game/ui/screens/MapNextLevelUI.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/NewStreetWindow.h"

namespace content {

namespace map_templates {

/// A street not reached yet: a dark card with only its name.
const engine::Color UNKNOWN_STREET{0.20f, 0.22f, 0.27f, 1.0f};
const engine::Color NAME_BAND{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color GO{0.15f, 0.48f, 0.27f, 1.0f};
const engine::Color CLOSE{0.70f, 0.20f, 0.18f, 1.0f};
const engine::Color LABEL{0.93f, 0.94f, 0.96f, 1.0f};
const engine::Color ACCENT{0.98f, 0.80f, 0.30f, 1.0f};
const engine::Color PICTURE_BACK{0.0f, 0.0f, 0.0f, 0.25f};

struct StreetCard {
    std::int32_t number;
    const char* name;
};

/// The streets of the map, bottom to top: three to drive and the fair that comes with the event.
constexpr std::array<StreetCard, 4> STREETS{{
    {1, "Maple Lane"},
    {2, "Rivet Row"},
    {3, "Cinder Yard"},
    {4, "Lantern Fair"},
}};

constexpr float CARD_WIDTH = 860.0f;
/// The streets share the panel's height below the title, one slot each from the bottom, with this gap
/// above every card: on the plain screen a card is 320 high, on a phone with a notch a little less.
constexpr float CARD_GAP = 32.5f;
constexpr float STREETS_BOTTOM = 40.0f;
constexpr float STREETS_TOP = -130.0f;

/// The panel every window of this set opens with: the "Window" child the default animation scales.
engine::GameObject& Panel(engine::UiBuilder& ui, game::BaseWindow& window, float left, float bottom, float right,
                          float top) {
    // The four numbers are margins from the window's edges, so the panel grows with the screen
    // instead of keeping a fixed size. The child must carry the INNER_WINDOW name, because the
    // animation finds its target by it.
    engine::GameObject& root = window.GameObject();
    root.AddComponent<engine::InputGroup>();
    engine::GameObject& panel = ui.Child(root, game::BaseWindow::INNER_WINDOW);
    engine::UiBuilder::Stretch(panel, left, bottom, right, top);
    template_parts::AddPanel(ui, panel);
    return panel;
}

// Anchors the button to the panel's top right corner, so it stays there whatever size the panel
// takes. The label is made first because MakeButton needs its address. Called last by its users,
// which keeps the cross above the rest of the panel.
void AddCloseButton(engine::UiBuilder& ui, engine::GameObject& panel) {
    engine::GameObject& close = ui.Child(panel, "CloseButton");
    engine::UiBuilder::Place(close, {1.0f, 1.0f}, {-60.0f, -60.0f}, {96.0f, 96.0f});
    engine::GameObject& cross = ui.Child(close, "Label");
    engine::UiBuilder::Stretch(cross);
    engine::Text& crossText = template_parts::PassThroughLabel(ui, cross, "X", 52.0f, LABEL);
    template_parts::MakeButton<game::CloseWindowButton>(ui, close, CLOSE, &crossText);
}

/// A label across the panel at height `y` from its top.
engine::Text& Line(engine::UiBuilder& ui, engine::GameObject& panel, const char* name, float y, float height,
                   float size, engine::Color colour) {
    // The rectangle keeps 60 free at both sides and reaches from y - height up to y, so y is
    // negative for a line inside the panel. A title with y = -30 and height 90 covers -120 to -30.
    // The text starts empty; the caller or the window fills it.
    engine::GameObject& line = ui.Child(panel, name);
    engine::UiBuilder::Span(line, {0.0f, 1.0f}, {1.0f, 1.0f}, {60.0f, y - height}, {-60.0f, y});
    return template_parts::PassThroughLabel(ui, line, "", size, colour);
}

game::MapElement& BuildElement(engine::UiBuilder& ui, engine::GameObject& parent, const StreetCard& street,
                               std::size_t index) {
    // Named with the street number: the runner's paths tell the streets apart.
    engine::GameObject& card = ui.Child(parent, "MapElement" + std::to_string(street.number));
    const float slot = 1.0f / static_cast<float>(STREETS.size());
    const float bottom = slot * static_cast<float>(index);
    engine::UiBuilder::Span(card, {0.5f, bottom}, {0.5f, bottom + slot}, {-0.5f * CARD_WIDTH, 0.0f},
                            {0.5f * CARD_WIDTH, -CARD_GAP});
    game::MapElement& element = card.AddComponent<game::MapElement>();
    element._region = street.number;
    element._name = street.name;
    engine::GameObject& picture = ui.Child(card, "Image");
    engine::UiBuilder::Stretch(picture);
    element._image = &ui.AddImage(picture, UNKNOWN_STREET, false);
    engine::GameObject& band = ui.Child(card, "NameBand");
    engine::UiBuilder::Span(band, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 64.0f});
    ui.AddImage(band, NAME_BAND, false);
    engine::GameObject& name = ui.Child(band, "Name");
    engine::UiBuilder::Stretch(name);
    element._nameText = &template_parts::PassThroughLabel(ui, name, street.name, 38.0f, LABEL);
    return element;
}

void BuildNextLevel(game::MapWindow& window, engine::UiBuilder& ui, engine::GameObject& panel) {
    engine::GameObject& holder = ui.Child(panel, "MapNextLevel");
    // As wide as a card allows the "Go to …" line, which is longer in Russian.
    engine::UiBuilder::Place(holder, {0.5f, 0.5f}, {0.0f, 40.0f}, {700.0f, 230.0f});
    game::MapNextLevelUI& next = holder.AddComponent<game::MapNextLevelUI>();

    engine::GameObject& info = ui.Child(holder, "Info");
    engine::UiBuilder::Span(info, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -70.0f}, {0.0f, 0.0f});
    next._info = &template_parts::PassThroughLabel(ui, info, "", 40.0f, ACCENT);

    engine::GameObject& button = ui.Child(holder, "NextLevelButton");
    // Under the "Go to …" line with a gap, so the line stays readable over the button.
    engine::UiBuilder::Place(button, {0.5f, 0.0f}, {0.0f, 10.0f}, {420.0f, 130.0f});
    engine::GameObject& price = ui.Child(button, "Price");
    engine::UiBuilder::Stretch(price, 12.0f, 6.0f, 12.0f, 6.0f);
    engine::Text& priceText = template_parts::PassThroughLabel(ui, price, "", 44.0f, LABEL);
    next._price = &priceText;
    // The price is the button's whole face; it is written by the map, never as a localised label.
    next._nextLevelButton = &template_parts::MakeButton(ui, button, GO, nullptr);
    window._mapNextLevel = &next;
}

void BuildMapWindow(game::MapWindow& window, engine::UiBuilder& ui) {
    // The map runs along the screen's edges and under the HUD's lifted progress bar: both follow the safe area.
    window.GameObject().AddComponent<game::SafeArea>();
    // The top stays clear for the street's progress bar, which the map lifts over itself.
    engine::GameObject& panel = Panel(ui, window, 30.0f, 30.0f, 30.0f, 310.0f);
    // The streets never draw outside the map's panel.
    panel.AddComponent<engine::RectMask>();
    window._title = &Line(ui, panel, "Title", -30.0f, 90.0f, 60.0f, LABEL);
    window._title->SetText(game::MapWindow::TITLE_KEY);
    // The streets fill what the title leaves, so a panel kept inside a phone's safe area still shows them all.
    engine::GameObject& streets = ui.Child(panel, "Streets");
    engine::UiBuilder::Span(streets, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, STREETS_BOTTOM}, {0.0f, STREETS_TOP});
    for (std::size_t i = 0; i < STREETS.size(); ++i)
        window._mapElements.emplace_back(&BuildElement(ui, streets, STREETS[i], i));
    // Built after the elements, so until it is placed it is drawn over them.
    BuildNextLevel(window, ui, panel);
    AddCloseButton(ui, panel);
}

/// The street's picture stands between the income line and the boxes line, over neither.
constexpr float PICTURE_TOP = -310.0f;

// Makes a dark 300 by 300 backing with the picture inset by 20 on each side, so the picture itself
// is 260 by 260. Returns the inner image, the part the window changes; the backing is not kept.
engine::Image& Picture(engine::UiBuilder& ui, engine::GameObject& panel, float y) {
    engine::GameObject& back = ui.Child(panel, "ImageBack");
    engine::UiBuilder::Place(back, {0.5f, 1.0f}, {0.0f, y}, {300.0f, 300.0f});
    ui.AddImage(back, PICTURE_BACK, false);
    engine::GameObject& picture = ui.Child(back, "Image");
    engine::UiBuilder::Stretch(picture, 20.0f, 20.0f, 20.0f, 20.0f);
    return ui.AddImage(picture, engine::Color::White(), false);
}

// Makes the large button near the panel's bottom edge, shared by both new-street windows. Its
// label starts empty and is handed to MakeButton, unlike the price button's, so the button
// component knows its own text.
game::BaseButton& WideButton(engine::UiBuilder& ui, engine::GameObject& panel, const char* name) {
    engine::GameObject& button = ui.Child(panel, name);
    engine::UiBuilder::Place(button, {0.5f, 0.0f}, {0.0f, 110.0f}, {560.0f, 140.0f});
    engine::GameObject& label = ui.Child(button, "Label");
    engine::UiBuilder::Stretch(label, 12.0f, 6.0f, 12.0f, 6.0f);
    engine::Text& text = template_parts::PassThroughLabel(ui, label, "", 48.0f, LABEL);
    return template_parts::MakeButton(ui, button, GO, &text);
}

void BuildGoToNextStreetWindow(game::GoToNextStreetWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& panel = Panel(ui, window, 60.0f, 380.0f, 60.0f, 380.0f);
    // A size that keeps the longest title clear of the close button.
    window._title = &Line(ui, panel, "Title", -40.0f, 100.0f, 46.0f, LABEL);
    window._youWillGetText = &Line(ui, panel, "YouWillGetText", -160.0f, 60.0f, 40.0f, LABEL);
    window._incomeText = &Line(ui, panel, "IncomeText", -230.0f, 70.0f, 52.0f, ACCENT);
    window._image = &Picture(ui, panel, PICTURE_TOP);
    window._boxesText = &Line(ui, panel, "BoxesText", -620.0f, 60.0f, 44.0f, ACCENT);
    window._youWillKeepText = &Line(ui, panel, "YouWillKeepText", -700.0f, 60.0f, 40.0f, LABEL);
    window._goButton = &WideButton(ui, panel, "GoButton");
    AddCloseButton(ui, panel);
}

void BuildNewStreetWindow(game::NewStreetWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& panel = Panel(ui, window, 60.0f, 420.0f, 60.0f, 420.0f);
    window._title = &Line(ui, panel, "Title", -40.0f, 100.0f, 66.0f, ACCENT);
    window._youGotText = &Line(ui, panel, "YouGotText", -160.0f, 60.0f, 40.0f, LABEL);
    window._incomeText = &Line(ui, panel, "IncomeText", -230.0f, 70.0f, 52.0f, ACCENT);
    window._image = &Picture(ui, panel, PICTURE_TOP);
    window._boxesText = &Line(ui, panel, "BoxesText", -620.0f, 60.0f, 44.0f, ACCENT);
    // No close button: the welcome is left through "continue", which flies the gift to the counters.
    window._continueButton = &WideButton(ui, panel, "ContinueButton");
}

}  // namespace map_templates

// A builder's first parameter must be the same window type as the template argument it is
// registered under.
void RegisterMapTemplates() {
    namespace t = map_templates;
    game::ScreenTemplates::Register<game::MapWindow>(t::BuildMapWindow);
    game::ScreenTemplates::Register<game::GoToNextStreetWindow>(t::BuildGoToNextStreetWindow);
    game::ScreenTemplates::Register<game::NewStreetWindow>(t::BuildNewStreetWindow);
}

}  // namespace content
