#pragma once

#include "engine/core/Ref.h"
#include "engine/render/FollowCamera.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

/// The street's camera rig: the engine camera every screen-to-world conversion goes through, and the follow
/// camera that keeps it on the car and zooms out while a boss is present.
///
/// Built with the main scene; it publishes itself and the camera under it when it wakes, for the current
/// game context. The rig sets the follow camera's lens at that moment (orthographic: near clip −15, size
/// 11). The camera's pose follows the car in the late phase of each frame, so every touch of a frame is
/// cast from where the previous frame left the camera.
class GameCamera : public engine::ComponentOf<GameCamera, BaseBehaviour> {
public:
    static constexpr float ORTHOGRAPHIC_SIZE = 11.0f;
    static constexpr float ORTHOGRAPHIC_NEAR_CLIP = -15.0f;
    static constexpr float PERSPECTIVE_NEAR_CLIP = 0.001f;

    GameCamera() = default;
    template <class V>
    void Fields(V& v) {
        BaseBehaviour::Fields(v);
        v(_size);
        v(_followCamera);
    }

    /// The rig of the current game context, or null before it wakes.
    static GameCamera* Instance();
    /// The engine camera under the rig, or null.
    static engine::Camera* EngineCam();

    /// Follows `target` (the car's street view, again after every rebuild); the follow camera's own local
    /// position goes back to zero.
    void SetFollowTarget(engine::Transform* target);
    /// The boss arrives: the lens widens from `_size` by the balance's zoom over its zoom time.
    void ZoomOut();
    /// The boss is gone: back from the wide lens to `_size`.
    void ZoomIn();

    engine::FollowCamera* FollowCam() const;
    /// Editor value: the follow camera; when not set, the first one under the rig is used.
    void SetFollowCam(engine::FollowCamera* followCamera);

    /// The base orthographic size.
    float _size = ORTHOGRAPHIC_SIZE;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TweenSize(float from, float to);
    void ApplyLens();

    mutable engine::Ref<engine::FollowCamera> _followCamera;
    engine::Tween _zoomTween;
};

}  // namespace game
