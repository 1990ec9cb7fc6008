#pragma once

namespace game {

/// A span of seconds split into days, hours, minutes and seconds, for time texts.
///
/// A plain value. The seconds are rounded up to a whole number first, so 59.2 s counts as one minute:
/// a countdown never shows 0 while time is still left.
struct TimeInfo {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    TimeInfo() = default;
    explicit TimeInfo(float seconds);
};

}  // namespace game
