/*
 * Runs whole headless games against a chosen wall clock and checks how time spent away is counted,
 * capped, shown and paid. AwayGame seeds the time of the last save and then boots, while the
 * restart test gets that time from a real save left behind by an earlier run. The counted seconds
 * are read from AwayEarnings and compared with the state of the offline window, and the payout
 * with the Soft balance. Static lookups are made under a ContextScope of the game they are meant
 * for. The background test feeds single frames at jumping wall times to follow a loss and return
 * of focus through the loader.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/FrameInput.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/time/DateTime.h"
#include "game/HeadlessGame.h"
#include "game/app/LoaderModel.h"
#include "game/core/GameFlag.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParamType.h"
#include "game/state/AwayTime.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveReading.h"
#include "game/state/model/AwayEarnings.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/WindowBack.h"
#include "game/ui/screens/OfflineRewardWindow.h"
#include "game/ui/screens/ReturnToGameWindow.h"

namespace loader_offline_test {

using engine::DateTime;
using game::AwayTime;
using game::GameModel;
using game::GameParamType;
using game::LoaderState;
using game::OfflineRewardWindow;
using game_test::HeadlessGame;

// The headless game's wall clock at its first frame.
const DateTime START{2025, 1, 1, 12, 0, 0.0};

/// A headless game whose save, as far as the start-up count can tell, was written `away` seconds before
/// the first frame (or was never read, for nothing).
struct AwayGame {
    HeadlessGame game;

    // The snapshot has to be in place before Boot, because the count is made while loading. A
    // negative `away` puts it after START: -3600 gives 13:00, an hour ahead of the game's clock.
    explicit AwayGame(std::optional<double> away) {
        game::ContextScope scope(game.Context());
        // The explicit optional gives both branches one type; a bare DateTime and nullopt have
        // none in common.
        AwayTime::SetSnapshotTimeForTests(away ? std::optional<DateTime>(START.AddSeconds(-*away)) : std::nullopt);
        game.Boot();
    }
    game::LoaderModel& Loader() { return *game.Loader(); }
    // The scope ends on return, so a caller that makes the window act, rather than just reading
    // it, opens a scope of its own.
    OfflineRewardWindow* Window() {
        game::ContextScope scope(game.Context());
        return game::GameUI::Get<OfflineRewardWindow>();
    }
    GameModel& Game() {
        game::ContextScope scope(game.Context());
        return *GameModel::Instance();
    }
    const game::AwayEarnings& Away() {
        game::ContextScope scope(game.Context());
        return game::AwayEarnings::Current();
    }
    double Balance(GameParamType type) {
        game::ContextScope scope(game.Context());
        return GameModel::Instance()->RegionParam(type)->Value();
    }
};

TEST(LoaderOffline, TwoMinutesAwayAreNeededForTheOfflineWindow) {
    struct Row {
        const char* what;
        std::optional<double> away;
        bool window;
    };
    // 119 and 120 straddle the threshold. Loading adds a few frames to the count, so the 119 s row
    // comes out slightly above 119 and must still stay below 120.
    const Row rows[] = {
        {"no save was read", std::nullopt, false},
        {"119 s away", 119.0, false},
        {"120 s away", 120.0, true},
        {"two hours away", 7200.0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AwayGame g(row.away);
        ASSERT_EQ(g.Loader().State(), LoaderState::Finished);
        const game::AwayEarnings& away = g.Away();
        // Counted in the loading frame, a few frames after the first one.
        const double expected = row.away.value_or(0.0);
        EXPECT_GE(away.Time, expected);
        // A row with a save may gain less than a second from the loading frames, so 119 must land
        // in [119, 120). Without a save the tiny margin only turns the strict bound into a check
        // for zero.
        EXPECT_LT(away.Time, expected + (row.away ? 1.0 : 1e-9));
        OfflineRewardWindow* window = g.Window();
        // The window object exists in every row, so IsOpened is what tells the rows apart.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->IsOpened(), row.window);
        if (row.window) {
            EXPECT_EQ(window->OfflineTime(), away.Time);
        }
        // The count itself credits no money, so the welcome-back window has nothing to offer.
        EXPECT_EQ(away.Value, 0.0);
    }
}

TEST(LoaderOffline, TheCountStopsAtTheBalanceCapAndAClockSetBackCountsNothing) {
    struct Row {
        const char* what;
        double away;
        double counted;  // < 0: the balance's cap
        bool window;
    };
    // Ten days are 864000 s, which has to exceed the cap for the first row to hold. The one-second
    // row also needs loading to take less than that second, or something above zero would be
    // counted.
    const Row rows[] = {
        {"ten days away", 10.0 * 86400.0, -1.0, true},
        {"the save is from an hour in the future", -3600.0, 0.0, false},
        {"the save is from a second in the future", -1.0, 0.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AwayGame g(row.away);
        ASSERT_NE(g.Game().Balance, nullptr);
        const double cap = static_cast<double>(g.Game().Balance->MaxOfflineTime);
        // With a cap of zero the time check of the first row would pass although nothing was
        // counted.
        ASSERT_GT(cap, 0.0);
        EXPECT_EQ(g.Away().Time, row.counted < 0.0 ? cap : row.counted);
        EXPECT_EQ(g.Window()->IsOpened(), row.window);
    }
}

TEST(LoaderOffline, ARestartCountsTheTimeSinceTheLastSaveOfThePreviousRun) {
    struct Row {
        const char* what;
        double restartAfter;  // seconds after the first run began
        bool counted;
        bool window;
    };
    const Row rows[] = {
        {"two hours later", 7200.0, true, true},
        {"a minute later", 60.0, true, false},
        {"the clock an hour back", -3600.0, false, false},
    };
    // The first run plays ten seconds, so its last autosave is at most a few seconds before it stopped.
    constexpr double PLAYED = 10.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The medium outlives both games and is their only link. The first game is destroyed at
        // the end of the inner block, so the second starts from what was saved by then.
        engine::MemoryPreferenceMedium medium;
        {
            game_test::HeadlessGame first(medium, START);
            ASSERT_TRUE(first.BootFinishes());
            first.Frames(static_cast<int>(PLAYED * 60.0));
        }
        // The restart is measured from START and not from the end of the first run, so -3600 puts
        // the clock before the save was written.
        game_test::HeadlessGame second(medium, START.AddSeconds(row.restartAfter));
        ASSERT_TRUE(second.BootFinishes());
        game::ContextScope scope(second.Context());
        if (row.counted) {
            // The lower bound stands for a save at the very end of the ten seconds, the upper one
            // for a save SAVE_DELAY older plus a second for loading. A restart after 7200 s must
            // therefore count more than 7190.
            EXPECT_GT(game::AwayEarnings::Current().Time, row.restartAfter - PLAYED);
            EXPECT_LT(game::AwayEarnings::Current().Time, row.restartAfter - PLAYED + game::GameSave::SAVE_DELAY + 1.0);
        } else {
            EXPECT_EQ(game::AwayEarnings::Current().Time, 0.0);
        }
        // The one-minute row counts time and still opens nothing, as its count stays under the 120
        // s the window needs.
        EXPECT_EQ(game::GameUI::Get<OfflineRewardWindow>()->IsOpened(), row.window);
    }
}

TEST(LoaderOffline, TheOfflineWindowPaysOnceWhicheverWayItIsClosed) {
    enum class Way { TakeButton, CloseButton, DimmedBack, Code };
    struct Row {
        const char* what;
        Way way;
    };
    const Row rows[] = {
        {"the take button", Way::TakeButton},
        {"the close button", Way::CloseButton},
        {"the dimmed back", Way::DimmedBack},
        {"closed by code", Way::Code},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AwayGame g(7200.0);
        OfflineRewardWindow* window = g.Window();
        ASSERT_TRUE(window->IsOpened());
        const double before = g.Balance(GameParamType::Soft);
        const double money = window->Money();
        // A reward of zero would let the balance checks below pass without any payment.
        EXPECT_GT(money, 0.0);
        {
            // The helpers of AwayGame drop their scope on return, so the calls that act on the
            // window get one here.
            game::ContextScope scope(g.game.Context());
            switch (row.way) {
                case Way::TakeButton:
                    window->_takeButton->SimulateClick();
                    break;
                case Way::CloseButton:
                    window->CloseButton()->SimulateClick();
                    break;
                case Way::DimmedBack:
                    window->OnPressedClose();
                    break;
                case Way::Code:
                    window->Close();
                    break;
            }
        }
        // The result is read only after some frames have run, so closing may take several of them.
        g.game.Frames(40);
        EXPECT_FALSE(window->IsOpened());
        EXPECT_TRUE(window->RewardIsGetted());
        // The exact comparison also demands that nothing else changes the Soft balance during
        // these frames.
        EXPECT_EQ(g.Balance(GameParamType::Soft), before + money);
        // Nothing pays it a second time: not the button, not another close, not opening it again.
        {
            game::ContextScope scope(g.game.Context());
            window->TakeReward();
            window->Open();
            window->Close();
        }
        g.game.Frames(40);
        EXPECT_EQ(g.Balance(GameParamType::Soft), before + money);
    }
}

TEST(LoaderOffline, NothingInTheGameOpensTheWelcomeBackWindow) {
    // Two hours are well past what the offline window needs, so too short an absence cannot be why
    // this window stays closed.
    AwayGame g(7200.0);
    game::ContextScope scope(g.game.Context());
    game::ReturnToGameWindow* welcome = game::GameUI::Get<game::ReturnToGameWindow>();
    ASSERT_NE(welcome, nullptr);
    welcome->Open();
    EXPECT_FALSE(welcome->IsOpened());
}

/// A frame at an arbitrary wall-clock time, with or without a change of focus.
engine::FrameInput FrameAt(const DateTime& at, std::optional<bool> focus = std::nullopt) {
    engine::FrameInput input;
    // The frame step stays a sixtieth of a second however far the wall clock jumps, so an absence
    // reaches the game through wallNow alone.
    input.unscaledDeltaTime = 1.0 / 60.0;
    input.wallNow = at;
    // No value means that no focus event is sent, which is different from sending a loss of focus.
    if (focus) input.events.push_back(engine::InputEvent::Focus(*focus));
    return input;
}

TEST(LoaderOffline, ABackgroundReturnFastForwardsOnlyOnceTheIntroIsDone) {
    struct Row {
        const char* what;
        bool tutorialFinished;
        double away;
        double advanced;
    };
    const Row rows[] = {
        {"intro done, ten minutes", true, 600.0, 600.0},
        {"intro not done", false, 600.0, 0.0},
        {"intro done, the clock set back meanwhile", true, -600.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without a snapshot the start-up counts nothing, so the later movement of the timer can
        // be put down to the background return.
        AwayGame g(std::nullopt);
        game::GameProgress* timer = nullptr;
        {
            game::ContextScope scope(g.game.Context());
            GameModel& model = *GameModel::Instance();
            model.Flags.Set(game::GameFlag::TutorialFinished, row.tutorialFinished);
            // The reward taken: its cool-down runs, and only time away moves it.
            model.IncreaseDailyRewardDate();
            timer = model.GetProgress(GameParamType::DailyRewardTimer).get();
        }
        const double before = timer->CurrentValue();
        // The clock has already jumped 100 s when focus is lost. Only the time after `left` may
        // count, so the first row expects 600 and not 700.
        const DateTime left = START.AddSeconds(100.0);
        g.game.Session().RunFrame(FrameAt(left, false));
        const DateTime back = left.AddSeconds(row.away);
        g.game.Session().RunFrame(FrameAt(back, true));
        const bool fastForward = row.tutorialFinished;
        // Entering the fast-forward depends on the flag alone: the row with the clock set back
        // goes through it too and merely advances the timer by zero.
        EXPECT_EQ(g.Loader().State(), fastForward ? LoaderState::CalculatingBackground : LoaderState::Finished);
        int frames = 0;
        // The limit of 200 keeps a loader that never finishes from hanging the test. Without the
        // intro done the loop does not run at all.
        while (g.Loader().State() != LoaderState::Finished && frames < 200) {
            g.game.Session().RunFrame(FrameAt(back.AddSeconds(frames / 60.0)));
            ++frames;
        }
        // The game stands still for about half a second of frames.
        if (fastForward) {
            EXPECT_GE(frames, 25);
            EXPECT_LE(frames, 40);
        }
        // The tolerance is far below one frame, so the frames spent calculating must not add their
        // own time: 30 of them would already add 0.5 s.
        EXPECT_NEAR(timer->CurrentValue(), before + row.advanced, 1e-6);
    }
}

}  // namespace loader_offline_test
