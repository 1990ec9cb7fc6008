#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that sizes or arranges interface rectangles in the layout pass of the frame's late phase.
///
/// The `UiSystem` calls `UpdateLayout` on every active and enabled one under an active canvas, children
/// before their parents, after the late updates and before the camera: a panel fitted to its text is sized
/// before the list that stacks it is arranged.
///
/// The pass finds controllers through their objects' `ComponentKind::LayoutController` mark, which this
/// constructor sets on the component: list the component base first, then this interface, and pass `this`
/// (`LayoutGroup() : ILayoutController(this) {}`).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void UpdateLayout() = 0;

protected:
    explicit ILayoutController(Component* self) { self->MarkKind(ComponentKind::LayoutController); }
    ILayoutController(const ILayoutController&) = default;
};

}  // namespace engine
