/*
 * Steers the follow camera's lens, target and shake, and converts between screen and world for the
 * current game context. Waking publishes the rig and its engine camera in a per-context slot that
 * the static queries read, and destruction empties it. Zooms and shakes run as tweens that write
 * to the follow camera through checked references. The conversions take the shake offset back out,
 * so their results belong to the rest pose.
 */
#include "game/street/GameCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/numbers/GameBalance.h"

namespace game {

namespace game_camera_detail {

// Shared by the static calls of one context. The band starts as 0 and 0, which `OpenBand` reads as
// "none told", and it stays when a rig is destroyed, since only the two references are reset then.
struct GameCameraSlot {
    engine::Ref<GameCamera> rig;
    engine::Ref<engine::Camera> camera;
    float bandBottom = 0.0f;
    float bandTop = 0.0f;
};

// Null without a current context, so each caller checks it and falls back to null, zero or doing
// nothing.
GameCameraSlot* Slot() {
    Context* context = Context::TryCurrent();
    return context != nullptr ? &context->Get<GameCameraSlot>() : nullptr;
}

/// The swings of a camera shake: 50 a second, each turned by up to 50 degrees from straight back.
constexpr int SHAKE_VIBRATO = 50;
constexpr float SHAKE_RANDOMNESS = 50.0f;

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
    // The shake is completed rather than just stopped, so a follow camera that outlives the rig is
    // not left displaced. The zoom above simply stops at the size it has reached.
    _shakeTween.Kill(true);
    game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot();
    // If another rig has woken since and taken the slot, the old one must not wipe the newer
    // entry.
    if (slot != nullptr && slot->rig.Get() == this) {
        slot->rig.Reset();
        slot->camera.Reset();
    }
}

void GameCamera::ApplyLens() {
    engine::FollowCamera* follow = FollowCam();
    engine::GameObject* owner = OwnerOrNull();
    engine::Camera* camera = owner != nullptr ? owner->GetComponentInChildren<engine::Camera>(true) : nullptr;
    // Both cameras are needed: the engine camera tells the projection, the follow camera takes the
    // values. `SetFollowCam` calls this again, so a follow camera assigned later still gets its
    // lens.
    if (follow == nullptr || camera == nullptr) return;
    if (camera->Orthographic()) {
        // An orthographic view may have its near plane behind the camera, which keeps things up to
        // 15 units behind it in the picture. A perspective near plane must stay above zero.
        follow->SetNearClipPlane(ORTHOGRAPHIC_NEAR_CLIP);
        follow->SetOrthographicSize(ORTHOGRAPHIC_SIZE);
    } else {
        follow->SetNearClipPlane(PERSPECTIVE_NEAR_CLIP);
    }
}

// An assigned camera wins over the search. A found one is cached, but a failed search is not, so
// the lookup repeats until a camera exists, and again if the cached one is destroyed.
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
    // Both zooms derive their ends from `_size`, which neither changes, so repeated bosses do not
    // add up: with a zoom of 4, this runs 11 to 15 and `ZoomIn` runs 15 to 11.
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
    // With no time to spend or no tweener the lens jumps straight to its end value. A missing
    // balance gives zero zoom and zero seconds, so it lands on `_size`.
    if (seconds <= 0.0f || !EngineServices::Available()) {
        follow->SetOrthographicSize(to);
        return;
    }
    // The tween may outlast the camera, so it holds a reference it checks at each step, and the
    // link ties its life to that camera.
    engine::Ref<engine::FollowCamera> followRef(follow);
    _zoomTween = EngineServices::Tweens()
                     .FromTo<float>(
                         [followRef](float size) {
                             if (engine::FollowCamera* live = followRef.Get()) live->SetOrthographicSize(size);
                         },
                         from, to, seconds)
                     .SetLink([followRef] { return followRef.Get() != nullptr; });
}

void GameCamera::Shake(float seconds, float strengthPixels) {
    namespace d = game_camera_detail;
    engine::FollowCamera* follow = FollowCam();
    if (follow == nullptr || !EngineServices::Available()) return;
    // Finishing the running shake puts the camera back on its rest pose before the new one starts.
    _shakeTween.Kill(true);
    // Tested after the kill, so a call with zero seconds or strength still ends a running shake.
    // The negated form also turns away NaN.
    if (!(seconds > 0.0f) || !(strengthPixels > 0.0f)) return;
    // Pixels to world units at the lens of the moment: the jolt looks the same at the wide boss lens.
    const engine::Camera* camera = follow->DrivenCamera();
    const float screenHeight = camera != nullptr ? camera->ScreenSize().y : 0.0f;
    if (!(screenHeight > 0.0f)) return;
    // The orthographic size is half the view's height, hence the 2. At size 11 on a screen 1080
    // pixels high, 10 pixels become 10 * 2 * 11 / 1080, about 0.2 units; at size 15, about 0.28.
    const float strength = strengthPixels * 2.0f * follow->OrthographicSize() / screenHeight;
    engine::Ref<engine::FollowCamera> followRef(follow);
    // The swings lie in the screen's plane: along the camera's right and up.
    _shakeTween =
        EngineServices::Tweens()
            .Shake<engine::Vector2>([] { return engine::Vector2{}; },
                                    [followRef](engine::Vector2 swing) {
                                        engine::FollowCamera* live = followRef.Get();
                                        if (live == nullptr) return;
                                        // The rotation is read at every step, so the swing stays
                                        // in the screen's plane even if the camera turns during
                                        // the shake.
                                        live->SetShake(live->Rotation() * engine::Vector3(swing.x, swing.y, 0.0f));
                                    },
                                    seconds, strength, d::SHAKE_VIBRATO, d::SHAKE_RANDOMNESS, true)
            .SetLink([followRef] { return followRef.Get() != nullptr; });
}

engine::Vector3 GameCamera::ShakeOffset() {
    const GameCamera* rig = Instance();
    const engine::FollowCamera* follow = rig != nullptr ? rig->FollowCam() : nullptr;
    return follow != nullptr ? follow->AppliedShake() : engine::Vector3::Zero();
}

// With a jolt of 0.2 along x, a ray drawn from x = 5.2 starts at 5.0 with its direction unchanged.
// Without a camera the result is a default ray.
engine::Ray GameCamera::RestRay(engine::Vector2 screenPoint) {
    const engine::Camera* camera = EngineCam();
    if (camera == nullptr) return engine::Ray{};
    engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // The shake only moves the camera sideways, so the rest pose's ray is the drawn one moved back.
    ray.origin = ray.origin - ShakeOffset();
    return ray;
}

engine::Vector3 GameCamera::RestScreenPoint(engine::Vector3 worldPoint) {
    const engine::Camera* camera = EngineCam();
    if (camera == nullptr) return engine::Vector3::Zero();
    // Seen from a camera moved by the jolt, a point moved by the same jolt lands where the rest pose shows it.
    return camera->WorldToScreenPoint(worldPoint + ShakeOffset());
}

void GameCamera::SetOpenBand(float bottomPixels, float topPixels) {
    game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot();
    if (slot == nullptr) return;
    // Stored as given, without checking the order; `OpenBand` judges the pair when it is read.
    slot->bandBottom = bottomPixels;
    slot->bandTop = topPixels;
}

engine::Vector2 GameCamera::OpenBand() {
    const game_camera_detail::GameCameraSlot* slot = game_camera_detail::Slot();
    const engine::Camera* camera = EngineCam();
    const float height = camera != nullptr ? camera->ScreenSize().y : 0.0f;
    // An equal or inverted pair counts as no band and gives the whole height, which is itself 0
    // without a camera. A valid band is returned as stored, not clipped to the screen.
    if (slot == nullptr || !(slot->bandTop > slot->bandBottom)) return {0.0f, height};
    return {slot->bandBottom, slot->bandTop};
}

}  // namespace game
