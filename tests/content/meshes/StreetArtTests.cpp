/*
 * Checks the street's meshes as the player would see them: the shadow disc, the car's wheel and
 * exhaust pipes, and the decor beside the road. Some tests build a mesh by key through Catalogue
 * and measure its triangles, palette or bounds; one draws a small scene and reads the vertices
 * back, and others boot a game or build a street and inspect the objects in it. For the decor,
 * CollectRenderers flattens a tile's tree, Layout turns the result into text that can be compared,
 * and BoxOf gives a piece's extent in the world. The view constants stand for the follow camera,
 * so facing and visibility are judged from its angle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/meshes/MeshCatalogue.h"
#include "content/meshes/StreetMeshRecipes.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/street/BossView.h"
#include "game/street/Prefabs.h"
#include "game/street/StreetMapFixture.h"
#include "game/street/StreetPalette.h"
#include "game/street/TileView.h"
#include "game/street/ZombieView.h"

namespace street_art_test {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

// The follow camera looks along +Z, pitched 58 degrees down.
constexpr float PITCH_DEGREES = 58.0f;
// 57.2957795 is degrees per radian. At 58 degrees this is about (0, -0.848, 0.530), already of
// unit length because sin² + cos² = 1, so its dot product with a unit normal is a plain cosine.
const Vector3 VIEW_DIRECTION{0.0f, -std::sin(PITCH_DEGREES / 57.2957795f), std::cos(PITCH_DEGREES / 57.2957795f)};
// How far across the portrait view reaches either side of the middle.
constexpr float VIEW_HALF_WIDTH = 6.2f;
// Expected in the mesh's palette and in the renderers' colours alike. The drawing test passes it
// in itself, so there it shows that the renderer leaves alpha unchanged.
constexpr float SHADOW_ALPHA = 0.35f;
// The wheel's tyre, axle along X.
constexpr float TYRE_RADIUS = 0.43f;

// EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile here. A
// null mesh is still handed back, so callers that dereference it assert on it first.
std::shared_ptr<const Mesh> Catalogue(const std::string& key) {
    std::shared_ptr<const Mesh> mesh = content::BuildMesh(key);
    EXPECT_NE(mesh, nullptr) << key;
    return mesh;
}

TEST(StreetArtShadow, TheShadowIsASeeThroughDiscLyingOnTheGround) {
    std::shared_ptr<const Mesh> shadow = Catalogue("Shadow");
    ASSERT_NE(shadow, nullptr);
    // A mesh with no normals would run the loop over them zero times and pass it.
    ASSERT_FALSE(shadow->Empty());
    for (const Color& colour : shadow->Palette)
        EXPECT_NEAR(colour.a, SHADOW_ALPHA, 1e-6f);
    // Only faces turned up: sides or an underside would stack a second layer of shade at the rim.
    for (const Vector3& normal : shadow->Normals)
        EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
    // Thin in y and one unit across in x, so the x scale of an object carrying the disc is the
    // shadow's width in world units, as long as no parent scales it.
    EXPECT_LT(shadow->Bounds.Size().y, 0.02f);
    EXPECT_NEAR(shadow->Bounds.Size().x, 1.0f, 0.01f);
}

// What reaches the screen: the road first, then the shadow over it, see-through.
TEST(StreetArtShadow, TheRendererDrawsTheShadowOverTheRoadAndSeeThrough) {
    engine::Scene scene;
    engine::GameObject& eye = scene.CreateGameObject("Camera");
    // The middle of the view meets the ground 12 / tan(58°) = 7.5 units ahead, at about z = -0.5,
    // which leaves the shadow at z = 2 well inside the picture.
    eye.Transform().SetPosition({0.0f, 12.0f, -8.0f});
    eye.Transform().SetEulerAngles({PITCH_DEGREES, 0.0f, 0.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // With this size the 1080 by 1920 screen reaches 11 * 1080 / 1920 = 6.19 to either side, in
    // step with VIEW_HALF_WIDTH.
    camera.SetOrthographicSize(11.0f);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(100.0f);
    camera.SetScreenSize({1080.0f, 1920.0f});

    // The road must be fully opaque: the vertex loop below tells road from shadow by alpha alone.
    const Color road{0.23f, 0.23f, 0.25f, 1.0f};
    engine::GameObject& tile = scene.CreateGameObject("Road");
    tile.Transform().SetLocalScale({14.0f, 1.0f, 24.0f});
    tile.AddComponent<engine::MeshFilter>().SetMesh(Catalogue("Road"));
    // -3 against the shadow's -1: the lower order has to come out first in the vertex list.
    tile.AddComponent<engine::MeshRenderer>(std::vector<Color>{road, road}).SortingOrder = -3;
    engine::GameObject& shadow = scene.CreateGameObject("Shadow");
    shadow.Transform().SetPosition({0.0f, 0.0f, 2.0f});
    shadow.AddComponent<engine::MeshFilter>().SetMesh(Catalogue("Shadow"));
    shadow.AddComponent<engine::MeshRenderer>(std::vector<Color>{Color{0.0f, 0.0f, 0.0f, SHADOW_ALPHA}}).SortingOrder =
        -1;

    engine::SceneRenderer renderer(engine::SceneRenderer::Options{});
    engine::DrawList list;
    renderer.Draw(scene, camera, list);
    const engine::DrawFrame frame = list.Build();
    std::size_t lastRoad = 0;
    // Starts at the largest value so that min takes the first hit. With no shadow vertex at all it
    // would stay there and the order check would hold for nothing, which is why the shadow
    // vertices are counted too.
    std::size_t firstShadow = std::numeric_limits<std::size_t>::max();
    std::size_t shadowVertices = 0;
    for (std::size_t i = 0; i < frame.vertices.size(); ++i) {
        const Color c = frame.vertices[i].color;
        if (c.a < 1.0f) {
            EXPECT_NEAR(c.a, SHADOW_ALPHA, 1e-5f);
            firstShadow = std::min(firstShadow, i);
            ++shadowVertices;
        } else {
            lastRoad = i;
        }
    }
    EXPECT_GT(shadowVertices, 0u) << "the shadow is drawn";
    // Compares the last road vertex with the first shadow vertex, so a single road vertex after
    // any shadow vertex fails. If the road fills 0 to 5 and the shadow starts at 6, the check
    // reads 5 < 6.
    EXPECT_LT(lastRoad, firstShadow) << "over the road, not under it";
}

// Every shadow the street's templates carry is the see-through one, flat on the ground under the feet.
TEST(StreetArtShadow, EveryZombieAndBossTemplateCastsASeeThroughEllipse) {
    game_test::HeadlessGame game;
    game.Boot();
    // LoadAllPrefabs takes no context argument, so the scope is opened before the first call and
    // lasts to the end of the test.
    game::ContextScope scope(game.Context());
    std::vector<engine::GameObject*> shadows;
    for (game::ZombieView* view : game::Prefabs::LoadAllPrefabs<game::ZombieView>())
        shadows.push_back(&view->Transform().Find("Shadow")->GameObject());
    for (game::BossView* view : game::Prefabs::LoadAllPrefabs<game::BossView>())
        shadows.push_back(&view->Transform().Find("Shadow")->GameObject());
    // Also guards the loop below, which would check nothing if no templates were loaded.
    ASSERT_EQ(shadows.size(), 10u) << "six zombie kinds and four bosses";
    for (engine::GameObject* shadow : shadows) {
        // Named after the parent, because each of these objects is itself called "Shadow" and
        // would not tell which template failed.
        SCOPED_TRACE(shadow->Transform().Parent()->GameObject().Name());
        const auto* filter = shadow->GetComponent<engine::MeshFilter>();
        const auto* renderer = shadow->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(filter->GetMesh(), nullptr);
        EXPECT_EQ(filter->GetMesh()->Name, "Shadow");
        // The renderer's colours are checked, not the mesh's palette: a renderer can be given
        // colours of its own, as in the drawing test above.
        for (const Color& colour : renderer->ResolvedMaterials(filter->GetMesh().get()))
            EXPECT_NEAR(colour.a, SHADOW_ALPHA, 1e-6f);
        EXPECT_LT(renderer->SortingOrder, 0) << "drawn before what stands on it";
        const Vector3 scale = shadow->Transform().LocalScale();
        EXPECT_GT(scale.x, scale.z) << "an ellipse wider than deep";
        EXPECT_NEAR(shadow->Transform().LocalPosition().y, 0.0f, 1e-6f);
    }
}

// The wheel turns about X; from the follow camera its sides are edge on, so the spoke has to show on the
// tread, at every point of a turn, and move as the wheel turns.
TEST(StreetArtCar, TheWheelsSpokeShowsFromTheFollowCameraAndMovesAsItTurns) {
    std::shared_ptr<const Mesh> wheel = Catalogue("Wheel");
    ASSERT_NE(wheel, nullptr);
    // The spoke is the brightest colour on the wheel.
    std::size_t spoke = 0;
    // Slot 0 is the first candidate, so the search starts at 1; on a tie the lower slot stays. The
    // result is compared with the triangles' slots below, which index the same palette.
    for (std::size_t slot = 1; slot < wheel->Palette.size(); ++slot) {
        const Color a = wheel->Palette[slot];
        const Color b = wheel->Palette[spoke];
        if (a.r + a.g + a.b > b.r + b.g + b.b) spoke = slot;
    }
    std::vector<float> heights;
    // Twelve steps of 30 degrees, from 0 to 330, make one full turn.
    for (int step = 0; step < 12; ++step) {
        const float angle = 30.0f * static_cast<float>(step);
        SCOPED_TRACE(angle);
        const engine::Quaternion turn = engine::Quaternion::Euler(angle, 0.0f, 0.0f);
        float facing = 0.0f;
        // A step where nothing passes the filters leaves this at -1, which alone would widen the
        // range of heights; the check on facing fails the test in that case.
        float highest = -1.0f;
        // Normals and Slots hold one entry per triangle and Positions three, so triangle t owns
        // positions 3t to 3t + 2.
        for (std::size_t t = 0; t < wheel->TriangleCount(); ++t) {
            if (wheel->Slots[t] != spoke) continue;
            // VIEW_DIRECTION points away from the camera, so the minus sign gives the cosine
            // between the face and the way back to it. An upward normal scores 0.848 and a side
            // normal along X scores 0; the limit of 0.3 drops faces turned more than about 72
            // degrees away.
            const float toCamera = -Vector3::Dot(turn * wheel->Normals[t], VIEW_DIRECTION);
            if (toCamera <= 0.3f) continue;
            // Only what lies out on the tread shows; anything nearer the axle is inside the tyre.
            Vector3 centre = Vector3::Zero();
            for (int k = 0; k < 3; ++k)
                centre = centre + turn * wheel->Positions[3 * t + static_cast<std::size_t>(k)] * (1.0f / 3.0f);
            // This distance from the axle does not change as the wheel turns about X, so the same
            // triangles pass at every step. A centre at y = z = 0.30 is 0.424 out and is skipped;
            // at y = z = 0.31 it is 0.438 out and counts.
            if (std::sqrt(centre.y * centre.y + centre.z * centre.z) < TYRE_RADIUS) continue;
            facing += toCamera;
            for (int k = 0; k < 3; ++k)
                highest = std::max(highest, (turn * wheel->Positions[3 * t + static_cast<std::size_t>(k)]).y);
        }
        EXPECT_GT(facing, 0.0f) << "some of the spoke faces the camera";
        heights.push_back(highest);
    }
    // A mark running evenly round the whole tread would face the camera at every step too, but its
    // highest point would hardly move, so the spread of heights is needed as well.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GT(*high - *low, 0.1f) << "the visible spoke moves round as the wheel turns";
}

TEST(StreetArtCar, ExhaustPipesComeOnePerStep) {
    struct Case {
        const char* prefix;
        // Left out of the triangle count: the loop stops before it, so BuggyTube is compared at
        // steps 2, 3 and 4 and PickUpTube at 2 and 3.
        int maxStep;
    };
    for (const Case& c : {Case{"BuggyTube", 5}, Case{"PickUpTube", 4}}) {
        std::shared_ptr<const Mesh> one = Catalogue(std::string(c.prefix) + "1");
        ASSERT_NE(one, nullptr);
        // The first step is a single pipe, on one side of the car.
        EXPECT_TRUE(one->Bounds.Min.x > 0.0f || one->Bounds.Max.x < 0.0f) << c.prefix << "1 has pipes on both sides";
        // Below the last step there are no flames, so the triangles count the pipes.
        for (int step = 2; step < c.maxStep; ++step) {
            std::shared_ptr<const Mesh> mesh = Catalogue(c.prefix + std::to_string(step));
            ASSERT_NE(mesh, nullptr);
            // Holds only while each pipe takes as many triangles as the first: if one pipe took
            // 40, step 3 would need exactly 120.
            EXPECT_EQ(mesh->TriangleCount(), one->TriangleCount() * static_cast<std::size_t>(step)) << c.prefix << step;
        }
    }
}

/// The world box of a renderer's mesh.
struct WorldBox {
    // Starts inside out, with min at the top of the float range and max at the bottom, so the
    // first point added replaces both.
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    // The negated max is the lowest float; numeric_limits<float>::min() is the smallest positive
    // normal number and would not do.
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
};

// Moves the corners of the mesh's bounds into the world and encloses them again, so for a turned
// piece the box can be larger than the mesh itself. Without a filter or a mesh the box comes back
// inside out, and callers have to rule that out first.
WorldBox BoxOf(const engine::MeshRenderer& renderer) {
    WorldBox box;
    const auto* filter = renderer.GetComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->GetMesh()) return box;
    const engine::MeshBounds& bounds = filter->GetMesh()->Bounds;
    const engine::Matrix4x4& toWorld = renderer.Transform().LocalToWorldMatrix();
    // Bits 0, 1 and 2 pick max over min for x, y and z: corner 5 is binary 101, so max x, min y,
    // max z. All eight are needed because a rotation can make any of them the extreme one.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p = toWorld.MultiplyPoint3x4({(corner & 1) != 0 ? bounds.Max.x : bounds.Min.x,
                                                    (corner & 2) != 0 ? bounds.Max.y : bounds.Min.y,
                                                    (corner & 4) != 0 ? bounds.Max.z : bounds.Min.z});
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

// Walks depth first, a parent before its children and children in index order, which lets Layout
// compare tiles without sorting. It appends to out without clearing it, and the pointers are
// borrowed from the scene's objects.
void CollectRenderers(engine::Transform& node, std::vector<engine::MeshRenderer*>& out) {
    if (auto* renderer = node.GameObject().GetComponent<engine::MeshRenderer>()) out.push_back(renderer);
    for (int i = 0; i < node.ChildCount(); ++i)
        CollectRenderers(*node.GetChild(i), out);
}

// What a tile shows, relative to the tile: each piece's name, mesh and place.
std::vector<std::string> Layout(engine::Transform& tile) {
    std::vector<engine::MeshRenderer*> renderers;
    CollectRenderers(tile, renderers);
    std::vector<std::string> layout;
    for (engine::MeshRenderer* renderer : renderers) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        // Taking the tile's position away makes equal tiles read the same wherever they stand
        // along the street.
        const Vector3 at = renderer->Transform().Position() - tile.Position();
        // Offsets are rounded to hundredths, which hides float noise from the tiles' different
        // positions: 5.2499 and 5.2501 both read 525.
        layout.push_back(renderer->GameObject().Name() + " " +
                         (filter && filter->GetMesh() ? filter->GetMesh()->Name : "") + " " +
                         std::to_string(std::lround(at.x * 100.0f)) + "," + std::to_string(std::lround(at.y * 100.0f)) +
                         "," + std::to_string(std::lround(at.z * 100.0f)));
    }
    return layout;
}

TEST(StreetArtDecor, EveryStreetShowsItsDecorBesideTheRoadAndRepeatsItPerTile) {
    for (const game::StreetPalette& palette : game::StreetPalette::All()) {
        SCOPED_TRACE(std::string(palette.Name));
        map_test::MapFixture f;
        // Done before the street is built, since its pieces are checked below for meshes of their
        // own.
        content::RegisterMeshes();
        game::StreetTemplate street = map_test::SmallStreet(3);
        street.Palette = std::string(palette.Name);
        game::MapView& view = f.Build(street);
        ASSERT_EQ(view.Tiles().size(), 3u);

        const std::vector<std::string> first = Layout(view.Tiles()[0]->Transform());
        for (std::size_t i = 1; i < view.Tiles().size(); ++i)
            EXPECT_EQ(Layout(view.Tiles()[i]->Transform()), first) << "tile " << i << " differs from the first";

        std::vector<engine::MeshRenderer*> renderers;
        CollectRenderers(view.Tiles()[0]->Transform(), renderers);
        std::map<std::string, int> seen;  // standing pieces seen beside the road, per side
        for (engine::MeshRenderer* renderer : renderers) {
            const std::string& name = renderer->GameObject().Name();
            const auto* filter = renderer->GetComponent<engine::MeshFilter>();
            ASSERT_NE(filter, nullptr) << name;
            ASSERT_NE(filter->GetMesh(), nullptr) << name;
            EXPECT_NE(filter->GetMesh()->Name, content::PLACEHOLDER_MESH_KEY) << name << " has no mesh of its own";
            const WorldBox box = BoxOf(*renderer);
            if (renderer->SortingOrder < 0) {
                // Flat pieces lie under the shadows, which the templates draw at -1.
                EXPECT_LT(renderer->SortingOrder, -1) << name;
                EXPECT_LT(box.max.y, 0.2f) << name;
                // Flat pieces are done here, so they are not held to the lane rule and do not
                // count as decor in view.
                continue;
            }
            // Nothing that stands reaches into the lanes, where it would hide the zombies.
            const bool overRoad = box.min.x < 4.0f && box.max.x > -4.0f;
            // Only pieces whose top is below 3.5 are held to this. The strip is open at its ends,
            // so a box that stops exactly at x = 4 is not over the road.
            if (box.max.y < 3.5f) {
                EXPECT_FALSE(overRoad) << name << " stands in the road";
            }
            // A piece counts when part of it lies beyond 5 and part inside the view: a box from
            // 5.5 to 7 counts, one from 6.5 to 8 is out of sight. A piece wide enough to meet both
            // conditions counts on both sides.
            if (box.max.x > 5.0f && box.min.x < VIEW_HALF_WIDTH) ++seen["right"];
            if (box.min.x < -5.0f && box.max.x > -VIEW_HALF_WIDTH) ++seen["left"];
        }
        // A side never counted is created here with 0 by the map's operator[], so bare ground
        // fails as it should.
        EXPECT_GE(seen["right"], 2) << "decor in view on the right";
        EXPECT_GE(seen["left"], 2) << "decor in view on the left";
    }
}

}  // namespace street_art_test
