#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/storage/FieldList.h"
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

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&GameBalance::FastBuy>("FastBuy"),
            engine::Field<&GameBalance::BuyDelay>("BuyDelay"),
            engine::Field<&GameBalance::SwipeDeadZone>("SwipeDeadZone"),
            engine::Field<&GameBalance::Zoom>("Zoom"),
            engine::Field<&GameBalance::ZoomTime>("ZoomTime"),
            engine::Field<&GameBalance::DailyRewardDelay>("DailyRewardDelay"),
            engine::Field<&GameBalance::TestCarLevel>("TestCarLevel"),
            engine::Field<&GameBalance::MaxCarLevel>("MaxCarLevel"),
            engine::Field<&GameBalance::MaxLocation>("MaxLocation"),
            engine::Field<&GameBalance::LevelParams>("LevelParams"),
            engine::Field<&GameBalance::LittlePropsCount>("LittlePropsCount"),
            engine::Field<&GameBalance::BigPropsCount>("BigPropsCount"),
            engine::Field<&GameBalance::PropLifeTime>("PropLifeTime"),
            engine::Field<&GameBalance::Props>("Props"),
            engine::Field<&GameBalance::PropDelay>("PropDelay"),
            engine::Field<&GameBalance::CarParams>("CarParams"),
            engine::Field<&GameBalance::SpeedLimit>("SpeedLimit"),
            engine::Field<&GameBalance::BreakForceDuration>("BreakForceDuration"),
            engine::Field<&GameBalance::BoostTime>("BoostTime"),
            engine::Field<&GameBalance::MotorCoefficient>("MotorCoefficient"),
            engine::Field<&GameBalance::SpeedCoefficient>("SpeedCoefficient"),
            engine::Field<&GameBalance::BulletSpeed>("BulletSpeed"),
            engine::Field<&GameBalance::ShootBossDelay>("ShootBossDelay"),
            engine::Field<&GameBalance::ShootDelay>("ShootDelay"),
            engine::Field<&GameBalance::GunRotateSpeed>("GunRotateSpeed"),
            engine::Field<&GameBalance::DestroyBulletDelay>("DestroyBulletDelay"),
            engine::Field<&GameBalance::SoliderParams>("SoliderParams"),
            engine::Field<&GameBalance::GunParams>("GunParams"),
            engine::Field<&GameBalance::MaxGunLevel>("MaxGunLevel"),
            engine::Field<&GameBalance::GiftLifeTime>("GiftLifeTime"),
            engine::Field<&GameBalance::GiftSpawnDelay>("GiftSpawnDelay"),
            engine::Field<&GameBalance::StartDelaySpawn>("StartDelaySpawn"),
            engine::Field<&GameBalance::DeathColor>("DeathColor"),
            engine::Field<&GameBalance::SpawnPointDeltaY>("SpawnPointDeltaY"),
            engine::Field<&GameBalance::ZombieType>("ZombieType"),
            engine::Field<&GameBalance::ZombieLifeTime>("ZombieLifeTime"),
            engine::Field<&GameBalance::ZombieDestroyDelay>("ZombieDestroyDelay"),
            engine::Field<&GameBalance::ZombieSpawnDelay>("ZombieSpawnDelay"),
            engine::Field<&GameBalance::ZombieSpeed>("ZombieSpeed"),
            engine::Field<&GameBalance::ChanceToHook>("ChanceToHook"),
            engine::Field<&GameBalance::RepathDelay>("RepathDelay"),
            engine::Field<&GameBalance::HordeDelay>("HordeDelay"),
            engine::Field<&GameBalance::BossSpeed>("BossSpeed"),
            engine::Field<&GameBalance::BossSpawnDelay>("BossSpawnDelay"),
            engine::Field<&GameBalance::BossHitDelay>("BossHitDelay"),
            engine::Field<&GameBalance::BossIncreaseReward>("BossIncreaseReward"),
            engine::Field<&GameBalance::BossDestroyDelay>("BossDestroyDelay"),
            engine::Field<&GameBalance::DistanceToCar>("DistanceToCar"),
            engine::Field<&GameBalance::FishRotateSpeed>("FishRotateSpeed"),
            engine::Field<&GameBalance::MaxFishLevel>("MaxFishLevel"),
            engine::Field<&GameBalance::StartShopContentCount>("StartShopContentCount"),
            engine::Field<&GameBalance::UpgradesCount>("UpgradesCount"),
            engine::Field<&GameBalance::NewSkillsPerLevel>("NewSkillsPerLevel"),
            engine::Field<&GameBalance::ItemColors>("ItemColors"),
            engine::Field<&GameBalance::CapsForCarLevel>("CapsForCarLevel"),
            engine::Field<&GameBalance::ShopContent>("ShopContent"),
            engine::Field<&GameBalance::ReturnMapDelay>("ReturnMapDelay"),
            engine::Field<&GameBalance::FishDiveDelay>("FishDiveDelay"),
            engine::Field<&GameBalance::DecreaseSpawnDelay>("DecreaseSpawnDelay"),
            engine::Field<&GameBalance::BossList>("BossList"),
            engine::Field<&GameBalance::SoftMultiplicityBonus>("SoftMultiplicityBonus"),
            engine::Field<&GameBalance::CriticalCoefficients>(CRITICAL_COEFFICIENTS_KEY),
            engine::Field<&GameBalance::MaxGiftCount>("MaxGiftCount"),
            engine::Field<&GameBalance::ComboCoefficientMultiply>("ComboCoefficientMultiply"),
            engine::Field<&GameBalance::StartSoft>("StartSoft"),
            engine::Field<&GameBalance::StartHard>("StartHard"),
            engine::Field<&GameBalance::StartStar>("StartStar"),
            engine::Field<&GameBalance::StartExperience>("StartExperience"),
            engine::Field<&GameBalance::MaxOfflineTime>("MaxOfflineTime"),
            engine::Field<&GameBalance::AutoSpawnPrice>("AutoSpawnPrice"),
            engine::Field<&GameBalance::TotalCards>("TotalCards"),
            engine::Field<&GameBalance::DailyAdRewardCount>("DailyAdRewardCount"),
            engine::Field<&GameBalance::DailyAdRewardTimer>("DailyAdRewardTimer"),
            engine::Field<&GameBalance::DailyAdReward>("DailyAdReward"),
            engine::Field<&GameBalance::RareCardPrice>("RareCardPrice"),
            engine::Field<&GameBalance::EpicCardPrice>("EpicCardPrice"),
            engine::Field<&GameBalance::LegendaryCardPrice>("LegendaryCardPrice"),
            engine::Field<&GameBalance::DailyRewardCd>("DailyRewardCd"),
            engine::Field<&GameBalance::DailyRewardMaxDays>("DailyRewardMaxDays"),
            engine::Field<&GameBalance::ChallengCount>("ChallengCount"),
            engine::Field<&GameBalance::SpinMaxCount>("SpinMaxCount"),
            engine::Field<&GameBalance::SpinCd>("SpinCd"),
            engine::Field<&GameBalance::HelicopterDelay>("HelicopterDelay"),
            engine::Field<&GameBalance::Progressions>("Progressions"),
            engine::Field<&GameBalance::Buildings>("Buildings"),
            engine::Field<&GameBalance::Tasks>("Tasks"),
            engine::Field<&GameBalance::RandomTasks>("RandomTasks"),
            engine::Field<&GameBalance::RandomTasksRewards>("RandomTasksRewards"),
            engine::Field<&GameBalance::Boosts>("Boosts"),
            engine::Field<&GameBalance::Offers>("Offers"),
            engine::Field<&GameBalance::DailyRewards>("DailyRewards"),
            engine::Field<&GameBalance::DailyChallenges>("DailyChallenges"),
            engine::Field<&GameBalance::RegionTasksConfig>("RegionTasksConfig"),
            engine::Field<&GameBalance::Cards>("Cards"),
            engine::Field<&GameBalance::GameEvents>("GameEvents"),
            engine::Field<&GameBalance::GameEventsRewards>("GameEventsRewards"),
        };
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
