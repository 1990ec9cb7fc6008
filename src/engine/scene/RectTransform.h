#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The transform of an interface object: a rectangle laid out inside its parent's rectangle by anchors,
/// a pivot, an anchored position and a size delta. Interface world space is the logical screen in pixels
/// (1080 x 1920, origin bottom left, y up).
///
/// Made by its `GameObject` in place of a plain transform (a creation flag, or `AddRectTransform`). The
/// anchors are fractions of the parent rectangle; `AnchoredPosition` is where the pivot sits relative to
/// the anchors' reference point, and `SizeDelta` is how much bigger the rectangle is than the span between
/// its anchors. A RectTransform at the root lays out inside the scene's canvas rectangle; one under a plain
/// transform lays out inside an empty rectangle at its parent's origin. The local x and y position are
/// derived from these values, so setting the position (local or world) moves the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform& other);
    std::unique_ptr<Component> Clone() const override;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    /// The point the rectangle is placed, rotated and scaled by, as fractions of its own size.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);

    /// The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    /// The lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Moves the lower-left corner and keeps the upper-right one.
    void SetOffsetMin(Vector2 offset);
    /// The upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    /// Moves the upper-right corner and keeps the lower-left one.
    void SetOffsetMax(Vector2 offset);
    /// Makes the rectangle `size` wide or high with the current anchors, keeping the pivot where it is.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle this one is laid out in, in the parent's local space.
    Rect ParentRect() const;
    /// The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The smallest world-space (screen pixel) rectangle around the corners.
    Rect WorldRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    /// Where the pivot sits, in the parent's space, when the anchored position is zero.
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
