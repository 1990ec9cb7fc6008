// The street as it sounds: a minute of a crowded street with a boss fight, played by the autoplay on the
// headless game and mixed offline by the engine's mixer, then measured (the tests cannot listen).

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/sounds/GameSoundRecipes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTee.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "support/SoundMeasures.h"
#include "undead-avenue-cli/Autoplay.h"

namespace street_sound_test {

namespace m = sound_measures;

constexpr int RATE = engine::AUDIO_SAMPLE_RATE;
constexpr int FPS = 60;
// A click is a spike of the band above 15.5 kHz louder than this: a step of about 0.05 in the wave.
constexpr float CLICK_LEVEL = 0.02f;

/// The game booted and played by the autoplay for `seconds`, its sound mixed frame by frame as a device
/// would pull it. A boss comes out after ten seconds, and a handful of extra zombies joins the street every
/// three seconds, so that many sounds overlap.
struct StreetMix {
    std::vector<float> left;
    // The commands, to tell which sounds the minute played.
    engine::RecordingAudioOutput heard;
};

void MixCrowdedStreet(double seconds, StreetMix& out) {
    engine::AudioMixer mixer(RATE);
    engine::AudioTee tee(&out.heard, &mixer);
    game_test::HeadlessGame game;
    game.Engine().SetAudioOutput(&tee);
    std::vector<float>& left = out.left;
    std::vector<float> stereo(static_cast<std::size_t>(RATE / FPS) * 2);
    auto mix = [&] {
        mixer.Mix(stereo);
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            left.push_back(stereo[i]);
    };
    while (game.Loader()->State() != game::LoaderState::Finished && left.size() < static_cast<std::size_t>(RATE) * 5) {
        game.Frame();
        mix();
    }
    cli::Autoplay autoplay(game.Session(), FPS);
    const int frames = static_cast<int>(seconds * FPS);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % (3 * FPS) == FPS) {
            game::ContextScope scope(game.Context());
            game::GameModel& model = *game::GameModel::Instance();
            auto& zombies = *game::Models::Get<game::ZombieContainer>();
            for (int i = 0; i < 6; ++i) {
                game::ZombieModel* zombie = zombies.SpawnZombie();
                if (zombie == nullptr) break;
                engine::Vector3 at = model.Car()->WorldPosition();
                at.x = -3.0f + 1.2f * static_cast<float>(i);
                at.z += 9.0f + 0.7f * static_cast<float>(i);
                zombie->SetPosition(at);
                zombie->Run();
            }
        }
        if (frame == 10 * FPS) {
            game::ContextScope scope(game.Context());
            game::GameModel& model = *game::GameModel::Instance();
            model.TestTools();
            engine::Vector3 at = model.Car()->WorldPosition();
            at.x = 0.0f;
            at.z += 12.0f;
            model.SpawnBoss(at);
            EXPECT_TRUE(model.BossOnScene()) << "the boss fight is part of the minute";
        }
        game.Frame(autoplay.NextFrame());
        autoplay.AfterFrame();
        mix();
    }
    game.Engine().SetAudioOutput(nullptr);
}

TEST(StreetSound, AMinuteOfACrowdedStreetWithABossNeverClipsBuzzesOrClicks) {
    StreetMix street;
    MixCrowdedStreet(60.0, street);
    const std::vector<float>& mix = street.left;
    ASSERT_GT(mix.size(), static_cast<std::size_t>(RATE) * 60);
    // What the minute is made of: the gun, kills and their coins, cars running zombies over, the boss
    // touched, purchases, windows, over the music.
    for (const char* sound :
         {"Tap", "ZombieKill", "Pickup", "ZombieHit", "BossTouch", "UpgradeBought", "Open", "Close"}) {
        std::cout << sound << " " << street.heard.OneShotCount(sound) << "\n";
        EXPECT_GT(street.heard.OneShotCount(sound), 0u) << sound;
    }
    const double peak = m::PeakDbfs(mix);
    const double high = m::HighBandShareDb(mix, RATE, 16000.0);
    const std::vector<float> highBand = m::HighPass(mix, RATE);
    const std::vector<std::size_t> clicks = m::ClicksInHighBand(highBand, RATE, CLICK_LEVEL);
    std::cout << "street mix: peak " << peak << " dBFS, energy above 16 kHz " << high << " dB, clicks " << clicks.size()
              << ", sharpest spike " << m::LargestSpike(highBand) << "\n";
    EXPECT_LE(peak, -1.0);
    EXPECT_LE(high, -35.0);
    EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, the first at " << (clicks.empty() ? 0 : clicks[0]);
}

std::vector<float> MusicClip(int street) {
    for (const game::GameSound& sound : content::BuildGameSounds()) {
        if (sound.Type != game::GameSoundType::Background) continue;
        const game::GameSound& variation = sound.ForStreet(street);
        if (variation.Ready()) return variation.Ready()->samples;
    }
    ADD_FAILURE() << "the street has no music";
    return {};
}

TEST(StreetSound, EveryStreetsMusicPlaysOnWithoutGapsAndItsLoopJoinsSeamlessly) {
    std::vector<std::size_t> lengths;
    for (int street = 1; street <= 4; ++street) {
        SCOPED_TRACE("street " + std::to_string(street));
        const std::vector<float> music = MusicClip(street);
        ASSERT_GT(music.size(), static_cast<std::size_t>(RATE));
        lengths.push_back(music.size());
        // Twice round the loop, as the player hears it: the seam lies in the middle.
        std::vector<float> twice = music;
        twice.insert(twice.end(), music.begin(), music.end());
        const double silence = m::LongestSilenceMs(twice, RATE);
        const std::vector<float> high = m::HighPass(twice, RATE);
        const std::vector<std::size_t> clicks = m::ClicksInHighBand(high, RATE, CLICK_LEVEL);
        // Around the seam, the high band stays as quiet as anywhere else in the music.
        const std::size_t seam = music.size();
        float seamSpike = 0.0f;
        for (std::size_t n = seam - 2048; n < seam + 2048; ++n)
            seamSpike = std::fmax(seamSpike, std::fabs(high[n]));
        const float seamJump = std::fabs(music.back() - music.front());
        const double peak = m::PeakDbfs(music);
        const double highShare = m::HighBandShareDb(music, RATE, 16000.0);
        std::cout << "music of street " << street << ": " << static_cast<double>(music.size()) / RATE << " s, peak "
                  << peak << " dBFS, longest silence " << silence << " ms, clicks " << clicks.size() << ", seam jump "
                  << seamJump << ", seam spike " << seamSpike << ", energy above 16 kHz " << highShare << " dB\n";
        EXPECT_LE(peak, -1.0);
        EXPECT_LE(highShare, -35.0);
        EXPECT_LE(silence, 10.0);
        EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks";
        EXPECT_LT(seamSpike, CLICK_LEVEL);
        EXPECT_LT(seamJump, 0.02f);
    }
    // Each street its own loop: the tempos differ, so the lengths do, within a tenth of the first's.
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        EXPECT_NE(lengths[i], lengths[i - 1]);
        EXPECT_NEAR(static_cast<double>(lengths[i]), static_cast<double>(lengths[0]),
                    0.1 * static_cast<double>(lengths[0]));
    }
}

}  // namespace street_sound_test
