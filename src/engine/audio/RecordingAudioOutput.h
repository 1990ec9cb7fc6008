#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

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

/// A sound output that plays nothing and records the commands, with the frame each came in, so tests and
/// the headless runner can tell what the player would have heard. The record is bounded, so a run of game
/// days stays flat in memory: the latest `keepLast` commands in full, and counts of everything since the
/// last `Clear`.
///
/// Owned by the test or the runner; `SetFrame` is told the engine's frame number before each frame.
class RecordingAudioOutput final : public IAudioOutput {
public:
    struct Entry {
        std::int64_t frame = 0;
        AudioCommand command;
    };

    /// How many of the latest commands are kept in full unless told otherwise: far more than a test looks at.
    static constexpr std::size_t KEEP_LAST = 4096;

    explicit RecordingAudioOutput(std::size_t keepLast = KEEP_LAST) : _keepLast(keepLast) {}

    void PlayMusic(std::shared_ptr<const AudioClip> clip) override;
    void StopMusic() override;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip) override;
    void SetMuted(AudioChannel channel, bool muted) override;
    bool PlaysSamples() const override { return false; }

    void SetFrame(std::int64_t frame) { _frame = frame; }
    /// The latest commands, oldest first: all of them until more than `keepLast` came.
    const std::deque<Entry>& Entries() const { return _entries; }
    /// Every command since the last `Clear`, also those no longer in `Entries`.
    std::int64_t CommandCount() const { return _commandCount; }
    /// How many one-shots of the named clip were asked for since the last `Clear`.
    std::size_t OneShotCount(const std::string& clip) const;
    void Clear();

private:
    void Add(AudioCommand command);

    std::size_t _keepLast;
    std::int64_t _frame = 0;
    std::int64_t _commandCount = 0;
    std::deque<Entry> _entries;
    // By clip name: as many keys as the game has sounds.
    std::map<std::string, std::size_t> _oneShots;
};

}  // namespace engine
