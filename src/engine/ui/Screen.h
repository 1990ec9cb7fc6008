#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

/// The screen the interface lays out on, in logical pixels (origin bottom left), and the part of it that
/// no notch, cut-out or rounded corner hides.
///
/// Held by the `UiSystem`; the backend sets it before the first frame. Every backend presents the same
/// logical 1080 × 1920 portrait screen unless told otherwise (tests simulate other devices); the desktop's
/// safe area is the whole screen.
class Screen {
public:
    static constexpr float LOGICAL_WIDTH = 1080.0f;
    static constexpr float LOGICAL_HEIGHT = 1920.0f;

    float Width() const { return _width; }
    float Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    /// The safe area in pixels.
    Rect SafeArea() const { return _safeArea; }

    /// Changes the size; the safe area becomes the whole new screen.
    void SetSize(float width, float height) {
        _width = width;
        _height = height;
        _safeArea = {0.0f, 0.0f, width, height};
    }
    void SetSafeArea(Rect area) { _safeArea = area; }

private:
    float _width = LOGICAL_WIDTH;
    float _height = LOGICAL_HEIGHT;
    Rect _safeArea{0.0f, 0.0f, LOGICAL_WIDTH, LOGICAL_HEIGHT};
};

}  // namespace engine
