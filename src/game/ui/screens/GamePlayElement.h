#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The HUD pieces other screens and the tutorial may find, hide, show or lift above a window. A piece is
/// marked by a `GamePlayElementUI` carrying its member; nothing outside the HUD addresses a piece otherwise.
enum class GamePlayElement : std::int32_t {
    None = 0,
    SoftCurrency = 1,
    PotionCurrency = 2,
    HardCurrency = 3,
    SettingsButton = 4,
    Progression = 5,
    TaskCard = 6,
    CardsButton = 7,
    StoreButton = 8,
    VideoBoostButton = 9,
    SpinButton = 10,
    DailyRewards = 11,
    TaskCards = 12,
    DailyAdStatus = 13,
    BackButton = 14,
    BottomButtons = 15,
    NewRegionButton = 16,
    StartOffer = 17,
    CastleButton = 18,
};

template <>
struct EnumInfo<GamePlayElement> {
    static constexpr std::array<EnumMember<GamePlayElement>, 19> MEMBERS{{
        {GamePlayElement::None, "None"},
        {GamePlayElement::SoftCurrency, "SoftCurrency"},
        {GamePlayElement::PotionCurrency, "PotionCurrency"},
        {GamePlayElement::HardCurrency, "HardCurrency"},
        {GamePlayElement::SettingsButton, "SettingsButton"},
        {GamePlayElement::Progression, "Progression"},
        {GamePlayElement::TaskCard, "TaskCard"},
        {GamePlayElement::CardsButton, "CardsButton"},
        {GamePlayElement::StoreButton, "StoreButton"},
        {GamePlayElement::VideoBoostButton, "VideoBoostButton"},
        {GamePlayElement::SpinButton, "SpinButton"},
        {GamePlayElement::DailyRewards, "DailyRewards"},
        {GamePlayElement::TaskCards, "TaskCards"},
        {GamePlayElement::DailyAdStatus, "DailyAdStatus"},
        {GamePlayElement::BackButton, "BackButton"},
        {GamePlayElement::BottomButtons, "BottomButtons"},
        {GamePlayElement::NewRegionButton, "NewRegionButton"},
        {GamePlayElement::StartOffer, "StartOffer"},
        {GamePlayElement::CastleButton, "CastleButton"},
    }};
};

}  // namespace game
