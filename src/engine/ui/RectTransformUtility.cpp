/*
 * Turns screen points into a rectangle's local coordinates, and local coordinates into pixels of a
 * picture stretched over it. The containment test is built on the first conversion, whose result
 * is also in the form LocalPointToPixel takes. Each conversion yields nothing when its division
 * would have no usable result.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Matrix4x4.h"
#include "engine/scene/RectTransform.h"

namespace engine {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    // The plane z = 0 of the rectangle maps onto the screen through the x and y parts of its world matrix;
    // inverting that 2 × 2 map ignores depth, so a zero z scale does not hide the rectangle.
    const Matrix4x4& world = rect.LocalToWorldMatrix();
    const float a = world.Get(0, 0), b = world.Get(0, 1);
    const float c = world.Get(1, 0), d = world.Get(1, 1);
    const float det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    const float px = screenPoint.x - world.Get(0, 3);
    const float py = screenPoint.y - world.Get(1, 3);
    // Inverse of the 2 × 2 map: with a = d = 2, b = c = 0 and px = 10, local x is 20 / 4 = 5.
    const Vector2 local{(d * px - b * py) / det, (a * py - c * px) / det};
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return local;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint);
    return local && rect.GetRect().Contains(*local);
}

std::optional<PixelPoint> RectTransformUtility::LocalPointToPixel(const RectTransform& rect, Vector2 localPoint,
                                                                  int textureWidth, int textureHeight) {
    const Rect r = rect.GetRect();
    if (!(r.width > 0.0f) || !(r.height > 0.0f) || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
    // Measured from the lower-left corner: with r.x = -50 and width 200, local x 0 gives 0.25,
    // which is pixel 16 of 64.
    const float u = (localPoint.x - r.x) / r.width;
    const float v = (localPoint.y - r.y) / r.height;
    if (!std::isfinite(u) || !std::isfinite(v)) return std::nullopt;
    auto toPixel = [](float fraction, int size) {
        const float scaled = std::trunc(fraction * static_cast<float>(size));
        if (!(scaled > 0.0f)) return 0;
        // Compared before the cast, since converting a float beyond int's range is undefined; a
        // fraction of 1 on 64 pixels gives 63.
        if (scaled >= static_cast<float>(size - 1)) return size - 1;
        return static_cast<int>(scaled);
    };
    return PixelPoint{toPixel(u, textureWidth), toPixel(v, textureHeight)};
}

}  // namespace engine
