#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextureSet.h"

namespace content {

/// A small RGBA canvas the sprite recipes paint on: filled circles, rounded rectangles, polygons, thick
/// lines, rings and seven-segment digits, each smoothed by sampling every pixel 4 × 4 times and blended
/// over what is there. Coordinates are pixels from the top-left corner, y down, as in an image.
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
    using Inside = std::function<bool(float, float)>;
    void Fill(float x0, float y0, float x1, float y1, engine::Color color, const Inside& inside);
    void Blend(int x, int y, engine::Color color, float coverage);

    engine::TexturePixels _pixels;
};

}  // namespace content
