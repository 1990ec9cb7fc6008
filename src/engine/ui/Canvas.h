#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks the root of a tree of interface elements that is drawn and can be hit by the pointer.
///
/// Added by content to the interface root (and to world-space panels such as a boss's health bar). An
/// overlay canvas covers the logical screen; its elements are drawn in pre-order (a parent before its
/// children, siblings in order), so a later sibling lies above an earlier one. Several overlay canvases are
/// drawn by ascending `SortOrder`, ties in scene order. Only overlay canvases take pointer rays. A canvas
/// inside another one is part of its parent's tree.
class Canvas final : public ComponentOf<Canvas> {
public:
    enum class RenderMode { Overlay, WorldSpace };

    Canvas() { MarkKind(ComponentKind::Canvas); }

    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode) { _mode = mode; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

private:
    RenderMode _mode = RenderMode::Overlay;
    int _sortOrder = 0;
};

}  // namespace engine
