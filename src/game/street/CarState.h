#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// What the player's car is doing on the street. Braking reads as `Breaking` for one second, then the car
/// stands (`Stop`) with its wheels still.
enum class CarState : std::int32_t {
    None = 0,
    Drive = 1,
    Stop = 2,
    Breaking = 3,
};

template <>
struct EnumInfo<CarState> {
    static constexpr std::array<EnumMember<CarState>, 4> MEMBERS{{
        {CarState::None, "None"},
        {CarState::Drive, "Drive"},
        {CarState::Stop, "Stop"},
        {CarState::Breaking, "Breaking"},
    }};
};

}  // namespace game
