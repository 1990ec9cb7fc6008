#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "game/core/Context.h"

namespace cli {

/// The game's texts without a game: the localization of an assets folder in the language a new game
/// speaks, with the number suffixes read from it, in an engine and a context of its own, so that tools print
/// numbers and times exactly as the HUD does.
///
/// Made by `Load` and owned by the caller; every call makes its context current for the call.
class GameTexts {
public:
    /// Null when the folder has no localization that reads (`error` says why).
    static std::unique_ptr<GameTexts> Load(const std::string& assetsDir, std::string* error);

    GameTexts(const GameTexts&) = delete;
    GameTexts& operator=(const GameTexts&) = delete;

    /// An amount in the HUD's short form ("1.50K").
    std::string Number(double value);
    /// A time in the game's form with at most `parts` parts (0: all), zero parts left out ("1h 1m ").
    std::string Time(double seconds, int parts);
    /// The text of a token.
    std::string Localized(std::string_view token);

private:
    GameTexts() = default;

    engine::Engine _engine;
    game::Context _context{&_engine};
};

}  // namespace cli
