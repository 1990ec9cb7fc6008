#include "content/templates/SettingsTemplates.h"

#include <string>

#include "content/templates/TemplateParts.h"
#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/SettingsWindow.h"

namespace content {

namespace settings_templates {

const engine::Color CLOSE{0.70f, 0.20f, 0.18f, 1.0f};
const engine::Color LABEL{0.95f, 0.96f, 0.98f, 1.0f};
/// Dark ink on the light language buttons, readable whether the button is lit or greyed.
const engine::Color INK{0.122f, 0.149f, 0.200f, 1.0f};

constexpr float TITLE_Y = -40.0f;
constexpr float FIRST_ROW_Y = -200.0f;
constexpr float ROW_STEP = 140.0f;
constexpr float TOGGLE_WIDTH = 220.0f;
constexpr float TOGGLE_HEIGHT = 110.0f;
constexpr float TOGGLE_RIGHT = 190.0f;
/// The option's name ends this far short of its toggle.
constexpr float LABEL_GAP = 30.0f;
constexpr float LANGUAGE_LABEL_Y = FIRST_ROW_Y - 3.0f * ROW_STEP - 40.0f;
constexpr float LANGUAGE_BUTTONS_Y = LANGUAGE_LABEL_Y - 140.0f;

/// A tappable button with its graphic and the engine button; every settings button clicks audibly, so a
/// player who switches the sound back on hears it at once.
template <class B = game::BaseButton>
B& ClickingButton(engine::UiBuilder& ui, engine::GameObject& object, engine::Color colour, engine::Text* label) {
    B& button = template_parts::MakeButton<B>(ui, object, colour, label);
    button._clickSound = game::BaseButton::DEFAULT_CLICK_SOUND;
    return button;
}

/// A label across the panel whose top edge is `y` below the panel's top.
engine::Text& Line(engine::UiBuilder& ui, engine::GameObject& panel, const char* name, float y, float height,
                   float size, engine::TextAlignment alignment) {
    engine::GameObject& line = ui.Child(panel, name);
    engine::UiBuilder::Span(line, {0.0f, 1.0f}, {1.0f, 1.0f}, {70.0f, y - height}, {-70.0f, y});
    return template_parts::PassThroughLabel(ui, line, "", size, LABEL, alignment);
}

/// One option row: its label on the left and its toggle on the right, showing the "On"/"Off" picture. The
/// label's line is centred on the toggle and stops short of it.
game::BaseButton& ToggleRow(engine::UiBuilder& ui, engine::GameObject& panel, const char* labelName,
                            const char* buttonName, std::size_t row, engine::Ref<engine::Text>& label) {
    const float top = FIRST_ROW_Y - ROW_STEP * static_cast<float>(row);
    engine::GameObject& line = ui.Child(panel, labelName);
    engine::UiBuilder::Span(line, {0.0f, 1.0f}, {1.0f, 1.0f}, {70.0f, top - TOGGLE_HEIGHT},
                            {-(TOGGLE_RIGHT + TOGGLE_WIDTH + LABEL_GAP), top});
    label = &template_parts::PassThroughLabel(ui, line, "", 52.0f, LABEL, engine::TextAlignment::Left);
    engine::GameObject& toggle = ui.Child(panel, buttonName);
    engine::UiBuilder::Place(toggle, {1.0f, 1.0f}, {-TOGGLE_RIGHT, top}, {TOGGLE_WIDTH, TOGGLE_HEIGHT});
    // The picture is the whole face of the toggle: white keeps its colours as drawn.
    return ClickingButton(ui, toggle, engine::Color::White(), nullptr);
}

/// A language button, named in its own language so that a player lost in the other one finds it.
game::BaseButton& LanguageButton(engine::UiBuilder& ui, engine::GameObject& panel, const char* name,
                                 const char* caption, float x) {
    engine::GameObject& button = ui.Child(panel, name);
    engine::UiBuilder::Place(button, {0.5f, 1.0f}, {x, LANGUAGE_BUTTONS_Y}, {360.0f, 120.0f});
    engine::GameObject& label = ui.Child(button, "Label");
    engine::UiBuilder::Stretch(label, 12.0f, 6.0f, 12.0f, 6.0f);
    engine::Text& text = template_parts::PassThroughLabel(ui, label, caption, 48.0f, INK);
    return ClickingButton(ui, button, game::SettingsWindow::SELECTED_TINT, &text);
}

void AddCloseButton(engine::UiBuilder& ui, engine::GameObject& panel) {
    engine::GameObject& close = ui.Child(panel, "CloseButton");
    engine::UiBuilder::Place(close, {1.0f, 1.0f}, {-60.0f, -60.0f}, {96.0f, 96.0f});
    engine::GameObject& cross = ui.Child(close, "Label");
    engine::UiBuilder::Stretch(cross);
    engine::Text& crossText = template_parts::PassThroughLabel(ui, cross, "X", 52.0f, LABEL);
    ClickingButton<game::CloseWindowButton>(ui, close, CLOSE, &crossText);
}

void BuildSettingsWindow(game::SettingsWindow& window, engine::UiBuilder& ui) {
    engine::GameObject& root = window.GameObject();
    root.AddComponent<engine::InputGroup>();
    // The "Window" child is what the default open and close animation scales.
    engine::GameObject& panel = ui.Child(root, game::BaseWindow::INNER_WINDOW);
    engine::UiBuilder::Stretch(panel, 60.0f, 480.0f, 60.0f, 480.0f);
    template_parts::AddPanel(ui, panel);

    window._title = &Line(ui, panel, "Title", TITLE_Y, 100.0f, 64.0f, engine::TextAlignment::Center);
    window._musicButton = &ToggleRow(ui, panel, "MusicText", "MusicButton", 0, window._musicText);
    window._soundButton = &ToggleRow(ui, panel, "SoundText", "SoundButton", 1, window._soundText);
    window._vibrationButton = &ToggleRow(ui, panel, "VibrationText", "VibrationButton", 2, window._vibrationText);

    window._languageText =
        &Line(ui, panel, "LanguageText", LANGUAGE_LABEL_Y + 50.0f, 100.0f, 52.0f, engine::TextAlignment::Center);
    window._enButton = &LanguageButton(ui, panel, "EnButton", "English", -200.0f);
    window._ruButton = &LanguageButton(ui, panel, "RuButton", "Русский", 200.0f);
    AddCloseButton(ui, panel);
}

}  // namespace settings_templates

void RegisterSettingsTemplates() {
    game::ScreenTemplates::Register<game::SettingsWindow>(settings_templates::BuildSettingsWindow);
}

}  // namespace content
