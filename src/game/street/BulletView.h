#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/street/BaseView.h"
#include "game/street/BulletSetting.h"
#include "game/street/BulletState.h"
#include "game/street/IPoolable.h"

namespace game {

class ModelSelectionCollider;

/// A pooled bullet that homes in on a selection collider and tells its weapon when it gets there.
///
/// Popped by a weapon (the car's turret or a soldier's gun), launched with `SetPos`, and moved only by that
/// weapon's `UpdateMe`, which calls the bullet's `UpdateMe` every frame: no bullet runs on its own. On
/// arrival, or when its target object is gone, it raises `OnShootTarget`; the weapon delivers the hit and
/// stops it. A stopped bullet goes back to the pool `DestroyBulletDelay` seconds later (its trail fades in
/// the meantime) through a delayed call the bullet owns, so it is pushed once, and never while in flight.
class BulletView : public engine::ComponentOf<BulletView, BaseView>, public IPoolable {
public:
    /// Squared distance at which a bullet counts as arrived.
    static constexpr float HIT_DISTANCE_SQUARED = 0.01f;

    BulletView() = default;
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_bullet);
        v(_bulletSettings);
        v(_trailComponent);
        v(_explosionEffect);
    }

    ~BulletView() override;

    /// Arrival, or the loss of the target; the firing weapon subscribes and stops the bullet.
    engine::Event<BulletView*> OnShootTarget;

    /// Launches the bullet from `pos` at `target` with the look of `bulletLevel`; `explosion` plays the
    /// explosion effect on arrival.
    void SetPos(engine::Vector3 pos, ModelSelectionCollider* target, int bulletLevel, bool explosion);
    /// Applies the setting of the level, clamped to the authored settings (the last one above them, the
    /// first one below 1). Without settings the look stays as it is.
    void ChangeBullet(int bulletLevel);
    /// `Stopped` clears the target and schedules the trip back to the pool (once).
    void SetState(BulletState state);
    /// One frame of flight: at most `BulletSpeed` units towards the target's current position, whatever
    /// the frame time, so a bullet covers the same distance per frame at any frame rate.
    void UpdateMe(float deltaTime) override;

    void OnPushedBackToPool() override;

    ModelSelectionCollider* Target() const { return _target.Get(); }
    BulletState State() const { return _state; }
    int BulletLevel() const { return _bulletLevel; }
    bool Explosion() const { return _explosion; }
    float Speed() const { return _speed; }
    /// A recycle is scheduled and has not happened yet.
    bool RecyclePending() const;

    // Editor values.
    /// The visible bullet, scaled by the level's setting.
    engine::Ref<engine::Transform> _bullet;
    std::vector<BulletSetting> _bulletSettings;
    engine::Ref<engine::TrailRenderer> _trailComponent;
    engine::Ref<engine::ParticleSystem> _explosionEffect;

private:
    void ScheduleRecycle();
    void Recycle();
    void PlayExplosion();

    engine::Ref<ModelSelectionCollider> _target;
    float _speed = 0.0f;
    int _bulletLevel = 0;
    BulletState _state = BulletState::None;
    bool _explosion = false;
    engine::Tween _recycle;
};

}  // namespace game
