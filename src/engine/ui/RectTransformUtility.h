#pragma once

#include <optional>

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

/// A pixel of a picture, counted from its bottom-left corner.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

/// Conversions between the logical screen and interface rectangles.
///
/// Interface world space is the screen in pixels, so a screen point is a world point at z = 0. The
/// conversions use the rectangle's full world transform (animated scales and rotations included) and treat
/// the rectangle as flat: a rectangle scaled to nothing along x or y covers no point at all.
class RectTransformUtility {
public:
    /// The screen point in the rectangle's local space (relative to its pivot), or nothing when the
    /// rectangle is collapsed.
    static std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
    /// Whether the rectangle covers the screen point (its left and bottom edges count, the right and top
    /// ones do not).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    /// The pixel of a `textureWidth` × `textureHeight` picture stretched over the rectangle that lies under
    /// a local point. The point is taken from the rectangle's lower-left corner, not its pivot, and the
    /// pixel is clamped into the picture, so a point on or past an edge reads the edge pixel. Nothing for a
    /// rectangle or picture without area.
    static std::optional<PixelPoint> LocalPointToPixel(const RectTransform& rect, Vector2 localPoint, int textureWidth,
                                                       int textureHeight);
};

}  // namespace engine
