#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsFixtures.h"

namespace quiet_layer_test {

using engine::GameObject;
using physics_fixtures::ContactLog;
using physics_fixtures::FRAME;

constexpr int QUIET = 5;

/// A car with a body on a layer that interacts with nothing, and a thin trigger gate across the street at
/// z = 10 that a car jumping 20 units in one pass crosses only by its sweep.
struct Street {
    engine::Scene scene;
    engine::PhysicsWorld world{scene};
    ContactLog log;
    GameObject& car = physics_fixtures::AddBox(scene, "Car", {0, 0, 0}, {2, 1, 4}, false, &log);
    GameObject& gate = physics_fixtures::AddBox(scene, "Gate", {0, 0, 10}, {14, 2, 1.5f}, true, &log);

    Street() {
        car.SetLayer(QUIET);
        car.AddComponent<engine::Rigidbody>(true);
        world.IgnoreLayer(QUIET);
    }
    void Wake() {
        for (int layer = 0; layer < engine::PhysicsWorld::LAYER_COUNT; ++layer)
            world.IgnoreLayerCollision(QUIET, layer, false);
    }
    std::string PassAt(float z) {
        car.Transform().SetPosition({0, 0, z});
        world.Step(FRAME);
        return log.Take();
    }
};

// A collider on a quiet layer takes part in no pair, yet where it stood at each pass still counts: once its
// layer interacts again, it sweeps from its place at the last pass, not from an older one.
TEST(QuietLayer, ACollidersTravelRunsFromItsLastPassWhileItsLayerIsQuiet) {
    struct Case {
        const char* name;
        std::vector<float> quietPasses;
        float wokenAt;
        const char* heard;
    };
    const std::vector<Case> cases = {
        {"it jumped over the gate while quiet, then moved on a little", {0.0f, 20.0f}, 25.0f, ""},
        {"it stood short of the gate while quiet, then jumped over it", {0.0f, 5.0f}, 25.0f, "Car<Gate Gate<Car"},
        {"it stood in the gate while quiet: a contact begins on waking", {0.0f, 10.0f}, 10.0f, "Car<Gate Gate<Car"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Street street;
        for (float z : c.quietPasses)
            EXPECT_EQ(street.PassAt(z), "");
        street.Wake();
        EXPECT_EQ(street.PassAt(c.wokenAt), c.heard);
    }
}

}  // namespace quiet_layer_test
