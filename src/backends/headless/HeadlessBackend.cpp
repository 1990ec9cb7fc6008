/*
 * Supplies frames of fixed length, advancing the clock only after reading it, so the first carries
 * the starting time.
 */
#include "backends/headless/HeadlessBackend.h"

namespace headless {

engine::FrameInput HeadlessBackend::NextFrame(std::vector<engine::InputEvent> events) {
    engine::FrameInput input;
    input.unscaledDeltaTime = _frameSeconds;
    input.wallNow = _clock.Now();
    input.events = std::move(events);
    _clock.Advance(_frameSeconds);
    return input;
}

}  // namespace headless
