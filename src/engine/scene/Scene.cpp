#include "engine/scene/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/TypeName.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace scene_detail {

// A delayed destroy is due when less than this is left, so a delay of a whole number of frames ends on
// that frame instead of one later through the rounding of the summed deltas.
constexpr double DUE_TOLERANCE_SECONDS = 1e-6;

std::string Quoted(const GameObject& object) {
    return "'" + object.Name() + "'";
}

// Points references of a fresh copy at the copied objects; anything not copied is left alone.
class CopyRemapper final : public RefVisitor {
public:
    explicit CopyRemapper(const std::unordered_map<const Object*, Object*>& map) : _map(map) {}

protected:
    Object* Remap(const Object* target) override {
        const auto found = _map.find(target);
        return found != _map.end() ? found->second : const_cast<Object*>(target);
    }

private:
    // Held by reference, so the map must outlive the remapper.
    const std::unordered_map<const Object*, Object*>& _map;
};

}  // namespace scene_detail

Scene::Scene() = default;

Scene::~Scene() {
    _updates.Clear();
    _lateUpdates.Clear();
    _pendingStarts.clear();
    _destroyRequests.clear();
    // Everything is marked dead before anything is freed, so a destructor that reads a ref to
    // another object of the scene gets null whatever the order of freeing.
    for (const std::unique_ptr<GameObject>& object : _objects) {
        object->MarkDestroyed();
        for (const std::unique_ptr<Component>& component : object->_components)
            component->MarkDestroyed();
    }
    _roots.clear();
    _objects.clear();
    _graveyard.clear();
}

// ---- Creation and copies

GameObject& Scene::CreateGameObject(std::string name, Transform* parent, bool rect) {
    GameObject* parentObject = nullptr;
    if (parent != nullptr) {
        GameObject& candidate = parent->GameObject();
        if (CanHoldChildren(candidate)) {
            parentObject = &candidate;
        } else {
            Log::Error("CreateGameObject: '" + name + "' can't go under " + scene_detail::Quoted(candidate) +
                       ", which is destroyed or in another scene; it is made a root");
        }
    }
    // The name is moved only now because the error above still reads it.
    GameObject& object = Adopt(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nullptr, rect)));
    Link(object, parentObject);
    return object;
}

GameObject* Scene::Instantiate(const GameObject& source, Transform* parent, bool active, std::string_view name) {
    if (!source.IsAlive() || source._destroying) {
        Log::Error("Instantiate: the source " + scene_detail::Quoted(source) + " is destroyed");
        return nullptr;
    }
    GameObject* parentObject = nullptr;
    if (parent != nullptr) {
        GameObject& candidate = parent->GameObject();
        if (!CanHoldChildren(candidate)) {
            Log::Error("Instantiate: a copy of " + scene_detail::Quoted(source) + " can't go under " +
                       scene_detail::Quoted(candidate) + ", which is destroyed or in another scene");
            return nullptr;
        }
        parentObject = &candidate;
    }

    // Copy everything first, with no callbacks, so the source cannot change half way through.
    std::vector<GameObject*> copies;
    std::unordered_map<const Object*, Object*> map;
    GameObject& root = CopySubtree(source, copies, map);
    // Replaces the flag copied from the source before any callback runs. Children keep their own
    // flags.
    root._activeSelf = active;
    if (!name.empty()) root._name = std::string(name);

    // References are moved only once the whole subtree is copied, because a component may point at
    // an object that comes later in the walk. Slot 0 is the transform, so the loops start at 1.
    scene_detail::CopyRemapper remapper(map);
    for (GameObject* copy : copies) {
        for (std::size_t i = 1; i < copy->_components.size(); ++i)
            copy->_components[i]->VisitRefs(remapper);
    }

    // Only the root needs linking, since CopySubtree has already joined the copies below it. It
    // must come before the sync, which reads activity through the hierarchy.
    Link(root, parentObject);
    for (GameObject* copy : copies) {
        for (std::size_t i = 1; i < copy->_components.size(); ++i) {
            Component& component = *copy->_components[i];
            // Listed before Awake or Start has run; the update passes skip a component until it
            // has started.
            if (component._wantUpdate) _updates.Add(component);
            if (component._wantLateUpdate) _lateUpdates.Add(component);
        }
    }
    SyncSubtree(root);
    return &root;
}

GameObject& Scene::CopySubtree(const GameObject& source, std::vector<GameObject*>& copies,
                               std::unordered_map<const Object*, Object*>& map) {
    GameObject& copy =
        Adopt(std::unique_ptr<GameObject>(new GameObject(*this, source._name, source._transform, false)));
    copy._layer = source._layer;
    copy._activeSelf = source._activeSelf;
    map.emplace(&source, &copy);
    map.emplace(source._transform, copy._transform);
    copies.push_back(&copy);
    for (std::size_t i = 1; i < source._components.size(); ++i) {
        const Component& original = *source._components[i];
        std::unique_ptr<Component> clone = original.Clone();
        if (clone == nullptr) {
            Log::Error("Instantiate: the " + ShortTypeName(typeid(original)) + " of " + scene_detail::Quoted(source) +
                       " can't be copied; the copy goes without it");
            continue;
        }
        clone->_gameObject = &copy;
        map.emplace(&original, clone.get());
        copy._kinds = static_cast<std::uint8_t>(copy._kinds | clone->_kinds);
        copy._components.push_back(std::move(clone));
    }
    copy._subtreeKinds = copy._kinds;
    for (const GameObject* child : source._children) {
        GameObject& childCopy = CopySubtree(*child, copies, map);
        childCopy._parent = &copy;
        copy._children.push_back(&childCopy);
        copy._subtreeKinds = static_cast<std::uint8_t>(copy._subtreeKinds | childCopy._subtreeKinds);
    }
    return copy;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& adopted = *object;
    // The slot is the object's index in _objects, which lets DestroyImmediate take it out without
    // a search. Whatever moves an entry of _objects must update its slot.
    adopted._ownerSlot = _objects.size();
    _objects.push_back(std::move(object));
    return adopted;
}

// ---- Hierarchy

bool Scene::CanHoldChildren(const GameObject& parent) const {
    // The _destroying test covers the time between the start of a destroy and the death of the
    // object, when callbacks are still running and new children would be missed.
    return parent.IsAlive() && !parent._destroying && parent._scene == this;
}

std::vector<GameObject*>& Scene::SiblingsOf(const GameObject& object) {
    return object._parent != nullptr ? object._parent->_children : _roots;
}

void Scene::Link(GameObject& child, GameObject* parent) {
    child._parent = parent;
    SiblingsOf(child).push_back(&child);
    if (parent != nullptr && child._subtreeKinds != 0) parent->NoteSubtreeKinds(child._subtreeKinds);
}

void Scene::Unlink(GameObject& child) {
    std::vector<GameObject*>& siblings = SiblingsOf(child);
    const auto found = std::find(siblings.begin(), siblings.end(), &child);
    if (found != siblings.end()) siblings.erase(found);
    child._parent = nullptr;
}

bool Scene::Reparent(GameObject& child, GameObject* parent, bool worldPositionStays) {
    if (!child.IsAlive() || child._destroying) {
        Log::Error("SetParent: " + scene_detail::Quoted(child) + " is destroyed");
        return false;
    }
    if (parent != nullptr) {
        if (!CanHoldChildren(*parent)) {
            Log::Error("SetParent: " + scene_detail::Quoted(child) + " can't go under " +
                       scene_detail::Quoted(*parent) + ", which is destroyed or in another scene");
            return false;
        }
        // Such a parent would close a loop, and the recursion in CollectSubtree would never end.
        if (parent->Transform().IsChildOf(child.Transform())) {
            Log::Error("SetParent: " + scene_detail::Quoted(child) + " can't go under " +
                       scene_detail::Quoted(*parent) + ", which is inside its own subtree");
            return false;
        }
    }

    Transform& transform = child.Transform();
    const bool parentChanges = child._parent != parent;
    const bool keepWorld = worldPositionStays && parentChanges;
    Matrix4x4 oldWorld;
    Quaternion oldRotation;
    if (keepWorld) {
        // Read before the move, because afterwards the same calls would answer for the new parent.
        oldWorld = transform.LocalToWorldMatrix();
        oldRotation = transform.Rotation();
    }

    Unlink(child);
    Link(child, parent);  // always the last child, even under the same parent
    // Under the same parent only the sibling order has changed; the pose and the activity are as
    // before.
    if (!parentChanges) return true;

    // The subtree's world pose now depends on another parent, although no local value has been
    // written yet.
    transform.ForceMarkDirty();
    if (keepWorld) {
        // The local matrix that reproduces the old world one under the new parent; its rotation is the
        // relative rotation, and what remains along each rotated axis is the scale.
        const Matrix4x4 parentInverse =
            parent != nullptr ? parent->Transform().LocalToWorldMatrix().InverseAffine() : Matrix4x4::Identity();
        const Quaternion parentRotation = parent != nullptr ? parent->Transform().Rotation() : Quaternion::Identity();
        // Takes the parent's turn out of the world rotation: a child at 90 degrees about z under a
        // parent at 30 gets a local 60.
        const Quaternion localRotation = (parentRotation.Inverse() * oldRotation).Normalized();
        const Matrix4x4 local = parentInverse * oldWorld;
        const Quaternion unrotate = localRotation.Inverse();
        transform._localRotation = localRotation;
        // Each column of the local matrix is a rotated, scaled axis. A quarter turn about z with
        // scale 2 makes the first column (0, 2, 0); unrotated it is (2, 0, 0), so the x scale is
        // 2. Skew has no place in a position, rotation and scale, so the off-axis parts are
        // dropped.
        transform._localScale = {(unrotate * local.GetColumn3(0)).x, (unrotate * local.GetColumn3(1)).y,
                                 (unrotate * local.GetColumn3(2)).z};
        // The virtual call lets a RectTransform turn this into an anchored position. The child is
        // already linked, so it measures against the new parent's rectangle.
        transform.SetLocalPosition({local.Get(0, 3), local.Get(1, 3), local.Get(2, 3)});
    }
    // The new parent may differ in activity, so callbacks can run here; by now the pose is final.
    SyncSubtree(child);
    return true;
}

void Scene::SetSiblingIndex(GameObject& object, int index) {
    std::vector<GameObject*>& siblings = SiblingsOf(object);
    const auto found = std::find(siblings.begin(), siblings.end(), &object);
    if (found == siblings.end()) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    // Clamped to the last index, which is the end of the list once the object is taken out: moving
    // A to 2 in [A, B, C] leaves [B, C] and inserts at its end, giving [B, C, A].
    const int target = index < 0 ? 0 : (index > last ? last : index);
    siblings.erase(found);
    siblings.insert(siblings.begin() + target, &object);
}

// Appends in pre-order and doesn't clear `out`, so a caller that reuses a buffer must empty it
// first.
void Scene::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root._children)
        CollectSubtree(*child, out);
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (GameObject* root : _roots) {
        if (root->_name == name) return root;
    }
    return nullptr;
}

void Scene::SetCanvasRect(Rect rect) {
    _canvasRect = rect;
    for (GameObject* root : _roots) {
        // Roots with a plain transform are passed over: rectangles directly under them lay out in
        // an empty rectangle, whatever the canvas is.
        if (root->_rectTransform != nullptr) static_cast<Transform&>(*root->_rectTransform).MarkDirty();
    }
}

// ---- Lifecycle

void Scene::OnComponentAttached(Component& component) {
    GameObject& object = *component._gameObject;
    if (!object.CanAddComponents()) {
        // It goes with its object and never runs.
        component._destroying = true;
        // On an object still being destroyed the component is marked along with the rest at the
        // end of DestroyImmediate. An object already dead gets no such pass, so it is marked here.
        if (!object.IsAlive()) component.MarkDestroyed();
        Log::Error("AddComponent: " + scene_detail::Quoted(object) + " is destroyed; its new " +
                   ShortTypeName(typeid(component)) + " will never run");
        return;
    }
    if (component._wantUpdate) _updates.Add(component);
    if (component._wantLateUpdate) _lateUpdates.Add(component);
    SyncComponent(component);
}

void Scene::SetUpdateRegistration(Component& component, bool late, bool want) {
    UpdateList& list = late ? _lateUpdates : _updates;
    if (!want) {
        list.Remove(component);
        return;
    }
    // A dead component has left the lists for good; added again, it would stay listed after its
    // memory is freed. Removing is allowed in any state.
    if (!component.IsAlive() || component._destroying) return;
    list.Add(component);
}

void Scene::SyncSubtree(GameObject& root) {
    // Snapshots: callbacks may add, move or destroy objects and components while this runs. Each sync reads
    // the hierarchy as it is at that moment, so whatever changed is simply brought up to date.
    if (_syncDepth == _syncScratch.size()) _syncScratch.push_back(std::make_unique<SyncScratch>());
    // A callback may start a nested sync, which takes the next level and may grow _syncScratch.
    // The buffers sit behind unique_ptr, so these references survive that growth.
    SyncScratch& scratch = *_syncScratch[_syncDepth++];
    std::vector<GameObject*>& objects = scratch.objects;
    std::vector<Component*>& components = scratch.components;
    objects.clear();
    CollectSubtree(root, objects);
    for (GameObject* object : objects) {
        // A callback may have destroyed an object of the snapshot. Its memory lasts until
        // EndOfFrame, so it can still be asked whether it is alive.
        if (!object->IsAlive()) continue;
        components.clear();
        for (std::size_t i = 1; i < object->_components.size(); ++i)
            components.push_back(object->_components[i].get());
        for (Component* component : components)
            SyncComponent(*component);
    }
    --_syncDepth;
}

// Brings one component in line with its object's activity and its own flags. Calling it again with
// nothing changed runs no callback, so callers may sync more than they need to.
void Scene::SyncComponent(Component& component) {
    if (!component.IsAlive() || component._gameObject == nullptr) return;
    GameObject& object = *component._gameObject;
    if (&component == object._transform) return;  // the transform has no callbacks

    bool active = object.ActiveInHierarchy();
    // Awake needs an active object but not an enabled component, so a disabled component still
    // wakes. The flag is set first so that a sync started from inside Awake doesn't call it again.
    if (active && !component._awoken && !component._destroying) {
        component._awoken = true;
        component.Awake();
        if (!component.IsAlive()) return;
        // Awake may have switched the object off, so the activity is read again.
        active = object.ActiveInHierarchy();
    }
    const bool wanted = active && component._enabled && !component._destroying;
    if (wanted == component._enabledState) return;
    // The state flips before the callback, so a callback that changes it again runs the opposite one.
    component._enabledState = wanted;
    if (wanted) {
        // Queued before OnEnable, so that an OnEnable which disables the component finds the entry
        // and takes it back out.
        QueueStart(component);
        component.OnEnable();
    } else {
        DequeueStart(component);
        component.OnDisable();
    }
}

void Scene::QueueStart(Component& component) {
    // Start runs once in a component's life, so enabling it again later queues nothing.
    if (component._started || component._startQueued) return;
    component._startQueued = true;
    _pendingStarts.emplace_back(&component);
}

void Scene::DequeueStart(Component& component) {
    // Started in the order of becoming enabled: one disabled before its start gives up its place. One
    // that is in the batch being started keeps its entry there, which checks the state when it comes up.
    if (component._started || !component._startQueued) return;
    for (auto it = _pendingStarts.begin(); it != _pendingStarts.end(); ++it) {
        if (it->Get() == &component) {
            _pendingStarts.erase(it);
            component._startQueued = false;
            return;
        }
    }
}

void Scene::RunPendingStarts() {
    // The two lists trade their buffers, so that steady play queues and starts components without allocating.
    std::vector<Ref<Component>> batch = std::move(_startBatch);
    batch.clear();
    batch.swap(_pendingStarts);  // enabled during this pass: started next frame
    for (const Ref<Component>& entry : batch) {
        Component* component = entry.Get();
        if (component == nullptr) continue;
        component->_startQueued = false;
        if (component->_started || !component->_enabledState) continue;
        component->_started = true;
        component->Start();
    }
    batch.clear();
    _startBatch = std::move(batch);
}

void Scene::RunUpdates(float deltaTime) {
    _updates.ForEach([deltaTime](Component& component) {
        // Disabling doesn't take a component off the list, so it keeps its place in the order and
        // its state is tested on each pass. One disabled by an earlier Update of the same pass is
        // skipped.
        if (component._started && component._enabledState && component.IsAlive()) component.Update(deltaTime);
    });
}

void Scene::RunLateUpdates() {
    _lateUpdates.ForEach([](Component& component) {
        if (component._started && component._enabledState && component.IsAlive()) component.LateUpdate();
    });
}

// ---- Destruction

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (!Owns(object, "Destroy")) return;
    RequestDestroy(object, delaySeconds);
}

void Scene::Destroy(Component& component, float delaySeconds) {
    if (component._gameObject == nullptr || !Owns(*component._gameObject, "Destroy")) return;
    if (&component == component._gameObject->_transform) {
        Log::Error("Destroy: the transform of " + scene_detail::Quoted(*component._gameObject) +
                   " can't be destroyed on its own; destroy the object");
        return;
    }
    RequestDestroy(component, delaySeconds);
}

bool Scene::Owns(const GameObject& object, const char* operation) const {
    if (object._scene == this) return true;
    Log::Error(std::string(operation) + ": " + scene_detail::Quoted(object) + " belongs to another scene");
    return false;
}

// Requests for the same target are not merged. When the first one due destroys it, the refs of the
// others read null and EndOfFrame drops them.
void Scene::RequestDestroy(Object& target, float delaySeconds) {
    if (!target.IsAlive()) return;
    // Negative and NaN delays mean "at the end of this frame", like zero.
    const double delay = delaySeconds > 0.0f ? static_cast<double>(delaySeconds) : 0.0;
    // A delay starts counting with the next frame; one asked for while the frame ends already has it next.
    _destroyRequests.push_back(DestroyRequest{Ref<Object>(&target), delay, !_inEndOfFrame, false});
}

void Scene::DestroyImmediate(Component& component) {
    if (!component.IsAlive() || component._destroying || component._gameObject == nullptr) return;
    GameObject& object = *component._gameObject;
    if (!Owns(object, "DestroyImmediate")) return;
    if (&component == object._transform) {
        Log::Error("DestroyImmediate: the transform of " + scene_detail::Quoted(object) +
                   " can't be destroyed on its own; destroy the object");
        return;
    }
    // Makes the sync below want the component disabled, keeps it from waking, and turns away a
    // second DestroyImmediate made from its callbacks.
    component._destroying = true;
    SyncComponent(component);  // OnDisable when it was enabled
    // A component that never woke gets no OnDestroy. The second flag matters when OnDestroy
    // destroys the whole object, because that walk reaches this component again.
    if (component._awoken && !component._destroyCalled) {
        component._destroyCalled = true;
        component.OnDestroy();
    }
    _updates.Remove(component);
    _lateUpdates.Remove(component);
    component.MarkDestroyed();
    std::vector<std::unique_ptr<Component>>& owned = object._components;
    // Searched for only after the callbacks, which may have added or removed components and so
    // shifted its position.
    for (auto it = owned.begin(); it != owned.end(); ++it) {
        if (it->get() == &component) {
            Bury(std::move(*it));
            owned.erase(it);
            break;
        }
    }
}

void Scene::DestroyImmediate(GameObject& object) {
    if (!object.IsAlive() || object._destroying || !Owns(object, "DestroyImmediate")) return;

    // 1. Disable the subtree while it is still whole: OnDisable in pre-order.
    object._destroying = true;
    SyncSubtree(object);

    // 2. Mark everything below as going (it can no longer be moved, activated or given children), then run
    //    OnDestroy in pre-order. Children can no longer arrive, so the list is complete.
    std::vector<GameObject*> doomed;
    CollectSubtree(object, doomed);
    for (GameObject* member : doomed) {
        member->_destroying = true;
        for (const std::unique_ptr<Component>& component : member->_components)
            component->_destroying = true;
    }
    std::vector<Component*> components;
    for (GameObject* member : doomed) {
        if (!member->IsAlive()) continue;
        // A snapshot again, since OnDestroy may change the member's component list.
        components.clear();
        for (std::size_t i = 1; i < member->_components.size(); ++i)
            components.push_back(member->_components[i].get());
        for (Component* component : components) {
            if (!component->IsAlive()) continue;
            SyncComponent(*component);  // OnDisable for anything enabled since step 1
            if (component->_awoken && !component->_destroyCalled) {
                component->_destroyCalled = true;
                component->OnDestroy();
            }
        }
    }

    // 3. Out of the hierarchy; every ref reads null from here on; the memory waits for the end of the frame.
    Unlink(object);
    std::vector<GameObject*> dead;
    CollectSubtree(object, dead);  // what OnDestroy destroyed on its own is no longer linked
    for (GameObject* member : dead) {
        for (const std::unique_ptr<Component>& component : member->_components) {
            // The lists must let go of a component before EndOfFrame frees it.
            _updates.Remove(*component);
            _lateUpdates.Remove(*component);
            component->MarkDestroyed();
        }
        member->MarkDestroyed();
        const std::size_t slot = member->_ownerSlot;
        std::unique_ptr<GameObject> owned = std::move(_objects[slot]);
        // The last object fills the gap and takes over the slot number: removing slot 1 of 4 moves
        // the object in slot 3 to slot 1. When the removed object is itself the last, there is no
        // gap to fill.
        if (slot + 1 != _objects.size()) {
            _objects[slot] = std::move(_objects.back());
            _objects[slot]->_ownerSlot = slot;
        }
        _objects.pop_back();
        Bury(std::move(owned));
    }
}

void Scene::EndOfFrame(float deltaTime) {
    _inEndOfFrame = true;
    const std::size_t waiting = _destroyRequests.size();
    for (std::size_t i = 0; i < waiting; ++i) {
        DestroyRequest& request = _destroyRequests[i];
        if (request.remainingSeconds <= 0.0) continue;
        // The frame of the request doesn't count. With frames of 0.02 s, a delay of 0.05 asked for
        // in frame 1 is untouched at its end, then falls to 0.03, 0.01 and -0.01, so the target
        // goes at the end of frame 4.
        if (request.requestedThisFrame) {
            request.requestedThisFrame = false;
        } else {
            request.remainingSeconds -= static_cast<double>(deltaTime);
        }
    }
    // Index loop: destroying runs callbacks that may ask for more destroys; those due now run in this pass.
    for (std::size_t i = 0; i < _destroyRequests.size(); ++i) {
        if (_destroyRequests[i].done || _destroyRequests[i].remainingSeconds > scene_detail::DUE_TOLERANCE_SECONDS)
            continue;
        // Marked before the destroy and reached by index each time, because a callback that
        // requests another destroy may reallocate the vector.
        _destroyRequests[i].done = true;
        Object* target = _destroyRequests[i].target.Get();
        if (target == nullptr) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyImmediate(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyImmediate(*component);
        }
    }
    // Also drops delayed requests whose target has died in some other way.
    std::erase_if(_destroyRequests, [](const DestroyRequest& request) { return request.done || !request.target; });

    std::vector<std::unique_ptr<Object>> freed;
    // Swapped out first, so anything buried while these destructors run lands in the emptied
    // _graveyard and waits for the next EndOfFrame, instead of changing the vector being cleared.
    freed.swap(_graveyard);
    freed.clear();
    _inEndOfFrame = false;
}

void Scene::Bury(std::unique_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}

// Runs no callbacks: refs read null at once, and the memory follows at the next emptying of
// _graveyard.
void Scene::Retire(std::unique_ptr<Object> object) {
    object->MarkDestroyed();
    Bury(std::move(object));
}

}  // namespace engine
