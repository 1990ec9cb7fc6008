#pragma once

#include <optional>
#include <vector>

#include "backends/web/CanvasLayout.h"
#include "engine/input/InputEvent.h"

namespace web {

/// Turns the page's touches and mouse into the game's one finger. The first finger down on the game's
/// screen is the pointer until it lifts or is cancelled; other fingers are ignored meanwhile. The mouse is
/// the pointer only while its main button is held, as a finger would be. A press that starts on a bar is
/// dropped with its moves and release; a held finger dragged over a bar stays on the screen's edge.
///
/// Owned by the web backend, fed the page's events in order with CSS positions relative to the canvas, and
/// told the layout whenever the page resizes.
class TouchPointer {
public:
    /// The source of a press: one finger (by the browser's touch identifier) or the mouse.
    struct Source {
        bool mouse = false;
        long long touchId = 0;
        bool operator==(const Source&) const = default;
    };

    void SetLayout(const CanvasLayout& layout) { _layout = layout; }

    void Down(Source source, float cssX, float cssY, std::vector<engine::InputEvent>& out);
    void Move(Source source, float cssX, float cssY, std::vector<engine::InputEvent>& out);
    void Up(Source source, float cssX, float cssY, std::vector<engine::InputEvent>& out);
    /// The browser took the touch away (a system gesture, an alert) or the page lost focus: the finger
    /// lifts where it was.
    void Cancel(std::vector<engine::InputEvent>& out);

    bool Held() const { return _held.has_value(); }

private:
    void MoveTo(engine::Vector2 position, std::vector<engine::InputEvent>& out);

    CanvasLayout _layout;
    std::optional<Source> _held;
    engine::Vector2 _last{};
};

}  // namespace web
