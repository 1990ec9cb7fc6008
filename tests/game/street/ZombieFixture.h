#pragma once

#include <memory>
#include <vector>

#include "content/templates/ZombieTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/HordeContainer.h"
#include "game/street/HordeModel.h"
#include "game/street/HordeView.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"
#include "game/ui/screens/PopupFixture.h"
#include "game/ui/screens/PopupValue.h"

namespace zombie_test {

/// The street numbers a zombie test plays with.
struct Stats {
    std::int32_t region = 3;
    double power = 10.0;
    double passivePower = 4.0;
    double criticalChance = 0.0;
    float criticalCoefficient = 2.0f;
    float comboMultiply = 0.5f;
    float lifeTime = 10.0f;
    float destroyDelay = 3.0f;
    float speed = 2.0f;
};

/// The popup layer as the game builds it, a game model on the asked street with the asked stats, the zombie
/// templates, and the zombie and horde containers. `Step` runs what the game's frame runs for the street:
/// the tween clock, both containers, the popup layer and the combo's clock.
struct ZombieFixture : popup_test::PopupFixture {
    game::GameModel* gameModel = nullptr;
    game::ZombieContainer* zombies = nullptr;
    game::HordeContainer* hordes = nullptr;

    explicit ZombieFixture(const Stats& stats = {}) {
        auto balance = std::make_shared<game::GameBalance>();
        balance->ZombieSpeed = stats.speed;
        balance->ZombieLifeTime = stats.lifeTime;
        balance->ZombieDestroyDelay = stats.destroyDelay;
        balance->CriticalCoefficients = stats.criticalCoefficient;
        balance->ComboCoefficientMultiply = stats.comboMultiply;
        balance->DeathColor = engine::Color{0.35f, 0.35f, 0.35f, 0.0f};
        game::GameBalance::Use(balance);
        content::RegisterZombieTemplates();
        gameModel = game::Models::Add<game::GameModel>();
        gameModel->SetGameData(stats.region);
        gameModel->RegionParam(game::GameParamType::Power)->SetValue(stats.power);
        gameModel->RegionParam(game::GameParamType::PassivePower)->SetValue(stats.passivePower);
        gameModel->RegionParam(game::GameParamType::CriticalChance)->SetValue(stats.criticalChance);
        zombies = game::Models::Add<game::ZombieContainer>();
        hordes = game::Models::Add<game::HordeContainer>();
        zombies->SetZombieType(game::ZombieType::First);
    }

    double Soft() const { return gameModel->Soft(); }

    void Step(float deltaTime) {
        engine.Tweens().ManualStep(deltaTime, deltaTime);
        zombies->Update(deltaTime);
        hordes->Update(deltaTime);
        popups->UpdateMe(deltaTime);
        comboModel->Update(deltaTime);
    }
    /// Runs `seconds` in frames of 1/60 s.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
            Step(1.0f / 60.0f);
    }

    game::ZombieModel* SpawnAt(engine::Vector3 world) {
        game::ZombieModel* zombie = zombies->SpawnZombie();
        zombie->SetPosition(world);
        zombie->Run();
        return zombie;
    }

    /// The value popups on the layer now, in drawing order.
    std::vector<game::PopupValue*> ShownPopups() const {
        std::vector<game::PopupValue*> out;
        const engine::Transform& layer = popups->Transform();
        for (int i = 0; i < layer.ChildCount(); ++i) {
            auto* popup = layer.GetChild(i)->GameObject().GetComponent<game::PopupValue>();
            if (popup != nullptr && popup->GameObject().ActiveSelf()) out.push_back(popup);
        }
        return out;
    }

    /// A box on `layer` at `world`, with a kinematic body so the physics pass pairs it with triggers, as the
    /// car's body and bumper are.
    engine::GameObject& CarPart(int layer, engine::Vector3 world) {
        engine::GameObject& part = engine.GetScene().CreateGameObject("CarPart");
        part.SetLayer(layer);
        part.Transform().SetPosition(world);
        part.AddComponent<engine::BoxCollider>(engine::Vector3::Zero(), engine::Vector3{1.0f, 1.0f, 1.0f}, false);
        part.AddComponent<engine::Rigidbody>(true, false);
        return part;
    }
};

}  // namespace zombie_test
