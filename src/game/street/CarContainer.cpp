/*
 * Brings the player's car onto the street: the model is created, its views are spawned, it is
 * started, and it is then handed to the scene interaction model if there is one.
 */
#include "game/street/CarContainer.h"

#include "game/core/Models.h"
#include "game/street/SceneInteractionModel.h"
#include "game/street/StreetScene.h"

namespace game {

CarModel* CarContainer::SpawnCar(engine::Vector3 garagePosition) {
    CarModel* car = Create(true);
    car->SpawnView(StreetScene::CarContainer(), garagePosition, true, nullptr);
    car->Start();
    // The finger aims this car's turret.
    if (SceneInteractionModel* scene = Models::Get<SceneInteractionModel>()) scene->SetCar(car);
    return car;
}

}  // namespace game
