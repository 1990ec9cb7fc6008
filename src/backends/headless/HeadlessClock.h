#pragma once

#include "engine/time/DateTime.h"

namespace headless {

/// The headless wall clock: starts at a given civil time and moves only when told, by each frame's
/// unscaled delta or by a scripted jump (which may go backwards, as a player setting the clock back).
class HeadlessClock {
public:
    explicit HeadlessClock(engine::DateTime start) : _now(start) {}

    const engine::DateTime& Now() const { return _now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    engine::DateTime _now;
};

}  // namespace headless
