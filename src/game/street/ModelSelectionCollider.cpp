/*
 * Finds the view's collider on demand and keeps a hit in the mutable `_collider`, while a miss is
 * looked up again on the next call; taps go to `Model`.
 */
#include "game/street/ModelSelectionCollider.h"

#include "engine/scene/GameObject.h"
#include "game/core/BaseModel.h"

namespace game {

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

}  // namespace game
