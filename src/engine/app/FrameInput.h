#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/time/DateTime.h"

namespace engine {

/// Everything a backend hands the engine for one frame: the frame's real duration, the wall clock at the
/// frame, and the platform events that arrived since the last frame, in order.
struct FrameInput {
    double unscaledDeltaTime = 1.0 / 60.0;
    DateTime wallNow{};
    std::vector<InputEvent> events;
};

}  // namespace engine
