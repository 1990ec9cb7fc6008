#pragma once

#include <optional>

namespace web {

/// The browser hands the page one animation frame per refresh of the display (60, 90, 120 a second, or
/// none while the tab is hidden); the game runs at its own target rate. Told the time of each animation
/// frame, the pacer says whether the game's next frame is due, and its delta.
///
/// Game frames are due on a grid of the target's period, and an animation frame runs the game when it
/// comes no more than a quarter of a period before the next one is due: a 60 Hz display runs every
/// animation frame at 60 frames a second, a 120 Hz one every second, a 90 Hz one two in three, and a
/// display a little slower than the target runs every one. A delta is clamped to `maxDeltaSeconds`, so coming back
/// to a tab after a long time does not leap the game ahead.
class AnimationFramePacer {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    explicit AnimationFramePacer(double maxDeltaSeconds = 1.0 / 3.0) : _maxDelta(maxDeltaSeconds) {}

    /// The delta of the game frame due at `nowSeconds`, or nothing when this animation frame is skipped.
    /// The first call runs a frame of one target period.
    std::optional<double> Tick(double nowSeconds, int targetFrameRate);
    /// The next frame is measured from `nowSeconds` (after the tab comes back, or a frame run outside the
    /// animation loop).
    void Restart(double nowSeconds);

private:
    double _maxDelta;
    std::optional<double> _last;
    double _due = 0.0;
};

}  // namespace web
