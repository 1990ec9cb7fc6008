/*
 * Checks how a zombie's body moves and is coloured while it runs, dies and returns from the pool.
 * The pose and run frame functions are first tested as plain functions of time, then through a
 * live view whose Animate takes elapsed seconds. Death comes from OnRaycast on the model or Die on
 * the view, and Init or a new spawn restores the living look. Most checks use ZombieFixture; the
 * tint check boots a whole headless game because it needs the shipped templates and meshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/FrameInput.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/street/Prefabs.h"
#include "game/street/ZombieFixture.h"

namespace zombie_view_test {

using game::ZombieModel;
using game::ZombieView;
using zombie_test::ZombieFixture;

const engine::Vector3 SPOT{0.0f, 0.0f, 20.0f};

// The pose is applied to this child and not to the view's own transform, so the tests read local
// position and rotation from here.
engine::Transform& Body(ZombieView& view) {
    engine::Transform* body = view.Transform().Find("Body");
    EXPECT_NE(body, nullptr);
    return *body;
}

// The angle the body has turned away from upright, in degrees.
float Tilt(const engine::Transform& body) {
    // The y of the rotated up vector is the cosine of the tilt. Rounding can push it slightly past
    // 1, where acos gives NaN, hence the clamp. The result has no sign, so the direction of a fall
    // needs a separate check.
    const engine::Vector3 up = body.LocalRotation() * engine::Vector3::Up();
    return std::acos(std::clamp(up.y, -1.0f, 1.0f)) * 57.2957795f;
}

// The expected figures fit t = seconds / 0.3 held between 0 and 1, with a tilt of 90 * t * t and a
// slide of 0.5 * (1 - (1 - t) * (1 - t)). At 0.15 seconds t is 0.5, which gives 22.5 degrees and
// 0.375.
TEST(ZombieViewFall, TipsOverBackwardsAndSlidesOverThreeTenthsOfASecond) {
    struct Case {
        float seconds;
        float tilt;
        float slide;
    };
    const Case cases[] = {
        {-0.1f, 0.0f, 0.0f},     // nothing before the death
        {0.0f, 0.0f, 0.0f},      // upright at the moment of death
        {0.15f, 22.5f, 0.375f},  // halfway: the topple speeds up, the slide slows down
        {0.3f, 90.0f, 0.5f},     // flat and at rest
        {2.0f, 90.0f, 0.5f},     // and it stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const ZombieView::FallPose pose = ZombieView::FallPoseAt(c.seconds);
        EXPECT_NEAR(pose.TiltDegrees, c.tilt, 1e-4f);
        EXPECT_NEAR(pose.Slide, c.slide, 1e-4f);
    }
    // Starts below any valid tilt so that the first sample, 0 degrees, passes. The samples run
    // from 0 to 0.3 seconds, the whole length of the fall.
    float previous = -1.0f;
    for (int i = 0; i <= 30; ++i) {
        const float tilt = ZombieView::FallPoseAt(0.01f * static_cast<float>(i)).TiltDegrees;
        EXPECT_GE(tilt, previous) << "the fall never rocks back, at " << i << " hundredths";
        previous = tilt;
    }
}

// Follows one view through death, fall, return to the pool and reuse. The pose, the shadow and the
// fallen flag all have to be reset on reuse, or the next zombie would appear lying down or without
// its shadow.
TEST(ZombieViewFall, ADeadZombieFallsAwayFromTheCarDropsItsShadowAndStandsUpAgainFromThePool) {
    ZombieFixture f;
    ZombieModel* zombie = f.SpawnAt(SPOT);
    ZombieView* view = zombie->View();
    ASSERT_NE(view, nullptr);
    // With no rotation on the view, backwards is local -Z, which lets the slide be read straight
    // from the body's z.
    view->Transform().SetRotation(engine::Quaternion::Identity());  // facing +Z, where the car would come from
    engine::Transform& body = Body(*view);
    engine::Transform* shadow = view->Transform().Find("Shadow");
    ASSERT_NE(shadow, nullptr);

    zombie->OnRaycast();
    ASSERT_TRUE(view->Fallen());
    EXPECT_FALSE(shadow->GameObject().ActiveSelf());
    // Nothing has called Animate since the death, so no fall time has passed yet.
    EXPECT_NEAR(Tilt(body), 0.0f, 1e-3f) << "the fall starts upright";

    struct Step {
        float seconds;  // since the death
        float tilt;
        float slide;
    };
    const Step steps[] = {{0.1f, 10.0f, 0.2778f}, {0.2f, 40.0f, 0.4444f}, {0.3f, 90.0f, 0.5f}, {0.6f, 90.0f, 0.5f}};
    float done = 0.0f;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        // Animate takes the time since the previous call, while the table counts from the death.
        // The calls therefore pass 0.1, 0.1, 0.1 and 0.3 seconds.
        view->Animate(step.seconds - done);
        done = step.seconds;
        EXPECT_NEAR(Tilt(body), step.tilt, 0.05f);
        // Backwards: away from what it faced, its head towards -Z.
        EXPECT_NEAR(body.LocalPosition().z, -step.slide, 1e-3f);
        // A backward and a forward fall give the same tilt, so the sign of the head's z tells them
        // apart.
        const engine::Vector3 head = body.LocalRotation() * engine::Vector3::Up();
        EXPECT_LT(head.z, 0.0f);
    }
    EXPECT_GT(body.LocalPosition().y, 0.0f) << "lying on its back, not sunk into the road";

    f.Run(4.0f);  // gone after its delay, back in the pool
    ZombieModel* next = f.SpawnAt(SPOT);
    // The checks below read the body and shadow found before the death, so they mean something
    // only if the pool hands back the same view.
    ASSERT_EQ(next->View(), view);
    EXPECT_FALSE(view->Fallen());
    EXPECT_NEAR(Tilt(body), 0.0f, 1e-3f);
    EXPECT_EQ(body.LocalPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(shadow->GameObject().ActiveSelf());
}

// The frame follows from the whole number of twelfths passed: 0.08 * 12 = 0.96 is still frame 0,
// 0.09 * 12 = 1.08 is frame 1, and 0.17 * 12 = 2.04 is frame 0 again. Negative time gives frame 0.
// The live part then counts height changes over one second.
TEST(ZombieViewRun, BobsBetweenTwoFramesSixTimesASecond) {
    struct Case {
        float seconds;
        int frame;
    };
    // Twelve frames a second, alternating.
    const Case cases[] = {{0.0f, 0}, {0.08f, 0}, {0.09f, 1}, {0.16f, 1}, {0.17f, 0}, {0.26f, 1}, {1.0f, 0}, {-1.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ZombieView::RunFrameAt(c.seconds), c.frame) << c.seconds;

    ZombieFixture f;
    ZombieView* view = f.SpawnAt(SPOT)->View();
    ASSERT_NE(view, nullptr);
    engine::Transform& body = Body(*view);
    int changes = 0;
    // A negative height marks that there is no earlier sample, so the first one is not counted as
    // a change.
    float lastHeight = -1.0f;
    std::vector<float> heights;
    for (int frame = 0; frame < 60; ++frame) {
        view->Animate(1.0f / 60.0f);
        const float height = body.LocalPosition().y;
        // Exact comparison works because the body jumps between two heights and holds each for
        // about five of the sixty steps. Rounding at the boundaries can shift one jump, which is
        // why the count below has a tolerance of 1.
        if (lastHeight >= 0.0f && height != lastHeight) ++changes;
        lastHeight = height;
        heights.push_back(height);
    }
    EXPECT_NEAR(changes, 12, 1) << "two frames, six times a second";
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), 0.0f) << "the feet come back to the ground";
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), ZombieView::RUN_BOB_HEIGHT, 1e-6f);
}

// The engine's own frame update moves the body: nothing in the game has to call it.
TEST(ZombieViewRun, TheEngineFrameDrivesTheLook) {
    ZombieFixture f;
    ZombieModel* zombie = f.SpawnAt(SPOT);
    ZombieView* view = zombie->View();
    ASSERT_NE(view, nullptr);
    zombie->OnRaycast();
    engine::FrameInput input;
    // Ten frames of 0.05 seconds make half a second, well past the 0.3 seconds of the fall.
    input.unscaledDeltaTime = 0.05;
    for (int i = 0; i < 10; ++i)
        f.engine.RunFrame(input);
    EXPECT_NEAR(Tilt(Body(*view)), ZombieView::FALL_DEGREES, 0.05f);
}

// The tint darkens every colour the body shows, not only the three the template picks per kind: eyes,
// trousers, the vest's bands. Checked on the shipped templates with the shipped meshes.
TEST(ZombieViewFall, TheDeathTintReachesEverySlotOfTheBody) {
    game_test::HeadlessGame game;
    game.Boot();
    game::ContextScope scope(game.Context());
    for (const game::ZombieType type :
         {game::ZombieType::First, game::ZombieType::Second, game::ZombieType::Third, game::ZombieType::Fourth}) {
        SCOPED_TRACE(static_cast<int>(type));
        ZombieView* view = game::Prefabs::CopyPrefab<ZombieView>(
            [type](const ZombieView& candidate) { return candidate.ZombieType() == type; }, nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->ZombieType(), type);
        view->Init();
        engine::MeshRenderer* renderer = view->MaterialsContainers().at(0).MeshRenderer.Get();
        const engine::MeshFilter* filter = renderer->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        const std::vector<engine::Color> alive = renderer->ResolvedMaterials(filter->GetMesh().get());
        ASSERT_GT(alive.size(), 3u) << "the kinds carry colours of their own beyond the tinted three";
        const engine::Color death = view->DeathColor();
        // With a zero tint the dead colours would equal the living ones and the comparison below
        // would prove nothing.
        ASSERT_GT(death.r, 0.0f) << "the shipped balance darkens the dead";

        view->Die();
        // The white flash of the hit passes first.
        const float step = game::ZombieView::HIT_FLASH_SECONDS + 1.0f / 60.0f;
        // The tweens are stepped by hand, one sixtieth of a second beyond the flash, so that the
        // flash colour is no longer what gets read.
        game.Engine().Tweens().ManualStep(step, step);
        const std::vector<engine::Color> dead = renderer->ResolvedMaterials(filter->GetMesh().get());
        ASSERT_EQ(dead.size(), alive.size());
        for (std::size_t slot = 0; slot < alive.size(); ++slot) {
            // The tint is subtracted and stops at zero: a channel of 0.3 with a tint of 0.5 gives
            // 0, not -0.2.
            EXPECT_FLOAT_EQ(dead[slot].r, std::max(0.0f, alive[slot].r - death.r)) << "slot " << slot;
            EXPECT_FLOAT_EQ(dead[slot].b, std::max(0.0f, alive[slot].b - death.b)) << "slot " << slot;
        }
        // A second Init on the same view must undo the tint completely, so the whole colour list
        // is compared.
        view->Init();
        EXPECT_EQ(renderer->ResolvedMaterials(filter->GetMesh().get()), alive) << "the living look comes back";
    }
}

}  // namespace zombie_view_test
