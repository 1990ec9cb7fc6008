/*
 * Holds the amounts, upgrade levels and progresses of one street, and keeps the value of a
 * levelled parameter in step with its level. The constructor adds just the car level and picks up
 * the balance; CreateParam without arguments fills in the rest. From then on a level change
 * reaches UpdateParamValue through the subscription made in ListenToLevel, and the balance gives
 * the new value. The balance may be null: start amounts are then 0 and repricing leaves values as
 * they are.
 */
#include "game/state/GameData.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/MathModel.h"

namespace game {

// The car level goes straight into the list, with neither a repricing nor a level listener. It has
// to be there before other parameters are created, since UpdateParamValue may need the car to
// price them.
GameData::GameData(std::int32_t region)
    : _region(region), _taskStatuses(std::make_shared<std::vector<TaskStatus>>()), _balance(GameBalance::Current()) {
    _params.push_back(std::make_shared<GameParam>(GameParamType::CarLevel, 1.0));
}

void GameData::CreateParam() {
    if (!_balance)
        engine::Log::Error("GameData: no balance is loaded, so street " + std::to_string(_region) +
                           " starts with every amount at 0");
    const auto start = [this](float GameBalance::*field) {
        return _balance ? static_cast<double>((*_balance).*field) : 0.0;
    };
    // Passing false keeps the start amount as the value and attaches no listener, so a currency is
    // not repriced by level.
    CreateParam(GameParamType::Soft, start(&GameBalance::StartSoft), false);
    CreateParam(GameParamType::Hard, start(&GameBalance::StartHard), false);
    CreateParam(GameParamType::Star, start(&GameBalance::StartStar), false);
    CreateParam(GameParamType::Experience, start(&GameBalance::StartExperience), false);
    // The running total begins at the start money too, not at 0.
    CreateParam(GameParamType::TotalSoft, start(&GameBalance::StartSoft), false);

    static constexpr GameParamType LEVELLED[] = {
        GameParamType::SpawnVictimDelay,
        GameParamType::SpawnBigVictimDelay,
        GameParamType::Power,
        GameParamType::CriticalChance,
        GameParamType::MaxOfflineTime,
        GameParamType::PassivePower,
        GameParamType::BigVictimCoefficient,
        GameParamType::CarLevelPrice,
        GameParamType::PowerPrice,
        GameParamType::PassivePowerPrice,
        GameParamType::CriticalChancePrice,
        GameParamType::MaxOfflineTimePrice,
        GameParamType::SpawnVictimDelayPrice,
        GameParamType::BigVictimCoefficientPrice,
        GameParamType::SoldierLevel,
        GameParamType::SoldierLevelPrice,
        GameParamType::ParamLevelCap,
        GameParamType::MaxBossTouches,
    };
    // The base value of 0 remains only where the balance has no progression for the type;
    // otherwise the first repricing replaces it.
    for (GameParamType type : LEVELLED)
        CreateParam(type, 0.0, true);

    static constexpr GameParamType PRICE_PROGRESSES[] = {
        GameParamType::PowerPrice,
        GameParamType::PassivePowerPrice,
        GameParamType::CriticalChancePrice,
        GameParamType::MaxOfflineTimePrice,
        GameParamType::SpawnVictimDelayPrice,
        GameParamType::BigVictimCoefficientPrice,
    };
    // Runs after the parameters exist, because each target is the level cap of its own price
    // parameter: a cap of 10 gives a progress with target 10.
    for (GameParamType type : PRICE_PROGRESSES) {
        const int cap = GetParam(type, true)->GetLevelCap();
        CreateProgress(type, BigNumber::Make(static_cast<double>(cap)), false);
    }

    // The street's goal is its RequestMoney; without a balance or a row for this region the target
    // is 0.
    const game::LevelParams* street = _balance ? _balance->GetLevelParams(_region) : nullptr;
    CreateProgress(GameParamType::LevelProgression, BigNumber::Make(street != nullptr ? street->RequestMoney : 0.0),
                   false);
}

// Appends without looking for an existing entry, so a type should be created once per data set;
// CopyFrom warns about a second one. With updateParamValue the parameter is priced immediately,
// then again on later level changes.
std::shared_ptr<GameParam> GameData::CreateParam(GameParamType type, double baseValue, bool updateParamValue) {
    auto param = std::make_shared<GameParam>(type, baseValue);
    _params.push_back(param);
    if (updateParamValue) {
        UpdateParamValue(*param);
        ListenToLevel(param);
    }
    return param;
}

std::shared_ptr<GameParam> GameData::GetParam(GameParamType type, bool createIfNotExists) {
    return FindOrAddParam(type, createIfNotExists);
}

std::vector<GameParamType> GameData::GetCurrentParams() const {
    return ParamTypes();
}

// Leaves the value untouched when there is no balance or no progression for the type, which is how
// a base value survives. Car-dependent types go through MathModel, the others read their
// progression by level alone.
void GameData::UpdateParamValue(GameParam& param) {
    if (!_balance) return;
    const Progression* row = _balance->GetProgression(param.Type());
    if (row == nullptr) return;
    double value = 0.0;
    if (MathModel::IsCarDependent(param.Type())) {
        if (MathModel* math = Models::Get<MathModel>()) {
            value = math->GetValue(param);
        } else {
            // Without the registered model (a data set on its own) the data set's own car prices itself.
            const std::shared_ptr<GameParam> car = FindParam(GameParamType::CarLevel);
            // A data set with no car parameter is priced as if its car were level 1.
            const CarType carType = MathModel::CarTypeOfLevel(*_balance, car ? car->Level() : 1);
            value = MathModel::ComputeValue(*_balance, param.Type(), param.Level(), carType);
        }
    } else {
        value = row->GetRoundedValue(param.Level());
    }
    param.SetValue(value);
}

void GameData::SetLevelOne(GameParamType type) {
    GetParam(type, true)->SetLevel(1);
}

// Sets the current value and leaves the target alone; a progress that does not exist is skipped,
// not created.
void GameData::RefillProgress(GameParamType type, double value) {
    if (std::shared_ptr<GameProgress> progress = GetProgress(type)) progress->SetValue(value, true);
}

// Takes the street back to its start while keeping some things: Hard, TotalSoft, the car level and
// its price, and the soldier level and its price are not touched here. Values of the listed
// parameters follow from their level change, so only the three currencies are written directly.
void GameData::ResetParamAndProgress() {
    const auto start = [this](float GameBalance::*field) {
        return _balance ? static_cast<double>((*_balance).*field) : 0.0;
    };
    GetParam(GameParamType::Soft, true)->SetValue(start(&GameBalance::StartSoft));
    GetParam(GameParamType::Star, true)->SetValue(start(&GameBalance::StartStar));
    GetParam(GameParamType::Experience, true)->SetValue(start(&GameBalance::StartExperience));

    // The engine and smell prices go back with their stats too (last, after the described order), so a
    // reset row is never priced for a level it no longer has.
    static constexpr GameParamType LEVELS[] = {
        GameParamType::PowerPrice,
        GameParamType::PassivePowerPrice,
        GameParamType::CriticalChancePrice,
        GameParamType::MaxOfflineTimePrice,
        GameParamType::ParamLevelCap,
        GameParamType::MaxBossTouches,
        GameParamType::CriticalChance,
        GameParamType::MaxOfflineTime,
        GameParamType::PassivePower,
        GameParamType::BigVictimCoefficient,
        GameParamType::SpawnVictimDelay,
        GameParamType::SpawnBigVictimDelay,
        GameParamType::Power,
        GameParamType::SpawnVictimDelayPrice,
        GameParamType::BigVictimCoefficientPrice,
    };
    for (GameParamType type : LEVELS)
        SetLevelOne(type);

    static constexpr GameParamType PRICE_PROGRESSES[] = {
        GameParamType::PowerPrice,
        GameParamType::PassivePowerPrice,
        GameParamType::CriticalChancePrice,
        GameParamType::MaxOfflineTimePrice,
        GameParamType::SpawnVictimDelayPrice,
        GameParamType::BigVictimCoefficientPrice,
    };
    // Comes after the levels so that the caps are read from parameters already back at level 1.
    // Each progress is filled up to its cap, not emptied.
    for (GameParamType type : PRICE_PROGRESSES)
        RefillProgress(type, static_cast<double>(GetParam(type, true)->GetLevelCap()));

    const game::LevelParams* street = _balance ? _balance->GetLevelParams(_region) : nullptr;
    RefillProgress(GameParamType::LevelProgression, street != nullptr ? street->RequestMoney : 0.0);
}

void GameData::IncRegionId(std::int32_t) {
    // The street number itself moves with IncRegion; this only refills the start money.
    GetParam(GameParamType::Soft, true)->SetValue(_balance ? static_cast<double>(_balance->StartSoft) : 0.0);
}

// Merges rather than replaces: types that only this data set holds stay, and missing ones are
// added. The region and the balance remain this data set's own, so later repricing uses them and
// not the source's.
void GameData::CopyFrom(const GameData& source) {
    std::vector<GameParamType> seen;
    for (const std::shared_ptr<GameParam>& from : source._params) {
        bool duplicate = false;
        for (GameParamType type : seen)
            duplicate = duplicate || type == from->Type();
        if (duplicate) {
            // A second entry of a type would be copied onto the same parameter and win; the first one counts.
            engine::Log::Warning("GameData: street " + std::to_string(source._region) + " holds " +
                                 EnumName(from->Type()) + " twice; the first one is kept");
            continue;
        }
        seen.push_back(from->Type());
        GetParam(from->Type(), true)->CopyFrom(*from);
    }
    for (const std::shared_ptr<GameProgress>& from : source._progresses) {
        std::shared_ptr<GameProgress> to = GetProgress(from->Type());
        // A progress missing here needs a target at creation, so it is made with the source's
        // target and looping before its state is copied.
        if (!to) to = CreateProgress(from->Type(), BigNumber::Make(from->TargetValue()), from->Looped());
        to->CopyFrom(*from);
    }
    // This copies the pointer, not the list: afterwards both data sets share one vector of task
    // statuses, and a change made through either shows in both.
    _taskStatuses = source._taskStatuses;
    // Done last to cover parameters that GetParam has just added; those already listened to are
    // skipped.
    for (const std::shared_ptr<GameParam>& param : _params)
        ListenToLevel(param);
}

// Keeps one subscription per parameter object, compared by address, so calling it again is
// harmless and a level change does not reprice twice.
void GameData::ListenToLevel(const std::shared_ptr<GameParam>& param) {
    for (const LevelListener& listener : _levelListeners) {
        if (listener.param == param.get()) return;
    }
    GameParam* raw = param.get();
    // The callback holds plain pointers to this data set and to the parameter, so neither may move
    // or go away while the subscription lives. A shared_ptr here could let a parameter keep itself
    // alive through its own event.
    _levelListeners.push_back(
        LevelListener{raw, engine::Event<>::Subscription(raw->LevelChanged, [this, raw] { UpdateParamValue(*raw); })});
}

}  // namespace game
