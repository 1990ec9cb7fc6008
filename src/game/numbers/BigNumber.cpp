/*
 * Keeps an amount as a source value and a boosted value, tied by a multiplier that starts at 1.
 * The calls that change the value test their results for being finite before they write a field,
 * so a refused call leaves the number as it was and raises no event. SetValue and
 * UpdateBoostedValue bring the value back to source times multiplier, while Change moves both by
 * one step.
 */
#include "game/numbers/BigNumber.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Numeric.h"
#include "game/numbers/PrettyPrint.h"

namespace game {

namespace big_number_detail {

constexpr double COPY_TOLERANCE = 1e-4;

}  // namespace big_number_detail

BigNumber::BigNumber(double value) {
    Init(value);
}

std::int32_t BigNumber::IntValue() const {
    return Numeric::SaturatingInt32(Numeric::RoundHalfEven(_value));
}

std::int32_t BigNumber::BoostK() const {
    return Numeric::SaturatingInt32(_boostK);
}

bool BigNumber::AcceptAmount(double amount, const char* operation) const {
    if (std::isfinite(amount)) return true;
    engine::Log::Error(std::string("BigNumber.") + operation + ": refused the amount " + Numeric::ShortestText(amount) +
                       ", which is not finite; the value stays " + Numeric::ShortestText(_value));
    return false;
}

void BigNumber::Init(double value) {
    // The product is tested too, because a finite input can still overflow: 1e308 under a
    // multiplier of 10 is infinite.
    if (!AcceptAmount(value, "Init") || !AcceptAmount(_boostK * value, "Init")) return;
    _sourceValue = value;
    _value = _boostK * value;
}

void BigNumber::SetValue(double value) {
    if (!AcceptAmount(value, "SetValue") || !AcceptAmount(_boostK * value, "SetValue")) return;
    _sourceValue = value;
    _value = _boostK * value;
    UpdatedEvent.Invoke();
}

double BigNumber::GetValue(double value) const {
    return _boostK * value;
}

void BigNumber::Change(double delta) {
    if (!AcceptAmount(delta, "Change") || !AcceptAmount(_value + delta, "Change") ||
        !AcceptAmount(_sourceValue + delta, "Change")) {
        return;
    }
    _delta = delta;
    // With source 100, multiplier 2 and value 200, a delta of 50 gives 150 and 250; recomputing
    // with the same boosts then gives 300.
    _sourceValue += delta;
    _value += delta;
    UpdatedEvent.Invoke();
}

void BigNumber::UpdateBoostedValue(std::span<const IBoostEffect* const> boosts) {
    std::vector<const IBoostEffect*> ordered(boosts.begin(), boosts.end());
    // Nulls must go before the sort, whose comparison dereferences both pointers.
    std::erase(ordered, nullptr);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const IBoostEffect* a, const IBoostEffect* b) { return a->Sort() < b->Sort(); });
    // Starting from 1 and not from the old multiplier keeps repeated calls from compounding; an
    // empty list resets it to 1.
    double multiplier = 1.0;
    for (const IBoostEffect* boost : ordered)
        multiplier = boost->GetBoostedValue(multiplier);
    if (!AcceptAmount(multiplier, "UpdateBoostedValue") ||
        !AcceptAmount(_sourceValue * multiplier, "UpdateBoostedValue")) {
        return;
    }
    _boostK = multiplier;
    _value = _sourceValue * _boostK;
    UpdatedEvent.Invoke();
}

void BigNumber::CopyFrom(const BigNumber& source) {
    if (std::fabs(_sourceValue - source._sourceValue) < big_number_detail::COPY_TOLERANCE) return;
    SetValue(source._sourceValue);
}

std::string BigNumber::ToString() const {
    return PrettyPrint::ToFormattedString(_value, "0.##");
}

}  // namespace game
