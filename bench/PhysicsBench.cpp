/*
 * Times a physics step and a raycast over a scene of 100 colliders, each against a loop over plain
 * boxes with no scene behind them. CrowdedStreet builds the scene before the timed loop; the
 * trigger case then alternates Drift and Step, while the raycast case leaves everything where it
 * stands. The baselines lay all their boxes on one grid, so they match the street in number but
 * not in exact shape or position.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace physics_bench {

// Both the street and the flat baselines are sized from these two counts, which must add up to 100
// for the case names to stay true.
constexpr int STATIC_COUNT = 60;
constexpr int BODY_COUNT = 40;
constexpr float STEP = 1.0f / 60.0f;

/// A crowded stretch of street: 60 colliders without a body (tile and spawner triggers, ground boxes,
/// zombie triggers and selection spheres) and 40 with a kinematic body each, half of them turned.
struct CrowdedStreet {
    // Declared before the world, which is constructed from it; members are destroyed in reverse
    // order, so the scene also outlives the world.
    engine::Scene scene;
    engine::PhysicsWorld world{scene};
    std::vector<engine::Transform*> moving;

    CrowdedStreet() {
        for (int i = 0; i < STATIC_COUNT; ++i) {
            engine::GameObject& object = scene.CreateGameObject("Static");
            // Six to a row, 2.5 apart, with rows 7 apart: i = 8 is column 2 of row 1, so x = 2 *
            // 2.5 - 6 = -1 and z = 7.
            const float x = static_cast<float>(i % 6) * 2.5f - 6.0f;
            const float z = static_cast<float>(i / 6) * 7.0f;
            object.Transform().SetPosition({x, 0.0f, z});
            // Six columns divide evenly by three, so the 20 spheres fill columns 0 and 3 of every
            // row and the 40 boxes fill the rest.
            if (i % 3 == 0) {
                object.AddComponent<engine::SphereCollider>(engine::Vector3::Zero(), 0.8f, true);
            } else {
                object.AddComponent<engine::BoxCollider>(engine::Vector3::Zero(), engine::Vector3{1.0f, 1.0f, 1.5f},
                                                         true);
            }
        }
        for (int i = 0; i < BODY_COUNT; ++i) {
            engine::GameObject& object = scene.CreateGameObject("Body");
            // Bodies stand five to a row on a wider grid that starts at z = 1, so their rows fall
            // at varying distances from the static ones.
            const float x = static_cast<float>(i % 5) * 3.0f - 6.0f;
            const float z = static_cast<float>(i / 5) * 9.0f + 1.0f;
            object.Transform().SetPosition({x, 0.0f, z});
            if (i % 2 == 0) object.Transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
            object.AddComponent<engine::BoxCollider>(engine::Vector3::Zero(), engine::Vector3{0.8f, 1.0f, 0.8f}, false);
            object.AddComponent<engine::Rigidbody>(true);
            moving.push_back(&object.Transform());
        }
    }

    /// Everything with a body drifts forward and comes back, so contacts begin and end.
    void Drift(int frame) {
        // The direction flips every 120 frames: frames 0 to 119 move about 6 units forward, frames
        // 120 to 239 bring the bodies back, and the cycle repeats without the street drifting
        // away.
        const float dz = (frame / 120) % 2 == 0 ? 0.05f : -0.05f;
        for (engine::Transform* transform : moving)
            transform->SetPosition(transform->Position() + engine::Vector3{0.0f, 0.0f, dz});
    }
};

// One trigger pass over the street, against the bare pair loop: every body's box tested against every
// collider's precomputed bound in a flat array.
void BM_TriggerPass100(benchmark::State& state) {
    CrowdedStreet street;
    int frame = 0;
    for (auto _ : state) {
        // Moving first means the step works on this frame's positions.
        street.Drift(frame++);
        street.world.Step(STEP);
        benchmark::DoNotOptimize(street.world.ContactCount());
    }
}
BENCHMARK(BM_TriggerPass100);

void BM_TriggerPass100_Baseline(benchmark::State& state) {
    std::vector<engine::Aabb> all;
    for (int i = 0; i < STATIC_COUNT + BODY_COUNT; ++i) {
        const engine::Vector3 centre{static_cast<float>(i % 6) * 2.5f - 6.0f, 0.0f, static_cast<float>(i / 6) * 7.0f};
        all.emplace_back(centre - engine::Vector3{0.5f, 0.5f, 0.75f}, centre + engine::Vector3{0.5f, 0.5f, 0.75f});
    }
    int frame = 0;
    for (auto _ : state) {
        const float dz = (frame++ / 120) % 2 == 0 ? 0.05f : -0.05f;
        int overlaps = 0;
        // The last BODY_COUNT boxes play the moving bodies. Each is tested against the other 99,
        // which makes 40 * 99 = 3960 tests a pass, with a pair of two bodies tested from both
        // sides.
        for (std::size_t i = STATIC_COUNT; i < all.size(); ++i) {
            all[i] = all[i].Shifted({0.0f, 0.0f, dz});
            for (std::size_t j = 0; j < all.size(); ++j) {
                if (j != i && all[i].Overlaps(all[j])) ++overlaps;
            }
        }
        benchmark::DoNotOptimize(overlaps);
    }
}
BENCHMARK(BM_TriggerPass100_Baseline);

// A touch ray down the middle of the same street, collecting every hit in order, against ray-box slab
// tests over the same number of flat bounds followed by the same sort.
void BM_RaycastAll100(benchmark::State& state) {
    CrowdedStreet street;
    // Starts 5 units before the first row and leans slightly towards positive x, staying level at
    // y = 0.2.
    const engine::Ray ray({-1.0f, 0.2f, -5.0f}, {0.05f, 0.0f, 1.0f});
    std::vector<engine::RaycastHit> hits;
    for (auto _ : state) {
        street.world.RaycastAll(ray, 100.0f, engine::PhysicsWorld::ALL_LAYERS, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastAll100);

void BM_RaycastAll100_Baseline(benchmark::State& state) {
    std::vector<engine::Aabb> all;
    for (int i = 0; i < STATIC_COUNT + BODY_COUNT; ++i) {
        const engine::Vector3 centre{static_cast<float>(i % 6) * 2.5f - 6.0f, 0.0f, static_cast<float>(i / 6) * 7.0f};
        all.emplace_back(centre - engine::Vector3{0.5f, 0.5f, 0.75f}, centre + engine::Vector3{0.5f, 0.5f, 0.75f});
    }
    const engine::Ray ray({-1.0f, 0.2f, -5.0f}, {0.05f, 0.0f, 1.0f});
    // The ray is level, so 1 / direction.y would be infinite. A large constant fills that slot,
    // and the loop checks height with a plain range test instead.
    const engine::Vector3 inverse{1.0f / ray.direction.x, 1.0e30f, 1.0f / ray.direction.z};
    std::vector<float> hits;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later passes do not pay for growing the vector again.
        hits.clear();
        for (const engine::Aabb& box : all) {
            const float x0 = (box.min.x - ray.origin.x) * inverse.x;
            const float x1 = (box.max.x - ray.origin.x) * inverse.x;
            const float z0 = (box.min.z - ray.origin.z) * inverse.z;
            const float z1 = (box.max.z - ray.origin.z) * inverse.z;
            // The ray is inside the box from the later of its two slab entries to the earlier of
            // its two exits. For box i = 2, x spans about -10 to 10 and z about 4.25 to 5.75, so
            // it enters at about 4.25. The inner min and max put each slab's ends in order
            // whichever way the ray points.
            const float enter = std::max(std::min(x0, x1), std::min(z0, z1));
            const float exit = std::min(std::max(x0, x1), std::max(z0, z1));
            const bool insideY = ray.origin.y > box.min.y && ray.origin.y < box.max.y;
            // A negative entry means the box is behind the origin or already contains it, and
            // neither counts as a hit. The limit of 100 matches the distance given to RaycastAll.
            if (insideY && enter >= 0.0f && enter < exit && enter <= 100.0f) hits.push_back(enter);
        }
        std::sort(hits.begin(), hits.end());
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll100_Baseline);

}  // namespace physics_bench
