#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The firing state of a weapon: the car's turret aims after its start and shoots after its first shot; a
/// soldier's gun shoots from its `Init` until it is taken off (`None`).
enum class GunState : std::int32_t {
    None = 0,
    Rotate = 1,
    Aim = 2,
    Shooting = 3,
    BossShooting = 4,
};

template <>
struct EnumInfo<GunState> {
    static constexpr std::array<EnumMember<GunState>, 5> MEMBERS{{
        {GunState::None, "None"},
        {GunState::Rotate, "Rotate"},
        {GunState::Aim, "Aim"},
        {GunState::Shooting, "Shooting"},
        {GunState::BossShooting, "BossShooting"},
    }};
};

}  // namespace game
