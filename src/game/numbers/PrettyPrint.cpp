/*
 * Writes numbers as short text: `ToFormattedString` splits the value with `MathModel`, has
 * `FormatNumber` write the mantissa and appends the localized suffix for the power of one
 * thousand. Rounding works on decimal digit strings, not on the double, and the output has a '.'
 * whatever the locale. The suffixes live in the current `Context` and are loaded by `Init` and
 * again on each language change. Until then the list is empty and large numbers end in "e3", "e6"
 * and so on. `FormatNumber` alone needs no suffixes.
 */
#include "game/numbers/PrettyPrint.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/numbers/MathModel.h"
#include "game/texts/Localization.h"

namespace game {

namespace pretty_print_detail {

// Must match the "%.14e" in `SignificantDigits`: one digit before the separator and 14 after it.
constexpr int SIGNIFICANT_DIGITS = 15;

struct PrettyPrintState {
    std::vector<std::string> localizedPrefixes;
    engine::Event<>::Subscription languageSubscription;
};

PrettyPrintState& State() {
    return Context::Current().Get<PrettyPrintState>();
}

struct Pattern {
    int required = 0;  // decimals always written ("0.00")
    int optional = 2;  // decimals written when not zero ("0.##")
};

// "0", then optionally "." with required zeros followed by optional #s.
std::optional<Pattern> ParsePattern(std::string_view format) {
    if (format.empty() || format[0] != '0') return std::nullopt;
    // Starts from no decimals, not from the struct's default of two optional ones. "0.0#" gives
    // one required and one optional.
    Pattern pattern{0, 0};
    if (format.size() == 1) return pattern;
    if (format[1] != '.') return std::nullopt;
    std::size_t i = 2;
    while (i < format.size() && format[i] == '0') {
        ++pattern.required;
        ++i;
    }
    while (i < format.size() && format[i] == '#') {
        ++pattern.optional;
        ++i;
    }
    // Anything left over rejects the pattern, such as "0.#0", where a required zero follows an
    // optional digit.
    if (i != format.size()) return std::nullopt;
    return pattern;
}

// The decimal digits of a positive finite value at 15 significant digits, and the power of ten of the first.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// 1234.5 prints as "1.23450000000000e+03", which gives the digits 123450000000000 and the exponent
// 3. Stopping at 15 digits drops binary noise: 0.1 + 0.2 yields a plain 3 followed by zeros.
Digits SignificantDigits(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    Digits result;
    const char* p = buffer;
    // Digits up to the exponent mark; the decimal separator, whatever the locale makes it, is skipped.
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '0' && *p <= '9') result.digits.push_back(*p);
    }
    if (*p != '\0') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int exponent = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        exponent = exponent * 10 + (*p - '0');
    result.exponent = negative ? -exponent : exponent;
    return result;
}

// Adds one unit in the last place of a decimal digit string, growing it on a carry out of the front.
void Increment(std::string& units) {
    // Trailing nines turn to zero until a digit can take the carry: "199" becomes "200", and "99"
    // runs out of digits and becomes "100".
    for (std::size_t i = units.size(); i-- > 0;) {
        if (units[i] != '9') {
            ++units[i];
            return;
        }
        units[i] = '0';
    }
    units.insert(units.begin(), '1');
}

// For 1.005 with two decimals, `keep` is 3: the units are "100", the next digit is 5, so they
// become "101" and the text is "1.01". Halves round away from zero because the sign is only added
// at the end.
std::string Format(double value, Pattern pattern) {
    const int decimals = pattern.required + pattern.optional;
    std::string units = "0";  // value x 10^decimals, rounded, as decimal digits
    if (value != 0.0) {
        const Digits digits = SignificantDigits(std::fabs(value));
        const int keep = digits.exponent + decimals + 1;  // digits weighing at least one last decimal
        // The first digit lies below the last decimal. With `keep` at 0 it can still round up:
        // 0.005 at two decimals gives one unit, "0.01", while 0.004 gives 0. Further down nothing
        // can reach half a unit.
        if (keep <= 0) {
            units = (keep == 0 && digits.digits[0] >= '5') ? "1" : "0";
        } else if (keep >= SIGNIFICANT_DIGITS) {
            // All 15 digits are used and there is no next digit to round by; zeros fill the places
            // beyond them.
            units = digits.digits + std::string(static_cast<std::size_t>(keep - SIGNIFICANT_DIGITS), '0');
        } else {
            units = digits.digits.substr(0, static_cast<std::size_t>(keep));
            if (digits.digits[static_cast<std::size_t>(keep)] >= '5') Increment(units);
        }
    }
    const auto decimalCount = static_cast<std::size_t>(decimals);
    // Guarantees at least one integer digit before the split: "5" with two decimals becomes "005",
    // read as 0.05.
    if (units.size() <= decimalCount) units.insert(0, decimalCount + 1 - units.size(), '0');
    std::string integer = units.substr(0, units.size() - decimalCount);
    std::string fraction = units.substr(units.size() - decimalCount);
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    while (fraction.size() > static_cast<std::size_t>(pattern.required) && fraction.back() == '0')
        fraction.pop_back();
    // Checked after rounding, so -0.001 at two decimals is written "0" and not "-0".
    const bool isZero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0.0 && !isZero) ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace pretty_print_detail

void PrettyPrint::Init() {
    pretty_print_detail::State().languageSubscription =
        engine::Event<>::Subscription(Localization::LanguageChangedEvent(), [] { UpdateLocalization(); });
    UpdateLocalization();
}

void PrettyPrint::UpdateLocalization() {
    std::vector<std::string> prefixes;
    // Reads exp3, exp6, exp9 and so on until a token comes back as its own text, which is taken as
    // the end. A gap therefore hides every later suffix, and index 0 holds the suffix for
    // thousands.
    for (int n = 3;; n += 3) {
        const std::string token = "exp" + std::to_string(n);
        std::string text = Localization::Localized(token);
        if (text == token) break;
        prefixes.push_back(std::move(text));
    }
    pretty_print_detail::State().localizedPrefixes = std::move(prefixes);
}

const std::vector<std::string>& PrettyPrint::LocalizedPrefixes() {
    return pretty_print_detail::State().localizedPrefixes;
}

std::string PrettyPrint::FormatNumber(double value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    std::optional<pretty_print_detail::Pattern> pattern = pretty_print_detail::ParsePattern(format);
    if (!pattern) {
        engine::Log::Error("PrettyPrint: the number pattern \"" + std::string(format) +
                           "\" is not supported; \"0.##\" is used");
        pattern = pretty_print_detail::Pattern{0, 2};
    }
    return pretty_print_detail::Format(value, *pattern);
}

std::string PrettyPrint::ToFormattedString(double value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const MathModel::MantissaAndExp split = MathModel::GetMantissaAndExp(value);
    std::string text = FormatNumber(split.Mantissa, format);
    if (split.Exp == 0) return text;
    // Pads a short mantissa to three digits: "5" becomes "5.00", "50" becomes "50.0", "1.5"
    // becomes "1.50", and "500" stays. The point has to be added first, or the zeros would change
    // the number. Values below 1000 have already returned unpadded.
    if (text.find('.') == std::string::npos && text.size() < 3) text += ".";
    if (text.find('.') != std::string::npos) {
        while (text.size() < 4)
            text += "0";
    }
    const std::vector<std::string>& prefixes = LocalizedPrefixes();
    // Without a suffix for this power the exponent is written out: 1.5 million with only the
    // thousands suffix loaded gives "1.50e6". The check also keeps the index below in range.
    if (prefixes.size() < static_cast<std::size_t>(split.Exp)) return text + "e" + std::to_string(3 * split.Exp);
    return text + prefixes[static_cast<std::size_t>(split.Exp - 1)];
}

}  // namespace game
