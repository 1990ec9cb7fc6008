#pragma once

#include <memory>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// The harmonic waves (square, triangle, saw) as sums of their harmonics up to a highest frequency, so a
/// note never carries harmonics above what it is allowed and none fold back from above half the sample
/// rate (raw waves put buzz and hiss all the way up the spectrum).
///
/// One oscillator per tone being made: it reads tables of one period per harmonic count, made on first use
/// and kept for the process (guarded, so a sound made off the frame thread may ask too), by phase in
/// [0, 1) with linear interpolation, blended between the two counts around the note's own, so a sweep
/// never jumps between tables.
class BandLimitedWave {
public:
    BandLimitedWave(Waveform wave, int sampleRate) : _wave(wave), _sampleRate(sampleRate) {}

    /// The highest frequency a harmonic of a synthesised note may have: bright enough for a chiptune, and
    /// far from the top of hearing where sound is only hiss.
    static constexpr double HIGHEST_HARMONIC_HZ = 10000.0;
    static constexpr int TABLE_SIZE = 2048;

    /// The wave's value at `phase` for a note of `hz` at `sampleRate`: the harmonics up to
    /// `HIGHEST_HARMONIC_HZ` (and below 45 % of the rate). A sine for `Sine`, 0 for `Noise`.
    double Value(double phase, double hz);

    /// How many harmonics a note of `hz` keeps (at least 1).
    static double HarmonicBudget(double hz, int sampleRate);

private:
    void Choose(double budget);

    Waveform _wave;
    int _sampleRate;
    // The two tables blended for the last budget, and the range of budgets that blend covers.
    const float* _lower = nullptr;
    const float* _upper = nullptr;
    double _lowCount = 0.0;
    double _highCount = 0.0;
    // The note the blend was worked out for, and the share of the upper table.
    double _hz = -1.0;
    double _blend = 0.0;
};

}  // namespace engine
