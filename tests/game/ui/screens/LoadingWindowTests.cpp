/*
 * Steps a headless game by frames and checks when the loading screen covers it: during start-up,
 * and again when the loader is told to emulate loading. Both tests compare the list of opened
 * windows, the sibling order under the interface root and the fill, so a cover that is open but
 * drawn beneath something else fails too. The first test fetches the window before any frame has
 * run; the second starts from a booted game.
 */
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/screens/LoadingWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/RectTransform.h"
#include "game/HeadlessGame.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"

namespace loading_window_test {

using game::GameUI;
using game::LoadingWindow;
using game_test::HeadlessGame;

// Joins the type names in list order with one space between them, so a window opened on top of the
// HUD reads "HUD LoadingWindow" and an empty list gives an empty string.
std::string StackNames() {
    std::string names;
    for (const game::BaseWindow* window : game::BaseWindow::GetOpenedWindows())
        names += (names.empty() ? "" : " ") + window->TypeName();
    return names;
}

TEST(LoadingWindow, CoversTheScreenFromTheFirstFrameUntilLoadingEnds) {
    HeadlessGame game;
    game::ContextScope scope(game.Context());
    LoadingWindow* window = GameUI::GetBeforeInit<LoadingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, LoadingWindow::GetBeforeInit());
    EXPECT_EQ(window->Transform().Parent(), GameUI::Root());
    EXPECT_EQ(window->GameObject().Name(), "LoadingWindow");
    EXPECT_EQ(window->GetRectTransform()->WorldRect(), (engine::Rect{0, 0, 1080, 1920}));
    // Drawn last under the root: above the HUD overlay and everything else.
    EXPECT_EQ(window->Transform().GetSiblingIndex(), GameUI::Root()->ChildCount() - 1);

    struct Row {
        int frame;
        bool shown;
        const char* stack;
    };
    // Rows have to be in rising frame order, because the counter only moves forward: going from
    // row 15 to row 16 runs a single frame, which pins the closing to that frame.
    const Row rows[] = {{0, true, "LoadingWindow"},
                        {1, true, "LoadingWindow"},
                        {15, true, "LoadingWindow"},
                        {16, false, "HUD"},
                        {20, false, "HUD"}};
    int frame = 0;
    for (const Row& row : rows) {
        while (frame < row.frame) {
            game.Frame();
            ++frame;
        }
        EXPECT_EQ(window->GameObject().ActiveInHierarchy(), row.shown) << "frame " << row.frame;
        EXPECT_EQ(window->IsOpen(), row.shown) << "frame " << row.frame;
        EXPECT_EQ(StackNames(), row.stack) << "frame " << row.frame;
    }
    // Start-up leaves the fill at 0.9 when the window closes, not at 1.
    EXPECT_NEAR(window->Fill(), 0.9f, 1e-5f);
    EXPECT_TRUE(GameUI::IsInitialized());
    EXPECT_TRUE(GameUI::Get<game::HUDOverlayContainer>()->GameObject().ActiveInHierarchy());
}

TEST(LoadingWindow, TheFakeLoadingOpensItOnTopOfEverythingAndLetsGoAfterASecond) {
    HeadlessGame game;
    game.Boot();
    game::ContextScope scope(game.Context());
    LoadingWindow* window = LoadingWindow::GetBeforeInit();
    game.Loader()->EmulateLoading();
    EXPECT_TRUE(window->GameObject().ActiveInHierarchy());
    EXPECT_EQ(StackNames(), "HUD LoadingWindow") << "above the HUD that loading opened";
    EXPECT_FLOAT_EQ(window->Fill(), 0.0f);
    EXPECT_EQ(window->Transform().GetSiblingIndex(), GameUI::Root()->ChildCount() - 1);

    game.Frames(30);
    EXPECT_GT(window->Fill(), 0.0f);
    EXPECT_LT(window->Fill(), 1.0f);
    int completions = 0;
    // Subscribed halfway, so the count covers only the last 31 of 61 frames; the window has to
    // complete once in that stretch.
    window->OnCompleteEmulate.Subscribe([&] { ++completions; });
    game.Frames(31);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(window->GameObject().ActiveInHierarchy());
    EXPECT_EQ(StackNames(), "HUD");
}

}  // namespace loading_window_test
