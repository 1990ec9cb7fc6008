/*
 * Looks the game model up again on every request and keeps no pointer to it, so a model registered
 * after the spawners were built is still reached.
 */
#include "game/street/GameModelSpawnGate.h"

#include "game/state/GameModel.h"

namespace game {

GameModelSpawnGate& GameModelSpawnGate::Instance() {
    static GameModelSpawnGate gate;
    return gate;
}

void GameModelSpawnGate::SpawnZombie(engine::Vector3 position) {
    if (GameModel* game = GameModel::Instance()) game->SpawnZombie(position);
}

void GameModelSpawnGate::SpawnHorde(engine::Vector3 start, engine::Vector3 end) {
    if (GameModel* game = GameModel::Instance()) game->SpawnHorde(start, end);
}

void GameModelSpawnGate::SpawnGift(engine::Transform* parent) {
    if (GameModel* game = GameModel::Instance()) game->SpawnGift(parent);
}

void GameModelSpawnGate::SpawnBoss(engine::Vector3 position) {
    if (GameModel* game = GameModel::Instance()) game->SpawnBoss(position);
}

// Callers must accept null: there is no timer to give while no game model is registered.
GameProgress* GameModelSpawnGate::PropSpawnTimer() {
    GameModel* game = GameModel::Instance();
    return game != nullptr ? game->PropSpawnTimer() : nullptr;
}

}  // namespace game
