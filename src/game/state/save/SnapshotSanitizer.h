#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"

namespace game {

/// Checks the values of a save's model texts after parsing and before they are read into models, so that no
/// number from the save reaches the game outside its range.
///
/// Made for one model text by the snapshot read, used once. It edits the parsed JSON in place: an element whose
/// enumeration is not one the game declares is dropped, as is a second entry of the same type (the first one wins,
/// as the merge into the live lists would otherwise let the last one win) and a street data set below street 1;
/// a number out of its range (a level below 1, a negative count, a value that is not finite) is removed, so that the
/// model keeps its constructor value for it. Every change is one warning line "where: what".
class SnapshotSanitizer {
public:
    SnapshotSanitizer(std::string source, std::vector<std::string>& warnings);

    /// The game model's object: flags, the game-wide lists, the street data sets and the daily challenges.
    void GameModelText(engine::JsonValue& game);
    /// The boss container's object: each boss's type, index and touch progress.
    void BossContainerText(engine::JsonValue& bosses);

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

    std::string _source;
    std::vector<std::string>& _warnings;
};

}  // namespace game
