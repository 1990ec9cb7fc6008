#include "CrowdedStreet.h"

#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiRenderer.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/street/BossModel.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/HordeContainer.h"
#include "game/street/TurretView.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"

namespace street_bench {

CrowdedStreet::CrowdedStreet(bool fighting, StreetGame::Options game) : _game(game), _fighting(fighting) {
    game::ContextScope scope(_game.Context());
    _model = game::GameModel::Instance();
    _zombies = game::Models::Get<game::ZombieContainer>();
    _hordes = game::Models::Get<game::HordeContainer>();
    const engine::Vector3 car = _model->Car()->WorldPosition();
    _model->TestTools();  // the boss timer runs out
    _model->SpawnBoss({car.x, car.y, car.z + 40.0f});
    KeepCrowd();
    SpawnHorde();
}

void CrowdedStreet::Frame() {
    {
        game::ContextScope scope(_game.Context());
        if (_fighting) {
            KeepCrowd();
            KeepFiring();
            if (_hordes->All.empty()) SpawnHorde();
        }
    }
    _game.Frame();
}

void CrowdedStreet::Paint(engine::SceneRenderer& scene, engine::UiRenderer& interface, engine::DrawList& list) {
    game::ContextScope scope(_game.Context());
    list.Clear();
    const engine::Camera* camera = game::GameCamera::EngineCam();
    if (camera != nullptr) scene.Draw(_game.Engine().GetScene(), *camera, list);
    interface.Draw(_game.Engine().GetScene(), list, camera);
    benchmark::DoNotOptimize(list.Build());
}

int CrowdedStreet::ZombiesAlive() {
    game::ContextScope scope(_game.Context());
    return _zombies->AliveCount();
}

int CrowdedStreet::BulletsInFlight() {
    game::ContextScope scope(_game.Context());
    return _model->Car()->Turret()->BulletsInFlight();
}

// The street keeps spawning as the turret kills: every zombie shot down is replaced far ahead, so 300 are
// always running at the car.
void CrowdedStreet::KeepCrowd() {
    const engine::Vector3 car = _model->Car()->WorldPosition();
    for (int alive = _zombies->AliveCount(); alive < CROWD; ++alive) {
        game::ZombieModel* zombie = _zombies->SpawnZombie();
        const int slot = _spawned++ % CROWD;
        zombie->SetPosition(
            {-6.0f + 0.5f * static_cast<float>(slot % 25), 0.0f, car.z + 30.0f + 1.5f * static_cast<float>(slot / 25)});
        zombie->Run();
    }
}

void CrowdedStreet::SpawnHorde() {
    const engine::Vector3 car = _model->Car()->WorldPosition();
    _hordes->SpawnHorde({-9.0f, 0.0f, car.z + 20.0f}, {9.0f, 0.0f, car.z + 20.0f});
}

// The turret fires at most once per shot interval; here the interval is cut short whenever fewer than 65
// bullets fly, so the street carries the load of a long burst at the far end of the crowd.
void CrowdedStreet::KeepFiring() {
    game::TurretView* turret = _model->Car()->Turret();
    if (turret == nullptr) return;
    // Aimed at the far end of the crowd, so the bullets fly long enough to make up the count.
    std::size_t next = _zombies->All.size();
    while (turret->BulletsInFlight() < BULLETS && next > 0) {
        game::ZombieModel* zombie = _zombies->All[--next].get();
        if (zombie->State() != game::ZombieState::Run || zombie->View() == nullptr) continue;
        if (game::GameProgress* delay = turret->ShootDelay()) delay->SetValue(delay->TargetValue(), false);
        turret->RotateTo(zombie->View()->SelectionCollider());
    }
}

}  // namespace street_bench
