/*
 * Measures how many frames pass between asking a window to open or close and the window reporting
 * that it is done. Each test registers its templates, builds the interface root, then fetches its
 * windows from GameUI and steps the engine by hand. Expected counts are the animation time
 * multiplied by 60 frames a second, so changing a default duration changes the numbers here. The
 * order of hooks and events is read from the context's journal, which is emptied by every read, so
 * a test reads it once to drop earlier entries before the step it examines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/InputGroup.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/PositionGuiAnim.h"
#include "game/ui/framework/RotationGuiAnim.h"

namespace window_animation_test {

using game::BaseWindow;
using game::GameUI;
using ui_test::UiFixture;
using ui_test::WindowA;
using ui_test::WindowB;

// Dereferences the found child unchecked, so it suits only windows registered with `panel = true`.
engine::Transform& Panel(BaseWindow& window) {
    return *window.Transform().Find(BaseWindow::INNER_WINDOW);
}

// Follows one open and one close per row: 0.3 s × 60 gives the 18 frames in, 0.1 s × 60 the 6
// frames out. A count of 0 means that the event was raised inside the call itself.
TEST(WindowAnimation, OpenedAndClosedComeWhenTheAnimationsEndAndAtOnceWhenThereAreNone) {
    struct Row {
        const char* what;
        bool panel;
        bool forceAnims;
        float timeScale;
        int framesToOpened;  // 0: inside Open itself
        int framesToClosed;
    };
    // The default animation: 0.3 s in, 0.1 s out, at 60 frames a second on the interface's own clock.
    const Row rows[] = {
        {"a window with a panel", true, false, 1.0f, 18, 6},
        {"the interface clock ignores the time scale", true, false, 0.0f, 18, 6},
        {"forced animations jump to their ends", true, true, 1.0f, 0, 0},
        {"nothing to animate", false, false, 1.0f, 0, 0},
    };
    for (const Row& row : rows) {
        UiFixture ui;
        ui_test::RegisterWindow<WindowA>({.panel = row.panel});
        ui.BuildRoot();
        BaseWindow::SetForceWindowAnims(row.forceAnims);
        ui.engine.Time().SetTimeScale(row.timeScale);
        WindowA& window = *GameUI::Get<WindowA>();
        bool opened = false;
        bool closed = false;
        // Subscribed before Open, because in the rows without a running animation Opened is raised
        // inside that call and a later subscriber would miss it.
        window.Opened.Subscribe([&] { opened = true; });
        window.Closed.Subscribe([&] { closed = true; });

        window.Open();
        EXPECT_TRUE(window.GameObject().ActiveSelf()) << row.what;
        // FramesUntil tests the flag before it runs a frame, so it returns 0 if the event has
        // already come. An event that never comes gives 300, which matches no row.
        EXPECT_EQ(ui.FramesUntil([&] { return opened; }), row.framesToOpened) << row.what;
        EXPECT_EQ(window.ViewState(), game::BaseUIBehaviour::State::Opened) << row.what;
        if (row.panel) {
            EXPECT_EQ(Panel(window).LocalScale(), engine::Vector3::One()) << row.what;
        }

        window.Close();
        // The window counts as closed as soon as Close returns, although in the animated rows its
        // object stays active for 6 more frames.
        EXPECT_FALSE(window.IsOpened()) << row.what;
        EXPECT_TRUE(BaseWindow::AllOpened().empty()) << "a closing window is no longer open: " << row.what;
        EXPECT_EQ(ui.FramesUntil([&] { return closed; }), row.framesToClosed) << row.what;
        EXPECT_FALSE(window.GameObject().ActiveSelf()) << row.what;
    }
}

// Opening holds back both Opened and the shared WindowOpenedEvent until the animation ends.
// Closing is not symmetric: the shared WindowClosedEvent and the notice to the window below come
// at once, and only the window's own Closed waits.
TEST(WindowAnimation, RaisesTheWindowEventsInTheirOrderAroundTheAnimations) {
    UiFixture ui;
    ui_test::RegisterWindow<WindowA>({.panel = false});
    ui_test::RegisterWindow<WindowB>({});
    ui.BuildRoot();
    GameUI::Get<WindowA>()->Open();
    // WindowA has no panel and is fully open here; this drops its entries so that the next read
    // starts with WindowB.
    UiFixture::TakeJournal();

    WindowB& b = *GameUI::Get<WindowB>();
    b.Open();
    // No frame has run yet, so the entries are those made inside Open: the covered window is told
    // before the new one starts to animate.
    EXPECT_EQ(UiFixture::TakeJournal(), "WindowA.AboveOpened(WindowB) WindowB.AnimStarted");
    ui.FramesUntil([&] { return b.ViewState() == game::BaseUIBehaviour::State::Opened; });
    EXPECT_EQ(UiFixture::TakeJournal(), "WindowB.Opened WindowOpenedEvent(WindowB)");

    b.Close();
    EXPECT_EQ(UiFixture::TakeJournal(),
              "InterruptInput WindowB.Reset WindowB.AnimStarted WindowClosedEvent(WindowB) "
              "WindowA.AboveClosed(WindowB)");
    // Waits for the object to be switched off, which marks the end of the closing animation;
    // Closed must be in the journal by then.
    ui.FramesUntil([&] { return !b.GameObject().ActiveSelf(); });
    EXPECT_EQ(UiFixture::TakeJournal(), "WindowB.Closed");
}

// Uses the same tap twice, first during the opening and then after it, so the difference comes
// from the input group and not from the point tapped.
TEST(WindowAnimation, AWindowIgnoresTapsWhileItsAnimationsRun) {
    UiFixture ui;
    ui_test::RegisterWindow<WindowA>({.closeButton = true});
    ui.BuildRoot();
    WindowA& window = *GameUI::Get<WindowA>();
    engine::InputGroup& group = *window.InputGroup();

    window.Open();
    EXPECT_FALSE(group.BlocksRaycasts());
    ui.Frames(5);
    // The tap takes two frames, so it ends at frame 7 of the 18 that the opening lasts.
    ui.Tap(ui_test::ON_CLOSE_BUTTON);
    EXPECT_TRUE(window.IsOpened()) << "the tap landed while the window grew";
    ui.FramesUntil([&] { return window.ViewState() == game::BaseUIBehaviour::State::Opened; });
    EXPECT_TRUE(group.BlocksRaycasts());
    ui.Tap(ui_test::ON_CLOSE_BUTTON);
    EXPECT_FALSE(window.IsOpened());
    EXPECT_FALSE(group.BlocksRaycasts()) << "closing animates too";
}

TEST(WindowAnimation, OpeningAgainDuringTheCloseStartsTheOpenFromTheBeginning) {
    UiFixture ui;
    ui_test::RegisterWindow<WindowA>({});
    ui.BuildRoot();
    WindowA& window = *GameUI::Get<WindowA>();
    int closedEvents = 0;
    int openedEvents = 0;
    window.Closed.Subscribe([&] { ++closedEvents; });
    window.Opened.Subscribe([&] { ++openedEvents; });
    window.Open();
    // 30 frames outlast the 18 of the opening, so the close starts from full scale.
    ui.Frames(30);
    window.Close();
    // Halfway through the 6 frames of the close, the panel has begun to shrink but has not
    // finished.
    ui.Frames(3);
    const float shrinking = Panel(window).LocalScale().x;
    EXPECT_LT(shrinking, 1.0f);
    EXPECT_GT(shrinking, 0.7f);

    window.Open();
    // The scale jumps back to the opening's start value of 0.5 instead of growing on from where
    // the close left it.
    EXPECT_FLOAT_EQ(Panel(window).LocalScale().x, 0.5f);
    EXPECT_EQ(ui.FramesUntil([&] { return openedEvents == 2; }), 18);
    // The 18 frames just run are more than the 3 the close had left, so a close still running
    // would have raised Closed by now.
    EXPECT_EQ(closedEvents, 0);
    EXPECT_TRUE(window.GameObject().ActiveSelf());
    EXPECT_EQ(UiFixture::Stack(), "WindowA");
}

// Several animations on one window, in the order given; the first one's end is the window's.
class Animated final : public ui_test::JournalWindow<Animated> {
public:
    /// No editor fields of its own.
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};

// The first entry in CustomAnims sets the time: 0.1 s is 6 frames and 0.25 s is 15. The slide
// needs 0.5 s, or 30 frames, and must not delay Opened or Closed. With the swing first, Closed
// comes inside Close, even though the scale and the slide do have closing animations.
TEST(WindowAnimation, TheFirstOfSeveralAnimationsDecidesWhenTheWindowIsDone) {
    struct Row {
        const char* what;
        bool rotationFirst;
        int framesToOpened;
        int framesToClosed;
    };
    // A scale of 0.1 s each way and a slide of 0.5 s each way; a swing has no close of its own.
    const Row rows[] = {
        {"the quick scale first", false, 6, 6},
        {"a swing of 0.25 s first", true, 15, 0},
    };
    for (const Row& row : rows) {
        UiFixture ui;
        game::ScreenTemplates::Register<Animated>([&row](Animated& window, engine::UiBuilder& builder) {
            // The swing turns the panel; the scale and the slide move its content (a scale kills every
            // tween on its own target, so the two targets are kept apart).
            engine::GameObject& panel = builder.Child(window.GameObject(), "Panel");
            engine::UiBuilder::Place(panel, {0.5f, 0.5f}, {0, 0}, {400, 400});
            if (row.rotationFirst) {
                auto& swing = panel.AddComponent<game::RotationGuiAnim>();
                swing._outOffScreenRotation = 90.0f;
                swing.DurationShow = 0.25f;
            }
            engine::GameObject& content = builder.Child(panel, "Content");
            engine::UiBuilder::Stretch(content);
            auto& scale = content.AddComponent<game::ScaleGuiAnim>();
            scale.DurationShow = 0.1f;
            scale.DurationHide = 0.1f;
            auto& slide = content.AddComponent<game::PositionGuiAnim>();
            slide._recalculateOutOffScreenPos = true;
            slide.DurationShow = 0.5f;
            slide.DurationHide = 0.5f;
        });
        ui.BuildRoot();
        Animated& window = *GameUI::Get<Animated>();
        // Checked before anything is timed, because the frame counts mean nothing unless the
        // window has picked up the animations from both the panel and its content.
        ASSERT_EQ(window.CustomAnims.size(), row.rotationFirst ? 3u : 2u) << row.what;
        bool opened = false;
        bool closed = false;
        window.Opened.Subscribe([&] { opened = true; });
        window.Closed.Subscribe([&] { closed = true; });
        window.Open();
        EXPECT_EQ(ui.FramesUntil([&] { return opened; }), row.framesToOpened) << row.what;
        // Lets the 30 frames of the slide run out, so that the close does not begin over a running
        // opening.
        ui.Frames(60);
        window.Close();
        EXPECT_EQ(ui.FramesUntil([&] { return closed; }), row.framesToClosed) << row.what;
    }
}

TEST(WindowAnimation, AnElementAlreadyInTheAskedStateOnlyCallsBack) {
    UiFixture ui;
    ui_test::RegisterWindow<WindowA>({});
    ui.BuildRoot();
    WindowA& window = *GameUI::Get<WindowA>();
    window.Open();
    ui.Frames(30);
    window.Close();
    ui.Frames(30);
    UiFixture::TakeJournal();
    int calls = 0;
    // Asks a window that is already closed to close. The callback runs inside the call, once and
    // without a frame, and the empty journal shows that neither a hook nor an event was raised.
    window.PlayAnim(
        game::GuiAnimType::Close, [&] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(window.GameObject().ActiveSelf());
    EXPECT_EQ(UiFixture::TakeJournal(), "");
}

}  // namespace window_animation_test
