#include "game/street/TurretView.h"

#include "engine/anim/Animation.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameProgress.h"
#include "game/street/BulletView.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/Pool.h"
#include "game/street/StreetScene.h"

namespace game {

TurretView::~TurretView() = default;

void TurretView::StartMe() {
    Pool::Spawn<BulletView>(BULLET_WARM_UP);
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const double delay = balance ? static_cast<double>(balance->ShootDelay) : 0.0;
    _shootDelay = std::make_shared<GameProgress>(GameParamType::Timer, delay, false);
    _state = GunState::Aim;
}

void TurretView::UpdateMe(float deltaTime) {
    if (_shootDelay) _shootDelay->Change(static_cast<double>(deltaTime));
    _bullets.UpdateAll(deltaTime);
}

void TurretView::RotateTo(ModelSelectionCollider* target) {
    // A request while the timer runs is dropped, not queued: the finger simply has to stay on the target.
    if (target == nullptr || !_shootDelay || !_shootDelay->IsCompleted()) return;
    _shootDelay->Reset();
    _target = target;
    Aim(*target);
    Shoot(*target);
}

void TurretView::RecycleBullets() {
    _bullets.StopAll();
}

BulletView* TurretView::BulletAt(int index) const {
    return index >= 0 ? _bullets.At(static_cast<std::size_t>(index)) : nullptr;
}

void TurretView::Aim(ModelSelectionCollider& target) {
    engine::Transform* gun = _gun.Get();
    if (gun == nullptr) return;
    engine::Vector3 direction = target.Transform().Position() - Transform().Position();
    direction.y = 0.0f;
    if (direction.SqrMagnitude() <= 0.0f) return;
    // The pivot is modelled lying down: the heading about the world's up axis becomes a turn about its
    // own Z axis.
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    gun->SetLocalRotation(engine::Quaternion{look.x, 0.0f, look.y, look.w});
}

void TurretView::Shoot(ModelSelectionCollider& target) {
    _state = GunState::Shooting;
    if (engine::Animation* recoil = _animation.Get()) recoil->Play();
    BulletView* bullet = Pool::Pop<BulletView>(StreetScene::CarContainer(), true, nullptr);
    if (bullet == nullptr) return;
    _bullets.Add(bullet, [this](BulletView* arrived) { OnBulletArrived(arrived); });
    const engine::Transform* shootPoint = _shootPoint.Get();
    const engine::Vector3 start = shootPoint != nullptr ? shootPoint->Position() : Transform().Position();
    bullet->SetPos(start, &target, _bulletLevel, false);
    OnShoot.Invoke();
}

void TurretView::OnBulletArrived(BulletView* bullet) {
    engine::Ref<ModelSelectionCollider> target(bullet->Target());
    _bullets.Remove(bullet);
    bullet->SetState(BulletState::Stopped);
    // The hit comes last: what it sets off (a death, a pay-out) must find the bullet already stopped.
    if (ModelSelectionCollider* hit = target.Get()) hit->OnRaycast();
}

}  // namespace game
