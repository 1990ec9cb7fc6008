/*
 * Splits numbers by powers of one thousand and works out parameter values from the balance.
 * `GetValue` finds the car type through `GetCarType`, then passes it with the parameter's type and
 * level to the static `ComputeValue`. There `GroupOf` decides which base list of the car row is
 * read and which formula is applied. The balance is fetched in `Init`, or by the first `GetValue`
 * that finds none, and then kept, while the car level is read anew on each call.
 */
#include "game/numbers/MathModel.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/Models.h"
#include "game/core/Numeric.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/ICarLevelSource.h"

namespace game {

namespace math_model_detail {

enum class Group { None, Price, Stat, SpawnDelay };

// A type listed here becomes car-dependent both for `IsCarDependent` and in `ComputeValue`. Left
// out, it falls to `None` and takes its row's `Base`, whatever the level.
Group GroupOf(GameParamType type) {
    switch (type) {
        case GameParamType::PowerPrice:
        case GameParamType::PassivePowerPrice:
        case GameParamType::CriticalChancePrice:
        case GameParamType::BigVictimCoefficientPrice:
        case GameParamType::SpawnVictimDelayPrice:
        case GameParamType::MaxOfflineTimePrice:
        case GameParamType::SoldierLevelPrice:
            return Group::Price;
        case GameParamType::MaxOfflineTime:
        case GameParamType::Power:
        case GameParamType::PassivePower:
        case GameParamType::CriticalChance:
        case GameParamType::BigVictimCoefficient:
            return Group::Stat;
        case GameParamType::SpawnVictimDelay:
            return Group::SpawnDelay;
        default:
            return Group::None;
    }
}

template <class Entry>
float BaseOf(const std::vector<Entry>& entries, GameParamType type) {
    // The first entry of the type wins; a later duplicate is ignored.
    for (const Entry& entry : entries) {
        if (entry.GameParamType == type) return entry.BaseValue;
    }
    return 0.0f;
}

// A saved level can be anything up to the int range; past this many steps the delay has long settled.
constexpr int MAX_SPAWN_DELAY_STEPS = 100000;

}  // namespace math_model_detail

// The loop runs one power ahead, then divides by the power before it. For 1500, `power` becomes
// 1e6 with `exp` 1, and 1500 / 1000 gives 1.5. For exactly 1e6 the `<=` forces a second round, so
// the result is 1 with `exp` 2 and not 1000 with `exp` 1.
MathModel::MantissaAndExp MathModel::GetMantissaAndExp(double value) {
    // Infinity would never leave the loop below (the power overflows to infinity too), NaN has no exponent.
    if (!std::isfinite(value) || value < 1000.0) return {value, 0};
    double previous = 1000.0;
    double power = 1000.0;
    int exp = 0;
    do {
        previous = power;
        power *= 1000.0;
        ++exp;
    } while (power <= value);
    // Above about 1e306 the next power overflows; dividing by infinity would give a mantissa of 0.
    return {value / (std::isfinite(power) ? power / 1000.0 : previous), exp};
}

// 98765 splits into 98.765 and 1, and the truncated 98 times 1000 gives 98000. Truncation goes
// toward zero, so below 1000 only the fraction is dropped: -2.7 becomes -2. Infinity and NaN come
// back as they are.
double MathModel::GetRoundedValue(double value) {
    const MantissaAndExp split = GetMantissaAndExp(value);
    double power = 1.0;
    for (int i = 0; i < split.Exp; ++i)
        power *= 1000.0;
    const double whole = std::trunc(split.Mantissa);
    // The power is checked before the cast because converting a double outside the float range is
    // undefined. The product needs its own check: 1e36 fits a float, but 999 times it does not, so
    // that case falls through to the double product.
    if (power <= static_cast<double>(std::numeric_limits<float>::max())) {
        const float product = static_cast<float>(power) * static_cast<float>(whole);
        if (std::isfinite(product)) return static_cast<double>(product);
    }
    return power * whole;
}

bool MathModel::IsCarDependent(GameParamType type) {
    return math_model_detail::GroupOf(type) != math_model_detail::Group::None;
}

CarType MathModel::CarTypeOfLevel(const GameBalance& balance, int carLevel) {
    const CarParam* row = balance.GetCarParam(carLevel);
    return row != nullptr ? row->Type : CarType::None;
}

// Without a progression row the result is 0 before any car is looked up. A missing car row does
// not stop the calculation: the group's formula still runs, from a base of 0.
double MathModel::ComputeValue(const GameBalance& balance, GameParamType type, int level, CarType carType) {
    using math_model_detail::Group;
    const Progression* progression = balance.GetProgression(type);
    if (progression == nullptr) return 0.0;
    const Group group = math_model_detail::GroupOf(type);
    // The first row of the car type serves every level of that type.
    const CarParam* car = balance.GetCarParamOfType(carType);
    // Types of group `None` never read the car row, so its absence is not an error for them.
    if (car == nullptr && group != Group::None) {
        engine::Log::Error("MathModel: CarParams has no row of car type " + EnumName(carType) + ", so " +
                           EnumName(type) + " starts from 0");
    }
    double value = 0.0;
    switch (group) {
        case Group::Price: {
            const float base = car != nullptr ? math_model_detail::BaseOf(car->BaseCarPriceValue, type) : 0.0f;
            value = progression->GetValue(level, static_cast<double>(base), false);
            break;
        }
        case Group::Stat: {
            const float base = car != nullptr ? math_model_detail::BaseOf(car->BaseCarValues, type) : 0.0f;
            value = progression->GetValue(level, static_cast<double>(base), false);
            break;
        }
        case Group::SpawnDelay: {
            // Each level takes the same share off what is left of the delay.
            float delay = car != nullptr ? math_model_detail::BaseOf(car->BaseCarValues, type) : 0.0f;
            const float share = balance.DecreaseSpawnDelay;
            // Starting at 1 means level 1 keeps the base delay and each further level takes one
            // step. With a base of 10 and a share of 0.1, level 2 gives 9 and level 3 gives 8.1.
            for (int step = 1; step < level && step <= math_model_detail::MAX_SPAWN_DELAY_STEPS; ++step) {
                const float next = delay - delay * share;
                // Once a step no longer changes the float, as with a share of 0, no later step
                // can, so the rest are skipped. A value that has left the finite range ends the
                // loop too.
                const bool settled = next == delay || !std::isfinite(next);
                delay = next;
                if (settled) break;
            }
            value = static_cast<double>(delay);
            break;
        }
        case Group::None:
            value = static_cast<double>(progression->Base);
            break;
    }
    // Rounding comes last, on the finished value; a tie goes to the even neighbour, so 2.5 becomes
    // 2.
    return progression->Round ? Numeric::RoundHalfEven(value) : value;
}

BaseModel* MathModel::Init() {
    _balance = GameBalance::Current();
    return BaseModel::Init();
}

CarType MathModel::GetCarType() {
    const ICarLevelSource* source = Models::Get<ICarLevelSource>();
    // Read again on each call, so a change of street or car level shows at once. The shared
    // pointer keeps the parameter alive after the call.
    _car = source != nullptr ? source->CurrentCarLevel() : nullptr;
    if (!_car || !_balance) return CarType::None;
    return CarTypeOfLevel(*_balance, _car->Level());
}

double MathModel::GetValue(const GameParam& param) {
    // Must come before `GetCarType`, which does not fetch the balance itself and answers `None`
    // without one.
    if (!_balance) _balance = GameBalance::Current();
    if (!_balance) return 0.0;
    return ComputeValue(*_balance, param.Type(), param.Level(), GetCarType());
}

// `SoldierLevel` has a price here although `GroupOf` does not list it: its price depends on the
// car, its own value does not.
GameParamType MathModel::PriceOf(GameParamType row) {
    switch (row) {
        case GameParamType::MaxOfflineTime:
            return GameParamType::MaxOfflineTimePrice;
        case GameParamType::SpawnVictimDelay:
            return GameParamType::SpawnVictimDelayPrice;
        case GameParamType::Power:
            return GameParamType::PowerPrice;
        case GameParamType::PassivePower:
            return GameParamType::PassivePowerPrice;
        case GameParamType::CriticalChance:
            return GameParamType::CriticalChancePrice;
        case GameParamType::BigVictimCoefficient:
            return GameParamType::BigVictimCoefficientPrice;
        case GameParamType::SoldierLevel:
            return GameParamType::SoldierLevelPrice;
        default:
            return GameParamType::None;
    }
}

}  // namespace game
