#include "game/numbers/MathModel.h"

#include <cmath>
#include <limits>

namespace game {

MathModel::MantissaAndExp MathModel::GetMantissaAndExp(double value) {
    // Infinity would never leave the loop below (the power overflows to infinity too), NaN has no exponent.
    if (!std::isfinite(value) || value < 1000.0) return {value, 0};
    double previous = 1000.0;
    double power = 1000.0;
    int exp = 0;
    do {
        previous = power;
        power *= 1000.0;
        ++exp;
    } while (power <= value);
    // Above about 1e306 the next power overflows; dividing by infinity would give a mantissa of 0.
    return {value / (std::isfinite(power) ? power / 1000.0 : previous), exp};
}

double MathModel::GetRoundedValue(double value) {
    const MantissaAndExp split = GetMantissaAndExp(value);
    double power = 1.0;
    for (int i = 0; i < split.Exp; ++i)
        power *= 1000.0;
    const double whole = std::trunc(split.Mantissa);
    if (power <= static_cast<double>(std::numeric_limits<float>::max())) {
        const float product = static_cast<float>(power) * static_cast<float>(whole);
        if (std::isfinite(product)) return static_cast<double>(product);
    }
    return power * whole;
}

}  // namespace game
