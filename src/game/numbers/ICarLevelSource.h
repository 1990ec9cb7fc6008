// Where the math model reads the car level of the street in play, which picks the car's column of the
// balance. The game-wide store implements it; the math model finds it among the models.
#pragma once

#include <memory>

namespace game {

class GameParam;

class ICarLevelSource {
public:
    virtual ~ICarLevelSource() = default;
    /// The car level parameter of the street in play; null without a street or without the parameter.
    virtual std::shared_ptr<GameParam> CurrentCarLevel() const = 0;
};

}  // namespace game
