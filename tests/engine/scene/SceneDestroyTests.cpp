/*
 * Checks how a scene takes down objects and components, at once or at the end of a frame, and what
 * code still holding them sees afterwards. Probes write their callbacks to a journal, and their
 * hooks let a test destroy, re-parent or create from inside a callback. A test discards the
 * journal's set-up lines with Take, makes its request, and compares the text that follows with the
 * expected teardown. Refs show when an object counts as dead, while the scene's object and
 * pending-free counts show that death and the release of memory are separate steps. RunFrame
 * brings deferred requests due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixtures.h"
#include "engine/scene/Transform.h"

namespace scene_destroy_tests {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Transform;
using scene_fixtures::Journal;
using scene_fixtures::Probe;
using scene_fixtures::RunFrame;

TEST(SceneDestroy, DestroyImmediateKillsEveryRefAtOnceAndFreesMemoryAtTheEndOfTheFrame) {
    Scene scene;
    Journal journal;
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& parent = scene.CreateGameObject("P", &root.Transform());
    GameObject& child = scene.CreateGameObject("C", &parent.Transform());
    Probe& parentProbe = parent.AddComponent<Probe>(&journal);
    child.AddComponent<Probe>(&journal);
    journal.Take();
    const std::size_t objectsBefore = scene.ObjectCount();

    const Ref<GameObject> toParent(&parent);
    const Ref<GameObject> toChild(&child);
    const Ref<Probe> toProbe(&parentProbe);
    const Ref<Transform> toChildTransform(&child.Transform());
    // Runs in the middle of DestroyImmediate, after the whole subtree was disabled and before the
    // refs are cleared, so links up and down the hierarchy can still be followed here.
    parentProbe.onDestroy = [&](Probe& p) {
        // Inside OnDestroy the dying objects are still whole.
        EXPECT_TRUE(toChild);
        EXPECT_EQ(p.Transform().Parent(), &root.Transform());
    };

    scene.DestroyImmediate(parent);
    // The subtree is walked twice, parent before child each time: first to disable, then to
    // destroy. There is no Start line because no frame has run.
    EXPECT_EQ(journal.Take(), "P.OnDisable C.OnDisable P.OnDestroy C.OnDestroy");
    EXPECT_FALSE(toParent);
    EXPECT_FALSE(toChild);
    EXPECT_FALSE(toProbe);
    EXPECT_FALSE(toChildTransform);
    EXPECT_EQ(root.Transform().ChildCount(), 0);
    EXPECT_EQ(scene.ObjectCount(), objectsBefore - 2);
    // The count is by game object: P and C make two, though each also brings a transform and a
    // probe.
    EXPECT_EQ(scene.PendingFreeCount(), 2u);
    // The memory is still there for code that held a raw pointer during this frame.
    EXPECT_EQ(parent.Name(), "P");
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_FALSE(parent.ActiveInHierarchy());

    scene.EndOfFrame(0.0f);
    EXPECT_EQ(scene.PendingFreeCount(), 0u);
    EXPECT_FALSE(toParent);
    scene.DestroyImmediate(root);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneDestroy, ACallbackHoldingARawPointerSurvivesTheDestroyItCauses) {
    Scene scene;
    Journal journal;
    GameObject& victim = scene.CreateGameObject("Victim");
    victim.AddComponent<Probe>(&journal, "", true);
    Probe& killer = scene.CreateGameObject("Killer").AddComponent<Probe>(&journal, "", true);
    // Gets the Start lines out of the way before the hook is set, so the later frames hold just
    // updates and the teardown.
    RunFrame(scene);
    journal.Take();

    const Ref<GameObject> guard(&victim);
    std::string seen;
    killer.onUpdate = [&](Probe&) {
        // The pointer is fetched before the destroy because the guard yields null afterwards. That
        // null is also what makes the hook return early in the next frame.
        GameObject* raw = guard.Get();
        if (raw == nullptr) return;
        scene.DestroyImmediate(*raw);
        seen = raw->Name();  // freed memory here would be caught by the address sanitizer
        raw->Transform().SetLocalPosition({1, 2, 3});
    };
    RunFrame(scene);
    EXPECT_EQ(seen, "Victim");
    // Victim was created first and so still gets its update; its teardown lines then fall inside
    // Killer's update, because the probe notes the callback before running its hook.
    EXPECT_EQ(journal.Take(), "Victim.Update Killer.Update Victim.OnDisable Victim.OnDestroy");
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "Killer.Update");
}

// A request made in frame 1; the table says after which frame's end the object is gone (0: never).
TEST(SceneDestroy, DelayedDestroysCountTheScaledTimeOfTheFramesAfterTheRequest) {
    struct Case {
        const char* name;
        float delay;
        float deltaTime;
        // Zero matches the starting value of goneAfter, which stays when the loop runs out of
        // frames.
        int goneAfterFrame;
    };
    // The end of the requesting frame adds nothing to the elapsed time. At 1/60 a delay of 0.05
    // needs frames 2, 3 and 4, so the object goes after frame 4; a delay of 0.04 has reached about
    // 0.033 after frame 3 and also waits for frame 4.
    const Case cases[] = {
        {"no delay: the end of the same frame", 0.0f, 1.0f / 60.0f, 1},
        {"a negative delay acts as none", -1.0f, 1.0f / 60.0f, 1},
        {"one frame", 1.0f / 60.0f, 1.0f / 60.0f, 2},
        {"three frames", 0.05f, 1.0f / 60.0f, 4},
        {"a delay between two frame ends waits for the later", 0.04f, 1.0f / 60.0f, 4},
        {"a second at 60 frames a second", 1.0f, 1.0f / 60.0f, 61},
        {"sums that round just below the delay", 0.3f, 0.1f, 4},
        {"half a second at a tenth", 0.5f, 0.1f, 6},
        {"time scale zero holds it", 0.05f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Journal journal;
        GameObject& doomed = scene.CreateGameObject("Doomed");
        Probe& requester = scene.CreateGameObject("Requester").AddComponent<Probe>(&journal, "", true);
        bool asked = false;
        requester.onUpdate = [&](Probe&) {
            if (asked) return;
            asked = true;
            scene.Destroy(doomed, c.delay);
        };
        const Ref<GameObject> ref(&doomed);
        int goneAfter = 0;
        // Stops at the first frame whose end cleared the ref. The limit of 200 lies well past the
        // longest expected wait of 61 frames.
        for (int frame = 1; frame <= 200 && goneAfter == 0; ++frame) {
            RunFrame(scene, c.deltaTime);
            if (!ref) goneAfter = frame;
        }
        EXPECT_EQ(goneAfter, c.goneAfterFrame);
    }
}

TEST(SceneDestroy, DestroyingTwiceOrSomethingDeadIsHarmless) {
    struct Case {
        const char* name;
        std::function<void(Scene&, GameObject&)> destroy;
        std::string expected;
    };
    const Case cases[] = {
        {"twice at once",
         [](Scene& s, GameObject& o) {
             s.DestroyImmediate(o);
             s.DestroyImmediate(o);
         },
         "O.OnDisable O.OnDestroy"},
        {"at the end of the frame, then at once",
         [](Scene& s, GameObject& o) {
             s.Destroy(o);
             s.DestroyImmediate(o);
         },
         "O.OnDisable O.OnDestroy"},
        {"with a delay and without: the first due wins",
         [](Scene& s, GameObject& o) {
             // The half second would last about 30 frames, but the second request is due at the
             // first frame's end. That frame still runs its starts before the destroy, hence the
             // Start line.
             s.Destroy(o, 0.5f);
             s.Destroy(o);
         },
         "O.Start O.OnDisable O.OnDestroy"},
        {"the object and then its component",
         [](Scene& s, GameObject& o) {
             // The pointer is taken while the object lives; the two calls on the dead component
             // rely on its memory being kept until the end of the frame.
             Probe* probe = o.GetComponent<Probe>();
             s.DestroyImmediate(o);
             s.DestroyImmediate(*probe);
             s.Destroy(*probe);
         },
         "O.OnDisable O.OnDestroy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Journal journal;
        GameObject& object = scene.CreateGameObject("O");
        object.AddComponent<Probe>(&journal);
        journal.Take();
        c.destroy(scene, object);
        // 40 frames at 1/60 come to about 0.67 seconds, so the time of the leftover 0.5 second
        // request also passes here, and it must do nothing.
        for (int frame = 0; frame < 40; ++frame)
            RunFrame(scene);
        EXPECT_EQ(journal.Take(), c.expected);
        EXPECT_EQ(scene.ObjectCount(), 0u);
        EXPECT_EQ(scene.PendingFreeCount(), 0u);
    }
}

TEST(SceneDestroy, DestroyingAComponentLeavesTheRestOfTheObject) {
    Scene scene;
    Journal journal;
    engine::CapturingLogSink log;
    engine::ScopedLogSink capture(log);
    GameObject& object = scene.CreateGameObject("O");
    Probe& first = object.AddComponent<Probe>(&journal, "a", true);
    Probe& second = object.AddComponent<Probe>(&journal, "b", true);
    RunFrame(scene);
    journal.Take();

    scene.Destroy(second);
    // The transform counts as a component, so two probes make three. The request is deferred, so
    // the count has not changed yet.
    EXPECT_EQ(object.ComponentCount(), 3);
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "O/a.Update O/b.Update O/b.OnDisable O/b.OnDestroy");
    EXPECT_EQ(object.ComponentCount(), 2);
    EXPECT_EQ(object.GetComponent<Probe>(), &first);

    const Ref<Probe> toFirst(&first);
    scene.DestroyImmediate(first);
    EXPECT_EQ(journal.Take(), "O/a.OnDisable O/a.OnDestroy");
    EXPECT_FALSE(toFirst);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "");

    // The transform goes only with its object.
    scene.Destroy(object.Transform());
    scene.DestroyImmediate(object.Transform());
    RunFrame(scene);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(object.Transform().IsAlive());
}

TEST(SceneDestroy, OnlyWokenComponentsHearOnDestroyAndOnlyEnabledOnesOnDisable) {
    Scene scene;
    Journal journal;
    GameObject& asleep = scene.CreateGameObject("Asleep");
    // Switched off before the probe is added, so the probe never wakes.
    asleep.SetActive(false);
    asleep.AddComponent<Probe>(&journal);
    GameObject& disabled = scene.CreateGameObject("Disabled");
    // This probe is added to an active object, so it wakes and is enabled, then gets its OnDisable
    // here and must not get a second one on destroy.
    disabled.AddComponent<Probe>(&journal).SetEnabled(false);
    journal.Take();

    scene.DestroyImmediate(asleep);
    EXPECT_EQ(journal.Take(), "");
    scene.DestroyImmediate(disabled);
    EXPECT_EQ(journal.Take(), "Disabled.OnDestroy");
}

TEST(SceneDestroy, CallbacksOfADyingSubtreeCanLeaveButNothingCanJoinIt) {
    Scene scene;
    Journal journal;
    engine::CapturingLogSink log;
    engine::ScopedLogSink capture(log);
    GameObject& parent = scene.CreateGameObject("P");
    GameObject& leaver = scene.CreateGameObject("Leaver", &parent.Transform());
    GameObject& stayer = scene.CreateGameObject("Stayer", &parent.Transform());
    Probe& parentProbe = parent.AddComponent<Probe>(&journal);
    leaver.AddComponent<Probe>(&journal);
    stayer.AddComponent<Probe>(&journal);
    journal.Take();

    GameObject* madeInOnDestroy = nullptr;
    // While the subtree is being disabled, a child may still be lifted out; it then survives.
    parentProbe.onDisable = [&](Probe&) { leaver.Transform().SetParent(nullptr); };
    // Once OnDestroy runs, nothing can leave or arrive.
    parentProbe.onDestroy = [&](Probe&) {
        EXPECT_FALSE(stayer.Transform().SetParent(nullptr));
        madeInOnDestroy = &scene.CreateGameObject("Late", &parent.Transform());
    };
    const Ref<GameObject> toLeaver(&leaver);
    const Ref<GameObject> toStayer(&stayer);
    scene.DestroyImmediate(parent);

    // Leaver has no OnDisable line: P's hook moved it to the root before its turn came, so it
    // never stopped being active.
    EXPECT_EQ(journal.Take(), "P.OnDisable Stayer.OnDisable P.OnDestroy Stayer.OnDestroy");
    EXPECT_TRUE(toLeaver);
    EXPECT_TRUE(leaver.ActiveInHierarchy());
    EXPECT_EQ(leaver.Transform().Parent(), nullptr);
    EXPECT_FALSE(toStayer);
    ASSERT_NE(madeInOnDestroy, nullptr);
    EXPECT_TRUE(madeInOnDestroy->IsAlive());
    EXPECT_EQ(madeInOnDestroy->Transform().Parent(), nullptr);  // made a root instead
    // One error for the refused move of Stayer and one for the refused parent of Late.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(SceneDestroy, AnotherScenesObjectsAreRefused) {
    Scene home;
    Scene other;
    engine::CapturingLogSink log;
    engine::ScopedLogSink capture(log);
    GameObject& stranger = other.CreateGameObject("Stranger");
    Journal journal;
    Probe& probe = stranger.AddComponent<Probe>(&journal);
    home.CreateGameObject("Local");
    home.Destroy(stranger);
    home.DestroyImmediate(stranger);
    home.Destroy(probe);
    home.DestroyImmediate(probe);
    EXPECT_FALSE(home.CreateGameObject("Child").Transform().SetParent(&stranger.Transform()));
    RunFrame(home);
    EXPECT_TRUE(stranger.IsAlive());
    EXPECT_TRUE(probe.IsAlive());
    EXPECT_EQ(other.ObjectCount(), 1u);
    // Local and Child: the refused parent did not undo the creation of Child.
    EXPECT_EQ(home.ObjectCount(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
    other.DestroyImmediate(stranger);
    EXPECT_FALSE(stranger.IsAlive());
}

TEST(SceneDestroy, RefsOutliveTheScene) {
    Ref<GameObject> object;
    Ref<Component> component;
    {
        // The scene ends with this block while the refs live on outside it, so they must report
        // the death without a scene to ask.
        Scene scene;
        Journal journal;
        GameObject& o = scene.CreateGameObject("O");
        object = &o;
        component = &o.AddComponent<Probe>(&journal);
        EXPECT_TRUE(object);
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
}

}  // namespace scene_destroy_tests
