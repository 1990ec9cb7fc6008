// The game model's parts as seen through its seams: what it asks of a registered street and screens, in
// which order, and the events it raises for the systems that join later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../numbers/BalanceFixture.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/Context.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/Reward.h"
#include "game/state/GameModel.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/IStreetStage.h"
#include "game/state/model/StateSeams.h"

namespace game_model_seams_tests {

using game::GameModel;

/// Every call the game model makes on the street and the screens, in one journal.
struct Journal {
    // Calls are appended in the order the model makes them, street and screens mixed, so one list
    // shows how the two interleave.
    std::vector<std::string> lines;
    // Hands the lines over and leaves the journal empty, so a check after Take sees just the calls
    // made since the previous Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A street that obeys nothing and writes down what it is told. Commands leave a line; the
// questions, such as BossCanAppear or AliveZombies, answer with fixed values and leave none, so
// expected lists hold commands alone.
class RecordingStreet final : public game::IStreetStage {
public:
    explicit RecordingStreet(Journal& journal) : _journal(journal) {}
    // Two separate gates for a boss: canAppear is the answer to a question that leaves no line,
    // while shows is the result of ShowBoss, whose line is written even when it answers false.
    bool canAppear = true;
    bool shows = true;
    bool onScene = false;
    engine::Event<> bossGone;

    void Bind() override { _journal.lines.push_back("street.Bind"); }
    // Gives out the address of the public member, so a test can make the boss leave by invoking
    // bossGone itself.
    engine::Event<>* BossGoneEvent() override { return &bossGone; }
    // The offset makes the street's answer differ from the model's own number: region 1 is shown
    // as 101.
    std::int32_t ShownStreet(std::int32_t region) const override { return region + 100; }
    // The level parameters are ignored. The suffix separates a forced rebuild from a plain load,
    // for example "street.LoadMap 2 rebuild" against "street.LoadMap 2".
    void LoadMap(std::int32_t region, const game::LevelParams*, bool rebuild) override {
        _journal.lines.push_back("street.LoadMap " + std::to_string(region) + (rebuild ? " rebuild" : ""));
    }
    bool InitCar() override {
        _journal.lines.push_back("street.InitCar");
        return true;
    }
    void NewCarView() override { _journal.lines.push_back("street.NewCarView"); }
    void PlaceCarAtStart() override { _journal.lines.push_back("street.PlaceCarAtStart"); }
    void SpawnZombie(engine::Vector3) override { _journal.lines.push_back("street.SpawnZombie"); }
    void SpawnHorde(engine::Vector3, engine::Vector3) override { _journal.lines.push_back("street.SpawnHorde"); }
    bool BossCanAppear() const override { return canAppear; }
    bool ShowBoss() override {
        _journal.lines.push_back("street.ShowBoss");
        return shows;
    }
    void StopForBoss(engine::Vector3) override { _journal.lines.push_back("street.StopForBoss"); }
    void DriveOnAfterBoss() override { _journal.lines.push_back("street.DriveOnAfterBoss"); }
    void AimAtBoss(bool on) override {
        _journal.lines.push_back(std::string("street.AimAtBoss ") + (on ? "on" : "off"));
    }
    bool BossOnScene() const override { return onScene; }
    // Calls back while the return is still running and after its own line is written, so whatever
    // the callback causes lands later in the journal. The 42 is an arbitrary distance that the
    // test looks for at the far end.
    void ReturnStreet(const std::function<void(float)>& props) override {
        _journal.lines.push_back("street.ReturnStreet");
        props(42.0f);
    }
    void ClearStreet() override { _journal.lines.push_back("street.ClearStreet"); }
    std::int32_t AliveZombies() const override { return 3; }
    std::int64_t Kills() const override { return 9; }
    // The null models here mean that code under test with this street has to get by on the
    // interface's calls and answers.
    game::CarModel* Car() const override { return nullptr; }
    game::MapModel* Map() const override { return nullptr; }
    game::BossModel* Boss() const override { return nullptr; }
    game::SwipeTrailModel* SwipeTrail() const override { return nullptr; }

private:
    Journal& _journal;
};

// Screens that write down commands and answer questions with null or false: no offline window, no
// loading window, no room for messages. A test therefore sees no start window coming from here.
class RecordingScreens final : public game::IGameScreens {
public:
    explicit RecordingScreens(Journal& journal) : _journal(journal) {}

    void Bind() override { _journal.lines.push_back("screens.Bind"); }
    // Leaves no line, because a per-frame call would fill the journal with entries that depend on
    // how many updates a test runs.
    void UpdatePopups(float) override {}
    game::BaseHud* Hud() const override { return nullptr; }
    void OpenHud() override { _journal.lines.push_back("screens.OpenHud"); }
    void RefreshStore() override { _journal.lines.push_back("screens.RefreshStore"); }
    void RefreshStreetPicture() override { _journal.lines.push_back("screens.RefreshStreetPicture"); }
    void ShowProgress(std::shared_ptr<game::GameProgress>) override {
        _journal.lines.push_back("screens.ShowProgress");
    }
    void SetAttackVignette(bool on) override {
        _journal.lines.push_back(std::string("screens.Vignette ") + (on ? "on" : "off"));
    }
    void ShowDailyAdStatus() override { _journal.lines.push_back("screens.ShowDailyAdStatus"); }
    bool OfflineWindow(double, game::StartWindow&) override { return false; }
    void OpenNewStreetWindow() override { _journal.lines.push_back("screens.OpenNewStreetWindow"); }
    bool LoadingWindowOpen() const override { return false; }
    bool CanShowMessages() const override { return false; }
    bool ShowMessage(const std::string&) override { return false; }

private:
    Journal& _journal;
};

/// A game model on its own in a fresh context, with a recording street and recording screens registered.
struct Fixture {
    // The street changes save; without a loaded save the save says so in the log.
    engine::CapturingLogSink log;
    // Declared ahead of the engine and the model, so it is in force while they are built and, as
    // members are destroyed in reverse, still in force while they are taken down.
    engine::ScopedLogSink logScope{log};
    engine::Engine engine;
    game::Context context{&engine};
    game::ContextScope scope{context};
    Journal journal;
    RecordingStreet street{journal};
    RecordingScreens screens{journal};
    // Held by pointer because the model must be created in the constructor's body, after the
    // balance and the seams are in place. As the last member it is destroyed first, while the
    // street and screens it was given still exist.
    std::unique_ptr<GameModel> model;

    // The order matters: balance, then seams, then Init, Start and the street's timer lengths. The
    // final Take throws away what the start itself wrote, so a test begins with an empty journal.
    Fixture() {
        std::shared_ptr<game::GameBalance> balance = game_test::SmallBalance();
        balance->BossSpawnDelay = 20.0f;
        balance->HordeDelay = 10.0f;
        balance->GiftSpawnDelay = 8.0f;
        balance->ReturnMapDelay = 30.0f;
        balance->DailyRewardMaxDays = 7;
        balance->DailyRewardCd = 86400.0f;
        game::GameBalance::Use(balance);
        // The seams receive addresses of members, so the fixture must stay where it was built for
        // as long as the model is used.
        game::StateSeams::SetStreet(&street);
        game::StateSeams::SetScreens(&screens);
        model = std::make_unique<GameModel>();
        model->Init();
        model->Start();
        model->UpdateGameDataParams();
        journal.Take();
    }
    // Uses the timer's own target as the amount, so the helper completes the timer without knowing
    // the 20 set above and keeps working if that number changes.
    void CompleteBossTimer() { model->BossSpawnTimer()->Change(model->BossSpawnTimer()->TargetValue(), true); }
};

// Builds its parts by hand because Fixture discards the lines written during the start, and those
// are what is checked here.
TEST(GameModelSeams, TheStartBindsTheScreensBeforeTheStreet) {
    engine::Engine engine;
    game::Context context{&engine};
    game::ContextScope scope{context};
    game::GameBalance::Use(game_test::SmallBalance());
    Journal journal;
    RecordingStreet street{journal};
    RecordingScreens screens{journal};
    game::StateSeams::SetStreet(&street);
    game::StateSeams::SetScreens(&screens);
    GameModel model;
    model.Init();
    model.Start();
    // Comparing whole vectors checks order and number together: a repeated Bind or an extra call
    // during the start fails as well.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"screens.Bind", "street.Bind"}));
    // What the street knows is asked of it.
    EXPECT_EQ(model.ShownStreet(), model.Region() + 100);
    // The 3 and 9 are the recording street's constants, so a count kept by the model itself would
    // not match them.
    EXPECT_EQ(model.AliveZombies(), 3);
    EXPECT_EQ(model.Kills(), 9);
}

// A completed boss timer lets SpawnBoss go through to the street. The boss's arrival pauses the
// timers and its leaving sets them going again, with the calls in the same order but the opposite
// sense.
TEST(GameModelSeams, ABossStopsTheStreetAndItsLeavingLetsItDriveOn) {
    Fixture f;
    f.CompleteBossTimer();
    f.model->SpawnBoss({});
    EXPECT_EQ(f.journal.Take(), (std::vector<std::string>{"street.ShowBoss", "street.StopForBoss",
                                                          "screens.Vignette on", "street.AimAtBoss on"}));
    EXPECT_EQ(f.model->HordeTimer()->GetState(), game::Progress::State::Paused);
    EXPECT_EQ(f.model->BossSpawnTimer()->GetState(), game::Progress::State::Paused);

    // No method of the model is called here; the reaction that follows can come only from the
    // model having subscribed to the street's event.
    f.street.bossGone.Invoke();
    EXPECT_EQ(f.journal.Take(),
              (std::vector<std::string>{"street.DriveOnAfterBoss", "screens.Vignette off", "street.AimAtBoss off"}));
    EXPECT_EQ(f.model->HordeTimer()->GetState(), game::Progress::State::Active);
    EXPECT_EQ(f.model->BossSpawnTimer()->GetState(), game::Progress::State::Active);
}

// The two refusals differ in what they cost. When no boss may come, the street is not asked to
// show one and the timer stays completed; when showing fails, the timer has already been reset.
// Neither stops the car, touches the screens or pauses the horde timer.
TEST(GameModelSeams, ABossThatCannotComeOrCannotBeShownLeavesTheStreetDriving) {
    struct Row {
        const char* what;
        bool canAppear, shows;
        std::vector<std::string> calls;
        // Whether the failed attempt used up the completed timer.
        bool timerReset;
    };
    const Row rows[] = {
        {"no boss may come", false, true, {}, false},
        {"the boss has no view", true, false, {"street.ShowBoss"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fixture f;
        f.street.canAppear = row.canAppear;
        f.street.shows = row.shows;
        f.CompleteBossTimer();
        f.model->SpawnBoss({});
        EXPECT_EQ(f.journal.Take(), row.calls);
        EXPECT_EQ(f.model->BossSpawnTimer()->IsCompleted(), !row.timerReset);
        EXPECT_EQ(f.model->HordeTimer()->GetState(), game::Progress::State::Active);
    }
}

// The distance travels from the street's callback through the model to the StreetReturned
// subscribers. Finding "props" after "street.ReturnStreet" shows that the model passes it on and
// makes no further street call around it.
TEST(GameModelSeams, TheWorldReturnTellsThePropsTheDistanceFromInsideTheStreetsReturn) {
    Fixture f;
    std::vector<float> returned;
    f.model->Events.StreetReturned.Subscribe([&](float delta) {
        f.journal.lines.push_back("props");
        returned.push_back(delta);
    });
    f.model->ReturnMap();
    EXPECT_EQ(f.journal.Take(), (std::vector<std::string>{"street.ReturnStreet", "props"}));
    EXPECT_EQ(returned, std::vector<float>{42.0f});
}

TEST(GameModelSeams, TheStreetChangesRebuildTheMapAndPutTheCarAtItsStart) {
    Fixture f;
    f.model->LoadNextLocation();
    // Read after the move, so the expected LoadMap line names the new region without fixing its
    // number.
    const std::int32_t next = f.model->Region();
    EXPECT_EQ(f.journal.Take(), (std::vector<std::string>{"street.ReturnStreet", "street.ClearStreet",
                                                          "street.LoadMap " + std::to_string(next) + " rebuild",
                                                          "screens.RefreshStreetPicture", "street.PlaceCarAtStart"}));
    // Subscribed after LoadNextLocation, so the count covers IncMapId alone.
    int randomTasks = 0;
    f.model->Events.RandomTasksDue.Subscribe([&] { ++randomTasks; });
    // The region passed is the one the model is already in, and the map is rebuilt all the same.
    // Unlike the move above, this path neither clears the street nor refreshes its picture, but it
    // opens the new street window.
    f.model->IncMapId(next);
    EXPECT_EQ(f.journal.Take(),
              (std::vector<std::string>{"street.ReturnStreet", "street.LoadMap " + std::to_string(next) + " rebuild",
                                        "street.PlaceCarAtStart", "screens.OpenNewStreetWindow"}));
    EXPECT_EQ(randomTasks, 1);
}

// One list collects what the different events say, so the final comparison checks their order as
// well as their contents.
TEST(GameModelSeams, TheLaterSystemsHearOfBoxesCardsGiftsMoneyTheDailyRewardAndTheSave) {
    Fixture f;
    GameModel& game = *f.model;
    std::vector<std::string> heard;
    // Makes a subscriber for an event with an id and a count: pair("boxes") called with 4 and 1
    // records "boxes 4x1". The label is captured by value because the outer call has ended by the
    // time the event is raised.
    const auto pair = [&](const char* what) {
        return [&heard, what](std::int32_t id, std::int32_t count) {
            heard.push_back(std::string(what) + " " + std::to_string(id) + "x" + std::to_string(count));
        };
    };
    game.Events.BoxesWon.Subscribe(pair("boxes"));
    game.Events.CardPartsWon.Subscribe(pair("card"));
    game.Events.GiftGranted.Subscribe([&](engine::Transform* parent) {
        heard.push_back(std::string("gift ") + (parent != nullptr ? "at its point" : "nowhere"));
    });
    game.Events.MoneyChanged.Subscribe([&] { heard.push_back("money"); });
    game.Events.DailyRewardChanged.Subscribe([&] { heard.push_back("daily"); });
    game.Events.Saving.Subscribe([&] { heard.push_back("saving"); });

    const game::Reward box(game::RewardType::Box, 4, 9.0);
    game.ClaimReward(&box);                            // one box, whatever the amount says
    game.ClaimReward(game::RewardType::Box, 3.7, 5);   // the typed claim opens the truncated count
    game.ClaimReward(game::RewardType::Card, 0.0, 2);  // at least one part
    game.ClaimReward(game::RewardType::Card, 6.0, 2);
    game.AddMoney(10.0);
    game.AddMoney(-1.0);  // refused: nobody hears of it
    EXPECT_TRUE(game.Spend(game::GameParamType::Soft, 5.0));
    // A refused purchase raises no event, so the two "money" entries come from the accepted
    // AddMoney and the accepted Spend.
    EXPECT_FALSE(game.Spend(game::GameParamType::Soft, 1e12));
    engine::Transform point;
    game.GiftTimer()->Change(game.GiftTimer()->TargetValue(), true);
    game.SpawnGift(&point);
    game.SpawnGift(&point);  // the timer was reset: no second gift
    game.IncreaseDailyRewardDate();
    // Calls the hook that precedes saving directly, so the event is checked without writing a
    // save.
    game.OnBeforeSerialize();
    EXPECT_EQ(heard, (std::vector<std::string>{"boxes 4x1", "boxes 5x3", "card 2x1", "card 2x6", "money", "money",
                                               "gift at its point", "daily", "saving"}));
}

}  // namespace game_model_seams_tests
