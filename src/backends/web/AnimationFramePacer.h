#pragma once

#include <optional>

namespace web {

/// The browser hands the page one animation frame per refresh of the display (60, 90, 120 a second, or
/// none while the tab is hidden); the game runs at its own target rate. Told the time of each animation
/// frame, the pacer says whether the game's next frame is due, and its delta.
///
/// A frame is due once most of the target period has passed since the last one ran, so a 60 Hz display
/// runs every animation frame at 60 frames a second, a 120 Hz one every second, and a display a little
/// slower than the target still runs every one. A delta is clamped to `maxDeltaSeconds`, so coming back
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
};

}  // namespace web
