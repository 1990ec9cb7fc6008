/*
 * Checks what an instantiated copy takes from its source and what it leaves behind. Garage builds
 * an inactive template whose CarView points at things inside the template, at an object outside it
 * and at itself. VisitRefs hands those fields to a visitor, so that the inside ones can be turned
 * towards the copy's own objects. Further tests copy an already modified copy, ask for copies that
 * must be refused, and follow the order in which copied probes update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/MathExpect.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixtures.h"
#include "engine/scene/Transform.h"

namespace scene_instantiate_tests {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::RefVisitor;
using engine::Scene;
using engine::Transform;
using math_expect::Near;

class GunView : public engine::ComponentOf<GunView> {
public:
    // Differs from the 1 set on a live copy below, so a copy made from defaults rather than from
    // the source's state would show.
    int ammo = 5;
};

class CarView : public engine::ComponentOf<CarView> {
public:
    // Inside a component, GameObject and Transform name its accessors, so the types are spelled in full.
    Ref<engine::GameObject> body;
    Ref<Component> gun;
    Ref<engine::GameObject> target;
    // A plain pointer has to be remapped just like a Ref; otherwise the copy would keep pointing
    // at the source's transform.
    engine::Transform* cachedBody = nullptr;
    std::vector<Ref<engine::Transform>> wheels;
    Ref<CarView> self;
    int speed = 0;
    engine::Event<int> Hit;

    // Lists the fields that refer to engine objects, the raw pointer and the vector included. The
    // visitor may replace what a field points at; speed is plain data and Hit holds listeners, so
    // neither appears.
    void VisitRefs(RefVisitor& visitor) override {
        visitor(body);
        visitor(gun);
        visitor(target);
        visitor(cachedBody);
        visitor(wheels);
        visitor(self);
    }
};

// Derives from Component directly and answers Clone with null, which makes Instantiate leave it
// out of the copy and log an error.
class Uncopyable : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

// Templates (inactive)
//   Car [CarView]
//     Body
//     Gun [GunView]
//     Wheels
//       W1
//       W2
// Street (outside the template)
struct Garage {
    // Members are initialised in the order of declaration, so the scene must come first, a parent
    // before its children, and an object before the component added to it.
    Scene scene;
    GameObject& templates = scene.CreateGameObject("Templates");
    GameObject& car = scene.CreateGameObject("Car", &templates.Transform());
    GameObject& body = scene.CreateGameObject("Body", &car.Transform());
    GameObject& gun = scene.CreateGameObject("Gun", &car.Transform());
    GameObject& wheels = scene.CreateGameObject("Wheels", &car.Transform());
    GameObject& w1 = scene.CreateGameObject("W1", &wheels.Transform());
    GameObject& w2 = scene.CreateGameObject("W2", &wheels.Transform());
    GameObject& street = scene.CreateGameObject("Street");
    CarView& view = car.AddComponent<CarView>();
    GunView& gunView = gun.AddComponent<GunView>();

    Garage() {
        templates.SetActive(false);
        view.body = &body;
        view.gun = &gunView;
        view.target = &street;
        view.cachedBody = &body.Transform();
        // The third wheel lies outside the template, so one vector holds both refs to remap and a
        // ref to keep.
        view.wheels = {&w1.Transform(), &w2.Transform(), &street.Transform()};
        view.self = &view;
    }
};

TEST(SceneInstantiate, ReferencesIntoTheCopyAreRemappedAndOutsideOnesKept) {
    Garage g;
    int sourceHits = 0;
    g.view.Hit.Subscribe([&](int) { ++sourceHits; });
    GameObject* copy = g.scene.Instantiate(g.car, nullptr, true);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &g.car);
    CarView& copied = *copy->GetComponent<CarView>();
    Transform& t = copy->Transform();

    struct Case {
        const char* field;
        const engine::Object* actual;
        const engine::Object* expected;
    };
    const Case cases[] = {
        {"body", copied.body.Get(), &t.Find("Body")->GameObject()},
        {"gun", copied.gun.Get(), t.Find("Gun")->GameObject().GetComponent<GunView>()},
        {"target outside", copied.target.Get(), &g.street},
        {"raw pointer", copied.cachedBody, t.Find("Body")},
        {"first wheel", copied.wheels[0].Get(), t.FindByPath("Wheels/W1")},
        {"second wheel", copied.wheels[1].Get(), t.FindByPath("Wheels/W2")},
        {"wheel outside", copied.wheels[2].Get(), &g.street.Transform()},
        {"self", copied.self.Get(), &copied},
        {"source body untouched", g.view.body.Get(), &g.body},
        {"source gun untouched", g.view.gun.Get(), &g.gunView},
        {"source self untouched", g.view.self.Get(), &g.view},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.actual, c.expected);
    }
    // Every copied object is new.
    EXPECT_NE(t.Find("Body"), &g.body.Transform());
    EXPECT_NE(copied.gun.Get(), &g.gunView);
    // The copy's event has no subscribers: raising it does not reach the source's listener.
    EXPECT_EQ(copied.Hit.Count(), 0u);
    copied.Hit.Invoke(1);
    EXPECT_EQ(sourceHits, 0);
    // Proves that the listener works, so the zero above was not just a dead subscription.
    g.view.Hit.Invoke(1);
    EXPECT_EQ(sourceHits, 1);
}

TEST(SceneInstantiate, ACopyOfALiveModifiedObjectKeepsItsModifications) {
    Garage g;
    GameObject& live = *g.scene.Instantiate(g.car, nullptr, true, "LiveCar");
    CarView& liveView = *live.GetComponent<CarView>();
    liveView.speed = 42;
    live.Transform().Find("Gun")->GameObject().GetComponent<GunView>()->ammo = 1;
    // The ref to the body is remapped by object and not by name, so it must find the renamed child
    // in the copy as well.
    live.Transform().Find("Body")->GameObject().SetName("DentedBody");
    live.Transform().Find("Wheels")->GameObject().SetActive(false);
    live.Transform().Find("Gun")->GameObject().SetLayer(9);
    live.Transform().SetLocalPosition({1, 2, 3});
    live.Transform().SetLocalEulerAngles({0, 90, 0});
    live.Transform().SetLocalScale({2, 2, 2});
    liveView.SetEnabled(false);
    g.scene.CreateGameObject("Flag", &live.Transform());

    GameObject& parent = g.scene.CreateGameObject("Parking");
    parent.Transform().SetPosition({100, 0, 0});
    GameObject& copy = *g.scene.Instantiate(live, &parent.Transform(), true);
    Transform& t = copy.Transform();

    EXPECT_EQ(copy.Name(), "LiveCar");  // an empty name keeps the source's
    EXPECT_EQ(t.Parent(), &parent.Transform());
    EXPECT_EQ(copy.GetComponent<CarView>()->speed, 42);
    EXPECT_FALSE(copy.GetComponent<CarView>()->Enabled());
    EXPECT_EQ(t.Find("Gun")->GameObject().GetComponent<GunView>()->ammo, 1);
    EXPECT_EQ(t.Find("Gun")->GameObject().Layer(), 9);
    EXPECT_NE(t.Find("DentedBody"), nullptr);
    EXPECT_EQ(t.Find("Body"), nullptr);
    EXPECT_FALSE(t.Find("Wheels")->GameObject().ActiveSelf());
    EXPECT_NE(t.Find("Flag"), nullptr);
    EXPECT_EQ(copy.GetComponent<CarView>()->body.Get(), &t.Find("DentedBody")->GameObject());
    // The local pose is copied, so the copy stands relative to its new parent.
    EXPECT_TRUE(Near(t.LocalPosition(), {1, 2, 3}));
    // The parent stands at (100, 0, 0) without rotation or scaling, so the local (1, 2, 3) comes
    // out at (101, 2, 3).
    EXPECT_TRUE(Near(t.Position(), {101, 2, 3}));
    EXPECT_TRUE(Near(t.LocalScale(), {2, 2, 2}));
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3f);
    // Names of the copy's children are the source's; only the root takes a new name.
    GameObject& named = *g.scene.Instantiate(live, nullptr, false, "Spare");
    EXPECT_EQ(named.Name(), "Spare");
    EXPECT_FALSE(named.ActiveSelf());
    EXPECT_NE(named.Transform().Find("DentedBody"), nullptr);
    EXPECT_GT(named.InstanceId(), copy.InstanceId());
}

TEST(SceneInstantiate, RefusesWhatCannotBeCopiedWithAnError) {
    Garage g;
    engine::CapturingLogSink log;
    engine::ScopedLogSink capture(log);

    // One component that cannot be cloned does not stop the copy: it is skipped with an error and
    // CarView still arrives.
    g.car.AddComponent<Uncopyable>();
    GameObject* copy = g.scene.Instantiate(g.car, nullptr, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<CarView>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    GameObject& gone = g.scene.CreateGameObject("Gone");
    g.scene.DestroyImmediate(gone);
    // Taken after the destroy, so that both refused calls can be shown to leave no half-made
    // object in the scene.
    const std::size_t objects = g.scene.ObjectCount();
    EXPECT_EQ(g.scene.Instantiate(gone, nullptr, true), nullptr);
    EXPECT_EQ(g.scene.Instantiate(g.car, &gone.Transform(), true), nullptr);
    EXPECT_EQ(g.scene.ObjectCount(), objects);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST(SceneInstantiate, CopiesJoinTheUpdateListInCopyOrder) {
    Scene scene;
    scene_fixtures::Journal journal;
    GameObject& source = scene.CreateGameObject("Source");
    source.AddComponent<scene_fixtures::Probe>(&journal, "", true);
    scene.CreateGameObject("Child", &source.Transform()).AddComponent<scene_fixtures::Probe>(&journal, "", true);
    // Silences the source, so the journal holds updates of the copies alone.
    source.SetActive(false);
    journal.Take();
    scene.Instantiate(source, nullptr, true, "First");
    scene.Instantiate(source, nullptr, true, "Second");
    // The first frame also writes the Start lines; it is run and dropped so that the second shows
    // updates only.
    scene_fixtures::RunFrame(scene);
    journal.Take();
    scene_fixtures::RunFrame(scene);
    // A copy's whole subtree joins before the next copy: First with its child, then Second with
    // its child. The children keep the source's name.
    EXPECT_EQ(journal.Take(), "First.Update Child.Update Second.Update Child.Update");
}

}  // namespace scene_instantiate_tests
