/*
 * Steps a single rigid body through many fixed frames and checks where it ends up and how fast it
 * is moving. Each case sets the body or the world up before the first step, runs a number of
 * frames, and compares position and velocity with values worked out by hand. The last test looks
 * at ground contact and at spin.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/MathExpect.h"
#include "engine/physics/PhysicsFixtures.h"

namespace rigidbody_test {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_fixtures::FRAME;

/// One piece of debris at `start`, stepped for `frames` frames of 1/60 s.
struct Debris {
    // The members are built in this order because each needs the one before it: the world takes
    // the scene, the piece is created in the scene, and the body is added to the piece.
    engine::Scene scene;
    engine::PhysicsWorld world{scene};
    GameObject& piece = scene.CreateGameObject("Piece");
    Rigidbody& body = piece.AddComponent<Rigidbody>(false);

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(FRAME);
    }
    Vector3 Position() const { return piece.Transform().Position(); }
};

TEST(Rigidbody, DebrisMovesUnderGravityAndDragAndComesToRestOnTheGround) {
    struct Case {
        const char* name;
        std::function<void(Debris&)> setup;
        int frames;
        Vector3 position;
        Vector3 velocity;
        // Applies to the position and, with a little added, to the velocity. It is wider where the
        // hand-worked value is for continuous motion and the world moves in steps.
        float tolerance;
    };
    const std::vector<Case> cases = {
        {"without gravity it flies straight at its speed",
         [](Debris& d) {
             d.body.SetUseGravity(false);
             d.body.SetVelocity({1, 0, 2});
             d.piece.Transform().SetPosition({0, 5, 0});
         },
         60,
         {1, 5, 2},
         {1, 0, 2},
         1e-4f},
        {"a drag of 1 leaves about 37 percent of the speed after a second",
         [](Debris& d) {
             d.body.SetUseGravity(false);
             // The expected values match dividing the speed by 1 + 1/60 in each frame before
             // moving: 10 / (61/60)^60 is 3.709, and the distance covered is 10 - 3.709 = 6.291.
             d.body.SetDrag(1.0f);
             d.body.SetVelocity({10, 0, 0});
             d.piece.Transform().SetPosition({0, 5, 0});
         },
         60,
         {6.291f, 5, 0},
         {3.709f, 0, 0},
         0.01f},
        {"from 10 up it falls about g/2 in the first second",
         [](Debris& d) {
             // Continuous fall covers 9.81 / 2 = 4.905, and adding gravity before each move covers
             // about 4.987. Both end within 0.1 of height 5.
             d.piece.Transform().SetPosition({0, 10, 0});
         },
         60,
         {0, 5.0f, 0},
         {0, -9.81f, 0},
         0.1f},
        // 27 frames of fall at 2 units a second, then a slide of 2 / 60 * 15 under the ground's friction.
        {"it stops at the ground and slides to rest there",
         [](Debris& d) {
             d.piece.Transform().SetPosition({0, 1, 0});
             // The sideways speed is kept while falling: 27 / 60 * 2 = 0.9, and the slide adds
             // 0.5, which makes 1.4. The 600 frames leave plenty of time to come to rest.
             d.body.SetVelocity({2, 0, 0});
         },
         600,
         {1.4f, 0, 0},
         {0, 0, 0},
         0.01f},
        {"a raised ground stops it higher",
         [](Debris& d) {
             d.world.SetGroundHeight(0.5f);
             d.piece.Transform().SetPosition({0, 3, 0});
         },
         120,
         {0, 0.5f, 0},
         {0, 0, 0},
         1e-4f},
        {"a kinematic body keeps its velocity and never moves",
         [](Debris& d) {
             // The velocity set next must survive the steps unchanged, without gravity or movement
             // being applied.
             d.body.SetIsKinematic(true);
             d.body.SetVelocity({5, 5, 5});
             d.piece.Transform().SetPosition({0, 3, 0});
         },
         30,
         {0, 3, 0},
         {5, 5, 5},
         0.0f},
        {"a disabled body is left alone",
         [](Debris& d) {
             d.body.SetEnabled(false);
             d.piece.Transform().SetPosition({0, 3, 0});
         },
         30,
         {0, 3, 0},
         {0, 0, 0},
         0.0f},
        {"a world that skips debris leaves it where it is",
         [](Debris& d) {
             // The velocity is expected to stay zero as well, so gravity must not build up while
             // the debris is skipped.
             d.world.SetSkipDebris(true);
             d.piece.Transform().SetPosition({0, 3, 0});
         },
         30,
         {0, 3, 0},
         {0, 0, 0},
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Debris debris;
        c.setup(debris);
        debris.Run(c.frames);
        EXPECT_TRUE(math_expect::Near(debris.Position(), c.position, c.tolerance));
        // The extra 1e-4 leaves some room for rounding in the cases whose tolerance is 0.
        EXPECT_TRUE(math_expect::Near(debris.body.Velocity(), c.velocity, c.tolerance + 1e-4f));
    }
}

TEST(Rigidbody, RestingOnTheGroundIsReportedAndASpinSlowsThere) {
    Debris debris;
    // The first frame falls only about 0.003 of this 0.2, so the body is still in the air. It
    // lands after about 12 frames, and the rest of the run is spent on the ground.
    debris.piece.Transform().SetPosition({0, 0.2f, 0});
    debris.body.SetAngularVelocity({0, 360, 0});
    debris.Run(1);
    EXPECT_FALSE(debris.body.Grounded());
    debris.Run(60);
    EXPECT_TRUE(debris.body.Grounded());
    // The spin must have lost over nine tenths of its speed, ending below 36 degrees a second.
    EXPECT_LT(debris.body.AngularVelocity().y, 360.0f * 0.1f);
    // Shows that the spin really turned the piece and was not just a stored number.
    EXPECT_GT(engine::Quaternion::Angle(debris.piece.Transform().Rotation(), engine::Quaternion::Identity()), 1.0f);
}

}  // namespace rigidbody_test
