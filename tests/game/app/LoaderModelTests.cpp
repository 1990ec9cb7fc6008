/*
 * Drives the loader frame by frame through a complete headless game and checks its state, progress
 * and loading window along the way. Start-up advances by one action or one change of state a frame
 * and stands still without focus. The later holds, EmulateLoading and CalculateBackground, are
 * called on a booted game and counted in frames of 1/60 s until the loader leaves their state.
 * Direct calls into the game's models and windows are made under a ContextScope, which makes this
 * game's context the current one.
 */
#include "game/app/LoaderModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/numbers/PrettyPrint.h"
#include "game/ui/screens/LoadingWindow.h"

namespace loader_test {

using game::LoaderState;
using game_test::HeadlessGame;

// Progress starts at 0.05. Six actions of 0.025 bring it to 0.2 in frames 2 to 7, one action each
// adds 0.2 in frame 9 and 0.25 in frame 11, and the last three reach 0.9 in frame 15. Frame 16
// only changes the state, so the bar stays at 0.9 when the window closes.
TEST(LoaderModel, AFreshBootFinishesInTheSixteenthFrameWithTheBarAtNinetyPercent) {
    struct Row {
        int frame;
        LoaderState state;
        float progress;
        float fill;  // set only when an action has run
        bool windowOpen;
    };
    // 6 actions in InitializingComponents, 1 each in LoadingSave and Calculating, 3 in Finishing; a change
    // of state costs a frame, and the two changes through InitializingGameServices share one.
    const Row rows[] = {
        {0, LoaderState::Started, 0.05f, 0.0f, true},
        {1, LoaderState::InitializingComponents, 0.05f, 0.0f, true},
        {2, LoaderState::InitializingComponents, 0.075f, 0.075f, true},
        {7, LoaderState::InitializingComponents, 0.2f, 0.2f, true},
        {8, LoaderState::LoadingSave, 0.2f, 0.2f, true},
        {9, LoaderState::LoadingSave, 0.4f, 0.4f, true},
        {10, LoaderState::Calculating, 0.4f, 0.4f, true},
        {11, LoaderState::Calculating, 0.65f, 0.65f, true},
        {12, LoaderState::Finishing, 0.65f, 0.65f, true},
        {15, LoaderState::Finishing, 0.9f, 0.9f, true},
        {16, LoaderState::Finished, 0.9f, 0.9f, false},
        {40, LoaderState::Finished, 0.9f, 0.9f, false},
    };
    HeadlessGame game;
    int loaded = 0;
    std::vector<LoaderState> changes;
    game.Loader()->LoadedEvent.Subscribe([&] { ++loaded; });
    // Subscribed before the first frame, so the list holds each change from there on; Started is
    // missing from it because the loader is already in that state.
    game.Loader()->StateChangedEvent.Subscribe([&](LoaderState s) { changes.push_back(s); });

    int frame = 0;
    for (const Row& row : rows) {
        // The frame counter carries over from row to row, so the rows must be in ascending order
        // of frame; the row for frame 0 is checked before anything is played.
        while (frame < row.frame) {
            game.Frame();
            ++frame;
        }
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        EXPECT_EQ(game.Loader()->State(), row.state);
        EXPECT_NEAR(game.Loader()->Progress(), row.progress, 1e-5f);
        game::ContextScope scope(game.Context());
        EXPECT_EQ(game::LoadingWindow::GetBeforeInit()->IsOpen(), row.windowOpen);
        EXPECT_NEAR(game::LoadingWindow::GetBeforeInit()->Fill(), row.fill, 1e-5f);
    }
    EXPECT_EQ(loaded, 1);
    // InitializingGameServices is entered and left within frame 8, so no row can catch it and only
    // the event shows that it was passed through.
    EXPECT_EQ(changes,
              (std::vector<LoaderState>{LoaderState::InitializingComponents, LoaderState::InitializingGameServices,
                                        LoaderState::LoadingSave, LoaderState::Calculating, LoaderState::Finishing,
                                        LoaderState::Finished}));
    // The game captures its log before it builds the session, so this covers construction as well
    // as all 40 frames.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Warning) + game.Log().Count(engine::LogLevel::Error), 0u);
}

TEST(LoaderModel, NothingLoadsWhileTheGameHasNoFocus) {
    HeadlessGame game;
    // The focus goes in the very first frame, before the loader has taken a step, so Started is
    // the state it must keep.
    game.Frame({engine::InputEvent::Focus(false)});
    game.Frames(30);
    EXPECT_EQ(game.Loader()->State(), LoaderState::Started);
    EXPECT_EQ(game.Engine().Time().FrameCount(), 31);  // the engine's frames go on

    // The frame that brings the focus back already counts for the loader: it makes the first
    // change of state, which leaves 15 of the usual 16 frames for Boot.
    game.Frame({engine::InputEvent::Focus(true)});
    EXPECT_EQ(game.Loader()->State(), LoaderState::InitializingComponents);
    EXPECT_EQ(game.Boot(), 15);
}

TEST(LoaderModel, ASecondStartNeitherRestartsNorChangesTheState) {
    HeadlessGame game;
    // Five frames are one change of state and four actions, which puts progress at 0.05 + 4 *
    // 0.025 = 0.15; a restart would show as a drop back to 0.05.
    game.Frames(5);
    game::ContextScope scope(game.Context());
    const float progress = game.Loader()->Progress();
    game.Loader()->Start();
    EXPECT_EQ(game.Loader()->State(), LoaderState::InitializingComponents);
    EXPECT_FLOAT_EQ(game.Loader()->Progress(), progress);
}

TEST(LoaderModel, TheLoadedGameTalksInTheShippedTexts) {
    HeadlessGame game;
    game.Boot();
    game::ContextScope scope(game.Context());
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(1500.0), "1.50K");
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(2.5e6), "2.50M");
}

TEST(LoaderModel, TheFakeLoadingHoldsTheGameForOneSecondBehindTheWindow) {
    HeadlessGame game;
    game.Boot();
    {
        game::ContextScope scope(game.Context());
        // Takes effect within the call: the window is open before another frame is played.
        game.Loader()->EmulateLoading();
        EXPECT_TRUE(game::LoadingWindow::GetBeforeInit()->IsOpen());
    }
    // One second is 60 frames; the window closes in the first frame past it.
    int frames = 0;
    // The cap ends the loop if the loader never leaves the state; the count below then fails
    // instead of the test hanging.
    while (game.Loader()->State() == LoaderState::EmulateLoading && frames < 200) {
        game.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 61);
    game::ContextScope scope(game.Context());
    EXPECT_FALSE(game::LoadingWindow::GetBeforeInit()->IsOpen());
    // Unlike start-up, which leaves the bar at 0.9, this hold fills it completely.
    EXPECT_FLOAT_EQ(game::LoadingWindow::GetBeforeInit()->Fill(), 1.0f);
}

// The 30 frames are 9 to reach 0.3, one for the action, which makes it 0.35, and 20 more, since
// the remaining 0.65 at 1/30 a frame takes 19.5.
TEST(LoaderModel, TheBackgroundFastForwardHoldsTheGameForAboutHalfASecond) {
    HeadlessGame game;
    game.Boot();
    {
        game::ContextScope scope(game.Context());
        game.Loader()->CalculateBackground(120.0);
        EXPECT_EQ(game.Loader()->State(), LoaderState::CalculatingBackground);
        EXPECT_EQ(game.Loader()->QueuedActionNames().size(), 1u);
    }
    int frames = 0;
    while (game.Loader()->State() == LoaderState::CalculatingBackground && frames < 200) {
        game.Frame();
        ++frames;
    }
    // 0 → 0.3 at 2/60 a frame (9 frames), one frame for the queued action (+0.05), then on past 1.
    EXPECT_EQ(frames, 30);
    // The hold may not end with its action still waiting in the queue.
    EXPECT_TRUE(game.Loader()->QueuedActionNames().empty());
}

}  // namespace loader_test
