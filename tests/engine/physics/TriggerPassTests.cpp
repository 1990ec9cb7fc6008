/*
 * Checks when trigger reports are raised, to whom and in which order. Probes on the objects write
 * each report to a shared log, and a test moves or changes objects, runs a pass and compares what
 * the log took in. The first tests step a world by hand, mostly through a table of scripted passes
 * on one small street; the last ones run whole engine frames, where the pass comes before the
 * updates and depends on scaled time. Expected strings are exact, so a missing, repeated or
 * reordered report fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsFixtures.h"

namespace trigger_pass_test {

using engine::GameObject;
using engine::Vector3;
using physics_fixtures::AddBox;
using physics_fixtures::ColliderOf;
using physics_fixtures::ContactLog;
using physics_fixtures::FRAME;
using physics_fixtures::Move;
using physics_fixtures::TriggerProbe;

/// A car (kinematic body, solid box on layer 8) that starts clear of a gate: a static trigger box across
/// the street at z = 10, as a spawner's volume is.
struct Street {
    // The car and gate are built from the scene and log, so those must be declared first. The
    // world exists before either object, so both join it as they are made.
    engine::Scene scene;
    engine::PhysicsWorld world{scene};
    ContactLog log;
    GameObject& car;
    GameObject& gate;

    Street() : car(MakeCar(scene, log)), gate(AddBox(scene, "Gate", {0, 0, 10}, {14, 2, 1.5f}, true, &log)) {}

    // Static, so that tests with a scene of their own, such as the engine's, can build the same
    // car without a Street.
    static GameObject& MakeCar(engine::Scene& scene, ContactLog& log) {
        GameObject& car = AddBox(scene, "Car", {0, 0, 0}, {2, 1, 4}, false, &log);
        car.SetLayer(8);
        car.AddComponent<engine::Rigidbody>(true);
        return car;
    }
    // A jump, not a drive: the position is set at once, and the next pass sees the whole distance
    // as one move.
    void DriveTo(float z) { car.Transform().SetPosition({0, 0, z}); }
    // Needs an object made with a log, since AddBox adds a probe only then.
    TriggerProbe& ProbeOf(GameObject& object) { return *object.GetComponent<TriggerProbe>(); }
};

// One pass of a script: `act` runs first, then a single step, then the log is compared.
struct PassStep {
    std::function<void(Street&)> act;
    std::string heard;  // the reports of the pass after `act`
};

// `setup` runs once, before the first pass. The steps share one street, so each starts from the
// contacts the last one left.
struct PairCase {
    const char* name;
    std::function<void(Street&)> setup;
    std::vector<PassStep> steps;
};

void Nothing(Street&) {}

// The car's line comes first because reports go by receiver id and the car is made before the
// gate.
const std::string BOTH = "Car<Gate Gate<Car";

TEST(TriggerPass, ReportsAPairOnceWhenItBeginsToTouchAndOnlyThen) {
    const std::vector<PairCase> cases = {
        {"entering reports to both sides, staying inside is quiet",
         Nothing,
         {{[](Street& s) { s.DriveTo(10); }, BOTH},
          {[](Street& s) {
               // The car now spans 8.2 to 12.2 and still overlaps the gate at 9.25 to 10.75, so
               // the contact goes on and is not new.
               Move(s.car, {0, 0, 0.2f});
           },
           ""},
          {Nothing, ""}}},
        {"leaving is quiet and coming back reports again",
         Nothing,
         {{[](Street& s) { s.DriveTo(10); }, BOTH},
          {[](Street& s) { s.DriveTo(20); }, ""},
          {Nothing, ""},
          {[](Street& s) { s.DriveTo(10); }, BOTH}}},
        {"shifting the whole street by one distance keeps every pair as it was",
         [](Street& s) {
             AddBox(s.scene, "Gate2", {0, 0, 30}, {14, 2, 1.5f}, true, &s.log);
         },
         {{[](Street& s) { s.DriveTo(10); }, BOTH},
          {[](Street& s) {
               // The car goes from 10 to -90 and Gate2 from 30 to -70. The car's own path runs
               // over -70, so a sweep that left out Gate2's move would report a crossing; relative
               // to each other they have not moved.
               for (GameObject* root : s.scene.Roots())
                   Move(*root, {0, 0, -100});
           },
           ""},
          {[](Street& s) {
               for (GameObject* root : s.scene.Roots())
                   Move(*root, {0, 0, 37});
           },
           ""}}},
        {"a trigger that jumps far ahead over the car is not crossed by it",
         Nothing,
         {{[](Street& s) { s.DriveTo(10); }, BOTH},
          {[](Street& s) {
               // The gate goes from 10 to 50 while the car only reaches 10.1, which ends their
               // contact. The next step's report shows that the pair was really dropped.
               Move(s.gate, {0, 0, 40});
               Move(s.car, {0, 0, 0.1f});
           },
           ""},
          {[](Street& s) { s.DriveTo(50); }, BOTH}}},
        {"deactivated inside and activated again a pass later reports again",
         Nothing,
         {{[](Street& s) { s.DriveTo(10); }, BOTH},
          {[](Street& s) { s.gate.SetActive(false); }, ""},
          {[](Street& s) { s.gate.SetActive(true); }, BOTH}}},
        {"deactivated and activated again between two passes reports again",
         Nothing,
         {{[](Street& s) { s.DriveTo(10); }, BOTH},
          {[](Street& s) {
               // No pass sees the gate switched off, yet the contact must be forgotten, so the
               // same overlap counts as a new one.
               s.gate.SetActive(false);
               s.gate.SetActive(true);
           },
           BOTH}}},
        {"a disabled collider neither reports nor is reported until enabled",
         [](Street& s) { ColliderOf(s.gate).SetEnabled(false); },
         {{[](Street& s) { s.DriveTo(10); }, ""},
          {Nothing, ""},
          {[](Street& s) { ColliderOf(s.gate).SetEnabled(true); }, BOTH}}},
        {"layers that ignore each other never report",
         [](Street& s) { s.world.IgnoreLayerCollision(8, 0); },
         {{[](Street& s) { s.DriveTo(10); }, ""}}},
        {"a layer for queries only reports to no one",
         [](Street& s) {
             s.gate.SetLayer(3);
             s.world.IgnoreLayer(3);
         },
         {{[](Street& s) { s.DriveTo(10); }, ""}}},
        {"two static triggers never report to each other; reports go by receiver id, then other id",
         [](Street& s) {
             // Overlaps the gate from the start, but neither has a body, so the first pass is
             // silent. Made last, it also comes last among receivers and others.
             AddBox(s.scene, "Wall", {0, 0, 10}, {1, 1, 1}, true, &s.log);
         },
         {{Nothing, ""}, {[](Street& s) { s.DriveTo(10); }, "Car<Gate Car<Wall Gate<Car Wall<Car"}}},
        {"two solids never report",
         [](Street& s) { ColliderOf(s.gate).SetIsTrigger(false); },
         {{[](Street& s) { s.DriveTo(10); }, ""}}},
        {"parts of one body never touch; a part's reports also reach the body's object",
         [](Street& s) {
             // Has no body of its own, so it belongs to the car's and may overlap the car's box in
             // silence. At the jump it ends at 11.5 to 12.5, beyond the gate, and meets it only by
             // its sweep. The final "Car<Gate" is the bumper's report reaching the car's probe.
             GameObject& bumper = AddBox(s.scene, "Bumper", {0, 0, 2}, {2, 1, 1}, true, &s.log, &s.car.Transform());
             bumper.SetLayer(16);
         },
         {{Nothing, ""}, {[](Street& s) { s.DriveTo(10); }, "Car<Gate Gate<Car Gate<Bumper Bumper<Gate Car<Gate"}}},
        {"a report that deactivates the other side cancels the other side's own report",
         [](Street& s) { s.ProbeOf(s.car).onEnter = [&s](engine::Component&) { s.gate.SetActive(false); }; },
         {{[](Street& s) { s.DriveTo(10); }, "Car<Gate"}, {Nothing, ""}}},
        {"a report that turns the other side off and on again cancels its report; the next pass meets it anew",
         [](Street& s) {
             s.ProbeOf(s.car).onEnter = [&s](engine::Component&) {
                 // The hook stays in place, so in the second pass the car's report switches the
                 // gate again and the gate's own report is cancelled again. That is why "Car<Gate"
                 // is expected twice and not both lines.
                 s.gate.SetActive(false);
                 s.gate.SetActive(true);
             };
         },
         {{[](Street& s) { s.DriveTo(10); }, "Car<Gate"}, {Nothing, "Car<Gate"}}},
        {"a report that destroys the other side at once cancels the other side's own report",
         [](Street& s) { s.ProbeOf(s.car).onEnter = [&s](engine::Component&) { s.scene.DestroyImmediate(s.gate); }; },
         {{[](Street& s) { s.DriveTo(10); }, "Car<Gate"}, {Nothing, ""}}},
        {"a second listener of the object hears nothing once the other side is gone",
         [](Street& s) {
             // Would write "Car/2<Gate". The hook sits on the untagged probe, which hears the
             // report first and removes the gate before this one's turn.
             s.car.AddComponent<TriggerProbe>(&s.log, "2");
             s.ProbeOf(s.car).onEnter = [&s](engine::Component&) { s.gate.SetActive(false); };
         },
         {{[](Street& s) { s.DriveTo(10); }, "Car<Gate"}}},
        {"a trigger laid down since the last pass is not crossed by a body that jumped over it",
         Nothing,
         {{Nothing, ""},
          {[](Street& s) {
               // The car jumps from 0 to -40, over this gate at -20. The gate had no place at the
               // last pass, so there is no travel between the two to sweep.
               AddBox(s.scene, "Fresh", {0, 0, -20}, {14, 2, 1.5f}, true, &s.log);
               s.DriveTo(-40);
           },
           ""},
          {[](Street& s) { s.DriveTo(-20); }, "Car<Fresh Fresh<Car"}}},
        {"a trigger laid down since the last pass where the body lands reports at once",
         Nothing,
         {{Nothing, ""},
          {[](Street& s) {
               // Here no sweep is needed: the boxes overlap where they stand when the pass runs.
               AddBox(s.scene, "Fresh", {0, 0, -40}, {14, 2, 1.5f}, true, &s.log);
               s.DriveTo(-40);
           },
           "Car<Fresh Fresh<Car"}}},
        {"a trigger made inside a report is met by the next pass",
         [](Street& s) {
             s.ProbeOf(s.gate).onEnter = [&s](engine::Component&) {
                 // Spans 10.5 to 11.5, inside the car's 8 to 12 at once, yet the running pass does
                 // not take it in. It overlaps the gate too, but both are static and stay silent.
                 AddBox(s.scene, "Zombie", {0, 0, 11}, {1, 1, 1}, true, &s.log);
             };
         },
         {{[](Street& s) { s.DriveTo(10); }, BOTH}, {Nothing, "Car<Zombie Zombie<Car"}, {Nothing, ""}}},
    };

    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Street street;
        c.setup(street);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("pass " + std::to_string(i + 1));
            c.steps[i].act(street);
            street.world.Step(FRAME);
            // Taking the log also empties it, so each pass is judged by its own reports.
            EXPECT_EQ(street.log.Take(), c.steps[i].heard);
        }
    }
}

TEST(TriggerPass, StaticCollidersAndNonPositiveStepsRaiseNothing) {
    Street street;
    street.car.GetComponent<engine::Rigidbody>()->SetEnabled(false);  // the car becomes static too
    street.DriveTo(10);
    street.world.Step(FRAME);
    EXPECT_EQ(street.log.Take(), "");

    street.car.GetComponent<engine::Rigidbody>()->SetEnabled(true);
    // The pair already overlaps with an enabled body. These two steps must neither report it nor
    // record it as a contact, or the real step below would find nothing new.
    street.world.Step(0.0f);
    street.world.Step(-FRAME);
    EXPECT_EQ(street.log.Take(), "") << "a pass of no time is no pass";
    street.world.Step(FRAME);
    EXPECT_EQ(street.log.Take(), BOTH);
    EXPECT_TRUE(street.world.InContact(ColliderOf(street.car), ColliderOf(street.gate)));
}

TEST(TriggerPass, ObjectsLiveBeforeTheWorldJoinItAndAWorldGoneLeavesThemInert) {
    engine::Scene scene;
    ContactLog log;
    GameObject& car = Street::MakeCar(scene, log);
    GameObject& gate = AddBox(scene, "Gate", {0, 0, 0}, {4, 4, 4}, true, &log);
    GameObject& hidden = AddBox(scene, "Hidden", {0, 0, 0}, {4, 4, 4}, true, &log);
    hidden.SetActive(false);
    {
        engine::PhysicsWorld world(scene);
        // The car and the gate; the hidden object is inactive and is left out until it is switched
        // on.
        EXPECT_EQ(world.ColliderCount(), 2);
        EXPECT_EQ(world.BodyCount(), 1);
        world.Step(FRAME);
        EXPECT_EQ(log.Take(), "Car<Gate Gate<Car");
        EXPECT_TRUE(ColliderOf(gate).Registered());
    }
    EXPECT_FALSE(ColliderOf(car).Registered());
    hidden.SetActive(true);  // no world to join: nothing happens, nothing breaks
    EXPECT_FALSE(ColliderOf(hidden).Registered());
    // A second world on the same scene picks up the objects the first one let go, and now the
    // hidden one as well.
    engine::PhysicsWorld again(scene);
    EXPECT_EQ(again.ColliderCount(), 3);
}

TEST(TriggerPass, ACopyOfALiveObjectJoinsWithItsOwnCollidersAndBody) {
    Street street;
    GameObject* copy = street.scene.Instantiate(street.car, nullptr, true, "Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(street.world.ColliderCount(), 3);
    EXPECT_EQ(street.world.BodyCount(), 2);
    // The copy's collider must point to the copied body and not to the original car's.
    EXPECT_EQ(ColliderOf(*copy).AttachedRigidbody(), copy->GetComponent<engine::Rigidbody>());
    copy->Transform().SetPosition({0, 0, 10});
    street.world.Step(FRAME);
    // The gate is older than the copy, so its line comes first this time. The original car stays
    // at 0 and reports nothing.
    EXPECT_EQ(street.log.Take(), "Gate<Copy Copy<Gate");
}

// ---- Through the engine's frame

/// Drives its object along +z at a steady speed in the frame's update, writing "drive" when asked to.
class Driver : public engine::ComponentOf<Driver> {
public:
    Driver(float speed, ContactLog* log) : _speed(speed), _log(log) { WantUpdate(true); }

protected:
    // `deltaTime` is scaled time: at speed 30 and ten times scale, a 1/60 second frame moves the
    // object 5 units.
    void Update(float deltaTime) override {
        Move(GameObject(), {0, 0, _speed * deltaTime});
        if (_log != nullptr) _log->Add("drive");
    }

private:
    float _speed;
    ContactLog* _log;
};

// Unscaled time for one frame, of the same length as FRAME; the engine's time scale is applied on
// top of it.
engine::FrameInput Frame() {
    engine::FrameInput input;
    input.unscaledDeltaTime = 1.0 / 60.0;
    return input;
}

TEST(TriggerPass, AThinTriggerIsMetEvenWhenOneFrameJumpsRightOverIt) {
    struct Row {
        float timeScale;
        float thickness;
    };
    // At ten times speed a frame moves the car 5 units: more than its own length and the gate together.
    for (const Row row : {Row{1.0f, 0.1f}, Row{10.0f, 0.1f}, Row{10.0f, 0.01f}}) {
        SCOPED_TRACE("time scale " + std::to_string(row.timeScale) + ", thickness " + std::to_string(row.thickness));
        engine::Engine engine;
        ContactLog log;
        GameObject& car = Street::MakeCar(engine.GetScene(), log);
        // Shortens the car from 4 units to 1, so that a 5 unit frame can carry it clean over the
        // gate.
        car.GetComponent<engine::BoxCollider>()->SetSize({2, 1, 1});
        car.AddComponent<Driver>(30.0f, nullptr);
        // At ten times speed the car stands at 10 and then 15, covering 9.5 to 10.5 and 14.5 to
        // 15.5. The gate near 12.3 lies between, so only the sweep can find it.
        AddBox(engine.GetScene(), "Gate", {0, 0, 12.3f}, {14, 2, row.thickness}, true, &log);
        // Well beyond where the car stops, so a report from it would mean the sweep reaches
        // further than the car went.
        AddBox(engine.GetScene(), "Far", {0, 0, 80}, {14, 2, row.thickness}, true, &log);
        engine.Time().SetTimeScale(row.timeScale);
        while (car.Transform().Position().z < 40.0f)
            engine.RunFrame(Frame());
        // The pass runs at the start of a frame, so the loop's last move is looked at only by one
        // more frame.
        engine.RunFrame(Frame());
        EXPECT_EQ(log.Take(), "Car<Gate Gate<Car");
    }
}

TEST(TriggerPass, NoPassRunsWhileTimeStandsStill) {
    engine::Engine engine;
    ContactLog log;
    GameObject& car = Street::MakeCar(engine.GetScene(), log);
    car.Transform().SetPosition({0, 0, 10});
    AddBox(engine.GetScene(), "Gate", {0, 0, 10}, {14, 2, 1.5f}, true, &log);
    engine.Time().SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i)
        engine.RunFrame(Frame());
    EXPECT_EQ(log.Take(), "");
    // Not only silent: no contact is recorded either, so the overlap still counts as new once time
    // runs again.
    EXPECT_EQ(engine.Physics().ContactCount(), 0);
    engine.Time().SetTimeScale(1.0f);
    engine.RunFrame(Frame());
    EXPECT_EQ(log.Take(), BOTH);
}

TEST(TriggerPass, AMoveMadeInOneFrameIsReportedAtTheStartOfTheNextBeforeItsUpdates) {
    engine::Engine engine;
    ContactLog log;
    GameObject& car = Street::MakeCar(engine.GetScene(), log);
    // The front stands at 10.6 and the gate begins at 11.5, a gap of 0.9 that a single one-unit
    // frame closes.
    car.Transform().SetPosition({0, 0, 8.6f});
    car.AddComponent<Driver>(60.0f, &log);  // one unit a frame
    AddBox(engine.GetScene(), "Gate", {0, 0, 12}, {14, 2, 1}, true, &log);
    engine.RunFrame(Frame());  // the pass finds nothing, then the update moves the front to 11.6, into the gate
    EXPECT_EQ(log.Take(), "drive");
    engine.RunFrame(Frame());
    // The reports stand before "drive", which shows that the pass runs ahead of the same frame's
    // update.
    EXPECT_EQ(log.Take(), "Car<Gate Gate<Car drive");
}

}  // namespace trigger_pass_test
