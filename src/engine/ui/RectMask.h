#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

/// Keeps everything drawn by its object and by the objects below it inside its object's rectangle: the
/// viewport of a list whose rows slide or grow past its edges. Masks nest; a graphic shows only where every
/// enabled mask above it lets it.
///
/// Put on a list's root by content. The interface renderer reads it each frame it draws and clips the
/// subtree to the mask's rectangle on the screen; it changes no layout. A disabled mask has no effect.
class RectMask final : public ComponentOf<RectMask> {
public:
    /// Whether the enabled masks on `object` and its ancestors all let the screen point through, so that a
    /// pointer test can ignore the parts of a row that are clipped away.
    static bool Shows(const engine::GameObject& object, Vector2 screenPoint);
};

}  // namespace engine
