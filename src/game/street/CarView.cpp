/*
 * Carries out on the scene objects what the car model orders: moving, hanging the wheels, braking
 * and turning the gun. Init caches the speed that Drive uses and ties the turret's shots to the
 * muzzle flash; Clear undoes that tie. The view keeps no driving state, so the caller decides in
 * which frames Drive runs.
 */
#include "game/street/CarView.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameBalance.h"
#include "game/street/CarComponentView.h"
#include "game/street/CarModel.h"
#include "game/street/ScrollCameraView.h"
#include "game/street/TurretView.h"

namespace game {

void CarView::Init() {
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    // Without a balance the speed is 0, and Drive leaves the car where it is.
    _speedLimit = balance ? balance->SpeedLimit : 0.0f;
    if (_garageVersion) {
        if (ScrollCameraView* turntable = _scrollCameraView.Get()) turntable->StartMe();
    }
    if (TurretView* turret = _turretView.Get()) {
        _shootSubscription = engine::Event<>::Subscription(turret->OnShoot, [this] { Shoot(); });
    }
    ViewWithModel::Init();
}

void CarView::UpdateMe(float deltaTime) {
    if (!_garageVersion) return;
    if (ScrollCameraView* turntable = _scrollCameraView.Get()) turntable->UpdateMe(deltaTime);
}

void CarView::Clear() {
    if (ScrollCameraView* turntable = _scrollCameraView.Get()) turntable->SetActive(false);
    // Dropped so that shots of the turret no longer play the flash on a cleared view.
    _shootSubscription.Reset();
    ViewWithModel::Clear();
}

void CarView::Drive(float deltaTime) {
    engine::Transform& transform = Transform();
    // Scaling by the frame time keeps the speed independent of the frame rate: a limit of 5 over
    // 0.02 s moves the car 0.1 units.
    transform.SetPosition(transform.Position() + transform.Forward() * (_speedLimit * deltaTime));
}

void CarView::SetWheelRotation(bool rotate) {
    auto hang = [](const std::vector<engine::Ref<engine::Transform>>& parts, engine::Transform* parent) {
        for (const engine::Ref<engine::Transform>& part : parts) {
            if (engine::Transform* transform = part.Get()) transform->SetParent(parent, true);
        }
    };
    // Front and rear wheels share one still parent; the separate lists let each return to its own
    // axle.
    hang(_forwardWheels, rotate ? _wheelForwardParent.Get() : _wheelTempParent.Get());
    hang(_backwardWheels, rotate ? _wheelBackwardParent.Get() : _wheelTempParent.Get());
    hang(_forwardSpikes, rotate ? _spikeForwardParent.Get() : _spikeTempParent.Get());
    hang(_backwardSpikes, rotate ? _spikeBackwardParent.Get() : _spikeTempParent.Get());
}

// Stops only physics motion. Drive writes the position itself, so the caller must also stop
// calling it.
void CarView::Break() {
    if (engine::Rigidbody* body = _body.Get()) {
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
    }
}

void CarView::Shoot() {
    if (engine::ParticleSystem* flash = _gunParticle.Get()) flash->Play();
}

void CarView::Aim(engine::Vector3 target) {
    engine::Transform* gun = _gun.Get();
    if (gun == nullptr) return;
    engine::Vector3 direction = target - Transform().Position();
    direction.y = 0.0f;
    // A target straight above or below the car leaves no horizontal direction to face, so the gun
    // keeps its rotation.
    if (direction.SqrMagnitude() <= 0.0f) return;
    gun->SetRotation(engine::Quaternion::LookRotation(direction));
}

TurretView* CarView::Turret() const {
    return _turretView.Get();
}

// Builds a new list on each call, skipping empty references and keeping the template's order,
// which decides the gun part that sets the bullet level.
std::vector<CarComponentView*> CarView::CarComponentViews() const {
    std::vector<CarComponentView*> parts;
    parts.reserve(_carComponent.size());
    for (const engine::Ref<CarComponentView>& part : _carComponent) {
        if (CarComponentView* view = part.Get()) parts.push_back(view);
    }
    return parts;
}

engine::Rigidbody* CarView::Rigidbody() const {
    return _body.Get();
}

engine::ParticleSystem* CarView::UpgradeEffect() const {
    return _upgradeEffect.Get();
}

ScrollCameraView* CarView::ScrollCamera() const {
    return _scrollCameraView.Get();
}

}  // namespace game
