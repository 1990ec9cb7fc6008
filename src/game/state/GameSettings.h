#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "game/texts/Language.h"

namespace game {

/// The player's options: language, music, sounds and vibration.
///
/// One per game context (`Instance`), stored as JSON under `KEY` with the fields in the order of `Visit`.
/// Every setter stores the value, saves, and raises its event, also when the value did not change: the
/// sound player and the language handler listen and re-apply.
class GameSettings {
public:
    static constexpr std::string_view KEY = "settings";

    /// The context's settings; loads them on first use.
    static GameSettings& Instance();
    /// Reads the settings from the preference store ("settings"), or makes them with their defaults when
    /// the key is missing or its text does not read (logged). A stored language the game speaks is kept;
    /// anything else starts in English.
    static void Load();
    /// Writes the settings' JSON under "settings" and flushes the store (loading them first if needed).
    static void Save();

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
