/*
 * Takes the time since 1970 in microseconds, splits it into whole seconds and a fraction, and has
 * the C library turn the whole seconds into local calendar fields. The fraction goes back onto the
 * seconds at the end.
 */
#include "backends/headless/RealLocalClock.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace headless {

engine::DateTime RealLocalNow() {
    const std::int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Whole seconds rounded down, so a moment before 1970 keeps a fraction in [0, 1).
    std::int64_t wholeSeconds = micros / 1000000;
    std::int64_t fractionMicros = micros % 1000000;
    // Integer division rounds toward zero, so -1 microsecond first gives 0 seconds and a remainder
    // of -1; the step turns that into second -1 with 999999 microseconds.
    if (fractionMicros < 0) {
        fractionMicros += 1000000;
        --wholeSeconds;
    }
    std::tm local{};
    const auto whole = static_cast<std::time_t>(wholeSeconds);
    if (localtime_r(&whole, &local) == nullptr) return engine::DateTime::MinValue();

    const int year = local.tm_year + 1900;
    if (year < 1) return engine::DateTime::MinValue();
    if (year > 9999) return engine::DateTime::MaxValue();
    engine::DateTime result;
    result.year = year;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    result.second = static_cast<double>(second) + static_cast<double>(fractionMicros) / 1e6;
    return result;
}

}  // namespace headless
