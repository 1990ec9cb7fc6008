/*
 * Runs the Models registry and the component list of BaseModel with small models that count or log
 * their calls. Models are added to the registry of the current test context, looked up by type,
 * then started and updated in the order they were added. Components live on a single model and are
 * driven by its Update. Log lines go through a shared journal pointer, which a test sets for as
 * long as it wants to listen.
 */
#include "game/core/Models.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TestContext.h"

namespace models_test {

using game::BaseComponent;
using game::BaseModel;
using game::Models;

// Null means that nothing is logged. It points at a vector owned by a test, so the test has to
// reset it before that vector goes away.
std::vector<std::string>* journal = nullptr;

// Counts its Init calls and logs its three lifecycle calls. The log line uses TypeName, which
// gives the name of the actual class, so derived models need no code of their own to appear as
// "OtherModel.Init".
class BaseGameModel : public BaseModel {
public:
    BaseModel* Init() override {
        ++inits;
        if (journal != nullptr) journal->push_back(TypeName() + ".Init");
        return this;
    }
    BaseModel* Start() override {
        if (journal != nullptr) journal->push_back(TypeName() + ".Start");
        return BaseModel::Start();
    }
    void Update(float deltaTime) override {
        if (journal != nullptr) journal->push_back(TypeName() + ".Update");
        // The base call is what updates the components of the model; without it the component test
        // below would see no updates.
        BaseModel::Update(deltaTime);
    }
    int inits = 0;
};
class DerivedGameModel : public BaseGameModel {};
class OtherModel : public BaseGameModel {};

struct Counter : BaseComponent {
    using BaseComponent::BaseComponent;
    void Update(float) override { ++updates; }
    int updates = 0;
};
// Derives from Counter so that a lookup by Counter's own type can be told apart from one that
// accepts related types.
struct OtherCounter : Counter {
    using Counter::Counter;
};

// Adds a Counter to its model the first time it updates.
struct Spawner : BaseComponent {
    using BaseComponent::BaseComponent;
    void Update(float) override {
        // Runs while the model is going through its components, so the list grows in the middle of
        // the pass.
        if (!spawned) Model().AddComponent(std::make_unique<Counter>(Model()));
        spawned = true;
    }
    bool spawned = false;
};

TEST(Models, LookupsOnAnEmptyOrPartlyFilledRegistry) {
    game_test::TestContext t;
    EXPECT_EQ(Models::Get<OtherModel>(), nullptr);
    EXPECT_FALSE(Models::Has<OtherModel>());

    auto* derived = Models::Add<DerivedGameModel>(false, true);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(Models::Get<BaseGameModel>(), derived) << "a base-class lookup finds the derived model";
    EXPECT_EQ(Models::Get<BaseModel>(), derived);
    // Get accepts a derived model for a base class, whereas Has is true just for the type the
    // model was added as.
    EXPECT_FALSE(Models::Has<BaseGameModel>()) << "Has looks at the exact key";
    EXPECT_EQ(Models::Get<OtherModel>(), nullptr);
    EXPECT_EQ(derived->inits, 1);
}

TEST(Models, ASecondAddOfTheSameTypeIsRefusedWithoutInit) {
    game_test::TestContext t;
    auto* first = Models::Add<OtherModel>(false, true);
    auto second = std::make_unique<OtherModel>();
    OtherModel* secondRaw = second.get();
    // The first flag is false, so the existing model wins: the call returns null, logs an error
    // and leaves the count at 1.
    EXPECT_EQ(Models::Add<OtherModel>(std::move(second), false, true), nullptr);
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Error, "Model of type OtherModel is already added to Models"));
    EXPECT_EQ(Models::Get<OtherModel>(), first);
    EXPECT_EQ(Models::Count(), 1u);
    (void)secondRaw;

    auto* replaced = Models::Add<OtherModel>(true, false);
    EXPECT_EQ(Models::Get<OtherModel>(), replaced);
    EXPECT_EQ(replaced->inits, 0) << "init = false skips Init";
    // A model is already present, so the call returns that one and adds nothing.
    EXPECT_EQ(Models::AddIfNotExists<OtherModel>(), replaced);
}

TEST(Models, StartAndUpdateFollowRegistrationOrder) {
    game_test::TestContext t;
    std::vector<std::string> calls;
    journal = &calls;
    Models::Add<OtherModel>(false, true);
    Models::Add<DerivedGameModel>(false, true);
    Models::Start();
    Models::Update(0.1f);
    // The context and its models live on after this point, but the rest of the test should not log
    // into the compared list.
    journal = nullptr;
    EXPECT_EQ(calls,
              (std::vector<std::string>{"OtherModel.Init", "DerivedGameModel.Init", "OtherModel.Start",
                                        "DerivedGameModel.Start", "OtherModel.Update", "DerivedGameModel.Update"}));
    // The first removal hands back the model and the second finds nothing, so removing a missing
    // type is allowed and gives null.
    EXPECT_NE(Models::Remove<OtherModel>(), nullptr);
    EXPECT_EQ(Models::Remove<OtherModel>(), nullptr);
    EXPECT_EQ(Models::Count(), 1u);
}

TEST(BaseModel, ComponentsByExactTypeAndAddedDuringTheUpdatePass) {
    game_test::TestContext t;
    OtherModel model;
    auto* counter = model.AddComponent(std::make_unique<Counter>(model));
    auto* spawner = model.AddComponent(std::make_unique<Spawner>(model));
    EXPECT_EQ(model.Get<Counter>(), counter);
    EXPECT_EQ(model.Get<OtherCounter>(), nullptr) << "a derived type does not match";

    // A second Counter is refused, but the caller's pointer stays valid.
    auto* duplicate = model.AddComponent(std::make_unique<Counter>(model));
    EXPECT_NE(duplicate, counter);
    EXPECT_TRUE(t.log.Contains(engine::LogLevel::Error, "OtherModel already has component of type Counter"));
    EXPECT_EQ(model.Components().size(), 2u);

    // The old Counter has to go first, or the one that Spawner adds would be refused as a
    // duplicate.
    model.RemoveComponent<Counter>();
    model.Update(0.1f);  // Spawner adds a fresh Counter, which updates in this same pass
    ASSERT_NE(model.Get<Counter>(), nullptr);
    // Exactly one update: the pass reaches a component appended behind Spawner, and does not run
    // it twice.
    EXPECT_EQ(model.Get<Counter>()->updates, 1);
    EXPECT_TRUE(spawner->spawned);
}

}  // namespace models_test
