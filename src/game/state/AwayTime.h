#pragma once

#include <optional>

#include "engine/time/DateTime.h"

namespace game {

/// How long the player was away at this start: the span from the save time of the snapshot loading read to
/// the wall clock now, capped, and nothing at all when the clock was set back before the save.
///
/// A static facade used by the loader's offline step. The snapshot time comes from the save; a test may
/// stand a snapshot time in for the save of the current game context (kept in that context), so the
/// start-up count can be driven without writing a save and waiting.
class AwayTime {
public:
    /// Seconds from `saved` to `now`, at most `capSeconds` (a cap below 0 counts as 0). Nothing when the span
    /// is negative (the clock was set back) or not a number.
    static std::optional<double> Measure(const engine::DateTime& saved, const engine::DateTime& now, double capSeconds);

    /// The save time of the snapshot loading read; nothing on a first start or when the save was unreadable.
    static std::optional<engine::DateTime> LoadedSnapshotTime();

    /// Stands `time` in for the loaded snapshot's save time in the current context; nothing means "no
    /// snapshot was read". `Reset` goes back to asking the save.
    static void SetSnapshotTimeForTests(std::optional<engine::DateTime> time);
    static void ResetSnapshotTimeForTests();
};

}  // namespace game
