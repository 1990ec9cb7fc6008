#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/core/TestContext.h"

namespace model_lookup_test {

using game::BaseModel;
using game::Models;

class Vehicle : public BaseModel {};
class Car final : public Vehicle {};
class Truck final : public Vehicle {};

// Looks itself and the vehicles up from its Init, before it is in the registry.
class Garage final : public BaseModel {
public:
    BaseModel* Init() override {
        selfInInit = Models::Get<Garage>();
        vehicleInInit = Models::Get<Vehicle>();
        return this;
    }
    Garage* selfInInit = nullptr;
    Vehicle* vehicleInInit = nullptr;
};

// Remembered answers must never outlive a change of the registry: each lookup here follows a change that
// alters its answer.
TEST(ModelLookup, AnswersFollowEveryChangeOfTheRegistry) {
    game_test::TestContext t;
    EXPECT_EQ(Models::Get<Vehicle>(), nullptr);
    EXPECT_EQ(Models::Get<Truck>(), nullptr);

    Car* car = Models::Add<Car>();
    EXPECT_EQ(Models::Get<Vehicle>(), car) << "a missing model, once added, is found";
    Truck* truck = Models::Add<Truck>();
    EXPECT_EQ(Models::Get<Vehicle>(), car) << "the first in registry order still";
    EXPECT_EQ(Models::Get<Truck>(), truck);

    Models::Remove<Car>();
    EXPECT_EQ(Models::Get<Vehicle>(), truck) << "a removed model is forgotten";
    EXPECT_EQ(Models::Get<Car>(), nullptr);

    Truck* second = Models::Add<Truck>(true);
    EXPECT_EQ(Models::Get<Truck>(), second) << "an overwritten model is replaced";
    EXPECT_EQ(Models::Get<Vehicle>(), second);

    Garage* garage = Models::Add<Garage>();
    EXPECT_EQ(garage->selfInInit, nullptr) << "a model is not in the registry during its Init";
    EXPECT_EQ(garage->vehicleInInit, second);
    EXPECT_EQ(Models::Get<Garage>(), garage);
}

TEST(ModelLookup, EachContextAnswersWithItsOwnModelsAndStates) {
    struct Score {
        int value = 0;
    };
    game::Context first;
    game::Context second;
    Car* firstCar = nullptr;
    {
        game::ContextScope scope(first);
        firstCar = Models::Add<Car>();
        game::Context::Current().Get<Score>().value = 1;
    }
    {
        game::ContextScope scope(second);
        EXPECT_EQ(Models::Get<Vehicle>(), nullptr);
        EXPECT_FALSE(second.Has<Score>());
        EXPECT_EQ(second.Get<Score>().value, 0);
        Truck* truck = Models::Add<Truck>();
        EXPECT_EQ(Models::Get<Vehicle>(), truck);
    }
    {
        game::ContextScope scope(first);
        EXPECT_EQ(Models::Get<Vehicle>(), firstCar);
        EXPECT_EQ(first.Get<Score>().value, 1);
    }
    // A context made afresh, perhaps where the one before stood, knows nothing of it.
    for (int round = 0; round < 2; ++round) {
        game::Context fresh;
        game::ContextScope scope(fresh);
        EXPECT_EQ(Models::Get<Vehicle>(), nullptr);
        EXPECT_FALSE(fresh.Has<Score>());
        Models::Add<Car>();
        fresh.Get<Score>();
    }
}

// States made earlier outlive the later ones, so a state's destructor can still reach them.
struct Ledger {
    std::vector<std::string>* log = nullptr;
};
struct Cashier {
    ~Cashier() {
        Ledger& ledger = game::Context::Current().Get<Ledger>();
        if (ledger.log != nullptr) ledger.log->push_back("cashier closed the ledger");
    }
};

TEST(ModelLookup, StatesGoInReverseOrderAndStayReachableUntilTheyGo) {
    std::vector<std::string> log;
    {
        game::Context context;
        game::ContextScope scope(context);
        context.Get<Ledger>().log = &log;
        context.Get<Cashier>();
    }
    EXPECT_EQ(log, std::vector<std::string>{"cashier closed the ledger"});
}

}  // namespace model_lookup_test
