/*
 * Checks how masks cut off what the UI renderer draws, where an inserted drawing lands in the
 * order, and which points a mask lets through. The tests share one small list scene in which each
 * box has its own colour, so a box is found in the built frame by looking for that colour. From
 * its vertex the helpers get to the batch and so to the clip, which is compared as text. Changes
 * to the scene are made before the draw that should show them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestKit.h"

namespace ui_mask_test {

using engine::Color;
using engine::DrawClip;
using engine::Rect;

/// An overlay canvas with a list: a red viewport (100, 100)-(300, 400) with a mask, a green row inside it
/// that runs far past its right edge, a blue badge on the row, and a yellow label after the list.
struct ListScene {
    engine::Engine engine;
    // Has to be declared before the renderer, which is constructed from it.
    engine::TextureSet textures;
    engine::UiRenderer renderer{textures};
    engine::DrawList list;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* viewport = nullptr;
    engine::GameObject* row = nullptr;

    // Box positions are relative to the parent: the row at (50, 50) starts at (150, 150) on the
    // screen and ends at x = 550, and the badge starts at x = 450. The badge thus lies wholly
    // outside the viewport, yet its vertices are still in the frame with a clip.
    ListScene() {
        canvas = &ui_kit::MakeCanvas(engine.GetScene());
        viewport = &Box("Viewport", {100, 100, 200, 300}, Color::Red(), canvas);
        viewport->AddComponent<engine::RectMask>();
        row = &Box("Row", {50, 50, 400, 100}, Color::Green(), viewport);
        Box("Badge", {300, 10, 40, 40}, Color::Blue(), row);
        Box("Label", {0, 0, 50, 50}, Color::Yellow(), canvas);
    }

    engine::GameObject& Box(const std::string& name, Rect box, Color color, engine::GameObject* parent) {
        engine::GameObject& object = ui_kit::MakeBox(engine.GetScene(), *parent, name, box);
        object.GetComponent<engine::Image>()->SetColor(color);
        return object;
    }

    engine::DrawFrame Draw() {
        // Without this a second draw would add to the first one's content.
        list.Clear();
        renderer.Draw(engine.GetScene(), list);
        return list.Build();
    }
};

/// The index of the first vertex of `color` in the frame, or the vertex count when there is none.
std::size_t FirstVertexOf(const engine::DrawFrame& frame, Color color) {
    for (std::size_t i = 0; i < frame.vertices.size(); ++i) {
        if (frame.vertices[i].color == color) return i;
    }
    return frame.vertices.size();
}

/// The clip of the batch that draws `color`, as text ("missing" when nothing draws it).
std::string ClipOf(const engine::DrawFrame& frame, Color color) {
    // For a colour that is not there this is the vertex count, which lies in no batch, so the loop
    // falls through to "missing".
    const std::size_t vertex = FirstVertexOf(frame, color);
    for (const engine::DrawBatch& batch : frame.batches) {
        if (vertex < batch.firstVertex || vertex >= batch.firstVertex + batch.vertexCount) continue;
        if (!batch.clip) return "none";
        const Rect& c = *batch.clip;
        return std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
               std::to_string(c.height);
    }
    return "missing";
}

// Formats an expected clip through `ClipOf` itself, using a frame of one vertex, so both sides of
// a comparison are written alike. It relies on a default vertex being white.
std::string Show(DrawClip clip) {
    engine::DrawFrame frame;
    frame.vertices.push_back({});
    frame.batches.emplace_back(engine::NO_TEXTURE, 0u, 1u, clip);
    return ClipOf(frame, Color::White());
}

TEST(UiRenderer, AMaskClipsItsObjectAndEverythingBelowItToItsRectangleOnTheScreen) {
    const DrawClip viewport = Rect{100, 100, 200, 300};
    struct Case {
        const char* what;
        std::function<void(ListScene&)> change;
        DrawClip red, green, blue;
    };
    // Nested masks intersect: x from 100 to 300 with 150 to 550, and y from 100 to 400 with 150 to
    // 250, leave (150, 150) at 150 x 100. The red viewport keeps its own clip, as the row's mask
    // applies only from the row down.
    const std::vector<Case> cases = {
        {"the viewport, its row and the row's badge", [](ListScene&) {}, viewport, viewport, viewport},
        {"a disabled mask clips nothing",
         [](ListScene& s) { s.viewport->GetComponent<engine::RectMask>()->SetEnabled(false); },
         {},
         {},
         {}},
        {"a scaled viewport clips to its size on the screen",
         [](ListScene& s) {
             // Halving the scale keeps the corner at (100, 100) and turns 200 x 300 into 100 x
             // 150.
             s.viewport->Transform().SetLocalScale({0.5f, 0.5f, 1.0f});
         },
         Rect{100, 100, 100, 150}, Rect{100, 100, 100, 150}, Rect{100, 100, 100, 150}},
        {"a mask inside a mask clips to both", [](ListScene& s) { s.row->AddComponent<engine::RectMask>(); }, viewport,
         Rect{150, 150, 150, 100}, Rect{150, 150, 150, 100}},
    };
    for (const Case& c : cases) {
        ListScene scene;
        c.change(scene);
        const engine::DrawFrame frame = scene.Draw();
        EXPECT_EQ(ClipOf(frame, Color::Red()), Show(c.red)) << c.what;
        EXPECT_EQ(ClipOf(frame, Color::Green()), Show(c.green)) << c.what;
        EXPECT_EQ(ClipOf(frame, Color::Blue()), Show(c.blue)) << c.what;
        EXPECT_EQ(ClipOf(frame, Color::Yellow()), "none") << c.what << ": what follows the list is not clipped";
    }
}

// The insert is called once per draw with its object's unclipped rectangle on the screen. What it
// adds takes the clip of the masks above, here the viewport's.
TEST(UiRenderer, AnInsertDrawsOverItsObjectUnderItsChildrenAndInsideTheMasksAboveIt) {
    ListScene scene;
    const Color inserted{1.0f, 0.0f, 1.0f, 1.0f};
    std::vector<Rect> screens;
    auto insert = [&](engine::DrawList& list, Rect screen, int layer) {
        screens.push_back(screen);
        // Reaches well outside the row: the viewport's mask must still hold it.
        list.AddRect({0, 0, 1000, 1000}, inserted, {layer, 0.0f});
    };

    scene.renderer.SetInsert(scene.row, insert);
    engine::DrawFrame frame = scene.Draw();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0], (Rect{150, 150, 400, 100})) << "the row's rectangle on the screen";
    // Vertex order stands for draw order. A missing insert would get the vertex count as its index
    // and fail the second comparison.
    const std::size_t row = FirstVertexOf(frame, Color::Green());
    const std::size_t mine = FirstVertexOf(frame, inserted);
    const std::size_t badge = FirstVertexOf(frame, Color::Blue());
    EXPECT_LT(row, mine) << "over the row's own picture";
    EXPECT_LT(mine, badge) << "under the row's children";
    EXPECT_EQ(ClipOf(frame, inserted), Show(Rect{100, 100, 200, 300}));

    struct Case {
        const char* what;
        std::function<void(ListScene&)> change;
    };
    const std::vector<Case> hidden = {
        {"the row switched off", [](ListScene& s) { s.row->SetActive(false); }},
        {"the insert taken away", [](ListScene& s) { s.renderer.SetInsert(nullptr, {}); }},
    };
    for (const Case& c : hidden) {
        ListScene other;
        // Set before the change, because one of the cases takes it away again.
        other.renderer.SetInsert(other.row, insert);
        c.change(other);
        screens.clear();
        frame = other.Draw();
        EXPECT_TRUE(screens.empty()) << c.what;
        EXPECT_EQ(ClipOf(frame, inserted), "missing") << c.what;
    }
}

// Only masks are asked, not the row's own rectangle: (100, 100) shows although the row starts at
// (150, 150). A mask on the row itself counts too, which hides (120, 350). The bottom left corner
// belongs to a mask, but its top edge at y = 100 + 300 = 400 does not.
TEST(RectMask, APointShowsOnlyInsideEveryEnabledMaskAbove) {
    struct Case {
        const char* what;
        engine::Vector2 point;
        bool rowMasked;
        bool viewportEnabled;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"inside the viewport and the row", {200, 200}, false, true, true},
        {"on the row past the viewport's right edge", {400, 200}, false, true, false},
        {"past the edge with the viewport's mask off", {400, 200}, false, false, true},
        {"inside the viewport, above a masked row", {120, 350}, true, true, false},
        {"the viewport's bottom left corner", {100, 100}, false, true, true},
        {"the viewport's top edge belongs above it", {120, 400}, false, true, false},
    };
    for (const Case& c : cases) {
        ListScene scene;
        if (c.rowMasked) scene.row->AddComponent<engine::RectMask>();
        scene.viewport->GetComponent<engine::RectMask>()->SetEnabled(c.viewportEnabled);
        EXPECT_EQ(engine::RectMask::Shows(*scene.row, c.point), c.shows) << c.what;
    }
}

}  // namespace ui_mask_test
