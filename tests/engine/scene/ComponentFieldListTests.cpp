/*
 * Builds a small scene with a truck template, instantiates it and checks which component values
 * the copy holds. Yard sets up the objects and gives each field a value that differs from its
 * default, so that a missed field shows. Instantiate reads a component through its Fields visitor:
 * listed values are taken over, references to objects inside the copied tree move to their
 * counterparts in the copy, and references to objects outside it stay as they were. Fields left
 * off the list keep the values of a fresh component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace component_field_list_tests {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

// A component copied from its field list: a base level and a derived level, each listing its own editor
// fields, with runtime state beside them that a copy must not take.

class Vehicle : public engine::Component {
public:
    int wheels = 4;
    Ref<engine::Transform> chassis;
    /// Runtime: never listed.
    int trips = 0;

    template <class V>
    void Fields(V& v) {
        v(wheels);
        v(chassis);
    }
};

// Names Vehicle as its base through ComponentOf, which gives the copy two levels of fields to go
// through.
class Truck final : public engine::ComponentOf<Truck, Vehicle> {
public:
    // A plain struct with a field list of its own, so a reference buried in a list element can
    // still be reached and remapped.
    struct Seat {
        int number = 0;
        Ref<engine::Transform> point;

        template <class V>
        void Fields(V& v) {
            v(number);
            v(point);
        }
    };

    float load = 0.0f;
    Ref<engine::GameObject> cargo;
    Ref<engine::GameObject> destination;
    engine::Transform* cachedCab = nullptr;
    std::vector<Ref<engine::Transform>> mirrors;
    std::vector<Seat> seats;
    Ref<Truck> self;
    /// Runtime: never listed.
    float fuelUsed = 0.0f;
    // A reference this time, so that leaving a field off the list is tested for references as well
    // as for numbers.
    Ref<engine::GameObject> lastStop;

    template <class V>
    void Fields(V& v) {
        // Fields here hides the one in Vehicle, so the base must be called by name; without this
        // line wheels and chassis would be left out of the copy.
        Vehicle::Fields(v);
        v(load);
        v(cargo);
        v(destination);
        v(cachedCab);
        v(mirrors);
        v(seats);
        v(self);
    }
};

// Templates (inactive)
//   Truck [Truck]
//     Chassis
//     Cab
//     Cargo
// Depot (outside the template)
struct Yard {
    // Members are initialised in the order they are declared, so the scene must come first, each
    // parent before its children, and the truck before the component added to it.
    Scene scene;
    GameObject& templates = scene.CreateGameObject("Templates");
    GameObject& truck = scene.CreateGameObject("Truck", &templates.Transform());
    GameObject& chassis = scene.CreateGameObject("Chassis", &truck.Transform());
    GameObject& cab = scene.CreateGameObject("Cab", &truck.Transform());
    GameObject& cargo = scene.CreateGameObject("Cargo", &truck.Transform());
    GameObject& depot = scene.CreateGameObject("Depot");
    Truck& view = truck.AddComponent<Truck>();

    Yard() {
        templates.SetActive(false);
        view.wheels = 6;
        view.chassis = &chassis.Transform();
        view.trips = 3;
        view.load = 2.5f;
        view.cargo = &cargo;
        view.destination = &depot;
        view.cachedCab = &cab.Transform();
        // One target inside the truck and one outside it, so a single list needs both treatments;
        // the seats repeat this one level deeper.
        view.mirrors = {&cab.Transform(), &depot.Transform()};
        view.seats = {{1, &cab.Transform()}, {2, &depot.Transform()}};
        view.self = &view;
        view.fuelUsed = 9.0f;
        view.lastStop = &depot;
    }
};

TEST(ComponentFieldList, ACopyTakesEveryListedFieldOfEveryLevelAndRemapsTheReferencesAmongThem) {
    Yard y;
    GameObject* copy = y.scene.Instantiate(y.truck, nullptr, true);
    ASSERT_NE(copy, nullptr);
    Truck& copied = *copy->GetComponent<Truck>();
    engine::Transform& t = copy->Transform();
    engine::Transform* cab = t.Find("Cab");
    ASSERT_NE(cab, nullptr);

    struct Case {
        const char* field;
        const engine::Object* actual;
        const engine::Object* expected;
    };
    // Rows marked inside expect the object found under the copy, and rows marked outside expect
    // the very object the source refers to. The mirrors {Cab, Depot}, for example, become {the
    // copy's Cab, the same Depot}.
    const Case refs[] = {
        {"base level ref", copied.chassis.Get(), t.Find("Chassis")},
        {"ref inside", copied.cargo.Get(), &t.Find("Cargo")->GameObject()},
        {"ref outside", copied.destination.Get(), &y.depot},
        {"raw pointer inside", copied.cachedCab, cab},
        {"list element inside", copied.mirrors.at(0).Get(), cab},
        {"list element outside", copied.mirrors.at(1).Get(), &y.depot.Transform()},
        {"struct in a list, inside", copied.seats.at(0).point.Get(), cab},
        {"struct in a list, outside", copied.seats.at(1).point.Get(), &y.depot.Transform()},
        {"self", copied.self.Get(), &copied},
        {"source untouched", y.view.cargo.Get(), &y.cargo},
        {"runtime ref not taken", copied.lastStop.Get(), nullptr},
    };
    for (const Case& c : refs) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(copied.wheels, 6) << "the base level's values are copied";
    EXPECT_EQ(copied.load, 2.5f);
    EXPECT_EQ(copied.seats.at(1).number, 2);
    EXPECT_EQ(copied.trips, 0) << "runtime state starts as a fresh component has it";
    EXPECT_EQ(copied.fuelUsed, 0.0f);
}

TEST(ComponentFieldList, ACopyTakesTheEnabledFlagOfItsSource) {
    Yard y;
    y.view.SetEnabled(false);
    GameObject* copy = y.scene.Instantiate(y.truck, nullptr, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetComponent<Truck>()->Enabled());
    // The flag is switched back before a second copy is made, which shows that a copy follows the
    // source as it stands at that moment.
    y.view.SetEnabled(true);
    EXPECT_TRUE(y.scene.Instantiate(y.truck, nullptr, true)->GetComponent<Truck>()->Enabled());
}

}  // namespace component_field_list_tests
