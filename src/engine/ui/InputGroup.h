#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Decides for an object and its subtree whether the pointer can hit their graphics and whether their
/// buttons can be used; windows switch `BlocksRaycasts` off while they animate.
///
/// Put on an object by content; read by the pointer dispatcher and by `Button`. Groups combine down the
/// hierarchy (any enclosing group that does not block rays or is not interactable wins), except that a
/// group with `IgnoreParentGroups` starts afresh. A disabled group has no effect.
class InputGroup final : public ComponentOf<InputGroup> {
public:
    /// Whether the graphics of this subtree catch pointer rays.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// Whether buttons of this subtree can be clicked.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Drawing opacity of the subtree, for the renderer.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// Whether the groups on `object` and its ancestors let rays reach its graphics.
    static bool AllowsRays(const engine::GameObject& object);
    /// Whether the groups on `object` and its ancestors let its buttons be clicked.
    static bool AllowsInteraction(const engine::GameObject& object);

private:
    bool _blocksRaycasts = true;
    bool _interactable = true;
    float _alpha = 1.0f;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
