#pragma once

#include <vector>

#include "backends/headless/HeadlessClock.h"
#include "engine/app/FrameInput.h"

namespace headless {

/// The headless platform: exact frames of 1/fps seconds (a fast simulation runs more frames per second of
/// real time, never bigger steps) and a scripted wall clock that advances with each frame's unscaled delta.
/// Never links a window system, so it is also the web core's platform.
class HeadlessBackend {
public:
    HeadlessBackend(int fps, engine::DateTime start) : _frameSeconds(1.0 / fps), _clock(start) {}

    /// The next frame's input: its delta, the wall clock at the frame and the given events. The clock then
    /// moves on by one frame.
    engine::FrameInput NextFrame(std::vector<engine::InputEvent> events);

    HeadlessClock& Clock() { return _clock; }
    double FrameSeconds() const { return _frameSeconds; }

private:
    double _frameSeconds;
    HeadlessClock _clock;
};

}  // namespace headless
