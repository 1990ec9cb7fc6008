/*
 * Turns a camera's transform and lens into matrices, point conversions and picking rays. World to
 * viewport or screen goes through a temporary `ScreenProjection`; the way back is worked out here,
 * from pixels to viewport fractions to view space, then rotated and moved into the world.
 * `HalfExtentsAt` sizes the view for that way back and for the orthographic matrix. No result is
 * cached, so each call uses the transform and lens as they stand.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera::~Camera() {
    if (_registry != nullptr) _registry->Unregister(*this);
}

void Camera::OnEnable() {
    if (CameraRegistry* registry = CameraRegistry::For(GameObject().Scene())) registry->Register(*this);
}

void Camera::OnDisable() {
    if (_registry != nullptr) _registry->Unregister(*this);
}

Vector2 Camera::ScreenSize() const {
    // Both sides must be positive, here and for the canvas, because `Aspect` and
    // `ScreenToViewportPoint` divide by the result. A set size of 800 by 0 falls through to the
    // canvas, then to the default rectangle.
    if (_screenSize.x > 0.0f && _screenSize.y > 0.0f) return _screenSize;
    const Vector2 canvas = GameObject().Scene().CanvasRect().Size();
    if (canvas.x > 0.0f && canvas.y > 0.0f) return canvas;
    return Scene::DEFAULT_CANVAS_RECT.Size();
}

float Camera::Aspect() const {
    const Vector2 size = ScreenSize();
    return size.x / size.y;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const engine::Transform& transform = Transform();
    return Matrix4x4::InverseTRS(transform.Position(), transform.Rotation(), Vector3::One());
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const engine::Transform& transform = Transform();
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        // The orthographic half extents do not depend on depth, so the 1.0 has no effect.
        const Vector2 half = HalfExtentsAt(1.0f);
        return Matrix4x4::Orthographic(-half.x, half.x, -half.y, half.y, _nearClipPlane, _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, Aspect(), _nearClipPlane, _farClipPlane);
}

Vector2 Camera::HalfExtentsAt(float depth) const {
    // The tangent takes half the full angle, in radians: a 90 degree field at depth 10 gives 10 *
    // tan(45 degrees), a half height of 10.
    const float halfHeight = _orthographic ? _orthographicSize : depth * std::tan(_fieldOfView * Mathf::DEG2RAD * 0.5f);
    const float height = ScreenProjection::AwayFromZero(halfHeight);
    return {ScreenProjection::AwayFromZero(height * Aspect()), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    return ScreenProjection(*this).WorldToViewportPoint(worldPoint);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const Vector2 half = HalfExtentsAt(viewportPoint.z);
    // Moves 0..1 to -1..1 about the view's centre, then scales to world units: x = 0.75 with a
    // half width of 10 gives 0.25 * 2 * 10 = 5 to the right.
    const Vector3 view{(viewportPoint.x - 0.5f) * 2.0f * half.x, (viewportPoint.y - 0.5f) * 2.0f * half.y,
                       viewportPoint.z};
    const engine::Transform& transform = Transform();
    return transform.Position() + transform.Rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    const Vector2 size = ScreenSize();
    return {screenPoint.x / size.x, screenPoint.y / size.y, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    const Vector2 size = ScreenSize();
    return {viewportPoint.x * size.x, viewportPoint.y * size.y, viewportPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ScreenProjection(*this).WorldToScreenPoint(worldPoint);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
    const Vector3 origin = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, _nearClipPlane});
    // Orthographic rays are parallel, so the viewport point shifts only the origin.
    if (_orthographic) return Ray(origin, Transform().Forward());
    // Through the eye; a near plane on the eye itself still looks out through the point one unit ahead.
    const Vector3 ahead = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, 1.0f});
    return Ray(origin, ahead - Transform().Position());
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    // The zero depth is a filler: only x and y are passed on, and `ViewportPointToRay` picks its
    // own depths.
    const Vector3 viewport = ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

}  // namespace engine
