#pragma once

#include "game/street/ISpawnGate.h"

namespace game {

/// The gate of the running game: forwards every spawner request to the registered game model, and drops it
/// when there is none (a street built before the game model exists spawns nothing).
///
/// Stateless; one shared instance serves every spawner (`Instance()`).
class GameModelSpawnGate final : public ISpawnGate {
public:
    static GameModelSpawnGate& Instance();

    void SpawnZombie(engine::Vector3 position) override;
    void SpawnHorde(engine::Vector3 start, engine::Vector3 end) override;
    void SpawnGift(engine::Transform* parent) override;
    void SpawnBoss(engine::Vector3 position) override;
    GameProgress* PropSpawnTimer() override;
};

}  // namespace game
