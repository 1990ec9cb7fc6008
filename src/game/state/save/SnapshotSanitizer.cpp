/*
 * Checks a parsed model text against the game's declared enumerations and number ranges, editing
 * the JSON tree in place. The two public entry points walk the known members and hand each list to
 * a method that moves the good elements into a new array and puts it back in place of the old one.
 * Findings have two grades: `Warn` goes with a value or element that is taken out, while `Damaged`
 * records a core value that cannot be replaced. Damage does not stop the walk, so the caller has
 * to look at `Damage()` afterwards and before it reads a model from the tree.
 */
#include "game/state/save/SnapshotSanitizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "game/core/EnumTools.h"
#include "game/core/GameFlag.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Progress.h"
#include "game/numbers/Reward.h"
#include "game/state/TaskStatus.h"

namespace game {

namespace snapshot_sanitizer_detail {

using engine::JsonValue;

// An integer member that names a declared member of E. Absent counts as fine: the constructor value stays.
template <ReflectedEnum E>
bool EnumMemberValid(const JsonValue& object, const char* name) {
    // Absent passes, but a member that is present with another kind, such as a text, fails.
    const JsonValue* member = object.Find(name);
    if (member == nullptr) return true;
    if (!member->IsInt()) return false;
    return EnumTools::FromNumber<E>(member->AsInt()).has_value();
}

// The `_type` of a parameter or progress, when it is a declared parameter type.
std::optional<std::int64_t> DeclaredParamType(const JsonValue& object) {
    // Here an absent `_type` fails, unlike in `EnumMemberValid`: the lists find duplicates by this
    // number, so an entry without one cannot be placed.
    const JsonValue* member = object.Find("_type");
    if (member == nullptr || !member->IsInt()) return std::nullopt;
    if (!EnumTools::FromNumber<GameParamType>(member->AsInt())) return std::nullopt;
    return member->AsInt();
}

// The member `name` of an object, editable; null when absent.
JsonValue* Member(JsonValue& object, const char* name) {
    // The pointer leads into the object's own storage, so it must not be used after members are
    // added to or removed from that object.
    if (!object.IsObject()) return nullptr;
    for (auto& member : object.AsObject()) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

// Builds the path shown in warnings: "_datas[0]" and "_region" give "_datas[0]._region", and a
// top-level name stands alone.
std::string Join(const std::string& where, const char* name) {
    return where.empty() ? std::string(name) : where + "." + name;
}

// Needs an object, as the kind is not checked here. Pointers to its members taken earlier must not
// be used afterwards.
bool RemoveMember(JsonValue& object, const char* name) {
    JsonValue::Object& members = object.AsObject();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == name) {
            members.erase(it);
            return true;
        }
    }
    return false;
}

std::string At(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// Every flag bit the game declares; bits beyond them come from a damaged or foreign save.
std::int64_t KnownFlagBits() {
    // Built from the enumeration, so a newly declared flag is accepted without a change here.
    // Flags 1, 2 and 4 would give 7.
    std::int64_t bits = 0;
    for (GameFlag flag : EnumTools::GetValues<GameFlag>(false))
        bits |= static_cast<std::int64_t>(EnumTools::ToUnderlying(flag));
    return bits;
}

// The amounts of money a player holds; the game never takes one below 0.
constexpr GameParamType MONEY[] = {GameParamType::Soft, GameParamType::Hard, GameParamType::Potions};

bool IsMoney(std::int64_t type) {
    for (GameParamType money : MONEY) {
        if (static_cast<std::int64_t>(money) == type) return true;
    }
    return false;
}

// "1 to N" of a range.
std::string RangeText(std::int32_t last) {
    return "1 to " + std::to_string(last);
}

}  // namespace snapshot_sanitizer_detail

// The car limit is the larger of `MaxCarLevel` and the highest level among the rows: a maximum of
// 10 with a row for car 12 gives 12. `lastStreet` keeps its widest value.
SaveRanges SaveRanges::Of(const GameBalance* balance) {
    SaveRanges ranges;
    if (balance == nullptr) return ranges;
    // Streets are not bounded by the balance: a street past its rows plays on the last street, logged, so a
    // save from a build with more streets still loads. Only numbers that are no street at all are damage.
    std::int32_t lastCar = balance->MaxCarLevel;
    for (const CarParam& row : balance->CarParams)
        lastCar = std::max(lastCar, row.CarLevel);
    // A balance that names no car from 1 up leaves the widest limit; taking its 0 would turn every
    // saved car level into damage.
    if (lastCar >= 1) ranges.lastCar = lastCar;
    return ranges;
}

using snapshot_sanitizer_detail::At;
using snapshot_sanitizer_detail::DeclaredParamType;
using snapshot_sanitizer_detail::EnumMemberValid;
using snapshot_sanitizer_detail::Join;
using snapshot_sanitizer_detail::Member;
using snapshot_sanitizer_detail::RemoveMember;

// The warning list is held by reference and must outlive the sanitizer.
SnapshotSanitizer::SnapshotSanitizer(std::string source, std::vector<std::string>& warnings, SaveRanges ranges)
    : _source(std::move(source)), _warnings(warnings), _ranges(ranges) {}

// The source leads the path, so a line starts like "_gameStr._params[2]._level: ".
void SnapshotSanitizer::Warn(const std::string& where, const std::string& what) {
    _warnings.push_back(_source + "." + where + ": " + what);
}

// Keeps the first damage only; later ones are ignored, as one is enough to refuse the text.
void SnapshotSanitizer::Damaged(const std::string& where, const std::string& what) {
    if (_damage.empty()) _damage = _source + "." + where + ": " + what;
}

// Reports and never edits: a core value replaced by its start value would quietly take the
// player's car or money away.
void SnapshotSanitizer::CoreParam(const engine::JsonValue& param, std::int64_t type, const std::string& where) {
    if (type == static_cast<std::int64_t>(GameParamType::CarLevel)) {
        const engine::JsonValue* level = param.Find("_level");
        if (level == nullptr) return;  // the start car
        // The kind is tested first, so `AsInt` is reached only for an integer. With a last car of
        // 12, levels 1 to 12 pass, while 0, 13 and a text are damage.
        if (!level->IsInt() || level->AsInt() < 1 || level->AsInt() > _ranges.lastCar) {
            Damaged(Join(where, "_level"), "car level " + level->Dump() + " is not a car of this game (" +
                                               snapshot_sanitizer_detail::RangeText(_ranges.lastCar) + ")");
        }
        return;
    }
    if (!snapshot_sanitizer_detail::IsMoney(type)) return;
    // `Params` runs `BigNumber` first, so an amount that is not finite is already gone here. Zero
    // is allowed.
    for (const char* name : {"_sourceValue", "_value"}) {
        const engine::JsonValue* amount = param.Find(name);
        if (amount != nullptr && amount->IsNumber() && amount->AsDouble() < 0.0)
            Damaged(Join(where, name), "a negative amount of money, " + amount->Dump());
    }
}

// The minimum itself is allowed: with a minimum of 1, a level of 1 stays and 0 is removed.
// Removal, unlike writing a default here, leaves the start value to the model's constructor.
void SnapshotSanitizer::NumberAtLeast(engine::JsonValue& object, const char* name, double minimum,
                                      const std::string& where) {
    const engine::JsonValue* member = object.Find(name);
    if (member == nullptr || !member->IsNumber()) return;  // the reader skips a wrong kind by itself
    const double value = member->AsDouble();
    // The finite test is needed because positive infinity would pass the comparison with the
    // minimum.
    if (std::isfinite(value) && value >= minimum) return;
    Warn(Join(where, name), "out of range; the start value is kept");
    RemoveMember(object, name);
}

// Checks only that the parts are finite. Negative values pass, as whether they are allowed depends
// on the parameter; for money `CoreParam` decides.
void SnapshotSanitizer::BigNumber(engine::JsonValue& number, const std::string& where) {
    if (!number.IsObject()) return;
    for (const char* name : {"_sourceValue", "_value", "_boostK"}) {
        const engine::JsonValue* member = number.Find(name);
        if (member != nullptr && member->IsNumber() && !std::isfinite(member->AsDouble())) {
            Warn(Join(where, name), "not a finite number; the start value is kept");
            RemoveMember(number, name);
        }
    }
}

// Keeps at most one parameter per declared type. Types 5, 7, 5 keep the first two entries and warn
// about index 2; indexes in warnings are those of the list as it was saved.
void SnapshotSanitizer::Params(engine::JsonValue& list, const std::string& where) {
    if (!list.IsArray()) return;
    engine::JsonValue::Array kept;
    std::set<std::int64_t> seen;
    engine::JsonValue::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::JsonValue& param = items[i];
        const std::string here = At(where, i);
        if (!param.IsObject()) continue;  // the reader drops it with its own note
        const std::optional<std::int64_t> type = DeclaredParamType(param);
        if (!type) {
            Warn(here, "not a parameter type of this game; dropped");
            continue;
        }
        // The type can be marked as seen this early because no later check drops the entry; the
        // ones below only remove members or record damage.
        if (!seen.insert(*type).second) {
            Warn(here, "a second parameter of type " + std::to_string(*type) + "; the first one is kept");
            continue;
        }
        BigNumber(param, here);
        CoreParam(param, *type, here);
        // The car level is left out because `CoreParam` has judged it: removing a bad one here
        // would turn damage into a silent return to the start car.
        if (*type != static_cast<std::int64_t>(GameParamType::CarLevel)) NumberAtLeast(param, "_level", 1.0, here);
        kept.push_back(std::move(param));
    }
    items = std::move(kept);
}

// False tells the caller to take the progress out; what that means differs, as a list drops the
// entry while a boss loses just this member. The type is not checked here but in `Progresses`.
bool SnapshotSanitizer::Progress(engine::JsonValue& progress, const std::string& where) {
    if (!progress.IsObject()) return false;
    if (!EnumMemberValid<game::Progress::State>(progress, "_state")) {
        Warn(where, "not a progress state; dropped");
        return false;
    }
    // Each of these is a nested number object with parts of its own, so the check goes one level
    // down.
    for (const char* name : {"_target", "_current", "_deltaK"}) {
        if (engine::JsonValue* number = Member(progress, name)) BigNumber(*number, Join(where, name));
    }
    return true;
}

void SnapshotSanitizer::Progresses(engine::JsonValue& list, const std::string& where, bool uniqueTypes) {
    if (!list.IsArray()) return;
    engine::JsonValue::Array kept;
    std::set<std::int64_t> seen;
    engine::JsonValue::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::JsonValue& progress = items[i];
        const std::string here = At(where, i);
        if (!progress.IsObject()) continue;
        const std::optional<std::int64_t> type = DeclaredParamType(progress);
        if (!type) {
            Warn(here, "not a parameter type of this game; dropped");
            continue;
        }
        // Checked before the type counts as seen, so that a dropped entry does not hide a good one behind it.
        if (!Progress(progress, here)) continue;
        // With `uniqueTypes` false the insert is skipped by the short circuit, and entries of the
        // same type are all kept.
        if (uniqueTypes && !seen.insert(*type).second) {
            Warn(here, "a second progress of type " + std::to_string(*type) + "; the first one is kept");
            continue;
        }
        kept.push_back(std::move(progress));
    }
    items = std::move(kept);
}

// False makes the caller drop the whole task. A reward that is not an object returns true and is
// left untouched for the reader.
bool SnapshotSanitizer::Reward(engine::JsonValue& reward, const std::string& where) {
    if (!reward.IsObject()) return true;
    if (!EnumMemberValid<RewardType>(reward, "Type")) {
        Warn(where, "not a reward type; dropped");
        return false;
    }
    // A bad amount does not cost the reward: only the number is removed.
    NumberAtLeast(reward, "Amount", 0.0, where);
    return true;
}

// Several tasks of the same type are kept, since unlike parameters they are not compared with each
// other.
void SnapshotSanitizer::TaskStatuses(engine::JsonValue& list, const std::string& where) {
    if (!list.IsArray()) return;
    engine::JsonValue::Array kept;
    engine::JsonValue::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::JsonValue& task = items[i];
        const std::string here = At(where, i);
        if (!task.IsObject()) continue;
        if (!EnumMemberValid<TaskType>(task, "_type") || !EnumMemberValid<TaskState>(task, "_state")) {
            Warn(here, "not a task type or state of this game; dropped");
            continue;
        }
        // Tested before the counts, so a task that is dropped for its reward adds no warnings
        // about its numbers.
        if (engine::JsonValue* reward = Member(task, "_reward");
            reward != nullptr && !Reward(*reward, here + "._reward")) {
            continue;
        }
        for (const char* name : {"_currentCount", "_needCount", "_completedCount"})
            NumberAtLeast(task, name, 0.0, here);
        kept.push_back(std::move(task));
    }
    items = std::move(kept);
}

// A data set with a wrong street is still checked and kept in the list; the recorded damage is
// what keeps the model from being read.
void SnapshotSanitizer::Datas(engine::JsonValue& list, const std::string& where) {
    if (!list.IsArray()) return;
    engine::JsonValue::Array kept;
    engine::JsonValue::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::JsonValue& data = items[i];
        const std::string here = At(where, i);
        if (!data.IsObject()) continue;
        // The street of a data set is what the whole run on it hangs on: a wrong one is a damaged save, not a lost
        // street.
        const engine::JsonValue* region = data.Find("_region");
        if (region == nullptr) {
            Damaged(here, "a street data set without its street number");
        } else if (!region->IsInt() || region->AsInt() < 1 || region->AsInt() > _ranges.lastStreet) {
            Damaged(Join(here, "_region"), "street " + region->Dump() + " is not a street of this game (" +
                                               snapshot_sanitizer_detail::RangeText(_ranges.lastStreet) + ")");
        }
        // The lists inside a street get the same checks as the game-wide ones, but each call has
        // its own set of seen types, so two streets may both hold a parameter of one type.
        if (engine::JsonValue* params = Member(data, "_params")) Params(*params, here + "._params");
        if (engine::JsonValue* progresses = Member(data, "_progresses"))
            Progresses(*progresses, here + "._progresses", true);
        if (engine::JsonValue* tasks = Member(data, "_taskStatuses")) TaskStatuses(*tasks, here + "._taskStatuses");
        kept.push_back(std::move(data));
    }
    items = std::move(kept);
}

// Both enumerations must be valid for a challenge to stay; a bad number costs only that number.
// Challenges of the same type are not treated as duplicates.
void SnapshotSanitizer::DailyChallenges(engine::JsonValue& list, const std::string& where) {
    if (!list.IsArray()) return;
    engine::JsonValue::Array kept;
    engine::JsonValue::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::JsonValue& challenge = items[i];
        const std::string here = At(where, i);
        if (!challenge.IsObject()) continue;
        if (!EnumMemberValid<ChallengeType>(challenge, "ChallengeType") ||
            !EnumMemberValid<RewardType>(challenge, "RewardType")) {
            Warn(here, "not a challenge or reward type of this game; dropped");
            continue;
        }
        NumberAtLeast(challenge, "ChallengeValue", 0.0, here);
        NumberAtLeast(challenge, "RewardValue", 0.0, here);
        NumberAtLeast(challenge, "RewardCoefficient", 0.0, here);
        NumberAtLeast(challenge, "ChallengeProgress", 0.0, here);
        kept.push_back(std::move(challenge));
    }
    items = std::move(kept);
}

void SnapshotSanitizer::GameModelText(engine::JsonValue& game) {
    if (!game.IsObject()) return;
    if (const engine::JsonValue* flags = game.Find("_serializedFlags"); flags != nullptr && flags->IsInt()) {
        const std::int64_t known = snapshot_sanitizer_detail::KnownFlagBits();
        const std::int64_t bits = flags->AsInt();
        // With known bits 7, a saved 13 becomes 5. A negative number is set to 0 and not masked,
        // because -1 & 7 would be 7 and switch on every flag.
        if (bits < 0 || (bits & ~known) != 0) {
            Warn("_serializedFlags", "bits this game does not declare; they are cleared");
            game.Set("_serializedFlags", bits < 0 ? std::int64_t{0} : bits & known);
        }
    }
    // A list that is absent is skipped, and one that is not an array is returned from at once, so
    // neither counts as damage here.
    if (engine::JsonValue* params = Member(game, "_params")) Params(*params, "_params");
    if (engine::JsonValue* progresses = Member(game, "_progresses")) Progresses(*progresses, "_progresses", true);
    if (engine::JsonValue* datas = Member(game, "_datas")) Datas(*datas, "_datas");
    if (engine::JsonValue* challenges = Member(game, "_dailyChallenges"))
        DailyChallenges(*challenges, "_dailyChallenges");
    // The empty path marks these as members of the model itself, so a warning names them directly
    // after the source.
    for (const char* name : {"_tutorialId", "_tutorialStep", "_last24SessionDay", "SecondsLeft"})
        NumberAtLeast(game, name, 0.0, "");
    NumberAtLeast(game, "_resetCoeffecient", 0.0, "");
}

// Nothing here calls `Damaged`: a bad boss is dropped alone and the others stay. A container
// without an `All` array is left as it is.
void SnapshotSanitizer::BossContainerText(engine::JsonValue& bosses) {
    if (!bosses.IsObject()) return;
    engine::JsonValue* all = Member(bosses, "All");
    if (all == nullptr || !all->IsArray()) return;
    engine::JsonValue::Array kept;
    engine::JsonValue::Array& items = all->AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::JsonValue& boss = items[i];
        const std::string here = At("All", i);
        if (!boss.IsObject()) continue;
        if (!EnumMemberValid<BossType>(boss, "_currentBossType")) {
            Warn(here, "not a boss type of this game; dropped");
            continue;
        }
        NumberAtLeast(boss, "_bossID", 0.0, here);
        // Touch progress that fails its check is removed while the boss stays, so that boss keeps
        // the constructor's value for it. `touches` points into the removed member and must not be
        // used after this.
        if (engine::JsonValue* touches = Member(boss, "_requestTouches");
            touches != nullptr && !Progress(*touches, here + "._requestTouches")) {
            RemoveMember(boss, "_requestTouches");
        }
        kept.push_back(std::move(boss));
    }
    items = std::move(kept);
}

}  // namespace game
