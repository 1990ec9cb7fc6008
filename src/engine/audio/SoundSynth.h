#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Turns a sound recipe into PCM.
///
/// Stateless, and safe to call from any thread (the long music is made off the frame thread); called once
/// per recipe by the `ClipLibrary`. The same recipe and rate always give the same samples (the noise comes
/// from the recipe's seed, never from a shared random source). Harmonic waves are band-limited, noise is
/// low-passed, and a looping recipe wraps the tones that ring past its end to its start. Tones that overlap
/// are summed; when the sum would clip, the whole clip is scaled down so that its peak is 1.
class SoundSynth {
public:
    static constexpr double MAX_LENGTH_SECONDS = 600.0;

    /// A recipe with no tones, or a length that is not a positive finite number up to ten minutes, gives
    /// an empty clip and an error naming the recipe. A tone with a negative start or duration, or a
    /// non-finite value, is skipped with an error; the rest of the recipe is kept.
    static std::shared_ptr<const AudioClip> Render(const SoundRecipe& recipe, int sampleRate = AUDIO_SAMPLE_RATE);
};

}  // namespace engine
