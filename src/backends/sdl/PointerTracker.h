#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace sdl {

/// Turns the mouse, or a finger (which SDL hands over as the mouse), into the game's one pointer, the way
/// a finger works on a phone: the pointer exists only while the left button is held.
///
/// Owned by the `SdlBackend`, fed with every left-button and motion event in order. Positions come in as
/// SDL reports them once the renderer has a logical size: logical pixels with the origin at the top left,
/// and outside the logical screen over a letterbox bar. They go out as the game reads them: the pixel's
/// centre with y flipped, origin bottom left. A press that starts on a bar is dropped together with its
/// moves and its release; a held pointer dragged over a bar stays on the screen's edge.
class PointerTracker {
public:
    PointerTracker(int logicalWidth, int logicalHeight) : _width(logicalWidth), _height(logicalHeight) {}

    void ButtonDown(int x, int y, std::vector<engine::InputEvent>& out);
    void Motion(int x, int y, std::vector<engine::InputEvent>& out);
    void ButtonUp(int x, int y, std::vector<engine::InputEvent>& out);
    /// The window lost the pointer while it was held (focus went elsewhere): the finger lifts where it was,
    /// so no press is left hanging.
    void Cancel(std::vector<engine::InputEvent>& out);

    bool Held() const { return _held; }

    /// The game position of a logical pixel, or nothing when the pixel lies on a bar.
    std::optional<engine::Vector2> ToScreen(int x, int y) const;
    /// The game position of the nearest pixel of the logical screen.
    engine::Vector2 ClampToScreen(int x, int y) const;

private:
    void MoveTo(engine::Vector2 position, std::vector<engine::InputEvent>& out);

    int _width;
    int _height;
    bool _held = false;
    engine::Vector2 _last{};
};

}  // namespace sdl
