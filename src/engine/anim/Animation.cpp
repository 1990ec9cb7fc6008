/*
 * Plays one named clip at a time by sampling its curves at a running time, writing scales to nodes
 * and sending colours out as events. Play finds the node of each scale track and notes its rest
 * scale, Advance moves the time and has Apply write the new pose, and Stop or a restart writes the
 * rest scales back. A negative _playing means that nothing plays.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

ScaleTrack ScaleTrack::Uniform(std::string path, AnimationCurve curve) {
    ScaleTrack track;
    track.Path = std::move(path);
    // X and Y take copies first, since the move into Z may leave the argument empty.
    track.X = curve;
    track.Y = curve;
    track.Z = std::move(curve);
    return track;
}

// Equal slopes at both ends make a Hermite segment straight: red going from 0 at 0 s to 1 at 2 s
// gets slope 0.5 on both sides and reads 0.5 at 1 s.
ColorTrack ColorTrack::Keys(std::string path, const std::vector<std::pair<float, Color>>& keys) {
    ColorTrack track;
    track.Path = std::move(path);
    // Linear segments: each key leaves along the slope to the next one and arrives along the slope from
    // the previous one.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const float t = keys[i].first;
        const Color c = keys[i].second;
        Color inSlope{0, 0, 0, 0};
        Color outSlope{0, 0, 0, 0};
        // Only a strictly earlier key gives a slope, so dt is never 0; otherwise the slope stays
        // flat.
        if (i > 0 && keys[i].first > keys[i - 1].first) {
            const float dt = t - keys[i - 1].first;
            const Color p = keys[i - 1].second;
            inSlope = Color{(c.r - p.r) / dt, (c.g - p.g) / dt, (c.b - p.b) / dt, (c.a - p.a) / dt};
        }
        if (i + 1 < keys.size() && keys[i + 1].first > t) {
            const float dt = keys[i + 1].first - t;
            const Color n = keys[i + 1].second;
            outSlope = Color{(n.r - c.r) / dt, (n.g - c.g) / dt, (n.b - c.b) / dt, (n.a - c.a) / dt};
        }
        track.R.AddKey(Keyframe{t, c.r, inSlope.r, outSlope.r});
        track.G.AddKey(Keyframe{t, c.g, inSlope.g, outSlope.g});
        track.B.AddKey(Keyframe{t, c.b, inSlope.b, outSlope.b});
        track.A.AddKey(Keyframe{t, c.a, inSlope.a, outSlope.a});
    }
    return track;
}

Color ColorTrack::Evaluate(float time) const {
    return Color{R.Evaluate(time), G.Evaluate(time), B.Evaluate(time), A.Evaluate(time)};
}

Animation::Animation() {
    WantUpdate(true);
}

void Animation::AddClip(AnimationClip clip) {
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].Name == clip.Name) {
            // Stops first, while the rest scales still belong to the clip being replaced.
            // Overwriting in place leaves the other clips' indexes valid.
            if (static_cast<int>(i) == _playing) Stop();
            _clips[i] = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : _clips) {
        if (clip.Name == name) return &clip;
    }
    return nullptr;
}

void Animation::Play() {
    if (!_clips.empty()) Play(_clips.front().Name);
}

bool Animation::Play(std::string_view clip) {
    int index = -1;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].Name == clip) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) return false;
    // Restarting puts the nodes back first, so the rest scale stays the authored one.
    RestoreRest();
    _playing = index;
    _last = index;
    _time = 0.0f;
    _finished = false;
    _targets.clear();
    const AnimationClip& playing = _clips[static_cast<std::size_t>(index)];
    if (OwnerOrNull() != nullptr) {
        for (const ScaleTrack& track : playing.ScaleTracks) {
            engine::Transform* node = track.Path.empty() ? &Transform() : Transform().FindByPath(track.Path);
            // A path that finds no node still gets an entry, which keeps the indexes in step with
            // the clip's scale tracks; Apply skips it.
            _targets.push_back(Target{node, node != nullptr ? node->LocalScale() : Vector3::One()});
        }
    }
    Apply();
    return true;
}

void Animation::Stop() {
    if (_playing < 0) return;
    RestoreRest();
    _playing = -1;
    _targets.clear();
}

bool Animation::IsPlaying(std::string_view clip) const {
    return _playing >= 0 && _clips[static_cast<std::size_t>(_playing)].Name == clip;
}

const AnimationClip* Animation::CurrentClip() const {
    return _last >= 0 && static_cast<std::size_t>(_last) < _clips.size() ? &_clips[static_cast<std::size_t>(_last)]
                                                                         : nullptr;
}

void Animation::Advance(float deltaSeconds) {
    if (_playing < 0 || !(deltaSeconds > 0.0f)) return;
    const AnimationClip& clip = _clips[static_cast<std::size_t>(_playing)];
    _time += deltaSeconds;
    if (clip.Loop) {
        // Keeps the remainder: with a duration of 2, a time of 2.2 wraps to 0.2. A duration of 0
        // is left out because fmod would return NaN.
        if (clip.Duration > 0.0f) _time = std::fmod(_time, clip.Duration);
        Apply();
        return;
    }
    if (_time < clip.Duration) {
        Apply();
        return;
    }
    _time = clip.Duration;
    Apply();
    // The state is settled before Completed goes out, so a listener sees the clip as finished and
    // a Play it calls is not undone here.
    _playing = -1;
    _targets.clear();
    _finished = true;
    Completed.Invoke(clip.Name);
}

void Animation::Apply() {
    if (_playing < 0) return;
    const AnimationClip& clip = _clips[static_cast<std::size_t>(_playing)];
    for (std::size_t i = 0; i < _targets.size() && i < clip.ScaleTracks.size(); ++i) {
        const Target& target = _targets[i];
        engine::Transform* node = target.Node.Get();
        if (node == nullptr) continue;
        const ScaleTrack& track = clip.ScaleTracks[i];
        // An axis without keys counts as 1, because an empty curve evaluates to 0 and would
        // flatten the node.
        const Vector3 factor{track.X.KeyCount() > 0 ? track.X.Evaluate(_time) : 1.0f,
                             track.Y.KeyCount() > 0 ? track.Y.Evaluate(_time) : 1.0f,
                             track.Z.KeyCount() > 0 ? track.Z.Evaluate(_time) : 1.0f};
        // Scales from the rest value, not the current one, so factors do not pile up from frame to
        // frame.
        node->SetLocalScale(Vector3::Scale(target.RestScale, factor));
    }
    for (const ColorTrack& track : clip.ColorTracks)
        ColorSampled.Invoke(track.Path, track.Evaluate(_time));
}

void Animation::RestoreRest() {
    for (const Target& target : _targets) {
        if (engine::Transform* node = target.Node.Get()) node->SetLocalScale(target.RestScale);
    }
}

}  // namespace engine
