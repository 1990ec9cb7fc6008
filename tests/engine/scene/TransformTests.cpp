/*
 * Checks Transform's world poses, re-parenting, sibling order and name lookup. Expected poses are
 * built from plain matrices and quaternions, outside the Transform hierarchy, and compared within
 * a tolerance because both sides round differently. Place writes local values, Trs builds the
 * matrix for the same values, and a parent's matrix stands to the left of its child's. Many tests
 * loop over a table of cases and build a new scene for each one, so a change made by one case
 * cannot reach the next.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MathExpect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace transform_tests {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Scene;
using engine::Transform;
using engine::Vector3;
using math_expect::Near;
using math_expect::NearMatrix;
using math_expect::SameRotation;

// Values relative to the parent, with the angles in degrees. Scale defaults to one, so a case that
// leaves out the third group is unscaled rather than flattened to zero.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale{1, 1, 1};
};

// Sets local values only, so parents and children can be placed in either order with the same
// result.
void Place(Transform& t, const Pose& pose) {
    t.SetLocalPosition(pose.position);
    t.SetLocalEulerAngles(pose.euler);
    t.SetLocalScale(pose.scale);
}

// The matrix Place should produce for one object, computed without a Transform so that a caching
// mistake cannot appear on both sides of a comparison.
Matrix4x4 Trs(const Pose& pose) {
    return Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
}

// Joins the names in sibling order with single spaces, and gives an empty string for a childless
// object. Names used with it should hold no spaces, or two different lists could read the same.
std::string ChildNames(const Transform& t) {
    std::string names;
    for (int i = 0; i < t.ChildCount(); ++i)
        names += (names.empty() ? "" : " ") + t.GetChild(i)->GameObject().Name();
    return names;
}

// Three levels with a turn about a different axis on each, so multiplying in the wrong order gives
// a different pose.
TEST(Transform, WorldPoseComposesTheParentChain) {
    Scene scene;
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B", &a.Transform());
    GameObject& c = scene.CreateGameObject("C", &b.Transform());
    const Pose pa{{10, 0, -5}, {0, 90, 0}, {2, 2, 2}};
    const Pose pb{{1, 2, 3}, {30, 0, 0}, {1, 1, 1}};
    const Pose pc{{0, 0, 4}, {0, 0, 45}, {0.5f, 0.5f, 0.5f}};
    Place(a.Transform(), pa);
    Place(b.Transform(), pb);
    Place(c.Transform(), pc);

    const Matrix4x4 expected = Trs(pa) * Trs(pb) * Trs(pc);
    const Transform& t = c.Transform();
    EXPECT_TRUE(NearMatrix(t.LocalToWorldMatrix(), expected));
    EXPECT_TRUE(Near(t.Position(), expected.MultiplyPoint3x4(Vector3::Zero())));
    const Quaternion rotation = Quaternion::Euler(pa.euler) * Quaternion::Euler(pb.euler) * Quaternion::Euler(pc.euler);
    EXPECT_TRUE(SameRotation(t.Rotation(), rotation));
    EXPECT_TRUE(Near(t.Forward(), rotation * Vector3::Forward()));
    EXPECT_TRUE(Near(t.Up(), rotation * Vector3::Up()));
    // The uniform scales multiply along the chain: 2 * 1 * 0.5 = 1 on each axis.
    EXPECT_TRUE(Near(t.LossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(t.TransformPoint({1, 1, 1}), expected.MultiplyPoint3x4({1, 1, 1})));
    // The point goes out to world space and back, so the rounding of both conversions adds up and
    // the tolerance is wider.
    EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint({1, -2, 3})), {1, -2, 3}, 1e-3f));
    EXPECT_TRUE(Near(t.TransformDirection(Vector3::Forward()), t.Forward()));
    EXPECT_TRUE(Near(t.TransformVector({0, 0, 1}), expected.MultiplyVector({0, 0, 1})));
    EXPECT_TRUE(Near(t.InverseTransformDirection(t.Forward()), Vector3::Forward()));
}

// The cached world matrix must follow every change made anywhere above or at the object.
TEST(Transform, CachedWorldPoseFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void(Transform& grand, Transform& parent, Transform& child)> change;
    };
    // The changes come in three kinds: local setters on an ancestor, world-space setters, and
    // moves that alter the chain itself. Each must make the child's stored matrix out of date,
    // even when the child is not the object being changed.
    const Case cases[] = {
        {"grandparent moves",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalPosition({5, 5, 5});
         }},
        {"grandparent turns",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalEulerAngles({0, 45, 0});
         }},
        {"parent scales",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalScale({3, 1, 2});
         }},
        {"parent set in world space",
         [](Transform&, Transform& p, Transform&) {
             p.SetPosition({-7, 0, 1});
         }},
        {"child rotated in world space",
         [](Transform&, Transform&, Transform& c) { c.SetRotation(Quaternion::Euler(10, 20, 30)); }},
        {"parent moved to the root", [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }},
        {"child moved under the grandparent", [](Transform& g, Transform&, Transform& c) { c.SetParent(&g, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Transform& grand = scene.CreateGameObject("G").Transform();
        Transform& parent = scene.CreateGameObject("P", &grand).Transform();
        Transform& child = scene.CreateGameObject("C", &parent).Transform();
        Place(grand, {{1, 0, 0}, {0, 10, 0}, {1, 1, 1}});
        Place(parent, {{0, 2, 0}, {20, 0, 0}, {2, 2, 2}});
        Place(child, {{0, 0, 3}, {0, 0, 30}, {1, 1, 1}});
        (void)child.Position();  // fill every cache first
        // The child's world position has just been read, so a change that fails to reach its
        // descendants leaves an old matrix behind and the comparison below fails.
        c.change(grand, parent, child);

        // Rebuilds the world matrix from the local values as they are after the change, walking
        // from the child to the root and putting each ancestor on the left. It follows Parent(),
        // so it fits the moved cases too: a detached parent gives P * C, and a child moved under
        // the grandparent gives G * C. It shows that the cache agrees with the local values;
        // whether a world setter reaches its target is tested separately.
        Matrix4x4 expected = Matrix4x4::Identity();
        for (const Transform* t = &child; t != nullptr; t = t->Parent())
            expected = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale()) * expected;
        EXPECT_TRUE(NearMatrix(child.LocalToWorldMatrix(), expected));
    }
}

// The parent is moved, turned and scaled unevenly, so a setter that ignored any of the three would
// miss the requested world pose.
TEST(Transform, WorldSettersLandExactlyWhereAsked) {
    Scene scene;
    Transform& parent = scene.CreateGameObject("P").Transform();
    Transform& child = scene.CreateGameObject("C", &parent).Transform();
    Place(parent, {{3, -1, 2}, {15, 60, -20}, {2, 0.5f, 1.5f}});
    child.SetPosition({10, 20, 30});
    EXPECT_TRUE(Near(child.Position(), {10, 20, 30}, 1e-3f));
    child.SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(SameRotation(child.Rotation(), Quaternion::Euler(0, 90, 0)));
    child.SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(SameRotation(child.Rotation(), Quaternion::Identity()));

    // Taken out from under the parent, so its turn and uneven scale play no part in the LookAt
    // checks.
    child.SetParent(nullptr);
    child.SetPosition({0, 0, 0});
    // From the origin the direction to (0, 0, -10) has the unit vector (0, 0, -1), which is Back.
    // Only the direction counts, not the distance.
    child.LookAt({0, 0, -10});
    EXPECT_TRUE(Near(child.Forward(), Vector3::Back()));
    child.LookAt({5, 0, 0});
    EXPECT_TRUE(Near(child.Forward(), Vector3::Right()));
    child.LookAt(child.Position());  // no direction: nothing changes
    EXPECT_TRUE(Near(child.Forward(), Vector3::Right()));
}

// Each case runs twice, once keeping the world pose and once keeping the local one. The first must
// recompute the child's local values, and the second must leave them alone and let the world pose
// change.
TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    struct Case {
        const char* name;
        Pose oldParent;
        Pose newParent;
        // When true, the child is detached and newParent is not used for the expected pose.
        bool toRoot;
        Pose child;
    };
    // Turned about two axes and scaled unevenly. This works under the unscaled and uniformly
    // scaled parents, which do not skew the child's axes.
    const Pose turnedChild{{1, -2, 0.5f}, {0, 45, 10}, {1, 2, 1}};
    // Under a non-uniform parent only an unrotated child has a world pose that a scale can describe.
    const Pose straightChild{{1, -2, 0.5f}, {0, 0, 0}, {1, 2, 1}};
    // In the axis-aligned case the child's world position is (1 + 2*1, 2 + 3*-2, 3 + 4*0.5) = (3,
    // -4, 5) and its world scale is (2, 6, 4). Under the new scale (4, 1, 0.5) that needs local
    // position (0.75, -4, 10) and local scale (0.5, 6, 8). In the mirrored case the child's local
    // x scale has to become -1 for its world scale to stay 1.
    const Case cases[] = {
        {"moved parents", {{5, 0, 0}, {0, 0, 0}}, {{-3, 2, 1}, {0, 0, 0}}, false, turnedChild},
        {"turned parents", {{0, 0, 0}, {0, 90, 0}}, {{1, 1, 1}, {45, 0, 30}}, false, turnedChild},
        {"uniform scales",
         {{0, 0, 0}, {0, 30, 0}, {2, 2, 2}},
         {{4, 0, 0}, {0, -60, 0}, {0.5f, 0.5f, 0.5f}},
         false,
         turnedChild},
        {"axis-aligned non-uniform scales",
         {{1, 2, 3}, {0, 0, 0}, {2, 3, 4}},
         {{0, 0, 0}, {0, 0, 0}, {4, 1, 0.5f}},
         false,
         straightChild},
        {"mirrored new parent", {{0, 0, 0}, {0, 0, 0}}, {{2, 0, 0}, {0, 0, 0}, {-1, 1, 1}}, false, straightChild},
        {"to the root", {{7, 8, 9}, {10, 20, 30}, {3, 3, 3}}, {}, true, turnedChild},
    };
    for (const Case& c : cases) {
        for (bool keepWorld : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (keepWorld ? ", keeping the world pose" : ", keeping local"));
            Scene scene;
            Transform& from = scene.CreateGameObject("From").Transform();
            Transform& to = scene.CreateGameObject("To").Transform();
            Transform& child = scene.CreateGameObject("Child", &from).Transform();
            Place(from, c.oldParent);
            Place(to, c.newParent);
            const Pose& childPose = c.child;
            Place(child, childPose);
            // Copied by value before the move, because afterwards the same calls report the new
            // pose.
            const Vector3 worldPosition = child.Position();
            const Quaternion worldRotation = child.Rotation();
            const Vector3 worldScale = child.LossyScale();

            // An assertion rather than an expectation, since the pose checks below mean nothing if
            // the move was refused.
            ASSERT_TRUE(child.SetParent(c.toRoot ? nullptr : &to, keepWorld));
            EXPECT_EQ(child.Parent(), c.toRoot ? nullptr : &to);
            if (keepWorld) {
                EXPECT_TRUE(Near(child.Position(), worldPosition, 1e-3f));
                EXPECT_TRUE(SameRotation(child.Rotation(), worldRotation, 0.02f));
                EXPECT_TRUE(Near(child.LossyScale(), worldScale, 1e-3f));
            } else {
                EXPECT_TRUE(Near(child.LocalPosition(), childPose.position));
                EXPECT_TRUE(SameRotation(child.LocalRotation(), Quaternion::Euler(childPose.euler)));
                EXPECT_TRUE(Near(child.LocalScale(), childPose.scale));
                // With the local values kept, the new parent alone decides the world position. For
                // the moved parents that is (-3, 2, 1) + (1, -2, 0.5) = (-2, 0, 1.5).
                const Matrix4x4 parentWorld = c.toRoot ? Matrix4x4::Identity() : Trs(c.newParent);
                EXPECT_TRUE(Near(child.Position(), parentWorld.MultiplyPoint3x4(childPose.position), 1e-3f));
            }
        }
    }
}

// Covers the child lists on both sides of a move and the refusal of a parent that lies at or below
// the object itself.
TEST(Transform, SetParentAppendsAndRefusesLoops) {
    Scene scene;
    engine::CapturingLogSink log;
    // Declared after the sink it refers to, so it is destroyed first and the sink outlives the
    // capture.
    engine::ScopedLogSink capture(log);
    Transform& root = scene.CreateGameObject("Root").Transform();
    Transform& a = scene.CreateGameObject("A", &root).Transform();
    Transform& b = scene.CreateGameObject("B", &root).Transform();
    Transform& c = scene.CreateGameObject("C", &root).Transform();
    Transform& a1 = scene.CreateGameObject("A1", &a).Transform();
    Transform& other = scene.CreateGameObject("Other").Transform();
    EXPECT_EQ(ChildNames(root), "A B C");

    // Re-parenting always appends, even to the same parent: that is how a list is re-ordered.
    EXPECT_TRUE(a.SetParent(&root));
    EXPECT_EQ(ChildNames(root), "B C A");
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    EXPECT_TRUE(b.SetParent(&other, false));
    EXPECT_EQ(ChildNames(root), "C A");
    // Taking B out closes the gap: C moves from index 1 to 0, so an index remembered from before
    // is no longer right.
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    EXPECT_EQ(ChildNames(other), "B");

    struct Refusal {
        const char* name;
        Transform* object;
        Transform* parent;
    };
    // The last row has two levels between object and parent, so the check has to climb the whole
    // chain. Comparing only with the direct parent would let that loop through.
    const Refusal refusals[] = {
        {"under itself", &a, &a},
        {"under its child", &a, &a1},
        {"the root under its grandchild", &root, &a1},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Emptied for each row, so the count below is exactly one error for this refusal and not a
        // running total.
        log.Clear();
        const Transform* parentBefore = r.object->Parent();
        EXPECT_FALSE(r.object->SetParent(r.parent));
        EXPECT_EQ(r.object->Parent(), parentBefore);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    // The refusals must happen before anything is detached. An object taken out and put back would
    // land at the end of its list, or be missing from it.
    EXPECT_EQ(ChildNames(root), "C A");
    EXPECT_EQ(ChildNames(a), "A1");
    EXPECT_TRUE(a1.IsChildOf(root));
    // An object counts as a child of itself, so callers that mean strict descent have to exclude
    // that case.
    EXPECT_TRUE(a1.IsChildOf(a1));
    EXPECT_FALSE(root.IsChildOf(a1));
    EXPECT_EQ(&a1.Root(), &root);
}

// The index is the place the object ends up in, counted without it. For index 2, taking B out of A
// B C D leaves A C D, and inserting at 2 gives A C B D. Values outside the list go to the nearest
// end: 99 to the back, -3 to the front.
TEST(Transform, SiblingIndexMovesWithinTheParentAndClamps) {
    struct Case {
        const char* name;
        std::function<void(Transform& b)> move;
        std::string order;
    };
    const Case cases[] = {
        {"to the front", [](Transform& b) { b.SetAsFirstSibling(); }, "B A C D"},
        {"to the back", [](Transform& b) { b.SetAsLastSibling(); }, "A C D B"},
        {"to index 2", [](Transform& b) { b.SetSiblingIndex(2); }, "A C B D"},
        {"past the end", [](Transform& b) { b.SetSiblingIndex(99); }, "A C D B"},
        {"before the start", [](Transform& b) { b.SetSiblingIndex(-3); }, "B A C D"},
        {"where it is", [](Transform& b) { b.SetSiblingIndex(1); }, "A B C D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Transform& parent = scene.CreateGameObject("P").Transform();
        Transform* b = nullptr;
        for (const char* name : {"A", "B", "C", "D"}) {
            Transform& t = scene.CreateGameObject(name, &parent).Transform();
            if (std::string(name) == "B") b = &t;
        }
        c.move(*b);
        EXPECT_EQ(ChildNames(parent), c.order);

        // Roots order the same way.
        Scene roots;
        Transform* rootB = nullptr;
        for (const char* name : {"A", "B", "C", "D"}) {
            Transform& t = roots.CreateGameObject(name).Transform();
            if (std::string(name) == "B") rootB = &t;
        }
        // The same move now acts on an object without a parent, so the order is read from the
        // scene's root list instead of a parent's children.
        c.move(*rootB);
        std::string rootOrder;
        for (const GameObject* root : roots.Roots())
            rootOrder += (rootOrder.empty() ? "" : " ") + root->Name();
        EXPECT_EQ(rootOrder, c.order);
    }
}

// Two objects share the name Close at different depths, so a search that went deeper than the path
// says would return the wrong one.
TEST(Transform, FindFollowsDirectChildrenByName) {
    Scene scene;
    Transform& window = scene.CreateGameObject("Window").Transform();
    Transform& buttons = scene.CreateGameObject("Buttons", &window).Transform();
    Transform& close = scene.CreateGameObject("Close", &buttons).Transform();
    scene.CreateGameObject("Close", &window);  // a same-named object higher up is not on the path
    close.GameObject().SetActive(false);       // inactive children are found too
    struct Case {
        const char* path;
        const Transform* expected;
    };
    // The path starts below the window, so the window's own name does not match. Names are
    // compared with case, and a doubled, leading or trailing slash makes the lookup fail instead
    // of being ignored.
    const Case cases[] = {
        {"Buttons", &buttons},     {"Buttons/Close", &close},   {"", &window},         {"Close", window.GetChild(1)},
        {"Buttons/Open", nullptr}, {"Buttons//Close", nullptr}, {"/Buttons", nullptr}, {"Buttons/", nullptr},
        {"buttons", nullptr},      {"Window/Buttons", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(window.FindByPath(c.path), c.expected);
    }
    EXPECT_EQ(window.Find("Buttons"), &buttons);
    EXPECT_EQ(window.Find("Close"), window.GetChild(1));  // direct children only
    // The window has two children, at indexes 0 and 1. An index off either end gives null, unlike
    // SetSiblingIndex, which clamps.
    EXPECT_EQ(window.GetChild(2), nullptr);
    EXPECT_EQ(window.GetChild(-1), nullptr);
}

}  // namespace transform_tests
