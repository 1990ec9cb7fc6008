/*
 * Maps world points to viewport fractions and on to pixels, using a pose and lens the constructor
 * copies from the camera. A point is turned into the eye's space, then divided by the view's
 * extents at its depth. The screen mapping multiplies that result by the screen size.
 */
#include "engine/render/ScreenProjection.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace screen_projection_detail {

constexpr float SMALLEST_EXTENT = 1e-6f;

}  // namespace screen_projection_detail

float ScreenProjection::AwayFromZero(float value) {
    namespace d = screen_projection_detail;
    if (std::fabs(value) >= d::SMALLEST_EXTENT) return value;
    return value < 0.0f ? -d::SMALLEST_EXTENT : d::SMALLEST_EXTENT;
}

ScreenProjection::ScreenProjection(const Camera& camera)
    : _eye(camera.Transform().Position()),
      _toView(camera.Transform().Rotation().Inverse()),
      _orthographic(camera.Orthographic()),
      _orthographicSize(camera.OrthographicSize()),
      _tanHalfFieldOfView(std::tan(camera.FieldOfView() * Mathf::DEG2RAD * 0.5f)),
      _aspect(camera.Aspect()),
      _screenSize(camera.ScreenSize()) {}

Vector3 ScreenProjection::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 view = _toView * (worldPoint - _eye);
    // The half extents of the view at the point's depth, as the camera's lens has them.
    const float depth = AwayFromZero(view.z);
    // At depth 10 with a half tangent of 1 the half height is 10, so a point 5 up lands at 0.5 + 5
    // / 20 = 0.75.
    const float height = AwayFromZero(_orthographic ? _orthographicSize : depth * _tanHalfFieldOfView);
    const float width = AwayFromZero(height * _aspect);
    // The depth goes out unclamped, keeping its sign behind the eye.
    return {0.5f + view.x / (2.0f * width), 0.5f + view.y / (2.0f * height), view.z};
}

Vector3 ScreenProjection::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 viewport = WorldToViewportPoint(worldPoint);
    return {viewport.x * _screenSize.x, viewport.y * _screenSize.y, viewport.z};
}

}  // namespace engine
