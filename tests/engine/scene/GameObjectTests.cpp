/*
 * Tests how game objects are searched for components, and how layers and transforms change on
 * them. The lookup tests share one Tree, whose mix of inactive objects, a disabled component and a
 * derived type separates the search rules from each other. Searches go down from an object, up
 * through its parents or across the scene, and the expected results are the owners' names in the
 * order found. The last two tests build scenes of their own, for the range of layers and for
 * swapping a plain transform for a RectTransform.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixtures.h"
#include "engine/scene/Transform.h"

namespace game_object_tests {

using engine::GameObject;
using engine::Scene;
using scene_fixtures::OwnerNames;

class Marker : public engine::ComponentOf<Marker> {};
// The second argument makes Marker the base, so a lookup for Marker also matches a SpecialMarker
// unless it is an exact one.
class SpecialMarker : public engine::ComponentOf<SpecialMarker, Marker> {};
class Other : public engine::ComponentOf<Other> {};

// Root[Marker]
//   A[Marker] (inactive)
//     A1[Marker]
//   B[SpecialMarker, Marker]
//     B1[Other] (inactive)
//       B11[Marker]
//     B2[Marker, disabled]
//   C[Other]
struct Tree {
    // Members are initialised from top to bottom, so the scene has to come first and each parent
    // before its children.
    Scene scene;
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& a = scene.CreateGameObject("A", &root.Transform());
    GameObject& a1 = scene.CreateGameObject("A1", &a.Transform());
    GameObject& b = scene.CreateGameObject("B", &root.Transform());
    GameObject& b1 = scene.CreateGameObject("B1", &b.Transform());
    GameObject& b11 = scene.CreateGameObject("B11", &b1.Transform());
    GameObject& b2 = scene.CreateGameObject("B2", &b.Transform());
    GameObject& c = scene.CreateGameObject("C", &root.Transform());

    Tree() {
        root.AddComponent<Marker>();
        a.AddComponent<Marker>();
        a1.AddComponent<Marker>();
        // Added before the plain Marker on purpose: the transform is component 0, this one 1 and
        // the Marker 2, and the type lookups below rely on those indices.
        b.AddComponent<SpecialMarker>();
        b.AddComponent<Marker>();
        b1.AddComponent<Other>();
        b11.AddComponent<Marker>();
        // Disables the component and leaves its object active. Searches go by the object, so B2 is
        // still found when inactive ones are left out.
        b2.AddComponent<Marker>().SetEnabled(false);
        c.AddComponent<Other>();
        a.SetActive(false);
        b1.SetActive(false);
    }
};

TEST(GameObject, ChildLookupsWalkPreOrderAndSkipInactiveSubtreesUnlessAsked) {
    Tree t;
    struct Case {
        const char* name;
        const GameObject* from;
        bool includeInactive;
        std::string markers;
        std::string others;
    };
    // B appears twice because both of its markers match, the derived one first. With active
    // objects alone, A hides A1 and B1 hides B11 even though A1 and B11 were not switched off
    // themselves. The same rule gives an empty result when the search starts inside an inactive
    // subtree.
    const Case cases[] = {
        {"whole tree with inactive", &t.root, true, "Root A A1 B B B11 B2", "B1 C"},
        {"whole tree, active only", &t.root, false, "Root B B B2", "C"},
        {"below B with inactive", &t.b, true, "B B B11 B2", "B1"},
        {"below B, active only", &t.b, false, "B B B2", ""},
        {"from an inactive object, active only", &t.a, false, "", ""},
        {"from an inactive object with inactive", &t.a, true, "A A1", ""},
        {"from below an inactive parent", &t.b11, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Marker*> markers;
        c.from->GetComponentsInChildren(markers, c.includeInactive);
        EXPECT_EQ(OwnerNames(markers), c.markers);
        std::vector<Other*> others{nullptr};  // replaced, not appended to
        c.from->GetComponentsInChildren(others, c.includeInactive);
        EXPECT_EQ(OwnerNames(others), c.others);

        const Marker* first = c.from->GetComponentInChildren<Marker>(c.includeInactive);
        // The single lookup has to agree with the first name in the list. For one name or none,
        // find returns npos and substr keeps the whole string, so an empty list matches the empty
        // name used for null.
        EXPECT_EQ(first != nullptr ? first->GameObject().Name() : "", c.markers.substr(0, c.markers.find(' ')));
    }
}

TEST(GameObject, TypeLookupsMatchDerivedTypesUnlessExact) {
    Tree t;
    struct Case {
        const char* name;
        const engine::Component* found;
        const engine::Component* expected;
    };
    // Component 0 of B is its transform, 1 the SpecialMarker and 2 the plain Marker. Comparing
    // addresses shows which of two matching components was returned, which a check for null could
    // not.
    const Case cases[] = {
        {"derived matches its base", t.b.GetComponent<Marker>(), t.b.GetComponentAt(1)},
        {"exact skips the derived one", t.b.GetComponentExact<Marker>(), t.b.GetComponentAt(2)},
        {"exact finds the derived type itself", t.b.GetComponentExact<SpecialMarker>(), t.b.GetComponentAt(1)},
        {"a base lookup finds the transform first", t.b.GetComponent<engine::Component>(), &t.b.Transform()},
        {"a type not there", t.b.GetComponent<Other>(), nullptr},
        {"exact type not there", t.root.GetComponentExact<SpecialMarker>(), nullptr},
        {"a disabled component is still found", t.b2.GetComponent<Marker>(), t.b2.GetComponentAt(1)},
        {"through a component", t.b.GetComponentAt(2)->GetComponent<SpecialMarker>(), t.b.GetComponentAt(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, c.expected);
    }
    std::vector<Marker*> onB;
    t.b.GetComponents(onB);
    EXPECT_EQ(onB.size(), 2u);
}

// The search starts at the object itself, so B11 finds its own Marker before any parent's. Without
// an argument, inactive objects count, which is how B1's Other is found.
TEST(GameObject, ParentLookupClimbsFromTheObjectItself) {
    Tree t;
    EXPECT_EQ(t.b11.GetComponentInParent<Marker>(), t.b11.GetComponent<Marker>());
    EXPECT_EQ(t.b11.GetComponentInParent<Other>(), t.b1.GetComponent<Other>());
    EXPECT_EQ(t.b11.GetComponentInParent<SpecialMarker>(), t.b.GetComponent<SpecialMarker>());
    // Active only: B11 and B1 are inactive in the hierarchy, so the search goes on at B.
    EXPECT_EQ(t.b11.GetComponentInParent<Marker>(false), t.b.GetComponent<Marker>());
    // B1 holds the one Other on the way up and is inactive, so the climb passes B and Root and
    // ends with null.
    EXPECT_EQ(t.b11.GetComponentInParent<Other>(false), nullptr);
    // Climbing from C meets just C and Root; B is a sibling and is not visited.
    EXPECT_EQ(t.c.GetComponentInParent<SpecialMarker>(), nullptr);
}

TEST(GameObject, SceneSearchesSeeActiveObjectsOnly) {
    Tree t;
    GameObject& second = t.scene.CreateGameObject("Second");
    second.AddComponent<SpecialMarker>();
    EXPECT_EQ(t.scene.FindObjectOfType<Marker>(), t.root.GetComponent<Marker>());
    EXPECT_EQ(t.scene.FindObjectOfType<SpecialMarker>(), t.b.GetComponent<SpecialMarker>());
    std::vector<Marker*> all;
    t.scene.FindObjectsOfType(all);
    EXPECT_EQ(OwnerNames(all), "Root B B B2 Second");

    t.b.SetActive(false);
    // With B off, the next SpecialMarker is the one on Second, a separate root.
    EXPECT_EQ(t.scene.FindObjectOfType<SpecialMarker>(), second.GetComponent<SpecialMarker>());
    // Switching off Root hides its whole tree, so Second alone is left in the list.
    t.root.SetActive(false);
    t.scene.FindObjectsOfType(all);
    EXPECT_EQ(OwnerNames(all), "Second");
    EXPECT_EQ(t.scene.FindRoot("Root"), &t.root);  // roots are found by name active or not
    EXPECT_EQ(t.scene.FindRoot("A"), nullptr);
}

TEST(GameObject, LayerOutsideZeroToThirtyOneIsRefused) {
    Scene scene;
    engine::CapturingLogSink log;
    engine::ScopedLogSink capture(log);
    GameObject& object = scene.CreateGameObject("Zombie");
    struct Case {
        int layer;
        int expected;
    };
    // The order of the rows matters, since they share one object: 31 is accepted, then 32 and -1
    // are refused and leave 31 in place, and 0 is accepted again. The two refusals are the two
    // errors counted at the end.
    const Case cases[] = {{8, 8}, {31, 31}, {32, 31}, {-1, 31}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        object.SetLayer(c.layer);
        EXPECT_EQ(object.Layer(), c.expected);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(GameObject, RectTransformReplacesThePlainOneKeepingTheLocalPose) {
    Scene scene;
    GameObject& panel = scene.CreateGameObject("Panel", nullptr, true);
    ASSERT_NE(panel.GetRectTransform(), nullptr);
    EXPECT_EQ(panel.GetComponent<engine::Transform>(), panel.GetRectTransform());

    GameObject& plain = scene.CreateGameObject("Plain", &panel.Transform());
    // Created before the swap, so that there is a child to be handed over to the new transform.
    GameObject& child = scene.CreateGameObject("Child", &plain.Transform());
    EXPECT_EQ(plain.GetRectTransform(), nullptr);
    plain.Transform().SetLocalPosition({30, -40, 5});
    plain.Transform().SetLocalEulerAngles({0, 0, 90});
    // A Ref tests false once its target is gone. After the swap it shows that the old transform
    // was destroyed; a plain reference kept from before would dangle.
    engine::Ref<engine::Transform> old(&plain.Transform());

    engine::RectTransform& rect = plain.AddRectTransform();
    EXPECT_EQ(&plain.AddRectTransform(), &rect);  // a second call hands back the same one
    EXPECT_EQ(&plain.Transform(), &rect);
    EXPECT_FALSE(old);
    // Still one component: the new transform took the place of the old one and was not added
    // beside it.
    EXPECT_EQ(plain.ComponentCount(), 1);
    EXPECT_NEAR(rect.LocalPosition().x, 30.0f, 1e-4f);
    EXPECT_NEAR(rect.LocalPosition().y, -40.0f, 1e-4f);
    EXPECT_EQ(rect.LocalPosition().z, 5.0f);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 90.0f, 1e-3f);
    // Both directions of the link are checked, the child's parent and the parent's list of
    // children, since the swap has to mend both.
    EXPECT_EQ(child.Transform().Parent(), &rect);
    EXPECT_EQ(rect.GetChild(0), &child.Transform());
}

}  // namespace game_object_tests
