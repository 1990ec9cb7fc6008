/*
 * Places the active children of a container from its top-left corner and, when asked, resizes the
 * container to the space they took. UpdateLayout gathers the children, places each through
 * PlaceTopLeft while working out the extent, and applies that extent last. Column and row children
 * are measured as they stand, so nested layouts have to be resolved before their parent.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace layout_group_detail {

// Pins `child` with its top-left corner at (x, -y) from the container's top-left corner.
void PlaceTopLeft(RectTransform& child, float x, float y, Vector2 size) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // The anchored position locates the pivot, not the corner, so the pivot's offset is added, and
    // y is negated because it grows upward. With x 10, y 20, size 100 by 40 and a centred pivot
    // this gives (60, -40).
    child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
}

}  // namespace layout_group_detail

void LayoutGroup::UpdateLayout() {
    RectTransform* self = GameObject().GetRectTransform();
    if (self == nullptr) return;
    std::vector<RectTransform*> children;
    const engine::Transform& t = GameObject().Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->GameObject();
        if (child.ActiveSelf() && child.GetRectTransform() != nullptr) children.push_back(child.GetRectTransform());
    }

    float extent = 0.0f;  // along the stacking direction, padding included
    switch (_kind) {
        case Kind::Vertical: {
            float y = _padding.top;
            for (std::size_t i = 0; i < children.size(); ++i) {
                // Measured before the anchors collapse, because a stretched child's size depends
                // on them.
                const Vector2 size = children[i]->GetRect().Size();
                layout_group_detail::PlaceTopLeft(*children[i], _padding.left, y, size);
                // No gap follows the last child: heights 20 and 30 with spacing 5 add 55 to the
                // padding.
                y += size.y + (i + 1 < children.size() ? _spacing : 0.0f);
            }
            extent = y + _padding.bottom;
            break;
        }
        case Kind::Horizontal: {
            float x = _padding.left;
            for (std::size_t i = 0; i < children.size(); ++i) {
                const Vector2 size = children[i]->GetRect().Size();
                layout_group_detail::PlaceTopLeft(*children[i], x, _padding.top, size);
                x += size.x + (i + 1 < children.size() ? _spacing : 0.0f);
            }
            extent = x + _padding.right;
            break;
        }
        case Kind::Grid: {
            int columns = _columns;
            if (columns <= 0) {
                const float inner = self->GetRect().width - _padding.left - _padding.right;
                const float step = _cellSize.x + _spacing;
                // n cells need only n - 1 gaps, so one spacing is added before dividing: inner
                // 320, cell 100 and spacing 10 give 330 / 110 = 3 columns.
                columns = step > 0.0f ? static_cast<int>(std::floor((inner + _spacing) / step)) : 1;
                if (columns < 1) columns = 1;
            }
            int rows = 0;
            for (std::size_t i = 0; i < children.size(); ++i) {
                const int column = static_cast<int>(i) % columns;
                const int row = static_cast<int>(i) / columns;
                rows = row + 1;
                layout_group_detail::PlaceTopLeft(
                    *children[i], _padding.left + static_cast<float>(column) * (_cellSize.x + _spacing),
                    _padding.top + static_cast<float>(row) * (_cellSize.y + _spacing), _cellSize);
            }
            extent = _padding.top + _padding.bottom + static_cast<float>(rows) * _cellSize.y +
                     static_cast<float>(rows > 0 ? rows - 1 : 0) * _spacing;
            break;
        }
    }
    if (!_fitContent) return;
    self->SetSizeWithCurrentAnchors(
        _kind == Kind::Horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, extent);
}

}  // namespace engine
