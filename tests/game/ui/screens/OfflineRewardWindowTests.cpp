/*
 * Checks what the player is paid for time away, from the bare calculation up to the windows that
 * show and pay it. Compute turns the seconds away, the cap in hours, the delay and the passive
 * power into a Payout, and InfoText and ValueText turn that into words. The window tests use a
 * Board: Car sets the street's power and hours, Window hands over the time away, and only then
 * does the test open the window. The reward is paid when an opened window closes, by its button or
 * by Close.
 */
#include "game/ui/screens/OfflineRewardWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../numbers/BalanceFixture.h"
#include "content/templates/OfflineTemplates.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/LoaderModel.h"
#include "game/core/Models.h"
#include "game/core/TestContext.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/state/model/AwayEarnings.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/ReturnToGameWindow.h"

namespace offline_reward_window_test {

using game::GameModel;
using game::GameParamType;
using game::OfflineRewardWindow;
using Payout = game::OfflineRewardWindow::Payout;

// Seconds in an hour. Time away is passed in seconds, caps in hours.
constexpr double HOUR = 3600.0;

// The rounded hours only decide whether the cap applies; under it the unrounded time is paid. With
// a cap of 2, 2.4 h rounds to 2 and pays all 8640 s, more than the cap's 7200, while 2.6 h rounds
// to 3 and pays just 7200 s. Money is the paid seconds over the delay times the power, without its
// fraction: 125 / 10 * 1 = 12.5 pays 12.
TEST(OfflineRewardWindow, ThePayoutRoundsTheHoursHalfToEvenBeforeHoldingThemAgainstTheCap) {
    struct Row {
        const char* what;
        double seconds;
        double capHours;
        double delay;
        double power;
        double hours;
        double paidSeconds;
        double money;
    };
    const Row rows[] = {
        {"2.4 h, cap 2: rounds to 2, all of it is paid", 2.4 * HOUR, 2.0, 10.0, 1.0, 2.0, 2.4 * HOUR, 864.0},
        {"2.6 h, cap 2: rounds to 3, the cap is paid", 2.6 * HOUR, 2.0, 10.0, 1.0, 2.0, 2.0 * HOUR, 720.0},
        {"2.5 h rounds down to the even 2", 2.5 * HOUR, 5.0, 10.0, 1.0, 2.0, 2.5 * HOUR, 900.0},
        {"3.5 h rounds up to the even 4", 3.5 * HOUR, 5.0, 10.0, 1.0, 4.0, 3.5 * HOUR, 1260.0},
        {"half an hour rounds to 0", 0.5 * HOUR, 5.0, 10.0, 1.0, 0.0, 0.5 * HOUR, 180.0},
        {"a part unit is dropped", 125.0, 1.0, 10.0, 1.0, 0.0, 125.0, 12.0},
        {"no passive power pays 0", 2.0 * HOUR, 4.0, 10.0, 0.0, 2.0, 2.0 * HOUR, 0.0},
        {"a delay of 0 pays 0", 2.0 * HOUR, 4.0, 0.0, 24.0, 2.0, 2.0 * HOUR, 0.0},
        {"a negative delay pays 0", 2.0 * HOUR, 4.0, -10.0, 24.0, 2.0, 2.0 * HOUR, 0.0},
        // Far past what a 32-bit amount holds, still exact in a double.
        {"a late-game car", 10.0 * HOUR, 10.0, 10.0, 1e12, 10.0, 10.0 * HOUR, 3.6e15},
    };
    for (const Row& row : rows) {
        const Payout p = OfflineRewardWindow::Compute(row.seconds, row.capHours, row.delay, row.power);
        EXPECT_EQ(p.hours, row.hours) << row.what;
        EXPECT_EQ(p.capHours, row.capHours) << row.what;
        EXPECT_DOUBLE_EQ(p.paidSeconds, row.paidSeconds) << row.what;
        // Compared exactly: each amount is a whole number, and even 3.6e15 lies below 2^53, up to
        // which a double holds every integer.
        EXPECT_EQ(p.money, row.money) << row.what;
    }
}

TEST(OfflineRewardWindow, TheTextsShowTheHoursTheCapAndTheAmount) {
    // No texts are loaded: the info line is its English key, and amounts have no suffixes yet.
    game_test::TestContext test;
    struct Row {
        // In order: the hours shown, the cap in hours, the seconds paid and the money. The texts
        // take these as given, so the second row shows 0 money beside 1800 paid seconds.
        Payout payout;
        const char* info;
        const char* value;
    };
    // Hours and caps print without trailing zeros, 2 but 0.5, while a large amount keeps two
    // decimals, as in 3.60e15.
    const Row rows[] = {
        {{2.0, 2.0, 8640.0, 864.0}, "You were gone for 2/2 hours, and this is what we shot:", "864 <sprite name=Soft>"},
        {{0.0, 0.5, 1800.0, 0.0}, "You were gone for 0/0.5 hours, and this is what we shot:", "0 <sprite name=Soft>"},
        {{10.0, 10.0, 36000.0, 3.6e15},
         "You were gone for 10/10 hours, and this is what we shot:",
         "3.60e15 <sprite name=Soft>"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(OfflineRewardWindow::InfoText(row.payout), row.info);
        EXPECT_EQ(OfflineRewardWindow::ValueText(row.payout), row.value);
    }
}

/// The interface root with the time-away windows and a registered loader and game model on the first street,
/// whose passive power and offline hours the test sets.
struct Board : ui_test::UiFixture {
    // Shared with the game once Use is called, so the constructor writes the delay into it first.
    std::shared_ptr<game::GameBalance> balance = game_test::SmallBalance();
    game::LoaderModel* loader = nullptr;
    GameModel* model = nullptr;

    // The delay is the number of seconds one payout takes: at the default of 10, two hours make
    // 720 payouts. Zero sets up the case where no payout can be worked out.
    explicit Board(float secondsPerPayout = 10.0f) {
        balance->FishDiveDelay = secondsPerPayout;
        game::GameBalance::Use(balance);
        loader = game::Models::Add<game::LoaderModel>(false, false);
        model = game::Models::Add<GameModel>();
        // The game data has to exist before Car can write the region's parameters.
        model->InitGameData();
        content::RegisterOfflineTemplates();
        game::BaseWindow::SetForceWindowAnims(true);
        BuildRoot();
    }
    // Here the offline limit is in hours. The game-wide parameter of the same type is in seconds,
    // so the two must not be given the same number.
    void Car(double passivePower, double offlineHours) const {
        model->RegionParam(GameParamType::PassivePower)->SetValue(passivePower);
        model->RegionParam(GameParamType::MaxOfflineTime)->SetValue(offlineHours);
    }
    // Hands over the time away but leaves the window shut, so a test can read the balance before
    // opening or try closing first.
    OfflineRewardWindow& Window(double away) const {
        OfflineRewardWindow& window = *game::GameUI::Get<OfflineRewardWindow>();
        window.SetOfflineTime(away);
        return window;
    }
};

TEST(OfflineRewardWindow, OpeningWritesTheStreetsPayoutAndTakingItPaysIt) {
    Board board;
    // 2.4 h rounds to 2, which is within the cap, so all 8640 s are paid: 8640 / 10 * 24 = 20736.
    // The info line shows the rounded 2, the value line the amount shortened to 20.74e3.
    board.Car(24.0, 2.0);
    OfflineRewardWindow& window = board.Window(2.4 * HOUR);
    window.Open();
    EXPECT_TRUE(window.IsOpened());
    EXPECT_EQ(window.Money(), 2.4 * HOUR / 10.0 * 24.0);
    EXPECT_EQ(window._info->GetText(), "You were gone for 2/2 hours, and this is what we shot:");
    // The board loads no suffix texts, so the thousands read "e3" (the game shows "20.74K").
    EXPECT_EQ(window._value->GetText(), "20.74e3 <sprite name=Soft>");
    // Read after opening, so the difference below is what taking the reward adds.
    const double soft = board.model->Soft();
    window._takeButton->SimulateClick();
    EXPECT_FALSE(window.IsOpened());
    EXPECT_EQ(board.model->Soft(), soft + 20736.0);
}

// The game-wide 8 hours stand in the text, not the car's 1 and not their sum of 9. Six hours away
// then fit under the cap and pay 21600 / 10 = 2160, where the car's own hour would have paid 360.
TEST(OfflineRewardWindow, OfflineTimeBoughtForThePlayerLiftsTheCarsHours) {
    Board board;
    board.Car(1.0, 1.0);
    // Eight hours, kept game-wide in seconds.
    board.model->GetParam(GameParamType::MaxOfflineTime, true)->SetValue(8.0 * HOUR);
    OfflineRewardWindow& window = board.Window(6.0 * HOUR);
    window.Open();
    EXPECT_EQ(window._info->GetText(), "You were gone for 6/8 hours, and this is what we shot:");
    EXPECT_EQ(window.Money(), 6.0 * HOUR / 10.0);
}

// Dividing by a zero delay has no usable result, so the payout is 0 and the log names the balance
// field at fault. The window still opens and closes normally, and closing it leaves the money
// unchanged.
TEST(OfflineRewardWindow, ADelayOfZeroStillOpensShowsZeroAndLogsAnError) {
    Board board(0.0f);
    board.Car(24.0, 2.0);
    OfflineRewardWindow& window = board.Window(2.0 * HOUR);
    const double soft = board.model->Soft();
    window.Open();
    EXPECT_TRUE(window.IsOpened());
    EXPECT_EQ(window._value->GetText(), "0 <sprite name=Soft>");
    EXPECT_TRUE(game_test::LogHas(board.log, engine::LogLevel::Error, "FishDiveDelay"));
    window.Close();
    EXPECT_EQ(board.model->Soft(), soft);
}

TEST(OfflineRewardWindow, AWindowThatWasNeverOpenedPaysNothingWhenClosed) {
    Board board;
    board.Car(24.0, 2.0);
    OfflineRewardWindow& window = board.Window(2.0 * HOUR);
    const double soft = board.model->Soft();
    // Closing pays the reward, but only after an opening. This early close must not mark the
    // reward as taken, or the real opening below would pay nothing.
    window.Close();
    EXPECT_EQ(board.model->Soft(), soft);
    EXPECT_FALSE(window.RewardIsGetted());
    // Its payout is still there for the real opening.
    window.Open();
    window.Close();
    // 7200 s / 10 * 24 = 17280, paid by a plain Close without the take button.
    EXPECT_EQ(board.model->Soft(), soft + 2.0 * HOUR / 10.0 * 24.0);
}

// The first row has 50 crystals, so it is the missing gain that keeps the window shut. With 4
// crystals the press changes nothing and the window stays open; with 5 it takes all five, adds the
// 300 and closes.
TEST(ReturnToGameWindow, ItOpensOnlyForASoftGainAndPaysItOnceMoreForFiveCrystals) {
    struct Row {
        const char* what;
        double gain;
        double hard;
        bool opens;
        bool paid;
    };
    const Row rows[] = {
        {"no gain: stays shut", 0.0, 50.0, false, false},
        {"short of crystals", 300.0, 4.0, true, false},
        {"five crystals", 300.0, 5.0, true, true},
    };
    for (const Row& row : rows) {
        // A new board for each row, so crystals and money from one row do not reach the next.
        Board board;
        board.Car(1.0, 2.0);
        // AwayEarnings is shared state that the window reads as it opens, so both values are set
        // before Open.
        game::AwayEarnings::Current().Value = row.gain;
        game::AwayEarnings::Current().Time = HOUR;
        board.model->AddHard(row.hard);
        game::ReturnToGameWindow& welcome = *game::GameUI::Get<game::ReturnToGameWindow>();
        welcome.Open();
        EXPECT_EQ(welcome.IsOpened(), row.opens) << row.what;
        // A window that stayed shut has no slider or labels worth reading.
        if (!row.opens) continue;
        // An hour of a two-hour cap.
        EXPECT_FLOAT_EQ(welcome._slider->Value(), 0.5f) << row.what;
        EXPECT_EQ(welcome._incomeLabel->GetText(), "<sprite name=Soft> 300") << row.what;
        EXPECT_EQ(welcome._hardButton->Text(), "5<sprite name=Hard> X2") << row.what;
        // Taken after opening, so only the press is measured: the X2 adds the gain once more, 300
        // and not 600.
        const double soft = board.model->Soft();
        welcome._hardButton->SimulateClick();
        EXPECT_EQ(board.model->Soft(), soft + (row.paid ? row.gain : 0.0)) << row.what;
        EXPECT_EQ(board.model->Hard(), row.paid ? row.hard - 5.0 : row.hard) << row.what;
        EXPECT_EQ(welcome.IsOpened(), !row.paid) << row.what;
    }
}

}  // namespace offline_reward_window_test
