#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The shape of one tone's wave. The harmonic waves are band-limited (see `BandLimitedWave`). `Noise` is
/// white noise through a steep low-pass at the tone's frequency, so a low frequency gives a rumble and a
/// high one a hiss (never above 8 kHz).
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// One tone of a recipe: a wave that sweeps linearly from `startHz` to `endHz` over its duration, shaped by
/// a linear attack, an exponential decay and a linear release.
struct ToneSegment {
    Waveform wave = Waveform::Sine;
    double startSeconds = 0.0;
    double durationSeconds = 0.1;
    double startHz = 440.0;
    double endHz = 440.0;
    float volume = 0.5f;
    /// Seconds from silence to full volume at the start.
    double attackSeconds = 0.005;
    /// Seconds from the current volume to silence at the end.
    double releaseSeconds = 0.02;
    /// The volume falls by the factor e^(-decayPerSecond × t) over the tone (0 keeps it level).
    double decayPerSecond = 0.0;
};

/// How a sound is made: tones laid on a timeline and mixed. The authored sounds of the game are recipes
/// (there are no sound files), turned into clips once by `SoundSynth`.
///
/// A plain value. The clip lasts `lengthSeconds`, or until the last tone ends when that is 0; a looping
/// piece of music gives its exact bar length here so that the loop keeps time, and sets `loops`: a tone
/// that rings on past the end then carries on from the clip's start, so the loop joins without a seam.
struct SoundRecipe {
    std::string name;
    double lengthSeconds = 0.0;
    bool loops = false;
    /// Seeds the noise, so the same recipe always sounds the same.
    std::uint32_t noiseSeed = 1;
    std::vector<ToneSegment> tones;
};

}  // namespace engine
