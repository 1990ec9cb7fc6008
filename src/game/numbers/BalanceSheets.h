/*
 * Describes, as compile-time tables, where the cells of the balance workbook go. A SheetSchema
 * specialisation lists the columns of one record type, and SheetTarget<GameBalance> lists the
 * sheets and constants of the balance itself; ImportBalanceSheets passes the balance on to
 * ValuesImporter, which works from such descriptions. An entry that fills a field ties a member
 * pointer to a column or key text, and the compiler does not check that the two belong together.
 * Code that imports these types has to see this header first, because an explicit specialisation
 * must be declared before its first use.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/Progression.h"
#include "game/numbers/SheetSchema.h"
#include "game/numbers/ValuesImporter.h"

namespace game {

// What the balance sheets may fill: the columns of every record sheet, in field declaration order, the table
// sheets of the balance and the keys of its "Constants" sheet. Sheets are written with every field as a
// column in this order, so reading by header and by position agree. Fields built after import (the tasks'
// and events' rewards, the buildings' typed values) take no column.

template <>
struct SheetSchema<LevelParams> {
    // The member pointer is a template argument, so renaming or removing a field in the record
    // stops the build here until the entry follows. Static constexpr members are implicitly inline
    // in C++17, so several source files can include this header without duplicate definitions.
    static constexpr std::array<SheetField<LevelParams>, 3> FIELDS{{
        ScalarField<LevelParams, &LevelParams::LevelIndex>("LevelIndex"),
        ScalarField<LevelParams, &LevelParams::RequestMoney>("RequestMoney"),
        ScalarField<LevelParams, &LevelParams::ZombieType>("ZombieType"),
    }};
};

// The last three columns hold lists. In the first two an element is a text such as "Power:2", the
// form that BaseCarValue::FromText and BaseCarPriceValue::FromText split; ShopContent holds bare
// GameParamType values with no number attached.
template <>
struct SheetSchema<CarParam> {
    // BaseCarPriceValue is the name of both the element type and the list field. Written after
    // &CarParam:: it means the field, which is a vector.
    static constexpr std::array<SheetField<CarParam>, 6> FIELDS{{
        ScalarField<CarParam, &CarParam::Price>("Price"),
        ScalarField<CarParam, &CarParam::CarLevel>("CarLevel"),
        ScalarField<CarParam, &CarParam::Type>("Type"),
        ListField<CarParam, &CarParam::BaseCarValues>("BaseCarValues"),
        ListField<CarParam, &CarParam::BaseCarPriceValue>("BaseCarPriceValue"),
        ListField<CarParam, &CarParam::ShopContent>("ShopContent"),
    }};
};

// The spelling Solider also appears in the sheet name "SoliderParams" further down. The sheet name
// is a separate text, so renaming the C++ type would not rename the sheet.
template <>
struct SheetSchema<SoliderParam> {
    static constexpr std::array<SheetField<SoliderParam>, 4> FIELDS{{
        ScalarField<SoliderParam, &SoliderParam::Price>("Price"),
        ScalarField<SoliderParam, &SoliderParam::Type>("Type"),
        ScalarField<SoliderParam, &SoliderParam::RotateSpeed>("RotateSpeed"),
        ScalarField<SoliderParam, &SoliderParam::ReloadTime>("ReloadTime"),
    }};
};

// A row pairs one gun level with one gun. The Type cell may hold the name or the number, so "Smg"
// and 3 mean the same GunType.
template <>
struct SheetSchema<GunParam> {
    static constexpr std::array<SheetField<GunParam>, 2> FIELDS{{
        ScalarField<GunParam, &GunParam::Level>("Level"),
        ScalarField<GunParam, &GunParam::Type>("Type"),
    }};
};

// The colour takes a single column here, although ItemColor::Visit splits it into the channels r,
// g, b and a for the asset. The two forms are independent, so a change to one does not carry over
// to the other.
template <>
struct SheetSchema<ItemColor> {
    static constexpr std::array<SheetField<ItemColor>, 2> FIELDS{{
        ScalarField<ItemColor, &ItemColor::GameParamType>("GameParamType"),
        ScalarField<ItemColor, &ItemColor::Color>("Color"),
    }};
};

// This record comes from Progression.h, while the other record types with a schema here come from
// BalanceRecords.h. Check the column order against that header whenever a field is added or moved.
template <>
struct SheetSchema<Progression> {
    static constexpr std::array<SheetField<Progression>, 7> FIELDS{{
        ScalarField<Progression, &Progression::Type>("Type"),
        ScalarField<Progression, &Progression::Base>("Base"),
        ScalarField<Progression, &Progression::K1>("K1"),
        ScalarField<Progression, &Progression::K2>("K2"),
        ScalarField<Progression, &Progression::LevelCap>("LevelCap"),
        ScalarField<Progression, &Progression::Round>("Round"),
        ScalarField<Progression, &Progression::Digits>("Digits"),
    }};
};

// A row is the Id followed by up to four plain numbers: the cells 7, 10, 200 give Id 7 and _params
// {10, 200}. BuildingConfig::OnParsed then assigns the types by position, so values shifted by one
// place would all get the wrong type.
template <>
struct SheetSchema<BuildingConfig> {
    // PARAM_TYPE_COUNT is also the size of the type list in OnParsed, so the number of cells read
    // and the number of known types stay equal. Params is marked as skipped because OnParsed
    // clears it and rebuilds it from _params.
    static constexpr std::array<SheetField<BuildingConfig>, 3> FIELDS{{
        ScalarField<BuildingConfig, &BuildingConfig::Id>("Id"),
        RepeatedField<BuildingConfig, &BuildingConfig::_params>("_params", BuildingConfig::PARAM_TYPE_COUNT, false),
        SkippedField<BuildingConfig>("Params"),
    }};
};

// The three box weights are neighbouring int32 columns. Exchanging two of their texts still
// compiles and would, for example, give the rare weight to the epic boxes, so compare each pointer
// with its text after an edit.
template <>
struct SheetSchema<CardConfig> {
    static constexpr std::array<SheetField<CardConfig>, 9> FIELDS{{
        ScalarField<CardConfig, &CardConfig::Id>("Id"),
        ScalarField<CardConfig, &CardConfig::Name>("Name"),
        ScalarField<CardConfig, &CardConfig::BuildingCD>("BuildingCD"),
        ScalarField<CardConfig, &CardConfig::BuildingIncome>("BuildingIncome"),
        ScalarField<CardConfig, &CardConfig::RareBoxWeight>("RareBoxWeight"),
        ScalarField<CardConfig, &CardConfig::EpicBoxWeight>("EpicBoxWeight"),
        ScalarField<CardConfig, &CardConfig::LegendaryBoxWeight>("LegendaryBoxWeight"),
        ScalarField<CardConfig, &CardConfig::CardQuality>("CardQuality"),
        ScalarField<CardConfig, &CardConfig::Region>("Region"),
    }};
};

// Sort is a column of its own, so the order in which boosts combine is set by its value and not by
// where the row stands in the sheet. Rows can be regrouped freely as long as Sort is kept.
template <>
struct SheetSchema<BoostConfig> {
    static constexpr std::array<SheetField<BoostConfig>, 9> FIELDS{{
        ScalarField<BoostConfig, &BoostConfig::Id>("Id"),
        ScalarField<BoostConfig, &BoostConfig::Sort>("Sort"),
        ScalarField<BoostConfig, &BoostConfig::Param>("Param"),
        ScalarField<BoostConfig, &BoostConfig::K>("K"),
        ScalarField<BoostConfig, &BoostConfig::Duration>("Duration"),
        ScalarField<BoostConfig, &BoostConfig::NextDurationDelta>("NextDurationDelta"),
        ScalarField<BoostConfig, &BoostConfig::MaxCount>("MaxCount"),
        ScalarField<BoostConfig, &BoostConfig::IncludePrevDuration>("IncludePrevDuration"),
        ScalarField<BoostConfig, &BoostConfig::IsGlobal>("IsGlobal"),
    }};
};

// PriceString and Price are independent columns, one a text and the other a float. Nothing in the
// record derives one from the other, so each keeps what its own cell says and a price change may
// concern both.
template <>
struct SheetSchema<OfferConfig> {
    static constexpr std::array<SheetField<OfferConfig>, 12> FIELDS{{
        ScalarField<OfferConfig, &OfferConfig::Id>("Id"),
        ScalarField<OfferConfig, &OfferConfig::SaveData>("SaveData"),
        ScalarField<OfferConfig, &OfferConfig::Type>("Type"),
        ScalarField<OfferConfig, &OfferConfig::Name>("Name"),
        ScalarField<OfferConfig, &OfferConfig::Visual>("Visual"),
        ScalarField<OfferConfig, &OfferConfig::PriceString>("PriceString"),
        ScalarField<OfferConfig, &OfferConfig::Price>("Price"),
        ScalarField<OfferConfig, &OfferConfig::Value>("Value"),
        ScalarField<OfferConfig, &OfferConfig::Duration>("Duration"),
        ScalarField<OfferConfig, &OfferConfig::Repeatable>("Repeatable"),
        ScalarField<OfferConfig, &OfferConfig::MaxCount>("MaxCount"),
        ScalarField<OfferConfig, &OfferConfig::HudOffer>("HudOffer"),
    }};
};

// Value is an int32 here but a float in OfferConfig, so a fractional amount that fits an offer
// cannot be held by a calendar row.
template <>
struct SheetSchema<DailyReward> {
    static constexpr std::array<SheetField<DailyReward>, 4> FIELDS{{
        ScalarField<DailyReward, &DailyReward::Day>("Day"),
        ScalarField<DailyReward, &DailyReward::Type>("Type"),
        ScalarField<DailyReward, &DailyReward::Value>("Value"),
        ScalarField<DailyReward, &DailyReward::Image>("Image"),
    }};
};

// ChallengeProgress and RewardIsGetted are player state, yet they have columns because the sheet
// carries every field that is not built after import. A value typed there would become the state
// that the pool row itself starts with.
template <>
struct SheetSchema<DailyChallenge> {
    static constexpr std::array<SheetField<DailyChallenge>, 7> FIELDS{{
        ScalarField<DailyChallenge, &DailyChallenge::ChallengeType>("ChallengeType"),
        ScalarField<DailyChallenge, &DailyChallenge::ChallengeValue>("ChallengeValue"),
        ScalarField<DailyChallenge, &DailyChallenge::RewardType>("RewardType"),
        ScalarField<DailyChallenge, &DailyChallenge::RewardValue>("RewardValue"),
        ScalarField<DailyChallenge, &DailyChallenge::RewardCoefficient>("RewardCoefficient"),
        ScalarField<DailyChallenge, &DailyChallenge::ChallengeProgress>("ChallengeProgress"),
        ScalarField<DailyChallenge, &DailyChallenge::RewardIsGetted>("RewardIsGetted"),
    }};
};

// DateStart and DateEnd go into string fields, so they stay text after the import, and the code
// that reads them has to parse them.
template <>
struct SheetSchema<GameEventConfig> {
    static constexpr std::array<SheetField<GameEventConfig>, 8> FIELDS{{
        ScalarField<GameEventConfig, &GameEventConfig::Id>("Id"),
        ScalarField<GameEventConfig, &GameEventConfig::DateStart>("DateStart"),
        ScalarField<GameEventConfig, &GameEventConfig::DateEnd>("DateEnd"),
        ScalarField<GameEventConfig, &GameEventConfig::MaxLevel>("MaxLevel"),
        ScalarField<GameEventConfig, &GameEventConfig::Base>("Base"),
        ScalarField<GameEventConfig, &GameEventConfig::K1>("K1"),
        ScalarField<GameEventConfig, &GameEventConfig::K2>("K2"),
        SkippedField<GameEventConfig>("Rewards"),
    }};
};

// One row is one reward, so an event with five rewards takes five rows with the same Event number.
// Id and RewardId are separate int32 columns; exchanging them would compile and give rewards the
// wrong ids.
template <>
struct SheetSchema<GameEventRewardConfig> {
    static constexpr std::array<SheetField<GameEventRewardConfig>, 5> FIELDS{{
        ScalarField<GameEventRewardConfig, &GameEventRewardConfig::Event>("Event"),
        ScalarField<GameEventRewardConfig, &GameEventRewardConfig::Id>("Id"),
        ScalarField<GameEventRewardConfig, &GameEventRewardConfig::Type>("Type"),
        ScalarField<GameEventRewardConfig, &GameEventRewardConfig::RewardId>("RewardId"),
        ScalarField<GameEventRewardConfig, &GameEventRewardConfig::Amount>("Amount"),
    }};
};

// Reward and Rewards differ by one letter. The first is the text column, such as "Hard-10;Box-1";
// the second is the list that Tasks::OnParsed clears and rebuilds from that text, so a cell for it
// would have no lasting effect.
template <>
struct SheetSchema<Tasks> {
    // The three action columns share the type TaskAction, so a mix-up between them compiles and
    // would run an action at the wrong moment. Var1 and Var2 are string fields: a number written
    // there is kept as text.
    static constexpr std::array<SheetField<Tasks>, 12> FIELDS{{
        ScalarField<Tasks, &Tasks::ID>("ID"),
        ScalarField<Tasks, &Tasks::Region>("Region"),
        ScalarField<Tasks, &Tasks::TaskType>("TaskType"),
        ScalarField<Tasks, &Tasks::ActionCount>("ActionCount"),
        ScalarField<Tasks, &Tasks::Var1>("Var1"),
        ScalarField<Tasks, &Tasks::Var2>("Var2"),
        ScalarField<Tasks, &Tasks::Reward>("Reward"),
        ScalarField<Tasks, &Tasks::Name>("Name"),
        ScalarField<Tasks, &Tasks::ActionStart>("ActionStart"),
        ScalarField<Tasks, &Tasks::ActionCompleted>("ActionCompleted"),
        ScalarField<Tasks, &Tasks::ActionFinish>("ActionFinish"),
        SkippedField<Tasks>("Rewards"),
    }};
};

// Weight is the value that RandomWeight returns for the draw, so this column tunes the odds, while
// Type and Name say what is drawn.
template <>
struct SheetSchema<RandomTask> {
    static constexpr std::array<SheetField<RandomTask>, 3> FIELDS{{
        ScalarField<RandomTask, &RandomTask::Type>("Type"),
        ScalarField<RandomTask, &RandomTask::Weight>("Weight"),
        ScalarField<RandomTask, &RandomTask::Name>("Name"),
    }};
};

// Here Weight stands between Type and Id, whereas GameEventRewardConfig has Id before Type and no
// weight at all. Rows therefore cannot be copied by position from one of these sheets to the
// other.
template <>
struct SheetSchema<RandomTaskReward> {
    static constexpr std::array<SheetField<RandomTaskReward>, 4> FIELDS{{
        ScalarField<RandomTaskReward, &RandomTaskReward::Type>("Type"),
        ScalarField<RandomTaskReward, &RandomTaskReward::Weight>("Weight"),
        ScalarField<RandomTaskReward, &RandomTaskReward::Id>("Id"),
        ScalarField<RandomTaskReward, &RandomTaskReward::Amount>("Amount"),
    }};
};

// Tasks is an int32 field in this record, not the Tasks record that has its own schema above; the
// qualified pointer keeps the two apart.
template <>
struct SheetSchema<RegionTasksConfig> {
    static constexpr std::array<SheetField<RegionTasksConfig>, 2> FIELDS{{
        ScalarField<RegionTasksConfig, &RegionTasksConfig::Region>("Region"),
        ScalarField<RegionTasksConfig, &RegionTasksConfig::Tasks>("Tasks"),
    }};
};

// The sheet names repeat the member names of GameBalance, which can differ from the names of the
// record types: rows of CarParam come from the sheet "CarParams", and rows of RandomTaskReward
// from "RandomTasksRewards".
template <>
struct SheetTarget<GameBalance> {
    // Three kinds of sheet meet here. RecordsTable fills a list of rows whose type has a
    // SheetSchema above, EnumListTable a plain list of enum values, and IntNumbersTable, used only
    // for CapsForCarLevel, a list of integers. A new RecordsTable line therefore also needs a
    // schema for its row type. The size 22 has to grow with the list; left too small, it stops the
    // build.
    static constexpr std::array<SheetTableField<GameBalance>, 22> TABLES{{
        RecordsTable<GameBalance, &GameBalance::LevelParams>("LevelParams"),
        EnumListTable<GameBalance, &GameBalance::Props>("Props"),
        RecordsTable<GameBalance, &GameBalance::CarParams>("CarParams"),
        RecordsTable<GameBalance, &GameBalance::SoliderParams>("SoliderParams"),
        RecordsTable<GameBalance, &GameBalance::GunParams>("GunParams"),
        RecordsTable<GameBalance, &GameBalance::ItemColors>("ItemColors"),
        IntNumbersTable<GameBalance, &GameBalance::CapsForCarLevel>("CapsForCarLevel"),
        EnumListTable<GameBalance, &GameBalance::ShopContent>("ShopContent"),
        EnumListTable<GameBalance, &GameBalance::BossList>("BossList"),
        RecordsTable<GameBalance, &GameBalance::Progressions>("Progressions"),
        RecordsTable<GameBalance, &GameBalance::Buildings>("Buildings"),
        RecordsTable<GameBalance, &GameBalance::Tasks>("Tasks"),
        RecordsTable<GameBalance, &GameBalance::RandomTasks>("RandomTasks"),
        RecordsTable<GameBalance, &GameBalance::RandomTasksRewards>("RandomTasksRewards"),
        RecordsTable<GameBalance, &GameBalance::Boosts>("Boosts"),
        RecordsTable<GameBalance, &GameBalance::Offers>("Offers"),
        RecordsTable<GameBalance, &GameBalance::DailyRewards>("DailyRewards"),
        RecordsTable<GameBalance, &GameBalance::DailyChallenges>("DailyChallenges"),
        RecordsTable<GameBalance, &GameBalance::RegionTasksConfig>("RegionTasksConfig"),
        RecordsTable<GameBalance, &GameBalance::Cards>("Cards"),
        RecordsTable<GameBalance, &GameBalance::GameEvents>("GameEvents"),
        RecordsTable<GameBalance, &GameBalance::GameEventsRewards>("GameEventsRewards"),
    }};
    // Each entry fills one single field of the balance, found by its key instead of a column
    // header, with the same ScalarField that the record schemas use. CRITICAL_COEFFICIENTS_KEY is
    // the only key taken from a constant, so its text is changed in GameBalance and not here. The
    // other keys equal their member names letter for letter, ChallengCount included, and the sheet
    // has to spell them the same way. Similar keys such as DailyRewardDelay and DailyRewardCd fill
    // different fields.
    static constexpr std::array<SheetField<GameBalance>, 74> CONSTANTS{{
        ScalarField<GameBalance, &GameBalance::FastBuy>("FastBuy"),
        ScalarField<GameBalance, &GameBalance::BuyDelay>("BuyDelay"),
        ScalarField<GameBalance, &GameBalance::SwipeDeadZone>("SwipeDeadZone"),
        ScalarField<GameBalance, &GameBalance::Zoom>("Zoom"),
        ScalarField<GameBalance, &GameBalance::ZoomTime>("ZoomTime"),
        ScalarField<GameBalance, &GameBalance::DailyRewardDelay>("DailyRewardDelay"),
        ScalarField<GameBalance, &GameBalance::TestCarLevel>("TestCarLevel"),
        ScalarField<GameBalance, &GameBalance::MaxCarLevel>("MaxCarLevel"),
        ScalarField<GameBalance, &GameBalance::MaxLocation>("MaxLocation"),
        ScalarField<GameBalance, &GameBalance::LittlePropsCount>("LittlePropsCount"),
        ScalarField<GameBalance, &GameBalance::BigPropsCount>("BigPropsCount"),
        ScalarField<GameBalance, &GameBalance::PropLifeTime>("PropLifeTime"),
        ScalarField<GameBalance, &GameBalance::PropDelay>("PropDelay"),
        ScalarField<GameBalance, &GameBalance::SpeedLimit>("SpeedLimit"),
        ScalarField<GameBalance, &GameBalance::BreakForceDuration>("BreakForceDuration"),
        ScalarField<GameBalance, &GameBalance::BoostTime>("BoostTime"),
        ScalarField<GameBalance, &GameBalance::MotorCoefficient>("MotorCoefficient"),
        ScalarField<GameBalance, &GameBalance::SpeedCoefficient>("SpeedCoefficient"),
        ScalarField<GameBalance, &GameBalance::BulletSpeed>("BulletSpeed"),
        ScalarField<GameBalance, &GameBalance::ShootBossDelay>("ShootBossDelay"),
        ScalarField<GameBalance, &GameBalance::ShootDelay>("ShootDelay"),
        ScalarField<GameBalance, &GameBalance::GunRotateSpeed>("GunRotateSpeed"),
        ScalarField<GameBalance, &GameBalance::DestroyBulletDelay>("DestroyBulletDelay"),
        ScalarField<GameBalance, &GameBalance::MaxGunLevel>("MaxGunLevel"),
        ScalarField<GameBalance, &GameBalance::GiftLifeTime>("GiftLifeTime"),
        ScalarField<GameBalance, &GameBalance::GiftSpawnDelay>("GiftSpawnDelay"),
        ScalarField<GameBalance, &GameBalance::StartDelaySpawn>("StartDelaySpawn"),
        ScalarField<GameBalance, &GameBalance::DeathColor>("DeathColor"),
        ScalarField<GameBalance, &GameBalance::SpawnPointDeltaY>("SpawnPointDeltaY"),
        ScalarField<GameBalance, &GameBalance::ZombieType>("ZombieType"),
        ScalarField<GameBalance, &GameBalance::ZombieLifeTime>("ZombieLifeTime"),
        ScalarField<GameBalance, &GameBalance::ZombieDestroyDelay>("ZombieDestroyDelay"),
        ScalarField<GameBalance, &GameBalance::ZombieSpawnDelay>("ZombieSpawnDelay"),
        ScalarField<GameBalance, &GameBalance::ZombieSpeed>("ZombieSpeed"),
        ScalarField<GameBalance, &GameBalance::ChanceToHook>("ChanceToHook"),
        ScalarField<GameBalance, &GameBalance::RepathDelay>("RepathDelay"),
        ScalarField<GameBalance, &GameBalance::HordeDelay>("HordeDelay"),
        ScalarField<GameBalance, &GameBalance::BossSpeed>("BossSpeed"),
        ScalarField<GameBalance, &GameBalance::BossSpawnDelay>("BossSpawnDelay"),
        ScalarField<GameBalance, &GameBalance::BossHitDelay>("BossHitDelay"),
        ScalarField<GameBalance, &GameBalance::BossIncreaseReward>("BossIncreaseReward"),
        ScalarField<GameBalance, &GameBalance::BossDestroyDelay>("BossDestroyDelay"),
        ScalarField<GameBalance, &GameBalance::DistanceToCar>("DistanceToCar"),
        ScalarField<GameBalance, &GameBalance::FishRotateSpeed>("FishRotateSpeed"),
        ScalarField<GameBalance, &GameBalance::MaxFishLevel>("MaxFishLevel"),
        ScalarField<GameBalance, &GameBalance::StartShopContentCount>("StartShopContentCount"),
        ScalarField<GameBalance, &GameBalance::UpgradesCount>("UpgradesCount"),
        ScalarField<GameBalance, &GameBalance::NewSkillsPerLevel>("NewSkillsPerLevel"),
        ScalarField<GameBalance, &GameBalance::ReturnMapDelay>("ReturnMapDelay"),
        ScalarField<GameBalance, &GameBalance::FishDiveDelay>("FishDiveDelay"),
        ScalarField<GameBalance, &GameBalance::DecreaseSpawnDelay>("DecreaseSpawnDelay"),
        ScalarField<GameBalance, &GameBalance::SoftMultiplicityBonus>("SoftMultiplicityBonus"),
        ScalarField<GameBalance, &GameBalance::CriticalCoefficients>(GameBalance::CRITICAL_COEFFICIENTS_KEY),
        ScalarField<GameBalance, &GameBalance::MaxGiftCount>("MaxGiftCount"),
        ScalarField<GameBalance, &GameBalance::ComboCoefficientMultiply>("ComboCoefficientMultiply"),
        ScalarField<GameBalance, &GameBalance::StartSoft>("StartSoft"),
        ScalarField<GameBalance, &GameBalance::StartHard>("StartHard"),
        ScalarField<GameBalance, &GameBalance::StartStar>("StartStar"),
        ScalarField<GameBalance, &GameBalance::StartExperience>("StartExperience"),
        ScalarField<GameBalance, &GameBalance::MaxOfflineTime>("MaxOfflineTime"),
        ScalarField<GameBalance, &GameBalance::AutoSpawnPrice>("AutoSpawnPrice"),
        ScalarField<GameBalance, &GameBalance::TotalCards>("TotalCards"),
        ScalarField<GameBalance, &GameBalance::DailyAdRewardCount>("DailyAdRewardCount"),
        ScalarField<GameBalance, &GameBalance::DailyAdRewardTimer>("DailyAdRewardTimer"),
        ScalarField<GameBalance, &GameBalance::DailyAdReward>("DailyAdReward"),
        ScalarField<GameBalance, &GameBalance::RareCardPrice>("RareCardPrice"),
        ScalarField<GameBalance, &GameBalance::EpicCardPrice>("EpicCardPrice"),
        ScalarField<GameBalance, &GameBalance::LegendaryCardPrice>("LegendaryCardPrice"),
        ScalarField<GameBalance, &GameBalance::DailyRewardCd>("DailyRewardCd"),
        ScalarField<GameBalance, &GameBalance::DailyRewardMaxDays>("DailyRewardMaxDays"),
        ScalarField<GameBalance, &GameBalance::ChallengCount>("ChallengCount"),
        ScalarField<GameBalance, &GameBalance::SpinMaxCount>("SpinMaxCount"),
        ScalarField<GameBalance, &GameBalance::SpinCd>("SpinCd"),
        ScalarField<GameBalance, &GameBalance::HelicopterDelay>("HelicopterDelay"),
    }};
    // This sheet is described by CONSTANTS and does not appear in TABLES, so a new table sheet
    // must not take the same name.
    static constexpr std::string_view CONSTANTS_SHEET = "Constants";
};

/// Fills `balance` from the balance workbook; returns the number of sheets applied.
int ImportBalanceSheets(GameBalance& balance, const Workbook& book, CellConverter& converter);

}  // namespace game
