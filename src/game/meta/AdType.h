#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The places that offer a rewarded video. The numbers go to the analytics, so they are fixed; the members that
/// no window offers are kept for those reports.
enum class AdType : std::int32_t {
    None = 0,
    GlobalDoubleIncome = 1,  // the video boost window: runs the double-income boost
    Hard = 2,
    FreeBox = 3,        // the store's free box: opens one box
    AdStoreHard = 4,    // the store's video crystals offer
    AdOfferHard = 5,    // the helicopter's crystals
    AdOfferTokens = 6,  // the helicopter's tokens
    AdOfferSkulls = 7,  // the helicopter's skulls
    ReturnToGame = 8,   // the welcome-back window: the time-away money once more
    Spin = 9,
    x10Income = 10,
    UnblockBuilding = 11,
};

template <>
struct EnumInfo<AdType> {
    static constexpr std::array<EnumMember<AdType>, 12> MEMBERS{{
        {AdType::None, "None"},
        {AdType::GlobalDoubleIncome, "GlobalDoubleIncome"},
        {AdType::Hard, "Hard"},
        {AdType::FreeBox, "FreeBox"},
        {AdType::AdStoreHard, "AdStoreHard"},
        {AdType::AdOfferHard, "AdOfferHard"},
        {AdType::AdOfferTokens, "AdOfferTokens"},
        {AdType::AdOfferSkulls, "AdOfferSkulls"},
        {AdType::ReturnToGame, "ReturnToGame"},
        {AdType::Spin, "Spin"},
        {AdType::x10Income, "x10Income"},
        {AdType::UnblockBuilding, "UnblockBuilding"},
    }};
};

}  // namespace game
