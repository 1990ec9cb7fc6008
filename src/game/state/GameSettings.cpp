#include "game/state/GameSettings.h"

#include <memory>

#include "game/frame/Context.h"

namespace game {

namespace {
struct GameSettingsSlot {
    std::unique_ptr<GameSettings> instance;
};
}  // namespace

GameSettings& GameSettings::Instance() {
    auto& slot = Context::Current().Get<GameSettingsSlot>();
    if (!slot.instance) Load();
    return *slot.instance;
}

void GameSettings::Load() {
    Context::Current().Get<GameSettingsSlot>().instance = std::make_unique<GameSettings>();
}

void GameSettings::SetLanguage(Language language) {
    _language = language;
    LanguageChangedEvent.Invoke();
}

void GameSettings::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    SoundChangedEvent.Invoke();
}

void GameSettings::SetMuteSound(bool mute) {
    _muteSound = mute;
    SoundChangedEvent.Invoke();
}

void GameSettings::SetVibration(bool off) {
    _vibration = off;
    SoundChangedEvent.Invoke();
}

}  // namespace game
