/*
 * Fits a logical screen into a canvas and converts between CSS pixels, canvas pixels and logical
 * pixels. Compute does the fitting once and stores the scale, the viewport and the safe area; the
 * other methods only read those results. CSS y runs down from the top, while canvas and logical y
 * run up from the bottom, so the pointer conversions flip y and Scissor does not.
 */
#include "backends/web/CanvasLayout.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace canvas_layout_detail {

// A size or ratio the page could not measure (zero, negative, not a number) counts as the smallest sane one.
float AtLeast(float value, float least) {
    // The comparison is false for a NaN, so `least` comes back; std::max(value, least) would let
    // the NaN through.
    return value >= least ? value : least;
}

int RoundPixel(float value) {
    // The clamp keeps the value within what an int holds before the conversion. Halves round away
    // from zero, so 2.5 gives 3.
    return static_cast<int>(std::lround(std::clamp(value, -1.0e7f, 1.0e7f)));
}

float NonNegative(float value) {
    return value > 0.0f ? value : 0.0f;
}

}  // namespace canvas_layout_detail

CanvasLayout CanvasLayout::Compute(float cssWidth, float cssHeight, float devicePixelRatio, SafeInsets insets,
                                   float logicalWidth, float logicalHeight) {
    namespace d = canvas_layout_detail;
    CanvasLayout layout;
    layout._logicalWidth = d::AtLeast(logicalWidth, 1.0f);
    layout._logicalHeight = d::AtLeast(logicalHeight, 1.0f);
    layout._cssToCanvas = d::AtLeast(devicePixelRatio, 0.25f);
    // At least one pixel, even for a page of size zero, so the scale stays above zero and can be
    // divided by later.
    layout._canvasWidth = std::max(1, d::RoundPixel(d::AtLeast(cssWidth, 0.0f) * layout._cssToCanvas));
    layout._canvasHeight = std::max(1, d::RoundPixel(d::AtLeast(cssHeight, 0.0f) * layout._cssToCanvas));
    const auto canvasWidth = static_cast<float>(layout._canvasWidth);
    const auto canvasHeight = static_cast<float>(layout._canvasHeight);
    // The smaller ratio lets the whole logical screen fit. A 320 × 480 screen on a 1170 × 2532
    // canvas has ratios 3.656 and 5.275, so it takes 3.656 and covers 1170 × 1755.
    layout._scale = std::min(canvasWidth / layout._logicalWidth, canvasHeight / layout._logicalHeight);
    const int width = std::clamp(d::RoundPixel(layout._logicalWidth * layout._scale), 1, layout._canvasWidth);
    const int height = std::clamp(d::RoundPixel(layout._logicalHeight * layout._scale), 1, layout._canvasHeight);
    // Halving drops the odd pixel, which then falls to the top or right bar: 777 spare rows give
    // 388 below and 389 above.
    layout._viewport = {(layout._canvasWidth - width) / 2, (layout._canvasHeight - height) / 2, width, height};

    // Each inset in canvas pixels, less the bar on its side, in logical pixels.
    const PixelRect& v = layout._viewport;
    const float barLeft = static_cast<float>(v.x);
    const float barRight = canvasWidth - static_cast<float>(v.x + v.width);
    const float barBottom = static_cast<float>(v.y);
    const float barTop = canvasHeight - static_cast<float>(v.y + v.height);
    const float left =
        std::min(d::NonNegative(insets.left * layout._cssToCanvas - barLeft) / layout._scale, layout._logicalWidth);
    // Capped by what the left inset leaves, so oversized insets shrink the safe area to zero
    // width, never below.
    const float right = std::min(d::NonNegative(insets.right * layout._cssToCanvas - barRight) / layout._scale,
                                 layout._logicalWidth - left);
    const float bottom = std::min(d::NonNegative(insets.bottom * layout._cssToCanvas - barBottom) / layout._scale,
                                  layout._logicalHeight);
    const float top = std::min(d::NonNegative(insets.top * layout._cssToCanvas - barTop) / layout._scale,
                               layout._logicalHeight - bottom);
    layout._safeArea = {left, bottom, layout._logicalWidth - left - right, layout._logicalHeight - bottom - top};
    return layout;
}

std::optional<engine::Vector2> CanvasLayout::ToLogical(float cssX, float cssY) const {
    const float x = cssX * _cssToCanvas - static_cast<float>(_viewport.x);
    // The page's y runs down from the canvas's top; the viewport's top edge is that far below it.
    const float top = static_cast<float>(_canvasHeight - _viewport.y - _viewport.height);
    const float y = cssY * _cssToCanvas - top;
    // The negated comparisons also reject a NaN. The far edges are exclusive, so a point exactly
    // on the viewport's right edge counts as on the bar.
    if (!(x >= 0.0f) || !(y >= 0.0f) || x >= static_cast<float>(_viewport.width) ||
        y >= static_cast<float>(_viewport.height))
        return std::nullopt;
    return ToLogicalClamped(cssX, cssY);
}

engine::Vector2 CanvasLayout::ToLogicalClamped(float cssX, float cssY) const {
    const float top = static_cast<float>(_canvasHeight - _viewport.y - _viewport.height);
    float x = (cssX * _cssToCanvas - static_cast<float>(_viewport.x)) / _scale;
    float y = (cssY * _cssToCanvas - top) / _scale;
    // Not a number (a page that measured nothing) lands on the corner rather than anywhere.
    if (!(x >= 0.0f)) x = 0.0f;
    if (!(y >= 0.0f)) y = 0.0f;
    // The logical pixel under the point, and its centre, as the desktop reports a pointer.
    const float column = std::min(std::floor(x), _logicalWidth - 1.0f);
    // The last row is the limit for points below the screen and for a division that rounds up to
    // the full height.
    const float row = std::min(std::floor(y), _logicalHeight - 1.0f);
    return {column + 0.5f, _logicalHeight - row - 0.5f};
}

PixelRect CanvasLayout::Scissor(const engine::Rect& clip) const {
    namespace d = canvas_layout_detail;
    const auto vx = static_cast<float>(_viewport.x);
    const auto vy = static_cast<float>(_viewport.y);
    // Each edge is rounded on its own rather than from a rounded width, so two clips sharing an
    // edge meet without a gap or an overlap.
    const int left = std::max(_viewport.x, d::RoundPixel(vx + clip.XMin() * _scale));
    const int right = std::min(_viewport.x + _viewport.width, d::RoundPixel(vx + clip.XMax() * _scale));
    const int bottom = std::max(_viewport.y, d::RoundPixel(vy + clip.YMin() * _scale));
    const int top = std::min(_viewport.y + _viewport.height, d::RoundPixel(vy + clip.YMax() * _scale));
    // Clips outside the viewport come out with crossed edges; zero sizes keep a negative width or
    // height from reaching the caller.
    if (right <= left || top <= bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace web
