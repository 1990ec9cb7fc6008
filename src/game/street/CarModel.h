#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameParamType.h"
#include "game/street/CarState.h"
#include "game/street/CarView.h"
#include "game/street/ModelWithView.h"

namespace engine {
class Transform;
}

namespace game {

class GameParam;
class ModelSelectionCollider;
class SoldierModel;
class TurretView;
struct CarParam;

/// The player's car: drives along the street, carries the turret, shows its upgrades, and keeps the garage
/// copy that the upgrade screen shows.
///
/// Created once by the `CarContainer` when the game has loaded, and kept for the whole game; its views are
/// rebuilt (`Destroy`, then `SpawnView`) whenever the car level changes, since the body may change with
/// it. `Update` runs every frame through the container: the car moves while it drives, and the turret and
/// the garage turntable run in every state.
class CarModel : public ModelWithView<CarView> {
public:
    CarModel();
    ~CarModel() override;

    BaseModel* Init() override;
    void Update(float deltaTime) override;

    /// Picks the body for the car level, pops the street car under `root` and the garage copy at
    /// `garagePosition`, starts the parts and the turret, and drives. `activate` and `predicate` are not
    /// used: the body decides which templates fit.
    ModelWithView* SpawnView(engine::Transform* root, engine::Vector3 garagePosition, bool activate,
                             const Predicate<CarView>& predicate);
    /// The plain spawns go through the full one, with the garage copy at the last garage position.
    ModelWithView* SpawnView(engine::Transform* root, bool activate, const Predicate<CarView>& predicate) override;
    using ModelWithView<CarView>::SpawnView;

    CarState GetCarState() const { return _carState; }
    void SetState(CarState state);
    /// Places the street car at a world position.
    void SetPosition(engine::Vector3 world);
    /// The street car's world position; zero without a view.
    engine::Vector3 WorldPosition() const;
    /// Shows the next step of every part bound to the stat `type`, on both copies.
    void UpgradeComponent(GameParamType type);
    /// The soldiers on the car shoot at the boss (`value` true) or stop.
    void SetBossShoot(ModelSelectionCollider* boss, bool value);
    /// Takes the car's views apart: parts reset, bullets recycled, soldiers gone, both copies pooled. The
    /// model stays.
    void Destroy();

    CarView* GarageVersion() const { return _garageVersion.Get(); }
    TurretView* Turret() const;
    CarType GetCarType() const { return _carType; }
    float Speed() const { return _speed; }

    /// The balance row of a car level: the one with exactly that level, else the last one with a lower
    /// level, else the first row. Null without rows.
    static const CarParam* CarParamFor(const std::vector<CarParam>& rows, int carLevel);

private:
    void UpdateBulletLevel();
    void SpawnSoldiers();
    void OnSoldierLevelChange();
    void DestroySoldiers();
    /// Soldiers arrive later; the boss order reaches each of them here.
    void OrderSoldierAtBoss(SoldierModel* soldier, ModelSelectionCollider* boss, bool value);
    void StartCarComponents(CarView& view);
    void OnBreakingDone();

    std::shared_ptr<GameParam> _carLevel;
    std::shared_ptr<GameParam> _soldierLevel;
    CarType _carType = CarType::None;
    CarState _carState = CarState::None;
    engine::Ref<CarView> _garageVersion;
    float _speed = 0.0f;
    engine::Vector3 _garagePosition;
    std::vector<SoldierModel*> _soldiers;
    engine::Event<>::Subscription _soldierLevelSubscription;
    engine::Tween _breaking;
};

}  // namespace game
