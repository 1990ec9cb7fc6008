#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

/// Kinds of component that every object notes it holds, and that every object notes its subtree holds, so
/// the passes that look for them each frame (the layout pass, a collider's body) pass over the objects that
/// hold none without asking each of their components. A bit mask.
enum class ComponentKind : std::uint8_t {
    Rigidbody = 1,
    Canvas = 2,
    LayoutController = 4,
};

/// The base of every behaviour attached to a game object: views, windows, cameras, colliders, effects.
///
/// Owned by its `GameObject`, which owns it from `AddComponent` until the object or the component is
/// destroyed. The scene runs the engine callbacks below, all optional:
/// - `Awake` once, the first time the object is active in the hierarchy (at once when added to an active
///   object; when first activated otherwise), whether or not the component is enabled;
/// - `OnEnable` / `OnDisable` on every change of "enabled and active in the hierarchy";
/// - `Start` once, at the start of the frame after the component was first enabled, before its first update;
/// - `Update` / `LateUpdate` every frame, only for components that opted in with `WantUpdate(true)` /
///   `WantLateUpdate(true)` (in the constructor or in `Awake`), in the order they opted in, and only while
///   enabled and active;
/// - `OnDestroy` when destroyed, after `OnDisable` if it was enabled (only for components that woke).
/// A copy (`Scene::Instantiate`) is made with `Clone`, usually through `ComponentOf`; then `VisitRefs`
/// points the copy's references at the copied subtree. A component that lists its editor fields in `Fields`
/// gets both from that list (see `ComponentOf`).
class Component : public Object {
public:
    ~Component() override;

    /// The owning object; a component always has one once added.
    engine::GameObject& GameObject() const;
    engine::Transform& Transform() const;

    bool Enabled() const { return _enabled; }
    /// Runs `OnEnable` / `OnDisable` at once when the change alters "enabled and active".
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// The first component of type `T` (or derived) on the same object; see `GameObject::GetComponent`.
    template <class T>
    T* GetComponent() const;

    /// A new, unattached copy of this component with the same settings and state. A component that cannot
    /// be copied returns null, and the copy of its object goes without it.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// Hands every reference field to the visitor so a copy can point into its own subtree.
    virtual void VisitRefs(RefVisitor& visitor) { (void)visitor; }

    /// The editor fields, each handed to `v` once as `v(field)`: the settings a copy takes, and where its
    /// references are. None at this level; a component that lists its own calls its base's `Fields` first.
    template <class V>
    void Fields(V& v) {
        (void)v;
    }

    /// Called by the physics pass when another collider enters a trigger on this object.
    void DispatchTriggerEnter(Component& otherCollider);

    /// The kinds this component is; set by its constructor, kept by a copy.
    std::uint8_t Kinds() const { return _kinds; }
    /// Marks the component as one of `kind` (from its constructor, usually; an attached component tells its
    /// object at once).
    void MarkKind(ComponentKind kind);

protected:
    Component();
    /// Copies the settings (enabled flag, update opt-ins), never the owner or the lifecycle state.
    Component(const Component& other);
    /// The settings of a copy made by default construction and its field list, as the copy constructor takes them.
    void CopySettings(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Component& otherCollider) { (void)otherCollider; }

    /// Opts in to (or out of) the per-frame `Update`; the order of opting in is the order of the calls.
    void WantUpdate(bool want);
    void WantLateUpdate(bool want);

    /// The owning object, or null while the component is being constructed.
    engine::GameObject* OwnerOrNull() const { return _gameObject; }

private:
    friend class engine::Scene;
    friend class engine::GameObject;

    engine::GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _wantUpdate = false;
    bool _wantLateUpdate = false;
    std::uint8_t _kinds = 0;

    // Lifecycle state, never copied.
    bool _awoken = false;
    bool _enabledState = false;  // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
    bool _destroyCalled = false;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
};

namespace component_detail {

struct FieldProbe {
    template <class T>
    void operator()(T&) {}
};

template <class M>
struct FieldsOwner;
template <class C, class P>
struct FieldsOwner<void (C::*)(P&)> {
    using Type = C;
};

/// The class whose `Fields` a component of type T runs: T itself when it lists its own, else the nearest base
/// that does (`Component` when none does).
template <class T>
using FieldsOwnerOf = typename FieldsOwner<decltype(&T::template Fields<FieldProbe>)>::Type;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// The source's fields, in list order, for the copy to take one by one: both walk the same list of the same
// type, so the n-th field of the copy is the n-th field of the source.
class FieldSources {
public:
    template <class T>
    void operator()(T& field) {
        _fields.push_back({&field, &typeid(T)});
    }

    template <class T>
    const T& At(std::size_t index) const {
        assert(index < _fields.size() && *_fields[index].second == typeid(T) && "the copy walks the source's list");
        return *static_cast<const T*>(_fields[index].first);
    }

private:
    std::vector<std::pair<const void*, const std::type_info*>> _fields;
};

class FieldCopier {
public:
    explicit FieldCopier(const FieldSources& sources) : _sources(sources) {}

    template <class T>
    void operator()(T& field) {
        field = _sources.At<T>(_next++);
    }

private:
    const FieldSources& _sources;
    std::size_t _next = 0;
};

// Hands the references among the listed fields to the scene's remapper: refs, pointers to scene objects, lists
// of them, and plain structs of editor values that list their own fields.
class FieldRefs {
public:
    explicit FieldRefs(RefVisitor& visitor) : _visitor(visitor) {}

    template <class T>
    void operator()(T& field) {
        if constexpr (IsRef<T>::value) {
            _visitor(field);
        } else if constexpr (std::is_pointer_v<T>) {
            if constexpr (std::is_base_of_v<Object, std::remove_pointer_t<T>>) _visitor(field);
        } else if constexpr (IsVector<T>::value) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>) {
                for (auto& element : field)
                    (*this)(element);
            }
        } else if constexpr (requires(T & value, FieldRefs & refs) { value.Fields(refs); }) {
            field.Fields(*this);
        }
    }

private:
    RefVisitor& _visitor;
};

}  // namespace component_detail

/// Gives a component its `Clone`:
/// `class CarView : public engine::ComponentOf<CarView> { ... };`, or with an intermediate base,
/// `class GunView : public engine::ComponentOf<GunView, BaseView>`.
///
/// A component that lists its editor fields, base first,
///
///     template <class V>
///     void Fields(V& v) {
///         BaseView::Fields(v);
///         v(_speed);
///         v(_muzzle);
///     }
///
/// is copied by default construction, its settings, and each listed field assigned from the source; every
/// `Ref` (or pointer to a scene object, or list of them) among the fields is then remapped into the copy's
/// subtree. What is not listed is runtime state and starts as a fresh object has it. Every level of such a
/// component lists its fields (none is fine), since a level that did not would lose its own on a copy.
///
/// A component without a list is copied by its copy constructor (events are copied without their subscribers)
/// and remaps what its own `VisitRefs` hands over.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        using Owner = component_detail::FieldsOwnerOf<Derived>;
        if constexpr (std::is_same_v<Owner, Derived>) {
            const Derived& source = static_cast<const Derived&>(*this);
            auto copy = std::make_unique<Derived>();
            copy->CopySettings(source);
            // Walking the source's list only takes the addresses of its fields; nothing of it is changed.
            component_detail::FieldSources sources;
            const_cast<Derived&>(source).Fields(sources);
            component_detail::FieldCopier copier(sources);
            copy->Fields(copier);
            return copy;
        } else {
            static_assert(std::is_same_v<Owner, Component>,
                          "a component whose base lists its editor fields lists its own too (Fields, base first)");
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        }
    }

    void VisitRefs(RefVisitor& visitor) override {
        if constexpr (std::is_same_v<component_detail::FieldsOwnerOf<Derived>, Derived>) {
            component_detail::FieldRefs refs(visitor);
            static_cast<Derived&>(*this).Fields(refs);
        } else {
            Base::VisitRefs(visitor);
        }
    }

protected:
    using Base::Base;
};

}  // namespace engine

// GetComponent above is defined with the object's lookups.
#include "engine/scene/GameObject.h"
