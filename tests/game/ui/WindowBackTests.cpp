/*
 * Checks how the dimmed area behind a window takes presses: when a tap there closes the window,
 * and which presses are recorded as landing on an interface item. BackBoard registers two windows
 * that have a back and a close button, and the tests feed pointer events through it frame by
 * frame. They then read the window's open state, the stack, the click count and the static record
 * kept by InteractableUIItem.
 */
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/InteractableUIItem.h"

namespace window_back_test {

using engine::InputEvent;
using game::BaseWindow;
using game::GameUI;
using ui_test::UiFixture;
using ui_test::WindowA;
using ui_test::WindowB;

// Two windows with a dimmed back and a close button; no panel, so they open and close at once.
struct BackBoard : UiFixture {
    BackBoard() {
        ui_test::RegisterWindow<WindowA>({.panel = false, .back = true, .closeButton = true});
        ui_test::RegisterWindow<WindowB>({.panel = false, .back = true, .closeButton = true});
        BuildRoot();
    }
};

TEST(WindowBack, ATapOnTheDimmedBackClosesTheTopWindowOnly) {
    BackBoard board;
    WindowA& a = *GameUI::Get<WindowA>();
    WindowB& b = *GameUI::Get<WindowB>();
    int backTaps = 0;
    b.WindowBack()->Clicked.Subscribe([&] { ++backTaps; });
    a.Open();
    b.Open();
    ASSERT_TRUE(b.WindowBack()->GameObject().ActiveInHierarchy());

    board.Tap(ui_test::ON_BACK);
    EXPECT_EQ(backTaps, 1);
    EXPECT_FALSE(b.IsOpened());
    // ActiveSelf reads the object's own switch, so this shows the back itself was turned off and
    // not merely hidden by a parent.
    EXPECT_FALSE(b.WindowBack()->GameObject().ActiveSelf());
    EXPECT_TRUE(a.IsOpened());
    EXPECT_EQ(UiFixture::Stack(), "WindowA");

    // The same screen point now reaches A's back, because B's back no longer lies over it.
    board.Tap(ui_test::ON_BACK);
    EXPECT_FALSE(a.IsOpened());
    EXPECT_EQ(UiFixture::Stack(), "");
}

TEST(WindowBack, OnlyAQuickTapWithTheCloseButtonShownDismissesTheWindow) {
    struct Row {
        const char* what;
        int heldFrames;
        bool closeButtonShown;
        bool stillOpen;
    };
    const Row rows[] = {
        {"a quick tap", 1, true, false},
        {"a third of a second", 20, true, false},
        {"held past 0.4 s", 30, true, true},
        {"the close button is hidden", 1, false, true},
    };
    for (const Row& row : rows) {
        BackBoard board;
        WindowA& a = *GameUI::Get<WindowA>();
        a.Open();
        a.CloseButton()->GameObject().SetActive(row.closeButtonShown);
        int backTaps = 0;
        a.WindowBack()->Clicked.Subscribe([&] { ++backTaps; });
        board.Frame({InputEvent::PointerDown(ui_test::ON_BACK)});
        // The release comes heldFrames frames after the press. One frame means Frames(0) and a
        // release in the very next frame. At 60 frames a second, 20 frames are 0.33 s and 30 are
        // 0.5 s, either side of the 0.4 s limit.
        board.Frames(row.heldFrames - 1);
        board.Frame({InputEvent::PointerUp()});
        EXPECT_EQ(a.IsOpened(), row.stillOpen) << row.what;
        // The limit of 24 frames is 0.4 s at 60 frames a second. The row with the hidden close
        // button still counts one click: the back reports the tap, but the window stays open.
        EXPECT_EQ(backTaps, row.heldFrames < 24 ? 1 : 0) << row.what;
    }
}

TEST(WindowBack, APressOnAnInterfaceItemMarksItsFrameButAPlainPictureDoesNot) {
    BackBoard board;
    ui_test::RegisterWindow<ui_test::WindowC>({.panel = true});
    WindowA& a = *GameUI::Get<WindowA>();
    a.Open();
    board.Frame();

    // The close button is an interface item: the street will not take this press.
    const engine::Vector2 close = a.CloseButton()->GameObject().GetRectTransform()->WorldRect().Center();
    board.Frame({InputEvent::PointerDown(close)});
    EXPECT_EQ(game::InteractableUIItem::LastInteractionFrame(), board.engine.Time().FrameCount());
    EXPECT_EQ(game::InteractableUIItem::CurrentOverlapped(), a.CloseButton());
    board.Frame({InputEvent::PointerUp()});
    EXPECT_FALSE(game::InteractableUIItem::IsOver());
    EXPECT_FALSE(a.IsOpened());

    // A window's plain panel records nothing, so a press on it still reaches the street.
    ui_test::WindowC& c = *GameUI::Get<ui_test::WindowC>();
    c.Open();
    // A window with a panel does not open at once, so these frames let it settle before the press.
    board.Frames(30);
    const std::int64_t marked = game::InteractableUIItem::LastInteractionFrame();
    board.Frame({InputEvent::PointerDown(ui_test::ON_PANEL)});
    // Proves the press landed on the window's own object, so the unchanged mark below cannot be
    // explained by a miss.
    EXPECT_EQ(board.engine.Ui().Pointer().FirstHit(board.engine.GetScene(), ui_test::ON_PANEL)->Name(), "Window");
    EXPECT_EQ(game::InteractableUIItem::LastInteractionFrame(), marked);
    // The frame counter has moved past the mark; otherwise equal marks would not show that this
    // press went unrecorded.
    EXPECT_LT(marked, board.engine.Time().FrameCount());
}

}  // namespace window_back_test
