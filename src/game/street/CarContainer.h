#pragma once

#include "engine/core/Vector3.h"
#include "game/street/CarModel.h"
#include "game/street/ModelsContainer.h"

namespace game {

/// Holds the player's car. Registered by the loader; the game model asks it for the car once the game has
/// loaded and updates it every frame through the registry.
class CarContainer : public ModelsContainer<CarModel> {
public:
    /// A new car, initialised, with its views under the car root and the garage copy at
    /// `garagePosition`, started. Returns the car.
    CarModel* SpawnCar(engine::Vector3 garagePosition);
};

}  // namespace game
