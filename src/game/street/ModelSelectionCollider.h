#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/core/BaseBehaviour.h"
#include "game/street/ModelSelectionType.h"

namespace game {

class BaseModel;

/// A pickable collider on an entity view (a zombie's selection sphere, the boss, a gift): the finger's ray
/// finds it on the selection layer, and the turret aims at it.
///
/// Owned by its scene object inside the view's template. The view sets `Model` when it starts and sets it
/// back to null in its `Clear`, before it goes to the pool, so a pooled copy never points at a model that
/// has moved on or been destroyed. A copy starts without a model.
class ModelSelectionCollider : public engine::ComponentOf<ModelSelectionCollider, BaseBehaviour> {
public:
    ModelSelectionCollider() = default;
    template <class V>
    void Fields(V& v) {
        BaseBehaviour::Fields(v);
        v(_collider);
        v(_type);
    }

    /// The collider set in the template, or else the first collider on the same object (looked up on use
    /// while none is found).
    engine::Collider* GetCollider() const;
    void SetCollider(engine::Collider* collider) { _collider = collider; }

    ModelSelectionType Type() const { return _type; }
    void SetType(ModelSelectionType type) { _type = type; }

    /// The entity this collider picks; null while its view is pooled.
    BaseModel* Model = nullptr;

    /// Hands a tap on the collider to its entity (nothing without one).
    void OnRaycast();

private:
    mutable engine::Ref<engine::Collider> _collider;
    ModelSelectionType _type = ModelSelectionType::None;
};

}  // namespace game
