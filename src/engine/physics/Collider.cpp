/*
 * Ties a collider to its scene's physics world: enabling registers it, disabling or destruction
 * unregisters it, and the world itself sets and clears the `_world` pointer these paths test.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::Collider(ColliderShape shape, Vector3 center, bool isTrigger)
    : _shape(shape), _center(center), _isTrigger(isTrigger) {}

Collider::~Collider() {
    // A scene torn down without callbacks frees its colliders directly.
    if (_world != nullptr) _world->Unregister(*this);
}

Vector3 Collider::WorldCenter() const {
    return Transform().TransformPoint(_center);
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (engine::Transform* node = &Transform(); node != nullptr; node = node->Parent()) {
        engine::GameObject& object = node->GameObject();
        if (!object.MayHold(ComponentKind::Rigidbody)) continue;
        for (int i = 1; i < object.ComponentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(object.GetComponentAt(i));
            // A disabled or dead body is passed over and the climb goes on, so an enabled one on a
            // grandparent can still win.
            if (body != nullptr && body->Enabled() && body->IsAlive()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    // Without a world yet, nothing happens here; the `PhysicsWorld` constructor registers
    // colliders already active.
    if (PhysicsWorld* world = PhysicsWorld::For(GameObject().Scene())) world->Register(*this);
}

void Collider::OnDisable() {
    if (_world != nullptr) _world->Unregister(*this);
}

}  // namespace engine
