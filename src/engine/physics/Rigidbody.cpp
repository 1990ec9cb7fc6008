/*
 * Enters a body into its scene's physics world on enable, if the scene has one, and takes it out
 * on disable or destruction through the stored `_world`, skipped while that is null.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody::Rigidbody(bool isKinematic, bool useGravity) : _isKinematic(isKinematic), _useGravity(useGravity) {
    MarkKind(ComponentKind::Rigidbody);
}

Rigidbody::~Rigidbody() {
    if (_world != nullptr) _world->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::For(GameObject().Scene())) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (_world != nullptr) _world->Unregister(*this);
}

}  // namespace engine
