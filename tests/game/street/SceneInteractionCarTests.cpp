#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/core/Models.h"
#include "game/street/CarFixture.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/SceneInteractionModel.h"
#include "game/street/StreetScene.h"
#include "game/street/TurretView.h"

namespace scene_interaction_car_test {
namespace {

using car_test::CarFixture;

/// A zombie-like target on the selection layer, bound to a counting model.
game::ModelSelectionCollider& Target(CarFixture& f, car_test::TargetModel& model, engine::Vector3 at) {
    engine::GameObject& object = f.Scene().CreateGameObject("Target");
    object.Transform().SetPosition(at);
    object.AddComponent<engine::SphereCollider>(engine::Vector3::Zero(), 0.8f, true);
    auto& selection = object.AddComponent<game::ModelSelectionCollider>();
    selection.SetType(game::ModelSelectionType::Zombie);
    selection.Model = &model;
    return selection;
}

TEST(SceneInteractionModel, TheFingerAimsTheTurretOfTheCarItsContainerHandedItThroughEveryNewBody) {
    CarFixture f;
    game::SceneInteractionModel* scene = game::Models::Add<game::SceneInteractionModel>();
    car_test::TargetModel model;
    game::ModelSelectionCollider& first = Target(f, model, {0.0f, 0.0f, 12.0f});
    game::ModelSelectionCollider& second = Target(f, model, {2.0f, 0.0f, 14.0f});
    EXPECT_EQ(scene->Car(), nullptr);
    scene->RequestShot(&first);  // no car yet: nothing to aim, nothing breaks

    game::CarModel* car = f.SpawnCarAtLevel(1);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(scene->Car(), car);
    game::TurretView* buggyTurret = car->Turret();
    ASSERT_NE(buggyTurret, nullptr);
    f.Run(0.5f);  // the turret's first shot waits a whole delay
    scene->RequestShot(&first);
    EXPECT_EQ(buggyTurret->Target(), &first);

    // A car level brings a new body with a turret of its own, as the game model rebuilds it.
    f.Param(game::GameParamType::CarLevel)->SetLevel(2);
    car->Destroy();
    car->SpawnView(game::StreetScene::CarContainer(), {0.0f, 0.0f, -30.0f}, true, nullptr);
    car->Start();
    game::TurretView* pickUpTurret = car->Turret();
    ASSERT_NE(pickUpTurret, nullptr);
    ASSERT_NE(pickUpTurret, buggyTurret);
    f.Run(0.5f);
    scene->RequestShot(&second);
    EXPECT_EQ(pickUpTurret->Target(), &second);
    EXPECT_EQ(buggyTurret->Target(), &first) << "the old body's turret, back in the pool, is left alone";
}

}  // namespace
}  // namespace scene_interaction_car_test
