/*
 * Keeps the live cameras and follow cameras of one scene in two id-sorted lists, with a pointer
 * back to the registry in each member. Components find the registry through the pointer the scene
 * holds. `Register` and `Unregister` change the back pointer and the list together, so a member is
 * listed in one registry at a time. The destructor clears those pointers, so members that outlive
 * the registry do not call into it.
 */
#include "engine/render/CameraRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace camera_registry_detail {

// Inserts before the first entry whose id is not lower, which keeps the list sorted: 7 goes into
// 3, 5, 9 just before 9.
template <class T>
void InsertById(std::vector<T*>& items, T& item) {
    const auto at = std::lower_bound(items.begin(), items.end(), item.InstanceId(),
                                     [](const T* entry, std::int64_t id) { return entry->InstanceId() < id; });
    items.insert(at, &item);
}

// The binary search relies on the order `InsertById` keeps, so an id must not change while its
// object is listed. If the place found holds another object, or is the end, nothing is erased.
template <class T>
void EraseById(std::vector<T*>& items, T& item) {
    const auto at = std::lower_bound(items.begin(), items.end(), item.InstanceId(),
                                     [](const T* entry, std::int64_t id) { return entry->InstanceId() < id; });
    if (at != items.end() && *at == &item) items.erase(at);
}

}  // namespace camera_registry_detail

CameraRegistry::CameraRegistry(Scene& scene) : _scene(scene) {
    if (For(scene) != nullptr) {
        Log::Error("CameraRegistry: the scene has a camera registry already; this one stays empty");
        return;
    }
    scene._cameraRegistry = this;

    std::vector<Camera*> cameras;
    scene.FindObjectsOfType(cameras);
    for (Camera* camera : cameras) {
        // Inactive ones are skipped; their own `OnEnable` registers them later.
        if (camera->IsActiveAndEnabled()) Register(*camera);
    }
    std::vector<FollowCamera*> followCameras;
    scene.FindObjectsOfType(followCameras);
    for (FollowCamera* followCamera : followCameras) {
        if (followCamera->IsActiveAndEnabled()) Register(*followCamera);
    }
}

CameraRegistry::~CameraRegistry() {
    for (Camera* camera : _cameras)
        camera->_registry = nullptr;
    for (FollowCamera* followCamera : _followCameras)
        followCamera->_registry = nullptr;
    // A registry that was refused in the constructor must not clear the pointer to the one the
    // scene really uses.
    if (_scene._cameraRegistry == this) _scene._cameraRegistry = nullptr;
}

CameraRegistry* CameraRegistry::For(const Scene& scene) {
    return scene._cameraRegistry;
}

void CameraRegistry::RunFollow() {
    // Placing a camera runs no game code, so the list cannot change while it is walked.
    for (FollowCamera* followCamera : _followCameras)
        followCamera->Apply();
}

void CameraRegistry::Register(Camera& camera) {
    if (camera._registry == this) return;
    // Leave the old registry before the pointer is overwritten, or its list would keep an entry
    // that nothing removes.
    if (camera._registry != nullptr) camera._registry->Unregister(camera);
    camera._registry = this;
    camera_registry_detail::InsertById(_cameras, camera);
}

void CameraRegistry::Unregister(Camera& camera) {
    if (camera._registry != this) return;
    camera._registry = nullptr;
    camera_registry_detail::EraseById(_cameras, camera);
}

void CameraRegistry::Register(FollowCamera& followCamera) {
    if (followCamera._registry == this) return;
    if (followCamera._registry != nullptr) followCamera._registry->Unregister(followCamera);
    followCamera._registry = this;
    camera_registry_detail::InsertById(_followCameras, followCamera);
}

void CameraRegistry::Unregister(FollowCamera& followCamera) {
    if (followCamera._registry != this) return;
    followCamera._registry = nullptr;
    camera_registry_detail::EraseById(_followCameras, followCamera);
}

}  // namespace engine
