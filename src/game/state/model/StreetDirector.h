// The street's pace: the street goal, the timers of hordes, gifts, the boss, props and the world return,
// the spawning switch, and what happens when a boss comes and goes. What it does on the street itself goes
// through the registered street stage (`IStreetStage`), what it shows through the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class GameModelBase;
class GameProgress;
struct GameModelEvents;
struct LevelParams;

class StreetDirector {
public:
    StreetDirector(GameModelBase& store, GameModelEvents& events) : _store(store), _events(events) {}

    /// The game-wide world-return timer, created by the game model among its numbers: each completion
    /// returns the street.
    void BindReturnTimer(std::shared_ptr<GameProgress> timer);
    /// The current street's row of the balance, looked up anew.
    void LookUpLevelParams();
    const LevelParams* GetLevelParams() const { return _levelParams; }

    /// The timers of the current street, built anew with their random spread; the HUD shows the goal.
    void BuildTimers();
    /// Runs the street timers.
    void Tick(float deltaTime);

    void CloseSpawning() { _spawnIsAble = false; }
    /// Spawning opens `delay` seconds from now (unless the director is gone by then).
    void OpenSpawningAfter(float delay);
    bool SpawnIsAble() const { return _spawnIsAble; }

    // The spawners' requests, each accepted or dropped by its timer.
    void SpawnZombie(engine::Vector3 position);
    void SpawnGift(engine::Transform* parent);
    void SpawnHorde(engine::Vector3 start, engine::Vector3 end);
    void SpawnBoss(engine::Vector3 position);
    /// The boss left the street: the timers run again and the car drives on.
    void BossGone();
    std::int32_t GiftsSpawned() const { return _giftsSpawned; }

    /// Shifts the whole street back by the car's distance along the road, so coordinates stay small.
    void ReturnMap();
    /// The street goal and counter move on to the next street; the zombies and hordes are cleared.
    void CompleteLocation();

    GameProgress* PropSpawnTimer() const { return _propSpawnTimer.get(); }
    GameProgress* HordeTimer() const { return _hordeTimer.get(); }
    GameProgress* GiftTimer() const { return _giftTimer.get(); }
    GameProgress* BossSpawnTimer() const { return _bossSpawnTimer.get(); }
    GameProgress* ReturnTimer() const { return _returnTimer.get(); }
    GameProgress* GetGameProgress() const { return _gameProgress.get(); }

private:
    GameModelBase& _store;
    GameModelEvents& _events;
    std::shared_ptr<GameProgress> _gameProgress;
    std::shared_ptr<GameProgress> _hordeTimer, _giftTimer, _bossSpawnTimer, _propSpawnTimer, _returnTimer;
    engine::Event<>::Subscription _returnSubscription;
    const LevelParams* _levelParams = nullptr;
    bool _spawnIsAble = false;
    bool _returning = false;
    std::int32_t _giftsSpawned = 0;
    engine::Tween _spawnDelay;
    // Expires with the director, so the delayed spawn switch never runs on a director that is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace game
