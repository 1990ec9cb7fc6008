#pragma once

#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The date text of saves: "MM/dd/yyyy HH:mm:ss", two-digit month, day, hours, minutes and seconds, a four-digit
// year, 24-hour clock, no culture and no zone. The fraction of the second is dropped, so a date written and read
// back is the same moment truncated to whole seconds.

/// Writes `moment` in the save date form. A date outside the valid range (years 1 to 9999, a real calendar day)
/// is written as the nearest end of that range, so the text always reads back.
std::string FormatSaveDate(const DateTime& moment);

/// Reads exactly the save date form: nothing else is accepted (no spaces around it, no signs, no single digits),
/// and the date must exist (no February 30, no year 0). Returns nothing when the text is not such a date.
std::optional<DateTime> ParseSaveDate(std::string_view text);

}  // namespace engine
