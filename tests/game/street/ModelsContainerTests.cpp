/*
 * Checks how ModelsContainer creates, starts, updates, finds and removes its models. The fixture's
 * models write their starts and updates to one shared journal, so the order of calls can be
 * compared as plain text. Update hooks let a model add to or remove from the container in the
 * middle of the walk, which shows how the walk reacts to a changing list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseComponent.h"
#include "game/core/Context.h"
#include "game/street/ModelsContainer.h"

namespace street_test {
namespace {

/// A model that notes its updates and starts, and may act on its container while it updates.
class CountedModel : public game::BaseModel {
public:
    int id = -1;
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onUpdate;

    game::BaseModel* Start() override {
        journal->push_back("start " + std::to_string(id));
        return BaseModel::Start();
    }
    void Update(float deltaTime) override {
        journal->push_back(std::to_string(id));
        // Copied first: the hook may remove this model, and with it the hook.
        std::function<void()> hook = onUpdate;
        if (hook) hook();
        BaseModel::Update(deltaTime);
    }
};

class CountedContainer : public game::ModelsContainer<CountedModel> {};

// Its entry in the journal shows when the container starts its own components, relative to its
// models.
class ContainerStartNote : public game::BaseComponent {
public:
    ContainerStartNote(game::BaseModel& model, std::vector<std::string>& journal)
        : BaseComponent(model), _journal(&journal) {}
    void Start() override { _journal->push_back("start container"); }

private:
    std::vector<std::string>* _journal;
};

struct ContainerTest : ::testing::Test {
    CountedContainer container;
    std::vector<std::string> journal;

    // The id is the last position in the list at creation, so it can repeat after a removal: three
    // models less the first, then one more, gives 2 again. The journal has to be set before the
    // first start or update, since both write through it unchecked.
    CountedModel* Add() {
        CountedModel* model = container.Create(false);
        model->id = static_cast<int>(container.All.size()) - 1;
        model->journal = &journal;
        return model;
    }
    // The journal is emptied first, so the text holds this frame only, such as "0 1 2", and is
    // empty when no model ran.
    std::string Frame() {
        journal.clear();
        container.Update(0.1f);
        std::string line;
        for (const std::string& entry : journal)
            line += (line.empty() ? "" : " ") + entry;
        return line;
    }
};

TEST_F(ContainerTest, TheUpdateWalkFollowsTheListAsItChanges) {
    struct Case {
        const char* name;
        std::function<void(ContainerTest&)> arrange;  // makes models 0, 1, 2 and sets hooks
        const char* firstFrame;
        const char* secondFrame;
    };
    const Case cases[] = {
        {"every model once, in creation order", [](ContainerTest&) {}, "0 1 2", "0 1 2"},
        {"a model appended during the walk runs in the same frame",
         [](ContainerTest& t) {
             CountedModel* first = t.container.All[0].get();
             // The hook clears itself so that the second frame does not add another model. Update
             // runs a copy, so clearing the member does not destroy the hook while it runs.
             first->onUpdate = [&t, first] {
                 first->onUpdate = nullptr;
                 t.Add();
             };
         },
         "0 1 2 3", "0 1 2 3"},
        {"a model removing itself makes the next one wait a frame",
         [](ContainerTest& t) {
             CountedModel* middle = t.container.All[1].get();
             // Removing index 1 moves model 2 into that place while the walk steps on to index 2,
             // now past the end. The next frame reaches it as usual.
             middle->onUpdate = [&t, middle] { EXPECT_TRUE(t.container.Remove(middle)); };
         },
         "0 1", "0 2"},
        {"removing a model behind the walk drops it at once",
         [](ContainerTest& t) {
             CountedModel* first = t.container.All[0].get();
             CountedModel* last = t.container.All[2].get();
             // Model 2 is gone before the walk gets to it. The hook clears itself because a second
             // Remove would find nothing and fail the expectation.
             first->onUpdate = [&t, first, last] {
                 first->onUpdate = nullptr;
                 EXPECT_TRUE(t.container.Remove(last));
             };
         },
         "0 1", "0 1"},
        {"a paused container updates nothing", [](ContainerTest& t) { t.container.Paused = true; }, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the models and the pause flag of the case before are
        // reset.
        container.All.clear();
        container.Paused = false;
        for (int i = 0; i < 3; ++i)
            Add();
        c.arrange(*this);
        EXPECT_EQ(Frame(), c.firstFrame);
        EXPECT_EQ(Frame(), c.secondFrame);
    }
}

TEST_F(ContainerTest, StartRunsTheModelsInCreationOrderBeforeTheContainer) {
    // The component is added before any model, yet its note comes last: the order is set by Start,
    // not by the order of adding.
    container.AddComponent(std::make_unique<ContainerStartNote>(container, journal));
    for (int i = 0; i < 3; ++i)
        Add();
    container.Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"start 0", "start 1", "start 2", "start container"}));
}

class InitCounted : public game::BaseModel {
public:
    int inits = 0;
    int starts = 0;
    game::BaseModel* Init() override {
        ++inits;
        return this;
    }
    game::BaseModel* Start() override {
        ++starts;
        return this;
    }
};

TEST(ModelsContainer, CreateInitialisesOnlyWhenAskedAndNeverStarts) {
    game::ModelsContainer<InitCounted> container;
    InitCounted* plain = container.Create(false);
    InitCounted* initialised = container.Create(true);
    EXPECT_EQ(plain->inits, 0);
    EXPECT_EQ(initialised->inits, 1);
    EXPECT_EQ(plain->starts + initialised->starts, 0);
    ASSERT_EQ(container.All.size(), 2u);
    EXPECT_EQ(container.All[0].get(), plain);
    EXPECT_EQ(container.All[1].get(), initialised);
}

TEST_F(ContainerTest, GetAndWhereFilterInCreationOrder) {
    for (int i = 0; i < 5; ++i)
        Add();
    auto odd = [](const CountedModel& m) { return m.id % 2 == 1; };
    EXPECT_EQ(container.Get(odd), container.All[1].get());
    EXPECT_EQ(container.Get([](const CountedModel& m) { return m.id > 9; }), nullptr);
    const std::vector<CountedModel*> found = container.Where(odd);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->id, 1);
    EXPECT_EQ(found[1]->id, 3);
    EXPECT_TRUE(container.Where([](const CountedModel&) { return false; }).empty());

    CountedModel stranger;
    EXPECT_FALSE(container.Remove(&stranger));
    // With id 1 gone, the first odd id is 3. found[0] must not be read after this, as the
    // container owned that model.
    EXPECT_TRUE(container.Remove(found[0]));
    EXPECT_EQ(container.All.size(), 4u);
    EXPECT_EQ(container.Get(odd)->id, 3);
}

}  // namespace
}  // namespace street_test
