#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The kinds of short effect the game can play. The street plays `Blood` on every kill and every accepted
/// boss touch; the others exist for the interface and the water streets and no rule plays them yet.
enum class GameEffectType : std::int32_t {
    Tap = 0,
    Blood = 1,
    Light = 2,
    Raptor = 3,
    WaterSplash = 4,
};

template <>
struct EnumInfo<GameEffectType> {
    static constexpr std::array<EnumMember<GameEffectType>, 5> MEMBERS{{
        {GameEffectType::Tap, "Tap"},
        {GameEffectType::Blood, "Blood"},
        {GameEffectType::Light, "Light"},
        {GameEffectType::Raptor, "Raptor"},
        {GameEffectType::WaterSplash, "WaterSplash"},
    }};
};

}  // namespace game
