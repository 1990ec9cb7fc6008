#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider: `Radius` around `Center`, scaled by the largest of the object's scale factors so it
/// stays round.
///
/// Owned by its object; see `Collider` for when it takes part in queries and contacts.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    explicit SphereCollider(Vector3 center = Vector3::Zero(), float radius = 0.5f, bool isTrigger = false);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v(_radius);
    }

    /// In local units, before the object's scale.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    engine::WorldShape WorldShape() const override;

private:
    float _radius;
};

}  // namespace engine
