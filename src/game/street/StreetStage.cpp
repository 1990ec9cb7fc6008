// The street side of the street director.
#include "game/street/StreetStage.h"

#include "engine/scene/Transform.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/numbers/BalanceRecords.h"
#include "game/street/BossContainer.h"
#include "game/street/BossModel.h"
#include "game/street/CarContainer.h"
#include "game/street/CarModel.h"
#include "game/street/CarState.h"
#include "game/street/GameCamera.h"
#include "game/street/HordeContainer.h"
#include "game/street/InputModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/SwipeTrailContainer.h"
#include "game/street/SwipeTrailModel.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"

namespace game {

namespace street_stage_detail {

// A missing marker reads as the world origin, so a map without a garage point still yields a
// position for the car.
engine::Vector3 WorldOf(engine::Transform* transform) {
    return transform != nullptr ? transform->Position() : engine::Vector3::Zero();
}

}  // namespace street_stage_detail

StreetStage& StreetStage::Current() {
    return Context::Current().Get<StreetStage>();
}

// Both are kept as callbacks and called when a view is spawned, so the root in force at that
// moment is used. An empty callback gives a null root.
void StreetStage::SetRoots(Root car, Root boss) {
    _carRoot = std::move(car);
    _bossRoot = std::move(boss);
}

// Looks up the models again and drops the car, trail and boss pointers of an earlier run, so
// InitCar has to follow before the car can be used. A model that is not registered stays null, and
// the methods that need it skip their step or return a neutral value.
void StreetStage::Bind() {
    _mapModel = Models::Get<MapModel>();
    _bossContainer = Models::Get<BossContainer>();
    _carContainer = Models::Get<CarContainer>();
    _zombieContainer = Models::Get<ZombieContainer>();
    _hordeContainer = Models::Get<HordeContainer>();
    _swipeTrailContainer = Models::Get<SwipeTrailContainer>();
    _inputModel = Models::Get<InputModel>();
    _car = nullptr;
    _swipeTrailModel = nullptr;
    _bossModel = nullptr;
    if (_swipeTrailContainer != nullptr) {
        _swipeTrailModel = _swipeTrailContainer->SpawnTrail();
        if (_inputModel != nullptr) _inputModel->SetSwipeTrail(_swipeTrailModel);
    }
    if (_bossContainer != nullptr) _bossModel = _bossContainer->SpawnBoss();
}

engine::Event<>* StreetStage::BossGoneEvent() {
    return _bossModel != nullptr ? &_bossModel->OnDestroy : nullptr;
}

// The map on show wins over the region asked for; the argument comes back only while there is no
// map view.
std::int32_t StreetStage::ShownStreet(std::int32_t region) const {
    const MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    return map != nullptr ? map->Id() : region;
}

void StreetStage::LoadMap(std::int32_t region, const LevelParams* level, bool rebuild) {
    // The teardown must come before InitView, or the new view would be the one destroyed.
    if (rebuild && _mapModel != nullptr) _mapModel->Destroy();
    if (_mapModel != nullptr) _mapModel->InitView(region);
    if (_zombieContainer != nullptr && level != nullptr) _zombieContainer->SetZombieType(level->ZombieType);
}

bool StreetStage::InitCar() {
    if (_carContainer == nullptr) return false;
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    const engine::Vector3 garage = street_stage_detail::WorldOf(map != nullptr ? map->GaragePoint() : nullptr);
    // The car is created with the garage position and only then moved to the street's start. A
    // failed spawn leaves _car null, which the other methods take as having no car.
    _car = _carContainer->SpawnCar(garage);
    if (_car == nullptr) return false;
    if (map != nullptr && map->CarSpawnPoint() != nullptr) _car->SetPosition(map->CarSpawnPoint()->Position());
    FollowCar();
    return true;
}

void StreetStage::FollowCar() {
    GameCamera* camera = GameCamera::Instance();
    if (camera == nullptr || _car == nullptr) return;
    camera->SetFollowTarget(_car->Transform());
}

void StreetStage::NewCarView() {
    if (_car == nullptr) return;
    // Read before Destroy, so the new body can take the old one's place once it has started. The
    // CarModel object itself stays, and only its view is replaced.
    const engine::Vector3 position = _car->WorldPosition();
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    const engine::Vector3 garage = street_stage_detail::WorldOf(map != nullptr ? map->GaragePoint() : nullptr);
    _car->Destroy();
    _car->SpawnView(_carRoot ? _carRoot() : nullptr, garage, true, nullptr);
    _car->Start();
    _car->SetPosition(position);
    // A new body arrives driving; during a boss fight it stands and keeps shooting like the old one.
    if (BossOnScene()) {
        _car->SetState(CarState::Stop);
        // BossOnScene is true only with a boss model, so the pointer needs no check of its own
        // here.
        _car->SetBossShoot(_bossModel->SelectionCollider(), true);
    }
    FollowCar();
}

void StreetStage::PlaceCarAtStart() {
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    if (_car != nullptr && map != nullptr && map->CarSpawnPoint() != nullptr)
        _car->SetPosition(map->CarSpawnPoint()->Position());
}

void StreetStage::SpawnZombie(engine::Vector3 position) {
    if (_zombieContainer == nullptr) return;
    ZombieModel* zombie = _zombieContainer->SpawnZombie();
    if (zombie == nullptr) return;
    zombie->SetPosition(position);
    zombie->Run();
}

void StreetStage::SpawnHorde(engine::Vector3 start, engine::Vector3 end) {
    if (_hordeContainer != nullptr) _hordeContainer->SpawnHorde(start, end);
}

bool StreetStage::BossCanAppear() const {
    return _bossModel != nullptr && !BossOnScene() && _bossModel->CanAppear();
}

bool StreetStage::ShowBoss() {
    return _bossModel != nullptr && _bossModel->SpawnView(_bossRoot ? _bossRoot() : nullptr, true, nullptr) != nullptr;
}

// Needs the boss model, with the view that ShowBoss puts up. What is set here is undone by two
// different calls: DriveOnAfterBoss restarts the car and zooms back in, while AimAtBoss with false
// clears HasBoss.
void StreetStage::StopForBoss(engine::Vector3 position) {
    if (_car != nullptr) _car->SetState(CarState::Stop);
    if (_inputModel != nullptr) _inputModel->HasBoss = true;
    // Starting binds the new view's selection collider to the boss, so taps, swipes and bullets reach it.
    _bossModel->Start();
    _bossModel->InitBoss(_car);
    _bossModel->SetPosition(position);
    if (GameCamera* camera = GameCamera::Instance()) camera->ZoomOut();
}

void StreetStage::DriveOnAfterBoss() {
    if (_car != nullptr) _car->SetState(CarState::Drive);
    if (GameCamera* camera = GameCamera::Instance()) camera->ZoomIn();
}

// Switching the aim off also works without a boss model, by passing a null collider, and it ends
// the input's boss mode as well.
void StreetStage::AimAtBoss(bool on) {
    if (on) {
        if (_car != nullptr) _car->SetBossShoot(_bossModel->SelectionCollider(), true);
        return;
    }
    if (_car != nullptr) _car->SetBossShoot(_bossModel != nullptr ? _bossModel->SelectionCollider() : nullptr, false);
    if (_inputModel != nullptr) _inputModel->HasBoss = false;
}

bool StreetStage::BossOnScene() const {
    return _bossModel != nullptr && _bossModel->GetBossState() == BossState::OnScene;
}

// Takes the distance the car has driven along z out of the whole street. With the car at z 250,
// the zombies, hordes, tiles, props, boss and trail are all handed the same 250, and the car goes
// to z 0 with its x and y kept. The delta is read once before anything moves, because different
// values would shift things against each other. Without a car there is nothing to measure by.
void StreetStage::ReturnStreet(const std::function<void(float)>& props) {
    if (_car == nullptr) return;
    const engine::Vector3 car = _car->WorldPosition();
    const float delta = car.z;
    if (_zombieContainer != nullptr) _zombieContainer->ReturnAll(delta);
    if (_hordeContainer != nullptr) _hordeContainer->ReturnAll(delta);
    if (_mapModel != nullptr) _mapModel->ReturnTiles(delta);
    if (props) props(delta);
    if (_bossModel != nullptr) _bossModel->Return(delta);
    if (_swipeTrailModel != nullptr) _swipeTrailModel->Return(delta);
    _car->SetPosition(engine::Vector3{car.x, car.y, 0.0f});
}

void StreetStage::ClearStreet() {
    if (_zombieContainer != nullptr) _zombieContainer->Clear();
    if (_hordeContainer != nullptr) _hordeContainer->Clear();
}

std::int32_t StreetStage::AliveZombies() const {
    return _zombieContainer != nullptr ? _zombieContainer->AliveCount() : 0;
}

std::int64_t StreetStage::Kills() const {
    return _zombieContainer != nullptr ? _zombieContainer->Kills() : 0;
}

}  // namespace game
