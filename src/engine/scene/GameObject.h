#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Scene;
class Transform;

/// A node of the scene: a name, a layer, an active flag, a place in the hierarchy and a list of components.
///
/// Made and owned by a `Scene` (`CreateGameObject`, `Instantiate`) and destroyed only through it. Every
/// object has exactly one transform, made with it and always its first component: a `Transform`, or a
/// `RectTransform` for interface objects. Parent and children are reached through the transform. An object
/// is active in the hierarchy when it and all its ancestors are active; changing that runs the engine
/// callbacks of its components (see `Component`).
class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// 0 to 31; other values are refused with a logged error.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and through every ancestor, and not destroyed.
    bool ActiveInHierarchy() const;
    /// Runs Awake / OnEnable / OnDisable down the subtree at once where the change takes effect.
    void SetActive(bool active);

    engine::Transform& Transform() const { return *_transform; }
    /// The transform as a `RectTransform`, or null on an object that has a plain one.
    RectTransform* GetRectTransform() const { return _rectTransform; }
    /// Replaces a plain transform with a rectangle transform that keeps the local pose, and returns it (the
    /// existing one when there is one already). Refs to the replaced transform read null afterwards.
    RectTransform& AddRectTransform();

    engine::Scene& Scene() const { return *_scene; }

    /// Adds a new component, constructed from `args`. On an active object it wakes (and is enabled) at once.
    template <class T, class... A>
    T& AddComponent(A&&... args);

    /// The first component that is a `T` or derives from it, in component order (the transform first).
    template <class T>
    T* GetComponent() const;
    /// The first component whose type is exactly `T`.
    template <class T>
    T* GetComponentExact() const;
    /// Replaces the contents of `out` with every component that is a `T`, in order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// Searches this object, then its descendants in pre-order (children in sibling order). Without
    /// `includeInactive`, objects that are not active in the hierarchy are skipped with their subtrees.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Replaces the contents of `out` with every match, in the same order as `GetComponentInChildren`.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// Searches this object, then each ancestor up to the root. Without `includeInactive`, objects that are
    /// not active in the hierarchy are passed over.
    template <class T>
    T* GetComponentInParent(bool includeInactive = true) const;

    /// Whether a component of `kind` may be on this object: never false while one is (a component that left
    /// may still be counted).
    bool MayHold(ComponentKind kind) const { return (_kinds & static_cast<std::uint8_t>(kind)) != 0; }
    /// The same for this object and everything below it.
    bool SubtreeMayHold(ComponentKind kind) const { return (_subtreeKinds & static_cast<std::uint8_t>(kind)) != 0; }

    /// Components in order; index 0 is the transform.
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;

private:
    friend class engine::Component;
    friend class engine::Scene;
    friend class engine::Transform;
    friend class engine::RectTransform;

    /// Makes the transform with the object: a copy of `poseSource` when given (for `Instantiate`), else a
    /// new plain or rectangle transform.
    GameObject(engine::Scene& scene, std::string name, const engine::Transform* poseSource, bool rect);

    Component& Attach(std::unique_ptr<Component> component);
    /// Counts `kinds` as held here and in the subtree of every ancestor.
    void NoteKinds(std::uint8_t kinds);
    /// Counts `kinds` as held in the subtree of this object and of every ancestor.
    void NoteSubtreeKinds(std::uint8_t kinds);
    bool CanAddComponents() const;

    template <class T>
    T* FirstInSubtree(bool includeInactive) const;
    template <class T>
    void CollectInSubtree(std::vector<T*>& out, bool includeInactive) const;

    engine::Scene* _scene;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    // The kinds of the components that were ever on this object, and on it or below it; only ever grown, so
    // never short of what is there. A subtree's kinds are in its ancestors' too.
    std::uint8_t _kinds = 0;
    std::uint8_t _subtreeKinds = 0;
    engine::GameObject* _parent = nullptr;
    std::vector<engine::GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    engine::Transform* _transform = nullptr;
    RectTransform* _rectTransform = nullptr;
    std::size_t _ownerSlot = 0;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    static_assert(!std::is_base_of_v<engine::Transform, T>,
                  "an object has one transform, made with it; use AddRectTransform for a rectangle");
    std::unique_ptr<T> component = std::make_unique<T>(std::forward<A>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const std::unique_ptr<Component>& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentExact() const {
    for (const std::unique_ptr<Component>& component : _components) {
        Component& c = *component;
        if (typeid(c) == typeid(T)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const std::unique_ptr<Component>& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
}

template <class T>
T* GameObject::FirstInSubtree(bool includeInactive) const {
    if (T* match = GetComponent<T>()) return match;
    for (const GameObject* child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        if (T* match = child->FirstInSubtree<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInSubtree(std::vector<T*>& out, bool includeInactive) const {
    for (const std::unique_ptr<Component>& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    for (const GameObject* child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        child->CollectInSubtree(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    return FirstInSubtree<T>(includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectInSubtree(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return GameObject().template GetComponent<T>();
}

}  // namespace engine
