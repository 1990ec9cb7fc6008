#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The notable moments the game announces on the event bus (`AppEventsProvider`) for analytics and the
/// tutorial. The numbering is fixed (12 and 13 are free); members that nothing raises are kept so that
/// listeners and reports keep their numbers.
enum class GameEvents : std::int32_t {
    None = 0,
    TutorialStepFinished = 1,  // tutorial id (int), step index (int)
    PlayTime = 2,
    RewardVideoAdError = 3,    // failure kind ("Load" or "Display"), code (int)
    RewardVideoAdStarted = 4,  // ad placement, 0
    RewardVideoAdShowed = 5,   // ad placement
    Rewarded_10 = 6,
    Rewarded_20 = 7,
    RV10_d0 = 8,
    RV20_d0 = 9,
    Timer = 10,  // minute (int), session (int); or day (int), play minutes (int), session (int)
    Timer24 = 11,
    TaskReceived = 14,  // task id (int)
    TaskFinished = 15,  // region (int), task id (int)
    IncRegion = 16,
    UnlockBuilding = 17,
    TakeBuilding = 18,
    UpgradeBuilding = 19,
    BuyAutoCollect = 20,
    UpgradeCard = 21,  // card id (int)
    SpawnMarauders = 22,
    CollectSoft = 23,  // amount (double)
    CollectTokens = 24,
    BuildingLevels = 25,
    OpenBox = 26,  // boxes opened (int)
    Rate_us = 27,  // 0 when closed, else the stars chosen (1-5)
    FirstKill = 28,
    FirstUpgrade = 29,
    FirstPurchase = 30,
    FirstItem = 31,
};

template <>
struct EnumInfo<GameEvents> {
    static constexpr std::array<EnumMember<GameEvents>, 30> MEMBERS{{
        {GameEvents::None, "None"},
        {GameEvents::TutorialStepFinished, "TutorialStepFinished"},
        {GameEvents::PlayTime, "PlayTime"},
        {GameEvents::RewardVideoAdError, "RewardVideoAdError"},
        {GameEvents::RewardVideoAdStarted, "RewardVideoAdStarted"},
        {GameEvents::RewardVideoAdShowed, "RewardVideoAdShowed"},
        {GameEvents::Rewarded_10, "Rewarded_10"},
        {GameEvents::Rewarded_20, "Rewarded_20"},
        {GameEvents::RV10_d0, "RV10_d0"},
        {GameEvents::RV20_d0, "RV20_d0"},
        {GameEvents::Timer, "Timer"},
        {GameEvents::Timer24, "Timer24"},
        {GameEvents::TaskReceived, "TaskReceived"},
        {GameEvents::TaskFinished, "TaskFinished"},
        {GameEvents::IncRegion, "IncRegion"},
        {GameEvents::UnlockBuilding, "UnlockBuilding"},
        {GameEvents::TakeBuilding, "TakeBuilding"},
        {GameEvents::UpgradeBuilding, "UpgradeBuilding"},
        {GameEvents::BuyAutoCollect, "BuyAutoCollect"},
        {GameEvents::UpgradeCard, "UpgradeCard"},
        {GameEvents::SpawnMarauders, "SpawnMarauders"},
        {GameEvents::CollectSoft, "CollectSoft"},
        {GameEvents::CollectTokens, "CollectTokens"},
        {GameEvents::BuildingLevels, "BuildingLevels"},
        {GameEvents::OpenBox, "OpenBox"},
        {GameEvents::Rate_us, "Rate_us"},
        {GameEvents::FirstKill, "FirstKill"},
        {GameEvents::FirstUpgrade, "FirstUpgrade"},
        {GameEvents::FirstPurchase, "FirstPurchase"},
        {GameEvents::FirstItem, "FirstItem"},
    }};
};

}  // namespace game
