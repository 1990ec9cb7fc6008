#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// A bullet flies until it reaches or loses its target, then stands (`Stopped`) while its trail fades, and
/// goes back to the pool a moment later.
enum class BulletState : std::int32_t {
    None = 0,
    Fly = 1,
    Stopped = 2,
};

template <>
struct EnumInfo<BulletState> {
    static constexpr std::array<EnumMember<BulletState>, 3> MEMBERS{{
        {BulletState::None, "None"},
        {BulletState::Fly, "Fly"},
        {BulletState::Stopped, "Stopped"},
    }};
};

}  // namespace game
