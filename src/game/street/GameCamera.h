#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"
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
///
/// A shake jolts the drawn camera about its rest pose (the follow placement) and brings it back there
/// exactly. The shake is a look: its swings come from the tweener's own random stream, and the finger's
/// ray (`RestRay`) is cast from the rest pose, so what a touch hits never depends on a shake. The jolt is
/// a fraction of a target's width, so what the player aims at in a shaken frame is still under the ray.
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

    /// Jolts the drawn camera across the screen's plane for `seconds`, swings of at most `strengthPixels`
    /// screen pixels at the lens of the moment (50 a second, turned by up to 50 degrees, fading out), and
    /// puts it back on its rest pose at the end. A shake still running is finished first, so shakes never
    /// drift.
    void Shake(float seconds, float strengthPixels);
    bool Shaking() const { return _shakeTween.IsActive(); }
    /// The drawn camera's offset from its rest pose, world units (zero when it is not shaken).
    static engine::Vector3 ShakeOffset();
    /// The ray through a screen point from the camera's rest pose: the ray every touch is cast along.
    static engine::Ray RestRay(engine::Vector2 screenPoint);
    /// Where the camera at its rest pose shows a world point (screen pixels, z the depth).
    static engine::Vector3 RestScreenPoint(engine::Vector3 worldPoint);

    /// The open band of the screen, in screen pixels from the bottom: between the top of what the
    /// interface lays along the bottom and the bottom of what it lays along the top, where the street's
    /// fight stays readable. The interface tells it as it lays itself out; until then, the whole screen.
    static void SetOpenBand(float bottomPixels, float topPixels);
    /// x the band's bottom, y its top; the whole screen height when no band (or an empty one) was told.
    static engine::Vector2 OpenBand();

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
    engine::Tween _shakeTween;
};

}  // namespace game
