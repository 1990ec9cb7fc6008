// The record of the last time away: how long the player was gone and what the car earned meanwhile. The
// loader fills it while loading; the offline reward and return windows read it.
#pragma once

namespace game {

struct AwayEarnings {
    /// Seconds away counted at start-up (capped by the offline time the car allows).
    double Time = 0.0;
    /// The soft money those seconds earned.
    double Value = 0.0;

    /// The current game context's record.
    static AwayEarnings& Current();
};

}  // namespace game
