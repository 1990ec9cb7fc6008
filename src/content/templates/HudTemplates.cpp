#include "content/templates/HudTemplates.h"

#include <string>

#include "content/templates/TemplateParts.h"
#include "content/templates/WidgetTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/street/GameResources.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/SafeArea.h"
#include "game/ui/framework/ScreenBleed.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/CurrencyButton.h"
#include "game/ui/screens/GamePlayElementUI.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HUDBottomButton.h"
#include "game/ui/screens/HUDElement.h"
#include "game/ui/screens/HudContainer.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace content {

namespace hud_templates {

// Deep enough that the white labels on these buttons read at a glance.
const engine::Color GREEN{0.15f, 0.48f, 0.27f, 1.0f};
const engine::Color BLUE{0.12f, 0.37f, 0.75f, 1.0f};
const engine::Color ORANGE{0.949f, 0.600f, 0.290f, 1.0f};
const engine::Color DISABLED{0.478f, 0.498f, 0.529f, 1.0f};
const engine::Color SOFT{0.369f, 0.800f, 0.510f, 1.0f};
const engine::Color HARD{0.310f, 0.765f, 0.969f, 1.0f};
const engine::Color TOKENS{0.702f, 0.533f, 1.0f, 1.0f};
const engine::Color LABEL{0.95f, 0.96f, 0.98f, 1.0f};
// Alpha is zero, so the red edge can't be seen at rest. The pulse starts and ends on this same
// colour.
const engine::Color VIGNETTE{0.85f, 0.08f, 0.08f, 0.0f};
const engine::Color ICON{1.0f, 1.0f, 1.0f, 1.0f};

/// The vignette pulses once a second while a boss is on the street.
constexpr float VIGNETTE_PULSE_SECONDS = 1.0f;
constexpr float VIGNETTE_PEAK_ALPHA = 0.45f;

constexpr float TOP_ROW_Y = -90.0f;
constexpr float PROGRESS_ROW_Y = -215.0f;
constexpr float BOTTOM_ROW_Y = 130.0f;
constexpr float BOTTOM_HEIGHT = 180.0f;
// How long a currency counter takes to roll up to a new amount.
constexpr float COUNTER_ROLL_SECONDS = 0.4f;

// Makes a label that ignores touches, so a tap on the words lands on the button or panel behind
// them.
engine::Text& HudLabel(engine::UiBuilder& ui, engine::GameObject& object, std::string text, float size) {
    engine::Text& label = ui.AddText(object, std::move(text), size, LABEL);
    label.SetRaycastTarget(false);
    return label;
}

/// A tappable button with a label child "Label"; `B` is the game's button kind.
template <class B = game::BaseButton>
B& HudButton(engine::UiBuilder& ui, engine::GameObject& object, engine::Color colour, std::string text,
             float textSize) {
    template_parts::AddButtonFace(ui, object, colour);
    engine::GameObject& labelObject = ui.Child(object, "Label");
    engine::UiBuilder::Stretch(labelObject, 8.0f, 8.0f, 8.0f, 8.0f);
    engine::Text& label = HudLabel(ui, labelObject, std::move(text), textSize);
    // The engine button takes the press, while B is the game's side of it and receives both the
    // button and the label as pointers. A type used for B must therefore be a component with
    // _button and _text members.
    engine::Button& engineButton = object.AddComponent<engine::Button>();
    B& button = object.AddComponent<B>();
    button._button = &engineButton;
    button._text = &label;
    return button;
}

// Ties a piece of the HUD to its GamePlayElement value through a small component. Not every piece
// has one: the map, items and event buttons are built without it.
void Mark(engine::GameObject& piece, game::GamePlayElement element) {
    piece.AddComponent<game::GamePlayElementUI>()._element = element;
}

/// A currency counter: a panel with its bound label, pressable as a whole.
game::TextParamUI& BuildCounter(engine::UiBuilder& ui, engine::GameObject& hud, const char* name,
                                game::GamePlayElement element, engine::Vector2 anchor, float x, engine::Color tint) {
    engine::GameObject& counter = ui.Child(hud, name);
    // Wide enough for billions with the longer Russian suffixes; the two counters keep a gap between them.
    engine::UiBuilder::Place(counter, anchor, {x, TOP_ROW_Y}, {440.0f, 110.0f});
    Mark(counter, element);
    template_parts::AddPanel(ui, counter);
    engine::Button& engineButton = counter.AddComponent<engine::Button>();
    counter.AddComponent<game::CurrencyButton>()._button = &engineButton;
    LabelStyle style;
    style.fontSize = 48.0f;
    style.color = tint;
    game::TextParamUI& value = BuildTextParamUI(ui, counter, "Value", style);
    // Money coming in rolls up on the counter rather than jumping to the new amount.
    value._rollSeconds = COUNTER_ROLL_SECONDS;
    engine::UiBuilder::Stretch(value.GameObject(), 16.0f, 8.0f, 16.0f, 8.0f);
    return value;
}

void BuildVignette(game::HUD& hud, engine::UiBuilder& ui, engine::GameObject& root) {
    // Drawn first, so every HUD piece stays readable over the red edge.
    engine::GameObject& vignette = ui.Child(root, "Vignette");
    engine::UiBuilder::Stretch(vignette);
    // The HUD keeps to the safe area; the red edge reaches the screen's real edges past a notch.
    vignette.AddComponent<game::ScreenBleed>();
    hud._vignette = &ui.AddImage(vignette, VIGNETTE, false);
    // A red edge, clear in the middle: the street stays readable through the fight.
    hud._vignette->SetSprite(game::GameResources::GetSprite("vignette"));
    engine::Animation& animation = vignette.AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.Name = game::HUD::VIGNETTE_CLIP;
    clip.Duration = VIGNETTE_PULSE_SECONDS;
    clip.Loop = true;
    engine::Color peak = VIGNETTE;
    peak.a = VIGNETTE_PEAK_ALPHA;
    clip.ColorTracks.push_back(engine::ColorTrack::Keys(
        "", {{0.0f, VIGNETTE}, {VIGNETTE_PULSE_SECONDS * 0.5f, peak}, {VIGNETTE_PULSE_SECONDS, VIGNETTE}}));
    animation.AddClip(std::move(clip));
    hud._animation = &animation;
}

void BuildTopRow(game::HUD& hud, engine::UiBuilder& ui, engine::GameObject& root) {
    hud._soft = &BuildCounter(ui, root, "SoftCurrency", game::GamePlayElement::SoftCurrency, {0.0f, 1.0f}, 30.0f, SOFT);
    // The offset of 150 leaves the corner to the settings button: its inset of 20, its width of
    // 110 and a gap of 20.
    hud._hard =
        &BuildCounter(ui, root, "HardCurrency", game::GamePlayElement::HardCurrency, {1.0f, 1.0f}, -150.0f, HARD);

    // Tokens have no system yet: the counter is authored but stays hidden.
    engine::GameObject& potion = ui.Child(root, "PotionCurrency");
    engine::UiBuilder::Place(potion, {0.5f, 1.0f}, {0.0f, TOP_ROW_Y}, {160.0f, 110.0f});
    Mark(potion, game::GamePlayElement::PotionCurrency);
    template_parts::AddPanel(ui, potion, false);
    engine::GameObject& potionLabel = ui.Child(potion, "Value");
    engine::UiBuilder::Stretch(potionLabel);
    engine::Text& tokens = HudLabel(ui, potionLabel, "0", 44.0f);
    tokens.SetColor(TOKENS);
    potion.SetActive(false);

    engine::GameObject& settings = ui.Child(root, "SettingsButton");
    engine::UiBuilder::Place(settings, {1.0f, 1.0f}, {-20.0f, TOP_ROW_Y}, {110.0f, 110.0f});
    Mark(settings, game::GamePlayElement::SettingsButton);
    // The gear opens the settings window.
    hud._settingsButton = &HudButton(ui, settings, BLUE, "\u2699", 64.0f);
}

// Lays out the row under the counters: the map button with the street picture, the progress bar,
// and the hidden challenge picture below them.
void BuildProgressRow(game::HUD& hud, engine::UiBuilder& ui, engine::GameObject& root) {
    engine::GameObject& map = ui.Child(root, "MapWindowButton");
    engine::UiBuilder::Place(map, {0.0f, 1.0f}, {110.0f, PROGRESS_ROW_Y}, {150.0f, 110.0f});
    hud._mapWindowButton = &HudButton(ui, map, BLUE, "", 30.0f);
    // Made after the button's face and label, so the picture is drawn over both. The inset of 8
    // leaves a rim of the button's colour, and the image ignores touches so that a press still
    // reaches the button.
    engine::GameObject& picture = ui.Child(map, "CurrentLocationImage");
    engine::UiBuilder::Stretch(picture, 8.0f, 8.0f, 8.0f, 8.0f);
    hud._currentLocationImage = &ui.AddImage(picture, ICON, false);

    engine::GameObject& progression = ui.Child(root, "Progression");
    engine::UiBuilder::Place(progression, {0.5f, 1.0f}, {60.0f, PROGRESS_ROW_Y}, {600.0f, 70.0f});
    Mark(progression, game::GamePlayElement::Progression);
    BarStyle bar;
    bar.fill = SOFT;
    bar.percentLabel = true;
    bar.labelSize = 38.0f;
    // The bar is a child that fills the marked object, so its size is changed on "Progression" and
    // not on the bar.
    game::SliderProgressUI& slider = BuildSliderProgressUI(ui, progression, "SliderProgressUI", bar);
    engine::UiBuilder::Stretch(slider.GameObject());
    hud._sliderProgressUI = &slider;

    // The daily challenge has no system yet; its picture is authored and hidden.
    engine::GameObject& challenge = ui.Child(root, "ChallengeImage");
    // The map button ends at -215 - 110 = -325 and this picture starts at -345, which keeps 20
    // units between them.
    engine::UiBuilder::Place(challenge, {0.0f, 1.0f}, {110.0f, PROGRESS_ROW_Y - 130.0f}, {120.0f, 120.0f});
    hud._challengeImage = &ui.AddImage(challenge, ICON, false);
    challenge.SetActive(false);
}

/// A timed button on the left edge; hidden until its system shows it.
void BuildTimedButton(engine::UiBuilder& ui, engine::GameObject& root, const char* name, game::GamePlayElement type,
                      int id, float y, bool marked) {
    engine::GameObject& object = ui.Child(root, name);
    engine::UiBuilder::Place(object, {0.0f, 0.5f}, {90.0f, y}, {140.0f, 140.0f});
    // An unmarked button still passes its type to the HUDElement below; only the GamePlayElementUI
    // is left out.
    if (marked) Mark(object, type);
    game::HUDElement& element = object.AddComponent<game::HUDElement>();
    element._id = id;
    element._type = type;
    element._button = &HudButton(ui, object, ORANGE, "", 28.0f);
    engine::GameObject& back = ui.Child(object, "TextBack");
    engine::UiBuilder::Place(back, {0.5f, 0.0f}, {0.0f, -10.0f}, {150.0f, 44.0f});
    template_parts::AddPanel(ui, back, false);
    engine::GameObject& text = ui.Child(back, "Text");
    engine::UiBuilder::Stretch(text);
    element._text = &HudLabel(ui, text, "", 28.0f);
    element._textBack = &back.Transform();
    // The text's backing and the button are switched off separately. Showing the button alone
    // leaves the text hidden until the backing is switched on through _textBack.
    back.SetActive(false);
    object.SetActive(false);
}

// Stacks the timed buttons down the left edge and adds a hidden holder for the task cards on the
// right. The buttons are 160 units apart and 140 tall, so 20 units stay free between neighbours; a
// further button would follow at -340. The first two share id 0 and differ by type, while the
// event button has no type and is known by its id.
void BuildSideColumn(engine::UiBuilder& ui, engine::GameObject& root) {
    namespace gp = game;
    BuildTimedButton(ui, root, "VideoBoostButton", gp::GamePlayElement::VideoBoostButton, 0, 300.0f, true);
    BuildTimedButton(ui, root, "DailyRewards", gp::GamePlayElement::DailyRewards, 0, 140.0f, true);
    // The beginner's set offer and the street event share the id space of the HUD's timed buttons.
    BuildTimedButton(ui, root, "StartOffer", gp::GamePlayElement::StartOffer, 14, -20.0f, true);
    BuildTimedButton(ui, root, "EventButton", gp::GamePlayElement::None, 4, -180.0f, false);

    engine::GameObject& tasks = ui.Child(root, "TaskCards");
    engine::UiBuilder::Place(tasks, {1.0f, 0.5f}, {-170.0f, 200.0f}, {300.0f, 300.0f});
    Mark(tasks, gp::GamePlayElement::TaskCards);
    tasks.SetActive(false);
}

// Builds one button of the bottom bar with its icon and empty label, and returns the component so
// that the caller can go on with it, as the castle button does.
game::HUDBottomButton& BuildBottomButton(engine::UiBuilder& ui, engine::GameObject& bar, const char* name,
                                         game::GamePlayElement type, float x, float width, engine::Color colour) {
    engine::GameObject& object = ui.Child(bar, name);
    engine::UiBuilder::Place(object, {0.5f, 0.5f}, {x, 0.0f}, {width, BOTTOM_HEIGHT});
    Mark(object, type);
    game::HUDBottomButton& bottom = object.AddComponent<game::HUDBottomButton>();
    bottom._type = type;
    game::BaseButton& button = HudButton(ui, object, colour, "", 32.0f);
    bottom._button = &button;
    // The label goes under the icon.
    engine::UiBuilder::Place(button._text->GameObject(), {0.5f, 0.0f}, {0.0f, 14.0f}, {width - 10.0f, 52.0f});
    engine::GameObject& icon = ui.Child(object, "Image");
    // The icon takes 16 to 108 from the top of the 180 units, which leaves 72 below it. The label
    // reaches from 14 to 66 above the bottom, so 6 units part the two.
    engine::UiBuilder::Place(icon, {0.5f, 1.0f}, {0.0f, -16.0f}, {92.0f, 92.0f});
    bottom._image = &ui.AddImage(icon, ICON, false);
    return bottom;
}

// Builds the bar along the bottom edge. Positions are button centres measured from the middle of
// the bar, so the four cover -500 to -280, -260 to 60, 80 to 300 and 320 to 500, with gaps of 20
// inside a bar that spans -520 to 520. Widening one button means moving its neighbours too.
void BuildBottomRow(game::HUD& hud, engine::UiBuilder& ui, engine::GameObject& root) {
    engine::GameObject& bar = ui.Child(root, "BottomButtons");
    engine::UiBuilder::Place(bar, {0.5f, 0.0f}, {0.0f, BOTTOM_ROW_Y}, {1040.0f, BOTTOM_HEIGHT + 20.0f});
    Mark(bar, game::GamePlayElement::BottomButtons);

    BuildBottomButton(ui, bar, "CardsButton", game::GamePlayElement::CardsButton, -390.0f, 220.0f, BLUE);

    engine::GameObject& items = ui.Child(bar, "ItemsButton");
    engine::UiBuilder::Place(items, {0.5f, 0.5f}, {-100.0f, 0.0f}, {320.0f, BOTTOM_HEIGHT});
    // This wide button is the one that hud._storeButton points to. The object named "StoreButton"
    // below is a separate piece, and its pointers live in its own HUDBottomButton.
    hud._storeButton = &HudButton(ui, items, GREEN, "UPGRADE", 46.0f);

    BuildBottomButton(ui, bar, "StoreButton", game::GamePlayElement::StoreButton, 190.0f, 220.0f, BLUE);

    game::HUDBottomButton& castle =
        BuildBottomButton(ui, bar, "CastleButton", game::GamePlayElement::CastleButton, 410.0f, 180.0f, DISABLED);
    // Auto-spawn has no control yet: the castle only shows its state.
    castle._button->SetInteractable(false);
    engine::GameObject& marker = ui.Child(castle.GameObject(), "Auto");
    engine::UiBuilder::Place(marker, {1.0f, 1.0f}, {-24.0f, -24.0f}, {36.0f, 36.0f});
    // The marker is made after the castle's icon, so it is drawn on top of it. It starts hidden,
    // and _auto is the handle for showing it.
    castle._auto = &ui.AddImage(marker, GREEN, false);
    marker.SetActive(false);
}

void BuildHud(game::HUD& hud, engine::UiBuilder& ui) {
    engine::GameObject& root = hud.GameObject();
    // The window stack switches this group off while a window is open above the HUD.
    root.AddComponent<engine::InputGroup>();
    // Every piece sits inside the safe area, clear of a notch or a rounded corner; the pieces lifted over a
    // window keep their place on screen, so they stay inside it too.
    root.AddComponent<game::SafeArea>();
    hud._id = 1;
    // Updated every frame while open: the timed buttons count down.
    hud._updatable = true;
    BuildVignette(hud, ui, root);
    BuildTopRow(hud, ui, root);
    BuildProgressRow(hud, ui, root);
    BuildSideColumn(ui, root);
    BuildBottomRow(hud, ui, root);
}

void BuildHudContainer(game::HudContainer& container, engine::UiBuilder&) {
    // The container is never opened itself; it only holds the HUDs.
    container._addToOpenedStack = false;
    const engine::GameObject* hudTemplate = game::ScreenTemplates::Find<game::HUD>();
    if (hudTemplate == nullptr) return;
    game::EngineExtensionMethods::Copy(hudTemplate, &container.Transform());
}

}  // namespace hud_templates

// The HUD goes first because the container's builder looks it up. If the two lines were swapped, a
// container built at registration would find no HUD to copy.
void RegisterHudTemplates() {
    game::ScreenTemplates::Register<game::HUD>(hud_templates::BuildHud);
    game::ScreenTemplates::Register<game::HudContainer>(hud_templates::BuildHudContainer);
}

}  // namespace content
