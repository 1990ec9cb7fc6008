/*
 * Checks the street camera from its published instance through to what a finger picks on the
 * screen. The tests build a SceneBoard and a SceneRig, move the followed car or change the lens,
 * and then run frames, because the follow camera passes its place and size on to the engine's
 * camera only during a frame. Screen points are then compared with world points in both
 * directions, by projection and by ray.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "game/street/SceneInputBoard.h"

namespace camera_rig_test {

using engine::Vector3;
using game::ModelSelectionType;
using scene_input_test::SceneBoard;
using scene_input_test::SceneRig;

TEST(CameraRig, TheRigPublishesItsCameraWithTheStreetLens) {
    SceneBoard board;
    // The rig is built on the board's engine, so the board is declared first and, in C++'s reverse
    // order of destruction, goes last.
    SceneRig rig(board.engine);
    ASSERT_EQ(game::GameCamera::Instance(), rig.rig);
    engine::Camera* camera = game::GameCamera::EngineCam();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(rig.rig->_size, 11.0f);
    ASSERT_NE(rig.rig->FollowCam(), nullptr);
    EXPECT_FLOAT_EQ(rig.rig->FollowCam()->OrthographicSize(), 11.0f);
    EXPECT_FLOAT_EQ(rig.rig->FollowCam()->NearClipPlane(), -15.0f);

    // Pitched 58° below the horizon, looking up the street (+z).
    const Vector3 forward = camera->Transform().Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    // Forward has unit length, so the arcsine of its downward part is the angle below the horizon.
    EXPECT_NEAR(std::asin(-forward.y) * engine::Mathf::RAD2DEG, 58.0f, 1e-3f);
    EXPECT_GT(forward.z, 0.0f);
}

// The car jumps between far-apart stops, from z = 0 to 240 and back to -35, and one frame each
// must bring it to the same screen point. A follow that eased towards its target would still be on
// the way.
TEST(CameraRig, TheFollowedCarSitsLowInTheMiddleOfTheScreenAboveTheButtons) {
    SceneBoard board;
    SceneRig rig(board.engine);
    engine::GameObject& car = board.engine.GetScene().CreateGameObject("Car");
    const Vector3 stops[] = {{0, 0, 0}, {0, 0, 240}, {2, 0, -35}};
    rig.rig->SetFollowTarget(&car.Transform());
    for (const Vector3& stop : stops) {
        car.Transform().SetPosition(stop);
        rig.Frame();  // the follow places the camera in the late phase
        const Vector3 viewport = rig.Camera().WorldToViewportPoint(stop);
        EXPECT_NEAR(viewport.x, 0.5f, 1e-4f) << stop.z;
        EXPECT_NEAR(viewport.y, 0.27f, 1e-4f) << stop.z;
    }
}

// What the camera shows at a screen point is what the finger's ray picks there, at the base lens and with
// the boss lens; a point beside a target picks nothing.
TEST(CameraRig, TheFingerRayPicksWhatTheCameraShowsAtEveryZoom) {
    struct Row {
        const char* what;
        Vector3 world;
    };
    const Row rows[] = {
        {"the car's spot", {0, 0, 0}},
        {"the road far ahead", {0, 0, 14}},
        {"the kerb ahead on the right", {5, 0, 8}},
        {"a raised box on the left", {-4, 1.5f, 3}},
        {"behind the car", {1, 0, -6}},
    };
    for (const float zoom : {0.0f, 4.0f}) {
        SceneBoard board;
        SceneRig rig(board.engine);
        engine::GameObject& car = board.engine.GetScene().CreateGameObject("Car");
        car.Transform().SetPosition({0, 0, 100});
        rig.rig->SetFollowTarget(&car.Transform());
        // Sets the size directly, 11 or 15, so no zoom has to play out first. It must come before
        // the frame that hands the size to the engine's camera.
        rig.rig->FollowCam()->SetOrthographicSize(11.0f + zoom);
        rig.Frame();
        ASSERT_FLOAT_EQ(rig.Camera().OrthographicSize(), 11.0f + zoom);

        std::vector<game::ModelSelectionCollider*> targets;
        for (const Row& row : rows)
            targets.push_back(&rig.AddTarget(ModelSelectionType::Zombie, row.world + Vector3(0, 0, 100), 0.3f));
        std::vector<engine::RaycastHit> hits;
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const engine::Vector2 screen = rig.ScreenOf(rows[i].world + Vector3(0, 0, 100));
            EXPECT_GT(screen.x, 0.0f) << rows[i].what;
            EXPECT_LT(screen.x, 1080.0f) << rows[i].what;
            EXPECT_GT(screen.y, 0.0f) << rows[i].what;
            EXPECT_LT(screen.y, 1920.0f) << rows[i].what;

            game::SceneInteractionModel::RaycastSelection(screen, hits);
            ASSERT_EQ(hits.size(), 1u) << rows[i].what << " zoom " << zoom;
            EXPECT_EQ(game::SceneInteractionModel::SelectionOf(hits[0]), targets[i]) << rows[i].what;

            // The list still holds the hit from the ray above, so this also shows that a new ray
            // replaces the old results instead of adding to them.
            game::SceneInteractionModel::RaycastSelection({screen.x + 40.0f, screen.y}, hits);
            EXPECT_TRUE(hits.empty()) << rows[i].what << ": 40 px aside";
        }
    }
}

TEST(CameraRig, TheBossLensWidensAndNarrowsOverTheZoomTime) {
    SceneBoard board;
    SceneRig rig(board.engine);  // zoom 4 over 1 s
    engine::FollowCamera& follow = *rig.rig->FollowCam();

    rig.rig->ZoomOut();
    // Thirty frames end inside the one-second zoom, so the size lies strictly between 11 and 15.
    // The 31 that follow carry it past the end, where it must rest on 15 exactly.
    rig.Frames(30);
    EXPECT_GT(follow.OrthographicSize(), 11.0f);
    EXPECT_LT(follow.OrthographicSize(), 15.0f);
    rig.Frames(31);
    EXPECT_FLOAT_EQ(follow.OrthographicSize(), 15.0f);
    EXPECT_FLOAT_EQ(rig.Camera().OrthographicSize(), 15.0f);

    rig.rig->ZoomIn();
    rig.Frames(61);
    EXPECT_FLOAT_EQ(follow.OrthographicSize(), 11.0f);
    EXPECT_FLOAT_EQ(rig.Camera().OrthographicSize(), 11.0f);
}

// The zoom-in starts from a size somewhere between 11 and 15. Narrowing by a fixed 4 from there
// would end below 11, so the way back has to aim at the base size itself.
TEST(CameraRig, ABossGoneWhileTheLensStillWidensEndsAtTheBaseSize) {
    SceneBoard board;
    SceneRig rig(board.engine);
    engine::FollowCamera& follow = *rig.rig->FollowCam();
    rig.rig->ZoomOut();
    rig.Frames(20);
    rig.rig->ZoomIn();
    rig.Frames(120);
    EXPECT_FLOAT_EQ(follow.OrthographicSize(), 11.0f);
}

}  // namespace camera_rig_test
