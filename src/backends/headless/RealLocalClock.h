#pragma once

#include "engine/time/DateTime.h"

namespace headless {

/// The machine's local civil time, read from the system clock through the host's time zone.
///
/// Only backends read a real clock: the runner starts from it when no `--now` is given, and the preference
/// file is named from it when a damaged copy is kept aside. A time outside years 1 to 9999 is clamped to
/// that range; a leap second shows as second 59.
engine::DateTime RealLocalNow();

}  // namespace headless
