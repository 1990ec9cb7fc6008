#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/numbers/BigNumber.h"
#include "game/numbers/GameParamType.h"

namespace game {

/// A number tagged with what it is and carrying an upgrade level: currencies, counters, upgradeable stats
/// and their prices are all parameters.
///
/// Held by shared pointer in the region store's lists and written to the save field by field. The level
/// cap and next-level value come from the balance's progression row of the type (see
/// `IParamProgressions`); a type without a row has no cap.
class GameParam : public BigNumber {
public:
    /// Raised by every `IncLevel` and `SetLevel`, and by `CopyFrom` when the level differs.
    engine::Event<> LevelChanged;

    GameParam() : GameParam(GameParamType::None) {}
    explicit GameParam(GameParamType type) : _type(type) {}
    /// Level 1 and `value`, without raising the event.
    GameParam(GameParamType type, double value) : BigNumber(value), _type(type) {}

    GameParamType Type() const { return _type; }
    std::int32_t Level() const { return _level; }
    bool IsTrue() const { return Value() > 0; }
    bool IsFalse() const { return !(Value() > 0); }

    void IncLevel();
    /// Also raises `LevelChanged` when the level does not change.
    void SetLevel(std::int32_t level);
    using BigNumber::CopyFrom;
    /// The number's `CopyFrom`, then the source's level if it differs.
    void CopyFrom(const GameParam& source);

    /// The balance cap of the type's level; 0 = no cap.
    int GetLevelCap() const;
    bool IsCap() const;
    /// The value at the next level: the current value without a balance row or at the cap.
    double GetNextLvlValue() const;

    /// "(Soft: 1500)".
    std::string ToString() const override;

    template <class V>
    void Visit(V& v) {
        BigNumber::Visit(v);
        v("_type", _type);
        v("_level", _level);
    }

private:
    GameParamType _type = GameParamType::None;
    std::int32_t _level = 1;
};

}  // namespace game
