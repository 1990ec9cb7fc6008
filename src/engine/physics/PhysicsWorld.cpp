#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace physics_world_detail {

// How fast a dynamic body resting on the ground loses its slide and spin, per second.
constexpr float GROUND_FRICTION = 4.0f;

// Gives the first entry whose id is not below `id`: the place to insert, or the match if there is
// one. It may be the end or another id, so a removal must check what it got.
template <class Entry>
auto FindById(std::vector<Entry>& entries, std::int64_t id, std::int64_t (*idOf)(const Entry&)) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [idOf](const Entry& entry, std::int64_t wanted) { return idOf(entry) < wanted; });
}

std::int64_t BodyId(Rigidbody* const& body) {
    return body->InstanceId();
}

bool IsZero(Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace physics_world_detail

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene) {
    _layerRows.fill(ALL_LAYERS);
    if (For(scene) != nullptr) {
        Log::Error("PhysicsWorld: the scene has a physics world already; this one stays empty");
        return;
    }
    scene._physicsWorld = this;

    // Whatever is live already joins now, as it would have on becoming enabled.
    std::vector<Collider*> colliders;
    scene.FindObjectsOfType(colliders);
    for (Collider* collider : colliders) {
        if (collider->IsActiveAndEnabled()) Register(*collider);
    }
    std::vector<Rigidbody*> bodies;
    scene.FindObjectsOfType(bodies);
    for (Rigidbody* body : bodies) {
        if (body->IsActiveAndEnabled()) Register(*body);
    }
}

PhysicsWorld::~PhysicsWorld() {
    for (ColliderEntry& entry : _colliders)
        entry.collider->_world = nullptr;
    for (Rigidbody* body : _bodies)
        body->_world = nullptr;
    if (_scene._physicsWorld == this) _scene._physicsWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::For(const Scene& scene) {
    return scene._physicsWorld;
}

// ---- Membership

void PhysicsWorld::Register(Collider& collider) {
    // Joining twice changes nothing, so the registration number stays the same and pending reports
    // stay valid.
    if (collider._world == this) return;
    if (collider._world != nullptr) collider._world->Unregister(collider);
    collider._world = this;
    // Makes reports queued under the earlier number stale; `StillLive` compares the two.
    ++collider._registration;
    const std::int64_t id = collider.InstanceId();
    const auto at = std::lower_bound(_colliders.begin(), _colliders.end(), id,
                                     [](const ColliderEntry& entry, std::int64_t wanted) { return entry.id < wanted; });
    // Inserted in id order: 5 goes between 3 and 7. With `seen` false the first pass takes the
    // travel as zero, instead of sweeping from the placeholder centre.
    _colliders.insert(at, ColliderEntry{&collider, id, Vector3::Zero(), false});
}

void PhysicsWorld::Unregister(Collider& collider) {
    // Also covers a collider that is in no world at all.
    if (collider._world != this) return;
    collider._world = nullptr;
    const std::int64_t id = collider.InstanceId();
    const auto at = std::lower_bound(_colliders.begin(), _colliders.end(), id,
                                     [](const ColliderEntry& entry, std::int64_t wanted) { return entry.id < wanted; });
    if (at != _colliders.end() && at->id == id) _colliders.erase(at);
    // Leaving drops its contacts silently, so coming back in touch reports again.
    std::erase_if(_contacts, [id](const Contact& contact) { return contact.low == id || contact.high == id; });
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._world == this) return;
    if (body._world != nullptr) body._world->Unregister(body);
    // Set only after the old world has let go, since its `Unregister` requires `_world` to still
    // point to it.
    body._world = this;
    const auto at = physics_world_detail::FindById(_bodies, body.InstanceId(), &physics_world_detail::BodyId);
    _bodies.insert(at, &body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._world != this) return;
    body._world = nullptr;
    const auto at = physics_world_detail::FindById(_bodies, body.InstanceId(), &physics_world_detail::BodyId);
    if (at != _bodies.end() && *at == &body) _bodies.erase(at);
}

// ---- Layers

bool PhysicsWorld::ValidLayer(int layer) {
    return layer >= 0 && layer < LAYER_COUNT;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layers are 0 to 31, not " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    // Both rows are written to keep the matrix symmetric: ignoring layers 2 and 5 clears bit 5 of
    // row 2 and bit 2 of row 5. `LayersInteract` can then read just one of them.
    const std::uint32_t bitA = 1u << static_cast<unsigned>(layerA);
    const std::uint32_t bitB = 1u << static_cast<unsigned>(layerB);
    std::uint32_t& rowA = _layerRows[static_cast<std::size_t>(layerA)];
    std::uint32_t& rowB = _layerRows[static_cast<std::size_t>(layerB)];
    if (ignore) {
        rowA &= ~bitB;
        rowB &= ~bitA;
    } else {
        rowA |= bitB;
        rowB |= bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // A layer out of range reads as ignored, because `LayersInteract` is false for it.
    return !LayersInteract(layerA, layerB);
}

void PhysicsWorld::IgnoreLayer(int layer) {
    if (!ValidLayer(layer)) {
        Log::Error("IgnoreLayer: layers are 0 to 31, not " + std::to_string(layer));
        return;
    }
    for (int other = 0; other < LAYER_COUNT; ++other)
        IgnoreLayerCollision(layer, other, true);
}

bool PhysicsWorld::LayersInteract(int layerA, int layerB) const {
    // Checked first, as the layer serves as an array index and as a shift count.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return ((_layerRows[static_cast<std::size_t>(layerA)] >> static_cast<unsigned>(layerB)) & 1u) != 0;
}

// ---- The pass

void PhysicsWorld::Step(float deltaTime) {
    // Written as a negation so that NaN is refused as well. `_stepping` turns away a call made
    // from a report, which would rebuild `_reports` while it is being walked.
    if (!(deltaTime > 0.0f) || _stepping) return;
    _stepping = true;
    if (!_skipDebris) IntegrateBodies(deltaTime);
    // Runs after the bodies have moved, so shapes are read at their new positions.
    FindContacts();
    DeliverReports();
    _stepping = false;
}

void PhysicsWorld::IntegrateBodies(float deltaTime) {
    const float dt = deltaTime;
    for (Rigidbody* body : _bodies) {
        if (body->_isKinematic) continue;
        engine::Transform& transform = body->Transform();
        Vector3 velocity = body->_velocity;
        Vector3 spin = body->_angularVelocity;
        // Velocity is updated before the position, so this step already moves with the new speed.
        if (body->_useGravity) velocity += _gravity * dt;
        // Dividing slows the body without ever reversing it, however long the step: drag 2 over
        // 0.5 s halves the speed. Negative drag counts as zero.
        velocity = velocity / (1.0f + std::max(body->_drag, 0.0f) * dt);
        spin = spin / (1.0f + std::max(body->_angularDrag, 0.0f) * dt);

        Vector3 position = transform.Position() + velocity * dt;
        body->_grounded = false;
        // Equality counts as ground, so a body placed exactly at the floor height is grounded too.
        if (position.y <= _groundHeight) {
            position.y = _groundHeight;
            // Only the fall is stopped; an upward speed survives, so a body can leave the ground.
            if (velocity.y < 0.0f) velocity.y = 0.0f;
            // A step of 0.25 s gives 1 / (1 + 4 × 0.25) = 0.5, which halves the slide and the
            // spin.
            const float friction = 1.0f / (1.0f + physics_world_detail::GROUND_FRICTION * dt);
            velocity.x *= friction;
            velocity.z *= friction;
            spin = spin * friction;
            body->_grounded = true;
        }
        transform.SetPosition(position);
        const float degrees = spin.Magnitude() * dt;
        // The spin's direction is the axis and its length the speed. Without spin there is no axis
        // to turn about, so the rotation is left alone. Normalizing keeps rounding errors from
        // building up over many steps.
        if (degrees > 0.0f)
            transform.SetRotation((Quaternion::AngleAxis(degrees, spin) * transform.Rotation()).Normalized());
        body->_velocity = velocity;
        body->_angularVelocity = spin;
    }
}

void PhysicsWorld::FindContacts() {
    const std::size_t count = _colliders.size();
    _states.resize(count);
    _interacting.clear();
    for (std::size_t i = 0; i < count; ++i) {
        ColliderEntry& entry = _colliders[i];
        PassState& state = _states[i];
        state.layer = entry.collider->GameObject().Layer();
        if (!ValidLayer(state.layer) || _layerRows[static_cast<std::size_t>(state.layer)] == 0) {
            // On a layer that interacts with nothing (the finger's targets, debris), so in no pair: only
            // where it stands is kept, for its travel should its layer come to interact later.
            state.shape.center = entry.collider->WorldCenter();
            state.body = nullptr;
            continue;
        }
        _interacting.push_back(i);
        state.shape = entry.collider->WorldShape();
        state.bounds = state.shape.Bounds();
        state.travel = entry.seen ? state.shape.center - entry.lastCenter : Vector3::Zero();
        state.body = entry.collider->AttachedRigidbody();
        state.trigger = entry.collider->IsTrigger();
    }

    // Only colliders whose layers interact can pair, so only those are walked, in id order as before.
    _nextContacts.clear();
    for (const std::size_t i : _interacting) {
        const PassState& a = _states[i];
        if (a.body == nullptr) continue;
        for (const std::size_t j : _interacting) {
            if (j == i) continue;
            const PassState& b = _states[j];
            if (b.body == a.body) continue;            // parts of one body never touch each other
            if (b.body != nullptr && j < i) continue;  // a pair of two bodies is taken once
            if (!a.trigger && !b.trigger) continue;    // solids against solids have no effect
            if (!LayersInteract(a.layer, b.layer)) continue;

            // The sweep follows the body's travel relative to the other collider. A collider without a
            // body is moved by the game as it likes (a recycled tile jumps far ahead), so against one the
            // shorter of the body's own travel and the relative one is swept: neither that jump nor a shift
            // of the whole street, which moves both sides alike, looks like a crossing. A collider that
            // joined since the last pass was not there to be crossed (a street just laid out under a car
            // that was put back to its start), so against it only where the body stands now counts.
            Vector3 sweep = a.travel - b.travel;
            if (b.body == nullptr && a.travel.SqrMagnitude() < sweep.SqrMagnitude()) sweep = a.travel;
            if (!_colliders[j].seen) sweep = Vector3::Zero();
            const bool swept = !physics_world_detail::IsZero(sweep);
            const Aabb reach = swept ? Aabb::Union(a.bounds, a.bounds.Shifted(-sweep)) : a.bounds;
            if (!reach.Overlaps(b.bounds)) continue;
            const bool touching =
                a.shape.Overlaps(b.shape) || (swept && engine::WorldShape::FromAabb(reach).Overlaps(b.shape));
            if (!touching) continue;
            const std::int64_t idA = _colliders[i].id;
            const std::int64_t idB = _colliders[j].id;
            _nextContacts.push_back(idA < idB ? Contact{idA, idB} : Contact{idB, idA});
        }
    }
    std::sort(_nextContacts.begin(), _nextContacts.end());

    // New contacts report to both sides.
    _reports.clear();
    for (const Contact& contact : _nextContacts) {
        if (std::binary_search(_contacts.begin(), _contacts.end(), contact)) continue;
        const auto low =
            std::lower_bound(_colliders.begin(), _colliders.end(), contact.low,
                             [](const ColliderEntry& entry, std::int64_t wanted) { return entry.id < wanted; });
        const auto high =
            std::lower_bound(_colliders.begin(), _colliders.end(), contact.high,
                             [](const ColliderEntry& entry, std::int64_t wanted) { return entry.id < wanted; });
        Collider* lowCollider = low->collider;
        Collider* highCollider = high->collider;
        Rigidbody* lowBody = _states[static_cast<std::size_t>(low - _colliders.begin())].body;
        Rigidbody* highBody = _states[static_cast<std::size_t>(high - _colliders.begin())].body;
        _reports.push_back(Report{lowCollider, highCollider, lowBody, contact.low, contact.high,
                                  lowCollider->_registration, highCollider->_registration});
        _reports.push_back(Report{highCollider, lowCollider, highBody, contact.high, contact.low,
                                  highCollider->_registration, lowCollider->_registration});
    }
    _contacts.swap(_nextContacts);

    for (std::size_t i = 0; i < count; ++i) {
        _colliders[i].lastCenter = _states[i].shape.center;
        _colliders[i].seen = true;
    }
}

bool PhysicsWorld::StillLive(const Collider& collider, std::uint32_t registration) const {
    // The number catches a collider that left and rejoined during the reports: one queued at 4 no
    // longer fits a collider now at 5.
    return collider.IsAlive() && collider._world == this && collider._registration == registration;
}

void PhysicsWorld::DeliverReports() {
    std::sort(_reports.begin(), _reports.end(), [](const Report& a, const Report& b) {
        return a.receiverId != b.receiverId ? a.receiverId < b.receiverId : a.otherId < b.otherId;
    });
    // Reports run game code, which may make new colliders (they join `_colliders`, which nothing walks
    // here) or remove old ones (their reports are skipped by `StillLive`). Destroyed objects keep their
    // memory until the end of the frame, so the pointers held here stay valid.
    for (const Report& report : _reports) {
        if (!StillLive(*report.receiver, report.receiverRegistration) ||
            !StillLive(*report.other, report.otherRegistration))
            continue;
        engine::GameObject& node = report.receiver->GameObject();
        // False means that one side has left, so the body's object is not told either.
        if (!DeliverTo(node, report)) continue;
        Rigidbody* body = report.body;
        // An earlier report may have destroyed or disabled the body since the contact was found.
        if (body == nullptr || !body->IsAlive() || body->_world != this) continue;
        engine::GameObject& bodyNode = body->GameObject();
        // A body on the collider's own object was served by the first call; a second would deliver
        // the report twice.
        if (&bodyNode != &node) DeliverTo(bodyNode, report);
    }
    _reports.clear();
}

bool PhysicsWorld::DeliverTo(engine::GameObject& node, const Report& report) {
    // The components are copied first because a handler may add or remove some while the report
    // goes round; one added meanwhile does not get this report.
    _receivers.clear();
    for (int i = 1; i < node.ComponentCount(); ++i)
        _receivers.push_back(node.GetComponentAt(i));
    for (Component* receiver : _receivers) {
        // Asked again before each component, as the handler before it may have taken either
        // collider out of the world.
        if (!StillLive(*report.receiver, report.receiverRegistration) ||
            !StillLive(*report.other, report.otherRegistration))
            return false;
        receiver->DispatchTriggerEnter(*report.other);
    }
    return true;
}

bool PhysicsWorld::InContact(const Collider& a, const Collider& b) const {
    if (a._world != this || b._world != this) return false;
    const std::int64_t idA = a.InstanceId();
    const std::int64_t idB = b.InstanceId();
    // Ordered as in `FindContacts`, so the arguments may come either way round.
    const Contact contact = idA < idB ? Contact{idA, idB} : Contact{idB, idA};
    return std::binary_search(_contacts.begin(), _contacts.end(), contact);
}

// ---- Queries

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                              std::vector<RaycastHit>& hits) const {
    // Cleared before the early return, so a ray without direction leaves no hits from an earlier
    // call.
    hits.clear();
    if (physics_world_detail::IsZero(ray.direction)) return;
    for (const ColliderEntry& entry : _colliders) {
        const int layer = entry.collider->GameObject().Layer();
        // The range check guards the shift. A mask of 4 has only bit 2 set and so admits layer 2
        // alone.
        if (!ValidLayer(layer) || ((layerMask >> static_cast<unsigned>(layer)) & 1u) == 0) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!entry.collider->WorldShape().Raycast(ray, maxDistance, distance, normal)) continue;
        hits.push_back(RaycastHit{entry.collider, ray.GetPoint(distance), normal, distance});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // `std::sort` may reorder equals, so the id settles ties and the result is the same each
        // time.
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, maxDistance, layerMask, hits);
    return hits;
}

// Keeps just the best hit while walking, so it needs neither a vector nor a sort, yet agrees with
// the first entry of `RaycastAll`.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    if (physics_world_detail::IsZero(ray.direction)) return std::nullopt;
    std::optional<RaycastHit> best;
    // Walked in id order, so a strictly nearer hit is needed to replace one: ties keep the lower id.
    for (const ColliderEntry& entry : _colliders) {
        const int layer = entry.collider->GameObject().Layer();
        if (!ValidLayer(layer) || ((layerMask >> static_cast<unsigned>(layer)) & 1u) == 0) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!entry.collider->WorldShape().Raycast(ray, maxDistance, distance, normal)) continue;
        if (best.has_value() && !(distance < best->distance)) continue;
        best = RaycastHit{entry.collider, ray.GetPoint(distance), normal, distance};
    }
    return best;
}

}  // namespace engine
