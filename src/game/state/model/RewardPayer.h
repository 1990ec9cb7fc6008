// Pays a reward by its kind: money through the wallet, tokens and stars into the street's data set, skipped
// time as the money it earns; boxes and cards are announced for their systems.
#pragma once

#include <cstdint>
#include <functional>

#include "game/numbers/Reward.h"

namespace game {

class GameModelBase;
class Wallet;
struct GameModelEvents;

class RewardPayer {
public:
    /// `skipTime` pays the soft money of a number of skipped seconds.
    RewardPayer(GameModelBase& store, Wallet& wallet, GameModelEvents& events, std::function<void(double)> skipTime)
        : _store(store), _wallet(wallet), _events(events), _skipTime(std::move(skipTime)) {}

    /// A null reward is ignored; a box reward opens exactly one box of its offer.
    void Claim(const Reward* reward);
    /// As above with a box count of `amount` (truncated).
    void Claim(RewardType type, double amount, std::int32_t boxId);

private:
    void Pay(RewardType type, std::int32_t id, double amount, std::int32_t boxCount);

    GameModelBase& _store;
    Wallet& _wallet;
    GameModelEvents& _events;
    std::function<void(double)> _skipTime;
};

}  // namespace game
