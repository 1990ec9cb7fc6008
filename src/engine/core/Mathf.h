#pragma once

#include <cmath>
#include <limits>

namespace engine {

/// Scalar helpers the game's rules are written with: clamping, interpolation, angle arithmetic and
/// rounding.
///
/// Stateless; every function is plain single-precision arithmetic, so the same inputs give the same
/// results on every toolchain that follows IEEE rounding (no fused multiply-add, no fast math).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float DEG2RAD = PI / 180.0f;
    static constexpr float RAD2DEG = 180.0f / PI;
    static constexpr float INFINITY_VALUE = std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static float Abs(float value) { return std::fabs(value); }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    /// `t` is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when `a == b`.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Interpolates angles in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t);

    /// Equal within a millionth of the larger magnitude (and a floor far below any game value).
    static bool Approximately(float a, float b) {
        const float scale = Max(Abs(a), Abs(b));
        return Abs(b - a) < Max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    }

    /// Steps `current` towards `target` by at most `maxDelta`, never past it.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// The same for angles in degrees, along the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    /// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// Wraps `t` into [0, length).
    static float Repeat(float t, float length);
    /// Bounces `t` between 0 and `length`.
    static float PingPong(float t, float length);
    /// Hermite smoothing of `t` between `from` and `to`, `t` clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);

    /// Rounds to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float value);
    /// `Round`, as an int; values beyond the int range saturate and NaN gives 0.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
};

}  // namespace engine
