#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Scene;

/// The gameplay physics of one scene: the colliders and bodies that are live in it, the layer matrix, ray
/// casts, and the once-a-frame pass that steps debris bodies and reports trigger contacts.
///
/// Owned by the `Engine` next to its scene (a test may make its own); one world per scene. Colliders and
/// bodies find it through `For(scene)` when they are enabled, and leave it when disabled, deactivated or
/// destroyed; objects already live when the world is made join it at once. Everything is kept and walked
/// in instance-id order, so a run is the same on every machine.
///
/// `Step` is the frame's physics pass (step 2 of the frame, only while the scaled delta is above 0):
/// 1. dynamic bodies move under gravity and drag, floored at the ground height;
/// 2. the trigger pass: every collider that has a body is tested against every other collider (not of the
///    same body) when at least one of the two is a trigger and their layers interact. A pair that begins
///    to touch reports once to both sides; a pair that stays in touch reports nothing; a pair that parts,
///    or whose collider leaves the world, is dropped without a report, so touching again reports again.
///    A body's collider is tested over the volume it swept since the last pass, so a fast step cannot
///    jump over a thin trigger; against a collider that joined the world since then, only the present
///    overlap counts (it was not there to be crossed);
/// 3. the reports, sorted by (receiving collider id, other collider id), go to every component of the
///    receiving collider's object and of its body's object (when that is another one), each skipped once
///    either collider has left the world earlier in the pass. Reports may create, destroy, move, enable or
///    disable anything; what changes is seen by the next pass.
/// Queries (`Raycast`, `RaycastAll`) read the transforms as they are at the moment of the call.
class PhysicsWorld {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(Scene& scene);
    /// Lets go of every collider and body; they simply stop being found.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of `scene`, or null when it has none. The scene itself keeps it (no list is shared
    /// between scenes), so two engines, even on two threads, never see each other's colliders.
    static PhysicsWorld* For(const Scene& scene);
    Scene& GetScene() const { return _scene; }

    // ---- Layer matrix: which layers may report contacts to each other (all of them at first).

    /// Layers outside 0..31 are refused with a logged error.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Makes `layer` interact with no layer at all (itself included): a layer for ray casts only, or for
    /// debris that must never trigger anything.
    void IgnoreLayer(int layer);

    // ---- Bodies

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity) { _gravity = gravity; }
    /// The floor that dynamic bodies stop at (their object's world height).
    float GroundHeight() const { return _groundHeight; }
    void SetGroundHeight(float height) { _groundHeight = height; }
    /// Leaves dynamic bodies where they are: they only ever carry colliders on layers that interact with
    /// nothing, so a headless run may save the work.
    bool SkipDebris() const { return _skipDebris; }
    void SetSkipDebris(bool skip) { _skipDebris = skip; }

    // ---- The pass and the queries

    /// The frame's physics pass; nothing when `deltaTime` is not above 0, or when called from a report.
    void Step(float deltaTime);

    /// The nearest collider the ray enters within `maxDistance` whose layer is in `layerMask` (ties go to
    /// the lower collider id). Triggers are hit too; a collider that contains the origin is not.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::INFINITY_VALUE,
                                      std::uint32_t layerMask = ALL_LAYERS) const;
    /// Every such collider, nearest first, ties by collider id; `hits` is replaced (and keeps its storage).
    void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, std::vector<RaycastHit>& hits) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::INFINITY_VALUE,
                                       std::uint32_t layerMask = ALL_LAYERS) const;

    // ---- Inspection

    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }
    /// Pairs in touch as of the last pass.
    int ContactCount() const { return static_cast<int>(_contacts.size()); }
    /// Whether the two colliders were in touch at the last pass (and both are still in the world).
    bool InContact(const Collider& a, const Collider& b) const;

private:
    friend class Collider;
    friend class Rigidbody;

    struct ColliderEntry {
        Collider* collider;
        std::int64_t id;
        /// The shape's world centre at the last pass, once it has taken part in one.
        Vector3 lastCenter;
        bool seen;
    };
    /// A collider as the current pass sees it.
    struct PassState {
        engine::WorldShape shape;
        Aabb bounds;
        Vector3 travel;
        Rigidbody* body;
        int layer;
        bool trigger;
    };
    struct Contact {
        std::int64_t low;
        std::int64_t high;
        friend bool operator==(const Contact& a, const Contact& b) { return a.low == b.low && a.high == b.high; }
        friend bool operator<(const Contact& a, const Contact& b) {
            return a.low != b.low ? a.low < b.low : a.high < b.high;
        }
    };
    struct Report {
        Collider* receiver;
        Collider* other;
        Rigidbody* body;
        std::int64_t receiverId;
        std::int64_t otherId;
        std::uint32_t receiverRegistration;
        std::uint32_t otherRegistration;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    bool LayersInteract(int layerA, int layerB) const;
    static bool ValidLayer(int layer);

    void IntegrateBodies(float deltaTime);
    void FindContacts();
    void DeliverReports();
    /// Hands the report to every component of `node`; false once either side has left the world.
    bool DeliverTo(engine::GameObject& node, const Report& report);
    bool StillLive(const Collider& collider, std::uint32_t registration) const;

    Scene& _scene;
    std::array<std::uint32_t, LAYER_COUNT> _layerRows;
    Vector3 _gravity = DEFAULT_GRAVITY;
    float _groundHeight = 0.0f;
    bool _skipDebris = false;
    bool _stepping = false;

    std::vector<ColliderEntry> _colliders;  // by id
    std::vector<Rigidbody*> _bodies;        // by id
    std::vector<Contact> _contacts;         // sorted

    // Kept between passes so a pass allocates nothing once the street is warm.
    std::vector<PassState> _states;
    std::vector<std::size_t> _interacting;  // indices of the colliders on layers that interact with some
    std::vector<Contact> _nextContacts;
    std::vector<Report> _reports;
    std::vector<Component*> _receivers;
};

}  // namespace engine
