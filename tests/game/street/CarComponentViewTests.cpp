/*
 * Tests one car part on its own: how a price level becomes an upgrade step, how the step picks a
 * mesh by key, and how start, upgrade and reset move the part through its steps. The fixture wires
 * the part by hand, and StartMe must run before a mesh is expected, since it reads the price level
 * and shows the step reached. CurrentLevel is the step the next upgrade would show, so after a
 * start or an upgrade it is one above the mesh's number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CarFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "game/street/CarComponentView.h"

namespace car_part_test {

using car_test::CarBalance;
using car_test::CarFixture;

struct StepCase {
    int priceLevel;
    int cap;
    int maxUpgrade;
    int expectedStep;
};

TEST(CarComponentView, StepFollowsThePriceLevelInWholeStepsAndStopsAtTheTop) {
    const StepCase cases[] = {
        // Three steps over a cap of 9: one step every three purchases, the start step before the first.
        {1, 9, 3, 1},
        {3, 9, 3, 1},
        {4, 9, 3, 1},
        {7, 9, 3, 2},
        {10, 9, 3, 3},
        // A cap that does not divide evenly reaches past the last step: the top step shows.
        {13, 9, 3, 3},
        {6, 5, 3, 3},
        // A cap below the number of steps moves a step per purchase instead of dividing by zero.
        {1, 2, 5, 1},
        {3, 2, 5, 2},
        {9, 2, 5, 5},
        // A level below 1 reads as the first purchase.
        {0, 9, 3, 1},
    };
    // The rows fit one rule: purchases (price level - 1) divided in whole numbers by cap / steps,
    // that divisor being at least 1, and the result held between the start step and the top. Level
    // 7, cap 9, 3 steps: 6 / 3 = 2. Level 6, cap 5: 5 / 1 = 5, held to 3.
    for (const StepCase& c : cases) {
        EXPECT_EQ(game::CarComponentView::StepFor(c.priceLevel, c.cap, c.maxUpgrade, 1), c.expectedStep)
            << "price level " << c.priceLevel << ", cap " << c.cap << ", steps " << c.maxUpgrade;
    }
}

// CarFixture names its catalogue meshes the same way, for steps 1 to 5, so a change of key format
// must be made in both places.
TEST(CarComponentView, MeshKeyIsTheMemberNameAndTheStep) {
    EXPECT_EQ(game::CarComponentView::MeshKey(game::CarComponent::BuggyBump, 3), "BuggyBump3");
    EXPECT_EQ(game::CarComponentView::MeshKey(game::CarComponent::TruckGunBackward, 1), "TruckGunBackward1");
}

struct PartFixture : CarFixture {
    engine::MeshFilter* filter = nullptr;
    game::CarComponentView* part = nullptr;
    int upgrades = 0;
    engine::Event<>::Subscription counting;

    // Caps are indexed by car level, with entry 0 as padding. A cap of 9 with three steps gives
    // one step per three purchases, which the price levels in the tests below rely on.
    PartFixture() : CarFixture(CarBalance{.caps = {0, 9, 9, 9}}) {
        engine::GameObject& object = Scene().CreateGameObject("Part");
        filter = &object.AddComponent<engine::MeshFilter>();
        part = &object.AddComponent<game::CarComponentView>();
        part->_carComponent = game::CarComponent::TruckBump;
        part->_maxUpgrade = 3;
        part->_startLevel = 1;
        part->_meshFilter = filter;
        // The handler captures this, so the fixture must stay where it was built and not be copied
        // or moved.
        counting = engine::Event<>::Subscription(part->Upgrade, [this] { ++upgrades; });
    }

    // A missing mesh reads as a name no key can equal, so a test fails with a clear text instead
    // of dereferencing null.
    std::string Shown() const { return filter->GetMesh() ? filter->GetMesh()->Name : std::string("<none>"); }
};

struct PriceCase {
    int priceLevel;
    const char* shown;
    int nextLevel;
};

TEST(CarComponentView, StartShowsTheStepThePriceLevelReached) {
    const PriceCase cases[] = {{1, "TruckBump1", 2}, {4, "TruckBump1", 2}, {7, "TruckBump2", 3}, {10, "TruckBump3", 4}};
    for (const PriceCase& c : cases) {
        PartFixture f;
        f.Param(game::GameParamType::PassivePowerPrice)->SetLevel(c.priceLevel);
        f.part->StartMe();
        EXPECT_EQ(f.Shown(), c.shown) << "price level " << c.priceLevel;
        EXPECT_EQ(f.part->CurrentLevel(), c.nextLevel) << "price level " << c.priceLevel;
        EXPECT_EQ(f.part->CarParamType(), game::GameParamType::PassivePower);
        // Start raises Upgrade once, whatever the step it lands on, not once for each step it
        // passes over.
        EXPECT_EQ(f.upgrades, 1);
    }
}

TEST(CarComponentView, UpgradesShowTheNextStepsUntilTheLastAndThenNothingChanges) {
    PartFixture f;
    f.part->StartMe();
    ASSERT_EQ(f.Shown(), "TruckBump1");
    f.part->UpdateComponent();
    EXPECT_EQ(f.Shown(), "TruckBump2");
    f.part->UpdateComponent();
    EXPECT_EQ(f.Shown(), "TruckBump3");
    // One from the start and two from the upgrades; the calls past the top step below must add
    // none.
    EXPECT_EQ(f.upgrades, 3);
    f.part->UpdateComponent();
    f.part->UpdateComponent();
    EXPECT_EQ(f.Shown(), "TruckBump3");
    EXPECT_EQ(f.part->CurrentLevel(), 4);
    EXPECT_EQ(f.upgrades, 3);
}

TEST(CarComponentView, ResetShowsTheStartStepAndTheNextStartShowsThePartAgain) {
    PartFixture f;
    f.Param(game::GameParamType::PassivePowerPrice)->SetLevel(7);
    // The part's own object is listed among the components it controls, so the reset switches it
    // off and the next start switches it on again.
    f.part->_components.emplace_back(&f.part->GameObject());
    f.part->StartMe();
    ASSERT_EQ(f.Shown(), "TruckBump2");
    f.part->ResetComponents();
    EXPECT_EQ(f.Shown(), "TruckBump1");
    EXPECT_EQ(f.part->CurrentLevel(), 0);
    EXPECT_FALSE(f.part->GameObject().ActiveSelf());
    f.part->StartMe();
    EXPECT_TRUE(f.part->GameObject().ActiveSelf());
    EXPECT_EQ(f.Shown(), "TruckBump2");
}

TEST(CarComponentView, CarLevelPastTheCapTableUsesTheLastCapAndSaysSo) {
    PartFixture f;
    f.Param(game::GameParamType::CarLevel)->SetLevel(7);
    f.Param(game::GameParamType::PassivePowerPrice)->SetLevel(7);
    // The table ends at car level 3, whose cap is 9, so price level 7 gives 6 / 3 = step 2, as it
    // would for a car of level 3.
    f.part->StartMe();
    EXPECT_EQ(f.Shown(), "TruckBump2");
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error,
                               "CapsForCarLevel has no entry for car level 7; using the entry of level 3"));
}

}  // namespace car_part_test
