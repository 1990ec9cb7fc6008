#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/IParamProgressions.h"
#include "game/numbers/Progression.h"

namespace game {

/// Every tuning number of the game: single values (delays, speeds, start amounts, caps) and the tables of
/// streets, cars, guns, level formulas, tasks, boosts, offers, daily calendars, cards and events.
///
/// A data asset: imported from the balance sheets outside the game, loaded once as the first loading step
/// and shared read-only from then on (`Current()`). Its members are the asset's keys, in declaration order.
/// It is also the table of progression rows the parameters ask for their level caps.
class GameBalance final : public IParamProgressions {
public:
    /// The asset key of `CriticalCoefficients`, spelled with the Cyrillic capital Es as its ninth letter.
    /// The resource name of the asset.
    static constexpr std::string_view ASSET_NAME = "GameBalance";
    static constexpr std::string_view CRITICAL_COEFFICIENTS_KEY = "Critical\u0421oefficients";

    bool FastBuy = false;
    float BuyDelay = 0.0f;
    float SwipeDeadZone = 0.0f;
    float Zoom = 0.0f;
    float ZoomTime = 0.0f;
    float DailyRewardDelay = 0.0f;
    std::int32_t TestCarLevel = 0;
    std::int32_t MaxCarLevel = 0;
    std::int32_t MaxLocation = 0;
    std::vector<game::LevelParams> LevelParams;
    std::int32_t LittlePropsCount = 0;
    std::int32_t BigPropsCount = 0;
    float PropLifeTime = 0.0f;
    std::vector<PropType> Props;
    float PropDelay = 0.0f;
    std::vector<CarParam> CarParams;
    float SpeedLimit = 0.0f;
    float BreakForceDuration = 0.0f;
    float BoostTime = 0.0f;
    float MotorCoefficient = 0.0f;
    float SpeedCoefficient = 0.0f;
    float BulletSpeed = 0.0f;
    float ShootBossDelay = 0.0f;
    float ShootDelay = 0.0f;
    float GunRotateSpeed = 0.0f;
    float DestroyBulletDelay = 0.0f;
    std::vector<SoliderParam> SoliderParams;
    std::vector<GunParam> GunParams;
    std::int32_t MaxGunLevel = 0;
    float GiftLifeTime = 0.0f;
    float GiftSpawnDelay = 0.0f;
    float StartDelaySpawn = 0.0f;
    engine::Color DeathColor;
    float SpawnPointDeltaY = 0.0f;
    game::ZombieType ZombieType = game::ZombieType::None;
    float ZombieLifeTime = 0.0f;
    float ZombieDestroyDelay = 0.0f;
    float ZombieSpawnDelay = 0.0f;
    float ZombieSpeed = 0.0f;
    std::int32_t ChanceToHook = 0;
    float RepathDelay = 0.0f;
    float HordeDelay = 0.0f;
    float BossSpeed = 0.0f;
    float BossSpawnDelay = 0.0f;
    float BossHitDelay = 0.0f;
    float BossIncreaseReward = 0.0f;
    float BossDestroyDelay = 0.0f;
    float DistanceToCar = 0.0f;
    float FishRotateSpeed = 0.0f;
    std::int32_t MaxFishLevel = 0;
    std::int32_t StartShopContentCount = 0;
    std::int32_t UpgradesCount = 0;
    std::int32_t NewSkillsPerLevel = 0;
    std::vector<ItemColor> ItemColors;
    std::vector<std::int32_t> CapsForCarLevel;
    std::vector<GameParamType> ShopContent;
    float ReturnMapDelay = 0.0f;
    float FishDiveDelay = 0.0f;
    float DecreaseSpawnDelay = 0.0f;
    std::vector<BossType> BossList;
    std::int32_t SoftMultiplicityBonus = 0;
    /// Stored under a key whose ninth letter is the Cyrillic capital Es (U+0421); see `CRITICAL_COEFFICIENTS_KEY`.
    float CriticalCoefficients = 0.0f;
    std::int32_t MaxGiftCount = 0;
    float ComboCoefficientMultiply = 0.0f;
    float StartSoft = 0.0f;
    float StartHard = 0.0f;
    float StartStar = 0.0f;
    float StartExperience = 0.0f;
    std::int32_t MaxOfflineTime = 0;
    double AutoSpawnPrice = 0.0;
    std::int32_t TotalCards = 0;
    std::int32_t DailyAdRewardCount = 0;
    float DailyAdRewardTimer = 0.0f;
    std::int32_t DailyAdReward = 0;
    float RareCardPrice = 0.0f;
    float EpicCardPrice = 0.0f;
    float LegendaryCardPrice = 0.0f;
    float DailyRewardCd = 0.0f;
    std::int32_t DailyRewardMaxDays = 0;
    std::int32_t ChallengCount = 0;
    std::int32_t SpinMaxCount = 0;
    float SpinCd = 0.0f;
    std::int32_t HelicopterDelay = 0;
    std::vector<Progression> Progressions;
    std::vector<BuildingConfig> Buildings;
    std::vector<game::Tasks> Tasks;
    std::vector<RandomTask> RandomTasks;
    std::vector<RandomTaskReward> RandomTasksRewards;
    std::vector<BoostConfig> Boosts;
    std::vector<OfferConfig> Offers;
    std::vector<DailyReward> DailyRewards;
    std::vector<DailyChallenge> DailyChallenges;
    std::vector<game::RegionTasksConfig> RegionTasksConfig;
    std::vector<CardConfig> Cards;
    std::vector<GameEventConfig> GameEvents;
    std::vector<GameEventRewardConfig> GameEventsRewards;

    template <class V>
    void Visit(V& v) {
        v("FastBuy", FastBuy);
        v("BuyDelay", BuyDelay);
        v("SwipeDeadZone", SwipeDeadZone);
        v("Zoom", Zoom);
        v("ZoomTime", ZoomTime);
        v("DailyRewardDelay", DailyRewardDelay);
        v("TestCarLevel", TestCarLevel);
        v("MaxCarLevel", MaxCarLevel);
        v("MaxLocation", MaxLocation);
        v("LevelParams", LevelParams);
        v("LittlePropsCount", LittlePropsCount);
        v("BigPropsCount", BigPropsCount);
        v("PropLifeTime", PropLifeTime);
        v("Props", Props);
        v("PropDelay", PropDelay);
        v("CarParams", CarParams);
        v("SpeedLimit", SpeedLimit);
        v("BreakForceDuration", BreakForceDuration);
        v("BoostTime", BoostTime);
        v("MotorCoefficient", MotorCoefficient);
        v("SpeedCoefficient", SpeedCoefficient);
        v("BulletSpeed", BulletSpeed);
        v("ShootBossDelay", ShootBossDelay);
        v("ShootDelay", ShootDelay);
        v("GunRotateSpeed", GunRotateSpeed);
        v("DestroyBulletDelay", DestroyBulletDelay);
        v("SoliderParams", SoliderParams);
        v("GunParams", GunParams);
        v("MaxGunLevel", MaxGunLevel);
        v("GiftLifeTime", GiftLifeTime);
        v("GiftSpawnDelay", GiftSpawnDelay);
        v("StartDelaySpawn", StartDelaySpawn);
        ColorFields deathColor{DeathColor};
        v("DeathColor", deathColor);
        v("SpawnPointDeltaY", SpawnPointDeltaY);
        v("ZombieType", ZombieType);
        v("ZombieLifeTime", ZombieLifeTime);
        v("ZombieDestroyDelay", ZombieDestroyDelay);
        v("ZombieSpawnDelay", ZombieSpawnDelay);
        v("ZombieSpeed", ZombieSpeed);
        v("ChanceToHook", ChanceToHook);
        v("RepathDelay", RepathDelay);
        v("HordeDelay", HordeDelay);
        v("BossSpeed", BossSpeed);
        v("BossSpawnDelay", BossSpawnDelay);
        v("BossHitDelay", BossHitDelay);
        v("BossIncreaseReward", BossIncreaseReward);
        v("BossDestroyDelay", BossDestroyDelay);
        v("DistanceToCar", DistanceToCar);
        v("FishRotateSpeed", FishRotateSpeed);
        v("MaxFishLevel", MaxFishLevel);
        v("StartShopContentCount", StartShopContentCount);
        v("UpgradesCount", UpgradesCount);
        v("NewSkillsPerLevel", NewSkillsPerLevel);
        v("ItemColors", ItemColors);
        v("CapsForCarLevel", CapsForCarLevel);
        v("ShopContent", ShopContent);
        v("ReturnMapDelay", ReturnMapDelay);
        v("FishDiveDelay", FishDiveDelay);
        v("DecreaseSpawnDelay", DecreaseSpawnDelay);
        v("BossList", BossList);
        v("SoftMultiplicityBonus", SoftMultiplicityBonus);
        v(CRITICAL_COEFFICIENTS_KEY, CriticalCoefficients);
        v("MaxGiftCount", MaxGiftCount);
        v("ComboCoefficientMultiply", ComboCoefficientMultiply);
        v("StartSoft", StartSoft);
        v("StartHard", StartHard);
        v("StartStar", StartStar);
        v("StartExperience", StartExperience);
        v("MaxOfflineTime", MaxOfflineTime);
        v("AutoSpawnPrice", AutoSpawnPrice);
        v("TotalCards", TotalCards);
        v("DailyAdRewardCount", DailyAdRewardCount);
        v("DailyAdRewardTimer", DailyAdRewardTimer);
        v("DailyAdReward", DailyAdReward);
        v("RareCardPrice", RareCardPrice);
        v("EpicCardPrice", EpicCardPrice);
        v("LegendaryCardPrice", LegendaryCardPrice);
        v("DailyRewardCd", DailyRewardCd);
        v("DailyRewardMaxDays", DailyRewardMaxDays);
        v("ChallengCount", ChallengCount);
        v("SpinMaxCount", SpinMaxCount);
        v("SpinCd", SpinCd);
        v("HelicopterDelay", HelicopterDelay);
        v("Progressions", Progressions);
        v("Buildings", Buildings);
        v("Tasks", Tasks);
        v("RandomTasks", RandomTasks);
        v("RandomTasksRewards", RandomTasksRewards);
        v("Boosts", Boosts);
        v("Offers", Offers);
        v("DailyRewards", DailyRewards);
        v("DailyChallenges", DailyChallenges);
        v("RegionTasksConfig", RegionTasksConfig);
        v("Cards", Cards);
        v("GameEvents", GameEvents);
        v("GameEventsRewards", GameEventsRewards);
    }

    /// The import hook: types the building rows' values, builds the tasks' rewards from their texts and the
    /// game events' leaderboard rewards from the event reward rows of the same event.
    void OnParsed();

    /// The first boost row with this id, or null.
    const BoostConfig* GetBoostConfig(std::int32_t id) const;
    /// The first progression row of `type`, or null.
    const Progression* GetProgression(GameParamType type) const;
    const ParamProgression* Find(GameParamType type) const override { return GetProgression(type); }
    /// The row of `street`: the first row whose `LevelIndex` is the street; failing that the row at index
    /// street - 1, then the last row, each fallback logged as an error. Null only without rows.
    const game::LevelParams* GetLevelParams(std::int32_t street) const;
    /// The first car row of that car level, or null.
    const CarParam* GetCarParam(std::int32_t carLevel) const;
    /// The first car row of that car type, or null.
    const CarParam* GetCarParamOfType(CarType type) const;

    /// The session's balance: the one given with `Use`, else the loaded asset; null while there is none.
    static std::shared_ptr<const GameBalance> Current();
    /// Makes `balance` the session's balance and its progression rows the parameters' table.
    static void Use(std::shared_ptr<const GameBalance> balance);
    /// The loading step: the balance given with `Use` (a test, a balance named on the command line), else the
    /// asset from the resources, else "GameBalance.json" under the assets folder. The balance found is used
    /// and validated, every violation logged; a missing or unreadable asset, or one without a table the game
    /// needs (`MissingTablesProblem`), is logged and gives null.
    static std::shared_ptr<const GameBalance> LoadForSession();
    /// Empty when the balance has every table the game plays from; else what is wrong, naming each missing
    /// table ("the balance has no CarParams (a table the game needs)"). Such a balance is not used.
    std::string MissingTablesProblem() const;
    /// Reads an asset text; null with `error` set when it is not a balance object. Members that are present
    /// but of the wrong kind keep their defaults and are listed in `skipped` when given.
    static std::shared_ptr<GameBalance> FromJsonText(std::string_view text, std::string* error,
                                                     std::vector<std::string>* skipped = nullptr);
    /// The asset text as the importer writes it: one member per line, two spaces of indent.
    std::string ToJsonText() const;
};

}  // namespace game
