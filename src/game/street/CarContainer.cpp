#include "game/street/CarContainer.h"

#include "game/app/MainGame.h"

namespace game {

CarModel* CarContainer::SpawnCar(engine::Vector3 garagePosition) {
    CarModel* car = Create(true);
    car->SpawnView(MainGame::CarContainer(), garagePosition, true, nullptr);
    car->Start();
    return car;
}

}  // namespace game
