#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "game/state/Language.h"

namespace game {

/// The player's options: language, music, sounds and vibration.
///
/// A record owned by the settings service, stored as JSON under `KEY` with the fields in the order of
/// `Visit`. Every setter stores the value and raises its event, also when the value did not change:
/// the sound player and the language handler listen and re-apply.
class GameSettings {
public:
    static constexpr std::string_view KEY = "settings";

    /// The context's settings; loads them on first use.
    static GameSettings& Instance();
    /// Makes the context's settings afresh with their defaults (the preference store joins later).
    static void Load();

    /// Music, sound or vibration changed.
    engine::Event<> SoundChangedEvent;
    engine::Event<> LanguageChangedEvent;

    Language GetLanguage() const { return _language; }
    bool IsMuteMusic() const { return _muteMusic; }
    bool IsMuteSound() const { return _muteSound; }
    /// True means vibration is off.
    bool IsVibrationOff() const { return _vibration; }
    bool MuteMusic() const { return _muteMusic; }
    bool MuteSound() const { return _muteSound; }
    bool Vibration() const { return _vibration; }
    std::int32_t Id() const { return _id; }

    void SetLanguage(Language language);
    void SetMuteMusic(bool mute);
    void SetMuteSound(bool mute);
    /// `off` = true switches vibration off.
    void SetVibration(bool off);
    void SetId(std::int32_t id) { _id = id; }

    template <class V>
    void Visit(V& v) {
        v("_language", _language);
        v("_muteMusic", _muteMusic);
        v("_muteSound", _muteSound);
        v("_vibration", _vibration);
        v("_id", _id);
    }

private:
    Language _language = Language::En;
    bool _muteMusic = false;
    bool _muteSound = false;
    bool _vibration = false;
    std::int32_t _id = 0;
};

}  // namespace game
