/*
 * A small state machine over the held flag and the last position sent. A press must land on the
 * screen to set the flag, and moves and releases do nothing while it is clear. While it is set,
 * positions are clamped to the screen.
 */
#include "backends/sdl/PointerTracker.h"

namespace sdl {

std::optional<engine::Vector2> PointerTracker::ToScreen(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return std::nullopt;
    return ClampToScreen(x, y);
}

engine::Vector2 PointerTracker::ClampToScreen(int x, int y) const {
    const int cx = x < 0 ? 0 : (x >= _width ? _width - 1 : x);
    const int cy = y < 0 ? 0 : (y >= _height ? _height - 1 : y);
    // On a 1080 by 1920 screen, pixel (0, 0) becomes (0.5, 1919.5) and pixel (1079, 1919) becomes
    // (1079.5, 0.5).
    return {static_cast<float>(cx) + 0.5f, static_cast<float>(_height - cy) - 0.5f};
}

void PointerTracker::ButtonDown(int x, int y, std::vector<engine::InputEvent>& out) {
    if (_held) return;  // a second press source while one is down: the one finger is already on the screen
    const std::optional<engine::Vector2> position = ToScreen(x, y);
    if (!position) return;
    _held = true;
    _last = *position;
    out.push_back(engine::InputEvent::PointerDown(*position));
}

void PointerTracker::Motion(int x, int y, std::vector<engine::InputEvent>& out) {
    if (!_held) return;
    MoveTo(ClampToScreen(x, y), out);
}

void PointerTracker::ButtonUp(int x, int y, std::vector<engine::InputEvent>& out) {
    if (!_held) return;
    // The release event carries no position, so a last move has to come before it.
    MoveTo(ClampToScreen(x, y), out);
    _held = false;
    out.push_back(engine::InputEvent::PointerUp());
}

void PointerTracker::Cancel(std::vector<engine::InputEvent>& out) {
    if (!_held) return;
    _held = false;
    out.push_back(engine::InputEvent::PointerUp());
}

void PointerTracker::MoveTo(engine::Vector2 position, std::vector<engine::InputEvent>& out) {
    // Motion over a bar can clamp to the same point again and then adds no event.
    if (position == _last) return;
    _last = position;
    out.push_back(engine::InputEvent::PointerMove(position));
}

}  // namespace sdl
