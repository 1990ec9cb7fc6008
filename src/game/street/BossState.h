#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// Where the one boss of the game is: not on the street (its view, if any, back in the pool) or walking it.
enum class BossState : std::int32_t { None = 0, InPool = 1, OnScene = 2 };

template <>
struct EnumInfo<BossState> {
    static constexpr std::array<EnumMember<BossState>, 3> MEMBERS{{
        {BossState::None, "None"},
        {BossState::InPool, "InPool"},
        {BossState::OnScene, "OnScene"},
    }};
};

}  // namespace game
