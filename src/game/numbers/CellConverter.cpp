/*
 * Turns the text of a table cell into a float, a bool or a whole number, and gives an empty
 * optional when the text does not fit completely. The number parsers check the form of the whole
 * text, so a cell that is only partly a number is refused. SetPlace stores a file, line and
 * column, and Refuse puts that place in front of its error, so SetPlace has to run before the cell
 * it describes is converted.
 */
#include "game/numbers/CellConverter.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace game {

namespace cell_converter_detail {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Sign, digits with at most one point (at least one digit), then an optional exponent with its own digits.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" do not.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    // Anything left over refuses the text: "12kg" stops at index 2 of 4.
    return i == text.size();
}

}  // namespace cell_converter_detail

void CellConverter::SetPlace(std::string_view fileName, std::size_t line, std::size_t column) {
    _place = std::string(fileName) + ":" + std::to_string(line) + ":" + std::to_string(column);
}

void CellConverter::Refuse(std::string_view text, const std::string& typeText, const std::string& defaultText) {
    _log.Error(_place + ": Cant convert " + std::string(text) + " to " + typeText + ", returning default value (" +
               defaultText + ")");
}

// Spaces are dropped anywhere and a comma counts as the decimal point, so "1 234,5" becomes
// 1234.5; "1,234.5" ends up with two points and is refused.
std::optional<float> CellConverter::ParseFloat(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        // U+00A0 in UTF-8.
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        cleaned.push_back(c == ',' ? '.' : c);
    }
    const std::string_view trimmed = cell_converter_detail::Trim(cleaned);
    // Needed because strtod also takes forms that are refused here, such as "inf", "nan" and
    // hexadecimal.
    if (!cell_converter_detail::IsDecimalNumber(trimmed)) return std::nullopt;
    const std::string number(trimmed);
    errno = 0;
    char* end = nullptr;
    const double wide = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size()) return std::nullopt;
    // The range is tested on the double, before the cast, because converting a double outside the
    // float range is undefined.
    if (!std::isfinite(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(wide);
}

std::optional<bool> CellConverter::ParseBool(std::string_view text) {
    const std::string_view trimmed = cell_converter_detail::Trim(text);
    if (EnumTools::EqualsIgnoreCase(trimmed, "true")) return true;
    if (EnumTools::EqualsIgnoreCase(trimmed, "false")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> CellConverter::ParseWholeNumber(std::string_view text) {
    const std::string_view trimmed = cell_converter_detail::Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) {
        negative = trimmed[i] == '-';
        ++i;
    }
    // At most 18 digits, leading zeros included: the largest, 999999999999999999, fits in 64 bits,
    // so the loop below cannot overflow.
    if (i == trimmed.size() || trimmed.size() - i > 18) return std::nullopt;
    std::int64_t value = 0;
    for (; i < trimmed.size(); ++i) {
        if (!cell_converter_detail::IsDigit(trimmed[i])) return std::nullopt;
        value = value * 10 + (trimmed[i] - '0');
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> CellConverter::RoundToRange(float value, std::int64_t low, std::int64_t high) {
    // Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4; the range applies to the rounded
    // value.
    const double rounded = Numeric::RoundHalfEven(static_cast<double>(value));
    if (!std::isfinite(rounded) || rounded < static_cast<double>(low) || rounded > static_cast<double>(high)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace game
