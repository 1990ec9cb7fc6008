// The daily reward across a restart: time away runs a cool-down that is running, and leaves a reward that waits to
// be taken where it is, whatever state an older save left its timer in.

#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferenceMedium.h"
#include "game/HeadlessGame.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveReading.h"

namespace daily_reward_away_test {

using game::Progress;
using game_test::HeadlessGame;

const engine::DateTime NOON{2025, 1, 1, 12, 0, 0.0};
constexpr double AWAY = 7200.0;  // well inside the shipped one-day cool-down and offline cap

TEST(DailyRewardAway, TimeAwayRunsOnlyACooldownThatIsRunning) {
    enum class Saved {
        WaitingPaused,   // a reward waiting, as this game saves it
        WaitingRunning,  // a reward waiting with its timer running at 0, as older saves hold it
        Taken,           // the reward taken: the cool-down runs
    };
    struct Row {
        const char* what;
        Saved saved;
        bool available;
        double value;  // the timer's value after the start
    };
    const Row rows[] = {
        {"a waiting reward", Saved::WaitingPaused, true, 0.0},
        {"a waiting reward of an older save", Saved::WaitingRunning, true, 0.0},
        {"a cool-down two hours further", Saved::Taken, false, 0.1 + AWAY},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::MemoryPreferenceMedium medium;
        {
            HeadlessGame first(medium, NOON);
            ASSERT_TRUE(first.BootFinishes());
            game::ContextScope scope(first.Context());
            game::GameModel& model = *game::GameModel::Instance();
            game::GameProgress& timer = *model.GetProgress(game::GameParamType::DailyRewardTimer);
            ASSERT_TRUE(timer.IsPaused()) << "a new game has its first reward waiting";
            if (row.saved == Saved::WaitingRunning) timer.Play();
            if (row.saved == Saved::Taken) model.IncreaseDailyRewardDate();
            ASSERT_TRUE(game::GameSave::Save());
        }
        // The save was written within the first second after noon (its time keeps whole seconds).
        HeadlessGame second(medium, NOON.AddSeconds(AWAY));
        ASSERT_TRUE(second.BootFinishes());
        game::ContextScope scope(second.Context());
        game::GameModel& model = *game::GameModel::Instance();
        const game::GameProgress& timer = *model.GetProgress(game::GameParamType::DailyRewardTimer);
        EXPECT_EQ(model.DailyRewardAvailable(), row.available);
        EXPECT_NEAR(timer.CurrentValue(), row.value, 2.0);
        if (row.available) {
            EXPECT_EQ(timer.GetState(), Progress::State::Paused);
        }
    }
}

}  // namespace daily_reward_away_test
