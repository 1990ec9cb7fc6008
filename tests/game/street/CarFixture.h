#pragma once

#include <memory>
#include <string>
#include <vector>

#include "StreetFixture.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/WeaponTemplates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "game/core/EnumTools.h"
#include "game/core/Models.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/BulletView.h"
#include "game/street/CarComponent.h"
#include "game/street/CarContainer.h"
#include "game/street/CarModel.h"
#include "game/street/GameResources.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/Pool.h"

namespace car_test {

/// Something a bullet can be fired at: counts the hits its collider hands it.
class TargetModel : public game::BaseModel {
public:
    int hits = 0;
    void OnRaycast() override { ++hits; }
};

/// The balance numbers the car, turret and bullets read.
struct CarBalance {
    float speedLimit = 3.0f;
    float bulletSpeed = 0.6f;
    float shootDelay = 0.3f;
    float destroyBulletDelay = 0.25f;
    std::vector<std::int32_t> caps{0, 10, 20, 30};
    /// (car level, body) rows of the car table.
    std::vector<std::pair<std::int32_t, game::CarType>> cars{
        {1, game::CarType::Buggy}, {2, game::CarType::PickUp}, {3, game::CarType::Truck}};
};

/// The car templates and guns of the game, a catalogue in which every car part mesh is a mesh named after
/// its key, a game model on street 1, and the car container. `Step` runs the tween clock and the car as
/// the game's frame does.
struct CarFixture : street_test::StreetFixture {
    game::GameModel* gameModel = nullptr;
    game::CarContainer* cars = nullptr;
    std::shared_ptr<game::GameBalance> balance;

    explicit CarFixture(const CarBalance& numbers = {}) {
        balance = std::make_shared<game::GameBalance>();
        balance->SpeedLimit = numbers.speedLimit;
        balance->BulletSpeed = numbers.bulletSpeed;
        balance->ShootDelay = numbers.shootDelay;
        balance->DestroyBulletDelay = numbers.destroyBulletDelay;
        balance->CapsForCarLevel = numbers.caps;
        for (const auto& [level, type] : numbers.cars) {
            game::CarParam row;
            row.CarLevel = level;
            row.Type = type;
            balance->CarParams.push_back(row);
        }
        game::GameBalance::Use(balance);
        game::GameResources::AddFiller([](game::GameResources& resources) {
            for (game::CarComponent part : game::EnumTools::GetValues<game::CarComponent>(true)) {
                for (int step = 1; step <= 5; ++step) {
                    auto mesh = std::make_shared<engine::Mesh>();
                    mesh->Name = game::EnumTools::Name(part) + std::to_string(step);
                    resources.AddMesh(mesh->Name, mesh);
                }
            }
        });
        content::RegisterCarTemplates();
        content::RegisterWeaponTemplates();
        gameModel = game::Models::Add<game::GameModel>();
        gameModel->SetGameData(1);
        cars = game::Models::Add<game::CarContainer>();
    }

    std::shared_ptr<game::GameParam> Param(game::GameParamType type) { return gameModel->RegionParam(type); }

    game::CarModel* SpawnCarAtLevel(std::int32_t carLevel, engine::Vector3 garage = {0.0f, 0.0f, -30.0f}) {
        Param(game::GameParamType::CarLevel)->SetLevel(carLevel);
        return cars->SpawnCar(garage);
    }

    void Step(float deltaTime) {
        engine.Tweens().ManualStep(deltaTime, deltaTime);
        cars->Update(deltaTime);
    }
    /// Runs `seconds` in frames of 1/60 s.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
            Step(1.0f / 60.0f);
    }

    /// A pickable target at `world` that hands its hits to `model`.
    game::ModelSelectionCollider& MakeTarget(engine::Vector3 world, game::BaseModel* model) {
        engine::GameObject& object = Scene().CreateGameObject("Target");
        object.Transform().SetPosition(world);
        object.AddComponent<engine::SphereCollider>(engine::Vector3::Zero(), 0.8f, true);
        game::ModelSelectionCollider& collider = object.AddComponent<game::ModelSelectionCollider>();
        collider.Model = model;
        return collider;
    }
};

}  // namespace car_test
