#include "game/core/Numeric.h"

#include <cmath>
#include <limits>

#include "engine/storage/JsonValue.h"

namespace game {

double Numeric::TruncToDouble(double value) {
    if (!std::isfinite(value)) return value;
    return std::trunc(value);
}

double Numeric::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // value - trunc(value) is exact (both share sign and binade, or trunc is 0), so a tie is seen exactly.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::int32_t Numeric::SaturatingInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int64_t Numeric::SaturatingInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double LIMIT = 9223372036854775808.0;
    if (value >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (value <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string Numeric::ShortestText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    // The JSON writer already prints the shortest round-trip form; whole numbers lose its ".0".
    std::string text = engine::JsonValue(value).Dump();
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace game
