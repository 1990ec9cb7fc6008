/*
 * Assembles the small interface widgets that screens share, and the message banner with its
 * container. The registered builders are passed to the template registries as callbacks, while the
 * public Build functions are called directly with a parent and a style. Each Build function makes
 * the object, adds the widget component, adds the graphics and then stores pointers to them in the
 * widget. Labels and filled images come from common helpers, which start them empty and let
 * presses through.
 */
#include "content/templates/WidgetTemplates.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EngineServices.h"
#include "game/street/Prefabs.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/framework/TextAutoSize.h"
#include "game/ui/screens/CircleProgressUI.h"
#include "game/ui/screens/FillProgressUI.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"
#include "game/ui/screens/TextProgressUI.h"

namespace content {

namespace widget_templates {

/// Where banners appear: a strip across the middle of the screen, a little above the centre, so the
/// stack grows up over the street and clear of the HUD's bottom buttons. A banner holds two lines, the
/// most the longest message takes in either language, and stays a little lower than the stack's step,
/// so stacked banners never overlap.
constexpr engine::Vector2 MESSAGE_PLACE{0.0f, 160.0f};
// Sized for two lines: 116 less the 8 of padding above and below leaves 100, or 50 for each line
// of the 40-point text. A larger font or padding needs a taller banner.
constexpr engine::Vector2 MESSAGE_SIZE{1000.0f, 116.0f};
constexpr float MESSAGE_FONT = 40.0f;

/// A builder for an entity template, which gets no interface builder of its own.
engine::UiBuilder MakeBuilder() {
    // The scene and font are looked up when a template is built, not when it is registered, so
    // both must be available by then.
    return engine::UiBuilder(game::EngineServices::GetScene(), game::EngineServices::Ui().DefaultFont());
}

// Makes an empty label that stays on one line; the caption comes later, from the widget that owns
// it.
engine::Text& AddLabel(engine::UiBuilder& ui, engine::GameObject& object, const LabelStyle& style) {
    engine::Text& label = ui.AddText(object, "", style.fontSize, style.color, style.alignment);
    label.SetWordWrap(false);
    // Without this the text would take presses meant for a button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

/// The label's auto-size on its own object, which it resizes.
game::TextAutoSize* AddAutoSize(engine::GameObject& object, engine::Text& label, const LabelStyle& style) {
    // Callers store this result as it is, so a widget whose style has no auto-size holds a null
    // `_textAutoSize`.
    if (!style.autoSize) return nullptr;
    game::TextAutoSize& autoSize = object.AddComponent<game::TextAutoSize>();
    autoSize._text = &label;
    autoSize._targetRect = object.GetRectTransform();
    autoSize._minSize = style.minSize;
    autoSize._maxSize = style.maxSize;
    return &autoSize;
}

/// The background and the child "Fill" image of a bar or a disc.
engine::Image& AddFill(engine::UiBuilder& ui, engine::GameObject& object, const BarStyle& style,
                       engine::Image::FillMethod method) {
    // The background goes on the object and the fill on a child, so the fill is drawn over it. The
    // `false` keeps each image from catching presses.
    ui.AddImage(object, style.background, false);
    engine::GameObject& fill = ui.Child(object, "Fill");
    engine::UiBuilder::Stretch(fill);
    engine::Image& image = ui.AddImage(fill, style.fill, false);
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(method);
    // Starts empty, so a widget that has not been bound yet shows no progress.
    image.SetFillAmount(0.0f);
    return image;
}

void BuildMessageUI(game::MessageUI& banner, engine::GameObject& root) {
    engine::UiBuilder ui = MakeBuilder();
    // This root is not made by `ui.Child`, so it gets its rectangle here, before `Place` sets it.
    root.AddRectTransform();
    // The banner is centred on its parent with no offset; the shift above the middle of the screen
    // belongs to the container, and adding it here too would apply it twice.
    engine::UiBuilder::Place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, MESSAGE_SIZE);
    banner._back = &ui.AddImage(root, {0.0f, 0.0f, 0.0f, game::MessageUI::BACK_ALPHA}, false);
    engine::GameObject& text = ui.Child(root, "Text");
    engine::UiBuilder::Stretch(text, 24.0f, 8.0f, 24.0f, 8.0f);
    LabelStyle style;
    style.fontSize = MESSAGE_FONT;
    engine::Text& label = AddLabel(ui, text, style);
    // Undoes the single-line setting from `AddLabel`, since a long message needs the second line.
    label.SetWordWrap(true);
    banner._text = &label;
}

// The builder goes unused because the container draws nothing; its banners come from a separate
// template.
void BuildMessageContainer(game::MessageContainer& container, engine::UiBuilder&) {
    // Never opened, so it stays out of the stack; it has no graphic of its own, so taps go through.
    container._addToOpenedStack = false;
    engine::UiBuilder::Place(container.GameObject(), {0.5f, 0.5f}, MESSAGE_PLACE, MESSAGE_SIZE);
}

}  // namespace widget_templates

void RegisterWidgetTemplates() {
    namespace t = widget_templates;
    // The two go to different registries: the container's callback is given an interface builder,
    // while the banner's gets only its view and root and makes its own.
    game::ScreenTemplates::Register<game::MessageContainer>(t::BuildMessageContainer);
    game::Prefabs::Register<game::MessageUI>(t::BuildMessageUI);
}

game::TextParamUI& BuildTextParamUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                    const LabelStyle& style) {
    engine::GameObject& object = ui.Child(parent, std::move(name));
    game::TextParamUI& widget = object.AddComponent<game::TextParamUI>();
    engine::Text& label = widget_templates::AddLabel(ui, object, style);
    widget._text = &label;
    // Comes after the label, which the auto-size needs, and goes on the same object, so fitting
    // the text resizes the widget itself.
    widget._textAutoSize = widget_templates::AddAutoSize(object, label, style);
    return widget;
}

game::SliderProgressUI& BuildSliderProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                              const BarStyle& style) {
    engine::GameObject& object = ui.Child(parent, std::move(name));
    game::SliderProgressUI& widget = object.AddComponent<game::SliderProgressUI>();
    ui.AddImage(object, style.background, false);
    // A plain image, not the filled kind `AddFill` makes, because the slider changes the rectangle
    // of this child instead of a fill amount.
    engine::GameObject& fill = ui.Child(object, "Fill");
    engine::UiBuilder::Stretch(fill);
    ui.AddImage(fill, style.fill, false);
    engine::Slider& slider = object.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GetRectTransform());
    // Progress is a fraction here: 0.5 fills half the bar. The range is set before the starting
    // value so that the value is read against it.
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.0f);
    widget._slider = &slider;
    // Without the label `_text` is left as the widget initialised it.
    if (style.percentLabel) {
        engine::GameObject& text = ui.Child(object, "Text");
        engine::UiBuilder::Stretch(text);
        // Only the size comes from the bar's style; the label is otherwise white, centred and
        // without auto-size.
        LabelStyle labelStyle;
        labelStyle.fontSize = style.labelSize;
        widget._text = &widget_templates::AddLabel(ui, text, labelStyle);
    }
    return widget;
}

game::CircleProgressUI& BuildCircleProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                              const BarStyle& style) {
    engine::GameObject& object = ui.Child(parent, std::move(name));
    game::CircleProgressUI& widget = object.AddComponent<game::CircleProgressUI>();
    // The fill amount sweeps round the disc, so 0.25 shows a quarter of it.
    widget._fill = &widget_templates::AddFill(ui, object, style, engine::Image::FillMethod::Radial360);
    return widget;
}

game::FillProgressUI& BuildFillProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                          const BarStyle& style) {
    engine::GameObject& object = ui.Child(parent, std::move(name));
    game::FillProgressUI& widget = object.AddComponent<game::FillProgressUI>();
    // The fill keeps its full rectangle and only the drawn part grows, so 0.25 shows the left
    // quarter of the image, where the slider bar would resize it.
    widget._fill = &widget_templates::AddFill(ui, object, style, engine::Image::FillMethod::Horizontal);
    return widget;
}

game::TextProgressUI& BuildTextProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                          const LabelStyle& style) {
    engine::GameObject& object = ui.Child(parent, std::move(name));
    game::TextProgressUI& widget = object.AddComponent<game::TextProgressUI>();
    engine::Text& label = widget_templates::AddLabel(ui, object, style);
    widget._text = &label;
    widget._textAutoSize = widget_templates::AddAutoSize(object, label, style);
    // Runs last, once the label and auto-size pointers are set. The other builders here make no
    // such call and leave their labels empty until bound.
    widget.Redraw();
    return widget;
}

}  // namespace content
