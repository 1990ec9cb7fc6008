#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"
#include "game/numbers/GameParamType.h"

namespace game {

/// The kind of a visible, upgradable part of a car body. The member's name followed by a step number is the
/// key of the part's mesh in the catalogue ("BuggyBump3").
enum class CarComponent : std::int32_t {
    None = 0,
    BuggyBump = 1,
    BuggySpike = 2,
    BuggyGun = 3,
    BuggyTube = 4,
    PickUpBump = 5,
    PickUpSpike = 6,
    PickUpGun = 7,
    PickUpTube = 8,
    PickUpEngine = 9,
    TruckGunForward = 10,
    TruckGunBackward = 11,
    TruckSpike = 12,
    TruckBump = 13,
    TruckEngine = 14,
    TruckPlane = 15,
};

template <>
struct EnumInfo<CarComponent> {
    static constexpr std::array<EnumMember<CarComponent>, 16> MEMBERS{{
        {CarComponent::None, "None"},
        {CarComponent::BuggyBump, "BuggyBump"},
        {CarComponent::BuggySpike, "BuggySpike"},
        {CarComponent::BuggyGun, "BuggyGun"},
        {CarComponent::BuggyTube, "BuggyTube"},
        {CarComponent::PickUpBump, "PickUpBump"},
        {CarComponent::PickUpSpike, "PickUpSpike"},
        {CarComponent::PickUpGun, "PickUpGun"},
        {CarComponent::PickUpTube, "PickUpTube"},
        {CarComponent::PickUpEngine, "PickUpEngine"},
        {CarComponent::TruckGunForward, "TruckGunForward"},
        {CarComponent::TruckGunBackward, "TruckGunBackward"},
        {CarComponent::TruckSpike, "TruckSpike"},
        {CarComponent::TruckBump, "TruckBump"},
        {CarComponent::TruckEngine, "TruckEngine"},
        {CarComponent::TruckPlane, "TruckPlane"},
    }};
};

/// The stat a part shows and the price parameter whose level decides its step.
struct CarComponentParams {
    GameParamType Stat = GameParamType::None;
    GameParamType Price = GameParamType::None;
};

/// Bumpers show the passive power, spikes the critical chance, guns the power, tubes and the plane the
/// offline time, engines the victim spawn delay. `None` has no stat.
constexpr CarComponentParams ParamsOf(CarComponent component) {
    switch (component) {
        case CarComponent::BuggyBump:
        case CarComponent::PickUpBump:
        case CarComponent::TruckBump:
            return {GameParamType::PassivePower, GameParamType::PassivePowerPrice};
        case CarComponent::BuggySpike:
        case CarComponent::PickUpSpike:
        case CarComponent::TruckSpike:
            return {GameParamType::CriticalChance, GameParamType::CriticalChancePrice};
        case CarComponent::BuggyGun:
        case CarComponent::PickUpGun:
        case CarComponent::TruckGunForward:
        case CarComponent::TruckGunBackward:
            return {GameParamType::Power, GameParamType::PowerPrice};
        case CarComponent::BuggyTube:
        case CarComponent::PickUpTube:
        case CarComponent::TruckPlane:
            return {GameParamType::MaxOfflineTime, GameParamType::MaxOfflineTimePrice};
        case CarComponent::PickUpEngine:
        case CarComponent::TruckEngine:
            return {GameParamType::SpawnVictimDelay, GameParamType::SpawnVictimDelayPrice};
        case CarComponent::None:
            break;
    }
    return {};
}

}  // namespace game
