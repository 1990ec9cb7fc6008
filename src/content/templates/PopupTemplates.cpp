/*
 * Builds the small things that float over the street, hit values, combo counters and flying
 * resource bubbles, together with the two screen layers that belong to them. The layers are screen
 * templates and receive an interface builder, while the floating items are entity templates that
 * get only their component and root object, so they create a builder through MakeBuilder. The
 * bubble layer also lays out invisible target rectangles and maps each listed resource type to the
 * one its bubbles fly to.
 */
#include "content/templates/PopupTemplates.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EngineServices.h"
#include "game/street/Prefabs.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/PopupCombo.h"
#include "game/ui/screens/PopupValue.h"
#include "game/ui/screens/PopupValueContainer.h"
#include "game/ui/screens/ResourceBubbleSetup.h"
#include "game/ui/screens/ResourceBubbleUI.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace content {

namespace popup_templates {

const engine::Color BUBBLE_TINT = engine::Color::White();

/// A builder for an entity template, which gets no interface builder of its own.
engine::UiBuilder MakeBuilder() {
    // The scene and the default font are looked up on every call, not at registration, so
    // templates can be registered early, but both services must be ready by the time an entity is
    // built.
    return engine::UiBuilder(game::EngineServices::GetScene(), game::EngineServices::Ui().DefaultFont());
}

/// A label that lets taps through to the street below.
engine::Text& Label(engine::UiBuilder& ui, engine::GameObject& object, const char* text, float size) {
    // Wrapping is off so a value stays on one line even when it outgrows its box, instead of
    // breaking in the middle of a number.
    engine::Text& label = ui.AddText(object, text, size, engine::Color::White());
    label.SetWordWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

void BuildPopupValue(game::PopupValue& popup, engine::GameObject& root) {
    engine::UiBuilder ui = MakeBuilder();
    // An entity root arrives without a rect transform, and the placing below works on one, so it
    // has to be added first. The other two entity builders keep the same order.
    root.AddRectTransform();
    // Wide enough for a late-game hit in the longer Russian suffixes ("+999.99 млрд").
    engine::UiBuilder::Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 90.0f});
    engine::GameObject& text = ui.Child(root, "Text");
    engine::UiBuilder::Stretch(text);
    popup._text = &Label(ui, text, "+0", 64.0f);
    popup._defaultPos = {0.0f, 0.0f};
}

// Builds the multiplier above the hit count. The default position lies 300 units up, while a hit
// popup's is at zero, which keeps the two from starting on the same spot.
void BuildPopupCombo(game::PopupCombo& combo, engine::GameObject& root) {
    engine::UiBuilder ui = MakeBuilder();
    root.AddRectTransform();
    engine::UiBuilder::Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 200.0f});
    engine::GameObject& multiplier = ui.Child(root, "ComboMultiplicity");
    // The anchors split the 200 high root at 0.4: the multiplier gets the upper 120 and the count
    // the lower 80. Changing one boundary means changing the other, or the texts overlap or drift
    // apart.
    engine::UiBuilder::Span(multiplier, {0.0f, 0.4f}, {1.0f, 1.0f});
    combo._comboMultiplicity = &Label(ui, multiplier, "X2", 96.0f);
    engine::GameObject& count = ui.Child(root, "CountOfCombo");
    engine::UiBuilder::Span(count, {0.0f, 0.0f}, {1.0f, 0.4f});
    combo._countOfCombo = &Label(ui, count, "(1)", 52.0f);
    // The big flash on a combo hit reads warmer than the hit popups' one.
    combo._animation.FlashColor = {1.0f, 0.55f, 0.2f, 1.0f};
    combo._defaultPos = {0.0f, 300.0f};
}

// The picture sits on a child stretched over the 84 by 84 root, and the bubble keeps a pointer to
// it. No sprite is chosen here, as one template serves the different resource types.
void BuildResourceBubble(game::ResourceBubbleUI& bubble, engine::GameObject& root) {
    engine::UiBuilder ui = MakeBuilder();
    root.AddRectTransform();
    engine::UiBuilder::Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
    engine::GameObject& image = ui.Child(root, "Image");
    engine::UiBuilder::Stretch(image);
    bubble._image = &ui.AddImage(image, BUBBLE_TINT, false);
}

void BuildPopupValueContainer(game::PopupValueContainer& container, engine::UiBuilder&) {
    // Never opened, so it stays out of the stack; the popups are drawn over the whole screen.
    container._addToOpenedStack = false;
    // The layer's own rectangle serves as the canvas area, so no child objects are needed and the
    // builder parameter stays unnamed.
    container._canvasRect = container.GameObject().GetRectTransform();
}

// One row of arguments for placing a target: the anchor picks a corner or edge of the layer as a
// fraction, and the position is the offset from there in interface units.
struct TargetPlace {
    const char* name;
    engine::Vector2 anchor;
    engine::Vector2 position;
    engine::Vector2 size;
};

// Where the HUD will show each counter and button; the bubbles fly to these rectangles of the layer.
constexpr TargetPlace SOFT_COUNTER{"SoftTarget", {0.0f, 1.0f}, {190.0f, -90.0f}, {260.0f, 90.0f}};
constexpr TargetPlace POTION_COUNTER{"PotionTarget", {0.5f, 1.0f}, {0.0f, -90.0f}, {260.0f, 90.0f}};
// Mirrors the soft counter: the same 190 inward and 90 down, but from the right corner. Anchoring
// to corners keeps these distances on screens of any width.
constexpr TargetPlace HARD_COUNTER{"HardTarget", {1.0f, 1.0f}, {-190.0f, -90.0f}, {260.0f, 90.0f}};
// Sits 110 below the row of counters, at -200 against their -90.
constexpr TargetPlace PROGRESS_BAR{"ProgressTarget", {0.5f, 1.0f}, {0.0f, -200.0f}, {700.0f, 40.0f}};
constexpr TargetPlace CARDS_BUTTON{"CardsTarget", {0.0f, 0.0f}, {170.0f, 150.0f}, {180.0f, 180.0f}};
constexpr TargetPlace STORE_BUTTON{"StoreTarget", {1.0f, 0.0f}, {-170.0f, 150.0f}, {180.0f, 180.0f}};

void BuildResourceBubblesContainer(game::ResourceBubblesContainer& container, engine::UiBuilder& ui) {
    container._addToOpenedStack = false;
    engine::GameObject& root = container.GameObject();
    engine::GameObject& targets = ui.Child(root, "Targets");
    engine::UiBuilder::Stretch(targets);
    // Creates a bare rectangle, with no image or text, and returns the address of its transform.
    // The setups below store these raw pointers, so the target objects must live as long as the
    // container uses them.
    auto place = [&](const TargetPlace& where) -> engine::RectTransform* {
        engine::GameObject& target = ui.Child(targets, where.name);
        return &engine::UiBuilder::Place(target, where.anchor, where.position, where.size);
    };
    engine::RectTransform* soft = place(SOFT_COUNTER);
    engine::RectTransform* potion = place(POTION_COUNTER);
    engine::RectTransform* hard = place(HARD_COUNTER);
    engine::RectTransform* progress = place(PROGRESS_BAR);
    engine::RectTransform* cards = place(CARDS_BUTTON);
    engine::RectTransform* store = place(STORE_BUTTON);
    using game::BubbleTypes;
    // Seven bubble types share six targets: skulls fly to the hard counter, boxes to the store
    // button and stars to the progress bar. A new bubble type needs its own row here to get a
    // destination.
    container._setups = {
        {BubbleTypes::Soft, soft, 1, 10},     {BubbleTypes::Hard, hard, 1, 10}, {BubbleTypes::Potion, potion, 1, 10},
        {BubbleTypes::Card, cards, 1, 10},    {BubbleTypes::Box, store, 1, 10}, {BubbleTypes::Skull, hard, 1, 10},
        {BubbleTypes::Star, progress, 1, 10},
    };
}

}  // namespace popup_templates

// Two registries are used because the builders differ in shape: screens take a component and an
// interface builder, entities a component and their root object.
void RegisterPopupTemplates() {
    namespace t = popup_templates;
    game::ScreenTemplates::Register<game::PopupValueContainer>(t::BuildPopupValueContainer);
    game::ScreenTemplates::Register<game::ResourceBubblesContainer>(t::BuildResourceBubblesContainer);
    game::Prefabs::Register<game::PopupValue>(t::BuildPopupValue);
    game::Prefabs::Register<game::PopupCombo>(t::BuildPopupCombo);
    game::Prefabs::Register<game::ResourceBubbleUI>(t::BuildResourceBubble);
}

}  // namespace content
