/*
 * Keeps params and progresses in two lists and finds them by type, scanning from the front.
 * Results are shared with the list, so a change made through a returned pointer shows in the
 * list's object too.
 */
#include "game/state/ParamLists.h"

namespace game {

// Does not look for an existing progress: a second one of the same type is appended, and
// `GetProgress` still returns the first.
std::shared_ptr<GameProgress> ParamLists::CreateProgress(GameParamType type, std::shared_ptr<BigNumber> target,
                                                         bool looped) {
    auto progress = std::make_shared<GameProgress>(type, std::move(target), looped);
    _progresses.push_back(progress);
    return progress;
}

std::shared_ptr<GameParam> ParamLists::FindParam(GameParamType type) const {
    for (const std::shared_ptr<GameParam>& param : _params) {
        if (param->Type() == type) return param;
    }
    return nullptr;
}

// Searching first keeps this method from adding a type twice; with `create` false it changes
// nothing.
std::shared_ptr<GameParam> ParamLists::FindOrAddParam(GameParamType type, bool create) {
    if (std::shared_ptr<GameParam> found = FindParam(type)) return found;
    if (!create) return nullptr;
    auto param = std::make_shared<GameParam>(type);
    _params.push_back(param);
    return param;
}

std::shared_ptr<GameProgress> ParamLists::GetProgress(GameParamType type) const {
    for (const std::shared_ptr<GameProgress>& progress : _progresses) {
        if (progress->Type() == type) return progress;
    }
    return nullptr;
}

std::vector<GameParamType> ParamLists::ParamTypes() const {
    std::vector<GameParamType> types;
    types.reserve(_params.size());
    for (const std::shared_ptr<GameParam>& param : _params)
        types.push_back(param->Type());
    return types;
}

}  // namespace game
