// The player's money: the soft money of the street in play and the one game-wide hard currency.
#pragma once

#include <memory>

#include "game/numbers/GameParamType.h"

namespace game {

class GameModelBase;
class GameParam;
struct GameModelEvents;

/// Pays and charges money. Soft money (and the street's other currencies) lives in the current street's
/// data set and fills its street goal; the hard currency is one game-wide number, handed in by `Bind`.
class Wallet {
public:
    Wallet(GameModelBase& store, GameModelEvents& events) : _store(store), _events(events) {}

    /// The game-wide hard currency, created by the game model among its game-wide numbers.
    void Bind(std::shared_ptr<GameParam> hard) { _hard = std::move(hard); }
    /// Whatever a street's data set holds of the hard currency (its start amount, an older save) moves into
    /// the game-wide number that the store, the rewards and the interface all use.
    void GatherStreetHard();

    /// Soft money; an amount that is not above 0 or not finite is ignored.
    void AddMoney(double amount);
    /// Takes `price` from the data set's parameter of `type`. Refused (false, nothing changes) when the
    /// parameter holds less or the price is not a finite number ≥ 0. Only soft money lowers the street goal.
    bool Spend(GameParamType type, double price);
    bool IsEnough(GameParamType type, double price) const;
    void RegisterTotalMoneyIncome(double value);
    void AddHard(double value);
    /// Refused (false) when short; the hard currency never goes below 0.
    bool SpendHard(double price);
    bool IsEnoughHard(double price) const;
    double Soft() const;
    double Hard() const;

    /// Whether a payment of `amount` is worth making: finite and above 0.
    static bool IsPayable(double amount);

private:
    GameModelBase& _store;
    GameModelEvents& _events;
    std::shared_ptr<GameParam> _hard;
};

}  // namespace game
