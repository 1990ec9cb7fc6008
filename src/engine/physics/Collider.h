#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// The base of the box and sphere colliders: a shape on a game object that ray casts can hit and that the
/// physics pass tests for trigger contacts. Its layer is its object's layer.
///
/// Owned by its `GameObject` like any component. It joins the physics world of its scene when it becomes
/// enabled and active in the hierarchy (`OnEnable`) and leaves when disabled, deactivated or destroyed, so
/// queries and the trigger pass only ever see live, active colliders. It belongs to the nearest enabled
/// `Rigidbody` on its object or on an ancestor; a collider without one is static. Collisions between two
/// solid (non-trigger) colliders have no effect: only trigger contacts are reported.
class Collider : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v(_shape);
        v(_center);
        v(_isTrigger);
    }
    ~Collider() override;

    ColliderShape Shape() const { return _shape; }

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// The shape's centre in the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }

    /// The shape where the object stands now, scale and rotation included.
    virtual engine::WorldShape WorldShape() const = 0;
    /// The centre of that shape, without the rest of it.
    Vector3 WorldCenter() const;

    /// The nearest enabled body on this object or an ancestor, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    /// Whether the collider is in a physics world's queries right now.
    bool Registered() const { return _world != nullptr; }

protected:
    explicit Collider(ColliderShape shape, Vector3 center, bool isTrigger);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    ColliderShape _shape;
    Vector3 _center;
    bool _isTrigger;

    PhysicsWorld* _world = nullptr;
    /// Counts the times this collider joined a world, so a contact found before it left and came back is
    /// not delivered to its new life.
    std::uint32_t _registration = 0;
};

}  // namespace engine
