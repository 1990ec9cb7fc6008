/*
 * Does calendar arithmetic by turning a date into a day count and back, with 0001-01-01 as day 0.
 * Seconds are handled as an integer count plus a separate fraction, so that large totals do not
 * eat the sub-second part. Results outside years 1 to 9999 are clamped by the functions that build
 * a date from seconds, while the ISO parser rejects bad input instead.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace date_time_detail {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Days from 1970-01-01 for a proleptic Gregorian date (the classic days-from-civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted by 399 to round down: year -1
    // falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days before each month, counted from March: 0 for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days; the last constant moves day 0 from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, 146096 becomes
    // 145999, giving year 399 rather than 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Equals -719162, the distance from 1970-01-01 back to 0001-01-01.
const std::int64_t EPOCH_OFFSET_DAYS = DaysFromCivil(1, 1, 1);

bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace date_time_detail

int DaysInMonth(int year, int month) {
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

bool DateTime::IsValid() const {
    // The month is checked before `DaysInMonth` uses it, and a NaN second fails its comparisons,
    // so it counts as invalid.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0.0 && second < 60.0;
}

std::int64_t DateTime::DayNumber() const {
    return date_time_detail::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
           date_time_detail::EPOCH_OFFSET_DAYS;
}

std::int64_t DateTime::WholeSeconds() const {
    return DayNumber() * date_time_detail::SECONDS_PER_DAY + hour * 3600 + minute * 60 +
           static_cast<std::int64_t>(std::floor(second));
}

double DateTime::TotalSeconds() const {
    return static_cast<double>(DayNumber() * date_time_detail::SECONDS_PER_DAY + hour * 3600 + minute * 60) + second;
}

DateTime DateTime::FromDayNumber(std::int64_t dayNumber) {
    DateTime result;
    date_time_detail::CivilFromDays(dayNumber + date_time_detail::EPOCH_OFFSET_DAYS, result.year, result.month,
                                    result.day);
    return result;
}

DateTime DateTime::FromWholeSeconds(std::int64_t whole, double fraction) {
    if (whole < 0) return MinValue();
    if (whole > MaxValue().WholeSeconds()) return MaxValue();
    // For example, 90061 is one day and 3661 seconds, which gives 0001-01-02 01:01:01. `fraction`
    // is added unchecked, so callers must keep it in [0, 1).
    const std::int64_t rest = whole % date_time_detail::SECONDS_PER_DAY;
    DateTime result = FromDayNumber(whole / date_time_detail::SECONDS_PER_DAY);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>((rest % 3600) / 60);
    result.second = static_cast<double>(rest % 60) + fraction;
    return result;
}

DateTime DateTime::FromTotalSeconds(double seconds) {
    if (!(seconds > 0.0)) return MinValue();  // NaN and negatives land on the first moment
    // The added 1 lets fractions within the very last second through; the limit also keeps the
    // cast below in range.
    if (seconds >= static_cast<double>(MaxValue().WholeSeconds() + 1)) return MaxValue();
    const double whole = std::floor(seconds);
    return FromWholeSeconds(static_cast<std::int64_t>(whole), seconds - whole);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // The fraction is carried on its own so that a long run of small steps keeps sub-second precision.
    const double sum = (second - std::floor(second)) + seconds;
    // Floor keeps the remaining fraction in [0, 1) for negative steps too: 0.25 minus 0.5 is
    // -0.25, so one whole second back plus 0.75.
    const double wholeDelta = std::floor(sum);
    const double target = static_cast<double>(WholeSeconds()) + wholeDelta;
    // Compared as doubles before the cast, because converting a huge or infinite value to an
    // integer is undefined.
    if (target < 0.0) return MinValue();
    if (target > static_cast<double>(MaxValue().WholeSeconds())) return MaxValue();
    return FromWholeSeconds(static_cast<std::int64_t>(target), sum - wholeDelta);
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    const auto wholeDelta = static_cast<double>(to.WholeSeconds() - from.WholeSeconds());
    // May be negative, which the sum evens out: from 1.9 to 3.1 seconds is 2 whole seconds minus
    // 0.8, so 1.2.
    const double fracDelta = (to.second - std::floor(to.second)) - (from.second - std::floor(from.second));
    return wholeDelta + fracDelta;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    DateTime t;
    int sec = 0;
    if (!date_time_detail::ReadDigits(text, 0, 4, t.year) || !date_time_detail::ReadDigits(text, 5, 2, t.month) ||
        !date_time_detail::ReadDigits(text, 8, 2, t.day) || !date_time_detail::ReadDigits(text, 11, 2, t.hour) ||
        !date_time_detail::ReadDigits(text, 14, 2, t.minute) || !date_time_detail::ReadDigits(text, 17, 2, sec)) {
        return std::nullopt;
    }
    t.second = sec;
    // Catches texts with good digits but no such day, such as 2023-02-29.
    if (!t.IsValid()) return std::nullopt;
    return t;
}

std::string DateTime::ToIso() const {
    char buffer[32];
    // The widths are minimums and nothing is validated here, so only a valid date is sure to give
    // text that `ParseIso` accepts.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  static_cast<int>(std::floor(second)));
    return buffer;
}

}  // namespace engine
