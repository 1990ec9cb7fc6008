/*
 * Tests the part of the game model that owns the data sets of the streets, the game-wide
 * parameters and progresses, the flags and the queue of postponed actions. InitGameData or
 * SetGameData makes a street current, and CurrentData then leads to its parameters. Start and
 * later level changes take game-wide values from the balance rows. A snapshot travels as JSON into
 * a plain model, and CopyFrom moves it from there into an initialised one.
 */
#include "game/state/GameModelBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../numbers/BalanceFixture.h"
#include "engine/storage/JsonSerializer.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameBalance.h"

namespace game_model_base_tests {

using game::GameModelBase;
using game::GameParamType;

// The model is declared last, so it is destroyed first, while the context and the balance are
// still there. The balance is in use before Init runs.
struct Fixture {
    game_test::TestContext t;
    std::shared_ptr<game::GameBalance> balance = game_test::SmallBalance();
    GameModelBase model;
    Fixture() {
        game::GameBalance::Use(balance);
        model.Init();
    }
};

TEST(GameModelBase, TheFirstStartCreatesStreetOneWithTheStandardSet) {
    Fixture f;
    // Region 0 means that no street has been entered yet; streets themselves count from 1.
    EXPECT_EQ(f.model.GetCurrentRegion(), 0);
    f.model.InitGameData();
    ASSERT_EQ(f.model.Datas().size(), 1u);
    EXPECT_EQ(f.model.GetCurrentRegion(), 1);
    EXPECT_EQ(f.model.CurrentData()->FindParam(GameParamType::Soft)->Value(), 15.0);
    f.model.InitGameData();
    EXPECT_EQ(f.model.Datas().size(), 1u) << "an existing data set is kept";
}

TEST(GameModelBase, ANewStreetOfAnEventGetsAWholeRunAndItsGoal) {
    Fixture f;
    f.model.InitGameData();
    f.model.SetGameData(2);
    ASSERT_EQ(f.model.Datas().size(), 2u);
    EXPECT_EQ(f.model.GetCurrentRegion(), 2);
    const auto& data = f.model.CurrentData();
    ASSERT_NE(data->GetProgress(GameParamType::LevelProgression), nullptr);
    EXPECT_EQ(data->GetProgress(GameParamType::LevelProgression)->TargetValue(), 150000.0);
    EXPECT_EQ(data->FindParam(GameParamType::Power)->Value(), 2.0);
    // A negative number leads back to street 1 without making a new data set, and returning to
    // street 2 afterwards finds the one made before, so the count stays at 2.
    f.model.SetGameData(-1);
    EXPECT_EQ(f.model.GetCurrentRegion(), 1);
    f.model.SetGameData(2);
    EXPECT_EQ(f.model.Datas().size(), 2u);
}

// An action queued while the queue is running goes to its end and still runs in the same update,
// so the order is first, second, queued by first. The second update finds the queue empty.
TEST(GameModelBase, PostponedActionsRunInTheNextUpdateWithThoseTheyQueue) {
    Fixture f;
    std::vector<std::string> ran;
    f.model.PostponeAction([&] {
        ran.push_back("first");
        f.model.PostponeAction([&] { ran.push_back("queued by first"); });
    });
    f.model.PostponeAction([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    f.model.Update(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
    f.model.Update(0.016f);
    EXPECT_EQ(ran.size(), 3u);
}

TEST(GameModelBase, GameWideParametersFollowTheirRowAtStartAndOnEveryLevel) {
    Fixture f;
    const auto touches = f.model.CreateParam(GameParamType::MaxBossTouches, 0, false);
    const auto hard = f.model.CreateParam(GameParamType::Hard, 5, false);
    // Creating the parameter does not look at its row; the value stays at the given 0 until Start
    // applies the balance.
    EXPECT_EQ(touches->Value(), 0.0);
    f.model.Start();
    EXPECT_EQ(touches->Value(), 8.0);
    EXPECT_EQ(hard->Value(), 5.0) << "no row, no change";
    // Level 3 takes the value from 8 to 12 without another call to Start.
    touches->SetLevel(3);
    EXPECT_EQ(touches->Value(), 12.0) << "listens to its level although made without an update";
    EXPECT_EQ(f.model.GetParam(GameParamType::Hard, false), hard);
    EXPECT_EQ(f.model.GetParam(GameParamType::Rewarded, false), nullptr);
}

TEST(GameModelBase, ASnapshotRoundTripsThroughItsHooksAndCopy) {
    Fixture f;
    f.model.InitGameData();
    f.model.CreateParam(GameParamType::Hard, 42, false);
    f.model.CreateProgress(GameParamType::DailyRewardTimer, game::BigNumber::Make(86400), false)->SetValue(50, false);
    f.model.CurrentData()->FindParam(GameParamType::Power)->SetLevel(3);
    f.model.Flags.Set(game::GameFlag::StoreUnlocked);
    // The text is kept, because the last check compares the restored model against it.
    const std::string text = engine::ToJson(f.model);

    // The snapshot is only a carrier for the parsed data and never runs Init, unlike the model it
    // is copied into.
    GameModelBase snapshot;
    std::string error;
    ASSERT_TRUE(engine::FromJson(text, snapshot, &error)) << error;
    EXPECT_TRUE(snapshot.Flags.Has(game::GameFlag::StoreUnlocked));

    GameModelBase restored;
    restored.Init();
    std::vector<std::pair<game::GameFlag, bool>> changes;
    // Subscribed before the copy, so the list shows which flags the copy itself reports: just the
    // one that was set in the snapshot.
    restored.Flags.ChangedEvent.Subscribe([&](game::GameFlag flag, bool set) { changes.emplace_back(flag, set); });
    restored.CopyFrom(snapshot);
    EXPECT_EQ(restored.FindParam(GameParamType::Hard)->Value(), 42.0);
    EXPECT_EQ(restored.GetProgress(GameParamType::DailyRewardTimer)->CurrentValue(), 50.0);
    ASSERT_EQ(restored.Datas().size(), 1u);
    EXPECT_EQ(restored.CurrentData()->FindParam(GameParamType::Power)->Level(), 3);
    EXPECT_EQ(restored.CurrentData()->FindParam(GameParamType::Power)->Value(), 5.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, game::GameFlag::StoreUnlocked);
    // Equal text means that nothing the serializer writes was lost or added on the way, beyond the
    // few values checked above.
    EXPECT_EQ(engine::ToJson(restored), text);
}

}  // namespace game_model_base_tests
