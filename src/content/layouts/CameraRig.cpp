#include "content/layouts/CameraRig.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/street/GameCamera.h"

namespace content {

namespace camera_rig_detail {

constexpr float PITCH_DEGREES = 58.0f;
// Where the car sits on screen, as a fraction of the screen height from the bottom, at the base size: its
// rear clears the HUD's bottom buttons on every phone, and the zombies' run from their spawn points (about
// 12 units ahead) stays below the HUD's top panels. With the boss lens the car rises towards the middle and
// the boss walks up from its point in the same band, its health bar above it still clear of the panels.
constexpr float CAR_SCREEN_HEIGHT = 0.27f;
// How far along its view the camera stands from the car. An orthographic view does not shrink with
// distance; this only keeps the street between the near plane and the ray's 100-unit reach.
constexpr float DEPTH_TO_CAR = 30.0f;
constexpr float FAR_CLIP = 200.0f;

}  // namespace camera_rig_detail

game::GameCamera& BuildCameraRig(engine::Scene& scene) {
    namespace detail = camera_rig_detail;
    const engine::Quaternion rotation = engine::Quaternion::Euler(detail::PITCH_DEGREES, 0.0f, 0.0f);
    const engine::Vector3 forward = rotation * engine::Vector3(0.0f, 0.0f, 1.0f);
    const engine::Vector3 up = rotation * engine::Vector3(0.0f, 1.0f, 0.0f);
    // The car lies below the centre of the view by (0.5 - height) of the full view height (2 × size).
    const float carBelowCentre = game::GameCamera::ORTHOGRAPHIC_SIZE * (1.0f - 2.0f * detail::CAR_SCREEN_HEIGHT);
    const engine::Vector3 offset = forward * -detail::DEPTH_TO_CAR + up * carBelowCentre;

    // Built inactive so the rig wakes with its camera and follow camera already in place.
    engine::GameObject& root = scene.CreateGameObject("GameCamera");
    root.SetActive(false);

    engine::GameObject& cameraObject = scene.CreateGameObject("Camera", &root.Transform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(game::GameCamera::ORTHOGRAPHIC_SIZE);
    camera.SetNearClipPlane(game::GameCamera::ORTHOGRAPHIC_NEAR_CLIP);
    camera.SetFarClipPlane(detail::FAR_CLIP);
    // Until the car is followed, the camera looks at the street's origin as it would at a car there.
    cameraObject.Transform().SetPosition(offset);
    cameraObject.Transform().SetRotation(rotation);

    engine::GameObject& followObject = scene.CreateGameObject("FollowCamera", &root.Transform());
    auto& follow = followObject.AddComponent<engine::FollowCamera>();
    follow.SetCamera(&camera);
    follow.SetOffset(offset);
    follow.SetRotation(rotation);

    auto& rig = root.AddComponent<game::GameCamera>();
    rig.SetFollowCam(&follow);
    root.SetActive(true);
    return rig;
}

}  // namespace content
