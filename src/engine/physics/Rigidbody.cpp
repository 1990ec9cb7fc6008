#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody::Rigidbody(bool isKinematic, bool useGravity) : _isKinematic(isKinematic), _useGravity(useGravity) {
    MarkKind(ComponentKind::Rigidbody);
}

Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentOf(other),
      _isKinematic(other._isKinematic),
      _useGravity(other._useGravity),
      _velocity(other._velocity),
      _angularVelocity(other._angularVelocity),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _grounded(other._grounded) {}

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
