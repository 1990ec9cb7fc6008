#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class GameProgress;

/// The gates a street spawner goes through when the car passes it: each request is accepted or dropped by
/// the game's own timers and switches, never by the spawner. The game model is the gate in play
/// (`GameModelSpawnGate`); tests hand a spawner a recording one.
///
/// Not owned by the spawners that use it: it must outlive the street view it is given to.
class ISpawnGate {
public:
    virtual ~ISpawnGate() = default;
    virtual void SpawnZombie(engine::Vector3 position) = 0;
    virtual void SpawnHorde(engine::Vector3 start, engine::Vector3 end) = 0;
    /// `parent` is the gift point: an accepted gift is attached there.
    virtual void SpawnGift(engine::Transform* parent) = 0;
    virtual void SpawnBoss(engine::Vector3 position) = 0;
    /// The timer that paces props; null when there is none (then no prop is asked for).
    virtual GameProgress* PropSpawnTimer() = 0;
};

}  // namespace game
