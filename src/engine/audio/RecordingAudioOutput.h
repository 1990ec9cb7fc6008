#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/IAudioOutput.h"

namespace engine {

/// One sound command as it was given.
struct AudioCommand {
    enum class Kind { PlayMusic, StopMusic, PlayOneShot, SetMuted };

    Kind kind = Kind::PlayOneShot;
    std::string clip;  // the clip's name, for the plays
    AudioChannel channel = AudioChannel::Effects;
    bool muted = false;

    /// "play-music Background", "stop-music", "one-shot Tap", "mute effects on" …
    std::string ToText() const;
    friend bool operator==(const AudioCommand& a, const AudioCommand& b) {
        return a.kind == b.kind && a.clip == b.clip && a.channel == b.channel && a.muted == b.muted;
    }
};

/// A sound output that plays nothing and keeps every command, with the frame it came in, so tests and
/// the headless runner can tell what the player would have heard.
///
/// Owned by the test or the runner; `SetFrame` is told the engine's frame number before each frame.
class RecordingAudioOutput final : public IAudioOutput {
public:
    struct Entry {
        std::int64_t frame = 0;
        AudioCommand command;
    };

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip) override;
    void SetMuted(AudioChannel channel, bool muted) override;

    void SetFrame(std::int64_t frame) { _frame = frame; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// How many one-shots of the named clip were asked for.
    std::size_t OneShotCount(const std::string& clip) const;
    void Clear() { _entries.clear(); }

private:
    void Add(AudioCommand command) { _entries.push_back({_frame, std::move(command)}); }

    std::int64_t _frame = 0;
    std::vector<Entry> _entries;
};

}  // namespace engine
