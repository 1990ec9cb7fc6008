#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraRegistry;

/// A camera on a game object: its object's world position and rotation are the eye (scale is ignored),
/// and its lens is orthographic or perspective. It converts between the world, the viewport (0..1 across
/// the screen, origin bottom left) and the logical screen in pixels (origin bottom left, y up), and turns a
/// screen point into the ray that picks what lies under the finger, with the same matrices it is drawn with.
///
/// Owned by its `GameObject`. Joins its scene's camera registry while enabled and active. Its pose is the
/// transform as it is at the moment of a call: a follow camera moves it at the very end of the late phase,
/// so the queries of a frame see where the camera was left by the frame before.
///
/// View space looks along the camera's forward (+Z); every conversion's z is the depth along it, which may
/// be negative for an orthographic camera (its near plane can lie behind the eye).
class Camera : public ComponentOf<Camera> {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;
    static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;
    static constexpr float DEFAULT_NEAR_CLIP_PLANE = 0.3f;
    static constexpr float DEFAULT_FAR_CLIP_PLANE = 1000.0f;

    Camera() = default;
    template <class V>
    void Fields(V& v) {
        v(_orthographic);
        v(_orthographicSize);
        v(_fieldOfView);
        v(_nearClipPlane);
        v(_farClipPlane);
        v(_screenSize);
    }
    ~Camera() override;

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of the view in world units (orthographic lens).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// The full vertical field of view in degrees (perspective lens).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float depth) { _nearClipPlane = depth; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float depth) { _farClipPlane = depth; }

    /// The screen in pixels: the size set here, or else the size of the scene's canvas rectangle.
    Vector2 ScreenSize() const;
    /// A size that is not positive in both directions goes back to following the canvas.
    void SetScreenSize(Vector2 pixels) { _screenSize = pixels; }
    /// Width over height of the screen.
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    /// Maps view space to clip space: the near plane to depth -1, the far plane to +1.
    Matrix4x4 ProjectionMatrix() const;

    /// x and y in 0..1 across the view, z the depth along the camera's forward.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    /// The inverse: z is the depth at which the world point is wanted.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    /// x and y in screen pixels, z the depth. Many points of one moment project faster through one
    /// `ScreenProjection`, with the same result.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// Screen pixels (x, y) at depth z.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    /// The ray through a viewport point. It starts on the near plane, so distances along it count from
    /// there; an orthographic ray runs along the camera's forward, a perspective one away from the eye.
    Ray ViewportPointToRay(Vector2 viewportPoint) const;
    Ray ScreenPointToRay(Vector2 screenPoint) const;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class CameraRegistry;

    /// Half the view's width and height at `depth`, in world units.
    Vector2 HalfExtentsAt(float depth) const;

    bool _orthographic = false;
    float _orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    float _fieldOfView = DEFAULT_FIELD_OF_VIEW;
    float _nearClipPlane = DEFAULT_NEAR_CLIP_PLANE;
    float _farClipPlane = DEFAULT_FAR_CLIP_PLANE;
    Vector2 _screenSize;

    CameraRegistry* _registry = nullptr;
};

}  // namespace engine
