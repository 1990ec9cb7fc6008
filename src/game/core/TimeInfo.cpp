/*
 * Splits a rounded-up second count by integer division: 90061.5 becomes 90062, or 1 day, 1 hour, 1
 * minute, 2 seconds.
 */
#include "game/core/TimeInfo.h"

#include <cmath>

#include "game/core/Numeric.h"

namespace game {

TimeInfo::TimeInfo(float seconds) {
    const int s = Numeric::SaturatingInt32(std::ceil(static_cast<double>(seconds)));
    Days = s / 86400;
    Hours = s / 3600 - Days * 24;
    Minutes = s / 60 - (s / 3600) * 60;
    Seconds = s % 60;
}

}  // namespace game
