#pragma once

#include <array>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// What the game reads of the player's input in the current frame: one pointer (the finger, or the mouse
/// while its left button is held) and the keys pressed down in this frame.
///
/// Owned by the `Engine`, rebuilt at the start of every frame from that frame's events. The pointer's
/// position is kept after release, so code that looks at it after the finger lifted still sees where it was.
/// A press and a release may both fall in one frame; the edges then both read true.
class InputState {
public:
    /// Applies the frame's pointer and key events (focus events are the engine's business).
    void BeginFrame(const std::vector<InputEvent>& events);

    bool PointerDown() const { return _down; }
    bool PointerUp() const { return _up; }
    bool PointerHeld() const { return _held; }
    Vector2 PointerPosition() const { return _position; }
    /// Movement of the pointer during this frame.
    Vector2 PointerDelta() const { return _delta; }

    bool GetKeyDown(Key key) const { return _keysDown[static_cast<std::size_t>(key)]; }

private:
    bool _down = false;
    bool _up = false;
    bool _held = false;
    Vector2 _position{};
    Vector2 _delta{};
    std::array<bool, KEY_COUNT> _keysDown{};
};

}  // namespace engine
