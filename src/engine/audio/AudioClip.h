#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The rate every clip is made at and the mixer plays at; the desktop's sound device converts from it.
inline constexpr int AUDIO_SAMPLE_RATE = 44100;

/// A sound ready to play: mono PCM samples in [-1, 1] at a sample rate, with the name it is asked for by.
///
/// Made once from its recipe (see `SoundSynth`) and then shared read-only by every voice that plays it, so
/// a clip is handed around as `std::shared_ptr<const AudioClip>`.
struct AudioClip {
    std::string name;
    int sampleRate = AUDIO_SAMPLE_RATE;
    std::vector<float> samples;

    std::int64_t FrameCount() const { return static_cast<std::int64_t>(samples.size()); }
    double LengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / static_cast<double>(sampleRate) : 0.0;
    }
};

}  // namespace engine
