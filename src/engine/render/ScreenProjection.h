#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;

/// A camera's mapping from the world to its viewport and screen as it stands at one moment: the eye's pose
/// and the lens are read once, so each of the thousands of points a frame projects costs a rotation and a
/// few divisions rather than a walk up the camera's transforms and a tangent. The camera's own conversions
/// go through it, so both give the same numbers to the last bit.
///
/// A value made where it is used (the scene renderer makes one a frame); it keeps nothing of the camera,
/// so a camera that moves or changes its lens needs a new one.
class ScreenProjection {
public:
    /// Keeps a lens that has been squeezed to nothing (a zero size, a point on the eye's plane) from dividing by
    /// zero: `value`, or the smallest extent with its sign. Such a view is degenerate anyway, and a finite
    /// answer is easier on everything downstream.
    static float AwayFromZero(float value);

    explicit ScreenProjection(const Camera& camera);

    /// x and y in 0..1 across the view, z the depth along the camera's forward.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    /// x and y in screen pixels (origin bottom left), z the depth.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    /// The screen in pixels the camera projects into.
    Vector2 ScreenSize() const { return _screenSize; }

private:
    Vector3 _eye;
    Quaternion _toView;
    bool _orthographic = false;
    float _orthographicSize = 0.0f;
    float _tanHalfFieldOfView = 0.0f;
    float _aspect = 1.0f;
    Vector2 _screenSize;
};

}  // namespace engine
