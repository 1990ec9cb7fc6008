#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A civil local date and time with a fractional second and no time zone: what the player's wall clock
/// shows. Differences are whole and fractional seconds counted through days-from-civil, so they do not
/// depend on the host's time zone, `time_t` or `mktime`. Valid years are 1 to 9999.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    double second = 0.0;  // [0, 60)

    /// Days since 0001-01-01 (proleptic Gregorian), for any valid date.
    std::int64_t DayNumber() const;
    /// Seconds since 0001-01-01 00:00:00, fraction included.
    double TotalSeconds() const;
    /// Whole seconds since 0001-01-01 00:00:00 (the fraction dropped).
    std::int64_t WholeSeconds() const;

    /// The same moment plus `seconds` (which may be negative), clamped to the valid range.
    DateTime AddSeconds(double seconds) const;
    /// `to` minus `from`, in seconds.
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    static DateTime FromDayNumber(std::int64_t dayNumber);
    static DateTime FromTotalSeconds(double seconds);
    static DateTime FromWholeSeconds(std::int64_t wholeSeconds, double fraction = 0.0);
    static DateTime MinValue() { return DateTime{}; }
    static DateTime MaxValue() { return DateTime{9999, 12, 31, 23, 59, 59.999}; }

    bool IsValid() const;

    /// "YYYY-MM-DDTHH:MM:SS" (whole seconds). Returns nothing for any other shape or an impossible date.
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.TotalSeconds() == b.TotalSeconds(); }
    friend bool operator<(const DateTime& a, const DateTime& b) { return a.TotalSeconds() < b.TotalSeconds(); }
};

int DaysInMonth(int year, int month);

}  // namespace engine
