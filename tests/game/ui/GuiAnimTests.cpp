/*
 * Tests the scale, position and rotation animations of interface elements, and the helpers that
 * find the screen edge an element hides behind and shake it. Each test places one element under
 * the root, starts an animation with PlayAnim and steps frames until the callback sets a flag;
 * Force jumps to an end state without frames. The animations run on the interface clock, which the
 * fixture's frames advance by 1/60 s, while the shake waits for manual steps of the tweener.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/PositionGuiAnim.h"
#include "game/ui/framework/RotationGuiAnim.h"
#include "game/ui/framework/ScaleGuiAnim.h"
#include "game/ui/framework/UIExtensionsMethods.h"

namespace gui_anim_test {

using engine::Vector2;
using game::Direction;
using game::GuiAnimType;
namespace UIExtensionsMethods = game::UIExtensionsMethods;
using ui_test::UiFixture;

// An element on the interface root 200 × 100 bigger than its anchors' span, anchored and placed as each
// case says.
engine::RectTransform& Element(UiFixture& ui, Vector2 anchorMin, Vector2 anchorMax, Vector2 position) {
    engine::GameObject& object = ui.engine.GetScene().CreateGameObject("Element", &ui.root->Transform(), true);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // Added to the anchors' span: where both anchors coincide the element is exactly 200 × 100,
    // and where they are apart it is larger along that axis.
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition(position);
    return rect;
}

TEST(GuiAnimEdges, AnElementHidesBehindTheEdgeItIsAnchoredTo) {
    struct Row {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 position;
        Direction hide;
        Vector2 delta;  // with no direction given
    };
    // The delta is the distance from the edge plus the element's size along that axis, so the
    // element ends up just out of sight. A corner counts as the bottom edge, not the left one, and
    // an element anchored to the centre has no edge and doesn't move.
    const Row rows[] = {
        {{0, 0}, {0, 0}, {30, 40}, Direction::Down, {0, -(40 + 100)}},
        {{0, 0.2f}, {0, 0.8f}, {30, 0}, Direction::Left, {-(30 + 200), 0}},
        {{0.5f, 0}, {0.5f, 0}, {0, 60}, Direction::Down, {0, -(60 + 100)}},
        {{1, 0.5f}, {1, 0.5f}, {-50, 0}, Direction::Right, {50 + 200, 0}},
        {{0.5f, 1}, {0.5f, 1}, {0, -70}, Direction::Up, {0, 70 + 100}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, Direction::None, {0, 0}},
    };
    // A fresh interface for every row, so no element of an earlier row is left under the root.
    for (const Row& row : rows) {
        UiFixture ui;
        ui.BuildRoot();
        engine::RectTransform& rect = Element(ui, row.anchorMin, row.anchorMax, row.position);
        EXPECT_EQ(UIExtensionsMethods::GetHideDirection(rect), row.hide)
            << row.anchorMin.x << "," << row.anchorMin.y << " " << row.anchorMax.x << "," << row.anchorMax.y;
        EXPECT_EQ(UIExtensionsMethods::GetOutOffScreenDelta(rect, Direction::None), row.delta)
            << static_cast<int>(row.hide);
    }
}

TEST(ScaleGuiAnim, GrowsFromItsStartScaleAndShrinksToItsEndScaleOnTheInterfaceClock) {
    UiFixture ui;
    ui.BuildRoot();
    engine::RectTransform& rect = Element(ui, {0.5f, 0.5f}, {0.5f, 0.5f}, {});
    auto& anim = rect.GameObject().AddComponent<game::ScaleGuiAnim>();
    // With game time stopped the animation must still run, so windows can open while the game is
    // paused.
    ui.engine.Time().SetTimeScale(0.0f);
    bool done = false;
    anim.PlayAnim(GuiAnimType::Open, [&] { done = true; });
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 0.5f);
    // Half of the 18 frames that opening takes: from 0.5 to 1 the middle is 0.75.
    ui.Frames(9);
    EXPECT_NEAR(rect.LocalScale().x, 0.75f, 1e-3f) << "half way along the symmetric ease";
    ui.Frames(9);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);

    done = false;
    anim.PlayAnim(GuiAnimType::Close, [&] { done = true; });
    // Closing is quicker than opening, 6 frames against 18, and stops at 0.7, not at the 0.5 that
    // opening starts from.
    ui.Frames(6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rect.LocalScale().y, 0.7f);

    anim.PlayAnim(GuiAnimType::Close, {});
    // Called while the close has only just begun: Force must end the running tween as well as set
    // the scale, or the tween would go on changing it.
    anim.Force(GuiAnimType::Close);
    EXPECT_FLOAT_EQ(rect.LocalScale().z, 1.0f) << "the driver hides a closed element, not its scale";
    EXPECT_FALSE(anim.RunningTween().IsActive());
}

TEST(PositionGuiAnim, SlidesOutPastTheRightEdgeByItsDistanceAndWidthAndBackToWhereItWas) {
    UiFixture ui;
    ui.BuildRoot();
    // Anchored to the right edge, 50 px in from it.
    engine::RectTransform& rect = Element(ui, {1, 0.5f}, {1, 0.5f}, {-50, 20});
    auto& anim = rect.GameObject().AddComponent<game::PositionGuiAnim>();
    // Makes the hidden place be worked out anew at each play, which the second play below depends
    // on.
    anim._recalculateOutOffScreenPos = true;
    bool done = false;
    anim.PlayAnim(GuiAnimType::Close, [&] { done = true; });
    EXPECT_EQ(anim._direction, Direction::Right);
    // 50 to the edge plus the width of 200 is a move of 250, and -50 + 250 = 200. The height of 20
    // is kept.
    EXPECT_EQ(anim._outOffScreenPos, (Vector2{200, 20}));
    ui.Frames(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{200, 20}));

    done = false;
    anim.PlayAnim(GuiAnimType::Open, [&] { done = true; });
    // Recomputed from where it stands, hidden already: one more distance and width further out.
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{600, 20}));
    ui.Frames(18);
    EXPECT_TRUE(done);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-50, 20})) << "the shown place is the one it had at the first play";

    // No frames follow: Force has to put the element in place at once.
    anim.Force(GuiAnimType::Close);
    EXPECT_EQ(rect.AnchoredPosition(), anim._outOffScreenPos);
    anim.Force(GuiAnimType::Open);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-50, 20}));
}

TEST(RotationGuiAnim, SwingsInAfterItsOwnDelayPlusTheOneItIsGiven) {
    UiFixture ui;
    ui.BuildRoot();
    engine::RectTransform& rect = Element(ui, {0.5f, 0.5f}, {0.5f, 0.5f}, {});
    auto& anim = rect.GameObject().AddComponent<game::RotationGuiAnim>();
    anim._outOffScreenRotation = 30.0f;
    anim._delay = 0.1f;
    bool done = false;
    // The delay set on the returned tween adds to the animation's own: 0.1 + 0.2 = 0.3 s. Had it
    // replaced that one, the element would already be turning at 0.28 s.
    anim.PlayAnim(GuiAnimType::Open, [&] { done = true; }).SetDelay(0.2f);
    // The start angle is applied by PlayAnim itself, before the delay runs out, so the element
    // doesn't stand upright while it waits.
    EXPECT_NEAR(rect.LocalEulerAngles().z, 30.0f, 1e-3f);
    ui.Frames(17);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 30.0f, 1e-3f) << "still waiting at 0.28 s";
    ui.Frames(2);
    EXPECT_LT(rect.LocalEulerAngles().z, 29.9f) << "turning at 0.32 s";
    ui.Frames(18);
    EXPECT_TRUE(done);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 0.0f, 1e-3f);

    // No close of its own: it reports at once.
    done = false;
    anim.PlayAnim(GuiAnimType::Close, [&] { done = true; });
    EXPECT_TRUE(done);
}

TEST(UIExtensionsMethods, AShakeFinishesEveryTweenOnTheElementFirstAndEndsWhereItStarted) {
    UiFixture ui;
    ui.BuildRoot();
    engine::RectTransform& rect = Element(ui, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20});
    engine::Tweener& tweens = ui.engine.Tweens();
    bool grown = false;
    // Lasts a full second and no frame is stepped before the shake, so only the shake can have
    // completed it.
    engine::UiTweens::LocalScale(tweens, rect, {2, 2, 2}, 1.0f).OnComplete([&] { grown = true; });
    const engine::Tween shake = UIExtensionsMethods::ShakePosition(rect);
    EXPECT_TRUE(grown) << "completed, not dropped";
    EXPECT_EQ(rect.LocalScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_NEAR(shake.Duration(), 0.8f, 1e-6f);
    // On the frame loop's clock: it moves only when the game steps its tweens.
    ui.Frames(60);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 20}));
    tweens.ManualStep(0.1f, 0.1f);
    EXPECT_NE(rect.AnchoredPosition(), (Vector2{10, 20}));
    // With the step above this makes 0.9 s, one step more than the 0.8 s the shake lasts, so float
    // rounding can't leave it unfinished.
    for (int i = 0; i < 8; ++i)
        tweens.ManualStep(0.1f, 0.1f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 20}));
}

}  // namespace gui_anim_test
