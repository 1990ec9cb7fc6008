#pragma once

#include <memory>
#include <utility>

#include "game/numbers/BigNumber.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Progress.h"

namespace game {

/// A progress tagged with a parameter type, so region stores and saves can look it up by type. A timer is
/// a `GameProgress` of type `Timer` whose target is seconds and whose owner adds each frame's time.
///
/// Owned by shared pointer like every progress; see `Progress` for the lifecycle.
class GameProgress : public Progress {
public:
    GameProgress() = default;
    GameProgress(GameParamType type, std::shared_ptr<BigNumber> target, bool looped)
        : Progress(std::move(target), looped), _type(type) {}
    GameProgress(GameParamType type, std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target, bool looped)
        : Progress(std::move(current), std::move(target), looped), _type(type) {}
    /// A view of two numbers, of type `None`.
    GameProgress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target)
        : Progress(std::move(current), std::move(target)) {}
    /// A new timer of N seconds is `GameProgress(GameParamType::Timer, N, false)`.
    GameProgress(GameParamType type, double target, bool looped) : Progress(target, looped), _type(type) {}

    GameParamType Type() const { return _type; }

    template <class V>
    void Visit(V& v) {
        Progress::Visit(v);
        v("_type", _type);
    }

private:
    GameParamType _type = GameParamType::None;
};

}  // namespace game
