#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"

namespace game {

class GameBalance;

/// The ranges of a save's core values: the streets and the cars the balance describes.
struct SaveRanges {
    std::int32_t lastStreet = INT32_MAX;
    std::int32_t lastCar = INT32_MAX;

    /// The last car of the balance, the widest range where the balance (or the balance itself) has none. Every
    /// street number from 1 up is a street: one past the balance's rows plays on its last street.
    static SaveRanges Of(const GameBalance* balance);
};

/// Checks the values of a save's model texts after parsing and before they are read into models, so that no
/// number from the save reaches the game outside its range.
///
/// Made for one model text by the snapshot read, used once. It edits the parsed JSON in place: an element whose
/// enumeration is not one the game declares is dropped, as is a second entry of the same type (the first one wins,
/// as the merge into the live lists would otherwise let the last one win); a number out of its range (a level below 1,
/// a negative count, a value that is not finite) is removed, so that the model keeps its constructor value for it.
/// Every change is one warning line "where: what".
///
/// A core value out of its range cannot be mended that way: a street data set whose street is not one of the
/// balance's, a car level outside the balance's cars, a negative amount of money. Any of them makes the text
/// damaged (`Damage`), and the model must not be read from it.
class SnapshotSanitizer {
public:
    SnapshotSanitizer(std::string source, std::vector<std::string>& warnings, SaveRanges ranges = {});

    /// The game model's object: flags, the game-wide lists, the street data sets and the daily challenges.
    void GameModelText(engine::JsonValue& game);
    /// The boss container's object: each boss's type, index and touch progress.
    void BossContainerText(engine::JsonValue& bosses);

    /// The first core value out of its range, as "where: what"; empty while the text is sound.
    const std::string& Damage() const { return _damage; }

private:
    void Params(engine::JsonValue& list, const std::string& where);
    void Progresses(engine::JsonValue& list, const std::string& where, bool uniqueTypes);
    bool Progress(engine::JsonValue& progress, const std::string& where);
    void BigNumber(engine::JsonValue& number, const std::string& where);
    void Datas(engine::JsonValue& list, const std::string& where);
    void TaskStatuses(engine::JsonValue& list, const std::string& where);
    void DailyChallenges(engine::JsonValue& list, const std::string& where);
    bool Reward(engine::JsonValue& reward, const std::string& where);

    /// Removes `name` from `object` when it is a number that is not finite or is below `minimum`.
    void NumberAtLeast(engine::JsonValue& object, const char* name, double minimum, const std::string& where);
    void Warn(const std::string& where, const std::string& what);
    void Damaged(const std::string& where, const std::string& what);
    /// A core parameter: the car level within the cars, money not below 0.
    void CoreParam(const engine::JsonValue& param, std::int64_t type, const std::string& where);

    std::string _source;
    std::vector<std::string>& _warnings;
    SaveRanges _ranges;
    std::string _damage;
};

}  // namespace game
