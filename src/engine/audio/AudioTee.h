#pragma once

#include "engine/audio/IAudioOutput.h"

namespace engine {

/// A sound output that hands every command on to two others, in order: the headless runner records the
/// commands and mixes them too when it is asked to write what the player would hear.
///
/// Owned by whoever owns both outputs, which must outlive it; either may be null (then only the other
/// hears the commands).
class AudioTee final : public IAudioOutput {
public:
    AudioTee(IAudioOutput* first, IAudioOutput* second) : _first(first), _second(second) {}

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override {
        if (_first != nullptr) _first->PlayMusic(clip);
        if (_second != nullptr) _second->PlayMusic(clip);
    }
    void StopMusic() override {
        if (_first != nullptr) _first->StopMusic();
        if (_second != nullptr) _second->StopMusic();
    }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip) override {
        if (_first != nullptr) _first->PlayOneShot(clip);
        if (_second != nullptr) _second->PlayOneShot(clip);
    }
    void SetMuted(AudioChannel channel, bool muted) override {
        if (_first != nullptr) _first->SetMuted(channel, muted);
        if (_second != nullptr) _second->SetMuted(channel, muted);
    }

    bool PlaysSamples() const override {
        return (_first != nullptr && _first->PlaysSamples()) || (_second != nullptr && _second->PlaysSamples());
    }

private:
    IAudioOutput* _first;
    IAudioOutput* _second;
};

}  // namespace engine
