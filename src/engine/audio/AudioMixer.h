#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/IAudioOutput.h"

namespace engine {

/// Mixes the two channels into interleaved stereo frames: the music as one looping voice and up to
/// `EFFECT_VOICES` one-shots at once. While effects sound, the music steps back a little (ducking), and a
/// master limiter keeps the sum at or under `CEILING` whatever plays at once: it turns the whole mix down
/// at once when a peak would go over and lets it back up slowly, so the sound is never clipped.
///
/// Owned by the backend's sound output, which calls `Mix` whenever the device wants more frames and
/// serialises that with the commands (the mixer itself takes no lock). Muting sets a channel's gain to 0
/// while its voices go on, so the music keeps its place in the loop. Clips must be at the mixer's rate;
/// others are refused with an error. New music over music already playing crossfades from the old loop into
/// the new one over `MUSIC_CROSSFADE_SECONDS`, so a change of loop does not click.
class AudioMixer final : public IAudioOutput {
public:
    static constexpr int EFFECT_VOICES = 16;
    static constexpr int OUTPUT_CHANNELS = 2;
    /// The loudest sample the mixer writes: 1 dB under full scale.
    static constexpr float CEILING = 0.891f;
    /// How far loud effects turn the music down by default (0.3: to 70 %, about 3 dB).
    static constexpr float DUCK_DEPTH = 0.3f;
    /// How long a change of music takes: the old loop fades out as the new one fades in.
    static constexpr double MUSIC_CROSSFADE_SECONDS = 0.05;

    explicit AudioMixer(int sampleRate = AUDIO_SAMPLE_RATE) : _sampleRate(sampleRate) {}

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip) override;
    void SetMuted(AudioChannel channel, bool muted) override;

    /// The level of a channel while it is not muted (1 by default).
    void SetGain(AudioChannel channel, float gain);

    /// How far the effects turn the music down, from 0 (never) to 1 (silenced while a loud effect plays).
    void SetDucking(float depth);

    /// Writes the next frames into `interleaved` (left, right, left, …; an odd last value is silenced),
    /// overwriting it, and moves every voice on. Samples stay within ±`CEILING`.
    void Mix(std::span<float> interleaved);

    int SampleRate() const { return _sampleRate; }
    bool MusicPlaying() const { return _music.clip != nullptr; }
    /// The music voice's place in its clip, in frames.
    std::int64_t MusicPosition() const { return _music.position; }
    int ActiveEffectVoices() const;
    /// One-shots dropped because every effect voice was busy, since the mixer was made.
    std::int64_t DroppedOneShots() const { return _dropped; }
    bool Muted(AudioChannel channel) const { return ChannelOf(channel).muted; }
    /// The limiter's gain on the last frame mixed: 1 while the mix is under the ceiling.
    float LimiterGain() const { return _limiterGain; }
    /// The music's ducking gain on the last frame mixed: 1 while no effect sounds.
    float DuckGain() const { return _duckGain; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::int64_t position = 0;
    };
    struct ChannelState {
        float gain = 1.0f;
        bool muted = false;
        float Level() const { return muted ? 0.0f : gain; }
    };

    bool Playable(const std::shared_ptr<const AudioClip>& clip, const char* what) const;
    ChannelState& ChannelOf(AudioChannel channel) { return channel == AudioChannel::Music ? _musicChannel : _effects; }
    const ChannelState& ChannelOf(AudioChannel channel) const {
        return channel == AudioChannel::Music ? _musicChannel : _effects;
    }

    int _sampleRate;
    Voice _music;
    // The loop being faded out after a change of music, and the frames left of the crossfade.
    Voice _fadingMusic;
    std::int64_t _crossfadeLeft = 0;
    std::int64_t _crossfadeFrames = 0;
    std::array<Voice, EFFECT_VOICES> _voices{};
    ChannelState _musicChannel;
    ChannelState _effects;
    std::int64_t _dropped = 0;
    float _duckDepth = DUCK_DEPTH;
    // The effects' level as the ducking follows it, and the limiter's held peak.
    float _effectsEnvelope = 0.0f;
    float _peakEnvelope = 0.0f;
    float _duckGain = 1.0f;
    float _limiterGain = 1.0f;
};

}  // namespace engine
