#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/BaseModel.h"
#include "game/core/FlagsContainer.h"
#include "game/core/GameFlag.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/numbers/ICarLevelSource.h"
#include "game/state/GameData.h"

namespace game {

class GameBalance;

/// The game-wide store under the central game model: play time, sessions and daily timers, the unlock
/// flags, every street's data set and the one in play, and actions postponed to the next update.
///
/// A model, created during loading with the others: `Init` takes the balance, `Start` (end of loading)
/// recomputes the game-wide levelled parameters, `Update` runs the postponed actions. The save restores it
/// through `CopyFrom` after reading a snapshot, whose hooks carry the flags.
class GameModelBase : public BaseModel, public ParamLists, public ICarLevelSource {
public:
    using Action = std::function<void()>;

    FlagsContainer<GameFlag> Flags;
    /// Set in `Init`.
    std::shared_ptr<const GameBalance> Balance;

    BaseModel* Init() override;
    BaseModel* Start() override;
    void Update(float deltaTime) override;

    /// Runs `action` at the start of the next update; actions queued while the queue runs, run with it.
    void PostponeAction(Action action) { _actionsQueue.push_back(std::move(action)); }

    /// The first data set becomes current; without any, street 1 is created with the standard set.
    void InitGameData();
    /// -1: the first data set. Otherwise the data set of street `region`, created with the standard set
    /// (its street goal resolved by the street's row) when it is new.
    void SetGameData(std::int32_t region);
    /// The current data set's street; without one the first data set's; without any, 0.
    std::int32_t GetCurrentRegion() const;
    const std::shared_ptr<GameData>& CurrentData() const { return _currentData; }
    const std::vector<std::shared_ptr<GameData>>& Datas() const { return _datas; }
    /// The current data set's car level; null without a data set.
    std::shared_ptr<GameParam> CurrentCarLevel() const override {
        return _currentData ? _currentData->FindParam(GameParamType::CarLevel) : nullptr;
    }

    /// As the data set's, but every parameter made here listens to its level.
    std::shared_ptr<GameParam> CreateParam(GameParamType type, double baseValue, bool updateParamValue);
    virtual std::shared_ptr<GameParam> GetParam(GameParamType type, bool createIfNotExists);
    virtual std::vector<GameParamType> GetCurrentParams() const;

    /// With a progression row of the parameter's type, its value becomes the row's value at its level.
    void UpdateParamValue(GameParam& param);

    /// Merges the game-wide lists, rebuilds the data sets from the source's (the first becomes current)
    /// and takes its flags.
    void CopyFrom(const GameModelBase& source);

    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();

    template <class V>
    void Visit(V& v) {
        v("IsRaycasted", IsRaycasted);
        v("_serializedFlags", _serializedFlags);
        v("_params", _params);
        v("_progresses", _progresses);
        v("_datas", _datas);
    }

protected:
    GameFlag _serializedFlags = GameFlag::None;
    std::vector<std::shared_ptr<GameData>> _datas;
    std::shared_ptr<GameData> _currentData;

private:
    void ListenToLevel(const std::shared_ptr<GameParam>& param);

    std::deque<Action> _actionsQueue;
    struct LevelListener {
        const GameParam* param;
        engine::Event<>::Subscription subscription;
    };
    std::vector<LevelListener> _levelListeners;
};

}  // namespace game
