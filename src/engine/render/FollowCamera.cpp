/*
 * Drives a camera from a target's position and its own lens settings each time `Apply` runs. The
 * camera is looked up anew on every call, and a lens value that was never set leaves the camera's
 * own alone.
 */
#include "engine/render/FollowCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

FollowCamera::~FollowCamera() {
    if (_registry != nullptr) _registry->Unregister(*this);
}

void FollowCamera::OnEnable() {
    if (CameraRegistry* registry = CameraRegistry::For(GameObject().Scene())) registry->Register(*this);
}

void FollowCamera::OnDisable() {
    if (_registry != nullptr) _registry->Unregister(*this);
}

Camera* FollowCamera::DrivenCamera() const {
    if (Camera* camera = _camera.Get()) return camera;
    return GetComponent<Camera>();
}

float FollowCamera::OrthographicSize() const {
    // Presence is tested, not value, so a size set to 0 still counts as set.
    if (_orthographicSize.has_value()) return *_orthographicSize;
    const Camera* camera = DrivenCamera();
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

float FollowCamera::NearClipPlane() const {
    if (_nearClipPlane.has_value()) return *_nearClipPlane;
    const Camera* camera = DrivenCamera();
    return camera != nullptr ? camera->NearClipPlane() : 0.0f;
}

void FollowCamera::Apply() {
    Camera* camera = DrivenCamera();
    if (camera == nullptr) return;
    if (_orthographicSize.has_value()) camera->SetOrthographicSize(*_orthographicSize);
    if (_nearClipPlane.has_value()) camera->SetNearClipPlane(*_nearClipPlane);
    const engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    engine::Transform& pose = camera->Transform();
    // Built afresh from the target, so shakes never add up: target x 10, offset 2 and shake 0.5
    // give 12.5, then 12 once the shake is zero.
    pose.SetPosition(target->Position() + _offset + _shake);
    pose.SetRotation(_rotation);
    // Recorded only once the camera is placed, so a newer shake does not show until the next
    // placement.
    _appliedShake = _shake;
}

}  // namespace engine
