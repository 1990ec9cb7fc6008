#pragma once

#include <array>

#include "game/core/EnumTools.h"

namespace game {

/// Reasons for the street to ignore the finger, kept as bit flags by the scene interaction model: a window
/// open above the HUD ignores everything; the tutorial ignores taps or drags while it points at a button.
enum class InteractionFlags {
    None = 0,
    WindowOpened = 1,
    IgnoreSceneTaps = 2,
    IgnoreSceneDrag = 4,
    IgnoreUnitSpeedBoost = 8,
};

template <>
struct EnumInfo<InteractionFlags> {
    static constexpr std::array<EnumMember<InteractionFlags>, 5> MEMBERS{{
        {InteractionFlags::None, "None"},
        {InteractionFlags::WindowOpened, "WindowOpened"},
        {InteractionFlags::IgnoreSceneTaps, "IgnoreSceneTaps"},
        {InteractionFlags::IgnoreSceneDrag, "IgnoreSceneDrag"},
        {InteractionFlags::IgnoreUnitSpeedBoost, "IgnoreUnitSpeedBoost"},
    }};
};

}  // namespace game
