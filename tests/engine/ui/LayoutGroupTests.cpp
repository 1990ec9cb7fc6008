/*
 * Builds a container with a LayoutGroup and some child boxes in a fresh engine, runs one frame,
 * and reads back the rectangles that the layout produced. The first test checks where children are
 * placed, the second how the container resizes itself around them. Positions are measured from the
 * bottom left with y pointing up, so stacking from the top means subtracting from the container's
 * height. Settings and children have to be in place before the frame runs.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/ui/UiTestKit.h"

namespace layout_group_test {

using engine::LayoutGroup;
using engine::Rect;

TEST(LayoutGroup, StacksActiveChildrenFromTheTopLeftInSiblingOrder) {
    struct Child {
        engine::Vector2 size;
        engine::Vector2 pivot;
        bool active;
    };
    struct Row {
        const char* what;
        LayoutGroup::Kind kind;
        std::vector<Child> children;
        std::vector<Rect> expected;  // world rectangles of the active children, in order
    };
    // The container: 400 × 1000 at the origin, padding left 10, right 10, top 20, bottom 20, spacing 5.
    const Row rows[] = {
        {"a column",
         LayoutGroup::Kind::Vertical,
         {{{100, 50}, {0, 0}, true},
          {{200, 30}, {0.5f, 0.5f}, true},
          {{300, 300}, {0, 0}, false},
          {{50, 40}, {1, 1}, true}},
         {{10, 930, 100, 50}, {10, 895, 200, 30}, {10, 850, 50, 40}}},
        {"a row",
         LayoutGroup::Kind::Horizontal,
         {{{100, 50}, {0, 0}, true}, {{60, 30}, {0.5f, 0.5f}, true}},
         {{10, 930, 100, 50}, {115, 950, 60, 30}}},
        {"a grid of as many 100-pixel columns as fit",
         LayoutGroup::Kind::Grid,
         {{{1, 1}, {0, 0}, true}, {{1, 1}, {0, 0}, true}, {{1, 1}, {0, 0}, true}, {{1, 1}, {0.5f, 0.5f}, true}},
         {{10, 880, 100, 100}, {115, 880, 100, 100}, {220, 880, 100, 100}, {10, 775, 100, 100}}},
    };
    for (const Row& row : rows) {
        engine::Engine engine;
        engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
        engine::GameObject& list = ui_kit::MakeBox(engine.GetScene(), canvas, "List", {0, 0, 400, 1000}, false);
        LayoutGroup& group = list.AddComponent<LayoutGroup>();
        group.SetKind(row.kind);
        group.SetPadding({10, 10, 20, 20});
        group.SetSpacing(5);
        group.SetCellSize({100, 100});
        std::vector<engine::GameObject*> active;
        for (const Child& child : row.children) {
            engine::GameObject& item =
                ui_kit::MakeBox(engine.GetScene(), list, "Item", {300, 300, child.size.x, child.size.y});
            // Pivots differ between children to show that placement goes by the rectangle's edges,
            // whatever point the child is anchored on.
            item.GetRectTransform()->SetPivot(child.pivot);
            item.SetActive(child.active);
            if (child.active) active.push_back(&item);
        }
        ui_kit::Frame(engine);
        // Ends the test if the counts differ, as the loop below indexes both lists together.
        ASSERT_EQ(active.size(), row.expected.size()) << row.what;
        for (std::size_t i = 0; i < active.size(); ++i) {
            const Rect got = active[i]->GetRectTransform()->WorldRect();
            const Rect& want = row.expected[i];
            EXPECT_NEAR(got.x, want.x, 1e-3f) << row.what << " #" << i;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << row.what << " #" << i;
            EXPECT_NEAR(got.width, want.width, 1e-3f) << row.what << " #" << i;
            EXPECT_NEAR(got.height, want.height, 1e-3f) << row.what << " #" << i;
        }
    }
}

TEST(LayoutGroup, FitsTheContainerToItsChildrenAlongTheStack) {
    struct Row {
        LayoutGroup::Kind kind;
        int children;
        engine::Vector2 size;
    };
    // Children 100 × 50; padding 10 all round, spacing 5; the grid's cells are 100 × 100 in 3 columns.
    const Row rows[] = {
        {LayoutGroup::Kind::Vertical, 3, {400, 10 + 3 * 50 + 2 * 5 + 10}},
        {LayoutGroup::Kind::Vertical, 0, {400, 20}},
        {LayoutGroup::Kind::Horizontal, 2, {10 + 2 * 100 + 5 + 10, 1000}},
        {LayoutGroup::Kind::Grid, 4, {400, 10 + 2 * 100 + 5 + 10}},
    };
    for (const Row& row : rows) {
        engine::Engine engine;
        engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
        engine::GameObject& list = ui_kit::MakeBox(engine.GetScene(), canvas, "List", {0, 0, 400, 1000}, false);
        LayoutGroup& group = list.AddComponent<LayoutGroup>();
        group.SetKind(row.kind);
        group.SetPadding({10, 10, 10, 10});
        group.SetSpacing(5);
        group.SetCellSize({100, 100});
        // Fixes the number of columns, so the line count follows from the number of children
        // alone.
        group.SetColumns(3);
        group.SetFitContent(true);
        for (int i = 0; i < row.children; ++i)
            ui_kit::MakeBox(engine.GetScene(), list, "Item", {0, 0, 100, 50});
        ui_kit::Frame(engine);
        EXPECT_EQ(list.GetRectTransform()->GetRect().Size(), row.size)
            << static_cast<int>(row.kind) << " with " << row.children;
    }
}

}  // namespace layout_group_test
