#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Random.h"
#include "game/street/SceneInputBoard.h"

namespace camera_shake_test {

using engine::Vector2;
using engine::Vector3;
using game::ModelSelectionType;
using scene_input_test::SceneBoard;
using scene_input_test::SceneRig;

/// The rig following a car parked up the street, placed once so the camera stands on its rest pose.
struct ShakeStage {
    SceneBoard board;
    SceneRig rig{board.engine};
    engine::GameObject& car = board.engine.GetScene().CreateGameObject("Car");

    ShakeStage() {
        car.Transform().SetPosition({0, 0, 100});
        rig.rig->SetFollowTarget(&car.Transform());
        rig.Frame();
    }
    Vector3 CameraPosition() const { return rig.Camera().Transform().Position(); }
};

TEST(CameraShake, TheCameraSwingsAboutItsRestPoseAndEndsExactlyThere) {
    struct Row {
        const char* what;
        float zoom;
        float seconds;
        float pixels;
    };
    const Row rows[] = {
        {"a touch's tick", 0.0f, 0.25f, 10.0f},
        {"a kill's jolt at the boss lens", 4.0f, 0.8f, 24.0f},
    };
    for (const Row& row : rows) {
        ShakeStage stage;
        stage.rig.rig->FollowCam()->SetOrthographicSize(11.0f + row.zoom);
        stage.rig.Frame();
        const Vector3 rest = stage.CameraPosition();
        const engine::Quaternion turn = stage.rig.Camera().Transform().Rotation();
        // The swings' bound in world units: the pixels at this lens on the 1920-pixel-high screen.
        const float bound = row.pixels * 2.0f * (11.0f + row.zoom) / stage.rig.Camera().ScreenSize().y;

        stage.rig.rig->Shake(row.seconds, row.pixels);
        EXPECT_TRUE(stage.rig.rig->Shaking()) << row.what;
        float farthest = 0.0f;
        const int frames = static_cast<int>(std::ceil(row.seconds * 60.0f)) + 2;
        for (int i = 0; i < frames; ++i) {
            stage.rig.Frame();
            const Vector3 off = stage.CameraPosition() - rest;
            farthest = std::max(farthest, off.Magnitude());
            EXPECT_LE(off.Magnitude(), bound * 1.001f) << row.what << " frame " << i;
            // The jolt stays in the screen's plane: nothing along the view, no turn of the camera.
            const Vector3 forward = turn * Vector3(0, 0, 1);
            EXPECT_NEAR(Vector3::Dot(off, forward), 0.0f, 1e-4f) << row.what;
            EXPECT_EQ(stage.rig.Camera().Transform().Rotation(), turn) << row.what;
        }
        EXPECT_GT(farthest, bound * 0.3f) << row.what << ": the camera hardly moved";
        EXPECT_FALSE(stage.rig.rig->Shaking()) << row.what;
        EXPECT_EQ(stage.CameraPosition(), rest) << row.what;
        EXPECT_EQ(game::GameCamera::ShakeOffset(), Vector3::Zero()) << row.what;
    }
}

TEST(CameraShake, AShakeOverAShakeAndACarOnTheMoveStillEndOnTheFollowPlacement) {
    ShakeStage stage;
    const Vector3 offset = stage.CameraPosition() - Vector3(0, 0, 100);
    stage.rig.rig->Shake(0.8f, 24.0f);
    stage.rig.Frames(5);
    // A touch during the kill's jolt: the first is finished, the second starts from the rest pose.
    stage.rig.rig->Shake(0.25f, 10.0f);
    for (int i = 0; i < 20; ++i) {
        stage.car.Transform().SetPosition({0, 0, 100.0f + 0.5f * static_cast<float>(i)});
        stage.rig.Frame();
    }
    EXPECT_FALSE(stage.rig.rig->Shaking());
    EXPECT_EQ(stage.CameraPosition(), stage.car.Transform().Position() + offset);
}

// The finger's ray is cast from the rest pose, so a shake never changes what a touch picks; and the jolt is
// small beside a target, so the finger put where the player sees the target in the shaken frame hits it too.
TEST(CameraShake, TouchesPickFromTheRestPoseAndStillLandWhereTheShakenFrameShowsTheTarget) {
    for (const float zoom : {0.0f, 4.0f}) {
        ShakeStage stage;
        stage.rig.rig->FollowCam()->SetOrthographicSize(11.0f + zoom);
        stage.rig.Frame();
        const Vector3 world(1.0f, 1.5f, 106.0f);
        game::ModelSelectionCollider& boss = stage.rig.AddTarget(ModelSelectionType::Boss, world, 1.6f);
        game::ModelSelectionCollider& zombie = stage.rig.AddTarget(ModelSelectionType::Zombie, {-3, 0, 104});
        // A target thinner than the jolt: only a ray from the rest pose finds it in every shaken frame.
        const Vector3 thinAt(3.0f, 0.0f, 102.0f);
        game::ModelSelectionCollider& thin = stage.rig.AddTarget(ModelSelectionType::Zombie, thinAt, 0.05f);
        const Vector2 thinAtRest = stage.rig.ScreenOf(thinAt);
        const Vector2 atRest = stage.rig.ScreenOf(world);
        const engine::Ray restRay = stage.rig.Camera().ScreenPointToRay(atRest);

        stage.rig.rig->Shake(0.8f, 24.0f);
        int shakenFrames = 0;
        std::vector<engine::RaycastHit> hits;
        for (int i = 0; i < 40; ++i) {
            stage.rig.Frame();
            if (game::GameCamera::ShakeOffset().Magnitude() < 1e-4f) continue;
            ++shakenFrames;
            const engine::Ray ray = game::GameCamera::RestRay(atRest);
            EXPECT_LT((ray.origin - restRay.origin).Magnitude(), 1e-4f) << "frame " << i;
            EXPECT_LT((ray.direction - restRay.direction).Magnitude(), 1e-5f) << "frame " << i;
            const Vector3 rested = game::GameCamera::RestScreenPoint(world);
            EXPECT_NEAR(rested.x, atRest.x, 0.05f) << "frame " << i;
            EXPECT_NEAR(rested.y, atRest.y, 0.05f) << "frame " << i;

            game::SceneInteractionModel::RaycastSelection(atRest, hits);
            ASSERT_EQ(hits.size(), 1u) << "zoom " << zoom << " frame " << i;
            EXPECT_EQ(game::SceneInteractionModel::SelectionOf(hits[0]), &boss);

            const Vector2 seen = stage.rig.ScreenOf(world);  // where the shaken frame draws the boss
            game::SceneInteractionModel::RaycastSelection(seen, hits);
            ASSERT_EQ(hits.size(), 1u) << "zoom " << zoom << " frame " << i << ": the hit must still land";
            EXPECT_EQ(game::SceneInteractionModel::SelectionOf(hits[0]), &boss);

            game::SceneInteractionModel::RaycastSelection(thinAtRest, hits);
            ASSERT_EQ(hits.size(), 1u) << "zoom " << zoom << " frame " << i << ": cast from the shaken camera";
            EXPECT_EQ(game::SceneInteractionModel::SelectionOf(hits[0]), &thin);

            game::SceneInteractionModel::RaycastSelection(stage.rig.ScreenOf({-3, 0, 104}), hits);
            ASSERT_EQ(hits.size(), 1u) << "zoom " << zoom << " frame " << i;
            EXPECT_EQ(game::SceneInteractionModel::SelectionOf(hits[0]), &zombie);
        }
        EXPECT_GT(shakenFrames, 20) << "zoom " << zoom;
    }
}

TEST(CameraShake, AShakeDrawsNothingFromTheGameStream) {
    ShakeStage stage;
    game::Random::Seed(5);
    game::Random::Stream untouched = game::Random::Game();
    stage.rig.rig->Shake(0.8f, 24.0f);
    stage.rig.Frames(60);
    EXPECT_EQ(game::Random::Game().NextInt31(), untouched.NextInt31());
}

TEST(CameraShake, NothingMovesWithoutAFollowedCarOrWithANilShake) {
    SceneBoard board;
    SceneRig rig(board.engine);
    rig.Frame();
    const Vector3 still = rig.Camera().Transform().Position();
    rig.rig->Shake(0.8f, 24.0f);  // no follow target: the camera is not placed, so it is not jolted
    rig.Frames(10);
    EXPECT_EQ(rig.Camera().Transform().Position(), still);

    ShakeStage stage;
    const Vector3 rest = stage.CameraPosition();
    for (const Vector2 nil : {Vector2{0.0f, 10.0f}, Vector2{0.25f, 0.0f}, Vector2{-1.0f, 10.0f}}) {
        stage.rig.rig->Shake(nil.x, nil.y);
        EXPECT_FALSE(stage.rig.rig->Shaking()) << nil.x << " s, " << nil.y << " px";
        stage.rig.Frame();
        EXPECT_EQ(stage.CameraPosition(), rest);
    }
}

}  // namespace camera_shake_test
