/*
 * Checks how a selection collider finds its physics collider and passes a tap on to its entity. A
 * collider that was set explicitly wins over one found on the same object, and a tap without an
 * entity is ignored. A copied object must use its own collider and start without the source's
 * entity.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/SceneInputBoard.h"

namespace model_selection_collider_test {

using game::ModelSelectionCollider;
using game::ModelSelectionType;
using scene_input_test::SceneBoard;
using scene_input_test::TappedModel;

TEST(ModelSelectionCollider, FindsTheColliderOnItsObjectUnlessOneIsSet) {
    SceneBoard board;
    engine::Scene& scene = board.engine.GetScene();

    engine::GameObject& bare = scene.CreateGameObject("Bare");
    auto& early = bare.AddComponent<ModelSelectionCollider>();
    // This early miss must not be remembered: the same component has to find the sphere added just
    // afterwards.
    EXPECT_EQ(early.GetCollider(), nullptr) << "nothing to find yet";
    auto& sphere = bare.AddComponent<engine::SphereCollider>(engine::Vector3::Zero(), 0.8f, true);
    EXPECT_EQ(early.GetCollider(), &sphere) << "found once it is there";

    engine::GameObject& withChild = scene.CreateGameObject("Set");
    // Gives the object a sphere of its own that a lookup would find, so getting the child's box
    // back proves that the set collider takes precedence.
    withChild.AddComponent<engine::SphereCollider>();
    engine::GameObject& child = scene.CreateGameObject("Box", &withChild.Transform());
    auto& box = child.AddComponent<engine::BoxCollider>();
    auto& set = withChild.AddComponent<ModelSelectionCollider>();
    set.SetCollider(&box);
    EXPECT_EQ(set.GetCollider(), &box);
}

TEST(ModelSelectionCollider, ATapReachesTheBoundEntityAndAPooledCopyHasNone) {
    SceneBoard board;
    engine::Scene& scene = board.engine.GetScene();
    engine::GameObject& object = scene.CreateGameObject("Zombie");
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    auto& selection = object.AddComponent<ModelSelectionCollider>();
    selection.SetType(ModelSelectionType::Zombie);
    selection.SetCollider(&sphere);

    selection.OnRaycast();  // no entity yet: nothing happens, nothing breaks
    TappedModel model;
    selection.Model = &model;
    selection.OnRaycast();
    EXPECT_EQ(model.raycasts, 1);

    // Copied while the source is bound, which is the case where the entity could leak into the
    // copy. The type is kept, the entity is dropped and the collider refers to the copy's own
    // sphere.
    engine::GameObject* copy = scene.Instantiate(object, nullptr, true);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<ModelSelectionCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Model, nullptr);
    EXPECT_EQ(copied->Type(), ModelSelectionType::Zombie);
    EXPECT_EQ(copied->GetCollider(), copy->GetComponent<engine::SphereCollider>())
        << "its own sphere, not the source's";
    copied->OnRaycast();
    // Still 1: the tap on the copy did not reach the source's entity.
    EXPECT_EQ(model.raycasts, 1);
}

}  // namespace model_selection_collider_test
