/*
 * Checks that a collider names the right body after bodies are added, disabled or destroyed and
 * after objects are reparented, switched off and on, or copied. Each table row gets its own rig,
 * changes it and hands back a collider. That collider's answer is then held against a plain walk
 * up the parents and against the name of the object expected to hold the body. No physics pass
 * runs in between, so the answer has to be right as soon as the change is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixtures.h"

namespace attached_body_test {

using engine::GameObject;
using engine::Rigidbody;

// The body a collider belongs to, found the long way: every component of its object and of each ancestor.
// The collider's own answer, which passes over objects that never held a body, must always be this one.
Rigidbody* SearchedBody(const engine::Collider& collider) {
    // Goes from the collider's own object up to the root, so the first match is the nearest body.
    // The walk does not ask whether an object is active.
    for (engine::Transform* node = &collider.Transform(); node != nullptr; node = node->Parent()) {
        GameObject& object = node->GameObject();
        for (int i = 1; i < object.ComponentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(object.GetComponentAt(i));
            // A disabled or dead body does not end the search: the loop goes on to the object's
            // next component and then to the parent.
            if (body != nullptr && body->Enabled() && body->IsAlive()) return body;
        }
    }
    return nullptr;
}

/// A zombie as the street builds one: a root, a body part under it and a hit box under that, plus a car
/// standing apart.
struct Rig {
    // Declaration order matters: each object is made from members above it, and on destruction the
    // world goes before the scene it was built on.
    engine::Scene scene;
    engine::PhysicsWorld world{scene};
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& mid = scene.CreateGameObject("Mid", &root.Transform());
    GameObject& leaf = physics_fixtures::AddBox(scene, "Leaf", {0, 0, 0}, {1, 1, 1}, true, nullptr, &mid.Transform());
    GameObject& car = scene.CreateGameObject("Car");
};

struct BodyCase {
    const char* name;
    // Changes the rig and returns the collider to ask (the leaf's, unless a copy is made).
    std::function<engine::Collider&(Rig&)> act;
    const char* holder;  // the object of the body it belongs to; empty for a static collider
};

// Serves both as the whole action of the row that changes nothing and as the last step of the rows
// that ask the original leaf.
engine::Collider& Leaf(Rig& rig) {
    return physics_fixtures::ColliderOf(rig.leaf);
}

TEST(AttachedBody, FollowsBodiesAddedRemovedAndMovedAsTheSearchDid) {
    const std::vector<BodyCase> cases = {
        {"a collider alone is static", Leaf, ""},
        {"a body added to the parent after its collider",
         [](Rig& rig) -> engine::Collider& {
             rig.mid.AddComponent<Rigidbody>();
             return Leaf(rig);
         },
         "Mid"},
        {"a body added to the grandparent",
         [](Rig& rig) -> engine::Collider& {
             rig.root.AddComponent<Rigidbody>();
             return Leaf(rig);
         },
         "Root"},
        {"the nearest body wins, on the collider's own object first",
         [](Rig& rig) -> engine::Collider& {
             rig.root.AddComponent<Rigidbody>();
             rig.leaf.AddComponent<Rigidbody>();
             return Leaf(rig);
         },
         "Leaf"},
        {"a disabled body is passed over for the next one up",
         [](Rig& rig) -> engine::Collider& {
             rig.root.AddComponent<Rigidbody>();
             // The leaf has no body and mid's is disabled, so the answer is root's.
             rig.mid.AddComponent<Rigidbody>().SetEnabled(false);
             return Leaf(rig);
         },
         "Root"},
        {"a body destroyed at once is gone",
         [](Rig& rig) -> engine::Collider& {
             rig.scene.DestroyImmediate(rig.mid.AddComponent<Rigidbody>());
             return Leaf(rig);
         },
         ""},
        {"the body's object switched off and on again",
         [](Rig& rig) -> engine::Collider& {
             rig.mid.AddComponent<Rigidbody>();
             rig.mid.SetActive(false);
             rig.mid.SetActive(true);
             return Leaf(rig);
         },
         "Mid"},
        {"a collider moved under an object with a body",
         [](Rig& rig) -> engine::Collider& {
             rig.car.AddComponent<Rigidbody>();
             rig.leaf.Transform().SetParent(&rig.car.Transform());
             return Leaf(rig);
         },
         "Car"},
        {"a subtree moved under an object with a body",
         [](Rig& rig) -> engine::Collider& {
             rig.car.AddComponent<Rigidbody>();
             // Only the root's link changes; the leaf keeps mid as its parent. The chain becomes
             // Leaf, Mid, Root, Car, so the collider must notice a move made two levels above it.
             rig.root.Transform().SetParent(&rig.car.Transform());
             return Leaf(rig);
         },
         "Car"},
        {"a collider moved out from under its body",
         [](Rig& rig) -> engine::Collider& {
             rig.mid.AddComponent<Rigidbody>();
             rig.leaf.Transform().SetParent(nullptr);
             return Leaf(rig);
         },
         ""},
        {"the copy of a subtree with a body belongs to the copied body",
         [](Rig& rig) -> engine::Collider& {
             rig.mid.AddComponent<Rigidbody>();
             // The copied object is named "Copy" while the original stays "Mid", so the expected
             // name tells the copied body from its source.
             GameObject* copy = rig.scene.Instantiate(rig.mid, &rig.car.Transform(), true, "Copy");
             return physics_fixtures::ColliderOf(copy->Transform().GetChild(0)->GameObject());
         },
         "Copy"},
        {"the copy of a collider put under a body",
         [](Rig& rig) -> engine::Collider& {
             rig.car.AddComponent<Rigidbody>();
             GameObject* copy = rig.scene.Instantiate(rig.leaf, &rig.car.Transform(), true, "Copy");
             return physics_fixtures::ColliderOf(*copy);
         },
         "Car"},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        engine::Collider& collider = c.act(rig);
        Rigidbody* body = collider.AttachedRigidbody();
        // The walk settles which body it is; the name below keeps both from passing by being wrong
        // alike.
        EXPECT_EQ(body, SearchedBody(collider));
        EXPECT_EQ(body != nullptr ? body->GameObject().Name() : std::string(), c.holder);
    }
}

}  // namespace attached_body_test
