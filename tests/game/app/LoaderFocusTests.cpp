// A call comes in (the game loses its focus and gets it back) while the loader holds the game still: the phase
// the loader was in runs to its end, and the game goes on behind a closed loading window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "game/HeadlessGame.h"
#include "game/app/LoaderModel.h"
#include "game/core/GameFlag.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/ui/screens/LoadingWindow.h"

namespace loader_focus_test {

using game::LoaderState;
using game_test::HeadlessGame;

enum class Phase {
    /// The one-second loading screen of a street change.
    StreetChange,
    /// Start-up, after its last step and before it ends.
    StartUp,
};

struct Step {
    int framesBefore;  // frames played before the focus changes
    bool focused;
};

/// A stored game past its intro, so that a return from the background fast-forwards.
std::shared_ptr<engine::MemoryPreferenceMedium> IntroFinishedSave() {
    auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
    HeadlessGame first(HeadlessGame::DefaultOptions(), medium);
    first.Boot();
    game::ContextScope scope(first.Context());
    game::GameModel::Instance()->Flags.Set(game::GameFlag::TutorialFinished);
    EXPECT_TRUE(game::GameSave::Save());
    return medium;
}

TEST(LoaderFocus, AFocusChangeWhileTheLoaderHoldsTheGameLetsThatPhaseRunToItsEnd) {
    struct Row {
        const char* what;
        Phase phase;
        std::vector<Step> steps;
        std::int32_t region;  // the street played afterwards
    };
    const Row rows[] = {
        {"lost and back at once on the loading screen", Phase::StreetChange, {{0, false}, {1, true}}, 2},
        {"lost and back half way through it", Phase::StreetChange, {{30, false}, {1, true}}, 2},
        {"back after a minute away", Phase::StreetChange, {{10, false}, {3600, true}}, 2},
        {"lost twice, then back", Phase::StreetChange, {{10, false}, {1, false}, {1, true}}, 2},
        {"lost and back before start-up ends", Phase::StartUp, {{0, false}, {1, true}}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HeadlessGame game(HeadlessGame::DefaultOptions(), IntroFinishedSave());
        int loaded = 0;
        game.Loader()->LoadedEvent.Subscribe([&loaded] { ++loaded; });
        if (row.phase == Phase::StreetChange) {
            ASSERT_EQ(game.Loader()->State(), LoaderState::Started);
            game.Boot();
            ASSERT_EQ(game.Loader()->State(), LoaderState::Finished);
            game::ContextScope scope(game.Context());
            game::GameModel::Instance()->LoadNextLocation();
            ASSERT_EQ(game.Loader()->State(), LoaderState::EmulateLoading);
        } else {
            // Every step has run; the next loader frame ends start-up.
            for (int i = 0; i < 100 && !(game.Loader()->State() == LoaderState::Finishing &&
                                         game.Loader()->QueuedActionNames().empty());
                 ++i)
                game.Frame();
            ASSERT_EQ(game.Loader()->State(), LoaderState::Finishing);
        }
        for (const Step& step : row.steps) {
            game.Frames(step.framesBefore);
            game.Frame({engine::InputEvent::Focus(step.focused)});
        }
        game.Frames(120);

        EXPECT_EQ(game.Loader()->State(), LoaderState::Finished);
        EXPECT_EQ(loaded, 1) << "start-up ended once";
        game::ContextScope scope(game.Context());
        EXPECT_FALSE(game::LoadingWindow::GetBeforeInit()->IsOpen());
        game::GameModel* model = game::GameModel::Instance();
        EXPECT_NE(model->Hud(), nullptr);
        EXPECT_EQ(model->Region(), row.region);
        EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace loader_focus_test
