#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// What a value popup shows: `Soft` and `Damage` write "+value", `Damage` also scatters the popup a little
/// around the hit so a burst of hits does not stack into one label; `None` keeps the label's text. It sits
/// below the street because the street tells which kind of number it shows (`StreetEvents`).
enum class PopupValueType : std::int32_t { None = 0, Soft = 1, Damage = 2 };

template <>
struct EnumInfo<PopupValueType> {
    static constexpr std::array<EnumMember<PopupValueType>, 3> MEMBERS{{
        {PopupValueType::None, "None"},
        {PopupValueType::Soft, "Soft"},
        {PopupValueType::Damage, "Damage"},
    }};
};

}  // namespace game
