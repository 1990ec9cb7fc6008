/*
 * Boots the whole game headless and checks how the game model drives the real street: car, camera,
 * map, zombies, boss and physics layers. Tests call the model directly, run frames where time has
 * to pass, and then read the result from the street's own models. Spawning opens only after a
 * start delay, so tests that put out zombies or a boss first run frames until it does. Positions
 * are compared with tolerances, and counts with a value read just before the call, because the
 * running street changes them too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Transform.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/street/BossModel.h"
#include "game/street/BossState.h"
#include "game/street/CarModel.h"
#include "game/street/CarState.h"
#include "game/street/CarView.h"
#include "game/street/GameCamera.h"
#include "game/street/InputModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/TileView.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"

namespace game_model_street_tests {

using game::GameModel;

/// The whole game booted headless, with its context current for the test's calls into the models.
struct Street {
    // Declared before the scope, which needs its context, and so destroyed after it.
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};

    Street() { game.Boot(); }
    GameModel& Model() { return *GameModel::Instance(); }
    /// Plays frames until spawning opens (at most five seconds).
    void UntilSpawning() {
        // At sixty frames a second 300 frames are the five seconds. If spawning has not opened by
        // then the loop just ends, and the calling test fails at its own checks on the boss or the
        // zombies.
        for (int i = 0; i < 300 && !Model().SpawnIsAble(); ++i)
            game.Frame();
    }
    // Ahead means a larger z, the direction in which the car drives. The point is taken from where
    // the car is now, so it must be asked for again after frames have run.
    engine::Vector3 AheadOfCar(float distance) {
        engine::Vector3 p = Model().Car()->WorldPosition();
        p.z += distance;
        return p;
    }
};

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TEST(GameModelStreet, LoadingBuildsTheStreetWithTheCarFollowedByTheCamera) {
    Street s;
    GameModel& model = s.Model();
    ASSERT_EQ(s.game.Loader()->State(), game::LoaderState::Finished);
    // Collected in a table and checked with EXPECT, so one run names each missing model; the
    // ASSERT that follows stops the test before the car pointer is used.
    for (const auto& [name, present] : std::vector<std::pair<const char*, bool>>{
             {"map", game::Models::Get<game::MapModel>() != nullptr},
             {"input", game::Models::Get<game::InputModel>() != nullptr},
             {"zombies", game::Models::Get<game::ZombieContainer>() != nullptr},
             {"car", model.Car() != nullptr},
             {"boss", model.Boss() != nullptr},
             {"swipe trail", model.SwipeTrail() != nullptr},
         }) {
        EXPECT_TRUE(present) << name;
    }
    ASSERT_NE(model.Car(), nullptr);
    game::MapView* map = model.GetMapModel()->View();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Id(), 1);
    const engine::Vector3 spawn = map->CarSpawnPoint()->Position();
    // The tolerance is tight across the street and loose along z, where a car that has begun to
    // drive during the boot may already have moved a little.
    EXPECT_NEAR(model.Car()->WorldPosition().x, spawn.x, 1e-3f);
    EXPECT_NEAR(model.Car()->WorldPosition().z, spawn.z, 0.5f) << "the car starts at the street's spawn point";
    ASSERT_NE(game::GameCamera::Instance(), nullptr);
    ASSERT_NE(game::GameCamera::Instance()->FollowCam(), nullptr);
    EXPECT_EQ(game::GameCamera::Instance()->FollowCam()->FollowTarget(), model.Car()->Transform());

    // Selection colliders answer rays only and debris touches nothing; the street's own layers meet.
    engine::PhysicsWorld& physics = s.game.Engine().Physics();
    // The list contains SELECTION and DEBRIS themselves, so each is also checked against itself
    // and against the other, along with the default layer 0.
    for (int layer : {0, game::PhysicsLayers::SELECTION, game::PhysicsLayers::CAR, game::PhysicsLayers::ZOMBIE,
                      game::PhysicsLayers::BUMPER, game::PhysicsLayers::DEBRIS}) {
        EXPECT_TRUE(physics.GetIgnoreLayerCollision(game::PhysicsLayers::SELECTION, layer)) << layer;
        EXPECT_TRUE(physics.GetIgnoreLayerCollision(game::PhysicsLayers::DEBRIS, layer)) << layer;
    }
    // The counterpart to the loop: ignoring every pair would pass the checks above but fail here.
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(game::PhysicsLayers::CAR, game::PhysicsLayers::ZOMBIE));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(game::PhysicsLayers::BUMPER, game::PhysicsLayers::ZOMBIE));
}

TEST(GameModelStreet, ZombiesAreRefusedUntilTheStartDelayHasPassed) {
    Street s;
    GameModel& model = s.Model();
    const float delay = model.Balance->StartDelaySpawn;
    ASSERT_GT(delay, 0.0f);
    // Stops two frames short so that rounding at the boundary cannot decide the result. A delay of
    // 1.5 seconds is 90 frames, giving 88 refused frames here; the four run later reach 92.
    const int framesBefore = static_cast<int>(std::floor(delay * 60.0f)) - 2;
    for (int i = 0; i < framesBefore; ++i) {
        s.game.Frame();
        ASSERT_FALSE(model.SpawnIsAble()) << "frame " << i;
    }
    const int alive = model.AliveZombies();
    model.SpawnZombie(s.AheadOfCar(15.0f));
    EXPECT_EQ(model.AliveZombies(), alive);

    s.game.Frames(4);
    ASSERT_TRUE(model.SpawnIsAble());
    // Counted again because the street's own spawners may have added zombies during the frames in
    // between.
    const int aliveLater = model.AliveZombies();
    model.SpawnZombie(s.AheadOfCar(15.0f));
    EXPECT_EQ(model.AliveZombies(), aliveLater + 1);
}

// Follows one boss from a refused call, through its arrival and a second refused call, to its
// death, checking at each stage the car, the input model and the four timers.
TEST(GameModelStreet, ABossOnTheStreetStopsTheStreetAndCannotBeSpawnedAgain) {
    Street s;
    GameModel& model = s.Model();
    s.UntilSpawning();
    model.SpawnBoss(s.AheadOfCar(20.0f));
    EXPECT_FALSE(model.BossOnScene()) << "the boss waits for its timer";

    // Completes the boss timer without waiting for it; the next line makes sure that it did, since
    // SpawnBoss would otherwise be refused as above.
    model.TestTools();
    ASSERT_TRUE(model.BossSpawnTimer()->IsCompleted());
    const engine::Vector3 first = s.AheadOfCar(20.0f);
    model.SpawnBoss(first);
    ASSERT_TRUE(model.BossOnScene());
    game::ModelSelectionCollider* target = model.Boss()->SelectionCollider();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Model, model.Boss()) << "taps, swipes and bullets on the boss reach its model";
    const double touches = model.Boss()->TouchesLeft();
    // A ray hit on the collider must take exactly one touch from the boss, which shows that the
    // link to the model works and not merely that the pointer is set.
    target->OnRaycast();
    EXPECT_EQ(model.Boss()->TouchesLeft(), touches - 1.0);
    const engine::Vector3 placed = model.Boss()->Transform()->Position();
    EXPECT_EQ(model.Car()->GetCarState(), game::CarState::Stop);
    EXPECT_TRUE(game::Models::Get<game::InputModel>()->HasBoss);
    for (game::GameProgress* timer :
         {model.GiftTimer(), model.HordeTimer(), model.ReturnTimer(), model.BossSpawnTimer()}) {
        EXPECT_TRUE(timer->IsPaused());
    }

    // Half a second with the boss out. The tool that completed the timer before must now leave it
    // paused.
    s.game.Frames(30);
    model.TestTools();
    EXPECT_TRUE(model.BossSpawnTimer()->IsPaused()) << "the boss timer stays paused while the boss is out";
    model.SpawnBoss(s.AheadOfCar(40.0f));
    EXPECT_TRUE(model.BossOnScene());
    // The bound leaves room for the boss's own movement. A second placement would use a point 40
    // ahead of the car instead of 20, well beyond 10.
    EXPECT_LT(Distance(model.Boss()->Transform()->Position(), placed), 10.0f) << "the boss was not placed again";

    model.Boss()->Die();
    for (game::GameProgress* timer :
         {model.GiftTimer(), model.HordeTimer(), model.ReturnTimer(), model.BossSpawnTimer()}) {
        EXPECT_EQ(timer->GetState(), game::Progress::State::Active);
    }
    EXPECT_EQ(model.Car()->GetCarState(), game::CarState::Drive);
    EXPECT_FALSE(game::Models::Get<game::InputModel>()->HasBoss);
}

// With an empty boss list the completed timer and the boss point together must produce neither a
// boss nor a stopped car, and the timers must keep running.
TEST(GameModelStreet, WithNoBossInTheBalanceTheBossPointLetsTheCarDriveOn) {
    // Street is not used here because it boots in its constructor, and the changed balance has to
    // be in place before the boot.
    game_test::HeadlessGame game;
    {
        game::ContextScope scope(game.Context());
        std::shared_ptr<const game::GameBalance> shipped = game::GameBalance::LoadForSession();
        ASSERT_NE(shipped, nullptr);
        // The loaded balance is shared and const, so the list is emptied in a copy.
        auto noBosses = std::make_shared<game::GameBalance>(*shipped);
        noBosses->BossList.clear();
        game::GameBalance::Use(noBosses);
    }
    game.Boot();
    game::ContextScope scope(game.Context());
    GameModel& model = *GameModel::Instance();
    model.TestTools();
    model.SpawnBoss(model.Car()->WorldPosition() + engine::Vector3{0.0f, 0.0f, 20.0f});
    EXPECT_FALSE(model.BossOnScene());
    EXPECT_EQ(model.Car()->GetCarState(), game::CarState::Drive);
    EXPECT_FALSE(game::Models::Get<game::InputModel>()->HasBoss);
    EXPECT_FALSE(model.GiftTimer()->IsPaused());
}

// The return shifts the world so that the car is back at z 0. With the car at 30 and a zombie at
// 42, they end at 0 and 12, still 12 apart.
TEST(GameModelStreet, TheWorldReturnKeepsEveryDistanceToTheCar) {
    Street s;
    GameModel& model = s.Model();
    s.UntilSpawning();
    s.game.Frames(240);  // the car drives on; the street's spawners put zombies out
    model.SpawnZombie(s.AheadOfCar(12.0f));
    model.TestTools();
    model.SpawnBoss(s.AheadOfCar(20.0f));
    ASSERT_TRUE(model.BossOnScene());

    const engine::Vector3 car = model.Car()->WorldPosition();
    ASSERT_GT(car.z, 1.0f) << "the car has driven";
    std::vector<engine::Transform*> others;
    // Zombies lacking a transform or a view have no place on the street to compare, so they are
    // left out.
    for (const auto& zombie : game::Models::Get<game::ZombieContainer>()->All) {
        if (zombie->Transform() != nullptr && zombie->View() != nullptr) others.push_back(zombie->Transform());
    }
    ASSERT_FALSE(others.empty());
    for (const auto& tile : model.GetMapModel()->View()->Tiles())
        others.push_back(&tile->Transform());
    others.push_back(model.Boss()->Transform());
    // Runs parallel to others: entry i is that entity's position relative to the car before the
    // return.
    std::vector<engine::Vector3> offsets;
    for (engine::Transform* other : others)
        offsets.push_back(other->Position() - car);

    // No frame runs between the two measurements, so any difference in the offsets comes from the
    // return and not from driving. The same transforms are read afterwards, so the entities must
    // be moved, not replaced.
    model.ReturnMap();
    const engine::Vector3 returned = model.Car()->WorldPosition();
    EXPECT_NEAR(returned.x, car.x, 1e-4f);
    EXPECT_NEAR(returned.y, car.y, 1e-4f);
    EXPECT_NEAR(returned.z, 0.0f, 1e-4f);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const engine::Vector3 offset = others[i]->Position() - returned;
        EXPECT_LT(Distance(offset, offsets[i]), 1e-3f) << "entity " << i;
    }
}

TEST(GameModelStreet, ANewCarLevelBringsTheNewBodyWhereTheOldOneWas) {
    Street s;
    GameModel& model = s.Model();
    s.game.Frames(60);
    game::CarView* oldView = model.Car()->View();
    ASSERT_NE(oldView, nullptr);
    const engine::Vector3 before = model.Car()->WorldPosition();
    // Setting the level is enough: the body is swapped within this call, with no frame in between,
    // which is why the position can be compared so closely.
    model.RegionParam(game::GameParamType::CarLevel)->SetLevel(2);
    game::CarView* newView = model.Car()->View();
    ASSERT_NE(newView, nullptr);
    EXPECT_EQ(model.Car()->GetCarType(), game::CarType::PickUp);
    EXPECT_LT(Distance(model.Car()->WorldPosition(), before), 1e-3f);
    // The transform is asked for again, so a camera still following the old body would fail here.
    EXPECT_EQ(game::GameCamera::Instance()->FollowCam()->FollowTarget(), model.Car()->Transform());
}

TEST(GameModelStreet, TheNextStreetMovesTheGoalClearsTheZombiesAndBuildsItsMap) {
    Street s;
    GameModel& model = s.Model();
    s.UntilSpawning();
    model.SpawnZombie(s.AheadOfCar(12.0f));
    // Without a zombie on the street beforehand, the zero found after the move would prove
    // nothing.
    ASSERT_GT(model.AliveZombies(), 0);

    // The goal, the zombies, the map and the car's place are checked with no frame run, so they
    // must be finished when this call returns; only the loader still needs time.
    model.LoadNextLocation();
    EXPECT_EQ(model.Region(), 2);
    EXPECT_EQ(s.game.Loader()->State(), game::LoaderState::EmulateLoading);
    EXPECT_EQ(model.CurrentData()->GetProgress(game::GameParamType::LevelProgression)->TargetValue(),
              model.Balance->GetLevelParams(2)->RequestMoney);
    EXPECT_EQ(model.AliveZombies(), 0);
    game::MapView* map = model.GetMapModel()->View();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Id(), 2);
    EXPECT_LT(Distance(model.Car()->WorldPosition(), map->CarSpawnPoint()->Position()), 1e-3f);
    EXPECT_EQ(game::Models::Get<game::ZombieContainer>()->ZombieType(), model.Balance->GetLevelParams(2)->ZombieType);

    // Seventy frames are a little under 1.2 seconds, enough to pass the one second with some
    // margin.
    s.game.Frames(70);
    EXPECT_EQ(s.game.Loader()->State(), game::LoaderState::Finished) << "one second of loading screen";
}

}  // namespace game_model_street_tests
