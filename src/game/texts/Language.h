#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The languages of the game's texts. A language's value is also the index of its text in every
/// localization entry; `None` means no language has been applied yet.
enum class Language : std::int32_t {
    None = -1,
    Ru = 0,
    En = 1,
};

template <>
struct EnumInfo<Language> {
    static constexpr std::array<EnumMember<Language>, 3> MEMBERS{{
        {Language::None, "None"},
        {Language::Ru, "Ru"},
        {Language::En, "En"},
    }};
};

}  // namespace game
