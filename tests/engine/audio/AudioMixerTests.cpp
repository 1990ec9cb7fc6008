#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace audio_mixer_test {

using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioMixer;

// A clip's rate has to equal the mixer's, so both use this by default.
constexpr int RATE = 1000;

/// A clip whose samples count up from `first` in steps of `step`, so a mixed value tells where a voice is.
std::shared_ptr<const AudioClip> Ramp(const std::string& name, std::size_t frames, float first = 0.001f,
                                      float step = 0.001f, int rate = RATE) {
    // One sample is one frame here: four frames with the defaults give 0.001, 0.002, 0.003 and
    // 0.004.
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    for (std::size_t i = 0; i < frames; ++i)
        clip->samples.push_back(first + step * static_cast<float>(i));
    return clip;
}

// A ramp with step 0 holds one value throughout, which makes sums of several voices easy to
// predict.
std::shared_ptr<const AudioClip> Level(const std::string& name, std::size_t frames, float value, int rate = RATE) {
    return Ramp(name, frames, value, 0.0f, rate);
}

/// Mixes `frames` stereo frames and returns the left channel.
std::vector<float> MixLeft(AudioMixer& mixer, std::size_t frames) {
    // Filled with 99 beforehand, so a Mix that added to the buffer or skipped frames would show up
    // in the results.
    std::vector<float> stereo(frames * 2, 99.0f);
    mixer.Mix(stereo);
    std::vector<float> left;
    for (std::size_t f = 0; f < frames; ++f) {
        EXPECT_EQ(stereo[f * 2], stereo[f * 2 + 1]) << "both sides carry the same sound";
        left.push_back(stereo[f * 2]);
    }
    return left;
}

TEST(AudioMixer, MusicLoopsFromItsFirstSampleAndARestartBeginsAgain) {
    AudioMixer mixer(RATE);
    mixer.PlayMusic(Ramp("Background", 4));
    const std::vector<float> heard = MixLeft(mixer, 10);
    const std::vector<float> loop = {0.001f, 0.002f, 0.003f, 0.004f, 0.001f, 0.002f, 0.003f, 0.004f, 0.001f, 0.002f};
    for (std::size_t i = 0; i < loop.size(); ++i)
        EXPECT_FLOAT_EQ(heard[i], loop[i]) << "frame " << i;
    EXPECT_EQ(mixer.MusicPosition(), 2);

    mixer.PlayMusic(Ramp("Police", 3, 0.1f, 0.1f));
    EXPECT_EQ(mixer.MusicPosition(), 0);
    // The change crossfades from the old loop; past it, only the new one is heard, counted from its start.
    const auto fade = static_cast<std::size_t>(AudioMixer::MUSIC_CROSSFADE_SECONDS * RATE);
    EXPECT_FLOAT_EQ(MixLeft(mixer, fade + 1)[fade], 0.1f * static_cast<float>(fade % 3 + 1));

    mixer.StopMusic();
    EXPECT_FALSE(mixer.MusicPlaying());
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.0f);
}

TEST(AudioMixer, MuteIsGainZeroWhilePlaybackGoesOn) {
    struct Step {
        const char* what;
        AudioChannel channel;
        bool muted;
        std::size_t frames;
        float lastHeard;
        std::int64_t musicPosition;
        int effectVoices;
    };
    // Music: a ramp of 100 frames; one effect of 30 frames at 0.5.
    const std::vector<Step> steps = {
        {"both playing", AudioChannel::Music, false, 10, 0.010f + 0.5f, 10, 1},
        {"music muted: only the effect", AudioChannel::Music, true, 10, 0.5f, 20, 1},
        {"effects muted too: silence, and the effect runs out", AudioChannel::Effects, true, 10, 0.0f, 30, 0},
        {"effects back, but the effect is over", AudioChannel::Effects, false, 5, 0.0f, 35, 0},
        {"music back where it would be by now", AudioChannel::Music, false, 5, 0.040f, 40, 0},
    };
    AudioMixer mixer(RATE);
    mixer.SetDucking(0.0f);  // the sums below are exact: the music does not step back for the effect
    mixer.PlayMusic(Ramp("Background", 100));
    mixer.PlayOneShot(Level("Pickup", 30, 0.5f));
    for (const Step& step : steps) {
        mixer.SetMuted(step.channel, step.muted);
        const std::vector<float> heard = MixLeft(mixer, step.frames);
        EXPECT_NEAR(heard.back(), step.lastHeard, 1e-6f) << step.what;
        EXPECT_EQ(mixer.MusicPosition(), step.musicPosition) << step.what;
        EXPECT_EQ(mixer.ActiveEffectVoices(), step.effectVoices) << step.what;
        EXPECT_TRUE(mixer.MusicPlaying()) << step.what;
    }
}

TEST(AudioMixer, SixteenEffectsOverlapAndAOneShotWithNoFreeVoiceIsDropped) {
    AudioMixer mixer(RATE);
    for (int i = 0; i < AudioMixer::EFFECT_VOICES; ++i)
        mixer.PlayOneShot(Level("Tap", 10, 0.01f));
    // Written as a number on purpose of the check: changing EFFECT_VOICES fails here, and the sum
    // 16 * 0.01 = 0.16 below depends on it too.
    EXPECT_EQ(mixer.ActiveEffectVoices(), 16);
    mixer.PlayOneShot(Level("Crush", 100, 0.5f));
    EXPECT_EQ(mixer.DroppedOneShots(), 1);
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.16f, 1e-6f);  // the dropped one is never heard

    // Each voice is freed when its clip ends, and the next one-shot takes it.
    MixLeft(mixer, 9);
    // One frame and then nine use up the 10-frame clips; the voices are free right after the last
    // sample, without a further mix.
    EXPECT_EQ(mixer.ActiveEffectVoices(), 0);
    mixer.PlayOneShot(Level("Crush", 100, 0.5f));
    EXPECT_EQ(mixer.ActiveEffectVoices(), 1);
    // The count of dropped sounds is a running total, so it still shows the earlier one and must
    // not rise for this accepted one.
    EXPECT_EQ(mixer.DroppedOneShots(), 1);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.5f);
}

TEST(AudioMixer, GainScalesAChannelAndABadGainIsRefused) {
    AudioMixer mixer(RATE);
    mixer.SetDucking(0.0f);
    mixer.PlayMusic(Level("Background", 10, 0.4f));
    mixer.PlayOneShot(Level("Crush", 10, 0.3f));
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.7f);
    mixer.SetGain(AudioChannel::Music, 0.5f);
    mixer.SetGain(AudioChannel::Effects, -3.0f);  // refused: the gain stays 1
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.2f + 0.3f, 1e-6f);
    mixer.SetGain(AudioChannel::Effects, 0.1f);
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.2f + 0.03f, 1e-6f);
}

// The mix used to be clamped at full scale: loud moments were clipped flat, heard as crackle.
TEST(AudioMixer, TheLimiterKeepsAnyMixUnderTheCeilingAndLetsQuietSoundThrough) {
    struct Case {
        const char* what;
        int effects;
        float effectLevel;
        float musicLevel;
        bool limited;
    };
    const std::vector<Case> cases = {
        {"a quiet mix passes as it is", 2, 0.2f, 0.3f, false},
        {"music and one loud effect", 1, 0.9f, 0.6f, true},
        {"every voice at once, loud", AudioMixer::EFFECT_VOICES, 0.9f, 0.6f, true},
    };
    for (const Case& c : cases) {
        AudioMixer mixer(RATE);
        mixer.SetDucking(0.0f);
        mixer.PlayMusic(Level("Background", 5000, c.musicLevel));
        for (int i = 0; i < c.effects; ++i)
            mixer.PlayOneShot(Level("Crush", 200, c.effectLevel));
        const std::vector<float> heard = MixLeft(mixer, 4000);
        float peak = 0.0f;
        for (float v : heard)
            peak = std::fmax(peak, std::fabs(v));
        const float sum = c.musicLevel + static_cast<float>(c.effects) * c.effectLevel;
        if (c.limited) {
            EXPECT_FLOAT_EQ(heard[0], AudioMixer::CEILING) << c.what << ": turned down at once, not clipped";
            // Once the effects are over, the music comes back to its own level.
            EXPECT_NEAR(heard.back(), c.musicLevel, 1e-3f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(heard[0], sum) << c.what;
        }
        EXPECT_LE(peak, AudioMixer::CEILING) << c.what;
        EXPECT_NEAR(mixer.LimiterGain(), 1.0f, 1e-3f) << c.what;
    }
}

TEST(AudioMixer, EffectsDuckTheMusicALittleWhileTheySound) {
    AudioMixer mixer(RATE);
    mixer.PlayMusic(Level("Background", 5000, 0.2f));
    EXPECT_FLOAT_EQ(MixLeft(mixer, 10).back(), 0.2f);
    mixer.PlayOneShot(Level("Crush", 300, 0.3f));
    // 5 ms to duck: well down after 50 ms, by the default depth.
    const float ducked = MixLeft(mixer, 50).back() - 0.3f;
    EXPECT_NEAR(ducked, 0.2f * (1.0f - AudioMixer::DUCK_DEPTH), 1e-3f);
    EXPECT_NEAR(mixer.DuckGain(), 1.0f - AudioMixer::DUCK_DEPTH, 1e-3f);
    // After the effect the music comes back over a quarter of a second, without a jump.
    MixLeft(mixer, 250);
    const std::vector<float> after = MixLeft(mixer, 1500);
    for (std::size_t i = 1; i < after.size(); ++i)
        ASSERT_LT(std::fabs(after[i] - after[i - 1]), 0.01f) << "frame " << i;
    EXPECT_NEAR(after.back(), 0.2f, 1e-3f);

    // Muted effects duck nothing.
    mixer.SetMuted(AudioChannel::Effects, true);
    mixer.PlayOneShot(Level("Crush", 300, 0.3f));
    EXPECT_NEAR(MixLeft(mixer, 50).back(), 0.2f, 1e-3f);
    EXPECT_GT(mixer.DuckGain(), 0.995f);
}

TEST(AudioMixer, ClipsItCannotPlayAreRefusedWithoutTakingAVoice) {
    struct Case {
        const char* what;
        std::shared_ptr<const AudioClip> clip;
        // Errors expected from one call; the loop makes two calls with the same clip.
        std::size_t errors;
    };
    const std::vector<Case> cases = {
        {"no clip", nullptr, 1},
        {"another sample rate", Level("Tap", 10, 0.5f, 44100), 1},
        {"an empty clip", Level("Tap", 0, 0.5f), 0},
    };
    for (const Case& c : cases) {
        // A new sink for each case starts the error count at 0.
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        AudioMixer mixer(RATE);
        mixer.PlayMusic(c.clip);
        mixer.PlayOneShot(c.clip);
        EXPECT_FALSE(mixer.MusicPlaying()) << c.what;
        EXPECT_EQ(mixer.ActiveEffectVoices(), 0) << c.what;
        // A refused clip is not a dropped one: that count is for sounds that found no free voice.
        EXPECT_EQ(mixer.DroppedOneShots(), 0) << c.what;
        // PlayMusic and PlayOneShot each report the problem, hence twice the number. An empty clip
        // is turned away without an error.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors * 2) << c.what;
        EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.0f) << c.what;
    }
}

}  // namespace audio_mixer_test
