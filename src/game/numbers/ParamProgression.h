#pragma once

namespace game {

/// What a parameter needs from the balance row that levels its type: the level cap and the value at a
/// level.
///
/// Implemented by the balance's progression rows, which own the formula; the parameter only asks.
class ParamProgression {
public:
    virtual ~ParamProgression() = default;
    /// The highest level; 0 = no cap.
    virtual int GetLevelCap() const = 0;
    virtual double GetValue(int level, bool dontRound) const = 0;
};

}  // namespace game
