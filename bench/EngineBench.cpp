/*
 * Times two engine mechanisms against bare equivalents: raising an event against calling a
 * std::function, and updating world matrices through a transform hierarchy against multiplying
 * them in a flat array. Each case does its setup before the timed loop and hands its results to
 * DoNotOptimize, so the compiler cannot drop the work. A case and its baseline repeat the same
 * constants, so a change to one side has to be made to the other.
 */
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/Event.h"

namespace {

// Raising an event with one subscriber, against calling the same handler through a plain std::function.
void BM_EventDispatch(benchmark::State& state) {
    engine::Event<int> event;
    int sum = 0;
    event.Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventDispatch);

void BM_EventDispatch_Baseline(benchmark::State& state) {
    int sum = 0;
    std::function<void(int)> handler = [&sum](int v) { sum += v; };
    // Hides the stored target from the compiler, which could otherwise call the lambda directly
    // and leave out the indirect call this baseline is there to time.
    benchmark::DoNotOptimize(handler);
    for (auto _ : state) {
        handler(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EventDispatch_Baseline);

}  // namespace

#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

// 1000 objects in ten chains of a hundred under one root: moving the root dirties them all, and reading
// every world matrix recomputes them. The baseline does the same products in a flat array.
void BM_WorldMatrices1000(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject& root = scene.CreateGameObject("Root");
    std::vector<engine::Transform*> nodes;
    for (int chain = 0; chain < 10; ++chain) {
        engine::Transform* parent = &root.Transform();
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& node = scene.CreateGameObject("Node", parent);
            node.Transform().SetLocalPosition(engine::Vector3(0.1f, 0.2f, 0.3f));
            node.Transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 1.0f, 0.0f));
            nodes.push_back(&node.Transform());
            // Each node becomes the parent of the next, so the last node of a chain sits 100
            // levels below the root.
            parent = &node.Transform();
        }
    }
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        root.Transform().SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
        // The list holds every parent before its child, so the reads go down each chain in the
        // order the baseline multiplies.
        for (engine::Transform* node : nodes)
            benchmark::DoNotOptimize(node->LocalToWorldMatrix());
    }
}
BENCHMARK(BM_WorldMatrices1000);

void BM_WorldMatrices1000_Baseline(benchmark::State& state) {
    // All nodes share one local offset and turn, so a single matrix built outside the loop serves
    // all 1000 products.
    const engine::Matrix4x4 local = engine::Matrix4x4::TRS(
        engine::Vector3(0.1f, 0.2f, 0.3f), engine::Quaternion::Euler(0.0f, 1.0f, 0.0f), engine::Vector3(1, 1, 1));
    std::vector<engine::Matrix4x4> world(1000);
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        const engine::Matrix4x4 rootMatrix = engine::Matrix4x4::TRS(
            engine::Vector3(x, 0.0f, 0.0f), engine::Quaternion::Identity(), engine::Vector3(1, 1, 1));
        for (int chain = 0; chain < 10; ++chain) {
            engine::Matrix4x4 parent = rootMatrix;
            for (int i = 0; i < 100; ++i) {
                parent = parent * local;
                // Node i of a chain lands at chain * 100 + i, so chain 3, node 7 goes to slot 307
                // and no two nodes share a slot.
                world[static_cast<std::size_t>(chain * 100 + i)] = parent;
            }
        }
        benchmark::DoNotOptimize(world.data());
    }
}
BENCHMARK(BM_WorldMatrices1000_Baseline);

}  // namespace
