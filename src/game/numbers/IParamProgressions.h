#pragma once

#include <memory>

#include "game/numbers/GameParamType.h"
#include "game/numbers/ParamProgression.h"

namespace game {

/// The table of progression rows by parameter type, as the balance provides it.
///
/// The balance registers its table in the current `game::Context` with `Register`; parameters look their
/// rows up through `Find`. With no table registered no type has a row, which means no level cap and a
/// next-level value equal to the current value.
class IParamProgressions {
public:
    virtual ~IParamProgressions() = default;
    /// The first row of `type`, or null. The row lives as long as the table.
    virtual const ParamProgression* Find(GameParamType type) const = 0;

    /// Makes `table` the current context's table (null removes it).
    static void Register(std::shared_ptr<const IParamProgressions> table);
    /// The current context's row of `type`, or null.
    static const ParamProgression* FindRow(GameParamType type);
};

}  // namespace game
