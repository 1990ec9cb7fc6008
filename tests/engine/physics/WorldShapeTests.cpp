/*
 * Checks the geometry under the trigger tests: whether two boxes or spheres overlap, what bounds
 * and points a turned box has, and how a collider's shape follows its object's transform. Most
 * shapes are built directly, without a scene; only the last test goes through real colliders.
 * Touching surfaces do not count as overlap, and a point on the surface is not inside.
 */
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathExpect.h"
#include "engine/physics/PhysicsFixtures.h"

namespace world_shape_test {

using engine::Quaternion;
using engine::Vector3;
using engine::WorldShape;

// `size` is the full edge length, while WorldShape::Box takes half extents, hence the factor 0.5.
WorldShape Cube(Vector3 centre, float size, float yawDegrees = 0.0f) {
    return WorldShape::Box(centre, Quaternion::Euler(0, yawDegrees, 0), Vector3{size, size, size} * 0.5f);
}

TEST(WorldShape, OverlapIsExactForTurnedBoxesAndSpheresAndStrictAtTouch) {
    struct Case {
        const char* name;
        WorldShape a;
        WorldShape b;
        bool overlaps;
    };
    // The near misses defeat simpler tests. The box turned by 45 degrees reaches 1.414 along x and
    // z, so its bound covers the corner (1, 1) of its neighbour, but its slanted face does not.
    // For the edge pair, the best face direction shows centres 2.65 apart against reaches of 2.71,
    // which looks like overlap; only along (1, 1, 1), across one edge of each box, are they apart,
    // 3.03 against 2.79. The sphere at (1.6, 1.6) is 0.849 from the corner, more than its radius
    // of 0.8.
    const std::vector<Case> cases = {
        {"boxes sharing space", Cube({0, 0, 0}, 2), Cube({1.5f, 0, 0}, 2), true},
        {"boxes sharing only a face", Cube({0, 0, 0}, 2), Cube({2, 0, 0}, 2), false},
        {"a turned box whose bound overlaps but whose corner stops short", Cube({0, 0, 0}, 2, 45), Cube({2, 0, 2}, 2),
         false},
        {"a turned box whose corner reaches in", Cube({0, 0, 0}, 2, 45), Cube({2.3f, 0, 0}, 2), true},
        {"boxes turned so only an edge pair can separate them", Cube({0, 0, 0}, 2, 45),
         WorldShape::Box({1.5f, 1.5f, 2.25f}, Quaternion::Euler(45, 0, 0), {1, 1, 1}), false},
        {"a sphere off a box's corner, inside its bound", Cube({0, 0, 0}, 2), WorldShape::Sphere({1.6f, 1.6f, 0}, 0.8f),
         false},
        {"a sphere on a box's face", Cube({0, 0, 0}, 2), WorldShape::Sphere({1.5f, 0, 0}, 0.6f), true},
        {"a sphere inside a box", Cube({0, 0, 0}, 4), WorldShape::Sphere({0.5f, 0, 0}, 0.1f), true},
        {"a sphere just touching a box", Cube({0, 0, 0}, 2), WorldShape::Sphere({2, 0, 0}, 1), false},
        {"spheres sharing space", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.9f, 0, 0}, 1), true},
        {"spheres just touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << "the test is the same from either side";
        // The bounds check holds one way only: shapes that are apart may still have overlapping
        // bounds.
        if (!c.overlaps) continue;
        EXPECT_TRUE(c.a.Bounds().Overlaps(c.b.Bounds())) << "what overlaps has overlapping bounds";
    }
}

TEST(WorldShape, BoundsAndContainmentFollowTheTurn) {
    const WorldShape diamond = Cube({1, 0, 0}, 2, 45);
    EXPECT_TRUE(math_expect::Near(diamond.Bounds().min, {1 - 1.41421f, -1, -1.41421f}));
    EXPECT_TRUE(math_expect::Near(diamond.Bounds().max, {1 + 1.41421f, 1, 1.41421f}));
    EXPECT_TRUE(diamond.Contains({2.3f, 0, 0}));
    EXPECT_FALSE(diamond.Contains({2.0f, 0, 1.0f})) << "inside the bound, outside the turned box";
    EXPECT_FALSE(Cube({0, 0, 0}, 2).Contains({1, 0, 0})) << "the surface is not inside";
}

TEST(WorldShape, AColliderShapeCarriesItsObjectsPoseAndScale) {
    engine::Scene scene;
    engine::GameObject& parent = scene.CreateGameObject("Parent");
    parent.Transform().SetLocalScale({2, 2, 2});
    parent.Transform().SetLocalPosition({10, 0, 0});
    engine::GameObject& box =
        physics_fixtures::AddBox(scene, "Box", {0, 0, 1}, {1, 2, 3}, false, nullptr, &parent.Transform());
    box.GetComponent<engine::BoxCollider>()->SetCenter({0, 1, 0});
    const WorldShape shape = box.GetComponent<engine::Collider>()->WorldShape();
    // The parent's scale applies to position, collider centre and size alike: (0, 0, 1) plus (0,
    // 1, 0), doubled and moved by 10 along x, gives (10, 2, 2), and half of the doubled size is
    // (1, 2, 3).
    EXPECT_TRUE(math_expect::Near(shape.center, {10, 2, 2}));
    EXPECT_TRUE(math_expect::Near(shape.halfExtents, {1, 2, 3}));

    engine::GameObject& ball = physics_fixtures::AddSphere(scene, "Ball", {0, 0, 0}, 0.5f, false);
    ball.Transform().SetLocalScale({1, -3, 2});
    // A sphere stays a sphere under uneven scale: it takes the largest factor without its sign, so
    // 0.5 times 3 is 1.5.
    EXPECT_FLOAT_EQ(ball.GetComponent<engine::Collider>()->WorldShape().radius, 1.5f);
}

}  // namespace world_shape_test
