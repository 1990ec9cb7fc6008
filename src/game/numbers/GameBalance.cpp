/*
 * Finds, loads and shares the session's tuning data, and looks up rows in it. A balance given to
 * Use sits in a slot of the current Context; Current and LoadForSession look there first and then
 * ask the singleton asset. Only LoadForSession goes on to read the JSON file, and it passes the
 * balance it accepts to Use and then to the validator. Row lookups scan from the front, so the
 * first of duplicate rows wins, and the pointers they return point into the balance's own vectors.
 */
#include "game/numbers/GameBalance.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/JsonSerializer.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/SingletonAsset.h"
#include "game/numbers/BalanceValidator.h"

namespace game {

namespace game_balance_detail {

// Held by the Context and empty until Use fills it; the shared pointer keeps the balance alive
// while it is the session's.
struct BalanceSlot {
    std::shared_ptr<const GameBalance> balance;
};

}  // namespace game_balance_detail

void GameBalance::OnParsed() {
    for (BuildingConfig& building : Buildings)
        building.OnParsed();
    for (game::Tasks& task : Tasks)
        task.OnParsed();
    // The leaderboard reads an event's rewards from the event itself; the sheet keeps them as rows of their own.
    for (GameEventConfig& gameEvent : GameEvents) {
        // Clearing first lets the hook run again without doubling the rewards.
        gameEvent.Rewards.clear();
        for (const GameEventRewardConfig& row : GameEventsRewards) {
            // Rewards keep the order of the sheet rows, and a row whose Event matches no event's
            // Id is added nowhere.
            if (row.Event == gameEvent.Id) gameEvent.Rewards.emplace_back(row.Type, row.RewardId, row.Amount);
        }
    }
}

const BoostConfig* GameBalance::GetBoostConfig(std::int32_t id) const {
    for (const BoostConfig& boost : Boosts) {
        if (boost.Id == id) return &boost;
    }
    return nullptr;
}

const Progression* GameBalance::GetProgression(GameParamType type) const {
    for (const Progression& row : Progressions) {
        if (row.Type == type) return &row;
    }
    return nullptr;
}

const game::LevelParams* GameBalance::GetLevelParams(std::int32_t street) const {
    for (const game::LevelParams& row : LevelParams) {
        if (row.LevelIndex == street) return &row;
    }
    // This must come before the fallbacks, since back() on an empty vector is undefined.
    if (LevelParams.empty()) {
        engine::Log::Error("GameBalance: LevelParams has no rows, so street " + std::to_string(street) +
                           " has no goal");
        return nullptr;
    }
    // Streets count from 1. Widening to 64 bits first keeps the subtraction from overflowing at
    // the lowest int. With 10 rows, street 3 gives index 2, while street 0 gives -1 and street 11
    // gives 10, which both fall through to the last row.
    const std::int64_t index = static_cast<std::int64_t>(street) - 1;
    if (index >= 0 && index < static_cast<std::int64_t>(LevelParams.size())) {
        engine::Log::Error("GameBalance: LevelParams has no row with LevelIndex " + std::to_string(street) + "; row " +
                           std::to_string(street) + " is used");
        return &LevelParams[static_cast<std::size_t>(index)];
    }
    engine::Log::Error("GameBalance: LevelParams has no row for street " + std::to_string(street) +
                       "; the last row is used");
    return &LevelParams.back();
}

const CarParam* GameBalance::GetCarParam(std::int32_t carLevel) const {
    for (const CarParam& row : CarParams) {
        if (row.CarLevel == carLevel) return &row;
    }
    return nullptr;
}

const CarParam* GameBalance::GetCarParamOfType(CarType type) const {
    for (const CarParam& row : CarParams) {
        if (row.Type == type) return &row;
    }
    return nullptr;
}

std::shared_ptr<const GameBalance> GameBalance::Current() {
    Context& context = Context::Current();
    auto& slot = context.Get<game_balance_detail::BalanceSlot>();
    if (slot.balance) return slot.balance;
    // Without an engine there are no resources to load from: only a balance given with `Use` exists.
    if (!EngineServices::Available()) return nullptr;
    return SingletonAsset<GameBalance>::Instance();
}

void GameBalance::Use(std::shared_ptr<const GameBalance> balance) {
    // The slot, the singleton and the parameters' table take the same pointer together, so that
    // level caps and direct reads come from one balance.
    Context::Current().Get<game_balance_detail::BalanceSlot>().balance = balance;
    SingletonAsset<GameBalance>::Set(balance);
    IParamProgressions::Register(balance);
}

std::shared_ptr<GameBalance> GameBalance::FromJsonText(std::string_view text, std::string* error,
                                                       std::vector<std::string>* skipped) {
    auto balance = std::make_shared<GameBalance>();
    engine::JsonReadOptions options;
    options.skipped = skipped;
    // Reading goes into a fresh object, so a failed read drops it whole and no half-filled balance
    // reaches the caller.
    if (!engine::FromJson(text, *balance, error, options)) return nullptr;
    return balance;
}

std::string GameBalance::MissingTablesProblem() const {
    const std::vector<std::string> missing = BalanceValidator::MissingTables(*this);
    if (missing.empty()) return {};
    std::string names;
    for (const std::string& table : missing)
        names += (names.empty() ? "" : ", ") + table;
    // Without CarParams and Progressions the text reads "the balance has no CarParams,
    // Progressions (tables the game needs)".
    return "the balance has no " + names + (missing.size() == 1 ? " (a table" : " (tables") + " the game needs)";
}

std::shared_ptr<const GameBalance> GameBalance::LoadForSession() {
    Context& context = Context::Current();
    std::shared_ptr<const GameBalance> balance = context.Get<game_balance_detail::BalanceSlot>().balance;
    if (!balance && EngineServices::Available()) {
        balance = SingletonAsset<GameBalance>::Instance();
        if (!balance) {
            const std::string file = std::string(ASSET_NAME) + ".json";
            if (std::optional<std::string> text = EngineServices::Assets().ReadText(file)) {
                std::string error;
                std::vector<std::string> skipped;
                // A failed read leaves the pointer null and control goes on to the null check
                // after this block, which logs a second, general error.
                balance = FromJsonText(*text, &error, &skipped);
                if (!balance) engine::Log::Error(file + ": " + error);
                for (const std::string& line : skipped)
                    engine::Log::Warning(file + ": " + line + " (the default is kept)");
                // A balance without a table the game plays from would sell everything for nothing.
                if (const std::string problem = balance ? balance->MissingTablesProblem() : ""; !problem.empty()) {
                    // Leaving here, before Use, keeps the refused balance from becoming the
                    // session's.
                    engine::Log::Error(file + ": " + problem + ", so it is not used and every tuning number is 0");
                    return nullptr;
                }
            }
        }
    }
    if (!balance) {
        engine::Log::Error("GameBalance: the balance asset is missing, so every tuning number is 0");
        return nullptr;
    }
    // A balance that came from the slot passes through here too, which puts the same pointer back
    // and registers its progressions again.
    Use(balance);
    // The count of violations is ignored: they are logged, and the balance is returned all the
    // same.
    BalanceValidator::ValidateAndLog(*balance);
    return balance;
}

std::string GameBalance::ToJsonText() const {
    // Serialising a copy leaves this balance untouched, at the cost of duplicating every table on
    // each call.
    GameBalance copy = *this;
    return engine::ToJsonValue(copy).Dump(2) + "\n";
}

}  // namespace game
