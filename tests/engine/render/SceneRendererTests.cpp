/*
 * Sets up small scenes of cubes, particles and trails before one fixed orthographic camera, draws
 * each into a fresh draw list, and compares the renderer's counts and the resulting vertices with
 * values worked out by hand. World x and y map to the screen at a constant scale around (540,
 * 960), whatever the depth, so expected positions need only a multiplication. Effects are moved on
 * by explicit time steps, never by a running scene, which makes their ages exact. Renderer and
 * list are made anew for each drawing, so no count carries over from another case.
 */
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CubeStage.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace scene_renderer_test {

using engine::Color;
using engine::Vector3;

// The cube stage with a way to place a drawn cube.
struct Stage : render_test::CubeStage {
    // Adds a cube that shares the stage's one mesh. The scene keeps the object, and the returned
    // reference lets a test change it before drawing, for instance to make it inactive.
    engine::GameObject& Place(Vector3 position, Vector3 euler = Vector3::Zero()) {
        engine::GameObject& object = scene.CreateGameObject("Cube");
        object.Transform().SetPosition(position);
        object.Transform().SetEulerAngles(euler);
        object.AddComponent<engine::MeshFilter>().SetMesh(cube);
        object.AddComponent<engine::MeshRenderer>();
        return object;
    }
};

TEST(SceneRenderer, DrawsOnlyTheFacesTurnedToTheCameraAndOnTheScreen) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        std::size_t drawn;
    };
    // A visible face counts as two triangles. The screen reaches 11 * 1080 / 1920, about 6.19
    // units, to either side of the centre, so a cube at x = 40 is far outside it.
    const Case cases[] = {
        {"straight ahead: the one face towards the camera", {0.0f, 0.0f, 5.0f}, {}, 2},
        {"turned 45 degrees about y: two faces", {0.0f, 0.0f, 5.0f}, {0.0f, 45.0f, 0.0f}, 4},
        {"tilted towards the camera too: three faces", {0.0f, 0.0f, 5.0f}, {30.0f, 45.0f, 0.0f}, 6},
        {"behind the camera", {0.0f, 0.0f, -5.0f}, {}, 0},
        {"beside the screen", {40.0f, 0.0f, 5.0f}, {}, 0},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.Place(c.position, c.euler);
        engine::DrawList list;
        engine::SceneRenderer renderer;
        renderer.Draw(stage.scene, *stage.camera, list);
        EXPECT_EQ(renderer.TrianglesDrawn(), c.drawn) << c.what;
        // Every triangle of the mesh must be counted once, as drawn or as culled. This holds for a
        // cube wholly out of view too, where the culled count is the entire mesh.
        EXPECT_EQ(renderer.TrianglesDrawn() + renderer.TrianglesCulled(), stage.cube->TriangleCount()) << c.what;
        EXPECT_EQ(list.Items().size(), c.drawn) << c.what;
    }
}

TEST(SceneRenderer, TheNearerObjectIsDrawnLastAndAnInactiveOneNotAtAll) {
    Stage stage;
    stage.Place({0.0f, 0.0f, 5.0f});
    engine::GameObject& hidden = stage.Place({2.0f, 0.0f, 6.0f});
    hidden.SetActive(false);
    // Moved 0.3 units right, about 26 pixels. Depth does not change the size under this camera, so
    // the near face ends near x = 610 and the far one near 584.
    stage.Place({0.3f, 0.0f, 3.0f});
    engine::DrawList list;
    engine::SceneRenderer renderer;
    renderer.Draw(stage.scene, *stage.camera, list);
    // Two triangles for each of the two active cubes; the hidden one lies within the screen and
    // would have made it six.
    ASSERT_EQ(renderer.TrianglesDrawn(), 4u);
    const engine::DrawFrame frame = list.Build();
    ASSERT_EQ(frame.vertices.size(), 12u);
    // Painter's order: the far cube's face first. The near cube is centred at x = 0.3 (its face's corners
    // reach past the far one's on the right).
    float farRight = 0.0f, nearRight = 0.0f;
    // Three vertices a triangle and two triangles a face, so the first six vertices are the face
    // drawn first and the next six the one drawn over it.
    for (std::size_t i = 0; i < 6; ++i)
        farRight = std::max(farRight, frame.vertices[i].position.x);
    for (std::size_t i = 6; i < 12; ++i)
        nearRight = std::max(nearRight, frame.vertices[i].position.x);
    EXPECT_GT(nearRight, farRight);
}

TEST(SceneRenderer, AFaceTowardsTheLightIsBrighterThanOneAwayFromIt) {
    engine::SceneRenderer renderer;
    const Color base{0.8f, 0.6f, 0.4f, 1.0f};
    const Color lit = renderer.Shade(base, Vector3::Up());
    const Color dark = renderer.Shade(base, Vector3::Down());
    EXPECT_GT(lit.r, dark.r);
    // The factor acts on the colour only: red 0.8 becomes 0.44 here, while the lit face stays at
    // or below its base colour and keeps its alpha.
    EXPECT_FLOAT_EQ(dark.r, base.r * 0.55f) << "a face away from the light keeps the ambient share";
    EXPECT_LE(lit.r, base.r);
    EXPECT_FLOAT_EQ(lit.a, 1.0f);
}

// Effects: the stage's camera shows 1920 / 22 pixels per world unit, and (0, 0, 5) at the screen's centre.
constexpr float PIXELS_PER_UNIT = 1920.0f / 22.0f;

// Bounding box of screen points. It starts inside out, so the first point sets all four sides;
// with no points the width stays hugely negative and fails any size check.
struct Box {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    void Add(engine::Vector2 p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    float CentreX() const { return 0.5f * (minX + maxX); }
    float CentreY() const { return 0.5f * (minY + maxY); }
};

// Covers every vertex in the list, so it measures one effect only when nothing else was drawn into
// that list.
Box BoundsOf(const engine::DrawList& list) {
    Box box;
    for (const engine::DrawVertex& vertex : list.Vertices())
        box.Add(vertex.position);
    return box;
}

/// A burst of one particle of `size` at `at`, flying with `velocity`, living one second, never pulled.
engine::ParticleSystem& OneParticle(engine::Scene& scene, Vector3 at, float size, Color tint,
                                    Vector3 velocity = Vector3::Zero()) {
    engine::GameObject& object = scene.CreateGameObject("Spark");
    object.Transform().SetPosition(at);
    engine::ParticleSystem& system = object.AddComponent<engine::ParticleSystem>();
    system.Burst.Count = 1;
    // Equal minimum and maximum leave no spread, here and for speed, colour and size below, so the
    // expected pixels can be exact.
    system.Burst.LifetimeMin = system.Burst.LifetimeMax = 1.0f;
    const float speed = velocity.Magnitude();
    system.Burst.SpeedMin = system.Burst.SpeedMax = speed;
    // The direction is the velocity scaled to length one: (10, 0, 0) gives speed 10 and direction
    // (1, 0, 0). A still particle keeps the default direction, as dividing by its zero speed is
    // not possible.
    if (speed > 0.0f) system.Burst.Direction = velocity * (1.0f / speed);
    system.Burst.SpreadDegrees = 0.0f;
    system.Burst.ColorA = system.Burst.ColorB = tint;
    system.Burst.SizeMin = system.Burst.SizeMax = size;
    system.Burst.Gravity = Vector3::Zero();
    // Comes after the settings because the particle exists as soon as this returns; the streak
    // test draws it without advancing time.
    system.Play();
    return system;
}

TEST(SceneRenderer, AParticleIsADiamondAtItsProjectedPlaceFadingAsItAges) {
    struct Case {
        float age;
        engine::Vector2 offset;
        float alpha;
    };
    // With a life of one second, alpha is one minus the age: 0.25 seconds old leaves 0.75. The
    // last case also shifts the whole picture by a screen offset in pixels.
    const Case cases[] = {
        {0.0f, {}, 1.0f},
        {0.25f, {}, 0.75f},
        {0.75f, {}, 0.25f},
        {0.5f, {100.0f, -40.0f}, 0.5f},
    };
    for (const Case& c : cases) {
        Stage stage;
        engine::ParticleSystem& spark =
            OneParticle(stage.scene, {1.0f, 2.0f, 5.0f}, 0.5f, Color{1.0f, 0.2f, 0.1f, 1.0f});
        // Only the age changes here, since the particle has neither velocity nor gravity, so its
        // expected place is the same in all cases.
        spark.Advance(c.age);
        engine::DrawList list;
        engine::SceneRenderer::Options options;
        options.screenOffset = c.offset;
        engine::SceneRenderer renderer(options);
        renderer.Draw(stage.scene, *stage.camera, list);
        ASSERT_EQ(renderer.ParticlesDrawn(), 1u) << c.age;
        ASSERT_EQ(list.Items().size(), 2u) << "two triangles a diamond, age " << c.age;
        const Box box = BoundsOf(list);
        // One unit is about 87.3 pixels, so the particle at (1, 2) belongs near (627.3, 1134.5)
        // before the offset. World up is towards larger y in the draw list.
        EXPECT_NEAR(box.CentreX(), 540.0f + PIXELS_PER_UNIT + c.offset.x, 0.5f) << c.age;
        EXPECT_NEAR(box.CentreY(), 960.0f + 2.0f * PIXELS_PER_UNIT + c.offset.y, 0.5f) << c.age;
        EXPECT_NEAR(box.maxX - box.minX, 0.5f * PIXELS_PER_UNIT, 0.5f) << "as wide as the particle, age " << c.age;
        EXPECT_NEAR(box.maxY - box.minY, 0.5f * PIXELS_PER_UNIT, 0.5f) << "a still particle is no streak";
        for (const engine::DrawVertex& vertex : list.Vertices()) {
            EXPECT_NEAR(vertex.color.a, c.alpha, 1e-4f) << c.age;
            // Red stays at full strength at every age, because fading goes into the alpha alone.
            EXPECT_FLOAT_EQ(vertex.color.r, 1.0f) << "particles are not shaded";
        }
    }
}

TEST(SceneRenderer, AFlyingParticleStreaksBackAlongItsFlight) {
    Stage stage;
    // 10 units a second to the right: the streak reaches 0.4 units back, to the left.
    OneParticle(stage.scene, {0.0f, 0.0f, 5.0f}, 0.2f, Color::White(), {10.0f, 0.0f, 0.0f});
    engine::DrawList list;
    engine::SceneRenderer renderer;
    // No time has passed, so the head is still at the starting point and the streak must come from
    // the velocity, not from a path already flown.
    renderer.Draw(stage.scene, *stage.camera, list);
    ASSERT_EQ(renderer.ParticlesDrawn(), 1u);
    const Box box = BoundsOf(list);
    const float half = 0.1f * PIXELS_PER_UNIT;
    EXPECT_NEAR(box.maxX, 540.0f + half, 0.5f) << "the head leads by half the particle";
    // The tail lies half a particle, about 8.7 pixels, plus 0.4 units, about 34.9 pixels, left of
    // the centre: near x = 496.4.
    EXPECT_NEAR(box.minX, 540.0f - half - 0.4f * PIXELS_PER_UNIT, 0.5f);
    EXPECT_NEAR(box.maxY - box.minY, 2.0f * half, 0.5f) << "as wide across the flight as the particle";
}

TEST(SceneRenderer, OnlyLiveParticlesOfActiveEnabledSystemsOnTheScreenAreDrawn) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing. The
        // two placement cases change nothing and rely on their position.
        void (*spoil)(engine::ParticleSystem&);
        Vector3 at;
    };
    const Case cases[] = {
        {"stopped", [](engine::ParticleSystem& s) { s.Stop(); }, {0.0f, 0.0f, 5.0f}},
        {"every particle dead", [](engine::ParticleSystem& s) { s.Advance(1.5f); }, {0.0f, 0.0f, 5.0f}},
        {"switched off", [](engine::ParticleSystem& s) { s.SetEnabled(false); }, {0.0f, 0.0f, 5.0f}},
        {"its object inactive", [](engine::ParticleSystem& s) { s.GameObject().SetActive(false); }, {0.0f, 0.0f, 5.0f}},
        {"behind the camera", [](engine::ParticleSystem&) {}, {0.0f, 0.0f, -5.0f}},
        {"beside the screen", [](engine::ParticleSystem&) {}, {40.0f, 0.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        Stage stage;
        engine::ParticleSystem& spark = OneParticle(stage.scene, c.at, 0.3f, Color::White());
        // Applied once the burst is playing, so the particle was alive before the case took it
        // away. Advancing by 1.5 seconds outlasts its life of one second.
        c.spoil(spark);
        engine::DrawList list;
        engine::SceneRenderer renderer;
        renderer.Draw(stage.scene, *stage.camera, list);
        EXPECT_EQ(renderer.ParticlesDrawn(), 0u) << c.what;
        // The counter alone would not show stray triangles, so the list itself must be empty too.
        EXPECT_TRUE(list.Empty()) << c.what;
    }
}

TEST(SceneRenderer, ParticlesAndTrailsTakeTheirPlaceInThePaintersOrderWithTheMeshes) {
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    struct Case {
        const char* what;
        float depth;
        bool overTheCube;
    };
    // The unit cube centred at depth 5 has its near face at 4.5, so depth 3 lies clearly before it
    // and depth 8 clearly behind it.
    const Case cases[] = {
        {"in front of the cube", 3.0f, true},
        {"behind the cube", 8.0f, false},
    };
    for (const Case& c : cases) {
        for (const bool trail : {false, true}) {
            Stage stage;
            stage.Place({0.0f, 0.0f, 5.0f});
            if (trail) {
                engine::TrailRenderer& streak =
                    stage.scene.CreateGameObject("Streak").AddComponent<engine::TrailRenderer>();
                streak.Time = 1.0f;
                streak.StartColor = streak.EndColor = green;
                // Positions are handed in directly with the time since the last one, so the trail
                // gets its two points while its object stands still.
                streak.Step(0.0f, {-0.2f, 0.0f, c.depth});
                streak.Step(0.1f, {0.2f, 0.0f, c.depth});
            } else {
                OneParticle(stage.scene, {0.0f, 0.0f, c.depth}, 0.3f, green);
            }
            engine::DrawList list;
            engine::SceneRenderer renderer;
            renderer.Draw(stage.scene, *stage.camera, list);
            const engine::DrawFrame frame = list.Build();
            // Six vertices for the cube's face and six for the effect, whether that is a diamond
            // or a single trail segment. The count also shows that the hidden effect is still
            // drawn and merely painted over.
            ASSERT_EQ(frame.vertices.size(), 12u) << c.what;
            // The cube's face is two triangles; the effect's are green.
            const bool effectLast = frame.vertices.back().color.g == 1.0f && frame.vertices.back().color.r == 0.0f;
            // The cube's colour has red in it and green of at most 0.4, so a last vertex of pure
            // green can only belong to the effect.
            EXPECT_EQ(effectLast, c.overTheCube) << c.what << (trail ? ", trail" : ", particle");
        }
    }
}

/// A trail whose points were sampled at `points` (oldest first), one every `interval` seconds.
engine::TrailRenderer& SampledTrail(engine::Scene& scene, const std::vector<Vector3>& points, float interval) {
    engine::TrailRenderer& trail = scene.CreateGameObject("Trail").AddComponent<engine::TrailRenderer>();
    trail.Time = 1.0f;
    // With no minimum distance every sampled point is kept, however close to the one before.
    trail.MinVertexDistance = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i)
        trail.Step(i == 0 ? 0.0f : interval, points[i]);
    // The newest point has age zero and the oldest (count - 1) * interval: two points 0.5 seconds
    // apart leave the old one halfway through its one second life.
    return trail;
}

TEST(SceneRenderer, ATrailIsAStripThatNarrowsAndFadesTowardsItsOldEnd) {
    struct Case {
        const char* what;
        Color start, end;
        float oldAlpha;  // at the older point, half a life old
        engine::Vector2 offset;
    };
    // The age fade multiplies the colour's own alpha. Halfway from 1 to 0 the colour gives 0.5,
    // and half a life gives another 0.5, hence 0.25 in the second case.
    const Case cases[] = {
        {"one colour: the age alone fades it", Color::White(), Color::White(), 0.5f, {}},
        {"a colour that fades too", Color::White(), Color{0.3f, 0.9f, 1.0f, 0.0f}, 0.25f, {}},
        {"drawn into a shifted screen", Color::White(), Color::White(), 0.5f, {-200.0f, 300.0f}},
    };
    for (const Case& c : cases) {
        Stage stage;
        // Sampled at x = -2 and, half a second later, at x = +2.
        engine::TrailRenderer& trail = SampledTrail(stage.scene, {{-2.0f, 0.0f, 5.0f}, {2.0f, 0.0f, 5.0f}}, 0.5f);
        // Widths and colours are set after the points were sampled and still count, so they are
        // read when the trail is drawn.
        trail.StartWidth = 0.4f;
        trail.EndWidth = 0.2f;
        trail.StartColor = c.start;
        trail.EndColor = c.end;
        engine::DrawList list;
        engine::SceneRenderer::Options options;
        options.screenOffset = c.offset;
        engine::SceneRenderer renderer(options);
        renderer.Draw(stage.scene, *stage.camera, list);
        ASSERT_EQ(renderer.TrailSegmentsDrawn(), 1u) << c.what;
        ASSERT_EQ(list.Vertices().size(), 6u) << c.what;
        const float newX = 540.0f + 2.0f * PIXELS_PER_UNIT + c.offset.x;
        const float oldX = 540.0f - 2.0f * PIXELS_PER_UNIT + c.offset.x;
        Box newEnd, oldEnd;
        for (const engine::DrawVertex& vertex : list.Vertices()) {
            // A level trail has upright ends, so each corner must lie at one of two x values,
            // about 714.5 or 365.5 before the offset. That tells the new end from the old without
            // relying on vertex order.
            const bool isNew = std::fabs(vertex.position.x - newX) < 0.5f;
            const bool isOld = std::fabs(vertex.position.x - oldX) < 0.5f;
            ASSERT_TRUE(isNew || isOld) << c.what << ": a corner off the trail's ends at x " << vertex.position.x;
            (isNew ? newEnd : oldEnd).Add(vertex.position);
            EXPECT_NEAR(vertex.color.a, isNew ? 1.0f : c.oldAlpha, 1e-4f) << c.what;
        }
        // Half a life old, the old end is halfway from the start width to the end width.
        EXPECT_NEAR(newEnd.maxY - newEnd.minY, 0.4f * PIXELS_PER_UNIT, 0.5f) << c.what;
        // Halfway from 0.4 to 0.2 is 0.3 units, about 26.2 pixels, against 34.9 at the new end.
        EXPECT_NEAR(oldEnd.maxY - oldEnd.minY, 0.3f * PIXELS_PER_UNIT, 0.5f) << c.what;
        EXPECT_NEAR(newEnd.CentreY(), 960.0f + c.offset.y, 0.5f) << c.what;
    }
}

TEST(SceneRenderer, ATrailBendsWithoutGapsBetweenItsPieces) {
    Stage stage;
    // The path climbs to the screen's centre and falls again, a right-angled turn where two
    // separately squared-off pieces would leave a wedge open.
    SampledTrail(stage.scene, {{-2.0f, -2.0f, 5.0f}, {0.0f, 0.0f, 5.0f}, {2.0f, -2.0f, 5.0f}}, 0.1f);
    engine::DrawList list;
    engine::SceneRenderer renderer;
    renderer.Draw(stage.scene, *stage.camera, list);
    ASSERT_EQ(renderer.TrailSegmentsDrawn(), 2u);
    // A trail segment is one item holding both its triangles, unlike a mesh, which adds an item
    // for each triangle.
    ASSERT_EQ(list.Items().size(), 2u);
    const auto corners = [&list](std::size_t item) {
        std::vector<engine::Vector2> out;
        const engine::DrawList::Item& piece = list.Items()[item];
        for (std::uint32_t v = 0; v < piece.vertexCount; ++v)
            out.push_back(list.Vertices()[piece.firstVertex + v].position);
        return out;
    };
    // Both pieces end on the same two corners at the bend, so the strip is closed there.
    std::vector<engine::Vector2> shared;
    // Six vertices describe only four corners, so a corner can turn up twice. It is kept if the
    // other piece has it too and it is not yet in the list, which makes the size a count of
    // distinct shared corners.
    for (const engine::Vector2& a : corners(0)) {
        bool inOlder = false, counted = false;
        for (const engine::Vector2& b : corners(1))
            inOlder = inOlder || engine::Vector2::Distance(a, b) < 1e-3f;
        for (const engine::Vector2& b : shared)
            counted = counted || engine::Vector2::Distance(a, b) < 1e-3f;
        if (inOlder && !counted) shared.push_back(a);
    }
    ASSERT_EQ(shared.size(), 2u);
    // The box around two points has its centre at their midpoint, which must be the middle sample
    // (0, 0), at the screen's centre.
    Box bend;
    for (const engine::Vector2& corner : shared)
        bend.Add(corner);
    EXPECT_NEAR(bend.CentreX(), 540.0f, 0.5f) << "the shared corners straddle the bend";
    EXPECT_NEAR(bend.CentreY(), 960.0f, 0.5f);
}

TEST(SceneRenderer, ATrailThatCannotShowDrawsNothing) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        void (*spoil)(engine::TrailRenderer&);
    };
    // One point makes no segment. The other cases have two points and would draw one, if not for
    // the component, its object or the position; x = 40 is well past the screen's edge at about
    // 6.19 units.
    const Case cases[] = {
        {"a single point", {{0.0f, 0.0f, 5.0f}}, [](engine::TrailRenderer&) {}},
        {"switched off",
         {{0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}},
         [](engine::TrailRenderer& t) { t.SetEnabled(false); }},
        {"its object inactive",
         {{0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}},
         [](engine::TrailRenderer& t) { t.GameObject().SetActive(false); }},
        {"behind the camera", {{0.0f, 0.0f, -5.0f}, {1.0f, 0.0f, -5.0f}}, [](engine::TrailRenderer&) {}},
        {"beside the screen", {{40.0f, 0.0f, 5.0f}, {41.0f, 0.0f, 5.0f}}, [](engine::TrailRenderer&) {}},
    };
    for (const Case& c : cases) {
        Stage stage;
        engine::TrailRenderer& trail = SampledTrail(stage.scene, c.points, 0.1f);
        // Runs after sampling, so the trail already holds its points when it or its object is
        // switched off, and those points must not be drawn.
        c.spoil(trail);
        engine::DrawList list;
        engine::SceneRenderer renderer;
        renderer.Draw(stage.scene, *stage.camera, list);
        EXPECT_EQ(renderer.TrailSegmentsDrawn(), 0u) << c.what;
        EXPECT_TRUE(list.Empty()) << c.what;
    }
}

}  // namespace scene_renderer_test
