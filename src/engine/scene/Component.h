#pragma once

#include <cstdint>
#include <memory>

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
/// points the copy's references at the copied subtree.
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

/// Gives a component its `Clone` by copy construction:
/// `class CarView : public engine::ComponentOf<CarView> { ... };`, or with an intermediate base,
/// `class GunView : public engine::ComponentOf<GunView, BaseView>`. Events are copied without their
/// subscribers and refs are remapped afterwards, so the default copy constructor is usually right.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

}  // namespace engine

// GetComponent above is defined with the object's lookups.
#include "engine/scene/GameObject.h"
