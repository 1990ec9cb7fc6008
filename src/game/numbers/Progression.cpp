/*
 * Computes the value at a level from a start value, a factor K1 and an addend K2. Both `GetValue`
 * overloads turn the level into a step count, apply the closed form of "multiply by K1, then add
 * K2" for that many steps, and pass the result to `Rounded`.
 */
#include "game/numbers/Progression.h"

#include <cmath>

#include "game/core/Numeric.h"
#include "game/numbers/MathModel.h"

namespace game {

namespace progression_detail {

// K1^n rounded once to single precision, so the power is the same on every C library.
float PowerOf(float k1, float n) {
    return static_cast<float>(std::pow(static_cast<double>(k1), static_cast<double>(n)));
}

// The geometric form divides by K1 - 1, so a factor this close to 1 has to take the linear one.
bool IsArithmetic(float k1) {
    return std::fabs(k1 - 1.0f) < 1e-6f;
}

// A double carries about 15 significant decimals; more decimals change nothing and would overflow the scale.
constexpr int MAX_DIGITS = 15;

}  // namespace progression_detail

// Level 1 is zero steps and gives the start value; with a cap of 10, level 15 counts as 9 steps.
// Subtracting in double keeps the lowest int from overflowing.
float Progression::LevelSteps(int level) const {
    const int effective = LevelCap > 0 && level > LevelCap ? LevelCap : level;
    return static_cast<float>(static_cast<double>(effective) - 1.0);
}

double Progression::Rounded(float value, bool dontRound) const {
    const auto wide = static_cast<double>(value);
    if (!Round) return wide;
    // This branch ignores `dontRound`. With one digit, 2.25 is scaled to 22.5, rounded to 23 and
    // returned as 2.3.
    if (Digits > 0) {
        if (!std::isfinite(wide) || Digits > progression_detail::MAX_DIGITS) return wide;
        const double scale = std::pow(10.0, static_cast<double>(Digits));
        return std::round(wide * scale) / scale;
    }
    if (dontRound) return wide;
    return Numeric::RoundHalfEven(wide);
}

double Progression::GetValue(int level, bool dontRound) const {
    const float n = LevelSteps(level);
    float value = 0.0f;
    if (progression_detail::IsArithmetic(K1)) {
        value = Base + K2 * n;
    } else {
        const float g = progression_detail::PowerOf(K1, n);
        // Base 100, K1 2 and K2 10 at level 3: g is 4, so 400 + 3 * 10 = 430, the same as stepping
        // 100, 210, 430.
        value = Base * g + (g - 1.0f) * K2 * (1.0f / (K1 - 1.0f));
    }
    return Rounded(value, dontRound);
}

double Progression::GetValue(int level, double value, bool dontRound) const {
    const float n = LevelSteps(level);
    const auto start = static_cast<float>(value);
    float result = 0.0f;
    if (progression_detail::IsArithmetic(K1)) {
        result = start + K2 * n;
    } else {
        const float g = progression_detail::PowerOf(K1, n);
        // The operations are ordered differently from the other overload, so sharing one formula
        // could change the last bits of a result.
        result = g * start + K2 * (g - 1.0f) / (K1 - 1.0f);
    }
    return Rounded(result, dontRound);
}

double Progression::GetRoundedValue(int level) const {
    return MathModel::GetRoundedValue(GetValue(level, false));
}

}  // namespace game
