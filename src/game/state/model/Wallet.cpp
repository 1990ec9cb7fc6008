// The player's money: soft money in the street's data set, the hard currency game-wide.
#include "game/state/model/Wallet.h"

#include <cmath>

#include "game/core/AppEventsProvider.h"
#include "game/state/GameModelBase.h"
#include "game/state/GameSounds.h"
#include "game/state/model/GameModelEvents.h"

namespace game {

bool Wallet::IsPayable(double amount) {
    // NaN or infinity added once would spoil the balance for every later sum.
    return std::isfinite(amount) && amount > 0.0;
}

void Wallet::GatherStreetHard() {
    // Goes through every street's data set, not only the current one: streets holding 5, 0 and 3
    // add 8 in total.
    for (const std::shared_ptr<GameData>& data : _store.Datas()) {
        std::shared_ptr<GameParam> streetHard = data->FindParam(GameParamType::Hard);
        if (!streetHard || streetHard->Value() == 0.0) continue;
        // A negative or non-finite holding is not carried over, but it is still cleared below.
        if (std::isfinite(streetHard->Value()) && streetHard->Value() > 0.0) _hard->Change(streetHard->Value());
        // Zeroed once moved, so running this again does not pay the same amount twice.
        streetHard->SetValue(0.0);
    }
}

void Wallet::AddMoney(double amount) {
    const std::shared_ptr<GameData>& data = _store.CurrentData();
    if (!IsPayable(amount) || !data) return;
    data->GetParam(GameParamType::Soft, true)->Change(amount);
    // The street goal only fills here; it is checked for completion when money is spent on the street.
    if (std::shared_ptr<GameProgress> goal = data->GetProgress(GameParamType::LevelProgression))
        goal->Change(amount, false);
    // Listeners called here find the balance and the goal already raised, while `TotalSoft` goes
    // up only afterwards.
    _events.MoneyChanged.Invoke();
    data->GetParam(GameParamType::TotalSoft, true)->Change(amount);
    AppEventsProvider::TriggerEvent(GameEvents::CollectSoft, {amount});
    GameSounds::Play(GameSoundType::Pickup);
}

bool Wallet::Spend(GameParamType type, double price) {
    // The hard currency is not in the street's data set, and spending it touches neither the goal
    // nor `MoneyChanged`.
    if (type == GameParamType::Hard) return SpendHard(price);
    const std::shared_ptr<GameData>& data = _store.CurrentData();
    // A negative price has to be refused, because `Change(-price)` would turn it into a payment.
    if (!std::isfinite(price) || price < 0.0 || !data) return false;
    std::shared_ptr<GameParam> wallet = data->GetParam(type, true);
    // An exact match is enough: 100 held against a price of 100 passes and leaves 0.
    if (wallet->Value() < price) return false;
    wallet->Change(-price);
    // The goal bar measures soft money toward the street's price; tokens and other currencies leave it.
    if (type == GameParamType::Soft) {
        // Spending takes the goal back by the same sum that earning added, so the bar follows the
        // money in hand.
        if (std::shared_ptr<GameProgress> goal = data->GetProgress(GameParamType::LevelProgression))
            goal->Change(-price, true);
    }
    _events.MoneyChanged.Invoke();
    return true;
}

bool Wallet::IsEnough(GameParamType type, double price) const {
    if (type == GameParamType::Hard) return IsEnoughHard(price);
    const std::shared_ptr<GameData>& data = _store.CurrentData();
    if (!data) return false;
    std::shared_ptr<GameParam> wallet = data->FindParam(type);
    // Uses `FindParam` so that a mere question adds no parameter to the data set. A missing one
    // counts as a balance of 0: a price of 0 is affordable, 5 is not.
    return wallet ? wallet->Value() >= price : price <= 0.0;
}

void Wallet::RegisterTotalMoneyIncome(double value) {
    const std::shared_ptr<GameData>& data = _store.CurrentData();
    if (!std::isfinite(value) || !data) return;
    // Only the running total changes; the balance and the street goal stay as they are.
    data->GetParam(GameParamType::TotalSoft, true)->Change(value);
}

void Wallet::AddHard(double value) {
    if (!IsPayable(value)) return;
    _hard->Change(value);
}

bool Wallet::SpendHard(double price) {
    // All checks come before the change, so a refused call leaves the balance untouched.
    if (!std::isfinite(price) || price < 0.0 || _hard->Value() < price) return false;
    _hard->Change(-price);
    return true;
}

bool Wallet::IsEnoughHard(double price) const {
    return _hard->Value() >= price;
}

double Wallet::Soft() const {
    const std::shared_ptr<GameData>& data = _store.CurrentData();
    // Reads as 0 both without a data set and when the street has no soft money parameter yet.
    if (!data) return 0.0;
    std::shared_ptr<GameParam> soft = data->FindParam(GameParamType::Soft);
    return soft ? soft->Value() : 0.0;
}

double Wallet::Hard() const {
    return _hard->Value();
}

}  // namespace game
