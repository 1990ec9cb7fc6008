#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/BaseView.h"
#include "game/street/BulletFlights.h"
#include "game/street/GunState.h"

namespace game {

class BulletView;
class GameProgress;
class ModelSelectionCollider;

/// A soldier's gun: fires bursts of homing bullets at the target its soldier picks, then reloads and says
/// so with `EndShooting`.
///
/// Popped from the pool by its soldier (selected by `GunType`), placed with `SetInPoint`, initialised with
/// `Init` and driven by the soldier's update (`UpdateMe`). `Destroy` takes it off: it stops its bullets
/// without a hit, cancels a pending reload so no late `EndShooting` reaches whoever pops the gun next, and
/// goes back to the pool.
class GunView : public engine::ComponentOf<GunView, BaseView> {
public:
    GunView() = default;
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_gunType);
        v(_gunLevel);
        v(_shootPoint);
        v(_particleSystem);
        v(_bulletPerShoot);
        v(_shootDelay);
        v(_reloadTime);
        v(_bulletExplosion);
    }

    ~GunView() override;

    /// A burst and its reload are over; the soldier picks what to do next.
    engine::Event<> EndShooting;

    /// Arms the burst timer; the gun is `Shooting` from here on.
    void Init() override;
    /// Only while shooting: advances the burst timer, then moves the bullets in flight.
    void UpdateMe(float deltaTime) override;
    /// Starts a burst of `_bulletPerShoot` bullets at `target`, the first one at once.
    void Shoot(ModelSelectionCollider* target);
    /// Copies the point's local position and rotation onto the gun (the soldier's hand).
    void SetInPoint(engine::Transform* point);
    void Destroy();

    game::GunType GunType() const { return _gunType; }
    game::GunState GunState() const { return _state; }
    int GunLevel() const { return _gunLevel; }
    int BulletsInFlight() const { return static_cast<int>(_bullets.Count()); }
    BulletView* BulletAt(int index) const;
    /// Bullets still to fire in the current burst.
    int BulletsLeftInBurst() const { return _currentBullet; }
    bool Inited() const { return _inited; }
    bool Reloading() const;

    // Editor values.
    game::GunType _gunType = game::GunType::None;
    /// The bullet level of this gun's bullets.
    int _gunLevel = 1;
    engine::Ref<engine::Transform> _shootPoint;
    /// Muzzle flash at every bullet.
    engine::Ref<engine::ParticleSystem> _particleSystem;
    int _bulletPerShoot = 1;
    /// Seconds between the bullets of a burst.
    float _shootDelay = 0.1f;
    /// Seconds after the last bullet of a burst before `EndShooting`.
    float _reloadTime = 1.0f;
    /// Its bullets explode on arrival.
    bool _bulletExplosion = false;

private:
    void SpawnBullet();
    void OnBulletArrived(BulletView* bullet);
    void StartReload();

    BulletFlights _bullets;
    int _currentBullet = 0;
    std::shared_ptr<GameProgress> _shootTimer;
    engine::Event<>::Subscription _shootTimerDone;
    engine::Ref<ModelSelectionCollider> _target;
    game::GunState _state = game::GunState::None;
    bool _inited = false;
    engine::Tween _reload;
};

}  // namespace game
