#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "support/SoundMeasures.h"

namespace sound_synth_test {

using engine::SoundRecipe;
using engine::SoundSynth;
using engine::ToneSegment;
using engine::Waveform;

// Low enough to count samples by hand: 0.1 s is 800 samples and 0.25 s is 2000.
constexpr int RATE = 8000;

// Start and end pitch are equal and both fades are zero, so a sample is simply the wave times the
// volume. Tests that need a fade, decay or pitch slide set those fields on the result.
ToneSegment Tone(Waveform wave, double start, double duration, double hz, float volume = 0.5f) {
    ToneSegment tone;
    tone.wave = wave;
    tone.startSeconds = start;
    tone.durationSeconds = duration;
    tone.startHz = hz;
    tone.endHz = hz;
    tone.volume = volume;
    tone.attackSeconds = 0.0;
    tone.releaseSeconds = 0.0;
    return tone;
}

// Mixes seeded noise with a square tone sliding from 110 to 55 Hz. The noise ends last, at 0.25 s,
// which fixes the clip at 2000 samples.
SoundRecipe Crush(std::uint32_t seed) {
    SoundRecipe recipe;
    recipe.name = "Crush";
    recipe.noiseSeed = seed;
    ToneSegment rumble = Tone(Waveform::Noise, 0.0, 0.25, 900.0, 0.7f);
    rumble.decayPerSecond = 9.0;
    recipe.tones = {rumble, Tone(Waveform::Square, 0.02, 0.1, 110.0, 0.3f)};
    recipe.tones[1].endHz = 55.0;
    return recipe;
}

TEST(SoundSynth, TheSameRecipeAlwaysGivesTheSameSamplesAndTheSeedChangesTheNoise) {
    const auto first = SoundSynth::Render(Crush(7), RATE);
    const auto again = SoundSynth::Render(Crush(7), RATE);
    const auto otherSeed = SoundSynth::Render(Crush(8), RATE);
    ASSERT_EQ(first->samples.size(), 2000u);
    EXPECT_EQ(first->samples, again->samples);
    // With equal lengths established, the inequality below can only come from the sample values.
    ASSERT_EQ(otherSeed->samples.size(), first->samples.size());
    EXPECT_NE(otherSeed->samples, first->samples);
    EXPECT_EQ(first->name, "Crush");
    EXPECT_EQ(first->sampleRate, RATE);
}

TEST(SoundSynth, ClipLastsUntilTheLastToneEndsOrTheRecipesLength) {
    struct Case {
        const char* what;
        double lengthSeconds;
        std::vector<ToneSegment> tones;
        std::size_t samples;
    };
    // A recipe length of zero means the clip ends with its last tone, as in 0.3 + 0.2 = 0.5 s, or
    // 4000 samples. Any other length here wins over the tones, padding the 0.5 s tone to 2 s or
    // cutting the 1 s tone to 0.25 s.
    const std::vector<Case> cases = {
        {"one tone", 0.0, {Tone(Waveform::Sine, 0.0, 0.5, 440.0)}, 4000},
        {"a late tone sets the end",
         0.0,
         {Tone(Waveform::Sine, 0.0, 0.1, 440.0), Tone(Waveform::Saw, 0.3, 0.2, 220.0)},
         4000},
        {"a loop keeps its bar length", 2.0, {Tone(Waveform::Triangle, 0.0, 0.5, 330.0)}, 16000},
        {"a length shorter than the tones cuts them", 0.25, {Tone(Waveform::Sine, 0.0, 1.0, 440.0)}, 2000},
    };
    for (const Case& c : cases) {
        SoundRecipe recipe;
        recipe.name = c.what;
        recipe.lengthSeconds = c.lengthSeconds;
        recipe.tones = c.tones;
        EXPECT_EQ(SoundSynth::Render(recipe, RATE)->samples.size(), c.samples) << c.what;
    }
}

TEST(SoundSynth, WaveShapesAtKnownPhases) {
    // A sine of 1000 Hz at 8000 samples a second: eight samples a period, phase n/8 at sample n.
    const float s = std::sqrt(0.5f);
    const std::vector<float> sinePeriod = {0.0f, s, 1.0f, s, 0.0f, -s, -1.0f, -s};
    SoundRecipe sine;
    sine.name = "wave";
    sine.tones = {Tone(Waveform::Sine, 0.0, 0.01, 1000.0, 1.0f)};
    const auto sineClip = SoundSynth::Render(sine, RATE);
    ASSERT_GE(sineClip->samples.size(), 16u);
    for (std::size_t n = 0; n < 16; ++n)
        EXPECT_NEAR(sineClip->samples[n], sinePeriod[n % 8], 1e-5f) << "sine sample " << n;

    // The harmonic waves are sums of their harmonics: a low note has enough of them to take its shape,
    // away from the edges where the sum rounds the corners off. 50 Hz at 44100: 882 samples a period.
    struct Case {
        Waveform wave;
        std::vector<std::pair<double, float>> phaseAndValue;
    };
    const std::vector<Case> cases = {
        {Waveform::Square, {{0.25, 1.0f}, {0.75, -1.0f}}},
        {Waveform::Triangle, {{0.0, -1.0f}, {0.25, 0.0f}, {0.5, 1.0f}, {0.75, 0.0f}}},
        {Waveform::Saw, {{0.25, -0.5f}, {0.5, 0.0f}, {0.75, 0.5f}}},
    };
    for (const Case& c : cases) {
        SoundRecipe recipe;
        recipe.name = "wave";
        recipe.tones = {Tone(c.wave, 0.0, 0.1, 50.0, 0.5f)};
        const auto clip = SoundSynth::Render(recipe, 44100);
        for (const auto& [phase, value] : c.phaseAndValue) {
            const auto n = static_cast<std::size_t>(std::lround((1.0 + phase) * 882.0));
            EXPECT_NEAR(clip->samples[n], 0.5f * value, 0.01f)
                << "wave " << static_cast<int>(c.wave) << " phase " << phase;
        }
    }
}

// Raw waves have harmonics at every multiple of the note; those above half the sample rate fold back to
// frequencies between the harmonics (heard as buzz), and the rest reach up to where sound is only hiss.
TEST(SoundSynth, HarmonicWavesKeepTheirHarmonicsBelowTenKilohertzAndFoldNoneBack) {
    for (const Waveform wave : {Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        SoundRecipe recipe;
        recipe.name = "wave";
        // 3100 Hz sits on bin 288 of a 4096-sample block at 44100: its harmonics too fall on bins.
        const double hz = 44100.0 * 288.0 / 4096.0;
        recipe.tones = {Tone(wave, 0.0, 0.5, hz, 0.5f)};
        const auto clip = SoundSynth::Render(recipe, 44100);
        const std::vector<double> power = sound_measures::PowerSpectrum(clip->samples);
        double onHarmonics = 0.0;
        double elsewhere = 0.0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            const std::size_t fromHarmonic = k % 288 < 288 - k % 288 ? k % 288 : 288 - k % 288;
            const bool harmonic = fromHarmonic <= 2 && static_cast<double>(k) * 44100.0 / 4096.0 < 10500.0;
            (harmonic ? onHarmonics : elsewhere) += power[k];
        }
        EXPECT_LT(10.0 * std::log10(elsewhere / onHarmonics), -60.0) << "wave " << static_cast<int>(wave);
    }
}

// White noise held in steps (the old noise) and raw waves reach all the way up; filtered noise keeps to
// below its frequency, so a rumble is a rumble and a hiss never reaches the top of hearing.
TEST(SoundSynth, NoiseKeepsBelowItsFrequency) {
    struct Case {
        double hz;
        double edgeHz;
        double atMostDb;
    };
    const std::vector<Case> cases = {
        {1000.0, 4000.0, -40.0},
        {4000.0, 16000.0, -40.0},
        {20000.0, 16000.0, -35.0},  // asked for more than 8 kHz: held at 8 kHz
    };
    for (const Case& c : cases) {
        SoundRecipe recipe;
        recipe.name = "noise";
        recipe.tones = {Tone(Waveform::Noise, 0.0, 0.5, c.hz, 0.5f)};
        const auto clip = SoundSynth::Render(recipe, 44100);
        EXPECT_LT(sound_measures::HighBandShareDb(clip->samples, 44100, c.edgeHz), c.atMostDb) << c.hz << " Hz";
        EXPECT_GT(sound_measures::PeakDbfs(clip->samples), -20.0) << c.hz << " Hz: still heard";
    }
}

// A looping clip's notes that ring past its end carry on from its start, so the loop joins without a cut.
TEST(SoundSynth, ALoopingClipCarriesANoteOverItsEndIntoItsStart) {
    SoundRecipe recipe;
    recipe.name = "loop";
    recipe.lengthSeconds = 1.0;
    // 50 Hz at 8000: a whole number of samples a period, so the wrapped part lines up with the rest.
    recipe.tones = {Tone(Waveform::Sine, 0.75, 0.5, 50.0, 0.8f)};
    for (const bool loops : {false, true}) {
        recipe.loops = loops;
        const auto clip = SoundSynth::Render(recipe, RATE);
        ASSERT_EQ(clip->samples.size(), 8000u);
        // The note started at 0.75 s: at sample 920 (0.115 s into the clip) it has rung 0.365 s, a
        // quarter period past a whole number of them: the sine's peak.
        const float start = clip->samples[920];
        const float end = clip->samples[7999];
        if (loops) {
            EXPECT_NEAR(start, 0.8f, 1e-4f);
            EXPECT_NEAR(clip->samples[0], end + (end - clip->samples[7998]), 0.01f) << "the join continues the wave";
        } else {
            EXPECT_EQ(start, 0.0f) << "a clip that does not loop cuts the note";
        }
    }
}

TEST(SoundSynth, EnvelopeRisesFromSilenceAndFadesOutAtTheEnd) {
    SoundRecipe recipe;
    recipe.name = "click";
    // A sine of 50 Hz peaks at the samples looked at (a quarter period is 40 samples).
    ToneSegment tone = Tone(Waveform::Sine, 0.0, 0.1, 50.0, 0.8f);
    tone.attackSeconds = 0.01;
    tone.releaseSeconds = 0.02;
    recipe.tones = {tone};
    const auto clip = SoundSynth::Render(recipe, RATE);
    ASSERT_EQ(clip->samples.size(), 800u);
    EXPECT_EQ(clip->samples[0], 0.0f);
    EXPECT_NEAR(std::fabs(clip->samples[40]), 0.4f, 1e-4f);   // half way up the attack
    EXPECT_NEAR(std::fabs(clip->samples[200]), 0.8f, 1e-4f);  // full volume
    EXPECT_NEAR(std::fabs(clip->samples[760]), 0.2f, 1e-4f);  // three quarters down the release
    EXPECT_LT(std::fabs(clip->samples[799]), 0.01f);
}

TEST(SoundSynth, OverlappingTonesThatWouldClipAreScaledToAPeakOfOne) {
    SoundRecipe recipe;
    recipe.name = "loud";
    // Sines of 50 Hz peak at sample 40 of each period of 160.
    recipe.tones = {Tone(Waveform::Sine, 0.0, 0.1, 50.0, 0.9f), Tone(Waveform::Sine, 0.0, 0.1, 50.0, 0.9f),
                    Tone(Waveform::Sine, 0.1, 0.1, 50.0, 0.45f)};
    const auto clip = SoundSynth::Render(recipe, RATE);
    float peak = 0.0f;
    for (float v : clip->samples)
        peak = std::fmax(peak, std::fabs(v));
    EXPECT_FLOAT_EQ(peak, 1.0f);
    // Scaled as a whole: the quieter tail keeps its place relative to the loud start.
    EXPECT_NEAR(clip->samples[1000], 0.25f, 1e-5f);
}

TEST(SoundSynth, BrokenRecipesGiveAnEmptyClipOrLoseOnlyTheBrokenTone) {
    struct Case {
        const char* what;
        double lengthSeconds;
        std::vector<ToneSegment> tones;
        std::size_t samples;
        std::size_t errors;
    };
    ToneSegment negative = Tone(Waveform::Sine, -0.1, 0.2, 440.0);
    ToneSegment notANumber = Tone(Waveform::Sine, 0.0, 0.2, std::nan(""));
    // A broken tone is dropped with one error, and a recipe left without sound logs one more,
    // which is why the lone NaN tone gives two. A zero-length tone is not an error by itself; only
    // the empty clip is reported. The clip of 601 s is refused even though its tone is fine.
    const std::vector<Case> cases = {
        {"no tones", 0.0, {}, 0, 1},
        {"only a silent tone", 0.0, {Tone(Waveform::Sine, 0.0, 0.0, 440.0)}, 0, 1},
        {"a tone that starts before the clip", 0.0, {negative, Tone(Waveform::Sine, 0.0, 0.1, 440.0)}, 800, 1},
        {"a frequency that is not a number", 0.0, {notANumber}, 0, 2},
        {"longer than ten minutes", 601.0, {Tone(Waveform::Sine, 0.0, 0.1, 440.0)}, 0, 1},
    };
    for (const Case& c : cases) {
        // A new sink for each case starts the error count at zero. It is declared before the scope
        // that refers to it, so it is destroyed after it.
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        SoundRecipe recipe;
        recipe.name = c.what;
        recipe.lengthSeconds = c.lengthSeconds;
        recipe.tones = c.tones;
        EXPECT_EQ(SoundSynth::Render(recipe, RATE)->samples.size(), c.samples) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.what;
    }
}

TEST(ClipLibrary, MakesEachClipOnceAndForgetsItWhenTheRecipeIsReplaced) {
    engine::ClipLibrary library(RATE);
    SoundRecipe tap;
    tap.name = "Tap";
    tap.tones = {Tone(Waveform::Sine, 0.0, 0.05, 880.0)};
    library.Add(tap);
    const auto first = library.Get("Tap");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(library.Get("Tap"), first);  // shared, not made again
    EXPECT_EQ(first->samples.size(), 400u);

    tap.tones[0].durationSeconds = 0.1;
    // Adding under a name already in use replaces the recipe, so the next Get renders again.
    // Because `first` still holds the old clip, the new one cannot reuse its address and the
    // pointer comparison is meaningful.
    library.Add(tap);
    const auto replaced = library.Get("Tap");
    EXPECT_NE(replaced, first);
    EXPECT_EQ(replaced->samples.size(), 800u);
    EXPECT_EQ(first->samples.size(), 400u);  // a voice still playing the old clip keeps it whole

    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    // An unknown name yields null as well as a logged error, so callers have to check the pointer.
    EXPECT_EQ(library.Get("Police"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "audio: no sound named 'Police'"));
}

}  // namespace sound_synth_test
