/*
 * Builds small balance data in code and reads real files for the balance tests. The row helpers
 * feed SmallBalance, which makes a new object on each call, so a test may change its copy freely.
 * The path helpers depend on the UA_FIXTURES environment variable and give an empty path when it
 * is not set.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/numbers/GameBalance.h"

namespace game_test {

/// Whether some captured line of `level` contains `text`.
inline bool LogHas(const engine::CapturingLogSink& log, engine::LogLevel level, std::string_view text) {
    for (const engine::LogEntry& entry : log.Entries()) {
        // The level must match exactly, so a warning does not satisfy a search for an error; the
        // text may stand anywhere in the line.
        if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

/// A progression row.
inline game::Progression ProgressionRow(game::GameParamType type, float base, float k1, float k2, int cap = 0,
                                        bool round = true, int digits = 0) {
    game::Progression row;
    row.Type = type;
    row.Base = base;
    row.K1 = k1;
    row.K2 = k2;
    row.LevelCap = cap;
    row.Round = round;
    row.Digits = digits;
    return row;
}

/// A car row with one stat and its price.
inline game::CarParam CarRow(std::int32_t level, game::CarType type, float power, float powerPrice) {
    game::CarParam car;
    car.CarLevel = level;
    car.Type = type;
    car.BaseCarValues.push_back({game::GameParamType::Power, power});
    car.BaseCarValues.push_back({game::GameParamType::SpawnVictimDelay, 5.0f});
    car.BaseCarPriceValue.push_back({game::GameParamType::PowerPrice, powerPrice});
    // Only Power is for sale. SpawnVictimDelay has a base value but no price, so it stays out of
    // the shop list.
    car.ShopContent = {game::GameParamType::Power};
    return car;
}

/// A small balance: two cars, two streets, the formulas of the machine gun and its price.
inline std::shared_ptr<game::GameBalance> SmallBalance() {
    auto b = std::make_shared<game::GameBalance>();
    b->StartSoft = 15;
    b->StartHard = 20;
    b->StartStar = 1;
    b->StartExperience = 2;
    b->DecreaseSpawnDelay = 0.1f;
    b->MaxCarLevel = 2;
    // Indexed by car level itself, so slot 0 is a filler: level 1 has cap 10 and level 2 has cap
    // 20. It needs MaxCarLevel + 1 entries.
    b->CapsForCarLevel = {0, 10, 20};
    b->LevelParams = {{1, 5000.0, game::ZombieType::First}, {2, 150000.0, game::ZombieType::Second}};
    b->CarParams = {CarRow(1, game::CarType::Buggy, 2, 15), CarRow(2, game::CarType::PickUp, 30, 1500)};
    b->Progressions = {
        ProgressionRow(game::GameParamType::Power, 0, 1.15f, 1),
        ProgressionRow(game::GameParamType::PowerPrice, 0, 1.24f, 5),
        ProgressionRow(game::GameParamType::SpawnVictimDelay, 5, 1, 0, 0, false),
        ProgressionRow(game::GameParamType::MaxBossTouches, 8, 1, 2, 25),
        ProgressionRow(game::GameParamType::CriticalChancePrice, 0, 1.24f, 5, 12),
    };
    return b;
}

/// The repository's folder, found from the fixtures folder the test runner names.
inline std::filesystem::path SourceRoot() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    // Goes two folders up, for example from repo/tests/fixtures to repo. A trailing slash in the
    // variable would use up one of the two steps.
    return fixtures != nullptr ? std::filesystem::path(fixtures).parent_path().parent_path() : std::filesystem::path();
}

inline std::filesystem::path FixturesDir() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    return fixtures != nullptr ? std::filesystem::path(fixtures) : std::filesystem::path();
}

inline std::string ReadFileText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as stored. A file that cannot be opened gives an empty
    // string, not an error, so the caller meets the failure later, when it uses the text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace game_test
