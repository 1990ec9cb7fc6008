#pragma once

#include <memory>
#include <vector>

#include "game/numbers/BigNumber.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/GameProgress.h"

namespace game {

/// The levelled parameters and progress timers a store keeps, found by their type: the lists a street's
/// data set and the game-wide store share. The lists are saved by their owners under `_params` and
/// `_progresses`; the first entry of a type is the one that counts.
class ParamLists {
public:
    std::shared_ptr<GameProgress> CreateProgress(GameParamType type, std::shared_ptr<BigNumber> target, bool looped);

    /// The first parameter of `type`, or null.
    std::shared_ptr<GameParam> FindParam(GameParamType type) const;
    bool HasParam(GameParamType type) const { return FindParam(type) != nullptr; }
    std::shared_ptr<GameProgress> GetProgress(GameParamType type) const;
    const std::vector<std::shared_ptr<GameParam>>& Params() const { return _params; }
    const std::vector<std::shared_ptr<GameProgress>>& Progresses() const { return _progresses; }

protected:
    ParamLists() = default;
    ~ParamLists() = default;

    /// The first parameter of `type`; when there is none and `create`, a new one (level 1, value 0) is
    /// appended and returned, otherwise null.
    std::shared_ptr<GameParam> FindOrAddParam(GameParamType type, bool create);
    /// The types of all parameters, in list order.
    std::vector<GameParamType> ParamTypes() const;

    std::vector<std::shared_ptr<GameParam>> _params;
    std::vector<std::shared_ptr<GameProgress>> _progresses;
};

}  // namespace game
