/*
 * Flies a pooled bullet at a target that may move, then returns it to the pool after a delay.
 * SetPos resets and launches it, UpdateMe steps it and raises OnShootTarget, and SetState with
 * Stopped drops the target and starts the delay. The bullet does not stop itself: while it is left
 * in Fly, a later update can raise the event again. `_recycle` is the one handle to the pending
 * return, so launch, push and destruction each kill it.
 */
#include "game/street/BulletView.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineServices.h"
#include "game/numbers/GameBalance.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/Pool.h"

namespace game {

BulletView::~BulletView() {
    _recycle.Kill();
}

void BulletView::SetPos(engine::Vector3 pos, ModelSelectionCollider* target, int bulletLevel, bool explosion) {
    // A bullet popped again before its recycle fired must not be pushed back while it flies.
    _recycle.Kill();
    engine::Transform& transform = Transform();
    transform.SetPosition(pos);
    transform.SetRotation(engine::Quaternion::Identity());
    _target = target;
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    // Without a balance the speed is zero and the bullet hangs where it was launched.
    _speed = balance ? balance->BulletSpeed : 0.0f;
    ChangeBullet(bulletLevel);
    // Cleared after the move, or the trail would draw a streak from the bullet's old place to the
    // new one.
    if (engine::TrailRenderer* trail = _trailComponent.Get()) trail->Clear();
    _state = BulletState::Fly;
    _explosion = explosion;
    if (target != nullptr) {
        engine::Vector3 toTarget = target->Transform().Position() - pos;
        // Launched right on its target, a bullet has no direction to look in and keeps the
        // identity rotation.
        if (toTarget.SqrMagnitude() > 0.0f) transform.LookAt(target->Transform().Position());
    }
}

void BulletView::ChangeBullet(int bulletLevel) {
    if (_bulletSettings.empty()) {
        _bulletLevel = bulletLevel;
        return;
    }
    const int count = static_cast<int>(_bulletSettings.size());
    // With three settings, level 5 uses the third and level 0 the first. The empty list has to
    // return earlier, because a clamp between 1 and 0 is undefined.
    _bulletLevel = std::clamp(bulletLevel, 1, count);
    const BulletSetting& setting = _bulletSettings[static_cast<std::size_t>(_bulletLevel - 1)];
    if (engine::Transform* bullet = _bullet.Get())
        bullet->SetLocalScale(engine::Vector3{setting.Scale, setting.Scale, setting.Scale});
    if (engine::TrailRenderer* trail = _trailComponent.Get()) {
        trail->StartWidth = setting.StartWidth;
        trail->EndWidth = setting.EndWidth;
        trail->Time = setting.LifeTime;
        trail->StartColor = setting.StartColor;
        trail->EndColor = setting.StartColor;
    }
}

void BulletView::SetState(BulletState state) {
    const BulletState previous = _state;
    _state = state;
    if (state != BulletState::Stopped) return;
    _target.Reset();
    // Stopping twice schedules one recycle, so the bullet reaches the pool once.
    if (previous != BulletState::Stopped || !_recycle.IsActive()) ScheduleRecycle();
}

void BulletView::UpdateMe(float) {
    if (_state != BulletState::Fly) return;
    ModelSelectionCollider* target = _target.Get();
    // A lost target is reported like an arrival, but without the explosion; the subscriber finds
    // Target() null.
    if (target == nullptr) {
        OnShootTarget.Invoke(this);
        return;
    }
    engine::Transform& transform = Transform();
    const engine::Vector3 goal = target->Transform().Position();
    // The step never overshoots. At speed 0.5, a target 1.2 away is 0.7, then 0.2, then 0 away, so
    // the hit comes on the third update.
    const engine::Vector3 position = engine::Vector3::MoveTowards(transform.Position(), goal, _speed);
    transform.SetPosition(position);
    if ((goal - position).SqrMagnitude() <= HIT_DISTANCE_SQUARED) {
        // Read before the event, since a subscriber may stop or relaunch this bullet.
        const bool explode = _explosion;
        OnShootTarget.Invoke(this);
        if (explode) PlayExplosion();
    }
}

void BulletView::OnPushedBackToPool() {
    _recycle.Kill();
    _target.Reset();
    _state = BulletState::None;
    // Without this, the weapon of the last flight would also hear about the next one.
    OnShootTarget.Clear();
    if (engine::TrailRenderer* trail = _trailComponent.Get()) trail->Clear();
}

bool BulletView::RecyclePending() const {
    return _recycle.IsActive();
}

void BulletView::ScheduleRecycle() {
    _recycle.Kill();
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const float delay = balance ? std::max(0.0f, balance->DestroyBulletDelay) : 0.0f;
    // Captures the bare pointer, which the call's own storage holds without allocating: the destructor kills
    // the call, and a bullet the scene has destroyed but not yet deleted is left alone.
    _recycle = EngineServices::Tweens().DelayedCall(delay, [this] {
        if (engine::Ref<BulletView>(this).Get() != nullptr) Recycle();
    });
}

void BulletView::Recycle() {
    Pool::PushToPool<BulletView>(this);
}

void BulletView::PlayExplosion() {
    if (engine::ParticleSystem* effect = _explosionEffect.Get()) effect->Play();
}

}  // namespace game
