/*
 * Turns the time a player was away into one payment of soft money and shows it. Open gathers the
 * cap, the power and the delay from the game model, Compute turns them into a Payout, and the
 * texts are written from that stored result. The money is only added later, by Pay, which both the
 * take button and Close reach; two flags make sure it happens once and not before an opening has
 * prepared it.
 */
#include "game/ui/screens/OfflineRewardWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

namespace offline_reward_window_detail {

// Whole hours with a half going to the even neighbour, whatever the floating-point rounding mode.
double RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest > 0.5) return lower + 1.0;
    if (rest < 0.5) return lower;
    // An exact half goes to the even side: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Must run before the clamps in Compute: std::max(NaN, 0.0) returns NaN, which would then spread
// through the hours and the money.
double Finite(double value) {
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace offline_reward_window_detail

OfflineRewardWindow::Payout OfflineRewardWindow::Compute(double offlineSeconds, double capHours,
                                                         double secondsPerPayout, double passivePower) {
    namespace d = offline_reward_window_detail;
    Payout payout;
    const double away = std::max(d::Finite(offlineSeconds), 0.0);
    payout.capHours = std::max(d::Finite(capHours), 0.0);
    // At an exact half hour the parity decides: with a cap of 2, 2.5 hours round to 2 and are paid
    // in full; with a cap of 3, 3.5 round to 4 and are cut to 3.
    payout.hours = d::RoundHalfToEven(away / 3600.0);
    // The rounded hours are held against the cap, so up to half an hour past it is still paid.
    if (payout.hours > payout.capHours) {
        payout.hours = payout.capHours;
        payout.paidSeconds = payout.capHours * 3600.0;
    } else {
        payout.paidSeconds = away;
    }
    // Part payouts count and only the final sum is cut to whole money: 125 seconds at 10 per
    // payout and a power of 3 give 12.5 * 3 = 37.5, so 37.
    if (secondsPerPayout > 0.0)
        payout.money = d::Finite(std::trunc(payout.paidSeconds / secondsPerPayout * passivePower));
    return payout;
}

// The hours are whole unless the cap replaced them: 3 hours against a cap of 2.5 show as 2.5,
// which is why the format allows decimals.
std::string OfflineRewardWindow::InfoText(const Payout& payout) {
    return Localization::Localized(INFO_KEY, PrettyPrint::ToFormattedString(payout.hours, "0.##"),
                                   PrettyPrint::ToFormattedString(payout.capHours, "0.##"));
}

std::string OfflineRewardWindow::ValueText(const Payout& payout) {
    return PrettyPrint::ToFormattedString(payout.money, "0.##") + " <sprite name=Soft>";
}

GameModel* OfflineRewardWindow::Game() {
    if (_gameModel == nullptr) _gameModel = GameModel::Instance();
    return _gameModel;
}

void OfflineRewardWindow::Init() {
    const bool first = IsNotInitialized();
    BaseWindow::Init();
    if (!first) return;
    if (BaseButton* take = _takeButton.Get()) take->SetCallback([this] { TakeReward(); });
    Game();
}

BaseWindow* OfflineRewardWindow::Open() {
    GameModel* game = Game();
    double capHours = 0.0;
    double power = 0.0;
    double delay = 0.0;
    if (game != nullptr) {
        capHours = game->RegionParam(GameParamType::MaxOfflineTime)->Value();
        // Offline time bought for the player is kept game-wide in seconds; it lifts the car's hours.
        if (std::shared_ptr<GameParam> bought = game->FindParam(GameParamType::MaxOfflineTime))
            capHours = std::max(capHours, bought->Value() / 3600.0);
        power = game->RegionParam(GameParamType::PassivePower)->Value();
        delay = game->Balance ? static_cast<double>(game->Balance->FishDiveDelay) : 0.0;
    }
    // Written as a negated test so that NaN is caught too; a missing model or balance also ends
    // here, with the delay still 0.
    if (!(delay > 0.0))
        engine::Log::Error("OfflineRewardWindow: FishDiveDelay must be above 0 for time away to pay; it pays nothing");
    const Payout payout = Compute(_offlineTime, capHours, delay, power);
    // One payout per window: once taken, opening again shows it but cannot pay it twice.
    if (!_rewardIsGetted) {
        _money = payout.money;
        _payoutReady = true;
    }
    // Kept apart from `_money` so that a language change can rewrite the texts without computing
    // again.
    _shown = payout;
    _hasShown = true;
    WriteTexts();
    return BaseWindow::Open();
}

void OfflineRewardWindow::WriteTexts() {
    if (engine::Text* value = _value.Get()) value->SetText(ValueText(_shown));
    if (engine::Text* info = _info.Get()) info->SetText(InfoText(_shown));
}

void OfflineRewardWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    if (_hasShown) WriteTexts();
}

void OfflineRewardWindow::CollectLocalizationKeys(std::vector<std::string>& keys) const {
    BaseWindow::CollectLocalizationKeys(keys);
    keys.push_back(INFO_KEY);
}

void OfflineRewardWindow::Pay() {
    if (_rewardIsGetted || !_payoutReady) return;
    // Marked before the money is added, so a call that comes back here during AddMoney finds
    // nothing left to pay.
    _rewardIsGetted = true;
    _payoutReady = false;
    if (GameModel* game = Game()) game->AddMoney(_money);
}

void OfflineRewardWindow::TakeReward() {
    Pay();
    Close();
}

// Closing without pressing the button still pays; after TakeReward this second Pay does nothing.
void OfflineRewardWindow::Close() {
    Pay();
    BaseWindow::Close();
}

}  // namespace game
