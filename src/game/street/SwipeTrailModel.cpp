#include "game/street/SwipeTrailModel.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void SwipeTrailModel::Move(engine::Vector3 world) {
    if (engine::Transform* transform = Transform()) transform->SetPosition(world);
}

void SwipeTrailModel::Return(float delta) {
    SwipeTrailView* view = View();
    if (view == nullptr) return;
    engine::GameObject& object = view->GameObject();
    engine::TrailRenderer* renderer = view->GetTrailRenderer();
    // The line drawn so far lies on the street before the jump; it goes, and nothing is sampled mid-jump.
    if (renderer != nullptr) {
        renderer->Emitting = false;
        renderer->Clear();
    }
    object.SetActive(false);
    engine::Vector3 position = object.Transform().Position();
    position.z -= delta;
    object.Transform().SetPosition(position);
    object.SetActive(true);
    if (renderer != nullptr) renderer->Emitting = true;
}

}  // namespace game
