#pragma once

#include <string>

#include "game/core/TimeInfo.h"

namespace game {

/// Time texts such as "1h 5m " with the unit letters of the current language.
///
/// A static facade; the unit texts it last looked up live in the current `game::Context`. Before any
/// language is applied the units are "d", "h", "m", "s"; whenever the language differs from the one
/// they were taken for, they are looked up again as the tokens "dd", "hh", "mm", "ss".
class TimeAndValuesDrawer {
public:
    static TimeInfo GetTimeInfo(float seconds) { return TimeInfo(seconds); }

    /// Days, hours, minutes and seconds, each a number followed directly by its unit text (any spacing
    /// comes from the texts). Zero parts are left out unless `printZeros` and a larger part was shown;
    /// at most `maxValuesCount` parts are written (0 = no limit); an all-zero time still shows its seconds.
    static std::string GetTimeStr(float timeInSeconds, int maxValuesCount, bool printZeros);
};

}  // namespace game
