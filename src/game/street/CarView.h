#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/CarComponentView.h"
#include "game/street/ScrollCameraView.h"
#include "game/street/TurretView.h"
#include "game/street/ViewWithModel.h"

namespace game {
class CarModel;

/// The player's car on screen: one of three bodies, as the street car (bound to the car model) or as the
/// garage copy shown on the upgrade screen (unbound, turned by the turntable).
///
/// Copied from its template by the pool. `Init` runs when the car model pops the street car; the garage
/// copy is popped without it. The car model drives both every frame (`UpdateMe`) and gives them back with
/// `Clear`. Wheels and spikes turn while they hang under their spinning parents and stand still under the
/// still ones.
class CarView : public engine::ComponentOf<CarView, ViewWithModel<CarModel>> {
public:
    /// Where one soldier stands on the car.
    struct SoldierPosition {
        SoldierType Type = SoldierType::None;
        engine::Ref<engine::Transform> Point;

        template <class V>
        void Fields(V& v) {
            v(Type);
            v(Point);
        }
    };

    CarView() = default;
    template <class V>
    void Fields(V& v) {
        ViewWithModel<CarModel>::Fields(v);
        v(_carType);
        v(_garageVersion);
        v(_turretView);
        v(_soldierPositions);
        v(_carComponent);
        v(_forwardWheels);
        v(_backwardWheels);
        v(_forwardSpikes);
        v(_backwardSpikes);
        v(_wheelForwardParent);
        v(_wheelBackwardParent);
        v(_spikeForwardParent);
        v(_spikeBackwardParent);
        v(_wheelTempParent);
        v(_spikeTempParent);
        v(_body);
        v(_gun);
        v(_gunParticle);
        v(_upgradeEffect);
        v(_scrollCameraView);
    }

    void Init() override;
    void UpdateMe(float deltaTime) override;
    void Clear() override;

    /// Moves the car along its own forward axis by `SpeedLimit` × `deltaTime`.
    void Drive(float deltaTime);
    /// Hangs the wheels and spikes under their spinning parents (true) or their still parents (false),
    /// keeping their world placement.
    void SetWheelRotation(bool rotate);
    /// Zeroes the body's velocity.
    void Break();
    /// The muzzle flash of a turret shot.
    void Shoot();
    /// Turns the gun to face `target` in the horizontal plane.
    void Aim(engine::Vector3 target);

    game::CarType CarType() const { return _carType; }
    bool IsGarageVersion() const { return _garageVersion; }
    TurretView* Turret() const;
    std::vector<CarComponentView*> CarComponentViews() const;
    engine::Rigidbody* Rigidbody() const;
    engine::ParticleSystem* UpgradeEffect() const;
    ScrollCameraView* ScrollCamera() const;
    const std::vector<SoldierPosition>& SoldierPositions() const { return _soldierPositions; }
    float SpeedLimit() const { return _speedLimit; }

    // Editor values.
    game::CarType _carType = game::CarType::None;
    bool _garageVersion = false;
    engine::Ref<TurretView> _turretView;
    std::vector<SoldierPosition> _soldierPositions;
    std::vector<engine::Ref<CarComponentView>> _carComponent;
    std::vector<engine::Ref<engine::Transform>> _forwardWheels, _backwardWheels, _forwardSpikes, _backwardSpikes;
    engine::Ref<engine::Transform> _wheelForwardParent, _wheelBackwardParent, _spikeForwardParent, _spikeBackwardParent;
    engine::Ref<engine::Transform> _wheelTempParent, _spikeTempParent;
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<engine::Transform> _gun;
    engine::Ref<engine::ParticleSystem> _gunParticle;
    engine::Ref<engine::ParticleSystem> _upgradeEffect;
    /// The garage copy's turntable; null on the street car.
    engine::Ref<ScrollCameraView> _scrollCameraView;

private:
    float _speedLimit = 0.0f;
    engine::Event<>::Subscription _shootSubscription;
};

}  // namespace game
