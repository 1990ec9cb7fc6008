// The developer operations behind the developer switch: a test car level and a boss on demand.
#pragma once

#include <functional>
#include <memory>

namespace game {

class GameBalance;
class GameParam;
class GameProgress;

class DeveloperTools {
public:
    /// The developer switch of the current game context (off unless the session turns it on).
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// Sets the car level to the balance's test car level, unless the maximum car level is lower.
    /// `carLevel` is asked for only when the level is set.
    static void TestCarLevel(const GameBalance* balance, const std::function<std::shared_ptr<GameParam>()>& carLevel);
    /// Advances the boss timer by a whole boss delay.
    static void TestBoss(const GameBalance* balance, GameProgress* bossTimer);
};

}  // namespace game
