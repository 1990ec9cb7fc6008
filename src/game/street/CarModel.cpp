#include "game/street/CarModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineServices.h"
#include "game/core/EnumTools.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/CarComponentView.h"
#include "game/street/Pool.h"
#include "game/street/ScrollCameraView.h"
#include "game/street/TurretView.h"

namespace game {

namespace car_model_detail {
constexpr float CAR_BRAKING_SECONDS = 1.0f;
}  // namespace car_model_detail

CarModel::CarModel() = default;

CarModel::~CarModel() {
    _breaking.Kill();
}

BaseModel* CarModel::Init() {
    if (GameModel* gameModel = GameModel::Instance()) {
        _carLevel = gameModel->RegionParam(GameParamType::CarLevel);
        _soldierLevel = gameModel->RegionParam(GameParamType::SoldierLevel);
    }
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    _speed = balance ? balance->SpeedLimit : 0.0f;
    return ModelWithView::Init();
}

const CarParam* CarModel::CarParamFor(const std::vector<CarParam>& rows, int carLevel) {
    for (const CarParam& row : rows) {
        if (row.CarLevel == carLevel) return &row;
    }
    const CarParam* below = nullptr;
    for (const CarParam& row : rows) {
        if (row.CarLevel <= carLevel) below = &row;
    }
    if (below != nullptr) return below;
    return rows.empty() ? nullptr : &rows.front();
}

ModelWithView<CarView>* CarModel::SpawnView(engine::Transform* root, engine::Vector3 garagePosition, bool,
                                            const Predicate<CarView>&) {
    // Spawning over views still out would strand them; take the old ones apart first.
    if (View() != nullptr || _garageVersion.Get() != nullptr) Destroy();
    _garagePosition = garagePosition;

    // 1. The body of the car level. A level without its own row takes the last row below it, so the car
    //    always has a body to show.
    const int level = _carLevel ? static_cast<int>(_carLevel->Level()) : 1;
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const CarParam* row = balance ? CarParamFor(balance->CarParams, level) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("CarParams has no rows: the car has no body at car level " + std::to_string(level));
    } else if (row->CarLevel != level) {
        engine::Log::Error("CarParams has no row for car level " + std::to_string(level) + "; using the " +
                           EnumTools::Name(row->Type) + " of car level " + std::to_string(row->CarLevel));
    }
    _carType = row != nullptr ? row->Type : CarType::None;

    // 2. The street car, bound to this model.
    const CarType type = _carType;
    ModelWithView<CarView>::SpawnView(
        root, true, [type](const CarView& view) { return view._carType == type && !view._garageVersion; });
    CarView* street = View();
    if (street == nullptr) {
        engine::Log::Error("There is no street car of type " + EnumTools::Name(type));
        return nullptr;
    }

    // 3. The garage copy, unbound, at the garage point with its turntable on.
    CarView* garage =
        SpawnCopy(root, true, [type](const CarView& view) { return view._carType == type && view._garageVersion; });
    _garageVersion = garage;
    if (garage != nullptr) {
        garage->Transform().SetPosition(garagePosition);
        if (ScrollCameraView* turntable = garage->ScrollCamera()) turntable->StartMe();
    } else {
        engine::Log::Error("There is no garage car of type " + EnumTools::Name(type));
    }

    // 4. Soldiers join the first time the soldier level passes 1, and then stay.
    if (_soldierLevel) {
        _soldierLevelSubscription =
            engine::Event<>::Subscription(_soldierLevel->LevelChanged, [this] { OnSoldierLevelChange(); });
        if (_soldierLevel->Level() > 1) SpawnSoldiers();
    }

    // 5. Parts, street car first.
    StartCarComponents(*street);
    if (garage != nullptr) StartCarComponents(*garage);

    // 6. Arm the turret and drive.
    UpdateBulletLevel();
    SetState(CarState::Drive);
    if (TurretView* turret = street->Turret()) turret->StartMe();
    return this;
}

ModelWithView<CarView>* CarModel::SpawnView(engine::Transform* root, bool activate,
                                            const Predicate<CarView>& predicate) {
    return SpawnView(root, _garagePosition, activate, predicate);
}

void CarModel::Update(float deltaTime) {
    if (CarView* street = View()) {
        if (_carState == CarState::Drive) street->Drive(deltaTime);
        // The turret keeps aiming and shooting while the car stands (the boss fight).
        if (TurretView* turret = street->Turret()) turret->UpdateMe(deltaTime);
    }
    if (CarView* garage = _garageVersion.Get()) garage->UpdateMe(deltaTime);
    ModelWithView::Update(deltaTime);
}

void CarModel::SetState(CarState state) {
    // A later order wins over a braking still under way, so a car told to drive again does not stop a
    // moment later.
    _breaking.Kill();
    CarView* street = View();
    switch (state) {
        case CarState::Drive:
            if (street != nullptr) street->SetWheelRotation(true);
            break;
        case CarState::Stop:
            if (street != nullptr) {
                street->SetWheelRotation(false);
                street->Break();
            }
            break;
        case CarState::Breaking:
            _breaking = EngineServices::Tweens().DelayedCall(car_model_detail::CAR_BRAKING_SECONDS,
                                                             [this] { OnBreakingDone(); });
            break;
        case CarState::None:
            break;
    }
    _carState = state;
}

void CarModel::SetPosition(engine::Vector3 world) {
    if (CarView* street = View()) street->Transform().SetPosition(world);
}

engine::Vector3 CarModel::WorldPosition() const {
    CarView* street = View();
    return street != nullptr ? street->Transform().Position() : engine::Vector3::Zero();
}

void CarModel::UpgradeComponent(GameParamType type) {
    auto upgrade = [type](CarView* view) {
        if (view == nullptr) return;
        for (CarComponentView* part : view->CarComponentViews()) {
            if (part->CarParamType() == type) part->UpdateComponent();
        }
    };
    upgrade(View());
    CarView* garage = _garageVersion.Get();
    upgrade(garage);
    if (garage != nullptr) {
        if (engine::ParticleSystem* effect = garage->UpgradeEffect()) {
            effect->Stop();
            effect->Play();
        }
    }
    if (type == GameParamType::Power) UpdateBulletLevel();
}

void CarModel::SetBossShoot(ModelSelectionCollider* boss, bool value) {
    for (SoldierModel* soldier : _soldiers)
        OrderSoldierAtBoss(soldier, boss, value);
}

void CarModel::Destroy() {
    _breaking.Kill();
    if (CarView* street = View()) {
        for (CarComponentView* part : street->CarComponentViews())
            part->ResetComponents();
        // Bullets in the air belong to this car's turret; they are stopped and pooled rather than left
        // hanging where the old view was.
        if (TurretView* turret = street->Turret()) turret->RecycleBullets();
    }
    _soldierLevelSubscription.Reset();
    DestroySoldiers();
    if (CarView* garage = _garageVersion.Get()) {
        garage->Clear();
        Pool::PushToPool<CarView>(garage);
    }
    _garageVersion.Reset();
    DestroyView();
}

TurretView* CarModel::Turret() const {
    CarView* street = View();
    return street != nullptr ? street->Turret() : nullptr;
}

void CarModel::UpdateBulletLevel() {
    CarView* street = View();
    if (street == nullptr) return;
    TurretView* turret = street->Turret();
    if (turret == nullptr) return;
    // The gun part's next step is one above the step it shows: the bullet grows with the gun. A body
    // without a gun part gets 0, which the bullets read as their first look.
    int level = 0;
    for (CarComponentView* part : street->CarComponentViews()) {
        if (part->CarParamType() == GameParamType::Power) {
            level = part->CurrentLevel();
            break;
        }
    }
    turret->SetBulletLevel(level);
}

void CarModel::SpawnSoldiers() {
    // Soldiers arrive later: they will be spawned onto the positions of both copies here.
}

void CarModel::OnSoldierLevelChange() {
    if (!_soldiers.empty() || !_soldierLevel || _soldierLevel->Level() <= 1) return;
    SpawnSoldiers();
    _soldierLevelSubscription.Reset();
}

void CarModel::DestroySoldiers() {
    // Soldiers arrive later; their container destroys them here.
    _soldiers.clear();
}

void CarModel::OrderSoldierAtBoss(SoldierModel*, ModelSelectionCollider*, bool) {
    // Soldiers arrive later: they will shoot at the boss, or stop, here.
}

void CarModel::StartCarComponents(CarView& view) {
    for (CarComponentView* part : view.CarComponentViews())
        part->StartMe();
}

void CarModel::OnBreakingDone() {
    SetState(CarState::Stop);
}

}  // namespace game
