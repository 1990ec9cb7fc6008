#pragma once

#include "StreetGame.h"

namespace engine {
class DrawList;
class SceneRenderer;
class UiRenderer;
}  // namespace engine

namespace game {
class GameModel;
class HordeContainer;
class ZombieContainer;
}  // namespace game

namespace street_bench {

/// The crowded street: 300 zombies running at the car from far ahead, a horde crossing, the boss walking up
/// (so the car stands, as in a boss fight) and the turret keeping 65 bullets in flight.
///
/// Made by a benchmark, which steps it with `Frame` and may paint each frame; it owns its `StreetGame`. A
/// benchmark plays a street for `EPISODE_FRAMES` frames, then builds a new one.
class CrowdedStreet {
public:
    static constexpr int CROWD = 300;
    static constexpr int BULLETS = 65;
    /// Zombies shot down whose bodies still lie on the road, at most, while the turret keeps firing.
    static constexpr int CORPSES = 200;
    /// Short enough that no zombie of the first crowd reaches the car or runs out of life time before the
    /// street is rebuilt.
    static constexpr int EPISODE_FRAMES = 420;
    /// Frames after the build in which the bullets reach their steady count and the pools fill.
    static constexpr int WARM_UP_FRAMES = 120;

    /// With `fighting` off nothing is born or dies: the crowd, the horde and the boss only move.
    explicit CrowdedStreet(bool fighting, StreetGame::Options game = {});

    /// One frame, with the crowd, the bullets in flight and the horde kept up.
    void Frame();
    /// What the desktop game paints of this frame: the street through the game camera, then the interface.
    void Paint(engine::SceneRenderer& scene, engine::UiRenderer& interface, engine::DrawList& list);

    engine::Engine& Engine() { return _game.Engine(); }
    game::GameSession& Session() { return _game.Session(); }
    int ZombiesAlive();
    int BulletsInFlight();

private:
    void SizePools();
    void KeepCrowd();
    void SpawnHorde();
    void KeepFiring();

    StreetGame _game;
    game::GameModel* _model = nullptr;
    game::ZombieContainer* _zombies = nullptr;
    game::HordeContainer* _hordes = nullptr;
    int _spawned = 0;
    bool _fighting = true;
};

}  // namespace street_bench
