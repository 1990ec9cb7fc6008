/*
 * Checks tweens on UI transforms: killing by target, a target that is destroyed midway, and
 * turning about z. Each test builds its own scene and tweener and moves time by hand in steps of
 * 0.1 s, so five steps are half of the one second each tween lasts. With a linear ease the halfway
 * values can then be worked out by hand.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"

namespace ui_tweens_test {

using engine::UiTweens;

void Step(engine::Tweener& tweens, int frames) {
    for (int i = 0; i < frames; ++i)
        tweens.ManualStep(0.1f, 0.1f);
}

TEST(UiTweens, KillingATargetStopsEveryTweenOnThatTransformOnly) {
    engine::Scene scene;
    engine::Tweener tweens;
    tweens.SetDefaultEase(engine::Ease::Linear);
    engine::RectTransform& a = *scene.CreateGameObject("A", nullptr, true).GetRectTransform();
    engine::RectTransform& b = *scene.CreateGameObject("B", nullptr, true).GetRectTransform();
    bool completed = false;
    UiTweens::LocalScale(tweens, a, {2, 2, 2}, 1.0f).OnComplete([&] { completed = true; });
    UiTweens::AnchoredPosition(tweens, a, {100, 0}, 1.0f);
    UiTweens::AnchoredPosition(tweens, b, {100, 0}, 1.0f);
    Step(tweens, 5);
    // Both tweens of a share one target although they move different properties, hence 2. They
    // stop halfway, at scale 1 + 0.5 * (2 - 1) = 1.5 and x = 50, while the ten further steps carry
    // b on to 100.
    EXPECT_EQ(tweens.Kill(UiTweens::TargetOf(a)), 2);
    Step(tweens, 10);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(a.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(a.AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b.AnchoredPosition().x, 100.0f);
}

TEST(UiTweens, ATweenOfADestroyedTransformDiesSilently) {
    engine::Scene scene;
    engine::Tweener tweens;
    engine::GameObject& object = scene.CreateGameObject("A", nullptr, true);
    bool completed = false;
    UiTweens::SizeDelta(tweens, *object.GetRectTransform(), {300, 300}, 1.0f).OnComplete([&] { completed = true; });
    Step(tweens, 2);
    scene.DestroyImmediate(object);
    Step(tweens, 20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(UiTweens, TurnsTheShortWayRoundAboutTheAxisFacingTheViewer) {
    struct Row {
        float from;
        float to;
        float halfway;
    };
    // From 350 to 10 the short way is +20 through 0, so halfway is 0 and not 180. From 0 to 180
    // both ways are equally long, and the row expects the positive one.
    const Row rows[] = {{350, 10, 0}, {10, 350, 0}, {90, 0, 45}, {0, 180, 90}, {45, 45, 45}};
    for (const Row& row : rows) {
        engine::Scene scene;
        engine::Tweener tweens;
        engine::Transform& t = scene.CreateGameObject("A", nullptr, true).Transform();
        t.SetLocalEulerAngles({0, 0, row.from});
        UiTweens::LocalRotationZ(tweens, t, row.to, 1.0f).SetEase(engine::Ease::Linear);
        Step(tweens, 5);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(t.LocalEulerAngles().z, row.halfway), 0.0f, 1e-3f)
            << row.from << " to " << row.to;
        // Eleven steps in all, one more than the second needs, so rounding in the summed 0.1f
        // steps cannot leave the tween short of its end.
        Step(tweens, 6);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(t.LocalEulerAngles().z, row.to), 0.0f, 1e-3f)
            << row.from << " to " << row.to;
    }
}

}  // namespace ui_tweens_test
