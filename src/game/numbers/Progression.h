#pragma once

#include <cstdint>
#include <tuple>

#include "engine/storage/FieldList.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/ParamProgression.h"

namespace game {

/// One balance row of level formulas: the value of a parameter type at a level, grown arithmetically
/// (K1 = 1) or geometrically with a series addend, capped at `LevelCap` and rounded as the row asks.
///
/// A plain record of the balance asset, read-only once loaded. Parameters reach it through the balance's
/// progression table (`IParamProgressions`) for their level cap and next-level value.
class Progression final : public ParamProgression {
public:
    GameParamType Type = GameParamType::None;
    float Base = 0.0f;
    float K1 = 0.0f;
    float K2 = 0.0f;
    /// 0 = no cap.
    std::int32_t LevelCap = 0;
    bool Round = false;
    std::int32_t Digits = 0;

    int GetLevelCap() const override { return LevelCap; }

    /// The row's value at `level`, computed in single precision. Rounding: none when `Round` is false;
    /// `Digits` decimals with halves away from zero when `Digits` > 0; otherwise the nearest integer with
    /// halves to even, unless `dontRound`.
    double GetValue(int level, bool dontRound) const override;
    /// As above with `value` as the start value in place of `Base` (a car's base stat or price).
    double GetValue(int level, double value, bool dontRound) const;
    /// The level value cut to its leading group of three digits (1234567 -> 1000000).
    double GetRoundedValue(int level) const;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&Progression::Type>("Type"),
            engine::Field<&Progression::Base>("Base"),
            engine::Field<&Progression::K1>("K1"),
            engine::Field<&Progression::K2>("K2"),
            engine::Field<&Progression::LevelCap>("LevelCap"),
            engine::Field<&Progression::Round>("Round"),
            engine::Field<&Progression::Digits>("Digits"),
        };
    }

private:
    float LevelSteps(int level) const;
    double Rounded(float value, bool dontRound) const;
};

}  // namespace game
