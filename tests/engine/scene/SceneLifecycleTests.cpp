/*
 * Checks which callbacks a component receives, and in what order, as its object is created,
 * copied, switched on and off or re-parented. A World keeps a scene, a journal and lookups by
 * name; a case is a list of steps run on one World, and the journal is emptied after each step so
 * that its text belongs to that step alone. The second test goes through the combinations of
 * active flags on a three-level hierarchy and checks flags, callbacks and updates against one
 * another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixtures.h"
#include "engine/scene/Transform.h"

namespace scene_lifecycle_tests {

using engine::GameObject;
using engine::Scene;
using scene_fixtures::Journal;
using scene_fixtures::Probe;
using scene_fixtures::RunFrame;

struct World {
    Scene scene;
    Journal journal;
    std::map<std::string, GameObject*> objects;
    // Steps index this map directly, and std::map would insert a null pointer for an unknown name,
    // so a step must use a name that Make has stored.
    std::map<std::string, Probe*> probes;

    // Sets the active flag before adding the probe, so a probe on an inactive object stays asleep
    // and writes nothing. The parent has to be made first, because its name is looked up with at,
    // which throws for an unknown one.
    GameObject& Make(const std::string& name, const std::string& parent = {}, bool active = true,
                     bool wantUpdate = false) {
        GameObject& object = scene.CreateGameObject(name, parent.empty() ? nullptr : &objects.at(parent)->Transform());
        object.SetActive(active);
        probes[name] = &object.AddComponent<Probe>(&journal, std::string(), wantUpdate);
        objects[name] = &object;
        return object;
    }
    GameObject& operator[](const std::string& name) { return *objects.at(name); }
};

struct Step {
    const char* what;
    std::function<void(World&)> act;
    std::string expected;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Has the signature of Step::act, so the tables can name it in place of a lambda.
void Frame(World& w) {
    RunFrame(w.scene);
}

TEST(SceneLifecycle, CallbacksRunInTheirOrderForEveryWayAnObjectComesAlive) {
    const std::vector<Case> cases = {
        {"added to an active object: wakes at once, starts on the next frame",
         {{"add", [](World& w) { w.Make("A", {}, true, true); }, "A.Awake A.OnEnable"},
          {"frame", Frame, "A.Start A.Update"},
          {"frame", Frame, "A.Update"}}},
        {"disabled before its first frame: no start until enabled again",
         {{"add", [](World& w) { w.Make("A", {}, true, true); }, "A.Awake A.OnEnable"},
          {"disable", [](World& w) { w.probes["A"]->SetEnabled(false); }, "A.OnDisable"},
          {"frame", Frame, ""},
          {"enable", [](World& w) { w.probes["A"]->SetEnabled(true); }, "A.OnEnable"},
          {"frame", Frame, "A.Start A.Update"}}},
        {"disabled on an inactive object: wakes on activation without being enabled",
         {{"add", [](World& w) { w.Make("A", {}, false).GetComponent<Probe>()->SetEnabled(false); }, ""},
          {"activate", [](World& w) { w["A"].SetActive(true); }, "A.Awake"},
          {"frame", Frame, ""},
          {"enable", [](World& w) { w.probes["A"]->SetEnabled(true); }, "A.OnEnable"},
          {"frame", Frame, "A.Start"}}},
        {"active copy of an inactive template",
         {{"template",
           [](World& w) {
               // C is active by its own flag and sleeps only because T is inactive, so an active
               // copy of T wakes both.
               w.Make("T", {}, false);
               w.Make("C", "T");
           },
           ""},
          {"copy", [](World& w) { w.scene.Instantiate(w["T"], nullptr, true, "Copy"); },
           "Copy.Awake Copy.OnEnable C.Awake C.OnEnable"},
          {"frame", Frame, "Copy.Start C.Start"},
          {"frame", Frame, ""}}},
        {"inactive copy: wakes when first activated",
         {{"template",
           [](World& w) {
               // The copy gets no new name and so writes T in the journal, though the map knows it
               // as Copy. The template stays inactive and adds no lines of its own.
               w.Make("T", {}, false);
               w.Make("C", "T");
           },
           ""},
          {"copy", [](World& w) { w.objects["Copy"] = w.scene.Instantiate(w["T"], nullptr, false); }, ""},
          {"frame", Frame, ""},
          {"activate", [](World& w) { w["Copy"].SetActive(true); }, "T.Awake T.OnEnable C.Awake C.OnEnable"},
          {"frame", Frame, "T.Start C.Start"},
          {"deactivate", [](World& w) { w["Copy"].SetActive(false); }, "T.OnDisable C.OnDisable"},
          {"reactivate", [](World& w) { w["Copy"].SetActive(true); }, "T.OnEnable C.OnEnable"}}},
        {"an inactive child inside an active copy stays asleep",
         {{"template",
           [](World& w) {
               w.Make("T", {}, false);
               w.Make("C", "T", false);
           },
           ""},
          {"copy", [](World& w) { w.objects["Copy"] = w.scene.Instantiate(w["T"], nullptr, true); },
           "T.Awake T.OnEnable"},
          {"activate the child", [](World& w) { w["Copy"].Transform().GetChild(0)->GameObject().SetActive(true); },
           "C.Awake C.OnEnable"}}},
        {"re-parented under an inactive root and back",
         {{"make",
           [](World& w) {
               w.Make("Off", {}, false);
               // Wants updates, so the frames show them stop under the inactive root and resume
               // afterwards, without a second Start.
               w.Make("X", {}, true, true);
           },
           "X.Awake X.OnEnable"},
          {"frame", Frame, "X.Start X.Update"},
          {"under the inactive root", [](World& w) { w["X"].Transform().SetParent(&w["Off"].Transform()); },
           "X.OnDisable"},
          {"frame", Frame, ""},
          {"back to the root", [](World& w) { w["X"].Transform().SetParent(nullptr); }, "X.OnEnable"},
          {"frame", Frame, "X.Update"}}},
        {"never woken, then re-parented under an active object",
         {{"make",
           [](World& w) {
               w.Make("Off", {}, false);
               // Y has never been woken, so moving it under an active object brings Awake and
               // OnEnable together. On was enabled earlier, and its Start comes first.
               w.Make("Y", "Off");
               w.Make("On");
           },
           "On.Awake On.OnEnable"},
          {"move", [](World& w) { w["Y"].Transform().SetParent(&w["On"].Transform(), false); }, "Y.Awake Y.OnEnable"},
          {"frame", Frame, "On.Start Y.Start"}}},
        {"an awake that deactivates its own object is never enabled",
         {{"template",
           [](World& w) {
               w.Make("T", {}, false);
               w.Make("C", "T");
               // The hook is copied with the probe and acts on the probe it is handed, so it
               // switches off the copy and not the template. Awake has then been spent: the later
               // activation goes straight to OnEnable for T, while C wakes for the first time.
               w.probes["T"]->onAwake = [](Probe& p) { p.GameObject().SetActive(false); };
           },
           ""},
          {"copy", [](World& w) { w.objects["Copy"] = w.scene.Instantiate(w["T"], nullptr, true); }, "T.Awake"},
          {"frame", Frame, ""},
          {"activate", [](World& w) { w["Copy"].SetActive(true); }, "T.OnEnable C.Awake C.OnEnable"}}},
        {"a parent deactivated and reactivated around an inactive child",
         {{"make",
           [](World& w) {
               w.Make("P");
               w.Make("C", "P");
           },
           "P.Awake P.OnEnable C.Awake C.OnEnable"},
          {"parent off", [](World& w) { w["P"].SetActive(false); }, "P.OnDisable C.OnDisable"},
          {"child off under an inactive parent", [](World& w) { w["C"].SetActive(false); }, ""},
          {"parent on", [](World& w) { w["P"].SetActive(true); }, "P.OnEnable"},
          {"child on", [](World& w) { w["C"].SetActive(true); }, "C.OnEnable"},
          {"child on again", [](World& w) { w["C"].SetActive(true); }, ""}}},
        {"a component added during another's awake wakes inside that call",
         {{"make",
           [](World& w) {
               w.Make("T", {}, false);
               // The late probe wakes and is enabled before T's own OnEnable, because adding it
               // happens inside T's Awake. It is enabled first and also starts first.
               w.probes["T"]->onAwake = [&w](Probe& p) { p.GameObject().AddComponent<Probe>(&w.journal, "late"); };
           },
           ""},
          {"activate", [](World& w) { w["T"].SetActive(true); }, "T.Awake T/late.Awake T/late.OnEnable T.OnEnable"},
          {"frame", Frame, "T/late.Start T.Start"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            step.act(world);
            EXPECT_EQ(world.journal.Take(), step.expected);
        }
    }
}

TEST(SceneLifecycle, ActiveInHierarchyNeedsEveryAncestorActive) {
    // Each of the three low bits is one level's flag. With flags 5 the root and leaf are on and
    // the middle is off, so the leaf must be inactive in the hierarchy while its own flag stays
    // on.
    for (int flags = 0; flags < 8; ++flags) {
        const bool rootActive = (flags & 1) != 0;
        const bool midActive = (flags & 2) != 0;
        const bool leafActive = (flags & 4) != 0;
        SCOPED_TRACE(testing::Message() << "root " << rootActive << ", mid " << midActive << ", leaf " << leafActive);
        World w;
        w.Make("Root");
        w.Make("Mid", "Root");
        w.Make("Leaf", "Mid");
        // Change the leaf first and the root last, so each change happens under the others' final state.
        w["Leaf"].SetActive(leafActive);
        w["Mid"].SetActive(midActive);
        w["Root"].SetActive(rootActive);
        EXPECT_EQ(w["Root"].ActiveInHierarchy(), rootActive);
        EXPECT_EQ(w["Mid"].ActiveInHierarchy(), rootActive && midActive);
        EXPECT_EQ(w["Leaf"].ActiveInHierarchy(), rootActive && midActive && leafActive);
        EXPECT_EQ(w["Leaf"].ActiveSelf(), leafActive);
        EXPECT_EQ(w.probes["Leaf"]->IsActiveAndEnabled(), rootActive && midActive && leafActive);

        // The callbacks agree with the flags: the leaf's last word is OnEnable exactly when it is active.
        const std::vector<std::string>& lines = w.journal.lines;
        std::string lastLeaf;
        for (const std::string& line : lines) {
            // A match at position 0 is a prefix test. Take is not used here, so the list runs from
            // Make onwards and the last match wins.
            if (line.rfind("Leaf.", 0) == 0) lastLeaf = line;
        }
        EXPECT_EQ(lastLeaf == "Leaf.OnEnable", rootActive && midActive && leafActive) << lastLeaf;
        // And updates follow the same rule.
        w.probes["Leaf"]->Opt(true, false);
        // Updates are switched on only now, after the flags are set. The check asks for more than
        // zero, so it does not depend on which of the two frames delivers the first one.
        RunFrame(w.scene);
        RunFrame(w.scene);
        EXPECT_EQ(w.probes["Leaf"]->updates > 0, rootActive && midActive && leafActive);
    }
}

}  // namespace scene_lifecycle_tests
