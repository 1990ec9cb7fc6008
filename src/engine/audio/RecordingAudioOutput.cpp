/*
 * Turns each playback call into an AudioCommand and hands it to Add, which counts it, stamps it
 * with the current frame and stores it in a bounded queue. Fields that a command has no use for
 * get fixed values, so two commands compare equal whenever the same thing was asked. The counters
 * go on growing after old entries have been dropped from the queue.
 */
#include "engine/audio/RecordingAudioOutput.h"

namespace engine {

namespace recording_audio_detail {

// A null clip is recorded as "(none)", so null one-shots are counted together under that name.
std::string ClipName(const std::shared_ptr<const AudioClip>& clip) {
    return clip != nullptr ? clip->name : std::string("(none)");
}

}  // namespace recording_audio_detail

std::string AudioCommand::ToText() const {
    switch (kind) {
        case Kind::PlayMusic:
            return "play-music " + clip;
        case Kind::StopMusic:
            return "stop-music";
        case Kind::PlayOneShot:
            return "one-shot " + clip;
        case Kind::SetMuted:
            return std::string("mute ") + AudioChannelName(channel) + (muted ? " on" : " off");
    }
    return {};
}

void RecordingAudioOutput::PlayMusic(std::shared_ptr<const AudioClip> clip) {
    Add({AudioCommand::Kind::PlayMusic, recording_audio_detail::ClipName(clip), AudioChannel::Music, false});
}

void RecordingAudioOutput::StopMusic() {
    Add({AudioCommand::Kind::StopMusic, {}, AudioChannel::Music, false});
}

void RecordingAudioOutput::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    Add({AudioCommand::Kind::PlayOneShot, recording_audio_detail::ClipName(clip), AudioChannel::Effects, false});
}

void RecordingAudioOutput::SetMuted(AudioChannel channel, bool muted) {
    Add({AudioCommand::Kind::SetMuted, {}, channel, muted});
}

void RecordingAudioOutput::Add(AudioCommand command) {
    ++_commandCount;
    // Counted before the early return and before the command is moved from, so the totals hold
    // even when _keepLast is 0.
    if (command.kind == AudioCommand::Kind::PlayOneShot) ++_oneShots[command.clip];
    if (_keepLast == 0) return;
    if (_entries.size() == _keepLast) _entries.pop_front();
    _entries.push_back({_frame, std::move(command)});
}

std::size_t RecordingAudioOutput::OneShotCount(const std::string& clip) const {
    auto found = _oneShots.find(clip);
    return found != _oneShots.end() ? found->second : 0;
}

// The frame number stays as last set.
void RecordingAudioOutput::Clear() {
    _entries.clear();
    _oneShots.clear();
    _commandCount = 0;
}

}  // namespace engine
