#pragma once

namespace game {

/// What a number needs from a boost to recompute its multiplier: the boost's place in the chain and what
/// it makes of the multiplier so far (an active boost multiplies it, any other returns it unchanged).
///
/// Implemented by the boosts; a number only borrows them for the duration of `UpdateBoostedValue`.
class IBoostEffect {
public:
    virtual ~IBoostEffect() = default;
    /// Boosts apply in ascending order of this key; equal keys keep the order they were given in.
    virtual int Sort() const = 0;
    virtual double GetBoostedValue(double running) const = 0;
};

}  // namespace game
