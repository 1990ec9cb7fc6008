#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve curve;
    if (t0 == t1) {
        curve.AddKey(t0, v0);
        return curve;
    }
    const float slope = (v1 - v0) / (t1 - t0);
    curve.AddKey(Keyframe{t0, v0, slope, slope});
    curve.AddKey(Keyframe{t1, v1, slope, slope});
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    AnimationCurve curve;
    curve.AddKey(t0, v0);
    if (t1 != t0) curve.AddKey(t1, v1);
    return curve;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    AnimationCurve curve;
    curve.AddKey(t0, value);
    curve.AddKey(t1, value);
    return curve;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Tangents may be infinite (a step); time and value may not, or every evaluation near the key is NaN.
    if (!std::isfinite(key.time) || !std::isfinite(key.value) || std::isnan(key.inTangent) ||
        std::isnan(key.outTangent))
        return -1;
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != _keys.end() && at->time == key.time) return -1;
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The first key strictly after `time`; the clamps above guarantee one before it.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    // Cubic Hermite basis; the slopes are per unit of time, so they are scaled by the segment's length.
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float sSquared = s * s;
    const float sCubed = sSquared * s;
    const float h00 = 2.0f * sCubed - 3.0f * sSquared + 1.0f;
    const float h10 = sCubed - 2.0f * sSquared + s;
    const float h01 = -2.0f * sCubed + 3.0f * sSquared;
    const float h11 = sCubed - sSquared;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
