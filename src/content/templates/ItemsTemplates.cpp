#include "content/templates/ItemsTemplates.h"

#include <string>

#include "content/templates/TemplateParts.h"
#include "content/templates/WidgetTemplates.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EngineServices.h"
#include "game/street/Prefabs.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/ButtonClickRepeater.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/SafeArea.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/InfoWindowLevelUp.h"
#include "game/ui/screens/InputScroll.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace content {

namespace items_templates {

const engine::Color PREVIEW_FRAME{0.18f, 0.20f, 0.24f, 1.0f};
const engine::Color ROW_SHADE{0.0f, 0.0f, 0.0f, 0.35f};
const engine::Color BUY{0.15f, 0.48f, 0.27f, 1.0f};
const engine::Color NEW_CAR{0.93f, 0.62f, 0.20f, 1.0f};
const engine::Color CLOSE{0.70f, 0.20f, 0.18f, 1.0f};
const engine::Color LABEL{0.93f, 0.94f, 0.96f, 1.0f};
const engine::Color DIM_LABEL{0.86f, 0.88f, 0.92f, 1.0f};
const engine::Color ICON_BACK{0.0f, 0.0f, 0.0f, 0.25f};

constexpr float ROW_WIDTH = 980.0f;
constexpr float ROW_HEIGHT = 135.0f;
constexpr float ROW_SPACING = 10.0f;
/// The name and info column runs from the icon to just short of the buy button.
constexpr float ROW_TEXT_WIDTH = 510.0f;
/// Holding a buy button: the first repeat after half a second, then ten purchases a second.
constexpr float REPEAT_FIRST_DELAY = 0.5f;
constexpr float REPEAT_DELAY = 0.1f;
/// The list stands just above the new-car button and holds six rows (the longest shop the balance sells);
/// the car's preview takes what is left above it, so on a phone with a notch the preview is the part that
/// gets shorter.
constexpr float LIST_BOTTOM = 240.0f;
constexpr float LIST_HEIGHT = 10.0f + 6.0f * ROW_HEIGHT + 5.0f * ROW_SPACING;
constexpr float PREVIEW_GAP = 20.0f;

/// A builder for an entity template, which gets no interface builder of its own.
engine::UiBuilder MakeBuilder() {
    return engine::UiBuilder(game::EngineServices::GetScene(), game::EngineServices::Ui().DefaultFont());
}

// Adds the row's progress bar as a child that fills the given parent. The caller sets the size on
// the parent, as it also does for the price and for the window's car bar.
void BuildRowBar(game::ItemUI& row, engine::UiBuilder& ui, engine::GameObject& parent) {
    BarStyle style;
    style.background = ICON_BACK;
    style.fill = BUY;
    game::SliderProgressUI& bar = BuildSliderProgressUI(ui, parent, "Bar", style);
    engine::UiBuilder::Stretch(bar.GameObject());
    row._itemProgress = &bar;
}

// Adds the price text over the whole of its parent and hands it to the row, which can then change
// the value without knowing the layout.
void BuildRowPrice(game::ItemUI& row, engine::UiBuilder& ui, engine::GameObject& parent) {
    LabelStyle style;
    style.fontSize = 30.0f;
    style.color = LABEL;
    game::TextParamUI& price = BuildTextParamUI(ui, parent, "Value", style);
    engine::UiBuilder::Stretch(price.GameObject());
    row._price = &price;
}

// A held buy button keeps buying: the row redraws its button after each purchase, which re-arms the repeat,
// and the repeat stops by itself once the row is capped or the money runs out.
void AddRepeater(engine::GameObject& buy) {
    game::ButtonClickRepeater& repeater = buy.AddComponent<game::ButtonClickRepeater>();
    repeater._firstDelay = REPEAT_FIRST_DELAY;
    repeater._repeatDelay = REPEAT_DELAY;
}

// Builds the bar under the level title. Unlike the bar in a row, it asks for a percent label.
void BuildCarBar(game::ItemsWindow& window, engine::UiBuilder& ui, engine::GameObject& parent) {
    BarStyle style;
    style.fill = NEW_CAR;
    style.percentLabel = true;
    style.labelSize = 26.0f;
    game::SliderProgressUI& bar = BuildSliderProgressUI(ui, parent, "Bar", style);
    engine::UiBuilder::Stretch(bar.GameObject());
    window._sliderProgressUI = &bar;
}

// Builds one row of the list: the icon with its level on the left, the texts and a thin bar in the
// middle, and the buy button on the right. Texts start empty or with a stock word and are reached
// through the row's fields.
void BuildItemUI(game::ItemUI& row, engine::GameObject& root) {
    engine::UiBuilder ui = MakeBuilder();
    // The root of an entity template needs a rect transform of its own before Place can give it a
    // size.
    root.AddRectTransform();
    engine::UiBuilder::Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {ROW_WIDTH, ROW_HEIGHT});

    engine::GameObject& background = ui.Child(root, "Background");
    engine::UiBuilder::Stretch(background);
    row._background = &ui.AddImage(background, ROW_SHADE, false);

    engine::GameObject& iconBack = ui.Child(root, "IconBack");
    engine::UiBuilder::Place(iconBack, {0.0f, 0.5f}, {14.0f, 0.0f}, {118.0f, 118.0f});
    ui.AddImage(iconBack, ICON_BACK, false);
    engine::GameObject& icon = ui.Child(iconBack, "ItemImage");
    engine::UiBuilder::Stretch(icon, 8.0f, 8.0f, 8.0f, 8.0f);
    row._itemImage = &ui.AddImage(icon, engine::Color::White(), false);

    // Made after the picture, so the level text is drawn over the lower part of the icon.
    engine::GameObject& level = ui.Child(iconBack, "LevelIndex");
    engine::UiBuilder::Place(level, {0.5f, 0.0f}, {0.0f, 14.0f}, {118.0f, 30.0f});
    row._levelIndex = &template_parts::PassThroughLabel(ui, level, "", 26.0f, LABEL);

    engine::GameObject& name = ui.Child(root, "Name");
    // The column starts at 150, clear of the icon's right edge at 14 + 118 = 132. It ends at 150 +
    // 510 = 660, 16 units short of the buy button, whose left edge is at 980 - 14 - 290 = 676.
    engine::UiBuilder::Place(name, {0.0f, 1.0f}, {150.0f, -10.0f}, {ROW_TEXT_WIDTH, 50.0f});
    row._name = &template_parts::PassThroughLabel(ui, name, "", 38.0f, LABEL, engine::TextAlignment::Left);

    engine::GameObject& info = ui.Child(root, "Info");
    engine::UiBuilder::Place(info, {0.0f, 1.0f}, {150.0f, -60.0f}, {ROW_TEXT_WIDTH, 44.0f});
    // One line between the name and the bar: the longest Russian stat lines need the smaller size.
    row._info = &template_parts::PassThroughLabel(ui, info, "", 26.0f, DIM_LABEL, engine::TextAlignment::Left);

    // The locked text takes the same place as the info line and starts hidden. Only one of the two
    // should be on at a time, or they are drawn over each other.
    engine::GameObject& locked = ui.Child(root, "LockedText");
    engine::UiBuilder::Place(locked, {0.0f, 1.0f}, {150.0f, -60.0f}, {ROW_TEXT_WIDTH, 44.0f});
    row._lockedText =
        &template_parts::PassThroughLabel(ui, locked, "Locked", 26.0f, DIM_LABEL, engine::TextAlignment::Left);
    locked.SetActive(false);

    engine::GameObject& bar = ui.Child(root, "ItemProgress");
    // The bar covers 10 to 26 above the bottom of the row. The info line ends 104 below the top,
    // which is 31 above the bottom, so just 5 units separate them.
    engine::UiBuilder::Place(bar, {0.0f, 0.0f}, {150.0f, 10.0f}, {480.0f, 16.0f});
    BuildRowBar(row, ui, bar);

    engine::GameObject& buy = ui.Child(root, "Buy");
    engine::UiBuilder::Place(buy, {1.0f, 0.5f}, {-14.0f, 0.0f}, {290.0f, 112.0f});
    engine::GameObject& state = ui.Child(buy, "StateText");
    engine::UiBuilder::Span(state, {0.0f, 0.5f}, {1.0f, 1.0f});
    row._stateText = &template_parts::PassThroughLabel(ui, state, "Buy", 36.0f, LABEL);
    // No label is passed, because the button shows two texts that belong to the row: the state in
    // its upper half and the price in its lower half.
    game::BaseButton& button = template_parts::MakeButton(ui, buy, BUY, nullptr);
    row._purchaseButton = &button;
    AddRepeater(buy);
    engine::GameObject& price = ui.Child(buy, "Price");
    engine::UiBuilder::Span(price, {0.0f, 0.0f}, {1.0f, 0.5f});
    BuildRowPrice(row, ui, price);
}

// Builds the level-up label as a single text over a 420 by 80 root. The text starts as a bare plus
// sign and is reached through _text.
void BuildInfoWindowLevelUp(game::InfoWindowLevelUp& label, engine::GameObject& root) {
    engine::UiBuilder ui = MakeBuilder();
    root.AddRectTransform();
    engine::UiBuilder::Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 80.0f});
    engine::GameObject& text = ui.Child(root, "Text");
    engine::UiBuilder::Stretch(text);
    engine::Text& value = template_parts::PassThroughLabel(ui, text, "+", 52.0f, NEW_CAR);
    // With wrapping off, a long value stays on one line instead of breaking inside the 80-unit
    // height.
    value.SetWordWrap(false);
    label._text = &value;
    label._defaultPos = {0.0f, 200.0f};
}

void BuildItemsWindow(game::ItemsWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& root = window.GameObject();
    root.AddComponent<engine::InputGroup>();
    // The panel runs along the screen's edges and under the HUD's lifted progress bar: both follow the safe
    // area.
    root.AddComponent<game::SafeArea>();

    // The panel is the "Window" child, so the window opens and closes with the default scale animation.
    engine::GameObject& panel = ui.Child(root, game::BaseWindow::INNER_WINDOW);
    // The top stays clear for the street's progress bar, which the window lifts over itself.
    engine::UiBuilder::Stretch(panel, 30.0f, 30.0f, 30.0f, 310.0f);
    template_parts::AddPanel(ui, panel);

    engine::GameObject& levelInfo = ui.Child(panel, "FishLevelInfo");
    engine::UiBuilder::Span(levelInfo, {0.0f, 1.0f}, {1.0f, 1.0f}, {120.0f, -100.0f}, {-120.0f, -20.0f});
    window._fishLevelInfo = &template_parts::PassThroughLabel(ui, levelInfo, "Level 1", 56.0f, LABEL);

    engine::GameObject& bar = ui.Child(panel, "SliderProgressUI");
    engine::UiBuilder::Span(bar, {0.0f, 1.0f}, {1.0f, 1.0f}, {120.0f, -140.0f}, {-120.0f, -110.0f});
    BuildCarBar(window, ui, bar);

    // The garage copy of the car shows through this frame; the drag strip over it turns the car.
    engine::GameObject& preview = ui.Child(panel, "GaragePreview");
    engine::UiBuilder::Span(preview, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, LIST_BOTTOM + LIST_HEIGHT + PREVIEW_GAP},
                            {-20.0f, -160.0f});
    ui.AddImage(preview, PREVIEW_FRAME, false);
    window._garagePreview = preview.GetRectTransform();
    engine::GameObject& strip = ui.Child(preview, "InputScroll");
    engine::UiBuilder::Stretch(strip);
    // Invisible, but it catches the finger so drags reach the strip.
    ui.AddImage(strip, engine::Color::Clear(), true);
    window._inputScroll = &strip.AddComponent<game::InputScroll>();

    engine::GameObject& content = ui.Child(panel, "Content");
    engine::UiBuilder::Span(content, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, LIST_BOTTOM},
                            {0.0f, LIST_BOTTOM + LIST_HEIGHT});
    engine::LayoutGroup& rows = content.AddComponent<engine::LayoutGroup>();
    rows.SetKind(engine::LayoutGroup::Kind::Vertical);
    rows.SetSpacing(ROW_SPACING);
    rows.SetPadding({10.0f, 10.0f, 0.0f, 0.0f});
    // Rows never draw outside the list's viewport.
    content.AddComponent<engine::RectMask>();
    window._content = content.GetRectTransform();

    engine::GameObject& newCar = ui.Child(panel, "UpgradeFishButton");
    engine::UiBuilder::Place(newCar, {0.5f, 0.0f}, {0.0f, 95.0f}, {640.0f, 130.0f});
    engine::GameObject& newCarLabel = ui.Child(newCar, "UpgradeFishText");
    engine::UiBuilder::Stretch(newCarLabel, 12.0f, 6.0f, 12.0f, 6.0f);
    engine::Text& newCarText = template_parts::PassThroughLabel(ui, newCarLabel, "", 34.0f, LABEL);
    window._upgradeFishText = &newCarText;
    window._upgradeFishButton = &template_parts::MakeButton(ui, newCar, NEW_CAR, &newCarText);

    engine::GameObject& close = ui.Child(panel, "CloseButton");
    engine::UiBuilder::Place(close, {1.0f, 1.0f}, {-60.0f, -60.0f}, {96.0f, 96.0f});
    engine::GameObject& cross = ui.Child(close, "Label");
    engine::UiBuilder::Stretch(cross);
    engine::Text& crossText = template_parts::PassThroughLabel(ui, cross, "X", 52.0f, LABEL);
    template_parts::MakeButton<game::CloseWindowButton>(ui, close, CLOSE, &crossText);
}

}  // namespace items_templates

// The window goes to the screen templates and the other two to the prefabs, whose builders get
// only the component and its root. None of the three builders looks up another, so their order is
// free.
void RegisterItemsTemplates() {
    namespace t = items_templates;
    game::ScreenTemplates::Register<game::ItemsWindow>(t::BuildItemsWindow);
    game::Prefabs::Register<game::ItemUI>(t::BuildItemUI);
    game::Prefabs::Register<game::InfoWindowLevelUp>(t::BuildInfoWindowLevelUp);
}

}  // namespace content
