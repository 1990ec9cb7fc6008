/*
 * Tests a balance against the rules the game relies on and describes each breach in a line of
 * text, without changing the balance. `Validate` hands one `Violations` collector to the check
 * functions in turn and takes the lines out at the end, so the report follows the order of those
 * calls. A breach does not end the run, so one pass shows problems from all the tables. The zombie
 * kinds are checked separately, because that needs a lookup supplied by the caller.
 */
#include "game/numbers/BalanceValidator.h"

#include "game/numbers/MathModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/DateText.h"
#include "game/core/EnumTools.h"
#include "game/numbers/GameBalance.h"

namespace game {

namespace balance_validator_detail {

// Gathers the lines of one run; the checks only add to it, and the caller empties it once they are
// done.
class Violations {
public:
    void Add(std::string text) { _lines.push_back(std::move(text)); }
    // Call this last. The explicit move is needed because returning a member by value would
    // otherwise copy the list.
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

// Turns a zero-based index into a one-based row number: index 0 of "CarParams" gives "CarParams
// row 1: ".
std::string Row(const char* table, std::size_t index) {
    return std::string(table) + " row " + std::to_string(index + 1) + ": ";
}

// Takes 64 bits so that the 32-bit fields fit as they are; list sizes are cast by the callers.
std::string Num(std::int64_t value) {
    return std::to_string(value);
}

// Works in two passes: first each level from 1 to `MaxCarLevel` must have a row and a cap, then
// the rows that exist are checked for a body and a sellable shop, even those above `MaxCarLevel`.
void CheckCars(const GameBalance& b, Violations& out) {
    for (std::int32_t level = 1; level <= b.MaxCarLevel; ++level) {
        const CarParam* row = b.GetCarParam(level);
        if (row == nullptr) {
            out.Add("CarParams: no row for car level " + Num(level) + " (MaxCarLevel is " + Num(b.MaxCarLevel) + ")");
        }
        // The caps are indexed by the car level itself, so slot 0 is not checked here and a
        // `MaxCarLevel` of 3 needs at least 4 entries.
        const auto index = static_cast<std::size_t>(level);
        if (index >= b.CapsForCarLevel.size()) {
            out.Add("CapsForCarLevel: no cap for car level " + Num(level));
        } else if (b.CapsForCarLevel[index] <= 0) {
            out.Add("CapsForCarLevel row " + Num(level) + ": the cap of car level " + Num(level) +
                    " must be above 0, it is " + Num(b.CapsForCarLevel[index]));
        }
    }
    for (std::size_t i = 0; i < b.CarParams.size(); ++i) {
        const CarParam& row = b.CarParams[i];
        if (row.Type == CarType::None)
            out.Add(Row("CarParams", i) + "the car level " + Num(row.CarLevel) + " has no Type");
        if (row.ShopContent.empty())
            out.Add(Row("CarParams", i) + "the shop of car level " + Num(row.CarLevel) + " is empty");
        for (GameParamType item : row.ShopContent) {
            const GameParamType price = MathModel::PriceOf(item);
            // Without a price parameter the two lookups below would have nothing meaningful to
            // test, so the item is reported once and skipped.
            if (price == GameParamType::None) {
                out.Add(Row("CarParams", i) + EnumName(item) + " is not an upgrade the shop can sell");
                continue;
            }
            // `SoldierLevel` is exempt because it is one of the counters for which
            // `CheckProgressions` forbids a row. Its price is still checked below.
            if (item != GameParamType::SoldierLevel && b.GetProgression(item) == nullptr) {
                out.Add(Row("CarParams", i) + "the shop shows " + EnumName(item) + ", which has no Progressions row");
            }
            if (b.GetProgression(price) == nullptr) {
                out.Add(Row("CarParams", i) + "the shop sells " + EnumName(item) + " for " + EnumName(price) +
                        ", which has no Progressions row");
            }
        }
    }
}

void CheckStreets(const GameBalance& b, Violations& out) {
    // Looks a street up by its `LevelIndex`, not by its position, so the rows may stand in any
    // order.
    auto hasStreet = [&b](std::int32_t index) {
        for (const LevelParams& row : b.LevelParams) {
            if (row.LevelIndex == index) return true;
        }
        return false;
    };
    for (std::int32_t street = 1; street <= b.MaxLocation; ++street) {
        if (!hasStreet(street)) out.Add("LevelParams: no row with LevelIndex " + Num(street));
    }
    for (std::size_t i = 0; i < b.GameEvents.size(); ++i) {
        // An event's `Id` doubles as the number of its street, so it needs a `LevelParams` row
        // even when it lies above `MaxLocation`.
        if (!hasStreet(b.GameEvents[i].Id)) {
            out.Add(Row("GameEvents", i) + "the event street " + Num(b.GameEvents[i].Id) + " has no LevelParams row");
        }
    }
    for (std::size_t i = 0; i < b.LevelParams.size(); ++i) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // reported along with zero and negative amounts.
        if (!(b.LevelParams[i].RequestMoney > 0.0)) out.Add(Row("LevelParams", i) + "RequestMoney must be above 0");
    }
}

// Checks that each formula row belongs to a parameter that may have one, is the row the lookup
// returns, and holds usable numbers.
void CheckProgressions(const GameBalance& b, Violations& out) {
    // These counters are parameters that every start or level change recomputes from their row: a row would
    // overwrite the count with a formula.
    static constexpr GameParamType COUNTERS[] = {
        GameParamType::SessionN,      GameParamType::Rewarded,         GameParamType::Hard,
        GameParamType::TotalPlayTime, GameParamType::CarLevel,         GameParamType::SoldierLevel,
        GameParamType::ParamLevelCap, GameParamType::RandomTaskLastId, GameParamType::AutoSpawn,
    };
    for (std::size_t i = 0; i < b.Progressions.size(); ++i) {
        const Progression& row = b.Progressions[i];
        for (GameParamType counter : COUNTERS) {
            if (row.Type == counter) {
                out.Add(Row("Progressions", i) + EnumName(row.Type) +
                        " is a counter and must not have a level formula");
            }
        }
        // Compares addresses: if the lookup by type returns a different row, this one is shadowed.
        // With two rows of one type at indexes 2 and 5 and the lookup giving index 2, row 6 is
        // reported. `row` must stay a reference, as a copy would never match.
        if (b.GetProgression(row.Type) != &row) {
            out.Add(Row("Progressions", i) + "a second row of " + EnumName(row.Type) + " is never used");
        }
        if (!std::isfinite(row.Base) || !std::isfinite(row.K1) || !std::isfinite(row.K2)) {
            out.Add(Row("Progressions", i) + "Base, K1 and K2 must be finite");
        }
        if (row.LevelCap < 0) out.Add(Row("Progressions", i) + "LevelCap must be 0 (no cap) or above");
    }
}

// Covers the remaining tables: bosses, boosts, offers, cards, guns, daily rewards and challenges,
// and event dates. The ids written out in the loops are rows that must exist, whatever else the
// tables hold.
void CheckLists(const GameBalance& b, Violations& out) {
    if (b.BossList.size() < 3)
        out.Add("BossList: needs at least 3 bosses, it has " + Num(static_cast<std::int64_t>(b.BossList.size())));
    // The empty test comes first because `back()` on an empty vector is undefined. An empty list
    // therefore produces both boss lines.
    if (b.BossList.empty() || b.BossList.back() != BossType::Chain) out.Add("BossList: the last boss must be Chain");

    for (std::int32_t id : {1, 2, 8, 9}) {
        const BoostConfig* boost = b.GetBoostConfig(id);
        if (boost == nullptr) {
            out.Add("Boosts: no row with Id " + Num(id));
        } else if (!boost->IsGlobal) {
            out.Add("Boosts: the boost with Id " + Num(id) + " must be IsGlobal");
        }
    }
    for (const BoostConfig& boost : b.Boosts) {
        if (boost.Param == GameParamType::Power) {
            if (boost.Id != 1)
                out.Add("Boosts: the first Power row must be the boost with Id 1 (the gift text reads it)");
            // Only the first `Power` row matters, so later ones may have any id; a table with no
            // `Power` row adds no line here.
            break;
        }
    }

    // Returns the row itself rather than a bool, because the free box check also reads its price.
    // The return type is spelled out since `&offer` and `nullptr` have different types.
    auto hasOffer = [&b](std::int32_t id) -> const OfferConfig* {
        for (const OfferConfig& offer : b.Offers) {
            if (offer.Id == id) return &offer;
        }
        return nullptr;
    };
    for (std::int32_t id : {1, 2, 3, 4, 5, 6, 7, 13, 14}) {
        if (hasOffer(id) == nullptr) out.Add("Offers: no row with Id " + Num(id));
    }
    // A missing free box has already been reported by the loop above, so only an existing row has
    // its price tested.
    if (const OfferConfig* freeBox = hasOffer(1); freeBox != nullptr && !(freeBox->Price > 0.0f)) {
        out.Add("Offers: the free box (Id 1) needs a Price above 0, or it opens for free without limit");
    }

    auto hasCard = [&b](std::int32_t id) {
        for (const CardConfig& card : b.Cards) {
            if (card.Id == id) return true;
        }
        return false;
    };
    for (std::int32_t id : {1, 2, 7}) {
        if (!hasCard(id)) out.Add("Cards: no row with Id " + Num(id));
    }
    // Counts cards with a positive id apart from the fixed ids above: cards 1, 2 and 7 alone are
    // enough to reach the minimum of 3.
    std::size_t positive = 0;
    for (std::size_t i = 0; i < b.Cards.size(); ++i) {
        const CardConfig& card = b.Cards[i];
        if (card.Id > 0) ++positive;
        // Rejects an empty name, either kind of slash, and two dots in a row anywhere, so "hero_1"
        // passes while "cards/hero" and "a..b" do not.
        const bool plainName = !card.Name.empty() && card.Name.find('/') == std::string::npos &&
                               card.Name.find('\\') == std::string::npos && card.Name.find("..") == std::string::npos;
        if (!plainName) out.Add(Row("Cards", i) + "the Name '" + card.Name + "' must be one plain resource name");
    }
    if (positive < 3) out.Add("Cards: the card offers need at least 3 cards with an Id above 0");

    for (std::int32_t level = 1; level <= b.MaxGunLevel; ++level) {
        bool found = false;
        for (const GunParam& gun : b.GunParams)
            found = found || gun.Level == level;
        if (!found) out.Add("GunParams: no row for gun level " + Num(level));
    }

    // The `max` with 0 keeps a negative setting from turning into a huge unsigned number in the
    // cast. With 7 days set and 5 rows present the line is added; a setting of 0 or below asks for
    // no rows.
    if (b.DailyRewards.size() < static_cast<std::size_t>(std::max(b.DailyRewardMaxDays, 0))) {
        out.Add("DailyRewards: DailyRewardMaxDays is " + Num(b.DailyRewardMaxDays) + " but there are only " +
                Num(static_cast<std::int64_t>(b.DailyRewards.size())) + " days");
    }
    if (b.DailyChallenges.size() < static_cast<std::size_t>(std::max(b.ChallengCount, 0))) {
        out.Add("DailyChallenges: ChallengCount is " + Num(b.ChallengCount) + " but there are only " +
                Num(static_cast<std::int64_t>(b.DailyChallenges.size())) + " challenges");
    }

    for (std::size_t i = 0; i < b.GameEvents.size(); ++i) {
        const GameEventConfig& gameEvent = b.GameEvents[i];
        // Each date is parsed on its own and only for its format; the parsed value is not kept.
        if (!engine::ParseSaveDate(gameEvent.DateStart)) {
            out.Add(Row("GameEvents", i) + "DateStart '" + gameEvent.DateStart + "' is not MM/dd/yyyy HH:mm:ss");
        }
        if (!engine::ParseSaveDate(gameEvent.DateEnd)) {
            out.Add(Row("GameEvents", i) + "DateEnd '" + gameEvent.DateEnd + "' is not MM/dd/yyyy HH:mm:ss");
        }
    }
}

// Checks the single values, among them the limits that the loops of the other checks run up to.
void CheckConstants(const GameBalance& b, Violations& out) {
    if (b.MaxFishLevel < b.MaxCarLevel) out.Add("Constants: MaxFishLevel must be at least MaxCarLevel");
    if (b.TestCarLevel > b.MaxCarLevel) out.Add("Constants: TestCarLevel must be at most MaxCarLevel");
    // With a maximum of 0 the level loop in `CheckCars` would not run at all and would report
    // nothing, so the limit needs its own rule. The same holds for `MaxLocation` and the street
    // loop.
    if (b.MaxCarLevel < 1) out.Add("Constants: MaxCarLevel must be at least 1");
    if (b.MaxLocation < 1) out.Add("Constants: MaxLocation must be at least 1");
    if (!(b.FishDiveDelay > 0.0f)) out.Add("Constants: FishDiveDelay divides the offline time and must be above 0");
    // An exact comparison works here because 86400, the seconds of 24 hours, is a whole number
    // that a float holds exactly.
    if (b.DailyRewardCd != 86400.0f)
        out.Add("Constants: DailyRewardCd must be 86400, the daily timers count from midnight");
    if (!(b.ReturnMapDelay > 0.0f)) out.Add("Constants: ReturnMapDelay must be above 0");
    if (b.MaxOfflineTime < 0) out.Add("Constants: MaxOfflineTime must not be negative");
}

}  // namespace balance_validator_detail

std::vector<std::string> BalanceValidator::MissingTables(const GameBalance& balance) {
    // Streets and their goals, cars with their prices and shops, upgrade caps, every upgrade's value and
    // price: without one of them the game gives away what it sells (cars, upgrades) or has nothing to sell.
    // A missing boss list only means no boss, which the rules below report.
    const std::pair<const char*, bool> tables[] = {
        {"LevelParams", balance.LevelParams.empty()},
        {"CarParams", balance.CarParams.empty()},
        {"CapsForCarLevel", balance.CapsForCarLevel.empty()},
        {"Progressions", balance.Progressions.empty()},
    };
    // Holds bare table names in the order listed above; the result is empty when all four tables
    // have rows.
    std::vector<std::string> missing;
    for (const auto& [name, empty] : tables) {
        if (empty) missing.emplace_back(name);
    }
    return missing;
}

// The other checks still run when a table is missing, so an empty `CarParams` is named first and
// then again for each car level without a row. An empty result means that no rule was broken.
std::vector<std::string> BalanceValidator::Validate(const GameBalance& balance) {
    balance_validator_detail::Violations violations;
    for (const std::string& table : MissingTables(balance))
        violations.Add(table + ": the table is missing or has no rows; the game needs it, so the balance is refused");
    balance_validator_detail::CheckConstants(balance, violations);
    balance_validator_detail::CheckCars(balance, violations);
    balance_validator_detail::CheckStreets(balance, violations);
    balance_validator_detail::CheckProgressions(balance, violations);
    balance_validator_detail::CheckLists(balance, violations);
    return violations.Take();
}

std::vector<std::string> BalanceValidator::ValidateZombieKinds(const GameBalance& balance,
                                                               const std::function<bool(ZombieType)>& hasTemplate) {
    balance_validator_detail::Violations violations;
    for (std::size_t i = 0; i < balance.LevelParams.size(); ++i) {
        const ZombieType kind = balance.LevelParams[i].ZombieType;
        // Calling an empty `std::function` throws, so it is tested first; without a lookup no row
        // is reported. `None` is passed to the lookup like any other kind.
        if (!hasTemplate || hasTemplate(kind)) continue;
        violations.Add(balance_validator_detail::Row("LevelParams", i) + "the zombie kind " + EnumName(kind) +
                       " has no template");
    }
    return violations.Take();
}

// Writes each line to the error log and returns how many there were, so 0 means the balance met
// all the rules of `Validate`. The zombie kinds are not part of this count.
std::size_t BalanceValidator::ValidateAndLog(const GameBalance& balance) {
    const std::vector<std::string> violations = Validate(balance);
    for (const std::string& line : violations)
        engine::Log::Error("GameBalance: " + line);
    return violations.size();
}

}  // namespace game
