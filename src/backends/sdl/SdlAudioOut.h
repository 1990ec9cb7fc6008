#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioOutput.h"

namespace sdl {

/// The desktop's sound: one SDL audio device that pulls mixed frames from the engine's mixer.
///
/// Made by the desktop app after the window and kept for the whole run. Commands come from the frame
/// loop and reach the mixer under the device's lock, because the device pulls frames on its own thread.
/// When no device opens (no sound card, no sound server), one warning says so and the game plays on in
/// silence: commands are still taken, and the mixer still keeps its voices, so nothing else changes.
class SdlAudioOut final : public engine::IAudioOutput {
public:
    SdlAudioOut();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    bool IsOpen() const { return _device != 0; }

    void PlayMusic(std::shared_ptr<const engine::AudioClip> clip) override;
    void StopMusic() override;
    void PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) override;
    void SetMuted(engine::AudioChannel channel, bool muted) override;

    /// From now on, keeps a copy of every frame mixed, to be taken with `TakeCaptured` (`--audio-out`).
    void StartCapture();
    /// The frames mixed since the last call, interleaved, and forgets them.
    std::vector<float> TakeCaptured();
    /// Without a device nothing pulls frames: mixes `frames` more on the caller's thread (kept for the
    /// capture like pulled ones). Does nothing while a device is open.
    void MixUnpulled(std::int64_t frames);

    // The mixer's state, read under the lock.
    bool MusicPlaying() const;
    std::int64_t MusicPosition() const;
    int ActiveEffectVoices() const;

private:
    static void Pull(void* self, std::uint8_t* stream, int length);

    class Lock;

    engine::AudioMixer _mixer;
    std::uint32_t _device = 0;  // an SDL audio device id; 0 while none is open
    bool _subsystem = false;
    std::vector<float> _scratch;
    bool _capturing = false;
    std::vector<float> _captured;
};

}  // namespace sdl
