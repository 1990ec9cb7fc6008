#include "game/state/GameSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/frame/TestContext.h"

namespace game_settings_tests {

using game::GameSettings;
using game::Language;

TEST(GameSettings, ANewRecordIsEnglishWithSoundOnAndVibrationOn) {
    const GameSettings settings;
    EXPECT_EQ(settings.GetLanguage(), Language::En);
    EXPECT_FALSE(settings.IsMuteMusic());
    EXPECT_FALSE(settings.IsMuteSound());
    EXPECT_FALSE(settings.IsVibrationOff());
    EXPECT_EQ(settings.Id(), 0);
    EXPECT_EQ(GameSettings::KEY, "settings");

    GameSettings record;
    game_test::FieldNameRecorder recorder;
    record.Visit(recorder);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"_language", "_muteMusic", "_muteSound", "_vibration", "_id"}));
}

TEST(GameSettings, EverySetterStoresAndRaisesItsEventEvenWithoutAChange) {
    struct Case {
        const char* name;
        std::function<void(GameSettings&)> set;
        std::function<bool(const GameSettings&)> stored;
        int soundEvents;
        int languageEvents;
    };
    const Case cases[] = {
        {"music", [](GameSettings& s) { s.SetMuteMusic(true); }, [](const GameSettings& s) { return s.MuteMusic(); }, 1,
         0},
        {"sound", [](GameSettings& s) { s.SetMuteSound(true); }, [](const GameSettings& s) { return s.MuteSound(); }, 1,
         0},
        {"vibration", [](GameSettings& s) { s.SetVibration(true); },
         [](const GameSettings& s) { return s.Vibration(); }, 1, 0},
        {"unchanged music", [](GameSettings& s) { s.SetMuteMusic(false); },
         [](const GameSettings& s) { return !s.IsMuteMusic(); }, 1, 0},
        {"language", [](GameSettings& s) { s.SetLanguage(Language::Ru); },
         [](const GameSettings& s) { return s.GetLanguage() == Language::Ru; }, 0, 1},
        {"unchanged language", [](GameSettings& s) { s.SetLanguage(Language::En); },
         [](const GameSettings& s) { return s.GetLanguage() == Language::En; }, 0, 1},
        {"id", [](GameSettings& s) { s.SetId(7); }, [](const GameSettings& s) { return s.Id() == 7; }, 0, 0},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        int sound = 0;
        int language = 0;
        engine::Event<>::Subscription a(settings.SoundChangedEvent, [&] { ++sound; });
        engine::Event<>::Subscription b(settings.LanguageChangedEvent, [&] { ++language; });
        c.set(settings);
        EXPECT_TRUE(c.stored(settings)) << c.name;
        EXPECT_EQ(sound, c.soundEvents) << c.name;
        EXPECT_EQ(language, c.languageEvents) << c.name;
    }
}

}  // namespace game_settings_tests
