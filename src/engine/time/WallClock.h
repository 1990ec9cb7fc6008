#pragma once

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

namespace engine {

/// The player's wall clock as the game sees it: a civil local date-time with a fractional second and no zone.
///
/// Owned by the `Engine`. The engine sets it from each frame's input before any game code runs in that frame,
/// so every read within one frame sees the same moment. The game never reads a real clock: the desktop feeds
/// the system's local time, headless a scripted clock, and tests set it directly.
class WallClock {
public:
    DateTime Now() const { return _now; }

    /// An impossible date (a backend bug or a broken script) is refused with an error, and the clock keeps its
    /// last moment rather than handing the game a date it cannot count with.
    void Set(const DateTime& now) {
        if (now.IsValid()) {
            _now = now;
            return;
        }
        Log::Error("wall clock: refused the impossible date " + now.ToIso());
    }

    /// Moves the clock now, within the frame (a script's clock move, seen at once by a save that follows it).
    void Advance(double seconds) { Set(_now.AddSeconds(seconds)); }

private:
    DateTime _now;
};

}  // namespace engine
