/*
 * Checks how a trail collects, ages and drops its points, and how width and colour follow from a
 * point's age. Two of the tests work on a trail outside any scene, one stepping it by hand and one
 * asking it for values directly. The third runs whole engine frames, in which a component moves
 * the object first and the trail samples the new position afterwards. Points are read newest first
 * throughout.
 */
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/MathExpect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace trail_test {

using engine::TrailRenderer;
using engine::Vector3;

engine::FrameInput Frame(double seconds = 0.1) {
    engine::FrameInput input;
    input.unscaledDeltaTime = seconds;
    return input;
}

/// Moves its object one unit along +z in every update, before the trail samples it.
class Mover : public engine::ComponentOf<Mover> {
public:
    Mover() { WantUpdate(true); }

protected:
    // Ignores the time passed, so the object stands at z = 1, 2, 3 after as many frames and a
    // sampled position tells which frame it came from.
    void Update(float) override { Transform().SetPosition(Transform().Position() + Vector3{0, 0, 1}); }
};

std::vector<float> Ages(const TrailRenderer& trail) {
    std::vector<float> ages;
    for (const engine::TrailPoint& point : trail.Points())
        ages.push_back(point.Age);
    return ages;
}

// A step adds its delta to the ages already there, drops what is now older than the time, and adds
// a point of age 0 if the trail emits and the object moved far enough. With a time of 0.4, a point
// aged exactly 0.4 stays and goes at 0.41. A time of zero keeps not even the new point.
TEST(TrailRenderer, PointsAgeAndDropOutOnceOlderThanTheTrailTime) {
    struct Step {
        float delta;
        Vector3 position;
        bool emitting;
        std::vector<float> ages;  // newest first
    };
    struct Case {
        const char* name;
        float time;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"each step adds a point and ages the rest",
         0.5f,
         {{0.0f, {0, 0, 0}, true, {0.0f}},
          {0.2f, {0, 0, 1}, true, {0.0f, 0.2f}},
          {0.2f, {0, 0, 2}, true, {0.0f, 0.2f, 0.4f}},
          {0.2f, {0, 0, 3}, true, {0.0f, 0.2f, 0.4f}}}},  // the first point reached 0.6 and went
        {"a point exactly as old as the time stays for that step",
         0.4f,
         {{0.0f, {0, 0, 0}, true, {0.0f}},
          {0.4f, {0, 0, 1}, true, {0.0f, 0.4f}},
          {0.01f, {0, 0, 2}, true, {0.0f, 0.01f}}}},
        {"not emitting adds nothing while the old points age out",
         0.3f,
         {{0.0f, {0, 0, 0}, true, {0.0f}},
          {0.2f, {0, 0, 1}, false, {0.2f}},
          {0.2f, {0, 0, 2}, false, {}},
          {0.1f, {0, 0, 3}, true, {0.0f}}}},
        {"an object that has not moved far enough adds no point",
         1.0f,
         {{0.0f, {0, 0, 0}, true, {0.0f}},
          {0.1f, {0, 0, 0.01f}, true, {0.1f}},
          {0.1f, {0, 0, 0.2f}, true, {0.0f, 0.2f}}}},
        {"a trail without time keeps nothing", 0.0f, {{0.1f, {0, 0, 0}, true, {}}, {0.1f, {0, 0, 1}, true, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrailRenderer trail;
        trail.Time = c.time;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            trail.Emitting = step.emitting;
            trail.Step(step.delta, step.position);
            const std::vector<float> ages = Ages(trail);
            // The sizes must match before the ages are compared, because the loop below indexes
            // both lists.
            ASSERT_EQ(ages.size(), step.ages.size()) << "step " << i;
            for (std::size_t k = 0; k < ages.size(); ++k)
                EXPECT_NEAR(ages[k], step.ages[k], 1e-5f) << "step " << i << " point " << k;
        }
    }
}

// Frames last 0.1 seconds and the trail 0.25. After three frames the ages are 0, 0.1 and 0.2; the
// fourth would bring the first point to 0.3, so it goes and the count stays at three.
TEST(TrailRenderer, TheSceneSamplesTheObjectAfterItMovedAndSwitchingOffClears) {
    engine::Engine engine;
    engine::GameObject& bullet = engine.GetScene().CreateGameObject("Bullet");
    bullet.AddComponent<Mover>();
    TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
    trail.Time = 0.25f;
    engine.RunFrame(Frame());
    engine.RunFrame(Frame());
    engine.RunFrame(Frame());
    ASSERT_EQ(trail.Points().size(), 3u);
    EXPECT_TRUE(math_expect::Near(trail.Points()[0].Position, {0, 0, 3}));  // where the mover left it this frame
    EXPECT_TRUE(math_expect::Near(trail.Points()[2].Position, {0, 0, 1}));
    EXPECT_NEAR(trail.Points()[2].Age, 0.2f, 1e-5f);
    engine.RunFrame(Frame());
    ASSERT_EQ(trail.Points().size(), 3u);  // the oldest, 0.3 s old, went
    EXPECT_TRUE(math_expect::Near(trail.Points()[2].Position, {0, 0, 2}));

    // A pooled bullet must not draw a streak from where it was to where it pops out next.
    bullet.SetActive(false);
    // The points are gone at once, without another frame having to run.
    EXPECT_TRUE(trail.Points().empty());
    bullet.Transform().SetPosition({10, 0, 0});
    bullet.SetActive(true);
    // The mover adds its unit before the trail samples, hence one point at (10, 0, 1) and none
    // left from the old place.
    engine.RunFrame(Frame());
    ASSERT_EQ(trail.Points().size(), 1u);
    EXPECT_TRUE(math_expect::Near(trail.Points()[0].Position, {10, 0, 1}));
    trail.SetEnabled(false);
    EXPECT_TRUE(trail.Points().empty());
}

// Progress is the age divided by the time, capped at 1: an age of 1 out of 2 seconds gives 0.5,
// and 3 seconds still give 1. Width and colour are blended by that progress, so 0.4 to 0 yields
// 0.2 halfway. The alpha here is the colour's own, without the further fading by age that drawing
// applies.
TEST(TrailRenderer, WidthAndColourRunFromTheNewestToTheOldestPoint) {
    TrailRenderer trail;
    trail.Time = 2.0f;
    trail.StartWidth = 0.4f;
    trail.EndWidth = 0.0f;
    trail.StartColor = engine::Color{1, 1, 1, 1};
    trail.EndColor = engine::Color{1, 1, 1, 0};
    struct Case {
        float age;
        float progress;
        float width;
        float alpha;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.4f, 1.0f}, {1.0f, 0.5f, 0.2f, 0.5f}, {2.0f, 1.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        const float progress = trail.Progress(engine::TrailPoint{{}, c.age});
        EXPECT_FLOAT_EQ(progress, c.progress) << c.age;
        EXPECT_FLOAT_EQ(trail.WidthAt(progress), c.width) << c.age;
        EXPECT_FLOAT_EQ(trail.ColorAt(progress).a, c.alpha) << c.age;
    }
}

}  // namespace trail_test
