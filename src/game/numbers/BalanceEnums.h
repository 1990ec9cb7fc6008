/*
 * Defines the kinds that balance rows refer to by name or number, and gives each enumeration a
 * compile-time `EnumInfo` table that pairs its members with their text. The enumeration and its
 * table are separate lists that must be changed together: a new member takes an unused number, a
 * line in the table and a higher array count. Zero is what a record field holds before a row fills
 * it; it means `None` everywhere except in `CardQuality`, where it is a real quality.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/core/EnumTools.h"

namespace game {

// The enumerations that balance rows name. Sheets write the members by name (any letter case) or by
// number, saves and the asset store them by number, so the values never change.

/// The zombie look of a street.
enum class ZombieType : std::int32_t { None = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5, Sixth = 6 };

/// The car body; every car level names one.
enum class CarType : std::int32_t { None = 0, Buggy = 1, PickUp = 2, Truck = 3 };

/// The gun a soldier carries at a gun level.
enum class GunType : std::int32_t { None = 0, Rifle = 1, Carbine = 2, Smg = 3, HeavySmg = 4, GrenadeLauncher = 5 };

// The table below spells the text `Standart` in the same way, so a sheet that names this kind has
// to write it with the final t.
enum class SoldierType : std::int32_t { None = 0, Standart = 1, Helmet = 2 };

// There is no `None` here: a card row that leaves its quality unset keeps 0 and so counts as
// `Common`.
enum class CardQuality : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// A dealt `DailyChallenge` is saved with this type, so renumbering a member would turn a player's
// running challenge into another kind.
enum class ChallengeType : std::int32_t {
    None = 0,
    KillBoss = 1,
    KillSimpleVictim = 2,
    KillBigVictim = 3,
    CollectBoxes = 4,
    EarnSoft = 5,
    KillSquad = 6,
};

// Shared by the scripted `Tasks` rows and the weighted `RandomTask` rows, so a change to a member
// affects both.
enum class TaskType : std::int32_t {
    None = 0,
    TakeBuilding = 1,
    UpgradeBuilding = 2,
    BuyAutoCollect = 3,
    UpgradeCard = 4,
    CollectSoft = 5,
    CollectPotions = 6,
    BuildingLevels = 7,
    OpenBox = 8,
};

/// What a task does when it starts, completes or is finished.
enum class TaskAction : std::int32_t {
    // The default of all three action fields of a `Tasks` row, so a row names only the moments at
    // which something should happen.
    None = 0,
    SetFlagRandomTasks = 1,
    RunOffer = 2,
    RunTutorialFirstRegion = 3,
    SetFlagCrown = 4,
    SetFlagVideoBoost = 5,
    SetFlagDailyReward = 6,
    RateGame = 7,
};

enum class PropType : std::int32_t { None = 0, Box1 = 1, Box2 = 2, Box3 = 3, Box4 = 4, Box5 = 5 };

// The order of bosses comes from `BossList`, not from these numbers; the validator requires
// `Chain` to be the last entry there.
enum class BossType : std::int32_t { None = 0, Toxic = 1, Mummy = 2, Farm = 3, Chain = 4 };

// The specialisation sits in the same header as its enumeration because it must be declared before
// any code makes the compiler instantiate `EnumInfo` for that type.
template <>
struct EnumInfo<ZombieType> {
    // The count includes `None`: values 0 to 6 make 7 entries. A count that is too small does not
    // compile, but one that is too large does, and leaves default entries at the end.
    static constexpr std::array<EnumMember<ZombieType>, 7> MEMBERS{{
        {ZombieType::None, "None"},
        {ZombieType::First, "First"},
        {ZombieType::Second, "Second"},
        {ZombieType::Third, "Third"},
        {ZombieType::Fourth, "Fourth"},
        {ZombieType::Fifth, "Fifth"},
        {ZombieType::Sixth, "Sixth"},
    }};
};

template <>
struct EnumInfo<CarType> {
    static constexpr std::array<EnumMember<CarType>, 4> MEMBERS{{
        {CarType::None, "None"},
        {CarType::Buggy, "Buggy"},
        {CarType::PickUp, "PickUp"},
        {CarType::Truck, "Truck"},
    }};
};

template <>
struct EnumInfo<GunType> {
    static constexpr std::array<EnumMember<GunType>, 6> MEMBERS{{
        {GunType::None, "None"},
        {GunType::Rifle, "Rifle"},
        {GunType::Carbine, "Carbine"},
        {GunType::Smg, "Smg"},
        {GunType::HeavySmg, "HeavySmg"},
        {GunType::GrenadeLauncher, "GrenadeLauncher"},
    }};
};

template <>
struct EnumInfo<SoldierType> {
    static constexpr std::array<EnumMember<SoldierType>, 3> MEMBERS{{
        {SoldierType::None, "None"},
        {SoldierType::Standart, "Standart"},
        {SoldierType::Helmet, "Helmet"},
    }};
};

template <>
struct EnumInfo<CardQuality> {
    // Four entries for values 0 to 3, starting at `Common`.
    static constexpr std::array<EnumMember<CardQuality>, 4> MEMBERS{{
        {CardQuality::Common, "Common"},
        {CardQuality::Rare, "Rare"},
        {CardQuality::Epic, "Epic"},
        {CardQuality::Legendary, "Legendary"},
    }};
};

template <>
struct EnumInfo<ChallengeType> {
    static constexpr std::array<EnumMember<ChallengeType>, 7> MEMBERS{{
        {ChallengeType::None, "None"},
        {ChallengeType::KillBoss, "KillBoss"},
        {ChallengeType::KillSimpleVictim, "KillSimpleVictim"},
        {ChallengeType::KillBigVictim, "KillBigVictim"},
        {ChallengeType::CollectBoxes, "CollectBoxes"},
        {ChallengeType::EarnSoft, "EarnSoft"},
        {ChallengeType::KillSquad, "KillSquad"},
    }};
};

template <>
struct EnumInfo<TaskType> {
    // Nine entries, because `None` is listed besides the kinds 1 to 8.
    static constexpr std::array<EnumMember<TaskType>, 9> MEMBERS{{
        {TaskType::None, "None"},
        {TaskType::TakeBuilding, "TakeBuilding"},
        {TaskType::UpgradeBuilding, "UpgradeBuilding"},
        {TaskType::BuyAutoCollect, "BuyAutoCollect"},
        {TaskType::UpgradeCard, "UpgradeCard"},
        {TaskType::CollectSoft, "CollectSoft"},
        {TaskType::CollectPotions, "CollectPotions"},
        {TaskType::BuildingLevels, "BuildingLevels"},
        {TaskType::OpenBox, "OpenBox"},
    }};
};

template <>
struct EnumInfo<TaskAction> {
    static constexpr std::array<EnumMember<TaskAction>, 8> MEMBERS{{
        {TaskAction::None, "None"},
        {TaskAction::SetFlagRandomTasks, "SetFlagRandomTasks"},
        {TaskAction::RunOffer, "RunOffer"},
        {TaskAction::RunTutorialFirstRegion, "RunTutorialFirstRegion"},
        {TaskAction::SetFlagCrown, "SetFlagCrown"},
        {TaskAction::SetFlagVideoBoost, "SetFlagVideoBoost"},
        {TaskAction::SetFlagDailyReward, "SetFlagDailyReward"},
        {TaskAction::RateGame, "RateGame"},
    }};
};

template <>
struct EnumInfo<PropType> {
    static constexpr std::array<EnumMember<PropType>, 6> MEMBERS{{
        {PropType::None, "None"},
        {PropType::Box1, "Box1"},
        {PropType::Box2, "Box2"},
        {PropType::Box3, "Box3"},
        {PropType::Box4, "Box4"},
        {PropType::Box5, "Box5"},
    }};
};

template <>
struct EnumInfo<BossType> {
    static constexpr std::array<EnumMember<BossType>, 5> MEMBERS{{
        {BossType::None, "None"},
        {BossType::Toxic, "Toxic"},
        {BossType::Mummy, "Mummy"},
        {BossType::Farm, "Farm"},
        {BossType::Chain, "Chain"},
    }};
};

}  // namespace game
