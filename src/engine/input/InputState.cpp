/*
 * Folds one frame's event list into state that can be polled. The press and release edges and the
 * key flags start false in each call, while the held flag and the position carry over from the
 * frame before.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::BeginFrame(const std::vector<InputEvent>& events) {
    _down = false;
    _up = false;
    _keysDown.fill(false);
    // Taken before the loop, so the delta spans all of the frame's moves.
    const Vector2 start = _position;
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                _down = true;
                _held = true;
                _position = e.position;
                break;
            case InputEvent::Type::PointerMove:
                _position = e.position;
                break;
            case InputEvent::Type::PointerUp:
                // A release without a press before it raises no edge.
                if (_held) _up = true;
                _held = false;
                break;
            case InputEvent::Type::KeyDown:
                _keysDown[static_cast<std::size_t>(e.key)] = true;
                break;
            case InputEvent::Type::Focus:
                break;
        }
    }
    // A fresh press is not a movement: the delta counts only while the pointer stays down.
    _delta = _down ? Vector2{} : Vector2{_position.x - start.x, _position.y - start.y};
}

}  // namespace engine
