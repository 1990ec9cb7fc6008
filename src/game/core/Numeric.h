#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The arithmetic every rule of the game uses where it says "the integer part", "the nearest integer" or
/// "as an int". Amounts are doubles that grow far beyond any 32-bit range, so the rounding is done in
/// double and only the few places that need a real int (counts, levels) narrow, saturating.
///
/// Stateless and independent of the floating-point rounding mode, so every toolchain gives the same result.
struct Numeric {
    /// The integer part (toward zero), still a double; non-finite values are returned unchanged.
    static double TruncToDouble(double value);
    /// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in double;
    /// non-finite values are returned unchanged.
    static double RoundHalfEven(double value);
    /// The integer part as a 32-bit int, clamped to the int range; NaN gives 0.
    static std::int32_t SaturatingInt32(double value);
    /// The integer part as a 64-bit int, clamped to the int64 range; NaN gives 0.
    static std::int64_t SaturatingInt64(double value);
    /// The shortest text that reads back as the same double ("1500", "0.1", "1e+20"); "∞", "-∞", "NaN"
    /// for the non-finite values. Independent of the C locale.
    static std::string ShortestText(double value);
};

}  // namespace game
