#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

/// The short text form of amounts: a mantissa with at most two decimals followed by a localized
/// thousands suffix ("1.50K", "20.0M", "999").
///
/// A static facade; the suffix texts live in the current `game::Context`. They are empty until `Init`
/// (a loading step) and are rebuilt on every language change, so before `Init` every amount of 1000 or
/// more prints with the "e{3n}" form ("1.50e3").
class PrettyPrint {
public:
    /// Follows the localization's language changes, then reads the suffixes once.
    static void Init();
    /// Reads the suffix tokens "exp3", "exp6", ... up to the first one that has no text.
    static void UpdateLocalization();
    static const std::vector<std::string>& LocalizedPrefixes();

    /// The text form of `value` with the numeric pattern `format` (the game uses "0.##"). Infinity and NaN
    /// print "∞", "-∞" and "NaN".
    static std::string ToFormattedString(double value, std::string_view format = "0.##");
    static std::string ToFormattedString(float value, std::string_view format = "0.##") {
        return ToFormattedString(static_cast<double>(value), format);
    }
    template <class T>
    requires std::is_integral_v<T>
    static std::string ToFormattedString(T value, std::string_view format = "0.##") {
        return ToFormattedString(static_cast<double>(value), format);
    }

    /// `value` in a numeric pattern "0", "0.#", "0.##", "0.00" … (at least one integer digit, the pattern's
    /// zeros as required decimals and its #s as optional ones), point as the separator, no grouping. The
    /// value is taken at 15 significant digits and rounded half away from zero at the last decimal, so
    /// 0.125 reads "0.13" and 1.005 reads "1.01" on every machine, whatever the C locale.
    static std::string FormatNumber(double value, std::string_view format);
};

}  // namespace game
