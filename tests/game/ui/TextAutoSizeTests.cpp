/*
 * Checks the component that sizes a panel to its label's text. The size is the measured text
 * rounded up to even numbers, with the label's side margins added if the panel is its parent, then
 * an offset, and held between a minimum and a maximum. SetText on the component resizes at once;
 * enabling it makes one resize due in the next layout pass; text written straight to the label
 * does neither. A fixed font makes the sizes exact, and the last test repeats the measurement with
 * the shipped one.
 */
#include "game/ui/framework/TextAutoSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/ui/UiFixture.h"

namespace text_auto_size_test {

using engine::Vector2;
using ui_test::UiFixture;

// A panel with a label inside it; the label measures with the fixed stand-in font at size 10, so each
// character is 5.5 px wide and each line 12 px high.
struct LabelBoard : UiFixture {
    engine::GameObject* panel;
    engine::GameObject* labelObject;
    engine::Text* label;
    game::TextAutoSize* autoSize;

    explicit LabelBoard(bool targetIsParent = true) {
        BuildRoot();
        engine::Scene& scene = engine.GetScene();
        panel = &scene.CreateGameObject("Panel", &root->Transform(), true);
        labelObject = &scene.CreateGameObject("Label", &panel->Transform(), true);
        // The side margins of 15 and 25 add 40 to a parent panel's width: "abc" gives 18 + 40 =
        // 58.
        engine::UiBuilder::Stretch(*labelObject, 15, 0, 25, 0);
        label = &labelObject->AddComponent<engine::Text>();
        label->SetFontSize(10.0f);
        autoSize = &labelObject->AddComponent<game::TextAutoSize>();
        // The component gets its label and target by hand here, before the first frame can run its
        // layout pass.
        autoSize->_text = label;
        autoSize->_targetRect = targetIsParent
                                    ? panel->GetRectTransform()
                                    : scene.CreateGameObject("Other", &root->Transform(), true).GetRectTransform();
    }
    Vector2 TargetSize() const { return autoSize->_targetRect->GetRect().Size(); }
};

TEST(TextAutoSize, FitsThePanelToTheEvenRoundedTextWithinItsBounds) {
    struct Row {
        const char* what;
        const char* text;
        bool targetIsParent;
        Vector2 offset;
        Vector2 minSize;
        Vector2 maxSize;
        bool wrap;
        Vector2 size;
    };
    // Rounding is to the next even number: 3 × 5.5 = 16.5 becomes 18. The sprite row is 10 + 2 ×
    // 5.5 = 21, so 22. In the wrapping row two words take 9 × 5.5 = 49.5, more than 45, so each
    // word gets a line: 22 × 36. A 0 in a minimum or maximum leaves that axis unbounded, as in
    // {300, 0} or {0, 30}.
    const Row rows[] = {
        {"16.5 × 12 rounds up to even numbers", "abc", false, {}, {}, {}, true, {18, 12}},
        {"11 × 12", "ab", false, {}, {}, {}, true, {12, 12}},
        {"tags take no room; a sprite is one em",
         "<color=#FF0000><sprite name=Soft>10</color>",
         false,
         {},
         {},
         {},
         true,
         {22, 12}},
        {"two lines", "ab\nabcd", false, {}, {}, {}, true, {22, 24}},
        {"the label's side margins count when the panel is its parent", "abc", true, {}, {}, {}, true, {58, 12}},
        {"the offset comes after the rounding", "abc", false, {20, 10}, {}, {}, true, {38, 22}},
        {"held up to the minimum", "abc", false, {}, {50, 40}, {}, true, {50, 40}},
        {"a minimum of 0 bounds nothing", "abc", false, {}, {0, 0}, {}, true, {18, 12}},
        {"held down to the maximum (76 characters, 418 px)",
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         false,
         {},
         {},
         {300, 0},
         false,
         {300, 12}},
        {"the maximum is also the box it wraps in", "aaaa aaaa aaaa", false, {}, {}, {45, 0}, true, {22, 36}},
        {"a maximum height clips", "ab\nab\nab", false, {}, {}, {0, 30}, true, {12, 30}},
    };
    for (const Row& row : rows) {
        LabelBoard board(row.targetIsParent);
        board.autoSize->_offset = row.offset;
        board.autoSize->_minSize = row.minSize;
        board.autoSize->_maxSize = row.maxSize;
        board.label->SetWordWrap(row.wrap);
        // Comes after the bounds and the wrapping are set, because it resizes at once and no frame
        // runs before the size is read.
        board.autoSize->SetText(row.text);
        EXPECT_EQ(board.TargetSize(), row.size) << row.what;
    }
}

TEST(TextAutoSize, ResizesOnceInTheLayoutPassAfterBeingEnabled) {
    LabelBoard board(false);
    board.label->SetText("abc");  // written past the component: no resize yet
    board.Frame();                // enabled when added: the first pass resizes
    EXPECT_EQ(board.TargetSize(), (Vector2{18, 12}));
    EXPECT_FALSE(board.autoSize->ResizePending());

    board.label->SetText("abcdefgh");
    board.Frame();
    EXPECT_EQ(board.TargetSize(), (Vector2{18, 12})) << "only enabling makes a resize due";

    // Switching the object off and on enables the component again, which makes a resize due but
    // does not carry it out until the frame. 8 × 5.5 = 44 is even already.
    board.labelObject->SetActive(false);
    board.labelObject->SetActive(true);
    EXPECT_TRUE(board.autoSize->ResizePending());
    board.Frame();
    EXPECT_EQ(board.TargetSize(), (Vector2{44, 12}));
}

TEST(TextAutoSize, MeasuresWithTheShippedFontAsTheRendererDraws) {
    LabelBoard board(false);
    board.label->SetFont(board.engine.Ui().DefaultFont());
    board.label->SetFontSize(40.0f);
    board.autoSize->SetText("100 <sprite name=Soft>");
    // The "x" stands in for the sprite: its own advance is taken off again and one em, 40 px at
    // this font size, put in its place.
    const engine::TextLayout layout = engine::TextLayout::Build("100 x", *board.engine.Ui().DefaultFont(), 40.0f, 0.0f);
    const float expectedWidth =
        std::ceil((layout.Width() - board.engine.Ui().DefaultFont()->Advance(U'x', 40.0f) + 40.0f) / 2.0f) * 2.0f;
    // The tolerance is one rounding step, as a small difference in width can tip the result to the
    // next even number. The height of a single line has no such doubt and is compared exactly.
    EXPECT_NEAR(board.TargetSize().x, expectedWidth, 2.0f);
    EXPECT_EQ(static_cast<int>(board.TargetSize().x) % 2, 0);
    EXPECT_EQ(board.TargetSize().y, std::ceil(board.engine.Ui().DefaultFont()->LineHeight(40.0f) / 2.0f) * 2.0f);
}

}  // namespace text_auto_size_test
