#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

/// A minimal body: it makes the colliders on its object and below it "moving" for the trigger pass, and,
/// when not kinematic, falls and tumbles under the world's simple integrator (debris, rag-dolls).
///
/// Owned by its `GameObject`. Joins its scene's physics world while enabled and active, like a collider.
/// A kinematic body is moved only by whoever sets its transform: its velocity is kept but never applied,
/// so zeroing it does nothing. A dynamic body is stepped at the start of each physics pass: gravity when
/// `UseGravity`, drag, a spin, and a floor at the world's ground height. Bodies never push each other.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    explicit Rigidbody(bool isKinematic = true, bool useGravity = true);
    template <class V>
    void Fields(V& v) {
        v(_isKinematic);
        v(_useGravity);
        v(_velocity);
        v(_angularVelocity);
        v(_drag);
        v(_angularDrag);
        v(_grounded);
    }
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

    /// World units per second.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    /// Degrees per second about the world axis it points along.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    /// The share of the speed lost per second, applied as v / (1 + drag * dt); 0 keeps the speed.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag) { _angularDrag = angularDrag; }

    /// Whether the body rests on the world's ground height since its last step.
    bool Grounded() const { return _grounded; }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    bool _isKinematic;
    bool _useGravity;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _grounded = false;

    PhysicsWorld* _world = nullptr;
};

}  // namespace engine
