// Pays rewards by their kind.
#include "game/state/model/RewardPayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/AppEventsProvider.h"
#include "game/state/GameModelBase.h"
#include "game/state/model/GameModelEvents.h"
#include "game/state/model/Wallet.h"

namespace game {

namespace reward_payer_detail {

// Converts by truncation toward zero, with the range settled first because casting a double
// outside the int range is undefined in C++. For example, 7.9 gives 7 and 3e9 gives 2147483647.
std::int32_t ClampedInt(double value) {
    // The negated comparison also catches NaN, for which `value <= 0.0` would be false and let it
    // through to the cast.
    if (!(value > 0.0)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(value);
}

}  // namespace reward_payer_detail

void RewardPayer::Claim(const Reward* reward) {
    if (reward == nullptr) return;
    // A box reward opens one box whatever its amount says.
    Pay(reward->Type, reward->Id, reward->Amount, 1);
}

void RewardPayer::Claim(RewardType type, double amount, std::int32_t boxId) {
    // The whole part of the amount becomes the box count, so 2.7 announces 2 boxes; the other
    // kinds still get the untruncated amount.
    Pay(type, boxId, amount, reward_payer_detail::ClampedInt(std::trunc(amount)));
}

void RewardPayer::Pay(RewardType type, std::int32_t id, double amount, std::int32_t boxCount) {
    const std::shared_ptr<GameData>& data = _store.CurrentData();
    switch (type) {
        case RewardType::Soft:
            _wallet.AddMoney(amount);
            break;
        case RewardType::Hard:
            _wallet.AddHard(amount);
            break;
        case RewardType::Box:
            _events.BoxesWon.Invoke(id, boxCount);
            break;
        case RewardType::Tokens:
            // Tokens and stars bypass the wallet, so the check that `AddMoney` and `AddHard` make
            // for themselves has to be made here.
            if (data && Wallet::IsPayable(amount)) {
                data->GetParam(GameParamType::Potions, true)->Change(amount);
                AppEventsProvider::TriggerEvent(GameEvents::CollectTokens, {amount});
            }
            break;
        case RewardType::Star:
            if (data && Wallet::IsPayable(amount)) data->GetParam(GameParamType::Star, true)->Change(amount);
            break;
        case RewardType::Card: {
            // At least one card part is announced: 3.9 gives 3, while 0.4 truncates to 0 and is
            // raised to 1.
            const std::int32_t parts = reward_payer_detail::ClampedInt(std::trunc(amount));
            _events.CardPartsWon.Invoke(id, parts > 1 ? parts : 1);
            break;
        }
        case RewardType::SkipTime:
            // Calling an empty `std::function` throws, so without a handler the reward does
            // nothing.
            if (_skipTime) _skipTime(amount);
            break;
        case RewardType::Skull:
        case RewardType::Offer:
            engine::Log::Warning("GameModel: a " + EnumName(type) + " reward has nothing to pay and is dropped");
            break;
    }
}

}  // namespace game
