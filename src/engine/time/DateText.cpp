/*
 * Converts between a `DateTime` and the fixed-width save text. Writing first swaps an invalid date
 * for an end of the range; reading checks length and separators, then the digit groups, and leaves
 * impossible dates to `IsValid`.
 */
#include "engine/time/DateText.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace date_text_detail {

constexpr std::size_t SAVE_DATE_LENGTH = 19;  // "MM/dd/yyyy HH:mm:ss"

// Does no bounds check, so the caller must have checked the length; `out` is written only on
// success.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t count, int& out) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace date_text_detail

std::string FormatSaveDate(const DateTime& moment) {
    DateTime shown = moment;
    // Only a year above 9999 gives the maximum; any other invalid field, such as month 13, gives
    // the minimum.
    if (!shown.IsValid()) shown = moment.year > 9999 ? DateTime::MaxValue() : DateTime::MinValue();
    char buffer[32];
    // Flooring keeps 59.999 at 59, where rounding would print 60.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", shown.month, shown.day, shown.year,
                  shown.hour, shown.minute, static_cast<int>(std::floor(shown.second)));
    return buffer;
}

std::optional<DateTime> ParseSaveDate(std::string_view text) {
    using date_text_detail::ReadNumber;
    // The length test must come first, as it makes the fixed indexes valid.
    if (text.size() != date_text_detail::SAVE_DATE_LENGTH || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    DateTime result;
    int seconds = 0;
    if (!ReadNumber(text, 0, 2, result.month) || !ReadNumber(text, 3, 2, result.day) ||
        !ReadNumber(text, 6, 4, result.year) || !ReadNumber(text, 11, 2, result.hour) ||
        !ReadNumber(text, 14, 2, result.minute) || !ReadNumber(text, 17, 2, seconds)) {
        return std::nullopt;
    }
    result.second = seconds;
    if (!result.IsValid()) return std::nullopt;
    return result;
}

}  // namespace engine
