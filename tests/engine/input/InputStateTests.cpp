/*
 * Feeds lists of input events to the input state one frame at a time and checks what it reports
 * after each. Down and up are true only in the frame their event arrives, while held and the
 * position carry over from frame to frame.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

namespace input_test {

using engine::InputEvent;
using engine::Vector2;

TEST(InputState, PointerEdgesHoldAndPositionFrameByFrame) {
    struct Frame {
        std::vector<InputEvent> events;
        bool down, up, held;
        Vector2 position, delta;
    };
    // Each row builds on the state left by the rows before it, so their order matters. A press
    // jumps to its position with a delta of 0, while a move from {100, 200} to {110, 190} gives
    // {10, -10}. A press and release within one frame report both edges yet leave nothing held, so
    // a quick tap is not lost.
    const std::vector<Frame> frames = {
        {{}, false, false, false, {0, 0}, {0, 0}},
        {{InputEvent::PointerDown({100, 200})}, true, false, true, {100, 200}, {0, 0}},
        {{InputEvent::PointerMove({110, 190})}, false, false, true, {110, 190}, {10, -10}},
        {{}, false, false, true, {110, 190}, {0, 0}},
        {{InputEvent::PointerUp()}, false, true, false, {110, 190}, {0, 0}},
        {{}, false, false, false, {110, 190}, {0, 0}},  // the position stays after release
        {{InputEvent::PointerDown({5, 5}), InputEvent::PointerUp()}, true, true, false, {5, 5}, {0, 0}},
        {{InputEvent::PointerUp()}, false, false, false, {5, 5}, {0, 0}},  // a release with nothing held
    };
    engine::InputState input;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        input.BeginFrame(f.events);
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(input.PointerDown(), f.down);
        EXPECT_EQ(input.PointerUp(), f.up);
        EXPECT_EQ(input.PointerHeld(), f.held);
        EXPECT_FLOAT_EQ(input.PointerPosition().x, f.position.x);
        EXPECT_FLOAT_EQ(input.PointerPosition().y, f.position.y);
        EXPECT_FLOAT_EQ(input.PointerDelta().x, f.delta.x);
        EXPECT_FLOAT_EQ(input.PointerDelta().y, f.delta.y);
    }
}

TEST(InputState, KeysReadDownOnlyInTheFrameOfThePress) {
    engine::InputState input;
    input.BeginFrame({InputEvent::KeyDown(engine::Key::P), InputEvent::KeyDown(engine::Key::F12)});
    EXPECT_TRUE(input.GetKeyDown(engine::Key::P));
    EXPECT_TRUE(input.GetKeyDown(engine::Key::F12));
    EXPECT_FALSE(input.GetKeyDown(engine::Key::S));
    // An empty frame is enough to clear the press; no release event is needed.
    input.BeginFrame({});
    EXPECT_FALSE(input.GetKeyDown(engine::Key::P));
}

}  // namespace input_test
