#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/EnumTools.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/Reward.h"

namespace game {

enum class TaskState : std::int32_t { None = 0, InProgress = 1, Completed = 2, Finished = 3 };

template <>
struct EnumInfo<TaskState> {
    static constexpr std::array<EnumMember<TaskState>, 4> MEMBERS{{
        {TaskState::None, "None"},
        {TaskState::InProgress, "InProgress"},
        {TaskState::Completed, "Completed"},
        {TaskState::Finished, "Finished"},
    }};
};

/// The stored progress of one task of a street: a plain persisted record kept in the street's data set
/// and written into the save. The task handlers fill and read it; the data set only carries the list.
struct TaskStatus {
    std::int32_t _id = 0;
    std::int32_t _region = 0;
    TaskType _type = TaskType::None;
    TaskState _state = TaskState::None;
    double _currentCount = 0.0;
    double _needCount = 0.0;
    std::string _param;
    std::int32_t _value = 0;
    float _completedCount = 0.0f;
    Reward _reward;

    template <class V>
    void Visit(V& v) {
        v("_id", _id);
        v("_region", _region);
        v("_type", _type);
        v("_state", _state);
        v("_currentCount", _currentCount);
        v("_needCount", _needCount);
        v("_param", _param);
        v("_value", _value);
        v("_completedCount", _completedCount);
        v("_reward", _reward);
    }
};

}  // namespace game
