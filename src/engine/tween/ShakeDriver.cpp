/*
 * Builds a shake as a list of offsets drawn once from the random stream, then reads it back by
 * interpolating between neighbouring points. Since no random number is drawn during playback, the
 * same progress gives the same offset on each call.
 */
#include "engine/tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine::detail {

ShakePath ShakePath::Make(TweenRandom& random, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut, bool planar) {
    // A negative or NaN duration counts as 0. Ten vibrations per second over 0.5 s give 5
    // segments, hence 6 points, of which the first and last are zero.
    const float swings = static_cast<float>(vibrato) * (duration > 0.0f ? duration : 0.0f);
    // Below two segments there is no swing at all, just the start and the end.
    const int segments = swings >= 2.0f ? static_cast<int>(std::min(swings, 100000.0f)) : 2;
    const float spread = Mathf::Clamp(std::isnan(randomness) ? 0.0f : randomness, 0.0f, 180.0f);

    ShakePath path;
    path._points.reserve(static_cast<std::size_t>(segments) + 1);
    path._points.push_back(Vector3::Zero());
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i) {
        // Each swing heads back across the start, turned by up to the randomness.
        if (i > 1) angle += 180.0f + random.Range(-spread, spread);
        // A planar path skips this draw, so it takes fewer numbers from the stream than a tilted
        // one with the same settings.
        const float tilt = planar ? 0.0f : Mathf::Clamp(random.Range(-spread, spread), -90.0f, 90.0f);
        // With 5 segments the inner points fade through 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
        const float length = strength * fade;
        const float a = angle * Mathf::DEG2RAD;
        const float b = tilt * Mathf::DEG2RAD;
        path._points.push_back(
            Vector3{std::cos(a) * std::cos(b) * length, std::sin(a) * std::cos(b) * length, std::sin(b) * length});
    }
    path._points.push_back(Vector3::Zero());
    return path;
}

Vector3 ShakePath::OffsetAt(float progress) const {
    // A default-built path has no points; without this check the unsigned subtraction below would
    // wrap around.
    if (_points.size() < 2) return Vector3::Zero();
    const std::size_t segments = _points.size() - 1;
    const float p = Mathf::Clamp01(std::isnan(progress) ? 0.0f : progress);
    const float position = p * static_cast<float>(segments);
    std::size_t index = static_cast<std::size_t>(position);
    // At progress 1 the index equals the segment count. Stepping back one makes the fraction 1,
    // which lands on the last point instead of reading past it.
    if (index >= segments) index = segments - 1;
    const float within = position - static_cast<float>(index);
    return Vector3::LerpUnclamped(_points[index], _points[index + 1], within);
}

}  // namespace engine::detail
