/*
 * Changes a parameter's level and answers questions about its cap and next value. The level is
 * stored before `LevelChanged` is raised, so a handler already reads the new one. The balance row
 * is looked up again through `IParamProgressions::FindRow` on each call, so the answers follow the
 * table registered in the current context.
 */
#include "game/numbers/GameParam.h"

#include <limits>

#include "game/core/EnumTools.h"
#include "game/core/Numeric.h"
#include "game/numbers/IParamProgressions.h"

namespace game {

void GameParam::IncLevel() {
    // At the largest int32 the level stays put instead of overflowing, but the event is still
    // raised.
    if (_level < std::numeric_limits<std::int32_t>::max()) ++_level;
    LevelChanged.Invoke();
}

void GameParam::SetLevel(std::int32_t level) {
    _level = level;
    LevelChanged.Invoke();
}

void GameParam::CopyFrom(const GameParam& source) {
    BigNumber::CopyFrom(source);
    if (_level == source._level) return;
    _level = source._level;
    LevelChanged.Invoke();
}

int GameParam::GetLevelCap() const {
    const ParamProgression* row = IParamProgressions::FindRow(_type);
    return row != nullptr ? row->GetLevelCap() : 0;
}

bool GameParam::IsCap() const {
    const int cap = GetLevelCap();
    return cap != 0 && _level >= cap;
}

double GameParam::GetNextLvlValue() const {
    const ParamProgression* row = IParamProgressions::FindRow(_type);
    if (row == nullptr) return Value();
    const int cap = row->GetLevelCap();
    if (cap > 0 && cap == _level) return Value();
    // `_level + 1` below would overflow a signed integer here, which is undefined behaviour.
    if (_level == std::numeric_limits<std::int32_t>::max()) return Value();
    return row->GetValue(_level + 1, false);
}

std::string GameParam::ToString() const {
    // Appended piece by piece: g++ 12 at -O3 misreads `"(" + std::string` as an overlapping copy.
    std::string text = "(";
    text += EnumName(_type);
    text += ": ";
    text += Numeric::ShortestText(Value());
    text += ")";
    return text;
}

}  // namespace game
