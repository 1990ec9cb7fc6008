#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/GameProgress.h"
#include "game/street/ISpawnGate.h"
#include "game/street/MapBuilder.h"
#include "game/street/MapView.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/StreetFixture.h"
#include "game/street/StreetTemplate.h"

namespace map_test {

/// Stands in for the game model: records every spawner request and owns the prop timer.
struct RecordingGate final : game::ISpawnGate {
    std::vector<engine::Vector3> zombies;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> hordes;
    std::vector<engine::Transform*> gifts;
    std::vector<engine::Vector3> bosses;
    std::shared_ptr<game::GameProgress> propTimer;

    void SpawnZombie(engine::Vector3 position) override { zombies.push_back(position); }
    void SpawnHorde(engine::Vector3 start, engine::Vector3 end) override { hordes.emplace_back(start, end); }
    void SpawnGift(engine::Transform* parent) override { gifts.push_back(parent); }
    void SpawnBoss(engine::Vector3 position) override { bosses.push_back(position); }
    game::GameProgress* PropSpawnTimer() override { return propTimer.get(); }
    std::size_t Requests() const { return zombies.size() + hordes.size() + gifts.size() + bosses.size(); }
};

/// The shipped layout in miniature, written in code: tile length 24, tiles back to front from z = -24,
/// patterns as the street files carry them.
inline game::StreetTemplate SmallStreet(int tileCount = 4) {
    game::StreetTemplate street;
    street.Id = 7;
    street.TileLength = 24.0f;
    street.TileWidth = 14.0f;
    street.CarSpawnPoint = {0.0f, 0.0f, 4.0f};
    street.GaragePoint = {60.0f, 0.0f, 0.0f};
    street.Palette = "suburb";
    game::StreetPattern a{"A",
                          {{game::PointType::Zombie, {-4.0f, 0.0f, 14.0f}},
                           {game::PointType::Zombie, {4.0f, 0.0f, 17.0f}},
                           {game::PointType::Prop, {-5.5f, 0.0f, 10.0f}}}};
    game::StreetPattern b{"B",
                          {{game::PointType::Zombie, {0.0f, 0.0f, 17.0f}},
                           {game::PointType::Horde, {-9.0f, 0.0f, 18.0f}},
                           {game::PointType::Horde, {9.0f, 0.0f, 18.0f}},
                           {game::PointType::Gift, {0.0f, 0.8f, 12.0f}},
                           {game::PointType::Boss, {0.0f, 0.0f, 23.0f}}}};
    street.Patterns = {a, b};
    for (int i = 0; i < tileCount; ++i)
        street.Tiles.push_back({{0.0f, 0.0f, -24.0f + 24.0f * static_cast<float>(i)}, i % 2 == 0 ? "A" : "B"});
    return street;
}

/// A street built into the fixture's scene, a car that drives it through the real trigger pass, and a
/// balance with a known spawn height.
struct MapFixture : street_test::StreetFixture {
    static constexpr float DELTA_Y = 0.25f;
    RecordingGate gate;

    MapFixture() {
        auto balance = std::make_shared<game::GameBalance>();
        balance->SpawnPointDeltaY = DELTA_Y;
        game::GameBalance::Use(balance);
    }

    game::MapView& Build(const game::StreetTemplate& street) {
        game::MapView& view = game::MapBuilder::Build(Scene(), street, nullptr);
        view.SetSpawnGate(&gate);
        view.Init(nullptr);
        return view;
    }

    /// A box on `layer` with a kinematic body, like the car's street view.
    engine::GameObject& MakeCar(engine::Vector3 position, int layer = game::PhysicsLayers::CAR) {
        engine::GameObject& car = Scene().CreateGameObject("Car");
        car.SetLayer(layer);
        car.Transform().SetPosition(position);
        car.AddComponent<engine::Rigidbody>(true, false);
        car.AddComponent<engine::BoxCollider>(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3(2.0f, 1.0f, 3.6f),
                                              false);
        return car;
    }

    void Step() { engine.Physics().Step(1.0f / 60.0f); }

    /// Drives `car` to `z` in steps short enough that every trigger on the way reports.
    void DriveTo(engine::GameObject& car, float z) {
        engine::Vector3 position = car.Transform().Position();
        while (position.z < z) {
            position.z = position.z + 0.5f < z ? position.z + 0.5f : z;
            car.Transform().SetPosition(position);
            Step();
        }
    }
};

}  // namespace map_test
