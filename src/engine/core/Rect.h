#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: `x`, `y` is its minimum corner (bottom left on the screen, where y points
/// up), `width` and `height` its size.
///
/// A plain value type. `Contains` treats the rectangle as half-open, [xMin, xMax) x [yMin, yMax), so two
/// rectangles that share an edge never both contain a point on it.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    /// Whether the two rectangles share an area (touching edges do not count).
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
