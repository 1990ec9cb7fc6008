/*
 * Opens an SDL audio device and feeds it from the engine's mixer. SDL calls back for each block of
 * sound, which is mixed into a scratch buffer, copied to the device's stream and, while capturing,
 * appended to a second buffer. The frame loop's calls change or read that same mixer and capture
 * buffer, so they hold the device's lock while they do. With no device open, sound advances only
 * when the caller asks for frames to be mixed.
 */
#include "backends/sdl/SdlAudioOut.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace sdl {

/// Holds the device's lock for a scope (nothing to lock without a device).
class SdlAudioOut::Lock {
public:
    explicit Lock(const SdlAudioOut& out) : _device(out._device) {
        if (_device != 0) SDL_LockAudioDevice(_device);
    }
    ~Lock() {
        if (_device != 0) SDL_UnlockAudioDevice(_device);
    }
    // A copy would unlock the device a second time.
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t _device;
};

SdlAudioOut::SdlAudioOut() : _mixer(engine::AUDIO_SAMPLE_RATE) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing in silence");
        return;
    }
    // Set before the device is tried, so the destructor shuts the subsystem down even when no
    // device opens.
    _subsystem = true;
    SDL_AudioSpec wanted{};
    wanted.freq = engine::AUDIO_SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(engine::AudioMixer::OUTPUT_CHANNELS);
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOut::Pull;
    wanted.userdata = this;
    // SDL converts from the mixer's format to whatever the device takes.
    SDL_AudioSpec obtained{};
    // Sized for one full block before the device exists, so the callback normally need not
    // allocate.
    _scratch.resize(static_cast<std::size_t>(wanted.samples) * engine::AudioMixer::OUTPUT_CHANNELS);
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        engine::Log::Warning(std::string("audio: cannot open a sound device (") + SDL_GetError() +
                             "); playing in silence");
        return;
    }
    // SDL opens a device paused; the callback starts pulling only from here.
    SDL_PauseAudioDevice(_device, 0);
}

// Closing the device ends the callback, so it must come before the mixer and buffers are
// destroyed.
SdlAudioOut::~SdlAudioOut() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL already holds the device's lock around this call, so none is taken here. `length` is in
// bytes: 8192 bytes are 2048 floats.
void SdlAudioOut::Pull(void* self, std::uint8_t* stream, int length) {
    auto& out = *static_cast<SdlAudioOut*>(self);
    const std::size_t values = static_cast<std::size_t>(length) / sizeof(float);
    if (out._scratch.size() < values) out._scratch.resize(values);
    out._mixer.Mix(std::span<float>(out._scratch.data(), values));
    std::memcpy(stream, out._scratch.data(), values * sizeof(float));
    if (out._capturing)
        out._captured.insert(out._captured.end(), out._scratch.begin(),
                             out._scratch.begin() + static_cast<long>(values));
}

void SdlAudioOut::StartCapture() {
    Lock lock(*this);
    _capturing = true;
}

// Swapping keeps the lock brief, and capturing goes on into an empty buffer.
std::vector<float> SdlAudioOut::TakeCaptured() {
    Lock lock(*this);
    std::vector<float> taken;
    taken.swap(_captured);
    return taken;
}

void SdlAudioOut::MixUnpulled(std::int64_t frames) {
    // With no device there is no callback thread, so no lock is needed below; a negative count
    // would become a huge size.
    if (_device != 0 || frames <= 0) return;
    const std::size_t values = static_cast<std::size_t>(frames) * engine::AudioMixer::OUTPUT_CHANNELS;
    if (_scratch.size() < values) _scratch.resize(values);
    _mixer.Mix(std::span<float>(_scratch.data(), values));
    // The scratch buffer never shrinks, so only the values just mixed are copied.
    if (_capturing) _captured.insert(_captured.end(), _scratch.begin(), _scratch.begin() + static_cast<long>(values));
}

void SdlAudioOut::PlayMusic(std::shared_ptr<const engine::AudioClip> clip) {
    Lock lock(*this);
    _mixer.PlayMusic(std::move(clip));
}

void SdlAudioOut::StopMusic() {
    Lock lock(*this);
    _mixer.StopMusic();
}

void SdlAudioOut::PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) {
    Lock lock(*this);
    _mixer.PlayOneShot(std::move(clip));
}

void SdlAudioOut::SetMuted(engine::AudioChannel channel, bool muted) {
    Lock lock(*this);
    _mixer.SetMuted(channel, muted);
}

bool SdlAudioOut::MusicPlaying() const {
    Lock lock(*this);
    return _mixer.MusicPlaying();
}

// A snapshot: the device may mix further once the lock is released.
std::int64_t SdlAudioOut::MusicPosition() const {
    Lock lock(*this);
    return _mixer.MusicPosition();
}

int SdlAudioOut::ActiveEffectVoices() const {
    Lock lock(*this);
    return _mixer.ActiveEffectVoices();
}

}  // namespace sdl
