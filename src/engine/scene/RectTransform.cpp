/*
 * Works out a rectangle's size and pivot position from its anchors, pivot, anchored position and
 * size delta whenever they are asked for, so no derived value here can go stale. Sizes come down
 * the hierarchy: GetRect asks ParentRect, which asks the parent's own GetRect, until a canvas
 * rectangle or an empty one ends the chain. The setters store a layout value, or solve for the one
 * that gives the wanted result, and then mark the transform dirty.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _anchoredPosition(other._anchoredPosition),
      _sizeDelta(other._sizeDelta) {}

std::unique_ptr<Component> RectTransform::Clone() const {
    return std::make_unique<RectTransform>(*this);
}

// Every layout value moves this rectangle's children too (they lay out in it), hence the subtree marks.
void RectTransform::SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    MarkDirty();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    MarkDirty();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    MarkDirty();
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    // The anchor span scales with the parent and the size delta is added to it: in a parent 1080
    // wide, anchors 0 and 1 with a delta of -40 give 1040, and a pivot of 0.5 puts the left edge
    // at -520.
    const Vector2 size = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    // The position takes up the part of the change that keeps OffsetMax fixed. With size 100,
    // pivot 0.5 and position 0, moving the offset from -50 to -30 gives size 80 and position 10,
    // so the upper offset stays 50.
    _sizeDelta -= change;
    _anchoredPosition += Vector2::Scale(change, Vector2::One() - _pivot);
    MarkDirty();
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Vector2::Scale(change, _pivot);
    MarkDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().Size();
    if (axis == Axis::Horizontal) {
        // GetRect solved for the size delta: 600 wide between anchors 0.25 and 0.75 of a 1080
        // parent needs 600 - 540 = 60.
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
    MarkDirty();
}

Rect RectTransform::ParentRect() const {
    const engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return Scene::DEFAULT_CANVAS_RECT;
    const engine::GameObject* parent = owner->_parent;
    if (parent == nullptr) return owner->Scene().CanvasRect();
    if (parent->_rectTransform != nullptr) return parent->_rectTransform->GetRect();
    return Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 low = parent.Min() + Vector2::Scale(_anchorMin, parent.Size());
    const Vector2 high = parent.Min() + Vector2::Scale(_anchorMax, parent.Size());
    // The pivot picks a point between the two anchors; when the anchors coincide, it has no effect
    // here.
    return low + Vector2::Scale(high - low, _pivot);
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorReference() + _anchoredPosition, _localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The inverse of LocalPosition. Only z is kept as given.
    _anchoredPosition = position.ToVector2() - AnchorReference();
    _localPosition.z = position.z;
    MarkDirty();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Matrix4x4& world = LocalToWorldMatrix();
    return {world.MultiplyPoint3x4({r.XMin(), r.YMin(), 0.0f}), world.MultiplyPoint3x4({r.XMin(), r.YMax(), 0.0f}),
            world.MultiplyPoint3x4({r.XMax(), r.YMax(), 0.0f}), world.MultiplyPoint3x4({r.XMax(), r.YMin(), 0.0f})};
}

Rect RectTransform::WorldRect() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    // Starting from a real corner instead of zero keeps the origin out of the result.
    Vector2 low = corners[0].ToVector2();
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, corner.ToVector2());
        high = Vector2::Max(high, corner.ToVector2());
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace engine
