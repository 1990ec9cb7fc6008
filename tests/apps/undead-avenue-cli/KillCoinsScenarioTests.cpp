// Stories of the coins a kill sends to the soft counter: one coin flies from a single kill, and a crowd
// mown down at once sends a handful, never one sprite a zombie.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "game/street/ZombieModel.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/ResourceBubbleUI.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace kill_coins_scenario_test {

using scenario_test::Story;

// Looks the container up afresh on each call and returns the first one found, or null when there
// is none.
game::ResourceBubblesContainer* Bubbles() {
    const std::vector<game::ResourceBubblesContainer*> all = game::GameUI::GetAll<game::ResourceBubblesContainer>();
    return all.empty() ? nullptr : all.front();
}

TEST(KillCoinsScenario, KillsSendCoinsToTheSoftCounterAndACrowdSendsABoundedHandful) {
    struct Case {
        const char* name;
        int kills;
        int coins;  // kill coins in flight right after the kills
    };
    // Up to the cap each kill sends its own coin, so 5 kills give 5. The crowd of 60 must stop
    // exactly at MAX_KILL_BUBBLES.
    const std::vector<Case> cases{
        {"one kill", 1, 1},
        {"a few kills", 5, 5},
        {"a crowd", 60, game::ResourceBubblesContainer::MAX_KILL_BUBBLES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double softBefore = 0.0;
        Story story({
            {"crowd",
             [&](Story& s) {
                 s.Model().TestTools();
                 ASSERT_NE(Bubbles(), nullptr);
                 // Starting from zero makes the later count belong to these kills alone.
                 ASSERT_EQ(Bubbles()->KillCoinsInFlight(), 0);
                 std::vector<game::ZombieModel*> crowd;
                 for (int i = 0; i < c.kills; ++i) {
                     // Each zombie gets its own spot: 60 of them run from 10 to 21.8 ahead of the
                     // car and from -3 to 2.9 across.
                     engine::Vector3 at = s.AheadOfCar(10.0f + 0.2f * static_cast<float>(i));
                     at.x = -3.0f + 0.1f * static_cast<float>(i % 60);
                     game::ZombieModel* zombie = s.ZombieAt(at);
                     ASSERT_NE(zombie, nullptr);
                     crowd.push_back(zombie);
                 }
                 softBefore = s.Model().Soft();
                 // The whole crowd is placed before the first hit, so all the kills land within
                 // this one step, with no frame between them to let a coin land before the count.
                 for (game::ZombieModel* zombie : crowd)
                     zombie->OnRaycast();
                 EXPECT_EQ(Bubbles()->KillCoinsInFlight(), c.coins);
                 EXPECT_GT(s.Model().Soft(), softBefore) << "the kills paid at once";
             }},
            {"mown",
             [&](Story&) {
                 // This bounds the bubbles the container holds, not just the kill coins still in
                 // flight.
                 EXPECT_LE(static_cast<int>(Bubbles()->Bubbles().size()),
                           game::ResourceBubblesContainer::MAX_KILL_BUBBLES);
             }},
            {"landed",
             [&](Story&) { EXPECT_EQ(Bubbles()->KillCoinsInFlight(), 0) << "every coin reached the counter"; }},
        });
        // An ASSERT that fails inside a step leaves only that step's lambda, so the result of the
        // whole play is checked here as well.
        ASSERT_TRUE(story.Play("kill-coins"));
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

}  // namespace kill_coins_scenario_test
