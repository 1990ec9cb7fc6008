// The daily counters.
#include "game/state/model/DailyCounters.h"

#include <cmath>

#include "game/numbers/GameBalance.h"
#include "game/state/GameModelBase.h"
#include "game/state/model/GameModelEvents.h"

namespace game {

void DailyCounters::BindRewardDay(std::shared_ptr<GameProgress> day) {
    _dailyRewardDay = std::move(day);
    _subscriptions.emplace_back(_dailyRewardDay->CompletedEvent, [this] { RewardDaysCompleted(); });
}

void DailyCounters::BindRewardTimer(std::shared_ptr<GameProgress> timer) {
    _dailyRewardTimer = std::move(timer);
    // "Available" is the timer standing paused at 0, so time spent away cannot run the unclaimed reward's
    // cool-down.
    _dailyRewardTimer->Pause();
    _subscriptions.emplace_back(_dailyRewardTimer->CompletedEvent, [this] { RewardTimerCompleted(); });
}

void DailyCounters::BindAdRewardCount(std::shared_ptr<GameProgress> count, std::function<void()> adCounted) {
    _dailyAdRewardCount = std::move(count);
    _subscriptions.emplace_back(_dailyAdRewardCount->UpdatedEvent, [this, adCounted = std::move(adCounted)] {
        // Reports each update that leaves the count above or below 0, not just the first one; an
        // update that leaves it at 0 stays silent. An empty `adCounted` is allowed.
        if (_dailyAdRewardCount->CurrentValue() != 0.0 && adCounted) adCounted();
    });
}

bool DailyCounters::DailyRewardAvailable() const {
    // The exact comparison matters: even 0.1 means the cool-down is running. The timer must have
    // been bound before this is asked.
    return _dailyRewardTimer->CurrentValue() == 0.0;
}

void DailyCounters::IncreaseDailyRewardDate() {
    _dailyRewardDay->Change(1.0, true);
    // Starting at 0.1 instead of 0 makes DailyRewardAvailable false at once; at 0 the reward just
    // claimed would still read as claimable. The event comes last, so its listeners see the new
    // day and the running timer.
    _dailyRewardTimer->SetValue(0.1, true);
    _dailyRewardTimer->Play();
    _events.DailyRewardChanged.Invoke();
}

void DailyCounters::RewardTimerCompleted() {
    const GameBalance* balance = _store.Balance.get();
    // Without a balance the parameter's value becomes 0 instead of the maximum number of days.
    _store.GetParam(GameParamType::DailyRewardDay, true)
        ->SetValue(balance != nullptr ? static_cast<double>(balance->DailyRewardMaxDays) : 0.0);
    _dailyRewardTimer->Reset();
    _dailyRewardTimer->Pause();
    _events.DailyRewardChanged.Invoke();
}

void DailyCounters::RewardDaysCompleted() {
    _dailyRewardTimer->SetValue(0.1, true);
    _dailyRewardTimer->Play();
    _dailyRewardDay->Reset();
    _events.DailyRewardChanged.Invoke();
}

void DailyCounters::IncDailyAdCounter() {
    _dailyAdRewardCount->Change(1.0, true);
}

void DailyCounters::CountAway(double seconds) {
    // The finite check is needed besides the sign check, because NaN compares false with `<= 0.0`
    // and would pass.
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    if (_dailyRewardTimer) _dailyRewardTimer->Change(seconds, true);
}

void DailyCounters::PauseUnclaimedReward() {
    // Both conditions count: a running timer at 0.1 or more is a real cool-down and must go on.
    if (_dailyRewardTimer && _dailyRewardTimer->GetState() == Progress::State::Active &&
        _dailyRewardTimer->CurrentValue() == 0.0)
        _dailyRewardTimer->Pause();
}

}  // namespace game
