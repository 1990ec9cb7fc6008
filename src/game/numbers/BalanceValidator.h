#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/numbers/BalanceEnums.h"

namespace game {

class GameBalance;

/// Checks a balance against every rule the game relies on: the rows each lookup needs (car levels,
/// streets, guns, bosses, the boosts, offers and cards the code names by id, enough daily rows), no level
/// formula on a counter, sane divisors and caps, event dates that read, and card names that are plain
/// resource names. A balance that breaks a rule still loads: each place that reads the data falls back
/// and logs, so the list is what a designer has to fix. A balance without one of the tables the game plays
/// from (`MissingTables`) is refused instead: with no cars or no level formulas every price would be 0.
///
/// Stateless; run once when the balance loads and by `undead-avenue-cli validate`.
class BalanceValidator {
public:
    /// One line per violation, naming the table and the row ("CarParams row 2: ..."), in a fixed order.
    static std::vector<std::string> Validate(const GameBalance& balance);
    /// The tables the game plays from that the balance lacks (absent or without rows), by name, in a fixed
    /// order: LevelParams, CarParams, CapsForCarLevel, Progressions.
    static std::vector<std::string> MissingTables(const GameBalance& balance);
    /// `Validate`, each violation logged as an error; returns the number of violations.
    static std::size_t ValidateAndLog(const GameBalance& balance);

    /// The rule the balance cannot check alone: every street names a zombie kind the game has a template
    /// for (asked of `hasTemplate`), or no zombie of its own comes out there. One line per street row.
    static std::vector<std::string> ValidateZombieKinds(const GameBalance& balance,
                                                        const std::function<bool(ZombieType)>& hasTemplate);
};

}  // namespace game
