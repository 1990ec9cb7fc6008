#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/UpdateList.h"

namespace engine {

class CameraRegistry;
class PhysicsWorld;
class Transform;

/// Owns every game object of a running game and runs their engine callbacks.
///
/// Owned by the `Engine` (a test may make its own). Objects live from `CreateGameObject` / `Instantiate`
/// until destroyed. Destroying makes an object logically dead at once (its refs read null, it is out of the
/// hierarchy) while its memory is kept until `EndOfFrame`, so code in the middle of a frame that still holds
/// a raw pointer never touches freed memory. The engine calls the frame hooks once per frame, in this
/// order, at their steps of the frame schedule: `RunPendingStarts` (start of the frame), `RunUpdates`,
/// `RunLateUpdates`, `EndOfFrame` (last). Callbacks may create, destroy, enable or disable objects at any
/// point: something added during a pass first runs in the next frame, something removed is skipped at once.
class Scene {
public:
    /// The logical screen in pixels, which root interface rectangles lay out in until told otherwise.
    static constexpr Rect DEFAULT_CANVAS_RECT{0.0f, 0.0f, 1080.0f, 1920.0f};

    Scene();
    /// Frees every object without running callbacks; refs to them read null from then on.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new active object with an identity local pose, as the last child of `parent` (a root when null),
    /// with a `RectTransform` when `rect` is set. A destroyed parent, or one of another scene, is refused
    /// with a logged error and the object is made a root.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr, bool rect = false);

    /// Copies `source` and its whole subtree as the last child of `parent` (a root when null), keeping the
    /// local pose (not the world one). Names, layers, active flags and every component's state are copied;
    /// the copy's root takes `name` when it is not empty and is made active or inactive per `active`.
    /// References of the copied components that point into the source subtree are moved to the copies,
    /// those pointing outside are kept. The copy then wakes and is enabled as its activity says. Null, with
    /// a logged error, when the source is destroyed or the parent cannot take children.
    GameObject* Instantiate(const GameObject& source, Transform* parent, bool active, std::string_view name = {});

    /// Destroys the object (with its subtree) at the end of this frame, or, with a positive delay, at the end
    /// of the first frame by which that much scaled time has passed after this one. Destroying twice is
    /// harmless; the first request to come due wins. Objects of another scene are refused with an error, here
    /// and in every destroy below.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    /// The same for one component. The transform cannot be destroyed on its own (refused with an error).
    void Destroy(Component& component, float delaySeconds = 0.0f);
    /// Destroys now: disables the subtree (OnDisable), runs OnDestroy, takes the object out of the hierarchy
    /// and clears every ref to it and to anything below it. The memory is freed in `EndOfFrame`.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    /// Runs `Start` for the components enabled since the last call, in the order they were enabled.
    void RunPendingStarts();
    /// `Update` for every started, enabled component of an active object that opted in, in opt-in order.
    void RunUpdates(float deltaTime);
    void RunLateUpdates();
    /// Runs the destroys requested for the end of this frame, counts delayed destroys down by this frame's
    /// scaled delta and runs those that are due, then frees the memory of everything destroyed.
    void EndOfFrame(float deltaTime);

    /// The first component of type `T` on an active object, searching the roots in order, each in pre-order.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const;

    /// Root objects in sibling order.
    const std::vector<GameObject*>& Roots() const { return _roots; }
    /// The first root with that exact name, active or not.
    GameObject* FindRoot(std::string_view name) const;

    /// The rectangle, in world space, that root interface rectangles lay out in.
    Rect CanvasRect() const { return _canvasRect; }
    void SetCanvasRect(Rect rect);

    /// Objects that are alive.
    std::size_t ObjectCount() const { return _objects.size(); }
    /// Destroyed objects and components whose memory the next `EndOfFrame` frees.
    std::size_t PendingFreeCount() const { return _graveyard.size(); }
    /// Components currently opted in to `Update`.
    std::size_t UpdateCount() const { return _updates.Count(); }

private:
    friend class engine::GameObject;
    friend class engine::Component;
    friend class engine::Transform;
    friend class engine::PhysicsWorld;
    friend class engine::CameraRegistry;

    struct DestroyRequest {
        Ref<Object> target;
        double remainingSeconds;
        bool requestedThisFrame;
        bool done;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    bool CanHoldChildren(const GameObject& parent) const;
    std::vector<GameObject*>& SiblingsOf(const GameObject& object);
    void Link(GameObject& child, GameObject* parent);
    void Unlink(GameObject& child);
    bool Reparent(GameObject& child, GameObject* parent, bool worldPositionStays);
    void SetSiblingIndex(GameObject& object, int index);

    void OnComponentAttached(Component& component);
    void SetUpdateRegistration(Component& component, bool late, bool want);
    void SyncSubtree(GameObject& root);
    void SyncComponent(Component& component);
    void QueueStart(Component& component);
    void DequeueStart(Component& component);
    void Bury(std::unique_ptr<Object> object);
    void Retire(std::unique_ptr<Object> object);
    void RequestDestroy(Object& target, float delaySeconds);
    /// Whether the object is this scene's; logs an error naming `operation` when it is not.
    bool Owns(const GameObject& object, const char* operation) const;

    // The map from source to copy is only looked up, never walked, so its order cannot reach the game.
    GameObject& CopySubtree(const GameObject& source, std::vector<GameObject*>& copies,
                            std::unordered_map<const Object*, Object*>& map);
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);

    // Snapshot buffers of the activation sync, one pair per nesting level (a callback may activate more),
    // kept between syncs so that pooling a view in and out allocates nothing once they have grown.
    struct SyncScratch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
    };
    std::vector<std::unique_ptr<SyncScratch>> _syncScratch;
    std::size_t _syncDepth = 0;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<std::unique_ptr<Object>> _graveyard;
    UpdateList _updates{&Component::_updateSlot};
    UpdateList _lateUpdates{&Component::_lateUpdateSlot};
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _startBatch;  // the buffer the last pass of starts ran through, kept for the next
    std::vector<DestroyRequest> _destroyRequests;
    Rect _canvasRect = DEFAULT_CANVAS_RECT;
    bool _inEndOfFrame = false;

    // The physics world and the camera registry made for this scene (by its engine, or by a test), which
    // set and clear these themselves: each scene, so each engine, finds its own, and nothing is shared
    // between engines, even on two threads.
    PhysicsWorld* _physicsWorld = nullptr;
    CameraRegistry* _cameraRegistry = nullptr;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (const GameObject* root : _roots) {
        if (T* match = root->GetComponentInChildren<T>(false)) return match;
    }
    return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out) const {
    out.clear();
    std::vector<T*> found;
    for (const GameObject* root : _roots) {
        root->GetComponentsInChildren<T>(found, false);
        out.insert(out.end(), found.begin(), found.end());
    }
}

}  // namespace engine
