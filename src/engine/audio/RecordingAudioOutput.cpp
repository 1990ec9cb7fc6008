/*
 * Turns each sound command into an AudioCommand and appends it, through Add, with the frame number
 * last given to SetFrame. Nothing is checked or dropped, so the log holds what was asked for, not
 * what a mixer would have played.
 */
#include "engine/audio/RecordingAudioOutput.h"

namespace engine {

namespace recording_audio_detail {

std::string ClipName(const std::shared_ptr<const AudioClip>& clip) {
    // A null clip is logged under a placeholder name, so the command still shows up in the record.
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
    // Fields that a command has no use for get fixed values, since equality compares all four.
    Add({AudioCommand::Kind::StopMusic, {}, AudioChannel::Music, false});
}

void RecordingAudioOutput::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    Add({AudioCommand::Kind::PlayOneShot, recording_audio_detail::ClipName(clip), AudioChannel::Effects, false});
}

void RecordingAudioOutput::SetMuted(AudioChannel channel, bool muted) {
    Add({AudioCommand::Kind::SetMuted, {}, channel, muted});
}

std::size_t RecordingAudioOutput::OneShotCount(const std::string& clip) const {
    std::size_t count = 0;
    for (const Entry& entry : _entries) {
        // The kind is checked too, because music entries also carry a clip name.
        if (entry.command.kind == AudioCommand::Kind::PlayOneShot && entry.command.clip == clip) ++count;
    }
    return count;
}

}  // namespace engine
