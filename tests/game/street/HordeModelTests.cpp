/*
 * Tests groups of zombies that cross the street as one unit. A case spawns a horde through the
 * fixture, advances time with Step or Run, and then reads the horde, its view, the zombie list and
 * the view pools. A member is tracked twice, in the horde's own list and in the fixture's zombie
 * list, so death, arrival, clearing and the street's return must leave both in agreement. A horde
 * leaves its list during a time step, not at the moment its last member goes.
 */
#include "game/street/HordeModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/street/Pool.h"
#include "game/street/ZombieFixture.h"

namespace zombie_test {
namespace {

using game::HordeModel;
using game::ZombieModel;
using game::ZombieState;

// Both points share z = 40, so the route is 12 units long and runs purely along x; a drift in z
// shows as an error.
constexpr engine::Vector3 LEFT{-6.0f, 0.0f, 40.0f};
constexpr engine::Vector3 RIGHT{6.0f, 0.0f, 40.0f};

TEST(HordeModel, AHordeSpawnsOneMemberPerPointCarriesThemAndTurnsThemToTheEndPoint) {
    ZombieFixture f;
    HordeModel* horde = f.hordes->SpawnHorde(LEFT, RIGHT);
    ASSERT_NE(horde->View(), nullptr);
    const std::vector<engine::Transform*> points = horde->View()->ZombiePoints();
    ASSERT_EQ(points.size(), 6u);
    ASSERT_EQ(horde->Zombies().size(), 6u);
    // The speed may fall anywhere from 3.0 to 3.5, which is why the distance check below works
    // from horde->Speed() and not from a fixed number.
    EXPECT_GE(horde->Speed(), 2.0f + 1.0f);
    EXPECT_LE(horde->Speed(), 2.0f + 1.5f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ZombieModel* member = horde->Zombies()[i];
        EXPECT_EQ(member->State(), ZombieState::Horde);
        EXPECT_EQ(member->Transform()->Parent(), points[i]);
        // The distance is squared, so 1e-8 means within 0.0001 units of the carrying point.
        EXPECT_LT((member->Transform()->Position() - points[i]->Position()).SqrMagnitude(), 1e-8f);
    }
    // Two rows of three, 1.1 apart across and 1.0 front to back.
    EXPECT_NEAR((points[1]->LocalPosition() - points[0]->LocalPosition()).Magnitude(), 1.1f, 1e-5f);
    EXPECT_NEAR((points[3]->LocalPosition() - points[0]->LocalPosition()).Magnitude(), 1.0f, 1e-5f);

    f.Step(1.0f / 60.0f);
    const engine::Vector3 moved = horde->View()->Transform().Position();
    EXPECT_GT(moved.x, LEFT.x);
    // One frame at 3.0 to 3.5 units per second moves the horde about 0.05 to 0.058 units.
    EXPECT_NEAR(moved.x - LEFT.x, horde->Speed() / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(moved.z, LEFT.z);
    f.Run(0.1f);
    const engine::Vector3 forward = horde->View()->Transform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f) << "faces the end point after the short delay";
    for (ZombieModel* member : horde->Zombies())
        EXPECT_GT(member->View()->Transform().Forward().x, 0.99f) << "each member faces the end point too";
    EXPECT_DOUBLE_EQ(f.Soft(), 0.0);
}

TEST(HordeModel, AHordeIsRemovedOnArrivalWithItsRemainingMembersUnpaid) {
    struct Case {
        const char* name;
        engine::Vector3 end;
        float seconds;
    };
    // A route of zero length must end within a single frame. Twelve units at 3 per second or more
    // take at most 4 seconds, so 5 are enough for the other.
    const std::vector<Case> cases{
        {"one horde point: start and end are the same", LEFT, 1.0f / 60.0f},
        {"across the street", RIGHT, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stats stats;
        // Ten seconds outlast both runs, so the member shot below is still in the zombie list at
        // the checks.
        stats.destroyDelay = 10.0f;
        ZombieFixture f(stats);
        HordeModel* horde = f.hordes->SpawnHorde(LEFT, c.end);
        game::HordeView* view = horde->View();
        horde->Zombies()[0]->OnRaycast();
        // Pay and idle views are read after the shot, so a later difference can only come from the
        // arrival: five survivors pooled, nothing paid.
        const double paid = f.Soft();
        const int idleZombies = game::Pool::GetPoolCount<game::ZombieView>();

        f.Run(c.seconds);

        EXPECT_TRUE(f.hordes->All.empty());
        EXPECT_EQ(game::Pool::GetPoolCount<game::HordeView>(), 1);
        EXPECT_FALSE(view->GameObject().ActiveSelf());
        ASSERT_EQ(f.zombies->All.size(), 1u) << "only the dead member stays, until its delete delay";
        EXPECT_EQ(f.zombies->All[0]->State(), ZombieState::Die);
        EXPECT_EQ(game::Pool::GetPoolCount<game::ZombieView>(), idleZombies + 5);
        EXPECT_DOUBLE_EQ(f.Soft(), paid);
    }
}

TEST(HordeModel, AHordeWhoseMembersAllDiedIsDestroyedAndItsViewPooled) {
    ZombieFixture f;
    HordeModel* horde = f.hordes->SpawnHorde(LEFT, RIGHT);
    game::HordeView* view = horde->View();
    // This has to be a copy: each hit takes the member out of the horde's own list, which would
    // spoil a loop running over it.
    const std::vector<ZombieModel*> members = horde->Zombies();
    for (ZombieModel* member : members)
        member->OnRaycast();
    EXPECT_TRUE(horde->Zombies().empty());
    for (ZombieModel* member : members)
        EXPECT_NE(member->Transform()->Parent(), &view->Transform()) << "the dead stay where they fell";

    f.Step(1.0f / 60.0f);
    EXPECT_TRUE(f.hordes->All.empty());
    EXPECT_EQ(game::Pool::GetPoolCount<game::HordeView>(), 1);
    EXPECT_EQ(f.zombies->All.size(), 6u);

    // The combo ran over six hits: 2, 3, ... 7 times 0.5 times street 3, times 10 × street 3.
    double expected = 0.0;
    // Each hit pays 3 * trunc(15 * combo): 45, 90 and so on up to 270, which makes 945 for the
    // six.
    for (int combo = 1; combo <= 6; ++combo)
        expected += 3.0 * std::trunc(0.5 * combo * 3.0 * 10.0);
    EXPECT_DOUBLE_EQ(f.Soft(), expected);
}

TEST(HordeModel, ClearingTheZombiesEmptiesTheHordeWhichThenGoes) {
    ZombieFixture f;
    f.hordes->SpawnHorde(LEFT, RIGHT);
    f.zombies->Clear();
    // Clearing the zombies empties the horde at once, but the horde itself stays listed until the
    // next step.
    ASSERT_EQ(f.hordes->All.size(), 1u);
    EXPECT_TRUE(f.hordes->All[0]->Zombies().empty()) << "the horde let go of members it no longer has";
    f.Step(1.0f / 60.0f);
    EXPECT_TRUE(f.hordes->All.empty());
    EXPECT_DOUBLE_EQ(f.Soft(), 0.0);
}

TEST(HordeModel, TheStreetReturnMovesMembersBackOnceAndTheRouteWithThem) {
    ZombieFixture f;
    HordeModel* horde = f.hordes->SpawnHorde(LEFT, RIGHT);
    f.Run(0.5f);
    ZombieModel* member = horde->Zombies()[2];
    const engine::Vector3 before = member->Transform()->Position();
    const engine::Vector3 hordeBefore = horde->View()->Transform().Position();

    // Both lists are shifted, yet a carried member may move by 30 only once; if the horde's shift
    // were added to its own it would end 60 back.
    f.zombies->ReturnAll(30.0f);
    f.hordes->ReturnAll(30.0f);

    const engine::Vector3 after = member->Transform()->Position();
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_NEAR(after.z, before.z - 30.0f, 1e-4f);
    EXPECT_NEAR(horde->View()->Transform().Position().z, hordeBefore.z - 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(horde->Target().z, RIGHT.z - 30.0f);
    EXPECT_EQ(member->Transform()->Parent(), horde->View()->ZombiePoints()[2]) << "still carried";

    // At most 10.5 units of the route remain after the first half second, about 3.5 seconds at the
    // slowest speed.
    f.Run(5.0f);
    EXPECT_TRUE(f.hordes->All.empty()) << "it still arrives at its end point";
}

}  // namespace
}  // namespace zombie_test
