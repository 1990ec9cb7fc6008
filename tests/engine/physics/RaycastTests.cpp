/*
 * Casts rays into small scenes and checks which colliders are hit, in what order, and with what
 * point and normal. Most cases share one lane of shapes along +z, change it through a setup
 * function, and compare the hits as a line of text. The last test runs the path of a screen touch:
 * an orthographic camera turns a screen point into a ray, and the world casts it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathExpect.h"
#include "engine/physics/PhysicsFixtures.h"
#include "engine/render/Camera.h"

namespace raycast_test {

using engine::GameObject;
using engine::PhysicsWorld;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;
using physics_fixtures::AddBox;
using physics_fixtures::AddSphere;
using physics_fixtures::ColliderOf;

// A mask has one bit per layer, so layer 3 is the bit with value 8. These match the layer numbers
// that Lane sets on its objects.
constexpr std::uint32_t LAYER_3 = 1u << 3;
constexpr std::uint32_t LAYER_8 = 1u << 8;
constexpr float UNLIMITED = engine::Mathf::INFINITY_VALUE;

/// "Name@distance" for each hit, in order.
std::string Describe(const std::vector<RaycastHit>& hits) {
    std::string text;
    for (const RaycastHit& hit : hits) {
        char distance[32];
        // Two decimals keep float noise out of the comparison; the precise values are checked with
        // tolerances in the tests of points and normals.
        std::snprintf(distance, sizeof distance, "%.2f", static_cast<double>(hit.distance));
        text += (text.empty() ? "" : " ") + hit.collider->GameObject().Name() + "@" + distance;
    }
    return text;
}

/// Three things in a line along +z from the origin: a box on layer 3, a trigger box on layer 8, a sphere on
/// layer 3; and a box off to the side.
struct Lane {
    // Declared first because the world is built on the scene and the objects after it live in it.
    // Members are destroyed in reverse order, so the world goes before the scene.
    engine::Scene scene;
    PhysicsWorld world{scene};
    // Along the z axis the near faces lie at 5 - 0.5 = 4.5 for this box, 10 - 1 = 9 for the next
    // and 15 - 1 = 14 for the sphere. The box to the side starts at x = 4.5 and is missed.
    GameObject& nearBox = AddBox(scene, "Near", {0, 0, 5}, {1, 1, 1}, false);
    GameObject& midBox = AddBox(scene, "Mid", {0, 0, 10}, {2, 2, 2}, true);
    GameObject& farSphere = AddSphere(scene, "Far", {0, 0, 15}, 1.0f, false);
    GameObject& aside = AddBox(scene, "Aside", {5, 0, 10}, {1, 1, 1}, false);

    Lane() {
        nearBox.SetLayer(3);
        midBox.SetLayer(8);
        farSphere.SetLayer(3);
    }
};

TEST(Raycast, HitsComeNearestFirstWithinTheMaskAndDistanceTiesByColliderId) {
    struct Case {
        const char* name;
        std::function<void(Lane&)> setup;
        Ray ray;
        std::uint32_t mask;
        float maxDistance;
        const char* expected;
    };
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    // A shape that holds the ray's origin is skipped, and distances count from that origin. From z
    // = 5 the middle box is 9 - 5 = 4 away. Looking back from z = 15, its far face at 11 is again
    // 4 away, and the first box's face at 5.5 is 9.5 away.
    const std::vector<Case> cases = {
        {"every layer, no limit; triggers are hit too", [](Lane&) {}, ahead, PhysicsWorld::ALL_LAYERS, UNLIMITED,
         "Near@4.50 Mid@9.00 Far@14.00"},
        {"the mask keeps layer 3 only", [](Lane&) {}, ahead, LAYER_3, UNLIMITED, "Near@4.50 Far@14.00"},
        {"the mask keeps layer 8 only", [](Lane&) {}, ahead, LAYER_8, UNLIMITED, "Mid@9.00"},
        {"a hit exactly at the limit counts", [](Lane&) {}, ahead, PhysicsWorld::ALL_LAYERS, 9.0f,
         "Near@4.50 Mid@9.00"},
        {"a hit just past the limit does not", [](Lane&) {}, ahead, PhysicsWorld::ALL_LAYERS, 8.99f, "Near@4.50"},
        {"a disabled collider is not hit", [](Lane& l) { ColliderOf(l.midBox).SetEnabled(false); }, ahead,
         PhysicsWorld::ALL_LAYERS, UNLIMITED, "Near@4.50 Far@14.00"},
        {"a collider of an inactive object is not hit", [](Lane& l) { l.nearBox.SetActive(false); }, ahead,
         PhysicsWorld::ALL_LAYERS, UNLIMITED, "Mid@9.00 Far@14.00"},
        {"a box holding the origin is passed over", [](Lane&) {}, Ray({0, 0, 5}, {0, 0, 1}), PhysicsWorld::ALL_LAYERS,
         UNLIMITED, "Mid@4.00 Far@9.00"},
        {"a sphere holding the origin is passed over, looking back", [](Lane&) {}, Ray({0, 0, 15}, {0, 0, -1}),
         PhysicsWorld::ALL_LAYERS, UNLIMITED, "Mid@4.00 Near@9.50"},
        {"equal distances go by collider id, whatever the order of enabling",
         [](Lane& l) {
             // Created after the first box, so it has the higher id, and it lies in exactly the
             // same place to force a tie.
             AddBox(l.scene, "Twin", {0, 0, 5}, {1, 1, 1}, false);
             // Switching the first box off and on makes it the last one enabled, so an order by
             // enabling would put the twin in front.
             ColliderOf(l.nearBox).SetEnabled(false);
             ColliderOf(l.nearBox).SetEnabled(true);
         },
         ahead, PhysicsWorld::ALL_LAYERS, UNLIMITED, "Near@4.50 Twin@4.50 Mid@9.00 Far@14.00"},
        {"a turned box shows its edge",
         [](Lane& l) {
             GameObject& diamond = AddBox(l.scene, "Diamond", {0, 0, 20}, {2, 2, 2}, false);
             // Turned by 45 degrees, the box points an edge at the ray, half a diagonal or 1.414
             // from its centre. The edge is at 20 - 1.414 = 18.586, which is 2.09 from the start
             // at 16.5. That start also lies beyond the sphere, which ends at 16.
             diamond.Transform().SetLocalEulerAngles({0, 45, 0});
         },
         Ray({0, 0, 16.5f}, {0, 0, 1}), PhysicsWorld::ALL_LAYERS, UNLIMITED, "Diamond@2.09"},
        {"a sphere grows with the largest of its object's scale factors",
         [](Lane& l) {
             // The factor 3 on y alone makes the radius 3 in every direction, so the sphere is met
             // at 15 - 3 = 12.
             l.farSphere.Transform().SetLocalScale({1, 3, 1});
         },
         ahead, LAYER_3, UNLIMITED, "Near@4.50 Far@12.00"},
        {"the ray sees where things stand now",
         [](Lane& l) {
             // No physics step runs between this move and the cast, so the cast has to pick up the
             // new position itself. The front face is then at 2 - 0.5 = 1.5.
             l.aside.Transform().SetPosition({0, 0, 2});
         },
         ahead, PhysicsWorld::ALL_LAYERS, 3.0f, "Aside@1.50"},
        {"a ray without a direction hits nothing", [](Lane&) {}, Ray({0, 0, 0}, {0, 0, 0}), PhysicsWorld::ALL_LAYERS,
         UNLIMITED, ""},
        {"a negative limit hits nothing", [](Lane&) {}, ahead, PhysicsWorld::ALL_LAYERS, -1.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because the setups move, disable and add objects.
        Lane lane;
        c.setup(lane);
        const std::vector<RaycastHit> hits = lane.world.RaycastAll(c.ray, c.maxDistance, c.mask);
        EXPECT_EQ(Describe(hits), c.expected);
        const std::optional<RaycastHit> first = lane.world.Raycast(c.ray, c.maxDistance, c.mask);
        // Stops the case when the two casts disagree about hitting anything, so that taking the
        // front of the list below is never done on an empty one.
        ASSERT_EQ(first.has_value(), !hits.empty());
        if (first.has_value()) {
            EXPECT_EQ(first->collider, hits.front().collider) << "the single cast is the first hit";
        }
    }
}

TEST(Raycast, AHitGivesThePointAndTheOutwardNormal) {
    Lane lane;
    const std::optional<RaycastHit> box = lane.world.Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(math_expect::Near(box->point, {0, 0, 4.5f}));
    EXPECT_TRUE(math_expect::Near(box->normal, {0, 0, -1}));

    // Off the box's edge, onto the sphere's shoulder: 0.6 across gives 0.8 back from the centre plane.
    const std::optional<RaycastHit> sphere = lane.world.Raycast(Ray({0.6f, 0, 0}, {0, 0, 1}), UNLIMITED, LAYER_3);
    ASSERT_TRUE(sphere.has_value());
    EXPECT_EQ(sphere->collider, &ColliderOf(lane.farSphere));
    // The first box reaches only to x = 0.5, so a ray at 0.6 passes it, and the mask leaves out
    // the wider middle box. On the unit sphere 0.6 across leaves 0.8 in depth, so the hit is at 15
    // - 0.8 = 14.2.
    EXPECT_NEAR(sphere->distance, 14.2f, 1e-4f);
    EXPECT_TRUE(math_expect::Near(sphere->normal, {0.6f, 0, -0.8f}));

    // Starts with three blank entries, so leftovers would show up in the description below.
    std::vector<RaycastHit> buffer(3);
    lane.world.RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 5.0f, PhysicsWorld::ALL_LAYERS, buffer);
    EXPECT_EQ(Describe(buffer), "Near@4.50") << "the buffer is replaced, not appended to";
}

TEST(Raycast, AnOrthographicTouchRayStartsOnTheNearPlaneBehindTheCamera) {
    engine::Scene scene;
    PhysicsWorld world(scene);
    GameObject& eye = scene.CreateGameObject("Camera");
    eye.Transform().SetPosition({0, 10, 0});
    eye.Transform().SetEulerAngles({90, 0, 0});  // straight down; the top of the screen is +z
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(11.0f);
    // A negative near plane lies behind the camera: looking down from y = 10, it sits at 10 + 15 =
    // 25. Rays start there, which lets them hit things above the camera.
    camera.SetNearClipPlane(-15.0f);

    // Its top at 21 is 25 - 21 = 4 from the near plane; the ground's top at 0.5 is 24.5 from it.
    AddSphere(scene, "Drone", {0, 20, 0}, 1.0f, false);  // above the camera, below its near plane
    AddBox(scene, "Ground", {0, 0, 0}, {40, 1, 40}, false);
    AddBox(scene, "Pit", {0, -80, 0}, {40, 1, 40}, false);

    const Ray centre = camera.ScreenPointToRay({540, 960});
    EXPECT_TRUE(math_expect::Near(centre.origin, {0, 25, 0}));
    EXPECT_TRUE(math_expect::Near(centre.direction, {0, -1, 0}));
    // The limit of 100 counts from the near plane: the pit's top at 104.5 from there is out of reach.
    EXPECT_EQ(Describe(world.RaycastAll(centre, 100.0f, PhysicsWorld::ALL_LAYERS)), "Drone@4.00 Ground@24.50");

    const Ray corner = camera.ScreenPointToRay({1080, 1920});
    // The orthographic size is half the height of the view, 11. Half the width follows from the
    // 1080 by 1920 screen: 11 * 1080 / 1920 = 6.1875. The direction is the same as at the centre,
    // as the rays are parallel.
    EXPECT_TRUE(math_expect::Near(corner.origin, {11.0f * 1080.0f / 1920.0f, 25, 11}));
    EXPECT_TRUE(math_expect::Near(corner.direction, {0, -1, 0}));
}

}  // namespace raycast_test
