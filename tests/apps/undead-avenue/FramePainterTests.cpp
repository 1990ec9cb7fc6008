/*
 * Boots the game headless, paints it with the desktop's FramePainter and inspects the resulting
 * vertex batches without rendering a pixel. The subject is the garage copy of the car, which
 * appears inside the items window's preview frame. Street bundles the game, the painter and the
 * draw list; a test arranges the game, calls Paint, and then reads both the returned frame and the
 * painter's garage figures, which belong to that paint. Batch order stands for drawing order, so a
 * higher index lies on top.
 */
#include "undead-avenue/FramePainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/templates/ItemsTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/CarView.h"
#include "game/street/ScrollCameraView.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/ItemsWindow.h"

namespace frame_painter_test {

using engine::Rect;

/// The game booted headless, as the desktop paints it.
struct Street {
    // The order of these members matters: the scope is made from the game's context, so the game
    // must be constructed before it and destroyed after it.
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};
    desktop::FramePainter painter;
    engine::DrawList list;

    Street() { game.Boot(); }

    game::ItemsWindow* OpenItems() {
        // Registered only when missing, so the window can be opened whether or not its templates
        // are already there.
        if (!game::ScreenTemplates::Has(typeid(game::ItemsWindow))) content::RegisterItemsTemplates();
        game::ItemsWindow* window = game::GameUI::Get<game::ItemsWindow>();
        window->UpdateStore();
        window->Open();
        game.Frames(40);  // past the opening animation
        return window;
    }
    engine::DrawFrame Paint() {
        painter.Paint(game.Session(), list);
        return list.Build();
    }
};

// Compares within 0.01 on each side, because layout results are floats: 10.004 matches 10, while
// 10.02 does not.
bool SameRect(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.width - b.width) < 0.01f &&
           std::fabs(a.height - b.height) < 0.01f;
}

/// The batches that hold a vertex at `corner`, in drawing order.
std::vector<std::size_t> BatchesWithCorner(const engine::DrawFrame& frame, engine::Vector2 corner) {
    std::vector<std::size_t> found;
    for (std::size_t b = 0; b < frame.batches.size(); ++b) {
        const engine::DrawBatch& batch = frame.batches[b];
        for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
            const engine::Vector2 p = frame.vertices[batch.firstVertex + i].position;
            if (std::fabs(p.x - corner.x) < 0.01f && std::fabs(p.y - corner.y) < 0.01f) {
                // One matching vertex is enough; leaving the loop here lists each batch once even
                // if several of its vertices share the corner.
                found.push_back(b);
                break;
            }
        }
    }
    return found;
}

TEST(FramePainter, TheOpenItemsWindowShowsTheGarageCopyInItsPreviewFrameOverThePanelAndUnderTheButtons) {
    Street street;
    game::ItemsWindow* window = street.OpenItems();
    ASSERT_TRUE(window->IsOpened());
    const engine::DrawFrame frame = street.Paint();

    ASSERT_GT(street.painter.GarageTrianglesDrawn(), 0u) << "the garage copy is seen through its lens";
    const Rect preview = window->_garagePreview->WorldRect();
    ASSERT_TRUE(street.painter.GarageRect().has_value());
    EXPECT_TRUE(SameRect(*street.painter.GarageRect(), preview));

    // Every triangle of the copy is clipped to the frame, in one unbroken run of batches; the only other
    // clipped batches are the shop's rows, held in the list's viewport.
    const Rect rows = window->_content->WorldRect();
    std::size_t rowBatches = 0;
    std::vector<std::size_t> run;
    std::size_t vertices = 0;
    std::size_t inside = 0;
    engine::Vector2 sum;
    // Sorts the clipped batches into shop rows and garage copy by their clip rectangle. Unclipped
    // ones are the rest of the picture and are skipped, and any third rectangle ends the test.
    for (std::size_t b = 0; b < frame.batches.size(); ++b) {
        const engine::DrawBatch& batch = frame.batches[b];
        if (!batch.clip) continue;
        if (SameRect(*batch.clip, rows)) {
            ++rowBatches;
            continue;
        }
        ASSERT_TRUE(SameRect(*batch.clip, preview)) << "batch " << b << " is clipped elsewhere";
        run.push_back(b);
        for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
            const engine::Vector2 p = frame.vertices[batch.firstVertex + i].position;
            ++vertices;
            sum = sum + p;
            if (preview.Contains(p)) ++inside;
        }
    }
    EXPECT_GT(rowBatches, 0u) << "the rows draw inside their viewport";
    ASSERT_FALSE(run.empty());
    // Batches 7, 8 and 9 give 9 - 7 + 1 = 3, the size of the run. A gap, as in 7, 8 and 10, would
    // give 4 against 3.
    EXPECT_EQ(run.back() - run.front() + 1, run.size()) << "nothing of the interface comes between";
    // Each triangle has three vertices of its own, so this ties the clipped batches to the
    // painter's count and shows that no part of the copy was drawn unclipped.
    EXPECT_EQ(vertices, street.painter.GarageTrianglesDrawn() * 3);
    // Integer form of "more than nine tenths": 950 of 1000 gives 9500 > 9000. Some vertices may
    // lie outside, since clipping cuts pixels and leaves vertices where they are.
    EXPECT_GT(inside * 10, vertices * 9) << "the lens frames the car: almost all of it lies inside the frame";
    // This is the mean of the vertices, not the centre of the visible shape, so finely modelled
    // parts pull it towards them; hence the wide tolerances.
    const engine::Vector2 middle = sum * (1.0f / static_cast<float>(vertices));
    EXPECT_NEAR(middle.x, preview.Center().x, preview.width * 0.2f) << "the car stands in the middle";
    EXPECT_NEAR(middle.y, preview.Center().y, preview.height * 0.3f);

    // The window's panel lies under the car, its close button over it.
    const engine::Transform* panel = window->Transform().Find(game::BaseWindow::INNER_WINDOW);
    // A missing panel also leaves this null, so the one assertion below covers both lookups.
    const engine::Transform* close = panel != nullptr ? panel->Find("CloseButton") : nullptr;
    ASSERT_NE(close, nullptr);
    const std::vector<std::size_t> panelBatches =
        BatchesWithCorner(frame, panel->GameObject().GetRectTransform()->WorldRect().Min());
    const std::vector<std::size_t> closeBatches =
        BatchesWithCorner(frame, close->GameObject().GetRectTransform()->WorldRect().Min());
    ASSERT_FALSE(panelBatches.empty());
    ASSERT_FALSE(closeBatches.empty());
    // The first batch at the panel's corner must come before the whole run, and the last batch at
    // the button's corner after it. A corner can turn up in more than one batch, which is why
    // opposite ends of the two lists are used.
    EXPECT_LT(panelBatches.front(), run.front());
    EXPECT_GT(closeBatches.back(), run.back());
}

TEST(FramePainter, NothingOfTheGarageIsDrawnWhileTheItemsWindowIsNotOpen) {
    Street street;
    const std::size_t windows = game::GameUI::GetAll<game::ItemsWindow>().size();
    struct Case {
        const char* what;
        bool open, close;
    };
    // Both cases run on the same Street, so the order counts: "never opened" must come before the
    // case that builds the window.
    const std::vector<Case> cases = {{"never opened", false, false}, {"opened and closed again", true, true}};
    for (const Case& c : cases) {
        if (c.open) street.OpenItems();
        if (c.close) {
            game::GameUI::Get<game::ItemsWindow>()->Close();
            // Gives the closing time to finish before the frame is painted.
            street.game.Frames(40);
        }
        const engine::DrawFrame frame = street.Paint();
        EXPECT_EQ(street.painter.GarageTrianglesDrawn(), 0u) << c.what;
        EXPECT_FALSE(street.painter.GarageRect().has_value()) << c.what;
        for (const engine::DrawBatch& batch : frame.batches)
            EXPECT_FALSE(batch.clip.has_value()) << c.what << ": the street and the HUD are not clipped";
        // Only the first case can compare the number of windows, because opening one in the second
        // may add to it.
        if (!c.open) {
            EXPECT_EQ(game::GameUI::GetAll<game::ItemsWindow>().size(), windows) << "painting builds no window";
        }
    }
}

TEST(FramePainter, TheGarageLensLooksOnlyAtTheGarageCopy) {
    Street street;
    game::CarView* copy = game::GameModel::Instance()->Car()->GarageVersion();
    ASSERT_NE(copy, nullptr);
    const engine::Transform* point = copy->ScrollCamera()->_camera.Get();
    ASSERT_NE(point, nullptr);
    const engine::Camera* lens = point->GameObject().GetComponent<engine::Camera>();
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(lens->IsActiveAndEnabled());
    EXPECT_FALSE(lens->Orthographic());
    // The far plane has to fall between two distances: beyond the car as seen from the lens, yet
    // short of the street, whose place is taken as the world origin.
    const float toCar = (copy->Transform().Position() - point->Position()).Magnitude();
    const float toStreet = (copy->Transform().Position() - engine::Vector3{}).Magnitude();
    EXPECT_GT(lens->FarClipPlane(), toCar + 3.0f) << "the whole car";
    // The lens may stand nearer to the street than the car does, by at most its local offset, so
    // that is subtracted. With the street 100 away, an offset of 10 and the car 10 from the lens,
    // the far plane must lie between 13 and 90.
    EXPECT_LT(lens->FarClipPlane(), toStreet - point->LocalPosition().Magnitude()) << "none of the street";
}

}  // namespace frame_painter_test
