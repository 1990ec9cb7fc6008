// The scene's start queue keeps its buffers: components that come alive one a frame (pooled objects switched on
// for the first time) are queued and started without a heap allocation once the queue has been used.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

class Starter : public engine::ComponentOf<Starter> {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

TEST(StartQueueAllocationTests, OneComponentStartedAFrameAllocatesNothingOnceWarm) {
    constexpr int OBJECTS = 24;
    engine::Scene scene;
    std::vector<engine::GameObject*> objects;
    std::vector<Starter*> starters;
    for (int i = 0; i < OBJECTS; ++i) {
        engine::GameObject& object = scene.CreateGameObject("Pooled" + std::to_string(i));
        object.SetActive(false);
        starters.push_back(&object.AddComponent<Starter>());
        objects.push_back(&object);
    }
    // The first two frames give both of the queue's buffers their room.
    for (int i = 0; i < 2; ++i) {
        objects[static_cast<std::size_t>(i)]->SetActive(true);
        scene.RunPendingStarts();
    }
    const std::int64_t before = bench_alloc::Count();
    bench_alloc::SetCounting(true);
    for (int i = 2; i < OBJECTS; ++i) {
        objects[static_cast<std::size_t>(i)]->SetActive(true);
        scene.RunPendingStarts();
    }
    bench_alloc::SetCounting(false);
    EXPECT_EQ(bench_alloc::Count() - before, 0);
    for (const Starter* starter : starters)
        EXPECT_EQ(starter->starts, 1);
}

}  // namespace
