#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/street/BaseView.h"
#include "game/street/BulletFlights.h"
#include "game/street/GunState.h"

namespace game {

class BulletView;
class GameProgress;
class ModelSelectionCollider;

/// The car's turret: fires one homing bullet at whatever the player's finger is over, at most once every
/// `ShootDelay` seconds.
///
/// Part of a car view's template. The car starts it (`StartMe`) each time its views are spawned, which
/// warms the bullet pool and arms the shot timer, and drives it (`UpdateMe`) every frame, also while the
/// car stands. The scene input calls `RotateTo` with the touched target; a request while the timer runs is
/// dropped, not queued. The turret moves its own bullets; `RecycleBullets` stops them (no hit) when the car
/// view is taken apart, so none is left hanging in the air.
class TurretView : public engine::ComponentOf<TurretView, BaseView> {
public:
    /// Bullets added to the pool at each start.
    static constexpr int BULLET_WARM_UP = 65;

    TurretView() = default;
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_animation);
        v(_gun);
        v(_shootPoint);
    }

    ~TurretView() override;

    /// Raised at every shot; the car view plays its muzzle flash on it.
    engine::Event<> OnShoot;

    void StartMe() override;
    void UpdateMe(float deltaTime) override;
    /// The fire request: turns the gun towards `target` and shoots when the shot timer has run out.
    void RotateTo(ModelSelectionCollider* target);
    void SetBulletLevel(int level) { _bulletLevel = level; }
    /// Stops every bullet in flight without a hit; each goes back to the pool after the usual delay.
    void RecycleBullets();

    int BulletLevel() const { return _bulletLevel; }
    GunState State() const { return _state; }
    int BulletsInFlight() const { return static_cast<int>(_bullets.Count()); }
    BulletView* BulletAt(int index) const;
    ModelSelectionCollider* Target() const { return _target.Get(); }
    /// The shot timer; null before the first start.
    GameProgress* ShootDelay() const { return _shootDelay.get(); }

    // Editor values.
    /// The recoil played at each shot.
    engine::Ref<engine::Animation> _animation;
    /// The pivot turned towards the target, about its local Z axis.
    engine::Ref<engine::Transform> _gun;
    /// Where bullets start.
    engine::Ref<engine::Transform> _shootPoint;

private:
    void Aim(ModelSelectionCollider& target);
    void Shoot(ModelSelectionCollider& target);
    void OnBulletArrived(BulletView* bullet);

    BulletFlights _bullets;
    GunState _state = GunState::None;
    std::shared_ptr<GameProgress> _shootDelay;
    engine::Ref<ModelSelectionCollider> _target;
    int _bulletLevel = 0;
};

}  // namespace game
