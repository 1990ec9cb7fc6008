/*
 * Fires a burst one bullet at a time: the first at once from `Shoot`, the others when the shoot
 * timer completes, until `_currentBullet` reaches zero and the reload starts. The timer and the
 * bullets in `_bullets` are both advanced by `UpdateMe`, so they stand still outside `Shooting`.
 * The reload runs on the tween service instead and reports through `EndShooting`. `Init` has to
 * come before `Shoot`, which otherwise does nothing, and `Destroy` undoes it before the gun is
 * pooled.
 */
#include "game/street/GunView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineServices.h"
#include "game/numbers/GameProgress.h"
#include "game/street/BulletView.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/Pool.h"
#include "game/street/StreetScene.h"

namespace game {

GunView::~GunView() {
    _reload.Kill();
}

void GunView::Init() {
    _shootTimer = std::make_shared<GameProgress>(GameParamType::Timer, static_cast<double>(_shootDelay), false);
    _shootTimerDone = engine::Event<>::Subscription(_shootTimer->CompletedEvent, [this] { SpawnBullet(); });
    _inited = true;
    _state = game::GunState::Shooting;
    BaseView::Init();
}

void GunView::UpdateMe(float deltaTime) {
    if (_state != game::GunState::Shooting) return;
    if (_shootTimer) _shootTimer->Change(static_cast<double>(deltaTime));
    _bullets.UpdateAll(deltaTime);
}

void GunView::Shoot(ModelSelectionCollider* target) {
    if (!_inited || !_shootTimer) return;
    // A new burst answers for itself; a reload still pending from an earlier one must not end it early.
    _reload.Kill();
    _target = target;
    // Must be set before `SpawnBullet`, which fires nothing at zero. With 3 bullets, a delay of
    // 0.1 and a reload of 1.0, shots leave at about 0, 0.1 and 0.2 seconds and `EndShooting`
    // follows at about 1.2.
    _currentBullet = _bulletPerShoot;
    _shootTimer->SetValue(0.0, false);
    _shootTimer->Play();
    SpawnBullet();
}

void GunView::SetInPoint(engine::Transform* point) {
    if (point == nullptr) return;
    engine::Transform& transform = Transform();
    transform.SetLocalPosition(point->LocalPosition());
    transform.SetLocalRotation(point->LocalRotation());
}

void GunView::Destroy() {
    if (_shootTimer) _shootTimer->Pause();
    // Without its subscription the timer can no longer call `SpawnBullet` on a gun that lies in
    // the pool.
    _shootTimerDone.Reset();
    _state = game::GunState::None;
    _bullets.StopAll();
    // A reload still pending would end the burst of whichever soldier pops this gun next.
    _reload.Kill();
    _inited = false;
    _target.Reset();
    _currentBullet = 0;
    Pool::PushToPool<GunView>(this);
}

BulletView* GunView::BulletAt(int index) const {
    // A negative index is turned away before the cast, which would make a huge unsigned number of
    // it.
    return index >= 0 ? _bullets.At(static_cast<std::size_t>(index)) : nullptr;
}

bool GunView::Reloading() const {
    return _reload.IsActive();
}

void GunView::SpawnBullet() {
    if (_currentBullet <= 0) return;
    ModelSelectionCollider* target = _target.Get();
    if (target == nullptr) {
        // The target is gone mid-burst: the burst ends here and still reloads, so the soldier hears back.
        _currentBullet = 0;
        StartReload();
        return;
    }
    // Counted before the pool is asked, so a bullet the pool can't supply still uses up its turn
    // and the burst reaches its reload.
    --_currentBullet;
    _shootTimer->Reset();
    BulletView* bullet = Pool::Pop<BulletView>(StreetScene::CarContainer(), true, nullptr);
    if (bullet != nullptr) {
        _bullets.Add(bullet, [this](BulletView* arrived) { OnBulletArrived(arrived); });
        const engine::Transform* shootPoint = _shootPoint.Get();
        const engine::Vector3 start = shootPoint != nullptr ? shootPoint->Position() : Transform().Position();
        bullet->SetPos(start, target, _gunLevel, _bulletExplosion);
    }
    if (engine::ParticleSystem* flash = _particleSystem.Get()) flash->Play();
    if (_currentBullet <= 0) StartReload();
}

void GunView::StartReload() {
    if (_shootTimer) _shootTimer->Pause();
    _reload.Kill();
    // The tween may outlive the gun, so the callback and the link both go through this reference
    // instead of a bare `this`.
    engine::Ref<GunView> self(this);
    _reload = EngineServices::Tweens()
                  .DelayedCall(_reloadTime,
                               [self] {
                                   if (GunView* gun = self.Get()) gun->EndShooting.Invoke();
                               })
                  .SetLink([self] { return self.Get() != nullptr; });
}

void GunView::OnBulletArrived(BulletView* bullet) {
    engine::Ref<ModelSelectionCollider> target(bullet->Target());
    _bullets.Remove(bullet);
    bullet->SetState(BulletState::Stopped);
    // The hit comes last, when the bullet is already out of `_bullets` and stopped, so whatever it
    // sets off no longer finds this bullet in flight.
    if (ModelSelectionCollider* hit = target.Get()) hit->OnRaycast();
}

}  // namespace game
