#pragma once

#include <vector>

namespace engine {

class Camera;
class FollowCamera;
class Scene;

/// The cameras and follow cameras that are live in one scene, and the follow step that places them.
///
/// Owned by the `Engine` next to its scene (a test may make its own); one registry per scene. Cameras and
/// follow cameras find it through `For(scene)` when they are enabled and leave it when disabled,
/// deactivated or destroyed; those already live when it is made join at once. Both lists are kept in
/// instance-id order. The engine calls `RunFollow` last in the late phase of every frame, after every late
/// update, so a follow target moved anywhere in the frame is caught up before the frame is drawn and
/// before the next frame's touches are turned into rays.
class CameraRegistry {
public:
    explicit CameraRegistry(Scene& scene);
    ~CameraRegistry();
    CameraRegistry(const CameraRegistry&) = delete;
    CameraRegistry& operator=(const CameraRegistry&) = delete;

    /// The registry of `scene`, or null when it has none. The scene itself keeps it (no list is shared
    /// between scenes), so two engines, even on two threads, never see each other's cameras.
    static CameraRegistry* For(const Scene& scene);

    /// Enabled cameras of active objects, by id.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<FollowCamera*>& FollowCameras() const { return _followCameras; }

    /// Places every follow camera's camera on its target and sets its lens, in id order.
    void RunFollow();

private:
    friend class Camera;
    friend class FollowCamera;

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(FollowCamera& followCamera);
    void Unregister(FollowCamera& followCamera);

    Scene& _scene;
    std::vector<Camera*> _cameras;
    std::vector<FollowCamera*> _followCameras;
};

}  // namespace engine
