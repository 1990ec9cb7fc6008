#pragma once

#include <array>

#include "game/core/EnumTools.h"

namespace game {

/// What a pickable collider on the street belongs to. The finger's fire request aims at everything but the
/// boss, which is hit by taps and swipes instead.
enum class ModelSelectionType {
    None = 0,
    Zombie = 1,
    Boss = 2,
    Box = 3,
};

template <>
struct EnumInfo<ModelSelectionType> {
    static constexpr std::array<EnumMember<ModelSelectionType>, 4> MEMBERS{{
        {ModelSelectionType::None, "None"},
        {ModelSelectionType::Zombie, "Zombie"},
        {ModelSelectionType::Boss, "Boss"},
        {ModelSelectionType::Box, "Box"},
    }};
};

}  // namespace game
