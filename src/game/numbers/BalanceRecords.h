#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Reward.h"

namespace game {

// The record classes of the balance asset: plain rows, read-only once the balance is loaded. Field names
// are the asset's member names and the sheets' column names, so they are written as the asset writes them.
// Where a field is named like its type, the type is written qualified.

/// A colour field of a record as its four channels, for the asset's JSON.
struct ColorFields {
    engine::Color& Value;

    template <class V>
    void Visit(V& v) {
        v("r", Value.r);
        v("g", Value.g);
        v("b", Value.b);
        v("a", Value.a);
    }
};

/// One street: its number, the soft money to earn there (its goal and the price of the next street) and
/// its zombie look.
struct LevelParams {
    std::int32_t LevelIndex = 0;
    double RequestMoney = 0.0;
    game::ZombieType ZombieType = game::ZombieType::None;

    template <class V>
    void Visit(V& v) {
        v("LevelIndex", LevelIndex);
        v("RequestMoney", RequestMoney);
        v("ZombieType", ZombieType);
    }
};

/// The start value of one stat for a car; written in a sheet cell as "Type:Value" ("Power:2").
struct BaseCarValue {
    game::GameParamType GameParamType = game::GameParamType::None;
    float BaseValue = 0.0f;

    /// "Type:Value" with the type by name (any letter case) or number and the value by the number rule;
    /// nothing for any other text.
    static std::optional<BaseCarValue> FromText(std::string_view text);

    template <class V>
    void Visit(V& v) {
        v("GameParamType", GameParamType);
        v("BaseValue", BaseValue);
    }
};

/// The start price of one upgrade for a car; written like `BaseCarValue`.
struct BaseCarPriceValue {
    game::GameParamType GameParamType = game::GameParamType::None;
    float BaseValue = 0.0f;

    static std::optional<BaseCarPriceValue> FromText(std::string_view text);

    template <class V>
    void Visit(V& v) {
        v("GameParamType", GameParamType);
        v("BaseValue", BaseValue);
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

    template <class V>
    void Visit(V& v) {
        v("Price", Price);
        v("CarLevel", CarLevel);
        v("Type", Type);
        v("BaseCarValues", BaseCarValues);
        v("BaseCarPriceValue", BaseCarPriceValue);
        v("ShopContent", ShopContent);
    }
};

/// The gun a soldier carries at a gun level.
struct GunParam {
    std::int32_t Level = 0;
    GunType Type = GunType::None;

    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("Type", Type);
    }
};

/// One soldier kind: how long it takes to turn and how long it rests after a burst.
struct SoliderParam {
    double Price = 0.0;
    SoldierType Type = SoldierType::None;
    float RotateSpeed = 0.0f;
    float ReloadTime = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Price", Price);
        v("Type", Type);
        v("RotateSpeed", RotateSpeed);
        v("ReloadTime", ReloadTime);
    }
};

/// A typed bonus value, built from a building row's plain values.
struct GameParamConfig {
    GameParamType Type = GameParamType::None;
    float Value = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Value", Value);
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

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("_params", _params);
        v("Params", Params);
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

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Name", Name);
        v("BuildingCD", BuildingCD);
        v("BuildingIncome", BuildingIncome);
        v("RareBoxWeight", RareBoxWeight);
        v("EpicBoxWeight", EpicBoxWeight);
        v("LegendaryBoxWeight", LegendaryBoxWeight);
        v("CardQuality", CardQuality);
        v("Region", Region);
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

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Sort", Sort);
        v("Param", Param);
        v("K", K);
        v("Duration", Duration);
        v("NextDurationDelta", NextDurationDelta);
        v("MaxCount", MaxCount);
        v("IncludePrevDuration", IncludePrevDuration);
        v("IsGlobal", IsGlobal);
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

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("SaveData", SaveData);
        v("Type", Type);
        v("Name", Name);
        v("Visual", Visual);
        v("PriceString", PriceString);
        v("Price", Price);
        v("Value", Value);
        v("Duration", Duration);
        v("Repeatable", Repeatable);
        v("MaxCount", MaxCount);
        v("HudOffer", HudOffer);
    }
};

/// One day of the daily reward calendar.
struct DailyReward {
    std::int32_t Day = 0;
    RewardType Type = RewardType::Soft;
    std::int32_t Value = 0;
    std::string Image;

    template <class V>
    void Visit(V& v) {
        v("Day", Day);
        v("Type", Type);
        v("Value", Value);
        v("Image", Image);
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

    template <class V>
    void Visit(V& v) {
        v("ChallengeType", ChallengeType);
        v("ChallengeValue", ChallengeValue);
        v("RewardType", RewardType);
        v("RewardValue", RewardValue);
        v("RewardCoefficient", RewardCoefficient);
        v("ChallengeProgress", ChallengeProgress);
        v("RewardIsGetted", RewardIsGetted);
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

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("DateStart", DateStart);
        v("DateEnd", DateEnd);
        v("MaxLevel", MaxLevel);
        v("Base", Base);
        v("K1", K1);
        v("K2", K2);
        v("Rewards", Rewards);
    }
};

/// One milestone reward of a game event.
struct GameEventRewardConfig {
    std::int32_t Event = 0;
    std::int32_t Id = 0;
    RewardType Type = RewardType::Soft;
    std::int32_t RewardId = 0;
    std::int32_t Amount = 0;

    template <class V>
    void Visit(V& v) {
        v("Event", Event);
        v("Id", Id);
        v("Type", Type);
        v("RewardId", RewardId);
        v("Amount", Amount);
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

    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("Region", Region);
        v("TaskType", TaskType);
        v("ActionCount", ActionCount);
        v("Var1", Var1);
        v("Var2", Var2);
        v("Reward", Reward);
        v("Name", Name);
        v("ActionStart", ActionStart);
        v("ActionCompleted", ActionCompleted);
        v("ActionFinish", ActionFinish);
        v("Rewards", Rewards);
    }
};

/// A random task kind and its weight in the draw.
struct RandomTask {
    TaskType Type = TaskType::None;
    float Weight = 0.0f;
    std::string Name;

    float RandomWeight() const { return Weight; }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Weight", Weight);
        v("Name", Name);
    }
};

/// A random task reward and its weight in the draw.
struct RandomTaskReward {
    RewardType Type = RewardType::Soft;
    float Weight = 0.0f;
    std::int32_t Id = 0;
    std::int32_t Amount = 0;

    float RandomWeight() const { return Weight; }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Weight", Weight);
        v("Id", Id);
        v("Amount", Amount);
    }
};

struct RegionTasksConfig {
    std::int32_t Region = 0;
    std::int32_t Tasks = 0;

    template <class V>
    void Visit(V& v) {
        v("Region", Region);
        v("Tasks", Tasks);
    }
};

/// The row colour of an upgrade parameter in the items window.
struct ItemColor {
    game::GameParamType GameParamType = game::GameParamType::None;
    engine::Color Color;

    template <class V>
    void Visit(V& v) {
        v("GameParamType", GameParamType);
        ColorFields color{Color};
        v("Color", color);
    }
};

}  // namespace game
