#pragma once

namespace sdl {

/// The desktop's frame timing: how long to sleep so that frames begin at the game's target rate, and the
/// real delta each frame hands the engine.
///
/// Owned by the `SdlBackend`; told the time (seconds of a monotonic clock) when the first frame begins,
/// then asked after each frame how long to wait and, when the next frame begins, its delta. Frames are
/// scheduled on a fixed grid so that sleeping a little long is made up by the next frame; a frame that is
/// more than one period late (the window dragged, the machine busy) restarts the grid instead of bursting
/// to catch up. A delta is clamped to `maxDeltaSeconds` so that one stall does not leap the game ahead.
class FramePacer {
public:
    /// The rate used while the game asks for none (0 or less).
    static constexpr int DEFAULT_FRAME_RATE = 60;

    explicit FramePacer(double maxDeltaSeconds = 1.0 / 3.0) : _maxDelta(maxDeltaSeconds) {}

    void Start(double nowSeconds);
    /// Seconds to sleep from `nowSeconds` before the next frame at `targetFrameRate`.
    double SecondsToWait(double nowSeconds, int targetFrameRate);
    /// The next frame begins at `nowSeconds`: the seconds since the last one began, clamped to
    /// [0, maxDeltaSeconds].
    double NextFrame(double nowSeconds);

    double MaxDeltaSeconds() const { return _maxDelta; }

private:
    double _maxDelta;
    double _scheduled = 0.0;
    double _lastStart = 0.0;
};

}  // namespace sdl
