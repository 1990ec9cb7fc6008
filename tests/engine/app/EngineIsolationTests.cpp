#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"

namespace engine_isolation_test {

using engine::BoxCollider;
using engine::Camera;
using engine::GameObject;
using engine::Ray;
using engine::Vector3;

/// A box collider and a camera, both made after the engine, so they join its physics and camera lists
/// the way anything the game makes does.
struct Street {
    engine::Engine engine;
    GameObject& box;
    Camera& camera;

    explicit Street(const std::string& name)
        : box(engine.GetScene().CreateGameObject(name + ".Box")),
          camera(engine.GetScene().CreateGameObject(name + ".Camera").AddComponent<Camera>()) {
        box.AddComponent<BoxCollider>();
        box.Transform().SetPosition({0.0f, 0.0f, 5.0f});
    }
};

TEST(EngineIsolation, TwoEnginesSideBySideSeeOnlyTheirOwnCollidersAndCameras) {
    Street a("A");
    Street b("B");
    const Ray forward{Vector3::Zero(), {0.0f, 0.0f, 1.0f}};

    ASSERT_EQ(a.engine.Physics().ColliderCount(), 1);
    ASSERT_EQ(b.engine.Physics().ColliderCount(), 1);
    ASSERT_TRUE(a.engine.Physics().Raycast(forward).has_value());
    EXPECT_EQ(a.engine.Physics().Raycast(forward)->collider->GameObject().Name(), "A.Box");
    EXPECT_EQ(b.engine.Physics().Raycast(forward)->collider->GameObject().Name(), "B.Box");
    EXPECT_EQ(a.engine.Cameras().Cameras(), std::vector<Camera*>{&a.camera});
    EXPECT_EQ(b.engine.Cameras().Cameras(), std::vector<Camera*>{&b.camera});

    // One engine's objects coming and going leave the other's lists alone.
    b.box.SetActive(false);
    b.camera.SetEnabled(false);
    EXPECT_EQ(a.engine.Physics().ColliderCount(), 1);
    EXPECT_EQ(a.engine.Cameras().Cameras().size(), 1u);
    EXPECT_FALSE(b.engine.Physics().Raycast(forward).has_value());
    {
        Street c("C");
        EXPECT_EQ(c.engine.Physics().ColliderCount(), 1);
    }
    EXPECT_EQ(a.engine.Physics().ColliderCount(), 1);
    EXPECT_EQ(a.engine.Cameras().Cameras().size(), 1u);
}

// Two sessions may run on two threads at once (the game's context is per thread). Each makes and drops
// engines, bodies, colliders and cameras over and over; every engine must find its own physics and camera
// lists every time, however the other thread's engines come and go.
TEST(EngineIsolation, EnginesOnTwoThreadsNeverLoseTheirCollidersOrCameras) {
    constexpr int ROUNDS = 1000;
    std::atomic<int> misses{0};
    const auto session = [&misses](const std::string& name) {
        for (int round = 0; round < ROUNDS; ++round) {
            Street street(name);
            GameObject& car = street.engine.GetScene().CreateGameObject(name + ".Car");
            car.AddComponent<engine::Rigidbody>();
            car.AddComponent<BoxCollider>();
            street.engine.GetScene().CreateGameObject(name + ".Follow").AddComponent<engine::FollowCamera>();
            const bool found =
                street.engine.Physics().ColliderCount() == 2 && street.engine.Physics().BodyCount() == 1 &&
                street.engine.Cameras().Cameras().size() == 1 && street.engine.Cameras().FollowCameras().size() == 1;
            if (!found) ++misses;
        }
    };
    std::thread first(session, "First");
    std::thread second(session, "Second");
    first.join();
    second.join();
    EXPECT_EQ(misses.load(), 0) << "rounds in which an engine lost part of its own physics or camera lists";
}

}  // namespace engine_isolation_test
