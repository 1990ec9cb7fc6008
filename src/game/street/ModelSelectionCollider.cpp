#include "game/street/ModelSelectionCollider.h"

#include "engine/scene/GameObject.h"
#include "game/core/BaseModel.h"

namespace game {

// A copy picks its own object's collider (remapped by the scene) and waits for its own view to bind it.
ModelSelectionCollider::ModelSelectionCollider(const ModelSelectionCollider& other)
    : engine::ComponentOf<ModelSelectionCollider, BaseBehaviour>(other),
      _collider(other._collider),
      _type(other._type) {}

engine::Collider* ModelSelectionCollider::GetCollider() const {
    if (engine::Collider* collider = _collider.Get()) return collider;
    engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return nullptr;
    engine::Collider* found = owner->GetComponent<engine::Collider>();
    if (found != nullptr) _collider = found;
    return found;
}

void ModelSelectionCollider::OnRaycast() {
    if (Model != nullptr) Model->OnRaycast();
}

void ModelSelectionCollider::VisitRefs(engine::RefVisitor& visitor) {
    visitor(_collider);
}

}  // namespace game
