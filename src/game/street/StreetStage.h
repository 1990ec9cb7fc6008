// The street side of the game model's street director: the car, the map, the zombies, the hordes, the boss,
// the swipe trail, the camera and the input, acted on as the director asks (`IStreetStage`).
#pragma once

#include <functional>

#include "game/state/model/IStreetStage.h"

namespace engine {
class Transform;
}

namespace game {

class BossContainer;
class CarContainer;
class HordeContainer;
class InputModel;
class ZombieContainer;
class SwipeTrailContainer;

/// One per game context (`Current`), registered in `StateSeams` by the loader; `Bind` (at the game model's
/// start) finds the street's registered models. The scene roots the car and the boss views go under are
/// handed in by the composition root; without them the views go to the scene's top level.
class StreetStage final : public IStreetStage {
public:
    using Root = std::function<engine::Transform*()>;

    static StreetStage& Current();
    /// Where a new car body and the boss's view are put.
    void SetRoots(Root car, Root boss);

    void Bind() override;
    engine::Event<>* BossGoneEvent() override;
    std::int32_t ShownStreet(std::int32_t region) const override;
    void LoadMap(std::int32_t region, const LevelParams* level, bool rebuild) override;
    bool InitCar() override;
    void NewCarView() override;
    void PlaceCarAtStart() override;
    void SpawnZombie(engine::Vector3 position) override;
    void SpawnHorde(engine::Vector3 start, engine::Vector3 end) override;
    bool BossCanAppear() const override;
    bool ShowBoss() override;
    void StopForBoss(engine::Vector3 position) override;
    void DriveOnAfterBoss() override;
    void AimAtBoss(bool on) override;
    bool BossOnScene() const override;
    void ReturnStreet(const std::function<void(float)>& props) override;
    void ClearStreet() override;
    std::int32_t AliveZombies() const override;
    std::int64_t Kills() const override;
    CarModel* Car() const override { return _car; }
    MapModel* Map() const override { return _mapModel; }
    BossModel* Boss() const override { return _bossModel; }
    SwipeTrailModel* SwipeTrail() const override { return _swipeTrailModel; }

private:
    void FollowCar();

    Root _carRoot, _bossRoot;
    CarModel* _car = nullptr;
    MapModel* _mapModel = nullptr;
    SwipeTrailModel* _swipeTrailModel = nullptr;
    BossModel* _bossModel = nullptr;
    BossContainer* _bossContainer = nullptr;
    CarContainer* _carContainer = nullptr;
    ZombieContainer* _zombieContainer = nullptr;
    HordeContainer* _hordeContainer = nullptr;
    SwipeTrailContainer* _swipeTrailContainer = nullptr;
    InputModel* _inputModel = nullptr;
};

}  // namespace game
