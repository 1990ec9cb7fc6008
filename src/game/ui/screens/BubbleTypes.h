#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The kinds of reward a burst of resource bubbles can show. The member names are part of the sprite keys
/// ("IconSoft", "IconHard", ...), so they are not renamed.
enum class BubbleTypes : std::int32_t { Soft = 0, Hard = 1, Potion = 2, Card = 3, Box = 4, Skull = 5, Star = 6 };

template <>
struct EnumInfo<BubbleTypes> {
    static constexpr std::array<EnumMember<BubbleTypes>, 7> MEMBERS{{
        {BubbleTypes::Soft, "Soft"},
        {BubbleTypes::Hard, "Hard"},
        {BubbleTypes::Potion, "Potion"},
        {BubbleTypes::Card, "Card"},
        {BubbleTypes::Box, "Box"},
        {BubbleTypes::Skull, "Skull"},
        {BubbleTypes::Star, "Star"},
    }};
};

}  // namespace game
