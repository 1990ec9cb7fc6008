/*
 * Builds the object tree of the loading screen and hands the window the parts that change while it
 * runs. The one builder takes an existing window, hangs the background, title, bar, thin slider
 * and label under its root, and stores the addresses of the filled image, the slider and the text
 * in the window's fields. Both progress displays start at zero, and the two pacing curves are set
 * last.
 */
#include "content/templates/LoadingWindowTemplate.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/screens/LoadingWindow.h"

namespace content {

namespace loading_window_template {

const engine::Color BACKGROUND{0.07f, 0.08f, 0.10f, 1.0f};
const engine::Color TITLE{0.55f, 0.85f, 0.35f, 1.0f};
const engine::Color BAR_FRAME{0.20f, 0.22f, 0.26f, 1.0f};
const engine::Color BAR_FILL{0.37f, 0.80f, 0.51f, 1.0f};
const engine::Color LABEL{0.85f, 0.87f, 0.90f, 1.0f};

}  // namespace loading_window_template

void BuildLoadingWindow(game::LoadingWindow& window, engine::UiBuilder& ui) {
    namespace t = loading_window_template;
    engine::GameObject& root = window.GameObject();
    root.AddComponent<engine::InputGroup>();
    // The loading window opens and closes at once: no "Window" panel, so no default animation.

    engine::GameObject& background = ui.Child(root, "Background");
    engine::UiBuilder::Stretch(background);
    ui.AddImage(background, t::BACKGROUND);

    engine::GameObject& title = ui.Child(root, "Title");
    engine::UiBuilder::Place(title, {0.5f, 0.6f}, {0.0f, 0.0f}, {960.0f, 160.0f});
    ui.AddText(title, "UNDEAD AVENUE", 110.0f, t::TITLE);

    engine::GameObject& bar = ui.Child(root, "LoadingBar");
    engine::UiBuilder::Place(bar, {0.5f, 0.25f}, {0.0f, 0.0f}, {760.0f, 56.0f});
    ui.AddImage(bar, t::BAR_FRAME, false);
    // The fill is inset by 6 on each side, so the 760 by 56 frame stays visible as a border round
    // a 748 by 44 strip.
    engine::GameObject& fill = ui.Child(bar, "Loading");
    engine::UiBuilder::Stretch(fill, 6.0f, 6.0f, 6.0f, 6.0f);
    engine::Image& loading = ui.AddImage(fill, t::BAR_FILL, false);
    // A filled image draws only a fraction of itself, so progress is shown by changing the fill
    // amount while the rectangle keeps its size.
    loading.SetType(engine::Image::Type::Filled);
    loading.SetFillMethod(engine::Image::FillMethod::Horizontal);
    loading.SetFillAmount(0.0f);
    window._loading = &loading;

    engine::GameObject& sliderObject = ui.Child(root, "Slider");
    engine::UiBuilder::Place(sliderObject, {0.5f, 0.25f}, {0.0f, -52.0f}, {760.0f, 12.0f});
    ui.AddImage(sliderObject, t::BAR_FRAME, false);
    engine::GameObject& sliderFill = ui.Child(sliderObject, "Fill");
    engine::UiBuilder::Stretch(sliderFill);
    ui.AddImage(sliderFill, t::BAR_FILL, false);
    engine::Slider& slider = sliderObject.AddComponent<engine::Slider>();
    slider.SetFillRect(sliderFill.GetRectTransform());
    slider.SetValue(0.0f);
    window._slider = &slider;

    engine::GameObject& labelObject = ui.Child(root, "Label");
    engine::UiBuilder::Place(labelObject, {0.5f, 0.25f}, {0.0f, -110.0f}, {760.0f, 64.0f});
    window._label = &ui.AddText(labelObject, "", 40.0f, t::LABEL);

    // A quick start, a short stall and a quick finish reads as real loading; a smooth ramp is the other look.
    engine::AnimationCurve stall;
    // The first 0.35 of the time covers 0.6 of the bar, the next 0.35 only 0.1, and the last 0.3
    // the remaining 0.3. Like the ease curve, it runs from (0, 0) to (1, 1), so with either one
    // the bar starts empty and ends full.
    stall.AddKey(0.0f, 0.0f);
    stall.AddKey(0.35f, 0.6f);
    stall.AddKey(0.7f, 0.7f);
    stall.AddKey(1.0f, 1.0f);
    window._emulateCurves = {stall, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)};
}

}  // namespace content
