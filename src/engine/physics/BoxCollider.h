#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: `Size` along the object's own axes around `Center`, turned and scaled with the object.
///
/// Owned by its object; see `Collider` for when it takes part in queries and contacts.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    explicit BoxCollider(Vector3 center = Vector3::Zero(), Vector3 size = Vector3::One(), bool isTrigger = false);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v(_size);
    }

    /// The full size in local units, before the object's scale.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    engine::WorldShape WorldShape() const override;

private:
    Vector3 _size;
};

}  // namespace engine
