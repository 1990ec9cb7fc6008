/*
 * Runs a scene frame by frame and compares the exact sequence of callbacks that Probe components
 * write to a shared Journal. The two flags given to AddComponent or Opt put a probe in the update
 * and the late-update pass, and the order of opting in is the order of updating. Taking the
 * journal also empties it, so an expectation covers what happened since the previous Take, and a
 * bare Take throws away the setup events. RunFrame plays a whole frame, except where a test calls
 * the scene's steps by hand to slip a component in between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixtures.h"
#include "engine/scene/Transform.h"

namespace scene_update_tests {

using engine::GameObject;
using engine::Scene;
using scene_fixtures::Journal;
using scene_fixtures::Probe;
using scene_fixtures::RunFrame;

// B and C opt in as they are added and A only afterwards, so the update order is B, C, A while the
// starts keep A, B, C. Late updates wait until every update has run, which puts B.LateUpdate last.
TEST(SceneUpdate, UpdatesRunInOptInOrderNotCreationOrder) {
    Scene scene;
    Journal journal;
    Probe& a = scene.CreateGameObject("A").AddComponent<Probe>(&journal);
    Probe& b = scene.CreateGameObject("B").AddComponent<Probe>(&journal, "", true, true);
    scene.CreateGameObject("C").AddComponent<Probe>(&journal, "", true);
    a.Opt(true, false);  // A opts in last, so it updates last
    journal.Take();

    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "A.Start B.Start C.Start B.Update C.Update A.Update B.LateUpdate");
    b.Opt(false, false);
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "C.Update A.Update");
    b.Opt(true, true);  // opting in again goes to the end
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "C.Update A.Update B.Update B.LateUpdate");
    a.Opt(true, false);  // opting in twice keeps the place
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "C.Update A.Update B.Update B.LateUpdate");
    // UpdateCount would be 4 if the repeated Opt on A had added a second entry.
    EXPECT_EQ(scene.UpdateCount(), 3u);
}

// A, B and C update in that order; on frame 2, B's update does something to the others. The table gives
// what frames 2 and 3 look like.
TEST(SceneUpdate, ChangesMadeDuringTheUpdatePassTakeEffectSafely) {
    struct World {
        Scene scene;
        Journal journal;
        std::map<std::string, Probe*> probes;
    };
    struct Case {
        const char* name;
        std::function<void(World&)> action;
        std::string frame2;
        std::string frame3;
    };
    // What a change does to the current pass depends on when it takes effect. Immediate
    // destruction, disabling and deactivation write their callbacks in the middle of the pass and
    // cost a later probe its update, while Destroy lets C update first. Removing A or B from
    // behind the pass must not make it skip C.
    const Case cases[] = {
        {"destroys a later one at once", [](World& w) { w.scene.DestroyImmediate(w.probes["C"]->GameObject()); },
         "A.Update B.Update C.OnDisable C.OnDestroy", "A.Update B.Update"},
        {"destroys an earlier one at once", [](World& w) { w.scene.DestroyImmediate(w.probes["A"]->GameObject()); },
         "A.Update B.Update A.OnDisable A.OnDestroy C.Update", "B.Update C.Update"},
        {"destroys itself at once", [](World& w) { w.scene.DestroyImmediate(*w.probes["B"]); },
         "A.Update B.Update B.OnDisable B.OnDestroy C.Update", "A.Update C.Update"},
        {"destroys a later one at the end of the frame", [](World& w) { w.scene.Destroy(*w.probes["C"]); },
         "A.Update B.Update C.Update C.OnDisable C.OnDestroy", "A.Update B.Update"},
        {"disables a later one", [](World& w) { w.probes["C"]->SetEnabled(false); }, "A.Update B.Update C.OnDisable",
         "A.Update B.Update"},
        {"deactivates a later one's object", [](World& w) { w.probes["C"]->GameObject().SetActive(false); },
         "A.Update B.Update C.OnDisable", "A.Update B.Update"},
        {"creates a new one: it starts and updates next frame",
         [](World& w) { w.scene.CreateGameObject("D").AddComponent<Probe>(&w.journal, "", true); },
         "A.Update B.Update D.Awake D.OnEnable C.Update", "D.Start A.Update B.Update C.Update D.Update"},
        {"copies a later one", [](World& w) { w.scene.Instantiate(w.probes["C"]->GameObject(), nullptr, true, "C2"); },
         "A.Update B.Update C2.Awake C2.OnEnable C.Update", "C2.Start A.Update B.Update C.Update C2.Update"},
        {"re-opts itself: it moves to the end",
         [](World& w) {
             // Leaving and rejoining turns the order A, B, C into A, C, B. B's new place lies
             // ahead of the running pass, yet B must not update twice in frame 2.
             w.probes["B"]->Opt(false, false);
             w.probes["B"]->Opt(true, false);
         },
         "A.Update B.Update C.Update", "A.Update C.Update B.Update"},
        {"moves a later one under an inactive parent",
         [](World& w) {
             // Off carries no probe and C's own flags are not touched, so the single C.OnDisable
             // comes from the inactive parent alone.
             GameObject& off = w.scene.CreateGameObject("Off");
             off.SetActive(false);
             w.probes["C"]->Transform().SetParent(&off.Transform());
         },
         "A.Update B.Update C.OnDisable", "A.Update B.Update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        for (const char* name : {"A", "B", "C"})
            w.probes[name] = &w.scene.CreateGameObject(name).AddComponent<Probe>(&w.journal, "", true);
        // This frame uses up the starts of A, B and C, so the expected texts hold no Start for
        // them.
        RunFrame(w.scene);
        w.journal.Take();
        // Keeps the action to frame 2. Without it, frame 3 would run the action again and, for
        // instance, create a second D.
        bool acted = false;
        w.probes["B"]->onUpdate = [&](Probe&) {
            if (acted) return;
            acted = true;
            c.action(w);
        };
        RunFrame(w.scene);
        EXPECT_EQ(w.journal.Take(), c.frame2);
        RunFrame(w.scene);
        EXPECT_EQ(w.journal.Take(), c.frame3);
    }
}

TEST(SceneUpdate, NoUpdateBeforeStartEvenWhenAddedAfterTheStartStep) {
    Scene scene;
    Journal journal;
    const float dt = 1.0f / 60.0f;
    // Nothing is waiting to start yet, so this frame's start step is already over when X appears.
    scene.RunPendingStarts();
    // Added between the start step and the updates (as a trigger callback would): it waits a frame.
    scene.CreateGameObject("X").AddComponent<Probe>(&journal, "", true, true);
    // X has opted in to both passes but has not started, so both must pass it over. Awake and
    // OnEnable come from adding the component and do not wait for a frame.
    scene.RunUpdates(dt);
    scene.RunLateUpdates();
    scene.EndOfFrame(dt);
    EXPECT_EQ(journal.Take(), "X.Awake X.OnEnable");
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "X.Start X.Update X.LateUpdate");
}

// The moment of the latest enabling decides, not creation. Second gives up its early place by
// being disabled, and Later queues when its object is activated, so the order is First, Later,
// Second. No probe here opts in to updates, which leaves the frames with little but starts.
TEST(SceneUpdate, StartsRunInTheOrderComponentsWereEnabled) {
    Scene scene;
    Journal journal;
    GameObject& later = scene.CreateGameObject("Later");
    later.SetActive(false);
    later.AddComponent<Probe>(&journal);
    Probe& second = scene.CreateGameObject("Second").AddComponent<Probe>(&journal);
    second.SetEnabled(false);
    scene.CreateGameObject("First").AddComponent<Probe>(&journal);
    later.SetActive(true);
    second.SetEnabled(true);
    // A start that enables another: that one starts on the following frame.
    Probe& chained = scene.CreateGameObject("Chained").AddComponent<Probe>(&journal);
    chained.SetEnabled(false);
    // Runs inside the start step. Chained gets its OnEnable at once, but its Start is held back so
    // that the running step does not grow.
    second.onStart = [&](Probe&) { chained.SetEnabled(true); };
    journal.Take();

    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "First.Start Later.Start Second.Start Chained.OnEnable");
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "Chained.Start");
    RunFrame(scene);
    EXPECT_EQ(journal.Take(), "");
}

}  // namespace scene_update_tests
