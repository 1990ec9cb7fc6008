#pragma once

#include <memory>

#include "game/core/BaseModel.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameParamType.h"

namespace game {

class GameBalance;
class GameParam;

/// The game's number formulas. The static half splits amounts into a mantissa and a power of one
/// thousand and rounds level values; the model half computes the car-dependent parameters of a street run
/// (the car's damage stats, the offline-income cap, the victim spawn delay and the prices of their
/// upgrades) from the parameter's level, its progression row and the base value of the current car type,
/// so that a better car starts every stat and price from a higher base.
///
/// The number functions are static and stateless; the same inputs give the same results on every machine.
/// The model is registered during loading (right after the game services), reads the balance in `Init`
/// and has no per-frame work.
class MathModel : public BaseModel {
public:
    struct MantissaAndExp {
        double Mantissa = 0.0;
        int Exp = 0;
    };

    /// (value, 0) below 1000 (every negative value too) and for infinity and NaN; otherwise the mantissa in
    /// [1, 1000) and the power of one thousand: 1500 -> (1.5, 1), 999999 -> (999.999, 1), 1e6 -> (1, 2).
    static MantissaAndExp GetMantissaAndExp(double value);

    /// 1000^e times the mantissa's integer part, computed in single precision as the balance values are
    /// (1234567 -> 1000000, 98765 -> 98000). Past the single-precision range the double product is used, so
    /// the result stays finite.
    static double GetRoundedValue(double value);

    /// Whether `type` is valued by the car (a stat, the spawn delay or an upgrade price).
    static bool IsCarDependent(GameParamType type);
    /// The price parameter an upgrade row of the shop sells its levels for (None for any other type).
    static GameParamType PriceOf(GameParamType row);

    /// The value of a car-dependent parameter of `type` at `level` for a car of `carType`: the type's
    /// progression from the first car row of that type's base entry (0 when the row or the entry is
    /// missing; a missing row is logged), rounded to an integer when the progression rounds. Any other
    /// type with a row takes the row's `Base`. 0 without a progression row.
    static double ComputeValue(const GameBalance& balance, GameParamType type, int level, CarType carType);
    /// The car type of the first car row of `carLevel`; `None` when there is none.
    static CarType CarTypeOfLevel(const GameBalance& balance, int carLevel);

    BaseModel* Init() override;

    /// The current data set's car type: the type of the first car row at its `CarLevel`; `None` when no
    /// row (or no data set) matches.
    CarType GetCarType();
    /// The value of `param` at its level for the current car.
    double GetValue(const GameParam& param);

private:
    std::shared_ptr<const GameBalance> _balance;
    std::shared_ptr<const GameParam> _car;
};

}  // namespace game
