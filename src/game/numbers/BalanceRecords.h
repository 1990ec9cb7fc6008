#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/storage/FieldList.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Reward.h"
#include "game/numbers/SheetSchema.h"

namespace game {

// The record classes of the balance asset: plain rows, read-only once the balance is loaded. Field names
// are the asset's member names and the sheets' column names, so they are written as the asset writes them.
// Where a field is named like its type, the type is written qualified. Each record lists its fields once, in
// `Fields()`: the asset's JSON and the sheets' column tables are both read from that list.

/// One street: its number, the soft money to earn there (its goal and the price of the next street) and
/// its zombie look.
struct LevelParams {
    std::int32_t LevelIndex = 0;
    double RequestMoney = 0.0;
    game::ZombieType ZombieType = game::ZombieType::None;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&LevelParams::LevelIndex>("LevelIndex"),
            engine::Field<&LevelParams::RequestMoney>("RequestMoney"),
            engine::Field<&LevelParams::ZombieType>("ZombieType"),
        };
    }
};

/// The start value of one stat for a car; written in a sheet cell as "Type:Value" ("Power:2").
struct BaseCarValue {
    game::GameParamType GameParamType = game::GameParamType::None;
    float BaseValue = 0.0f;

    /// "Type:Value" with the type by name (any letter case) or number and the value by the number rule;
    /// nothing for any other text.
    static std::optional<BaseCarValue> FromText(std::string_view text);

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&BaseCarValue::GameParamType>("GameParamType"),
            engine::Field<&BaseCarValue::BaseValue>("BaseValue"),
        };
    }
};

/// The start price of one upgrade for a car; written like `BaseCarValue`.
struct BaseCarPriceValue {
    game::GameParamType GameParamType = game::GameParamType::None;
    float BaseValue = 0.0f;

    static std::optional<BaseCarPriceValue> FromText(std::string_view text);

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&BaseCarPriceValue::GameParamType>("GameParamType"),
            engine::Field<&BaseCarPriceValue::BaseValue>("BaseValue"),
        };
    }
};

/// One car level: the price of the next car (kept on the current level's row), the body, the start values
/// and prices of its stats, and the upgrades its shop offers, in order.
struct CarParam {
    double Price = 0.0;
    std::int32_t CarLevel = 0;
    CarType Type = CarType::None;
    std::vector<game::BaseCarValue> BaseCarValues;
    std::vector<game::BaseCarPriceValue> BaseCarPriceValue;
    std::vector<game::GameParamType> ShopContent;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&CarParam::Price>("Price"),
            engine::Field<&CarParam::CarLevel>("CarLevel"),
            engine::Field<&CarParam::Type>("Type"),
            engine::Field<&CarParam::BaseCarValues>("BaseCarValues"),
            engine::Field<&CarParam::BaseCarPriceValue>("BaseCarPriceValue"),
            engine::Field<&CarParam::ShopContent>("ShopContent"),
        };
    }
};

/// The gun a soldier carries at a gun level.
struct GunParam {
    std::int32_t Level = 0;
    GunType Type = GunType::None;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&GunParam::Level>("Level"),
            engine::Field<&GunParam::Type>("Type"),
        };
    }
};

/// One soldier kind: how long it takes to turn and how long it rests after a burst.
struct SoliderParam {
    double Price = 0.0;
    SoldierType Type = SoldierType::None;
    float RotateSpeed = 0.0f;
    float ReloadTime = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&SoliderParam::Price>("Price"),
            engine::Field<&SoliderParam::Type>("Type"),
            engine::Field<&SoliderParam::RotateSpeed>("RotateSpeed"),
            engine::Field<&SoliderParam::ReloadTime>("ReloadTime"),
        };
    }
};

/// A typed bonus value, built from a building row's plain values.
struct GameParamConfig {
    GameParamType Type = GameParamType::None;
    float Value = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&GameParamConfig::Type>("Type"),
            engine::Field<&GameParamConfig::Value>("Value"),
        };
    }
};

/// A building bonus row: up to four plain values from consecutive cells, typed after import.
struct BuildingConfig {
    /// The types the plain values take, position by position.
    static constexpr std::size_t PARAM_TYPE_COUNT = 4;

    std::int32_t Id = 0;
    std::vector<float> _params;
    std::vector<GameParamConfig> Params;

    /// Rebuilds `Params` from `_params`; values past the fourth have no type and are left out with a warning.
    void OnParsed();
    /// The value of the first bonus of `type`, or 0.
    float GetParam(GameParamType type) const;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&BuildingConfig::Id>("Id"),
            engine::Field<&BuildingConfig::_params>("_params", RepeatedCells{PARAM_TYPE_COUNT, false}),
            engine::Field<&BuildingConfig::Params>("Params", NotInSheet{}),
        };
    }
};

/// One character card: its identity, its shown bonus bases, its drop weight per box quality, its frame
/// quality and the first street whose boxes may drop it.
struct CardConfig {
    std::int32_t Id = 0;
    std::string Name;
    float BuildingCD = 0.0f;
    float BuildingIncome = 0.0f;
    std::int32_t RareBoxWeight = 0;
    std::int32_t EpicBoxWeight = 0;
    std::int32_t LegendaryBoxWeight = 0;
    game::CardQuality CardQuality = game::CardQuality::Common;
    std::int32_t Region = 0;

    /// `BuildingCD` for the cycle delay, `BuildingIncome` for the income, 0 for any other type.
    float GetParam(GameParamType type) const;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&CardConfig::Id>("Id"),
            engine::Field<&CardConfig::Name>("Name"),
            engine::Field<&CardConfig::BuildingCD>("BuildingCD"),
            engine::Field<&CardConfig::BuildingIncome>("BuildingIncome"),
            engine::Field<&CardConfig::RareBoxWeight>("RareBoxWeight"),
            engine::Field<&CardConfig::EpicBoxWeight>("EpicBoxWeight"),
            engine::Field<&CardConfig::LegendaryBoxWeight>("LegendaryBoxWeight"),
            engine::Field<&CardConfig::CardQuality>("CardQuality"),
            engine::Field<&CardConfig::Region>("Region"),
        };
    }
};

/// One boost kind: the parameter it multiplies, by how much, for how long and how it stacks.
struct BoostConfig {
    std::int32_t Id = 0;
    /// Boosts combine in ascending order of this.
    std::int32_t Sort = 0;
    GameParamType Param = GameParamType::None;
    float K = 0.0f;
    float Duration = 0.0f;
    float NextDurationDelta = 0.0f;
    std::int32_t MaxCount = 0;
    bool IncludePrevDuration = false;
    bool IsGlobal = false;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&BoostConfig::Id>("Id"),
            engine::Field<&BoostConfig::Sort>("Sort"),
            engine::Field<&BoostConfig::Param>("Param"),
            engine::Field<&BoostConfig::K>("K"),
            engine::Field<&BoostConfig::Duration>("Duration"),
            engine::Field<&BoostConfig::NextDurationDelta>("NextDurationDelta"),
            engine::Field<&BoostConfig::MaxCount>("MaxCount"),
            engine::Field<&BoostConfig::IncludePrevDuration>("IncludePrevDuration"),
            engine::Field<&BoostConfig::IsGlobal>("IsGlobal"),
        };
    }
};

/// One offer of the store or the HUD.
struct OfferConfig {
    std::int32_t Id = 0;
    bool SaveData = false;
    RewardType Type = RewardType::Soft;
    std::string Name;
    std::string Visual;
    std::string PriceString;
    float Price = 0.0f;
    float Value = 0.0f;
    float Duration = 0.0f;
    bool Repeatable = false;
    std::int32_t MaxCount = 0;
    bool HudOffer = false;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&OfferConfig::Id>("Id"),
            engine::Field<&OfferConfig::SaveData>("SaveData"),
            engine::Field<&OfferConfig::Type>("Type"),
            engine::Field<&OfferConfig::Name>("Name"),
            engine::Field<&OfferConfig::Visual>("Visual"),
            engine::Field<&OfferConfig::PriceString>("PriceString"),
            engine::Field<&OfferConfig::Price>("Price"),
            engine::Field<&OfferConfig::Value>("Value"),
            engine::Field<&OfferConfig::Duration>("Duration"),
            engine::Field<&OfferConfig::Repeatable>("Repeatable"),
            engine::Field<&OfferConfig::MaxCount>("MaxCount"),
            engine::Field<&OfferConfig::HudOffer>("HudOffer"),
        };
    }
};

/// One day of the daily reward calendar.
struct DailyReward {
    std::int32_t Day = 0;
    RewardType Type = RewardType::Soft;
    std::int32_t Value = 0;
    std::string Image;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&DailyReward::Day>("Day"),
            engine::Field<&DailyReward::Type>("Type"),
            engine::Field<&DailyReward::Value>("Value"),
            engine::Field<&DailyReward::Image>("Image"),
        };
    }
};

/// One daily challenge of the pool. The last two fields are the player's state once a challenge is dealt
/// and saved; the balance leaves them at 0 and false.
struct DailyChallenge {
    game::ChallengeType ChallengeType = game::ChallengeType::None;
    std::int32_t ChallengeValue = 0;
    game::RewardType RewardType = game::RewardType::Soft;
    float RewardValue = 0.0f;
    float RewardCoefficient = 0.0f;
    double ChallengeProgress = 0.0;
    bool RewardIsGetted = false;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&DailyChallenge::ChallengeType>("ChallengeType"),
            engine::Field<&DailyChallenge::ChallengeValue>("ChallengeValue"),
            engine::Field<&DailyChallenge::RewardType>("RewardType"),
            engine::Field<&DailyChallenge::RewardValue>("RewardValue"),
            engine::Field<&DailyChallenge::RewardCoefficient>("RewardCoefficient"),
            engine::Field<&DailyChallenge::ChallengeProgress>("ChallengeProgress"),
            engine::Field<&DailyChallenge::RewardIsGetted>("RewardIsGetted"),
        };
    }
};

/// One timed game event: its window of dates ("MM/dd/yyyy HH:mm:ss"), its milestone formula and the
/// rewards of its leaderboard (built after import from the event reward rows).
struct GameEventConfig {
    std::int32_t Id = 0;
    std::string DateStart;
    std::string DateEnd;
    std::int32_t MaxLevel = 0;
    float Base = 0.0f;
    float K1 = 0.0f;
    float K2 = 0.0f;
    std::vector<Reward> Rewards;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&GameEventConfig::Id>("Id"),
            engine::Field<&GameEventConfig::DateStart>("DateStart"),
            engine::Field<&GameEventConfig::DateEnd>("DateEnd"),
            engine::Field<&GameEventConfig::MaxLevel>("MaxLevel"),
            engine::Field<&GameEventConfig::Base>("Base"),
            engine::Field<&GameEventConfig::K1>("K1"),
            engine::Field<&GameEventConfig::K2>("K2"),
            engine::Field<&GameEventConfig::Rewards>("Rewards", NotInSheet{}),
        };
    }
};

/// One milestone reward of a game event.
struct GameEventRewardConfig {
    std::int32_t Event = 0;
    std::int32_t Id = 0;
    RewardType Type = RewardType::Soft;
    std::int32_t RewardId = 0;
    std::int32_t Amount = 0;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&GameEventRewardConfig::Event>("Event"),
            engine::Field<&GameEventRewardConfig::Id>("Id"),
            engine::Field<&GameEventRewardConfig::Type>("Type"),
            engine::Field<&GameEventRewardConfig::RewardId>("RewardId"),
            engine::Field<&GameEventRewardConfig::Amount>("Amount"),
        };
    }
};

/// One scripted task of a street. `Reward` is the reward text ("Hard-10;Box-1"); `Rewards` is built from
/// it after import.
struct Tasks {
    std::int32_t ID = 0;
    std::int32_t Region = 0;
    game::TaskType TaskType = game::TaskType::None;
    double ActionCount = 0.0;
    std::string Var1;
    std::string Var2;
    std::string Reward;
    std::string Name;
    TaskAction ActionStart = TaskAction::None;
    TaskAction ActionCompleted = TaskAction::None;
    TaskAction ActionFinish = TaskAction::None;
    std::vector<game::Reward> Rewards;

    /// Splits `Reward` at ";" into rewards, keeping those with an amount or an id.
    void OnParsed();

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&Tasks::ID>("ID"),
            engine::Field<&Tasks::Region>("Region"),
            engine::Field<&Tasks::TaskType>("TaskType"),
            engine::Field<&Tasks::ActionCount>("ActionCount"),
            engine::Field<&Tasks::Var1>("Var1"),
            engine::Field<&Tasks::Var2>("Var2"),
            engine::Field<&Tasks::Reward>("Reward"),
            engine::Field<&Tasks::Name>("Name"),
            engine::Field<&Tasks::ActionStart>("ActionStart"),
            engine::Field<&Tasks::ActionCompleted>("ActionCompleted"),
            engine::Field<&Tasks::ActionFinish>("ActionFinish"),
            engine::Field<&Tasks::Rewards>("Rewards", NotInSheet{}),
        };
    }
};

/// A random task kind and its weight in the draw.
struct RandomTask {
    TaskType Type = TaskType::None;
    float Weight = 0.0f;
    std::string Name;

    float RandomWeight() const { return Weight; }

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&RandomTask::Type>("Type"),
            engine::Field<&RandomTask::Weight>("Weight"),
            engine::Field<&RandomTask::Name>("Name"),
        };
    }
};

/// A random task reward and its weight in the draw.
struct RandomTaskReward {
    RewardType Type = RewardType::Soft;
    float Weight = 0.0f;
    std::int32_t Id = 0;
    std::int32_t Amount = 0;

    float RandomWeight() const { return Weight; }

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&RandomTaskReward::Type>("Type"),
            engine::Field<&RandomTaskReward::Weight>("Weight"),
            engine::Field<&RandomTaskReward::Id>("Id"),
            engine::Field<&RandomTaskReward::Amount>("Amount"),
        };
    }
};

struct RegionTasksConfig {
    std::int32_t Region = 0;
    std::int32_t Tasks = 0;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&RegionTasksConfig::Region>("Region"),
            engine::Field<&RegionTasksConfig::Tasks>("Tasks"),
        };
    }
};

/// The row colour of an upgrade parameter in the items window.
struct ItemColor {
    game::GameParamType GameParamType = game::GameParamType::None;
    engine::Color Color;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&ItemColor::GameParamType>("GameParamType"),
            engine::Field<&ItemColor::Color>("Color"),
        };
    }
};

}  // namespace game
