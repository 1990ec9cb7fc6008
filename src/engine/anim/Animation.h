#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

/// A keyed scale of one node of the clip's object: the node's scale at rest, multiplied per axis by the
/// curves at the clip's time. `Path` is a child path from the clip player's object ("" is the object
/// itself, "Barrel/Tip" a grandchild), as `Transform::FindByPath` reads it.
struct ScaleTrack {
    std::string Path;
    AnimationCurve X;
    AnimationCurve Y;
    AnimationCurve Z;

    /// The same curve on all three axes (a uniform pulse).
    static ScaleTrack Uniform(std::string path, AnimationCurve curve);
};

/// A keyed colour, evaluated channel by channel; the clip player hands the value to whoever listens
/// (`ColorSampled`), since what a colour tints (an image, a text, a palette) is the owner's business.
struct ColorTrack {
    std::string Path;
    AnimationCurve R;
    AnimationCurve G;
    AnimationCurve B;
    AnimationCurve A;

    /// A linear blend between colours at the given times.
    static ColorTrack Keys(std::string path, const std::vector<std::pair<float, Color>>& keys);
    Color Evaluate(float time) const;
};

/// A named, visual-only clip: how long it lasts, whether it loops, and its tracks.
struct AnimationClip {
    std::string Name;
    float Duration = 0.0f;
    bool Loop = false;
    std::vector<ScaleTrack> ScaleTracks;
    std::vector<ColorTrack> ColorTracks;
};

/// A clip player on an object: plays one of its named clips at a time (the turret's recoil, a popup's
/// "Blink", the HUD vignette, a gentle pulse on a card).
///
/// Owned by its `GameObject`; clips are authored in the template. Opts in to the per-frame update, which
/// advances the playing clip by the frame's scaled time (`Advance` by hand). A non-looping clip holds its
/// last frame and stops when its time reaches its duration, and `Finished` says so until the next `Play`;
/// `Stop` puts every animated node back to the scale it had when the clip started. Clips must animate
/// only visual nodes, never a collider, shoot point or hit area, so nothing in the game depends on them.
/// The targets are found once per `Play`; advancing allocates nothing.
class Animation : public ComponentOf<Animation> {
public:
    Animation();
    template <class V>
    void Fields(V& v) {
        v(_clips);
    }

    /// Authoring: adds a clip (the first one added is the default clip). A clip whose name is taken
    /// replaces the earlier one.
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    const AnimationClip* FindClip(std::string_view name) const;

    /// Plays the default clip from its start; nothing when there are no clips.
    void Play();
    /// Plays the named clip from its start; false (and nothing changes) when there is no such clip.
    bool Play(std::string_view clip);
    /// Stops the playing clip and restores the rest scales; nothing when nothing plays.
    void Stop();
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view clip) const;
    /// True once a non-looping clip has run to its end, until the next `Play`.
    bool Finished() const { return _finished; }
    /// The clip playing (or last finished), or null.
    const AnimationClip* CurrentClip() const;
    /// Seconds into the current clip (looped clips wrap).
    float ClipTime() const { return _time; }

    /// Advances the playing clip and applies it.
    void Advance(float deltaSeconds);

    /// Raised on every application of a colour track, with the track's path and colour.
    Event<const std::string&, Color> ColorSampled;
    /// Raised once when a non-looping clip reaches its end, with the clip's name.
    Event<const std::string&> Completed;

protected:
    void Update(float deltaTime) override { Advance(deltaTime); }

private:
    struct Target {
        Ref<engine::Transform> Node;
        Vector3 RestScale;
    };

    void Apply();
    void RestoreRest();

    std::vector<AnimationClip> _clips;
    int _playing = -1;  // index into _clips
    int _last = -1;     // the clip playing or last finished
    float _time = 0.0f;
    bool _finished = false;
    std::vector<Target> _targets;  // one per scale track of the playing clip
};

}  // namespace engine
