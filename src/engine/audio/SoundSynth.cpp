/*
 * Renders a recipe into a mono clip. Render drops unusable tones, settles the length, lets AddTone
 * add each remaining tone into one shared buffer, and scales the result down if it is too loud.
 * One noise state runs through all tones in recipe order, so reordering them can change how the
 * noise sounds. On failure Render logs an error and returns a clip without samples, not null.
 */
#include "engine/audio/SoundSynth.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace sound_synth_detail {

constexpr double TWO_PI = 6.283185307179586;

// A tiny generator of our own (xorshift32), so the noise is the same with every standard library.
std::uint32_t NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double NoiseValue(std::uint32_t& state) {
    // Maps the 32-bit state linearly onto -1 to 1.
    return static_cast<double>(NextNoise(state)) / 4294967295.0 * 2.0 - 1.0;
}

double WaveValue(Waveform wave, double phase, double noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(TWO_PI * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            // Rises from -1 at phase 0 to 1 at 0.5, then falls back: phase 0.25 and 0.75 both give
            // 0.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Noise:
            return noise;
    }
    return 0.0;
}

bool ToneIsValid(const ToneSegment& tone) {
    const double values[] = {tone.startSeconds,  tone.durationSeconds, tone.startHz,       tone.endHz,
                             tone.attackSeconds, tone.releaseSeconds,  tone.decayPerSecond};
    for (double value : values) {
        if (!std::isfinite(value) || value < 0.0) return false;
    }
    // Volume is the one value that may be negative; that only flips the wave.
    return std::isfinite(tone.volume);
}

void AddTone(const ToneSegment& tone, int sampleRate, std::uint32_t& noiseState, std::vector<float>& samples) {
    const double rate = static_cast<double>(sampleRate);
    const auto total = static_cast<std::int64_t>(samples.size());
    const std::int64_t first = std::llround(tone.startSeconds * rate);
    const std::int64_t count = std::llround(tone.durationSeconds * rate);
    // A tone that runs past the end of the clip is cut off there.
    const std::int64_t last = first + count < total ? first + count : total;
    double phase = 0.0;
    // Drawn for every waveform, so even a sine tone advances the noise state for the tones after
    // it.
    double noise = NoiseValue(noiseState);
    for (std::int64_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) / rate;
        const double progress = t / tone.durationSeconds;
        const double hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
        double envelope = 1.0;
        if (tone.attackSeconds > 0.0 && t < tone.attackSeconds) envelope = t / tone.attackSeconds;
        const double remaining = tone.durationSeconds - t;
        if (tone.releaseSeconds > 0.0 && remaining < tone.releaseSeconds) {
            // Multiplied in, so attack and release can overlap in a short tone. With a release of
            // 0.02 s, 0.01 s before the end gives a factor of 0.5.
            envelope *= remaining / tone.releaseSeconds;
        }
        if (tone.decayPerSecond > 0.0) envelope *= std::exp(-tone.decayPerSecond * t);
        const double value = WaveValue(tone.wave, phase, noise) * static_cast<double>(tone.volume) * envelope;
        samples[static_cast<std::size_t>(n)] += static_cast<float>(value);
        // Adding up the phase step by step keeps the wave continuous while the frequency sweeps.
        // At 440 Hz and a rate of 44100, each sample moves it by about 0.00998 of a cycle.
        phase += hz / rate;
        if (phase >= 1.0) {
            // Removes all whole cycles, since a frequency above the sample rate can add more than
            // one per sample.
            phase -= std::floor(phase);
            noise = NoiseValue(noiseState);
        }
    }
}

}  // namespace sound_synth_detail

std::shared_ptr<const AudioClip> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    namespace d = sound_synth_detail;
    auto clip = std::make_shared<AudioClip>();
    clip->name = recipe.name;
    clip->sampleRate = sampleRate;
    const std::string what = "sound recipe '" + recipe.name + "': ";
    if (sampleRate <= 0) {
        Log::Error(what + "the sample rate must be positive");
        return clip;
    }

    std::vector<const ToneSegment*> tones;
    double end = 0.0;
    for (std::size_t i = 0; i < recipe.tones.size(); ++i) {
        const ToneSegment& tone = recipe.tones[i];
        if (!d::ToneIsValid(tone)) {
            Log::Error(what + "tone " + std::to_string(i + 1) + " has a negative or non-finite value; skipped");
            continue;
        }
        // Zero-length tones are left out without an error; AddTone divides by the duration.
        if (tone.durationSeconds <= 0.0) continue;
        tones.push_back(&tone);
        if (tone.startSeconds + tone.durationSeconds > end) end = tone.startSeconds + tone.durationSeconds;
    }
    if (tones.empty()) {
        Log::Error(what + "no tone to play");
        return clip;
    }
    // A given length wins over the tones: a longer one ends in silence, a shorter one cuts them.
    const double length = recipe.lengthSeconds > 0.0 ? recipe.lengthSeconds : end;
    // Checked before the buffer is allocated, so a huge or infinite length never becomes a size.
    if (!std::isfinite(length) || length > MAX_LENGTH_SECONDS) {
        Log::Error(what + "the length must be a number of seconds up to ten minutes");
        return clip;
    }

    std::vector<float> samples(static_cast<std::size_t>(std::llround(length * static_cast<double>(sampleRate))), 0.0f);
    // xorshift never leaves 0, so a zero seed takes 1.
    std::uint32_t noiseState = recipe.noiseSeed == 0 ? 1u : recipe.noiseSeed;
    for (const ToneSegment* tone : tones)
        d::AddTone(*tone, sampleRate, noiseState, samples);

    float peak = 0.0f;
    for (float s : samples)
        peak = std::fabs(s) > peak ? std::fabs(s) : peak;
    // Only a mix that exceeds the range is scaled: with a peak of 1.6, a sample of 0.8 becomes
    // 0.5. Quieter sounds keep their level.
    if (peak > 1.0f) {
        for (float& s : samples)
            s /= peak;
    }
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine
