#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/texts/Language.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {

/// The player's options: the two language buttons (English, Russian) and the music, sound and vibration
/// toggles, each showing the "On" or "Off" picture.
///
/// Made from its template on the first `GameUI::Get<SettingsWindow>()`; the HUD's settings button opens it.
/// `Init` binds the buttons; every choice goes through `GameSettings`, which saves it at once and raises
/// its event, so the sound player and the language handler follow. `Open` redraws every button from the
/// stored options, so the window always shows what is saved. The labels follow the language through
/// `UpdateLocalization`. Children the runner clicks: `SettingsWindow/EnButton`, `RuButton`, `MusicButton`,
/// `SoundButton`, `VibrationButton` and `CloseButton`.
class SettingsWindow final : public engine::ComponentOf<SettingsWindow, BaseWindow> {
public:
    /// The pictures of a toggle whose option is on, and muted or off.
    static constexpr const char* ON_SPRITE = "On";
    static constexpr const char* OFF_SPRITE = "Off";
    /// The language in use is drawn at full brightness, the other one greyed.
    static constexpr engine::Color SELECTED_TINT = engine::Color::White();
    /// Light enough that the dark caption still reads on the language not chosen.
    static constexpr engine::Color UNSELECTED_TINT{0.62f, 0.62f, 0.62f, 1.0f};

    SettingsWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_musicText);
        v(_soundText);
        v(_vibrationText);
        v(_languageText);
        v(_enButton);
        v(_ruButton);
        v(_musicButton);
        v(_soundButton);
        v(_vibrationButton);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _musicText;
    engine::Ref<engine::Text> _soundText;
    engine::Ref<engine::Text> _vibrationText;
    engine::Ref<engine::Text> _languageText;
    engine::Ref<BaseButton> _enButton;
    engine::Ref<BaseButton> _ruButton;
    engine::Ref<BaseButton> _musicButton;
    engine::Ref<BaseButton> _soundButton;
    engine::Ref<BaseButton> _vibrationButton;

    /// Binds the language buttons and the toggles, then the window `Init`.
    void Init() override;
    /// Shows every toggle and the language buttons as the settings stand, then opens.
    BaseWindow* Open() override;
    /// The title and the row labels in the current language.
    void UpdateLocalization() override;

    /// Stores `language` (saved, event raised), then redraws the language buttons.
    void SelectLanguage(Language language);
    /// Each inverts its option through the settings (saved, event raised) and shows the new state.
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    /// The current language's button white, the other grey; a language without a button changes nothing.
    void UpdateLanguageButtons();

    void CollectLocalizationKeys(std::vector<std::string>& keys) const override;

private:
    /// The toggle's picture: "Off" when its option is muted or off, "On" otherwise.
    static void ShowToggle(BaseButton* button, bool off);
    void ShowToggles();
};

}  // namespace game
