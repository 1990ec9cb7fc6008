// The daily counters: the daily reward's day and cool-down, the daily challenge timer and the count of
// daily ad rewards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace game {

class GameModelBase;
class GameProgress;
struct GameModelEvents;

class DailyCounters {
public:
    DailyCounters(GameModelBase& store, GameModelEvents& events) : _store(store), _events(events) {}

    /// The game-wide progresses, created by the game model among its numbers. A fresh game has its first
    /// daily reward waiting: the timer stands paused at 0. `adCounted` runs when the ad count moves off 0.
    void BindRewardDay(std::shared_ptr<GameProgress> day);
    void BindRewardTimer(std::shared_ptr<GameProgress> timer);
    void BindChallengeTimer(std::shared_ptr<GameProgress> timer) { _dailyChallengeTimer = std::move(timer); }
    void BindAdRewardCount(std::shared_ptr<GameProgress> count, std::function<void()> adCounted);

    bool DailyRewardAvailable() const;
    void IncreaseDailyRewardDate();
    void IncDailyAdCounter();
    /// Time away runs the daily reward's cool-down; a time that is not above 0 or not finite counts nothing.
    void CountAway(double seconds);
    /// A save from before the reward was claimable holds the timer running at 0; it waits paused instead.
    void PauseUnclaimedReward();

private:
    void RewardTimerCompleted();
    void RewardDaysCompleted();

    GameModelBase& _store;
    GameModelEvents& _events;
    std::shared_ptr<GameProgress> _dailyRewardDay, _dailyRewardTimer, _dailyChallengeTimer, _dailyAdRewardCount;
    std::vector<engine::Event<>::Subscription> _subscriptions;
};

}  // namespace game
