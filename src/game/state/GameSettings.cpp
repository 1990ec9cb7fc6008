#include "game/state/GameSettings.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/JsonSerializer.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/EnumTools.h"

namespace game {

namespace game_settings_detail {
struct GameSettingsSlot {
    std::unique_ptr<GameSettings> instance;
};
}  // namespace game_settings_detail

using game_settings_detail::GameSettingsSlot;

GameSettings& GameSettings::Instance() {
    auto& slot = Context::Current().Get<GameSettingsSlot>();
    if (!slot.instance) Load();
    return *slot.instance;
}

namespace game_settings_detail {

// The player's preference store, when the game runs on an engine that has one (bare unit tests do not).
engine::PreferenceStore* SettingsStore() {
    return EngineServices::Prefs();
}

// Only the context's own settings are saved by their setters; a record made by hand stays a plain record.
void SaveIfCurrent(const GameSettings* settings) {
    Context* context = Context::TryCurrent();
    if (context != nullptr && context->Get<GameSettingsSlot>().instance.get() == settings) GameSettings::Save();
}

}  // namespace game_settings_detail

using game_settings_detail::SaveIfCurrent;
using game_settings_detail::SettingsStore;

void GameSettings::Load() {
    auto settings = std::make_unique<GameSettings>();
    if (engine::PreferenceStore* prefs = SettingsStore(); prefs != nullptr && prefs->HasKey(KEY)) {
        std::string error;
        // A text that does not read leaves every option at its default; nothing of it is half-applied.
        if (!engine::FromJson(prefs->GetString(KEY), *settings, &error)) {
            engine::Log::Warning(std::string(KEY) + ": " + error + "; the default options are used");
        }
    }
    // The stored language is kept when it is one the game speaks; anything else starts in English.
    if (settings->_language == Language::None || !EnumTools::IsDefined(settings->_language)) {
        settings->_language = Language::En;
    }
    Context::Current().Get<GameSettingsSlot>().instance = std::move(settings);
}

void GameSettings::Save() {
    auto& slot = Context::Current().Get<GameSettingsSlot>();
    if (!slot.instance) Load();
    engine::PreferenceStore* prefs = SettingsStore();
    if (prefs == nullptr) return;
    prefs->SetString(KEY, engine::ToJson(*slot.instance));
    prefs->Save();
}

void GameSettings::SetLanguage(Language language) {
    _language = language;
    SaveIfCurrent(this);
    LanguageChangedEvent.Invoke();
}

void GameSettings::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    SaveIfCurrent(this);
    SoundChangedEvent.Invoke();
}

void GameSettings::SetMuteSound(bool mute) {
    _muteSound = mute;
    SaveIfCurrent(this);
    SoundChangedEvent.Invoke();
}

void GameSettings::SetVibration(bool off) {
    _vibration = off;
    SaveIfCurrent(this);
    SoundChangedEvent.Invoke();
}

}  // namespace game
