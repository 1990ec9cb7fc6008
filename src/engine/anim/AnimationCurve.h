#pragma once

#include <vector>

namespace engine {

/// One key of an `AnimationCurve`: the value at `time` and the slopes (value per second) arriving at and
/// leaving the key. An infinite tangent makes the segment on that side a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A curve of Hermite keys, evaluated between keys with the keys' values and slopes.
///
/// Plain authored data: a template or component owns its curves by value. Used by the loading window's
/// emulated fill, card and chest animations, and as an easing function for tweens. Before the first key
/// and after the last one the curve holds the end value; a curve without keys is 0 everywhere and a curve
/// with one key is that key's value everywhere. Keys are kept sorted by time, one key per time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; a key whose time repeats an earlier one, or that is not finite, is dropped.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    /// A straight line from (t0, v0) to (t1, v1), held flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A smooth S from (t0, v0) to (t1, v1) with flat tangents; over 0..1 it is 3t² − 2t³.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// `value` from t0 to t1 (and, being clamped, everywhere).
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    /// Inserts the key in time order and returns its index; returns -1 and changes nothing when a key
    /// already sits at that time or the key is not finite.
    int AddKey(const Keyframe& key);
    /// A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::size_t KeyCount() const { return _keys.size(); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
