/*
 * Checks the two-way link between a model and the view that shows it. Spawning takes a view from
 * the pool or copies a template, links both sides and initialises the view; destroying clears the
 * link and pushes the view back. The remaining tests cover the ways the link may be missing or
 * end: no matching template, unbound copies, a model of the wrong type, and either side
 * disappearing first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/street/StreetFixture.h"

namespace street_test {
namespace {

using game::Pool;

// A valid model that is not a WalkerModel, used to offer a view a model of the wrong type.
class OtherModel : public game::BaseModel {};

class BindingTest : public ::testing::Test, public StreetFixture {
protected:
    void SetUp() override {
        RegisterTemplates({1, 2});
        Pool::Init(nullptr);
    }
    static game::Predicate<WalkerView> Kind(int kind) {
        // Captures the number by value, so the predicate stays usable after this function has
        // returned.
        return [kind](const WalkerView& v) { return v.kind == kind; };
    }
};

TEST_F(BindingTest, SpawnViewBindsAnInitialisedViewUnderTheRoot) {
    engine::Transform& street = MakeRoot("ZombieContainer", {});
    WalkerModel model;
    // Success returns the model itself for chaining; when no view matches, the same call returns
    // null.
    EXPECT_EQ(model.SpawnView(&street, true, Kind(2)), &model);
    WalkerView* view = model.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->kind, 2);
    EXPECT_EQ(view->inits, 1);
    EXPECT_EQ(view->Model(), &model);
    EXPECT_EQ(model.Transform(), &view->Transform());
    EXPECT_EQ(view->Transform().Parent(), &street);
    EXPECT_TRUE(view->GameObject().ActiveInHierarchy());

    model.SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(view->Transform().LocalPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(model.Position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));

    // Start on the model is forwarded to its view, and spawning alone did not trigger it.
    model.Start();
    EXPECT_EQ(view->starts, 1);
}

TEST_F(BindingTest, DestroyViewClearsItAndGivesItBack) {
    WalkerModel model;
    model.SpawnView(nullptr);
    // Kept because the model forgets its view when destroying it. The object itself lives on in
    // the pool, so it can still be inspected below.
    WalkerView* view = model.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(model.DestroyView(), &model);
    EXPECT_EQ(model.View(), nullptr);
    EXPECT_EQ(view->clears, 1);
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_EQ(view->pushedBack, 1);
    EXPECT_FALSE(view->GameObject().ActiveSelf());
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);
    // The transform is left as it was, and a second destroy does nothing.
    EXPECT_EQ(model.Transform(), &view->Transform());
    model.DestroyView();
    EXPECT_EQ(view->clears, 1);
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);

    // The next model gets the recycled view, freshly initialised.
    WalkerModel next;
    next.SpawnView(nullptr);
    EXPECT_EQ(next.View(), view);
    EXPECT_EQ(view->Model(), &next);
    // Init runs once per binding and not once per object, so a recycled view does not carry on
    // with the state of its last owner.
    EXPECT_EQ(view->inits, 2);
}

TEST_F(BindingTest, NothingIsBoundWhenNoViewMatches) {
    WalkerModel model;
    EXPECT_EQ(model.SpawnView(nullptr, true, Kind(9)), nullptr);
    EXPECT_EQ(model.View(), nullptr);
    EXPECT_EQ(model.Transform(), nullptr);
    EXPECT_EQ(model.Position(), engine::Vector3::Zero());
    model.SetPosition({1.0f, 1.0f, 1.0f});  // harmless without a view
    model.Start();
}

TEST_F(BindingTest, SpawnCopyLeavesTheCopyUnbound) {
    WalkerModel model;
    model.SpawnView(nullptr, true, Kind(1));
    // Asks for the same kind as the bound view, yet must yield a second object that is neither
    // linked nor initialised, and inactive as requested.
    WalkerView* garage = model.SpawnCopy(nullptr, false, Kind(1));
    ASSERT_NE(garage, nullptr);
    EXPECT_NE(garage, model.View());
    EXPECT_EQ(garage->Model(), nullptr);
    EXPECT_EQ(garage->inits, 0);
    EXPECT_FALSE(garage->GameObject().ActiveSelf());
}

TEST_F(BindingTest, SetModelKeepsOnlyAModelOfTheViewsType) {
    WalkerView* view = game::Prefabs::CopyPrefab<WalkerView>(nullptr);
    ASSERT_NE(view, nullptr);
    WalkerModel walker;
    OtherModel other;
    // Through the interface SetModel accepts any model, so the view has to check the type at run
    // time.
    game::IWithModel& withModel = *view;
    withModel.SetModel(&walker);
    EXPECT_EQ(view->Model(), &walker);
    withModel.SetModel(&other);
    // A model of the wrong type leaves the view empty; the walker bound before it does not stay.
    EXPECT_EQ(view->Model(), nullptr);
    view->SetModel(&walker);
    view->RemoveModel();
    EXPECT_EQ(view->Model(), nullptr);
}

TEST_F(BindingTest, ACopyOfABoundViewStartsWithoutAModel) {
    WalkerModel model;
    model.SpawnView(nullptr);
    ASSERT_NE(model.View(), nullptr);
    WalkerView* copy = game::EngineExtensionMethods::Copy<WalkerView>(model.View(), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Model(), nullptr);
}

TEST_F(BindingTest, AModelThatGoesAwayUnbindsItsView) {
    // Held by pointer so that the model can be destroyed while its view is still there.
    auto model = std::make_unique<WalkerModel>();
    model->SpawnView(nullptr);
    WalkerView* view = model->View();
    ASSERT_NE(view, nullptr);
    model.reset();
    // The view outlives the model, so the model has to clear the view's pointer on its way out or
    // it would dangle.
    EXPECT_EQ(view->Model(), nullptr);

    // And a view the scene destroyed reads as gone.
    WalkerModel other;
    other.SpawnView(nullptr);
    Scene().DestroyImmediate(other.View()->GameObject());
    EXPECT_EQ(other.View(), nullptr);
    EXPECT_EQ(other.Transform(), nullptr);
    other.DestroyView();
    // Zero covers both halves: the dying model unbound its view without pushing it, and a view the
    // scene destroyed is not pushed either.
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 0);
}

}  // namespace
}  // namespace street_test
