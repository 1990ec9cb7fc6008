/*
 * Lets the player pick the language and switch music, sound and vibration. A press runs its bound
 * callback, which changes GameSettings and then redraws the button from what GameSettings reports,
 * so the window keeps no copy of the options. The texts are refreshed separately, through
 * UpdateLocalization.
 */
#include "game/ui/screens/SettingsWindow.h"

#include <functional>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/state/GameSettings.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

namespace settings_window_detail {

// These tokens are both looked up by UpdateLocalization and listed by CollectLocalizationKeys; a
// new label needs its token in both places.
constexpr std::string_view TITLE = "setting";
constexpr std::string_view MUSIC = "music";
constexpr std::string_view SOUND = "sound";
constexpr std::string_view VIBRATION = "vibration";
constexpr std::string_view LANGUAGE = "language";

void SetLocalized(const engine::Ref<engine::Text>& text, std::string_view token) {
    if (engine::Text* label = text.Get()) label->SetText(Localization::Localized(token));
}

// A button that is not assigned is passed over, and its callback is dropped.
void Bind(const engine::Ref<BaseButton>& button, std::function<void()> callback) {
    if (BaseButton* b = button.Get()) b->SetCallback(std::move(callback));
}

}  // namespace settings_window_detail

void SettingsWindow::Init() {
    namespace d = settings_window_detail;
    // The callbacks capture the window itself, so they must not be called once it has been
    // destroyed.
    d::Bind(_enButton, [this] { SelectLanguage(Language::En); });
    d::Bind(_ruButton, [this] { SelectLanguage(Language::Ru); });
    d::Bind(_musicButton, [this] { ToggleMusic(); });
    d::Bind(_soundButton, [this] { ToggleSound(); });
    d::Bind(_vibrationButton, [this] { ToggleVibration(); });
    BaseWindow::Init();
}

BaseWindow* SettingsWindow::Open() {
    // Buttons are redrawn before the base Open, so the window does not appear with pictures from
    // an earlier state.
    ShowToggles();
    UpdateLanguageButtons();
    return BaseWindow::Open();
}

void SettingsWindow::UpdateLocalization() {
    namespace d = settings_window_detail;
    BaseWindow::UpdateLocalization();
    d::SetLocalized(_title, d::TITLE);
    d::SetLocalized(_musicText, d::MUSIC);
    d::SetLocalized(_soundText, d::SOUND);
    d::SetLocalized(_vibrationText, d::VIBRATION);
    d::SetLocalized(_languageText, d::LANGUAGE);
}

void SettingsWindow::SelectLanguage(Language language) {
    // The setter saves and raises the language event, which relabels every screen before the redraw.
    GameSettings::Instance().SetLanguage(language);
    // Must follow the setter, because the tints are chosen from the language read back from the
    // settings.
    UpdateLanguageButtons();
}

void SettingsWindow::ToggleMusic() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetMuteMusic(!settings.IsMuteMusic());
    // The mute flag is read again after the change and serves directly as "off": music that was
    // playing is now muted, so the button shows OFF_SPRITE.
    ShowToggle(_musicButton.Get(), settings.IsMuteMusic());
}

void SettingsWindow::ToggleSound() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetMuteSound(!settings.IsMuteSound());
    ShowToggle(_soundButton.Get(), settings.IsMuteSound());
}

void SettingsWindow::ToggleVibration() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetVibration(!settings.IsVibrationOff());
    ShowToggle(_vibrationButton.Get(), settings.IsVibrationOff());
}

void SettingsWindow::UpdateLanguageButtons() {
    BaseButton* en = _enButton.Get();
    BaseButton* ru = _ruButton.Get();
    switch (GameSettings::Instance().GetLanguage()) {
        case Language::En:
            // Each button is tested by itself, so a layout with only one of them still gets its
            // tint.
            if (en != nullptr) en->SetSpriteColor(SELECTED_TINT);
            if (ru != nullptr) ru->SetSpriteColor(UNSELECTED_TINT);
            break;
        case Language::Ru:
            if (en != nullptr) en->SetSpriteColor(UNSELECTED_TINT);
            if (ru != nullptr) ru->SetSpriteColor(SELECTED_TINT);
            break;
        // Any other language leaves both tints as they were last set.
        default:
            break;
    }
}

void SettingsWindow::ShowToggle(BaseButton* button, bool off) {
    if (button != nullptr) button->SetSprite(GameResources::GetSprite(off ? OFF_SPRITE : ON_SPRITE));
}

void SettingsWindow::ShowToggles() {
    const GameSettings& settings = GameSettings::Instance();
    // All three getters answer "is it off", which is what ShowToggle expects, so none of them is
    // inverted.
    ShowToggle(_musicButton.Get(), settings.IsMuteMusic());
    ShowToggle(_soundButton.Get(), settings.IsMuteSound());
    ShowToggle(_vibrationButton.Get(), settings.IsVibrationOff());
}

void SettingsWindow::CollectLocalizationKeys(std::vector<std::string>& keys) const {
    namespace d = settings_window_detail;
    // The base class adds its own keys first; this window's tokens are appended after them as
    // owned strings.
    BaseWindow::CollectLocalizationKeys(keys);
    for (std::string_view token : {d::TITLE, d::MUSIC, d::SOUND, d::VIBRATION, d::LANGUAGE})
        keys.emplace_back(token);
}

}  // namespace game
