// A change of music passes from the old loop to the new one in small steps, so it never clicks, and music
// started over silence begins at once.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace music_crossfade_test {

using engine::AudioClip;
using engine::AudioMixer;

constexpr int RATE = 1000;

std::shared_ptr<const AudioClip> Level(const std::string& name, float value) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = RATE;
    clip->samples.assign(7, value);
    return clip;
}

std::vector<float> MixLeft(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> stereo(frames * 2, 0.0f);
    mixer.Mix(stereo);
    std::vector<float> left;
    for (std::size_t f = 0; f < frames; ++f)
        left.push_back(stereo[f * 2]);
    return left;
}

struct Case {
    const char* what;
    float from;  // the loop playing before the change; 0 for none
    float to;
    float firstHeard;  // the first frame after the change
};

TEST(MusicCrossfade, AChangeOfMusicStepsFromTheOldLoopToTheNewWithoutAJump) {
    const auto fade = static_cast<std::size_t>(AudioMixer::MUSIC_CROSSFADE_SECONDS * RATE);
    ASSERT_GT(fade, 4u);
    const std::vector<Case> cases = {
        {"from a high loop to a low one", 0.6f, -0.6f, 0.6f},
        {"from a low loop to a high one", -0.4f, 0.5f, -0.4f},
        {"over silence the new music starts at once", 0.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer(RATE);
        if (c.from != 0.0f) {
            mixer.PlayMusic(Level("Old", c.from));
            MixLeft(mixer, 10);
        }
        mixer.PlayMusic(Level("New", c.to));
        const std::vector<float> heard = MixLeft(mixer, fade * 2);
        EXPECT_FLOAT_EQ(heard.front(), c.firstHeard);
        // No step between two frames is larger than an even share of the whole change.
        const float allowed = std::fabs(c.to - c.from) / static_cast<float>(fade) * 1.01f;
        for (std::size_t i = 1; i < heard.size(); ++i)
            ASSERT_LE(std::fabs(heard[i] - heard[i - 1]), allowed) << "frame " << i;
        EXPECT_FLOAT_EQ(heard.back(), c.to) << "past the change only the new loop is heard";
    }
}

TEST(MusicCrossfade, StoppingDuringAChangeSilencesBothLoops) {
    AudioMixer mixer(RATE);
    mixer.PlayMusic(Level("Old", 0.5f));
    MixLeft(mixer, 3);
    mixer.PlayMusic(Level("New", 0.3f));
    MixLeft(mixer, 2);
    mixer.StopMusic();
    for (float sample : MixLeft(mixer, 20))
        ASSERT_EQ(sample, 0.0f);
}

}  // namespace music_crossfade_test
