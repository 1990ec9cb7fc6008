#pragma once

#include <cmath>

#include "engine/audio/SoundRecipe.h"

namespace content {

/// The frequency of a note by its number on the piano-roll scale (69 is the A of 440 Hz, 12 a octave).
inline double NoteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

/// One tone of a recipe, shaped so that it never starts or stops with a jump: at least 3 ms to rise and
/// 8 ms to fall, longer when asked.
inline engine::ToneSegment Tone(engine::Waveform wave, double start, double duration, double startHz, double endHz,
                                float volume, double decay = 0.0, double attack = 0.003, double release = 0.008) {
    engine::ToneSegment tone;
    tone.wave = wave;
    tone.startSeconds = start;
    tone.durationSeconds = duration;
    tone.startHz = startHz;
    tone.endHz = endHz;
    tone.volume = volume;
    tone.attackSeconds = attack < 0.003 ? 0.003 : attack;
    tone.releaseSeconds = release < 0.008 ? 0.008 : release;
    tone.decayPerSecond = decay;
    return tone;
}

}  // namespace content
