#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

/// The game's unlock flags, one bit each. The bits are saved as a number, so the values never change;
/// members marked unused are kept so that old saves keep their meaning.
enum class GameFlag : std::int32_t {
    None = 0,
    TutorialFinished = 1,
    DoubleIncomeButton = 4,
    DailyRewardUnlocked = 8,
    StoreUnlocked = 16,
    SpinUnlocked = 32,  // unused
    CardsUnlocked = 64,
    CrownUnlocked = 128,
    TaskCards = 256,
    RunFromTutorial = 512,  // unused
    RandomTasks = 1024,
    BuyingCardPartsUnlocked = 2048,
    FirstKill = 8192,      // unused
    FirstUpgrade = 16384,  // unused
    ItemsStoreUnlocked = 32768,
    PassivePower = 65536,
    FirstReward = 131072,  // the second street's welcome gifts were given
    ThirdStreetWelcomed = 262144,
    FourthStreetWelcomed = 524288,
};

template <>
struct EnumInfo<GameFlag> {
    static constexpr std::array<EnumMember<GameFlag>, 19> MEMBERS{{
        {GameFlag::None, "None"},
        {GameFlag::TutorialFinished, "TutorialFinished"},
        {GameFlag::DoubleIncomeButton, "DoubleIncomeButton"},
        {GameFlag::DailyRewardUnlocked, "DailyRewardUnlocked"},
        {GameFlag::StoreUnlocked, "StoreUnlocked"},
        {GameFlag::SpinUnlocked, "SpinUnlocked"},
        {GameFlag::CardsUnlocked, "CardsUnlocked"},
        {GameFlag::CrownUnlocked, "CrownUnlocked"},
        {GameFlag::TaskCards, "TaskCards"},
        {GameFlag::RunFromTutorial, "RunFromTutorial"},
        {GameFlag::RandomTasks, "RandomTasks"},
        {GameFlag::BuyingCardPartsUnlocked, "BuyingCardPartsUnlocked"},
        {GameFlag::FirstKill, "FirstKill"},
        {GameFlag::FirstUpgrade, "FirstUpgrade"},
        {GameFlag::ItemsStoreUnlocked, "ItemsStoreUnlocked"},
        {GameFlag::PassivePower, "PassivePower"},
        {GameFlag::FirstReward, "FirstReward"},
        {GameFlag::ThirdStreetWelcomed, "ThirdStreetWelcomed"},
        {GameFlag::FourthStreetWelcomed, "FourthStreetWelcomed"},
    }};
};

}  // namespace game
