/*
 * Renders a list of tones into a buffer of float samples. Render drops the tones it cannot use,
 * settles the clip's length, lets AddTone mix the remaining tones into a zeroed buffer and scales
 * the result when its peak is over 1. AddTone takes its wave from an oscillator or from filtered
 * noise and shapes it with an envelope. One noise state runs through the tones in recipe order, so
 * lengthening or moving a noise tone changes the noise of those after it.
 */
#include "engine/audio/SoundSynth.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/BandLimitedWave.h"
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

// The state is never 0, so the result runs from just above -1 up to 1.
double NoiseValue(std::uint32_t& state) {
    return static_cast<double>(NextNoise(state)) / 4294967295.0 * 2.0 - 1.0;
}

// The noise's low-pass: two state-variable filters in a row (24 dB an octave), Butterworth-like.
class NoiseFilter {
public:
    double Next(double input, double cutoffHz, int sampleRate) {
        // Keeps the tangent below its pole at half the sample rate: at a rate of 16000 the filter
        // is tuned no higher than 7200 Hz, even for a cutoff of 8000.
        const double top = 0.45 * static_cast<double>(sampleRate);
        const double hz = cutoffHz < 20.0 ? 20.0 : (cutoffHz > NOISE_TOP_HZ ? NOISE_TOP_HZ : cutoffHz);
        // The tangent and the square root are worked out again only when the cutoff moves. _hz
        // starts at -1, which no clamped cutoff equals, so the first sample always fills the
        // coefficients.
        if (hz != _hz) {
            _hz = hz;
            const double g = std::tan(TWO_PI * 0.5 * (hz < top ? hz : top) / static_cast<double>(sampleRate));
            _a1 = 1.0 / (1.0 + g * (g + DAMPING));
            _a2 = g * _a1;
            _a3 = g * _a2;
            // White noise passed below `hz` keeps only part of its power: bring it back up, so a rumble is as
            // loud as a hiss of the same volume.
            _makeUp = std::sqrt(static_cast<double>(sampleRate) / (2.0 * hz)) * 0.6;
        }
        double value = input;
        for (Stage& stage : _stages)
            value = stage.Next(value, _a1, _a2, _a3);
        return value * _makeUp;
    }

private:
    static constexpr double NOISE_TOP_HZ = 8000.0;
    static constexpr double DAMPING = 1.414;
    struct Stage {
        // Filter memory carried from one sample to the next; a tone gets a new NoiseFilter so that
        // it starts from rest.
        double ic1 = 0.0;
        double ic2 = 0.0;
        double Next(double v0, double a1, double a2, double a3) {
            const double v3 = v0 - ic2;
            const double v1 = a1 * ic1 + a2 * v3;
            const double v2 = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2.0 * v1 - ic1;
            ic2 = 2.0 * v2 - ic2;
            return v2;
        }
    };
    Stage _stages[2];
    double _hz = -1.0;
    double _a1 = 0.0;
    double _a2 = 0.0;
    double _a3 = 0.0;
    double _makeUp = 1.0;
};

// A negative volume passes, since it only flips the wave. A zero duration passes too; Render drops
// it before AddTone divides by it.
bool ToneIsValid(const ToneSegment& tone) {
    const double values[] = {tone.startSeconds,  tone.durationSeconds, tone.startHz,       tone.endHz,
                             tone.attackSeconds, tone.releaseSeconds,  tone.decayPerSecond};
    for (double value : values) {
        if (!std::isfinite(value) || value < 0.0) return false;
    }
    return std::isfinite(tone.volume);
}

// Adds one tone into the clip. In a looping clip, a tone that rings past the end carries on from the start.
void AddTone(const ToneSegment& tone, int sampleRate, bool loops, std::uint32_t& noiseState,
             std::vector<float>& samples) {
    const double rate = static_cast<double>(sampleRate);
    const auto total = static_cast<std::int64_t>(samples.size());
    if (total == 0) return;
    const std::int64_t first = std::llround(tone.startSeconds * rate);
    const std::int64_t count = std::llround(tone.durationSeconds * rate);
    std::int64_t last = first + count;
    if (!loops && last > total) last = total;
    // A looping tone covers the clip at most once. With 1000 samples, a tone from 900 lasting 300
    // ends at 1200 and its last 200 samples land on 0 to 199; without looping it stops at 1000.
    if (loops && last - first > total) last = first + total;
    BandLimitedWave oscillator(tone.wave, sampleRate);
    NoiseFilter filter;
    // Multiplying by this factor once per sample follows the exponential without calling exp in
    // the loop.
    const double decayStep = tone.decayPerSecond > 0.0 ? std::exp(-tone.decayPerSecond / rate) : 1.0;
    double decay = 1.0;
    double phase = 0.0;
    const double secondsPerSample = 1.0 / rate;
    const double sweepPerSecond = (tone.endHz - tone.startHz) / tone.durationSeconds;
    for (std::int64_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n - first) * secondsPerSample;
        const double hz = tone.startHz + sweepPerSecond * t;
        double envelope = decay;
        if (tone.attackSeconds > 0.0 && t < tone.attackSeconds) envelope *= t / tone.attackSeconds;
        const double remaining = tone.durationSeconds - t;
        // With a duration of 0.1 and a release of 0.02, the factor at 0.09 seconds is 0.5. Where
        // attack and release overlap, both factors apply.
        if (tone.releaseSeconds > 0.0 && remaining < tone.releaseSeconds) {
            envelope *= remaining / tone.releaseSeconds;
        }
        const double wave = tone.wave == Waveform::Noise ? filter.Next(NoiseValue(noiseState), hz, sampleRate)
                                                         : oscillator.Value(phase, hz);
        const std::int64_t at = n < total ? n : n % total;
        if (at >= 0) samples[static_cast<std::size_t>(at)] += static_cast<float>(wave * tone.volume * envelope);
        decay *= decayStep;
        // Phase is counted in cycles and accumulated, so a sweep changes pitch without a jump in
        // the wave.
        phase += hz * secondsPerSample;
        if (phase >= 1.0) phase -= std::floor(phase);
    }
}

}  // namespace sound_synth_detail

std::shared_ptr<const AudioClip> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    namespace d = sound_synth_detail;
    // Made first so that a failed render still returns a non-null clip with its name and rate,
    // only without samples.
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
        if (tone.durationSeconds <= 0.0) continue;
        tones.push_back(&tone);
        if (tone.startSeconds + tone.durationSeconds > end) end = tone.startSeconds + tone.durationSeconds;
    }
    if (tones.empty()) {
        Log::Error(what + "no tone to play");
        return clip;
    }
    // Without a positive length, the clip ends with the tone that ends last, which need not be the
    // last one listed.
    const double length = recipe.lengthSeconds > 0.0 ? recipe.lengthSeconds : end;
    // Checked before the buffer is allocated, because the length decides its size.
    if (!std::isfinite(length) || length > MAX_LENGTH_SECONDS) {
        Log::Error(what + "the length must be a number of seconds up to ten minutes");
        return clip;
    }

    std::vector<float> samples(static_cast<std::size_t>(std::llround(length * static_cast<double>(sampleRate))), 0.0f);
    // xorshift never leaves 0, so a zero seed takes 1.
    std::uint32_t noiseState = recipe.noiseSeed == 0 ? 1u : recipe.noiseSeed;
    for (const ToneSegment* tone : tones)
        d::AddTone(*tone, sampleRate, recipe.loops, noiseState, samples);

    float peak = 0.0f;
    for (float s : samples)
        peak = std::fabs(s) > peak ? std::fabs(s) : peak;
    // Only loud mixes are scaled: a peak of 1.6 turns a sample of 0.8 into 0.5, while a quieter
    // clip keeps its level.
    if (peak > 1.0f) {
        for (float& s : samples)
            s /= peak;
    }
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine
