/*
 * Reduces presses from several sources to one pointer: a press that lands on the logical screen
 * claims the hold, and other sources are ignored until it ends. The last position sent is
 * remembered, so a move goes out only when the place has changed.
 */
#include "backends/web/TouchPointer.h"

namespace web {

void TouchPointer::Down(Source source, float cssX, float cssY, std::vector<engine::InputEvent>& out) {
    if (_held) return;  // the one finger is already on the screen
    const std::optional<engine::Vector2> position = _layout.ToLogical(cssX, cssY);
    if (!position) return;
    _held = source;
    _last = *position;
    out.push_back(engine::InputEvent::PointerDown(*position));
}

void TouchPointer::Move(Source source, float cssX, float cssY, std::vector<engine::InputEvent>& out) {
    if (!_held || !(*_held == source)) return;
    MoveTo(_layout.ToLogicalClamped(cssX, cssY), out);
}

void TouchPointer::Up(Source source, float cssX, float cssY, std::vector<engine::InputEvent>& out) {
    if (!_held || !(*_held == source)) return;
    // PointerUp carries no position, so the final place goes out first, as a move made while the
    // pointer is still down.
    MoveTo(_layout.ToLogicalClamped(cssX, cssY), out);
    _held.reset();
    out.push_back(engine::InputEvent::PointerUp());
}

void TouchPointer::Cancel(std::vector<engine::InputEvent>& out) {
    if (!_held) return;
    _held.reset();
    out.push_back(engine::InputEvent::PointerUp());
}

void TouchPointer::MoveTo(engine::Vector2 position, std::vector<engine::InputEvent>& out) {
    if (position == _last) return;
    _last = position;
    out.push_back(engine::InputEvent::PointerMove(position));
}

}  // namespace web
