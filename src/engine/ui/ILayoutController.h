#pragma once

namespace engine {

/// A component that sizes or arranges interface rectangles in the layout pass of the frame's late phase.
///
/// The `UiSystem` calls `UpdateLayout` on every active and enabled one under an active canvas, children
/// before their parents, after the late updates and before the camera: a panel fitted to its text is sized
/// before the list that stacks it is arranged.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void UpdateLayout() = 0;
};

}  // namespace engine
