#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The game's two sound channels: the music (one looping voice) and the effects (one-shots that overlap).
enum class AudioChannel { Music, Effects };

const char* AudioChannelName(AudioChannel channel);

/// Where the game's sound commands go. The desktop plays them through its sound device (a mixer behind a
/// lock), tests and the headless runner record them.
///
/// Implemented by the backend and handed to whoever plays sound; every call comes from the frame loop's
/// thread. A muted channel keeps playing at gain 0, so unmuting brings back what would be heard by then.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Puts `clip` on the music channel from its first sample, looping, in place of what was playing.
    virtual void PlayMusic(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void StopMusic() = 0;
    /// Plays `clip` once on the effects channel over whatever else plays there; a one-shot that finds
    /// every effect voice busy is dropped.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void SetMuted(AudioChannel channel, bool muted) = 0;
    /// Whether the output plays the clips' samples. A recorder reads only their names, so a long clip
    /// still being made need not be waited for (nor made) for it.
    virtual bool PlaysSamples() const { return true; }
};

}  // namespace engine
