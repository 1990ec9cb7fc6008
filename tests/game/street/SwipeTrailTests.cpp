/*
 * Checks how a spawned swipe trail behaves in a running scene. The fixture registers the template,
 * readies the pool and the container, and gives the tests a root to spawn under; frames are then
 * run by hand so that the renderer can collect points. One test drives the trail through its own
 * Move and Return, another through the scene input board, which must be handed the trail before
 * pointer events can lead it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/SwipeTrailTemplate.h"
#include "engine/render/TrailRenderer.h"
#include "game/street/Pool.h"
#include "game/street/SceneInputBoard.h"
#include "game/street/SwipeTrailContainer.h"
#include "game/street/SwipeTrailModel.h"

namespace swipe_trail_test {

using engine::InputEvent;
using engine::Vector3;
using scene_input_test::SceneBoard;
using scene_input_test::SceneRig;

struct TrailBoard : SceneBoard {
    game::SwipeTrailContainer* container = nullptr;
    engine::Transform* root = nullptr;

    // Passing false skips the registration, which is how a test gets a container whose SpawnTrail
    // returns null.
    explicit TrailBoard(bool withTemplate = true) {
        if (withTemplate) content::RegisterSwipeTrailTemplate();
        game::Pool::Init(nullptr);
        container = game::Models::Add<game::SwipeTrailContainer>();
        root = &engine.GetScene().CreateGameObject("SwipeTrailContainer").Transform();
    }
    game::SwipeTrailModel* Spawn() { return container->SpawnTrail(root); }
    void Frame() {
        engine::FrameInput input;
        engine.RunFrame(input);
    }
};

TEST(SwipeTrailContainer, SpawnsOneStartedTrailWithItsRendererOrNothingWithoutATemplate) {
    {
        TrailBoard board;
        game::SwipeTrailModel* trail = board.Spawn();
        ASSERT_NE(trail, nullptr);
        ASSERT_NE(trail->View(), nullptr);
        EXPECT_EQ(trail->View()->Model(), trail);
        EXPECT_TRUE(trail->View()->GameObject().ActiveInHierarchy());
        ASSERT_NE(trail->View()->GetTrailRenderer(), nullptr);
        EXPECT_TRUE(trail->View()->GetTrailRenderer()->Emitting);
        EXPECT_EQ(board.container->All.size(), 1u);
    }
    {
        TrailBoard board(false);
        EXPECT_EQ(board.Spawn(), nullptr);
        EXPECT_TRUE(board.container->All.empty());
    }
}

// The street jumps back by its length; the trail goes with it and must not draw a line over the jump.
TEST(SwipeTrailModel, AfterTheStreetReturnTheTrailShowsNoStreakAcrossTheJump) {
    constexpr float JUMP = 240.0f;
    TrailBoard board;
    game::SwipeTrailModel* trail = board.Spawn();
    ASSERT_NE(trail, nullptr);
    engine::TrailRenderer& renderer = *trail->View()->GetTrailRenderer();
    // The z asked for runs from 300 to 302.5, so points recorded here stay far from the street
    // after the jump, near 60.
    for (int i = 0; i < 6; ++i) {
        trail->Move({0.3f * static_cast<float>(i), 0, 300.0f + 0.5f * static_cast<float>(i)});
        board.Frame();
    }
    ASSERT_GE(renderer.Points().size(), 3u) << "the swipe drew a line before the jump";

    const Vector3 before = trail->View()->Transform().Position();
    trail->Return(JUMP);
    const Vector3 after = trail->View()->Transform().Position();
    EXPECT_FLOAT_EQ(after.z, before.z - JUMP);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_TRUE(renderer.Emitting);
    EXPECT_TRUE(trail->View()->GameObject().ActiveInHierarchy());

    // The frame comes before the Move, so the first pass looks at the points right after Return,
    // before new movement adds to them.
    for (int i = 0; i < 4; ++i) {
        board.Frame();
        // The limit is 300 - 240 + 10 = 70: above the new path, which starts near 62.5, and well
        // below the old points at 300 and up.
        for (const engine::TrailPoint& point : renderer.Points())
            EXPECT_LT(point.Position.z, 300.0f - JUMP + 10.0f) << "a point from before the jump, frame " << i;
        trail->Move(after + Vector3(0, 0, 0.5f * static_cast<float>(i + 1)));
    }
    EXPECT_GE(renderer.Points().size(), 2u) << "the trail draws again after the jump";
}

TEST(SwipeTrailModel, TheHeldFingerLeadsTheTrail) {
    TrailBoard board;
    game::SwipeTrailModel* trail = board.Spawn();
    ASSERT_NE(trail, nullptr);
    SceneRig rig(board.engine);
    rig.input->SetSwipeTrail(trail);

    rig.Frame({InputEvent::PointerDown({500, 900})});
    const Vector3 resting = trail->View()->Transform().Position();
    rig.Frame({InputEvent::PointerMove({620, 1000})});
    const Vector3 held = trail->View()->Transform().Position();
    EXPECT_NEAR((held - rig.input->Direction()).Magnitude(), 0.0f, 1e-4f);
    // Without this check, a trail that never moved could pass if Direction() also stayed at the
    // resting place.
    EXPECT_GT((held - resting).Magnitude(), 0.5f);

    rig.Frame({InputEvent::PointerUp()});
    // The move arrives in a later frame than the lift, so it is handled with no finger held.
    rig.Frame({InputEvent::PointerMove({100, 100})});
    EXPECT_NEAR((trail->View()->Transform().Position() - held).Magnitude(), 0.0f, 1e-4f)
        << "a lifted finger leaves the trail behind";
}

}  // namespace swipe_trail_test
