/*
 * Checks a car from spawn to destruction: which body it gets, how it drives, brakes and upgrades,
 * and what happens to its bullets when it goes. Every case builds its own CarFixture and spawns a
 * car at a chosen level, which yields a street copy that drives and a garage copy that is shown.
 * Time passes only through Run and Step, which advance the tweens and then the car container, so
 * every wait is a count of 1/60 s frames and not real time. State is set on the model and then
 * read back from the model, its two views, the turret and the bullet pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CarFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/app/MainGame.h"
#include "game/street/CarComponentView.h"
#include "game/street/CarView.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/ScrollCameraView.h"
#include "game/street/TurretView.h"

namespace car_model_test {

using car_test::CarBalance;
using car_test::CarFixture;
using car_test::TargetModel;

constexpr float CAR_TEST_TOLERANCE = 1e-3f;

// One car table with the level asked of it. The level may have no row of its own, and then both
// the fallback body and the exact error text are expected.
struct BodyCase {
    std::vector<std::pair<std::int32_t, game::CarType>> rows;
    std::int32_t carLevel;
    game::CarType body;
    /// The error logged, or empty when none is.
    const char* logged;
};

TEST(CarModel, BodyIsTheRowOfTheCarLevelOrElseTheLastRowBelowIt) {
    using game::CarType;
    const BodyCase cases[] = {
        {{{1, CarType::Buggy}, {2, CarType::PickUp}, {3, CarType::Truck}}, 1, CarType::Buggy, ""},
        {{{1, CarType::Buggy}, {2, CarType::PickUp}, {3, CarType::Truck}}, 2, CarType::PickUp, ""},
        {{{1, CarType::Buggy}, {2, CarType::PickUp}, {3, CarType::Truck}}, 3, CarType::Truck, ""},
        // Past the table, and in a gap of it: the last row below the level, so the car keeps a body.
        {{{1, CarType::Buggy}, {2, CarType::PickUp}, {3, CarType::Truck}},
         5,
         CarType::Truck,
         "CarParams has no row for car level 5; using the Truck of car level 3"},
        {{{1, CarType::Buggy}, {3, CarType::Truck}},
         2,
         CarType::Buggy,
         "CarParams has no row for car level 2; using the Buggy of car level 1"},
    };
    for (const BodyCase& c : cases) {
        // Only the car rows are replaced; speeds, delays and caps keep the CarBalance defaults.
        CarFixture f(CarBalance{.cars = c.rows});
        game::CarModel* car = f.SpawnCarAtLevel(c.carLevel);
        ASSERT_NE(car->View(), nullptr) << "car level " << c.carLevel;
        EXPECT_EQ(car->GetCarType(), c.body) << "car level " << c.carLevel;
        EXPECT_EQ(car->View()->CarType(), c.body);
        EXPECT_FALSE(car->View()->IsGarageVersion());
        ASSERT_NE(car->GarageVersion(), nullptr);
        EXPECT_EQ(car->GarageVersion()->CarType(), c.body);
        EXPECT_TRUE(car->GarageVersion()->IsGarageVersion());
        std::string carErrors;
        for (const engine::LogEntry& entry : f.log.Entries()) {
            // A prefix test: rfind from position 0 can match only at the start, so errors about
            // other things are ignored. Matching texts are joined, so an error logged twice fails
            // the comparison just as a missing one does.
            if (entry.level == engine::LogLevel::Error && entry.text.rfind("CarParams", 0) == 0)
                carErrors += entry.text;
        }
        EXPECT_EQ(carErrors, c.logged) << "car level " << c.carLevel;
    }
}

TEST(CarModel, SpawnPutsTheGarageCopyAtTheGaragePointAndDrives) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(1, {4.0f, 0.0f, -25.0f});
    const engine::Vector3 garage = car->GarageVersion()->Transform().Position();
    EXPECT_NEAR(garage.x, 4.0f, CAR_TEST_TOLERANCE);
    EXPECT_NEAR(garage.z, -25.0f, CAR_TEST_TOLERANCE);
    EXPECT_EQ(car->GetCarState(), game::CarState::Drive);
    ASSERT_NE(car->GarageVersion()->ScrollCamera(), nullptr);
    EXPECT_TRUE(car->GarageVersion()->ScrollCamera()->IsActive());
    ASSERT_NE(car->Turret(), nullptr);
    EXPECT_EQ(car->Turret()->State(), game::GunState::Aim);
    // Bullets are warmed up at the turret's start.
    EXPECT_EQ(game::Pool::GetPoolCount<game::BulletView>(), game::TurretView::BULLET_WARM_UP);
}

TEST(CarModel, OnlyTheStreetCopyCarriesTheCarAndBumperColliders) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(2);
    game::CarView& street = *car->View();
    EXPECT_EQ(street.GameObject().Layer(), game::PhysicsLayers::CAR);
    ASSERT_NE(street.GetComponent<engine::BoxCollider>(), nullptr);
    ASSERT_NE(street.Rigidbody(), nullptr);
    EXPECT_TRUE(street.Rigidbody()->IsKinematic());
    engine::Transform* bumper = street.Transform().Find("Bumper");
    ASSERT_NE(bumper, nullptr);
    EXPECT_EQ(bumper->GameObject().Layer(), game::PhysicsLayers::BUMPER);
    // The bumper box reaches further ahead than the body box.
    const auto* body = street.GetComponent<engine::BoxCollider>();
    const auto* front = bumper->GameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(front, nullptr);
    // Front edge of each box along the car's own z: centre plus half the length, so a box centred
    // at 0.5 and 4 long ends at 2.5. The bumper's box is relative to the bumper, so its local z is
    // added to bring both edges into the same frame.
    const float bodyFront = body->Center().z + body->Size().z * 0.5f;
    const float bumperFront = bumper->LocalPosition().z + front->Center().z + front->Size().z * 0.5f;
    EXPECT_GT(bumperFront - bodyFront, 0.5f);

    std::vector<engine::Collider*> garageColliders;
    car->GarageVersion()->GameObject().GetComponentsInChildren(garageColliders, true);
    EXPECT_TRUE(garageColliders.empty());
    EXPECT_EQ(car->GarageVersion()->Rigidbody(), nullptr);
}

TEST(CarModel, DrivesSpeedLimitTimesTheFrameTimeAlongItsForwardAxisOnlyInDrive) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(1);
    car->SetPosition({1.0f, 0.0f, 2.0f});
    // Facing +X: the car must follow its own forward axis, not the street's.
    car->View()->Transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Sixty frames at the speed limit of 3 cover 3 units, so x goes from 1 to 4 while z stays at
    // 2. Driving along the street's axis would give z = 5 instead.
    f.Run(1.0f);
    engine::Vector3 moved = car->WorldPosition();
    EXPECT_NEAR(moved.x, 4.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.z, 2.0f, 1e-3f);

    car->SetState(game::CarState::Stop);
    f.Run(0.5f);
    EXPECT_NEAR(car->WorldPosition().x, moved.x, 1e-5f);
    // Half a second is shorter than the braking time, so the car is still braking when its
    // position is read: braking itself must not move it.
    car->SetState(game::CarState::Breaking);
    f.Run(0.5f);
    EXPECT_NEAR(car->WorldPosition().x, moved.x, 1e-5f);
}

// Tells from the parents whether the wheels are mounted to spin or parked. Spinning, front wheels,
// back wheels and front spikes each have their own parent; parked, front and back wheels share
// one. The front wheel count indexes all three lists, so the other two must be at least as long.
bool WheelsHangUnder(const game::CarView& view, bool spinning) {
    for (std::size_t i = 0; i < view._forwardWheels.size(); ++i) {
        if (view._forwardWheels[i]->Parent() !=
            (spinning ? view._wheelForwardParent.Get() : view._wheelTempParent.Get()))
            return false;
        if (view._backwardWheels[i]->Parent() !=
            (spinning ? view._wheelBackwardParent.Get() : view._wheelTempParent.Get()))
            return false;
        if (view._forwardSpikes[i]->Parent() !=
            (spinning ? view._spikeForwardParent.Get() : view._spikeTempParent.Get()))
            return false;
    }
    // With no wheels the loop checks nothing, so an empty list counts as a failure for either
    // answer.
    return !view._forwardWheels.empty();
}

TEST(CarModel, BrakingReadsBrakingForOneSecondThenStopsWithStillWheelsAndNoVelocity) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(1);
    game::CarView& view = *car->View();
    EXPECT_TRUE(WheelsHangUnder(view, true));
    // A velocity is given first, so that the zero read after the stop proves it was cleared.
    view.Rigidbody()->SetVelocity({0.0f, 0.0f, 3.0f});
    const engine::Vector3 wheel = view._forwardWheels[0]->Position();

    car->SetState(game::CarState::Breaking);
    // 54 frames leave the car just short of the one second; the 12 that follow bring it to 1.1 s,
    // just past it.
    f.Run(0.9f);
    EXPECT_EQ(car->GetCarState(), game::CarState::Breaking);
    EXPECT_TRUE(WheelsHangUnder(view, true));
    f.Run(0.2f);
    EXPECT_EQ(car->GetCarState(), game::CarState::Stop);
    EXPECT_TRUE(WheelsHangUnder(view, false));
    EXPECT_EQ(view.Rigidbody()->Velocity(), engine::Vector3::Zero());
    // Re-parenting keeps the wheel where it was.
    const engine::Vector3 still = view._forwardWheels[0]->Position();
    EXPECT_NEAR(still.x, wheel.x, 1e-3f);
    EXPECT_NEAR(still.y, wheel.y, 1e-3f);
}

TEST(CarModel, DriveOrderedWhileBrakingIsNotUndoneByTheBrakingTimer) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(1);
    car->SetState(game::CarState::Breaking);
    f.Run(0.5f);
    car->SetState(game::CarState::Drive);
    // 0.5 s of braking plus this second passes the moment when the braking would have ended, so a
    // timer left running would show up here as Stop.
    f.Run(1.0f);
    EXPECT_EQ(car->GetCarState(), game::CarState::Drive);
    EXPECT_TRUE(WheelsHangUnder(*car->View(), true));
}

TEST(CarModel, UpgradeShowsTheNextStepOnBothCopiesAndTheGunSetsTheBulletLevel) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(1);
    // Returns the first part of the kind, or null when the view has none. That is enough for the
    // gun and the bump; the spikes, several of one kind, are counted in a loop below.
    auto partOf = [](game::CarView* view, game::CarComponent kind) -> game::CarComponentView* {
        for (game::CarComponentView* part : view->CarComponentViews())
            if (part->CarComponent() == kind) return part;
        return nullptr;
    };
    game::CarComponentView* gun = partOf(car->View(), game::CarComponent::BuggyGun);
    game::CarComponentView* garageGun = partOf(car->GarageVersion(), game::CarComponent::BuggyGun);
    game::CarComponentView* bump = partOf(car->View(), game::CarComponent::BuggyBump);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(garageGun, nullptr);
    ASSERT_NE(bump, nullptr);
    EXPECT_EQ(gun->CurrentLevel(), 2);
    EXPECT_EQ(car->Turret()->BulletLevel(), 2);

    car->UpgradeComponent(game::GameParamType::Power);
    EXPECT_EQ(gun->CurrentLevel(), 3);
    EXPECT_EQ(garageGun->CurrentLevel(), 3);
    // Power steps up the gun alone, so the bump keeps its starting step.
    EXPECT_EQ(bump->CurrentLevel(), 2);
    EXPECT_EQ(car->Turret()->BulletLevel(), 3);
    EXPECT_TRUE(car->GarageVersion()->UpgradeEffect()->IsPlaying());

    // Spikes are one part per wheel: all four step up together.
    car->UpgradeComponent(game::GameParamType::CriticalChance);
    int spikes = 0;
    for (game::CarComponentView* part : car->View()->CarComponentViews()) {
        if (part->CarComponent() != game::CarComponent::BuggySpike) continue;
        ++spikes;
        EXPECT_EQ(part->CurrentLevel(), 3);
    }
    EXPECT_EQ(spikes, 4);
}

TEST(CarModel, DestroyWithBulletsInFlightRecyclesThemInsteadOfFreezingThem) {
    CarFixture f;
    game::CarModel* car = f.SpawnCarAtLevel(1);
    TargetModel target;
    game::ModelSelectionCollider& collider = f.MakeTarget({0.0f, 1.0f, 60.0f}, &target);
    // Outlasts the 0.3 s shoot delay, so the single frame after the target is given is enough for
    // one shot.
    f.Run(0.35f);
    car->Turret()->RotateTo(&collider);
    f.Step(1.0f / 60.0f);
    ASSERT_EQ(car->Turret()->BulletsInFlight(), 1);
    game::BulletView* bullet = car->Turret()->BulletAt(0);
    // Counted while the bullet is out, so its return must show as exactly one more.
    const int idle = game::Pool::GetPoolCount<game::BulletView>();

    car->Destroy();
    EXPECT_EQ(car->View(), nullptr);
    EXPECT_EQ(car->GarageVersion(), nullptr);
    EXPECT_EQ(bullet->State(), game::BulletState::Stopped);
    // 18 frames make 0.3 s, longer than the 0.25 s bullet destroy delay, so the stopped bullet has
    // had time to go back to the pool.
    f.Run(0.3f);
    EXPECT_FALSE(bullet->GameObject().ActiveInHierarchy());
    EXPECT_EQ(game::Pool::GetPoolCount<game::BulletView>(), idle + 1);
    // The street copy and the garage copy both go back to the pool.
    EXPECT_EQ(game::Pool::GetPoolCount<game::CarView>(), 2);
    EXPECT_EQ(target.hits, 0);

    // The views come back at the same level, with parts starting over from the price level.
    car->SpawnView(game::MainGame::CarContainer(), {0.0f, 0.0f, -30.0f}, true, nullptr);
    ASSERT_NE(car->View(), nullptr);
    EXPECT_EQ(car->Turret()->BulletsInFlight(), 0);
    EXPECT_EQ(car->GetCarState(), game::CarState::Drive);
}

}  // namespace car_model_test
