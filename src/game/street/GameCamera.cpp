#include "game/street/GameCamera.h"

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Context.h"
#include "game/numbers/GameBalance.h"

namespace game {

namespace game_camera_detail {

struct GameCameraSlot {
    engine::Ref<GameCamera> rig;
    engine::Ref<engine::Camera> camera;
};

GameCameraSlot* Slot() {
    Context* context = Context::TryCurrent();
    return context != nullptr ? &context->Get<GameCameraSlot>() : nullptr;
}

}  // namespace game_camera_detail

GameCamera* GameCamera::Instance() {
    game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot();
    return slot != nullptr ? slot->rig.Get() : nullptr;
}

engine::Camera* GameCamera::EngineCam() {
    game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot();
    return slot != nullptr ? slot->camera.Get() : nullptr;
}

void GameCamera::Awake() {
    if (game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot()) {
        slot->rig = this;
        slot->camera = GameObject().GetComponentInChildren<engine::Camera>(true);
    }
    _size = ORTHOGRAPHIC_SIZE;
    ApplyLens();
}

void GameCamera::OnDestroy() {
    _zoomTween.Kill();
    game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot();
    if (slot != nullptr && slot->rig.Get() == this) {
        slot->rig.Reset();
        slot->camera.Reset();
    }
}

void GameCamera::ApplyLens() {
    engine::FollowCamera* follow = FollowCam();
    engine::GameObject* owner = OwnerOrNull();
    engine::Camera* camera = owner != nullptr ? owner->GetComponentInChildren<engine::Camera>(true) : nullptr;
    if (follow == nullptr || camera == nullptr) return;
    if (camera->Orthographic()) {
        follow->SetNearClipPlane(ORTHOGRAPHIC_NEAR_CLIP);
        follow->SetOrthographicSize(ORTHOGRAPHIC_SIZE);
    } else {
        follow->SetNearClipPlane(PERSPECTIVE_NEAR_CLIP);
    }
}

engine::FollowCamera* GameCamera::FollowCam() const {
    if (engine::FollowCamera* follow = _followCamera.Get()) return follow;
    engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return nullptr;
    engine::FollowCamera* found = owner->GetComponentInChildren<engine::FollowCamera>(true);
    if (found != nullptr) _followCamera = found;
    return found;
}

void GameCamera::SetFollowCam(engine::FollowCamera* followCamera) {
    _followCamera = followCamera;
    ApplyLens();
}

void GameCamera::SetFollowTarget(engine::Transform* target) {
    engine::FollowCamera* follow = FollowCam();
    if (follow == nullptr) return;
    follow->SetFollowTarget(target);
    follow->Transform().SetLocalPosition(engine::Vector3::Zero());
}

void GameCamera::ZoomOut() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const float zoom = balance ? balance->Zoom : 0.0f;
    TweenSize(_size, _size + zoom);
}

void GameCamera::ZoomIn() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const float zoom = balance ? balance->Zoom : 0.0f;
    TweenSize(_size + zoom, _size);
}

void GameCamera::TweenSize(float from, float to) {
    engine::FollowCamera* follow = FollowCam();
    if (follow == nullptr) return;
    // A boss that leaves while the lens is still widening must not have the old tween finish the zoom.
    _zoomTween.Kill();
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const float seconds = balance ? balance->ZoomTime : 0.0f;
    if (seconds <= 0.0f || !Context::TryCurrent() || !Context::Current().HasEngine()) {
        follow->SetOrthographicSize(to);
        return;
    }
    engine::Ref<engine::FollowCamera> followRef(follow);
    _zoomTween = Context::Current()
                     .Engine()
                     .Tweens()
                     .FromTo<float>(
                         [followRef](float size) {
                             if (engine::FollowCamera* live = followRef.Get()) live->SetOrthographicSize(size);
                         },
                         from, to, seconds)
                     .SetLink([followRef] { return followRef.Get() != nullptr; });
}

}  // namespace game
