/*
 * Derives the tile's size from its visual object's scale, shifts the tile in world space, and
 * filters collider entries by layer so that only the car's reach `CarPassed`.
 */
#include "game/street/TileView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/street/PhysicsLayers.h"

namespace game {

float TileView::GetWidth() const {
    const engine::Transform* model = _model.Get();
    return model != nullptr ? model->LocalScale().x : 0.0f;
}

float TileView::GetHeight() const {
    const engine::Transform* model = _model.Get();
    return model != nullptr ? model->LocalScale().z : 0.0f;
}

void TileView::Return(float delta) {
    engine::Transform& transform = Transform();
    engine::Vector3 position = transform.Position();
    position.z -= delta;
    transform.SetPosition(position);
}

void TileView::OnEnter(int otherLayer) {
    if (otherLayer != PhysicsLayers::CAR) return;
    CarPassed.Invoke(this);
}

// Only the layer is passed on, so `OnEnter` can decide without a collider.
void TileView::OnTriggerEnter(engine::Component& otherCollider) {
    OnEnter(otherCollider.GameObject().Layer());
}

}  // namespace game
