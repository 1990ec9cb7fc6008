#include "content/templates/CarTemplates.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/CarComponent.h"
#include "game/street/CarComponentView.h"
#include "game/street/CarModel.h"
#include "game/street/CarView.h"
#include "game/street/GameResources.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/Prefabs.h"
#include "game/street/ScrollCameraView.h"
#include "game/street/SpinningPart.h"
#include "game/street/TurretView.h"

namespace content {

namespace car_templates_detail {

constexpr float WHEEL_RADIUS = 0.45f;
// Wheels roll without slipping at the street speed of 3 units a second.
constexpr float WHEEL_DEGREES_PER_SECOND = 3.0f / WHEEL_RADIUS * 57.29578f;
// The body box starts a little above the road, so it never touches the ground boxes.
constexpr float BODY_BOX_BOTTOM = 0.2f;
// The bumper box reaches this far ahead of the body box: more than a frame of travel even at ten times
// the speed, so a zombie met head-on touches the bumper first.
constexpr float BUMPER_REACH = 0.75f;
constexpr float BUMPER_DEPTH = 0.9f;
constexpr float RECOIL_SECONDS = 0.1f;
constexpr float RECOIL_DEPTH = 0.8f;
constexpr float BARREL_LENGTH = 1.1f;
// The garage lens frames the longest body turning on the spot from its camera point, about 7.5 away.
constexpr float GARAGE_FIELD_OF_VIEW = 30.0f;
// Far enough for the whole car, short of the street: the garage point stands 60 units off it.
constexpr float GARAGE_FAR_CLIP = 25.0f;

constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return engine::Color::FromRgb(rgb, alpha);
}

// The garage plate: a little wider than the truck is long, a shade lighter than the preview frame.
constexpr float GARAGE_PLATE_DIAMETER = 6.0f;
constexpr engine::Color GARAGE_PLATE = Rgb(0x4A5568);

struct SoldierSpot {
    game::SoldierType Type;
    engine::Vector3 Position;
};

/// One body: its size (matching its mesh), its parts and where the turret and the soldiers are.
struct CarLayout {
    game::CarType Type;
    const char* BodyMesh;
    float Length;
    float Width;
    float BodyHeight;
    int MaxUpgrade;
    /// Parts in the car's own frame (bumpers, tubes, engines, the plane), placed at the car's origin.
    std::vector<game::CarComponent> BodyParts;
    /// The turret's gun: the first gun part, so it decides the bullet level.
    game::CarComponent TurretGun;
    engine::Vector3 TurretPosition;
    /// A second, fixed gun facing backwards (the truck's), or `None`.
    game::CarComponent RearGun;
    engine::Vector3 RearGunPosition;
    game::CarComponent Spike;
    std::vector<SoldierSpot> Soldiers;
};

std::vector<CarLayout> Layouts() {
    using game::CarComponent;
    using game::SoldierType;
    return {
        {game::CarType::Buggy,
         "CarBody_Buggy",
         3.6f,
         2.0f,
         1.4f,
         5,
         {CarComponent::BuggyBump, CarComponent::BuggyTube},
         CarComponent::BuggyGun,
         {0.0f, 1.55f, -0.2f},
         CarComponent::None,
         {},
         CarComponent::BuggySpike,
         {}},
        // The soldier stands in the open bed behind the cab.
        {game::CarType::PickUp,
         "CarBody_PickUp",
         4.2f,
         2.2f,
         1.6f,
         4,
         {CarComponent::PickUpBump, CarComponent::PickUpTube, CarComponent::PickUpEngine},
         CarComponent::PickUpGun,
         {0.0f, 1.75f, 0.75f},
         CarComponent::None,
         {},
         CarComponent::PickUpSpike,
         {{SoldierType::Standart, {0.0f, 1.0f, -0.95f}}}},
        // Two soldiers on the flat roof behind the cab, the rear gun at its back edge.
        {game::CarType::Truck,
         "CarBody_Truck",
         5.0f,
         2.5f,
         2.0f,
         3,
         {CarComponent::TruckBump, CarComponent::TruckEngine, CarComponent::TruckPlane},
         CarComponent::TruckGunForward,
         {0.0f, 2.3f, 1.75f},
         CarComponent::TruckGunBackward,
         {0.0f, 1.6f, -2.1f},
         CarComponent::TruckSpike,
         {{SoldierType::Standart, {-0.5f, 1.6f, -0.75f}}, {SoldierType::Helmet, {0.5f, 1.6f, -0.75f}}}},
    };
}

engine::GameObject& Child(engine::Transform& parent, const std::string& name, engine::Vector3 position = {},
                          engine::Quaternion rotation = engine::Quaternion::Identity()) {
    engine::GameObject& child = parent.GameObject().Scene().CreateGameObject(name, &parent);
    child.Transform().SetLocalPosition(position);
    child.Transform().SetLocalRotation(rotation);
    return child;
}

engine::MeshFilter& ShowMesh(engine::GameObject& object, const std::string& key) {
    engine::MeshFilter& filter = object.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh(key));
    object.AddComponent<engine::MeshRenderer>();
    return filter;
}

/// A part that shows the catalogue mesh of its step; the part's node is its only object.
game::CarComponentView& AddPart(game::CarView& view, engine::GameObject& node, game::CarComponent kind,
                                int maxUpgrade) {
    engine::MeshFilter& filter = ShowMesh(node, game::CarComponentView::MeshKey(kind, 1));
    game::CarComponentView& part = node.AddComponent<game::CarComponentView>();
    part._carComponent = kind;
    part._maxUpgrade = maxUpgrade;
    part._startLevel = 1;
    part._meshFilter = &filter;
    part._components.emplace_back(&node);
    view._carComponent.emplace_back(&part);
    return part;
}

void BuildWheels(game::CarView& view, engine::Transform& model, const CarLayout& car) {
    const float frontZ = car.Length * 0.3f;
    const float backZ = -car.Length * 0.3f;
    const float hubX = car.Width * 0.5f - 0.1f;
    auto spinning = [](engine::Transform& parent, const std::string& name, float z) -> engine::Transform& {
        engine::GameObject& object = Child(parent, name, {0.0f, WHEEL_RADIUS, z});
        game::SpinningPart& spin = object.AddComponent<game::SpinningPart>();
        spin.Axis = engine::Vector3::Right();
        spin.DegreesPerSecond = WHEEL_DEGREES_PER_SECOND;
        return object.Transform();
    };
    view._wheelForwardParent = &spinning(model, "WheelForwardParent", frontZ);
    view._wheelBackwardParent = &spinning(model, "WheelBackwardParent", backZ);
    view._spikeForwardParent = &spinning(model, "SpikeForwardParent", frontZ);
    view._spikeBackwardParent = &spinning(model, "SpikeBackwardParent", backZ);
    engine::Transform& wheelStill = Child(model, "WheelTempParent").Transform();
    engine::Transform& spikeStill = Child(model, "SpikeTempParent").Transform();
    view._wheelTempParent = &wheelStill;
    view._spikeTempParent = &spikeStill;

    // The wheels and spikes hang under the still parents until the car first drives.
    const engine::Quaternion leftSide = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    for (const bool front : {true, false}) {
        for (const bool left : {true, false}) {
            const std::string side = std::string(front ? "Front" : "Back") + (left ? "Left" : "Right");
            const engine::Vector3 hub{left ? -hubX : hubX, WHEEL_RADIUS, front ? frontZ : backZ};
            const engine::Quaternion turn = left ? leftSide : engine::Quaternion::Identity();
            engine::GameObject& wheel = Child(wheelStill, "Wheel" + side, hub, turn);
            ShowMesh(wheel, "Wheel");
            engine::GameObject& spike = Child(spikeStill, "Spike" + side, hub, turn);
            AddPart(view, spike, car.Spike, car.MaxUpgrade);
            (front ? view._forwardWheels : view._backwardWheels).emplace_back(&wheel.Transform());
            (front ? view._forwardSpikes : view._backwardSpikes).emplace_back(&spike.Transform());
        }
    }
}

engine::ParticleSystem& AddMuzzleFlash(engine::GameObject& object) {
    // A yellow four-point star for a twentieth of a second, big enough to be seen at the street's zoom.
    engine::ParticleSystem& flash = object.AddComponent<engine::ParticleSystem>();
    flash.Burst.Count = 4;
    flash.Burst.LifetimeMin = flash.Burst.LifetimeMax = 0.05f;
    flash.Burst.SpeedMin = flash.Burst.SpeedMax = 4.0f;
    flash.Burst.Direction = engine::Vector3::Forward();
    flash.Burst.SpreadDegrees = 90.0f;
    flash.Burst.ColorA = Rgb(0xFFE45C);
    flash.Burst.ColorB = Rgb(0xFFF3B0);
    flash.Burst.SizeMin = flash.Burst.SizeMax = 0.45f;
    flash.Burst.Gravity = engine::Vector3::Zero();
    return flash;
}

void BuildTurret(game::CarView& view, engine::Transform& model, const CarLayout& car) {
    // The pivot turns about its own Z axis, so the turret frame lies on its back (Z up) and the gun is
    // stood up again beneath the pivot.
    engine::GameObject& turretNode =
        Child(model, "Turret", car.TurretPosition, engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    game::TurretView& turret = turretNode.AddComponent<game::TurretView>();
    engine::GameObject& pivot = Child(turretNode.Transform(), "Pivot");
    engine::GameObject& barrel = Child(pivot.Transform(), "Barrel", {}, engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    AddPart(view, barrel, car.TurretGun, car.MaxUpgrade);
    engine::GameObject& shootPoint = Child(barrel.Transform(), "ShootPoint", {0.0f, 0.15f, BARREL_LENGTH});
    engine::GameObject& muzzle = Child(shootPoint.Transform(), "MuzzleFlash");

    engine::Animation& recoil = turretNode.AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.Name = "Recoil";
    clip.Duration = RECOIL_SECONDS;
    engine::AnimationCurve kick;
    kick.AddKey(0.0f, 1.0f);
    kick.AddKey(RECOIL_SECONDS * 0.4f, RECOIL_DEPTH);
    kick.AddKey(RECOIL_SECONDS, 1.0f);
    clip.ScaleTracks.push_back({"Pivot/Barrel", engine::AnimationCurve::Constant(0.0f, RECOIL_SECONDS, 1.0f),
                                engine::AnimationCurve::Constant(0.0f, RECOIL_SECONDS, 1.0f), kick});
    recoil.AddClip(std::move(clip));

    turret._animation = &recoil;
    turret._gun = &pivot.Transform();
    turret._shootPoint = &shootPoint.Transform();
    view._turretView = &turret;
    view._gun = &muzzle.Transform();
    view._gunParticle = &AddMuzzleFlash(muzzle);

    if (car.RearGun != game::CarComponent::None) {
        engine::GameObject& rear =
            Child(model, "RearGun", car.RearGunPosition, engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        AddPart(view, rear, car.RearGun, car.MaxUpgrade);
    }
}

engine::ParticleSystem& AddUpgradeEffect(engine::Transform& model, const CarLayout& car) {
    // Eight white sparks over the car.
    engine::GameObject& node = Child(model, "UpgradeEffect", {0.0f, car.BodyHeight, 0.0f});
    engine::ParticleSystem& sparks = node.AddComponent<engine::ParticleSystem>();
    sparks.Burst.Count = 8;
    sparks.Burst.LifetimeMin = 0.4f;
    sparks.Burst.LifetimeMax = 0.6f;
    sparks.Burst.SpeedMin = 2.0f;
    sparks.Burst.SpeedMax = 3.0f;
    sparks.Burst.SpreadDegrees = 70.0f;
    sparks.Burst.ColorA = engine::Color::White();
    sparks.Burst.ColorB = Rgb(0xFFF6D0);
    sparks.Burst.Gravity = {0.0f, -2.0f, 0.0f};
    return sparks;
}

/// Everything both copies show, under `model` (the car's own frame: origin on the road under the body's
/// centre, +Z forward).
void BuildCar(game::CarView& view, engine::Transform& model, const CarLayout& car, bool garage) {
    view._carType = car.Type;
    view._garageVersion = garage;
    ShowMesh(Child(model, "Body"), car.BodyMesh);
    // The turret's gun goes first: the first gun part gives the bullets their level.
    BuildTurret(view, model, car);
    for (game::CarComponent kind : car.BodyParts)
        AddPart(view, Child(model, game::EnumTools::Name(kind)), kind, car.MaxUpgrade);
    BuildWheels(view, model, car);
    int index = 0;
    for (const SoldierSpot& spot : car.Soldiers) {
        engine::GameObject& point = Child(model, "SoldierPoint" + std::to_string(++index), spot.Position);
        view._soldierPositions.push_back({spot.Type, &point.Transform()});
    }
    view._upgradeEffect = &AddUpgradeEffect(model, car);
}

void BuildStreetCar(game::CarView& view, engine::GameObject& root, const CarLayout& car) {
    BuildCar(view, root.Transform(), car, false);
    // The body box triggers tiles, spawners, zombies, props and the boss; the bumper box sticks out ahead
    // of it.
    root.SetLayer(game::PhysicsLayers::CAR);
    const float boxHeight = car.BodyHeight - BODY_BOX_BOTTOM;
    root.AddComponent<engine::BoxCollider>(engine::Vector3{0.0f, BODY_BOX_BOTTOM + boxHeight * 0.5f, 0.0f},
                                           engine::Vector3{car.Width, boxHeight, car.Length}, false);
    engine::GameObject& bumper =
        Child(root.Transform(), "Bumper", {0.0f, 0.0f, car.Length * 0.5f + BUMPER_REACH - BUMPER_DEPTH * 0.5f});
    bumper.SetLayer(game::PhysicsLayers::BUMPER);
    bumper.AddComponent<engine::BoxCollider>(engine::Vector3{0.0f, BODY_BOX_BOTTOM + 0.4f, 0.0f},
                                             engine::Vector3{car.Width * 0.9f, 0.8f, BUMPER_DEPTH}, false);
    view._body = &root.AddComponent<engine::Rigidbody>(true, false);
}

void BuildGarageCar(game::CarView& view, engine::GameObject& root, const CarLayout& car) {
    // The turntable spins its car about the car's own Z axis, so the spinning node lies on its back with
    // Z up and the car stands upright again beneath it. No colliders: the garage car must not touch the
    // street.
    engine::GameObject& turntable = Child(root.Transform(), "Turntable");
    game::ScrollCameraView& scroll = turntable.AddComponent<game::ScrollCameraView>();
    engine::GameObject& spin = Child(turntable.Transform(), "Spin", {}, engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    engine::GameObject& model = Child(spin.Transform(), "Model", {}, engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    engine::GameObject& camera =
        Child(turntable.Transform(), "CameraPoint", {0.0f, 3.5f, 7.0f}, engine::Quaternion::Euler(25.0f, 180.0f, 0.0f));
    // The items window shows the copy through this lens, in its preview frame; nothing in the game looks
    // through it.
    engine::Camera& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographic(false);
    lens.SetFieldOfView(GARAGE_FIELD_OF_VIEW);
    lens.SetFarClipPlane(GARAGE_FAR_CLIP);
    // The turntable's plate, so the car stands on something in the preview; drawn before the car.
    engine::GameObject& plate = Child(turntable.Transform(), "Plate", {0.0f, -0.02f, 0.0f});
    plate.Transform().SetLocalScale({GARAGE_PLATE_DIAMETER, 1.0f, GARAGE_PLATE_DIAMETER});
    plate.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh("Shadow"));
    plate.AddComponent<engine::MeshRenderer>(std::vector<engine::Color>{GARAGE_PLATE}).SortingOrder = -2;
    scroll._cameraParent = &turntable.Transform();
    scroll._camera = &camera.Transform();
    scroll._car = &spin.Transform();
    view._scrollCameraView = &scroll;
    BuildCar(view, model.Transform(), car, true);
}

}  // namespace car_templates_detail

void RegisterCarTemplates() {
    for (const car_templates_detail::CarLayout& car : car_templates_detail::Layouts()) {
        const std::string body = game::EnumTools::Name(car.Type);
        game::Prefabs::Register<game::CarView>(
            [car](game::CarView& view, engine::GameObject& root) {
                car_templates_detail::BuildStreetCar(view, root, car);
            },
            "Car" + body);
        game::Prefabs::Register<game::CarView>(
            [car](game::CarView& view, engine::GameObject& root) {
                car_templates_detail::BuildGarageCar(view, root, car);
            },
            "Car" + body + "Garage");
    }
}

}  // namespace content
