#include "engine/core/Mathf.h"

namespace engine {

namespace mathf_detail {

// Float-to-int conversion of an out-of-range value is undefined, so whole-number floats saturate.
int SaturatingToInt(float wholeValue) {
    if (std::isnan(wholeValue)) return 0;
    if (wholeValue >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (wholeValue <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(wholeValue);
}

}  // namespace mathf_detail

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on `length` for tiny negative inputs; that is the start of the range.
    if (wrapped >= length) return 0.0f;
    return Clamp(wrapped, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - Abs(wrapped - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    const float s = Clamp01(t);
    const float eased = -2.0f * s * s * s + 3.0f * s * s;
    return to * eased + from * (1.0f - eased);
}

float Mathf::Round(float value) {
    if (!std::isfinite(value)) return value;
    const float floorValue = std::floor(value);
    // Exact: a float and its floor differ by a representable amount.
    const float fraction = value - floorValue;
    if (fraction < 0.5f) return floorValue;
    if (fraction > 0.5f) return floorValue + 1.0f;
    const bool floorIsEven = std::fmod(floorValue, 2.0f) == 0.0f;
    return floorIsEven ? floorValue : floorValue + 1.0f;
}

int Mathf::RoundToInt(float value) {
    return mathf_detail::SaturatingToInt(Round(value));
}

int Mathf::FloorToInt(float value) {
    return mathf_detail::SaturatingToInt(std::floor(value));
}

int Mathf::CeilToInt(float value) {
    return mathf_detail::SaturatingToInt(std::ceil(value));
}

}  // namespace engine
