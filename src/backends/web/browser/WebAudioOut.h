#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioOutput.h"

namespace web {

/// The page's sound: the engine's mixer fed to the browser's audio context, a short buffer at a time.
///
/// Made by the web app and kept for the whole run. The page runs one thread, so the mixer needs no lock:
/// once a frame `Pump` mixes enough to keep a little sound queued ahead of what plays, and hands it to the
/// audio context as buffers played back to back. Browsers start sound only after the first touch or key;
/// until then (and while the context is suspended) the mixer is still moved on with the frames, into
/// silence, so the music keeps its place and no one-shots pile up.
class WebAudioOut final : public engine::IAudioOutput {
public:
    WebAudioOut();

    void PlayMusic(std::shared_ptr<const engine::AudioClip> clip) override;
    void StopMusic() override;
    void PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) override;
    void SetMuted(engine::AudioChannel channel, bool muted) override;

    /// Mixes and queues sound for a frame that lasted `deltaSeconds`.
    void Pump(double deltaSeconds);
    /// Whether the browser is playing the sound (after the first touch).
    bool Running() const;

private:
    engine::AudioMixer _mixer;
    std::vector<float> _scratch;
};

}  // namespace web
