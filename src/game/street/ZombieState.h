#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// What a zombie is doing. The game enters `Run` (a single zombie chasing the car), `Horde` (a member
/// carried by its horde) and `Die`; `Waiting` and `Hooked` keep their numbers but are never entered.
enum class ZombieState : std::int32_t {
    None = 0,
    Waiting = 1,
    Run = 2,
    Die = 3,
    Hooked = 4,
    Horde = 5,
};

template <>
struct EnumInfo<ZombieState> {
    static constexpr std::array<EnumMember<ZombieState>, 6> MEMBERS{{
        {ZombieState::None, "None"},
        {ZombieState::Waiting, "Waiting"},
        {ZombieState::Run, "Run"},
        {ZombieState::Die, "Die"},
        {ZombieState::Hooked, "Hooked"},
        {ZombieState::Horde, "Horde"},
    }};
};

}  // namespace game
