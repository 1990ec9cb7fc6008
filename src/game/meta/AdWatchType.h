#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// How one rewarded video ended, as the video service answers it (by number). `Watched` and `Clicked` both pay.
enum class AdWatchType : std::int32_t { Watched = 0, Clicked = 1, Canceled = 2, ErrorLoaded = 3, ErrorDisplay = 4 };

template <>
struct EnumInfo<AdWatchType> {
    static constexpr std::array<EnumMember<AdWatchType>, 5> MEMBERS{{
        {AdWatchType::Watched, "Watched"},
        {AdWatchType::Clicked, "Clicked"},
        {AdWatchType::Canceled, "Canceled"},
        {AdWatchType::ErrorLoaded, "ErrorLoaded"},
        {AdWatchType::ErrorDisplay, "ErrorDisplay"},
    }};
};

}  // namespace game
