#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace web {

/// The page's insets that a notch, a cut-out or a rounded corner hides, in CSS pixels.
struct SafeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

/// A rectangle of the canvas's own pixels as WebGL takes it for the viewport and the scissor: origin at the
/// canvas's bottom left, whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Where the game's logical portrait screen sits on the page: the canvas fills the page at the device's
/// pixel ratio, and the logical screen is scaled uniformly into it and centred, with bars on the two sides
/// the shapes leave over (top and bottom on a tall phone, left and right in landscape).
///
/// A value made by the web backend whenever the page's size, pixel ratio or insets change; it maps touches
/// to logical pixels, the draw list's clips to scissor rectangles, and the page's insets to the game's safe
/// area.
class CanvasLayout {
public:
    static CanvasLayout Compute(float cssWidth, float cssHeight, float devicePixelRatio, SafeInsets insets,
                                float logicalWidth, float logicalHeight);

    /// The canvas's size in its own pixels (at least 1 × 1).
    int CanvasWidth() const { return _canvasWidth; }
    int CanvasHeight() const { return _canvasHeight; }
    /// Where the logical screen is drawn on the canvas.
    PixelRect Viewport() const { return _viewport; }
    float LogicalWidth() const { return _logicalWidth; }
    float LogicalHeight() const { return _logicalHeight; }
    /// Canvas pixels per logical pixel.
    float Scale() const { return _scale; }

    /// The logical position under a point of the page (CSS pixels from the canvas's top left), the pixel's
    /// centre with the origin bottom left; nothing when the point lies on a bar.
    std::optional<engine::Vector2> ToLogical(float cssX, float cssY) const;
    /// The same, with a point on a bar taken to the nearest edge of the logical screen.
    engine::Vector2 ToLogicalClamped(float cssX, float cssY) const;

    /// The canvas pixels a clip of the draw list (logical pixels, origin bottom left) covers, edges rounded
    /// to the nearest pixel and kept inside the viewport; an empty rectangle when nothing is left.
    PixelRect Scissor(const engine::Rect& clip) const;

    /// The part of the logical screen the page's insets leave visible: an inset that the bars already cover
    /// takes nothing from the game.
    engine::Rect SafeArea() const { return _safeArea; }

private:
    float _cssToCanvas = 1.0f;
    int _canvasWidth = 1;
    int _canvasHeight = 1;
    PixelRect _viewport;
    float _scale = 1.0f;
    float _logicalWidth = 1.0f;
    float _logicalHeight = 1.0f;
    engine::Rect _safeArea;
};

}  // namespace web
