#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/DateTime.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/state/ParamLists.h"
#include "game/state/TaskStatus.h"

namespace game {

class GameBalance;

/// The numbers of one street run: money, upgrade levels and their prices, the street's money goal, and
/// the street number, which rises as the player completes streets. Parameters and progresses are looked
/// up by type, at most one of each; levelled parameters take their values from the balance.
///
/// Owned by the game model's list of data sets (by shared pointer, never moved: the level rule listens to
/// the parameters it holds). Built empty with its car level, filled by `CreateParam()` for a new run or by
/// `CopyFrom` from a loaded save.
class GameData : public ParamLists {
public:
    GameData() : GameData(0) {}
    /// Empty lists and a `CarLevel` of 1 (no balance update).
    explicit GameData(std::int32_t region);
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    std::int32_t Region() const { return _region; }
    std::vector<TaskStatus>& TaskStatuses() { return *_taskStatuses; }
    const std::shared_ptr<std::vector<TaskStatus>>& SharedTaskStatuses() const { return _taskStatuses; }
    /// When the player last left this data set; the minimum date until then.
    const engine::DateTime& WentBackgroundTime() const { return _wentBackgroundTime; }
    void SetWentBackgroundTime(const engine::DateTime& time) { _wentBackgroundTime = time; }

    /// The standard parameter set of a new run.
    void CreateParam();
    /// Appends a parameter of `type` holding `baseValue`; with `updateParamValue` the level rule sets its
    /// value now and again on every level change.
    std::shared_ptr<GameParam> CreateParam(GameParamType type, double baseValue, bool updateParamValue);

    /// The first parameter of `type`; when there is none and `createIfNotExists`, a new one (level 1,
    /// value 0) is appended and returned, otherwise null.
    std::shared_ptr<GameParam> GetParam(GameParamType type, bool createIfNotExists);
    /// The types of all parameters, in list order.
    std::vector<GameParamType> GetCurrentParams() const;

    /// The level rule: a parameter with a progression row takes its value at its level (car-dependent
    /// types through the car's base values, others cut to their leading three digits); without a row the
    /// value stays.
    void UpdateParamValue(GameParam& param);
    /// Back to the start of a run: start money, levels 1, the price progresses and the street goal refilled.
    void ResetParamAndProgress();
    /// Soft money back to the balance's start amount. The street number is not changed here.
    void IncRegionId(std::int32_t region);
    void IncRegion() { ++_region; }
    void ResetRegion() { _region = 1; }
    /// Merges the source's parameters and progresses into this data set, shares its task states, and
    /// makes the level rule listen to every parameter held afterwards.
    void CopyFrom(const GameData& source);
    /// Offline time changes nothing in a data set.
    void CalculateOffline() {}

    template <class V>
    void Visit(V& v) {
        v("_region", _region);
        v("_params", _params);
        v("_progresses", _progresses);
        v("_taskStatuses", *_taskStatuses);
    }

private:
    void ListenToLevel(const std::shared_ptr<GameParam>& param);
    void SetLevelOne(GameParamType type);
    void RefillProgress(GameParamType type, double value);

    std::int32_t _region = 0;
    std::shared_ptr<std::vector<TaskStatus>> _taskStatuses;
    std::shared_ptr<const GameBalance> _balance;
    engine::DateTime _wentBackgroundTime = engine::DateTime::MinValue();
    // Declared after the lists so that the subscriptions end before the parameters they listen to.
    struct LevelListener {
        const GameParam* param;
        engine::Event<>::Subscription subscription;
    };
    std::vector<LevelListener> _levelListeners;
};

}  // namespace game
