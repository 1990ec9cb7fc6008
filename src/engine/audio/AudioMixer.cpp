/*
 * Commands change voices and channel settings, and Mix turns that state into samples one frame at
 * a time. Each frame sums the effect voices first, because their level sets how far the music is
 * turned down, then adds the music with any crossfade, and limits the total last. Voice positions,
 * envelopes and the crossfade countdown carry over between Mix calls, so a change started in one
 * buffer finishes in a later one.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

const char* AudioChannelName(AudioChannel channel) {
    return channel == AudioChannel::Music ? "music" : "effects";
}

// Gatekeeper for both play commands: Mix indexes a voice's samples without a bounds check, relying
// on no empty clip getting past here.
bool AudioMixer::Playable(const std::shared_ptr<const AudioClip>& clip, const char* what) const {
    if (clip == nullptr) {
        Log::Error(std::string("audio: ") + what + " without a clip");
        return false;
    }
    if (clip->sampleRate != _sampleRate) {
        Log::Error("audio: the clip '" + clip->name + "' is at " + std::to_string(clip->sampleRate) +
                   " Hz, the mixer plays " + std::to_string(_sampleRate) + " Hz; not played");
        return false;
    }
    // An empty clip would loop forever without a sample, and would hold an effect voice for nothing.
    return !clip->samples.empty();
}

void AudioMixer::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    if (!Playable(clip, "music")) return;
    if (_music.clip != nullptr) {
        // Copied with its position, so the old loop fades out from where it was. At 44100 Hz the
        // fade lasts 0.05 × 44100 = 2205 frames. A change during a fade replaces the loop already
        // fading.
        _fadingMusic = _music;
        _crossfadeFrames = static_cast<std::int64_t>(MUSIC_CROSSFADE_SECONDS * static_cast<double>(_sampleRate));
        _crossfadeLeft = _crossfadeFrames;
    }
    _music.clip = std::move(clip);
    _music.position = 0;
}

void AudioMixer::StopMusic() {
    _music = Voice{};
    _fadingMusic = Voice{};
    // Must be cleared together with the fading voice: Mix dereferences that voice's clip while
    // this count is above zero.
    _crossfadeLeft = 0;
}

void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (!Playable(clip, "a one-shot")) return;
    for (Voice& voice : _voices) {
        if (voice.clip == nullptr) {
            voice.clip = std::move(clip);
            voice.position = 0;
            return;
        }
    }
    ++_dropped;
}

void AudioMixer::SetMuted(AudioChannel channel, bool muted) {
    ChannelOf(channel).muted = muted;
}

void AudioMixer::SetGain(AudioChannel channel, float gain) {
    // A negative, infinite or NaN gain is ignored and the previous one stays; gains above 1 are
    // accepted.
    if (std::isfinite(gain) && gain >= 0.0f) ChannelOf(channel).gain = gain;
}

int AudioMixer::ActiveEffectVoices() const {
    int active = 0;
    for (const Voice& voice : _voices)
        active += voice.clip != nullptr ? 1 : 0;
    return active;
}

void AudioMixer::SetDucking(float depth) {
    if (std::isfinite(depth)) _duckDepth = depth < 0.0f ? 0.0f : (depth > 1.0f ? 1.0f : depth);
}

void AudioMixer::Mix(std::span<float> interleaved) {
    const std::size_t frames = interleaved.size() / OUTPUT_CHANNELS;
    // An empty span has remainder 0, so back() is never called on it.
    if (interleaved.size() % OUTPUT_CHANNELS != 0) interleaved.back() = 0.0f;
    const float musicLevel = _musicChannel.Level();
    const float effectsLevel = _effects.Level();
    const auto rate = static_cast<float>(_sampleRate);
    // The ducking follows the effects within about 5 ms and lets the music back over about 250 ms; an
    // effect this loud ducks fully.
    constexpr float DUCK_FULL_LEVEL = 0.25f;
    const float duckAttack = 1.0f - std::exp(-1.0f / (0.005f * rate));
    const float duckRelease = 1.0f - std::exp(-1.0f / (0.25f * rate));
    // The limiter's held peak falls back over about 300 ms.
    const float peakRelease = std::exp(-1.0f / (0.3f * rate));
    for (std::size_t f = 0; f < frames; ++f) {
        float effects = 0.0f;
        for (Voice& voice : _voices) {
            if (voice.clip == nullptr) continue;
            const std::vector<float>& samples = voice.clip->samples;
            effects += samples[static_cast<std::size_t>(voice.position)];
            // Resetting the voice frees its slot and may destroy the clip, so `samples` must not
            // be read after this.
            if (++voice.position >= static_cast<std::int64_t>(samples.size())) voice = Voice{};
        }
        effects *= effectsLevel;
        const float heard = std::fabs(effects);
        // Measured after the channel level, so muted effects stop ducking the music. With depth
        // 0.3, an envelope of 0.125 gives a share of 0.5 and a music gain of 0.85.
        _effectsEnvelope += (heard - _effectsEnvelope) * (heard > _effectsEnvelope ? duckAttack : duckRelease);
        const float duckShare = _effectsEnvelope < DUCK_FULL_LEVEL ? _effectsEnvelope / DUCK_FULL_LEVEL : 1.0f;
        _duckGain = 1.0f - _duckDepth * duckShare;

        float music = 0.0f;
        if (_music.clip != nullptr) {
            const std::vector<float>& samples = _music.clip->samples;
            music = samples[static_cast<std::size_t>(_music.position)];
            if (++_music.position >= static_cast<std::int64_t>(samples.size())) _music.position = 0;
        }
        if (_crossfadeLeft > 0) {
            // Equal steps from the old loop to the new one.
            const float old = static_cast<float>(_crossfadeLeft) / static_cast<float>(_crossfadeFrames);
            const std::vector<float>& samples = _fadingMusic.clip->samples;
            // The weights sum to 1: the first frame is all old loop, and the last of 2205 keeps
            // 1/2205 of it.
            music = music * (1.0f - old) + samples[static_cast<std::size_t>(_fadingMusic.position)] * old;
            if (++_fadingMusic.position >= static_cast<std::int64_t>(samples.size())) _fadingMusic.position = 0;
            if (--_crossfadeLeft == 0) _fadingMusic = Voice{};
        }
        float sum = effects + music * musicLevel * _duckGain;

        const float peak = std::fabs(sum);
        // The envelope is never below the current peak, so the gain already fits this very frame:
        // a peak of 1.782 gives 0.5 and comes out at 0.891.
        _peakEnvelope = peak > _peakEnvelope * peakRelease ? peak : _peakEnvelope * peakRelease;
        _limiterGain = _peakEnvelope > CEILING ? CEILING / _peakEnvelope : 1.0f;
        sum *= _limiterGain;
        // The gain already keeps the sum under the ceiling; this only catches the last bit of rounding.
        sum = sum > CEILING ? CEILING : (sum < -CEILING ? -CEILING : sum);
        interleaved[f * OUTPUT_CHANNELS] = sum;
        interleaved[f * OUTPUT_CHANNELS + 1] = sum;
    }
}

}  // namespace engine
