#include "game/state/GameSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioOutput.h"
#include "game/HeadlessGame.h"
#include "game/state/GameSettings.h"

namespace game_sounds_tests {

using game::GameSettings;
using game::GameSounds;
using game::GameSoundType;

// A booted game whose sound goes to a recorder.
struct SoundGame {
    SoundGame() {
        game.Engine().SetAudioOutput(&audio);
        game.Boot();
    }
    ~SoundGame() { game.Engine().SetAudioOutput(nullptr); }

    std::vector<std::string> Commands() {
        std::vector<std::string> texts;
        for (const auto& entry : audio.Entries())
            texts.push_back(entry.command.ToText());
        audio.Clear();
        return texts;
    }

    engine::RecordingAudioOutput audio;
    game_test::HeadlessGame game;
};

TEST(GameSounds, LoadingAppliesTheMuteSwitchesAndTheSettingsKeepThemInStep) {
    SoundGame s;
    // The loading window and the HUD are windows like any other: the loading window's closing at the end of
    // loading sounds, the street's music starts, and the HUD opening sounds after it.
    EXPECT_EQ(s.Commands(), (std::vector<std::string>{"mute music off", "mute effects off", "one-shot Close",
                                                      "play-music Background", "one-shot Open"}));
    game::ContextScope scope(s.game.Context());
    GameSettings::Instance().SetMuteMusic(true);
    EXPECT_EQ(s.Commands(), (std::vector<std::string>{"mute music on", "mute effects off"}));
    GameSettings::Instance().SetMuteSound(true);
    EXPECT_EQ(s.Commands(), (std::vector<std::string>{"mute music on", "mute effects on"}));
}

TEST(GameSounds, EffectsPlayUnlessMutedAndMusicStartsEvenWhileMuted) {
    struct Case {
        bool muteSound;
        bool muteMusic;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {false, false, {"one-shot ButtonClick", "one-shot Open", "play-music Crush"}},
        {true, false, {"play-music Crush"}},
        // Muting silences the music channel but does not keep the music from starting, so switching the
        // music back on later is heard at once.
        {false, true, {"one-shot ButtonClick", "one-shot Open", "play-music Crush"}},
    };
    for (const Case& c : cases) {
        SoundGame s;
        game::ContextScope scope(s.game.Context());
        GameSettings::Instance().SetMuteSound(c.muteSound);
        GameSettings::Instance().SetMuteMusic(c.muteMusic);
        s.Commands();
        GameSounds* sounds = GameSounds::Instance();
        ASSERT_NE(sounds, nullptr);
        sounds->PlaySound(GameSoundType::ButtonClick);
        sounds->PlaySound(GameSoundType::Open);
        sounds->PlaySound(GameSoundType::None);  // no sound of that type in the list: nothing
        sounds->PlayMusic(GameSoundType::Crush);
        EXPECT_EQ(s.Commands(), c.commands) << c.muteSound << c.muteMusic;
    }
}

TEST(GameSounds, TheTapStartsAtMostOncePerEightyMilliseconds) {
    SoundGame s;
    GameSounds* sounds = nullptr;
    {
        game::ContextScope scope(s.game.Context());
        sounds = GameSounds::Instance();
    }
    for (int frame = 0; frame < 60; ++frame) {
        {
            game::ContextScope scope(s.game.Context());
            sounds->PlaySound(GameSoundType::Tap);
        }
        s.game.Frame();
    }
    EXPECT_EQ(s.audio.OneShotCount("Tap"), 12u);
}

}  // namespace game_sounds_tests
