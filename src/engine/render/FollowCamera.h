#pragma once

#include <optional>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class CameraRegistry;

/// Keeps a camera on a follow target: at the end of every frame's late phase it puts the camera at the
/// target's world position plus `Offset`, turned to the authored `Rotation`, and hands it its lens (the
/// orthographic size and near clip plane set here). The placement is immediate, with no damping, so it is
/// the same on every machine.
///
/// Owned by its `GameObject`. It drives the camera set with `SetCamera`, or else the `Camera` on its own
/// object. Joins its scene's camera registry while enabled and active; the engine runs `Apply` through the
/// registry after every late update. Without a target the camera stays where it is and only the lens is
/// applied. `OrthographicSize` is a plain float property, so a tween can zoom it. A shake offset rides on
/// the placement without changing where the camera rests.
class FollowCamera : public ComponentOf<FollowCamera> {
public:
    FollowCamera() = default;
    template <class V>
    void Fields(V& v) {
        v(_target);
        v(_offset);
        v(_rotation);
        v(_camera);
        v(_orthographicSize);
        v(_nearClipPlane);
    }
    ~FollowCamera() override;

    engine::Transform* FollowTarget() const { return _target.Get(); }
    /// Null stops following.
    void SetFollowTarget(engine::Transform* target) { _target = target; }
    /// Added to the target's world position, in world units.
    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }
    /// The camera's world rotation while it follows.
    Quaternion Rotation() const { return _rotation; }
    void SetRotation(Quaternion rotation) { _rotation = rotation; }
    /// A passing jolt added on top of the follow placement, in world units. The placement without it is the
    /// camera's rest pose; a jolt of zero puts the camera back there exactly.
    Vector3 Shake() const { return _shake; }
    void SetShake(Vector3 offset) { _shake = offset; }
    /// The jolt inside the pose the camera was last given (zero until it has been placed with one).
    Vector3 AppliedShake() const { return _appliedShake; }

    /// The camera set with `SetCamera` while it lives, or else the one on this object (null when none).
    Camera* DrivenCamera() const;
    void SetCamera(Camera* camera) { _camera = camera; }

    /// The lens size handed to the camera; until one is set, the driven camera's own size (0 without one).
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// The near clip plane handed to the camera; until one is set, the driven camera's own.
    float NearClipPlane() const;
    void SetNearClipPlane(float depth) { _nearClipPlane = depth; }

    /// Places the driven camera and sets its lens now.
    void Apply();

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class CameraRegistry;

    Ref<engine::Transform> _target;
    Vector3 _offset;
    Quaternion _rotation;
    Vector3 _shake;
    Vector3 _appliedShake;
    Ref<Camera> _camera;
    std::optional<float> _orthographicSize;
    std::optional<float> _nearClipPlane;

    CameraRegistry* _registry = nullptr;
};

}  // namespace engine
