/*
 * Keeps a fixed number of zombies on the street, calling the boss once and a new horde whenever
 * none is left. Frame does nothing until the loader has finished and the car and containers exist,
 * then tops the street up each time it is called. Positions are set relative to the car, so the
 * crowd stays ahead as it drives.
 */
#include "WebCrowd.h"

#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/HordeContainer.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"

namespace webapp {

void WebCrowd::Frame(game::GameSession& session) {
    // The street is there once the loader has finished.
    const game::LoaderModel* loader = session.Loader();
    if (loader == nullptr || loader->State() != game::LoaderState::Finished) return;
    game::ContextScope scope(session.GetContext());
    game::GameModel* model = game::GameModel::Instance();
    auto* zombies = game::Models::Get<game::ZombieContainer>();
    auto* hordes = game::Models::Get<game::HordeContainer>();
    if (model == nullptr || model->Car() == nullptr || zombies == nullptr || hordes == nullptr) return;
    const engine::Vector3 car = model->Car()->WorldPosition();
    if (!_started) {
        _started = true;
        model->TestTools();  // the boss timer runs out
        model->SpawnBoss({car.x, car.y, car.z + 40.0f});
    }
    // Only the shortfall is spawned. A null zombie ends the loop for this frame, and the next call
    // tries again.
    for (int alive = zombies->AliveCount(); alive < _size; ++alive) {
        game::ZombieModel* zombie = zombies->SpawnZombie();
        if (zombie == nullptr) break;
        // Slots fill rows of 25, half a unit apart from x -6 to 6. With a size of 60, slot 30 is
        // column 5 of row 1: x is -3.5 and z is 31.5 ahead of the car. The remainder never divides
        // by zero, as the loop runs only for a positive size.
        const int slot = _spawned++ % _size;
        zombie->SetPosition(
            {-6.0f + 0.5f * static_cast<float>(slot % 25), 0.0f, car.z + 30.0f + 1.5f * static_cast<float>(slot / 25)});
        zombie->Run();
    }
    if (hordes->All.empty()) hordes->SpawnHorde({-9.0f, 0.0f, car.z + 20.0f}, {9.0f, 0.0f, car.z + 20.0f});
}

}  // namespace webapp
