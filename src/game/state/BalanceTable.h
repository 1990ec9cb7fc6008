#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameParamType.h"

namespace game {

class GameBalance;

/// The value and the price of one upgrade row by level, for each car that sells it: what a designer
/// reads to see the curves without playing, and what the golden files of the balance pin.
///
/// Stateless. The numbers come from a street run's data set, so they are exactly what the game shows;
/// the balance must be the current context's (`GameBalance::Use`).
class BalanceTable {
public:
    struct Line {
        std::int32_t Level = 0;
        double Value = 0.0;
        /// 0 when the row has no price.
        double Price = 0.0;
    };
    struct Car {
        std::int32_t CarLevel = 0;
        CarType Type = CarType::None;
        /// Whether the car's shop shows the row.
        bool InShop = false;
        /// The number of purchases the row allows.
        std::int32_t Cap = 0;
        std::vector<Line> Lines;
    };

    /// The price parameter of an upgrade row; `None` for a parameter no row sells.
    static GameParamType PriceOf(GameParamType row);
    /// The row's levels 1 to one past its cap (the level after the last purchase) on every car of the
    /// balance, in car row order.
    static std::vector<Car> Build(const GameBalance& balance, GameParamType row);
    /// `Build` as aligned columns; with `shopOnly`, only the cars whose shop shows the row.
    static std::string Text(const GameBalance& balance, GameParamType row, bool shopOnly);
};

}  // namespace game
