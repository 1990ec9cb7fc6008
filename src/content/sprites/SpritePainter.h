#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextureSet.h"

namespace content {

/// A small RGBA canvas the sprite recipes paint on: filled circles, rounded rectangles, polygons, thick
/// lines, rings and seven-segment digits, blended over what is there. Coordinates are pixels from the
/// top-left corner, y down, as in an image.
///
/// Edges are smoothed by sampling a pixel 4 × 4 times, but only where a shape's edge passes near the
/// pixel: every shape knows its distance to its own edge, so pixels well inside are filled whole and pixels
/// well outside are skipped without sampling. That keeps painting the whole catalogue cheap enough for
/// every test process that boots the interface.
///
/// Made by a recipe for one picture and handed over as the sprite's pixels with `Take`.
class SpritePainter {
public:
    SpritePainter(int width, int height);

    int Width() const { return _pixels.width; }
    int Height() const { return _pixels.height; }

    void Circle(float cx, float cy, float radius, engine::Color color);
    void Ellipse(float cx, float cy, float rx, float ry, engine::Color color);
    void Ring(float cx, float cy, float radius, float thickness, engine::Color color);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, engine::Color color);
    /// Only the edge of a rounded rectangle, `thickness` wide on its inside, leaving the middle untouched
    /// (a translucent panel keeps its own alpha inside its border).
    void RoundRectBorder(float x0, float y0, float x1, float y1, float radius, float thickness, engine::Color color);
    /// A closed polygon (even-odd rule).
    void Polygon(std::initializer_list<engine::Vector2> points, engine::Color color);
    void Polygon(const std::vector<engine::Vector2>& points, engine::Color color);
    /// A line with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color color);
    /// A five-point star.
    void Star(float cx, float cy, float outer, float inner, engine::Color color);
    /// Digits and a few letters (T, h) as seven-segment strokes in a cell `height` tall.
    void Label(const char* text, float x, float y, float height, float thickness, engine::Color color);

    /// The alpha of a pixel (0 outside the canvas).
    std::uint8_t AlphaAt(int x, int y) const;
    engine::TexturePixels Take() { return std::move(_pixels); }
    const engine::TexturePixels& Pixels() const { return _pixels; }

private:
    /// Paints `shape` over the pixels of its bounds. A shape tells whether a point is inside it and, for a
    /// pixel's centre, whether the whole pixel is surely inside (+1), surely outside (-1) or on its edge (0).
    template <class Shape>
    void Fill(float x0, float y0, float x1, float y1, engine::Color color, const Shape& shape);
    void Blend(int x, int y, engine::Color color, float coverage);

    engine::TexturePixels _pixels;
};

}  // namespace content
