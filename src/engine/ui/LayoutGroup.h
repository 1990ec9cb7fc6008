#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

/// Arranges the active children of its object in sibling order: in a column, in a row, or in a grid of
/// equal cells, starting at the top-left corner inside the padding.
///
/// A component content adds to list containers (item rows, reward cells). In the layout pass each child
/// is pinned to the top-left corner of the container (its anchors collapse there) and keeps its size, except
/// in a grid, where every child takes the cell size. With `FitContent` the container grows or shrinks along
/// the stacking direction (the height for a column or a grid, the width for a row) to hold its children.
class LayoutGroup final : public ComponentOf<LayoutGroup>, public ILayoutController {
public:
    enum class Kind { Vertical, Horizontal, Grid };

    LayoutGroup() : ILayoutController(this) {}
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Kind GetKind() const { return _kind; }
    void SetKind(Kind kind) { _kind = kind; }
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    /// Gap between neighbours (both ways in a grid).
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    /// Columns of a grid; 0 fits as many as the width holds (at least one).
    int Columns() const { return _columns; }
    void SetColumns(int columns) { _columns = columns; }
    bool FitContent() const { return _fitContent; }
    void SetFitContent(bool fit) { _fitContent = fit; }

    void UpdateLayout() override;

private:
    Kind _kind = Kind::Vertical;
    Padding _padding;
    float _spacing = 0.0f;
    Vector2 _cellSize{100.0f, 100.0f};
    int _columns = 0;
    bool _fitContent = false;
};

}  // namespace engine
