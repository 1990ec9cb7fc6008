#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "game/numbers/IBoostEffect.h"

namespace game {

/// The type of every amount: money, prices, parameter values, progress targets. A double with a boost
/// multiplier, so one object reports both its unboosted (source) value and its boosted value, and an event
/// raised on every change.
///
/// Objects are shared by reference (`std::shared_ptr<BigNumber>`): a progress and a parameter list may
/// hold the same number. Amounts that are not finite are refused with a logged error and leave the number
/// as it was, so an overflow can never turn money into infinity.
class BigNumber {
public:
    /// Raised after every `SetValue`, `Change` and `UpdateBoostedValue`.
    engine::Event<> UpdatedEvent;

    BigNumber() = default;
    /// Implicit on purpose: a plain amount is a number wherever one is expected.
    BigNumber(double value);  // NOLINT: amounts convert implicitly, as numbers do
    virtual ~BigNumber() = default;
    BigNumber(const BigNumber&) = default;
    BigNumber& operator=(const BigNumber&) = default;

    static std::shared_ptr<BigNumber> Make(double value) { return std::make_shared<BigNumber>(value); }

    double Value() const { return _value; }
    double SourceValue() const { return _sourceValue; }
    /// The amount of the last `Change`.
    double Delta() const { return _delta; }
    /// The value rounded to the nearest integer (halves to even), saturated to the int range.
    std::int32_t IntValue() const;
    /// The multiplier's integer part, saturated to the int range.
    std::int32_t BoostK() const;

    /// Source value and value (source times the multiplier) without raising the event.
    void Init(double value);
    /// As `Init`, then raises `UpdatedEvent`.
    virtual void SetValue(double value);
    /// What `value` is worth under the current multiplier.
    virtual double GetValue(double value) const;
    /// Moves the source value and the value by the same `delta`, which is not multiplied by the boost: until
    /// the next `SetValue` or `UpdateBoostedValue` the value may differ from source times multiplier.
    /// Balance and saves are tuned to this.
    virtual void Change(double delta);
    void Change(const BigNumber& delta) { Change(delta.Value()); }
    /// Recomputes the multiplier from 1 through the boosts in ascending `Sort` order (stable), then the
    /// value from the source value; raises `UpdatedEvent`. A multiplier that is not finite is refused.
    void UpdateBoostedValue(std::span<const IBoostEffect* const> boosts);
    /// Sets the source value only: no recompute and no event.
    void SetSourceValue(double value) { _sourceValue = value; }
    /// Takes the source's source value when it differs by 1e-4 or more; the multiplier is not copied.
    void CopyFrom(const BigNumber& source);

    /// The short text form ("1.50K").
    virtual std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("_sourceValue", _sourceValue);
        v("_value", _value);
        v("_boostK", _boostK);
    }

protected:
    /// Logs and returns false for a non-finite amount; `operation` names the refused call in the log.
    bool AcceptAmount(double amount, const char* operation) const;

    double _sourceValue = 0.0;
    double _value = 0.0;
    double _boostK = 1.0;
    double _delta = 0.0;
};

}  // namespace game
