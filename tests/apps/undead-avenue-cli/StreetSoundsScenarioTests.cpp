// The game asks for its sounds where it does the thing: purchases, the boss's touches and fall, a horde's
// combo. Played as a story on the headless game with the sound recorded.

#include <gtest/gtest.h>

#include <string>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "game/numbers/GameProgress.h"
#include "game/street/BossModel.h"
#include "game/street/ZombieState.h"

namespace street_sounds_test {

using scenario_test::Story;

TEST(StreetSounds, PurchasesTheBossAndAHordeComboEachSoundWhenTheyHappen) {
    engine::RecordingAudioOutput heard;
    // Hits the first horde member that has a view and stops there, so one call is one shot. The
    // three kill steps share it, and running out of members fails the test instead of passing
    // quietly.
    const auto shootMember = [](Story& s) {
        for (const auto& zombie : s.Zombies().All) {
            if (zombie->State() == game::ZombieState::Horde && zombie->View() != nullptr) {
                zombie->OnRaycast();
                return;
            }
        }
        ADD_FAILURE() << "no horde member left to shoot";
    };
    // Counts noted at one step and subtracted at a later one, so that sounds heard earlier in the
    // story do not matter. The entry "end" is a marker, not a count.
    std::map<std::string, std::size_t> at;
    const auto count = [&heard](const char* sound) { return heard.OneShotCount(sound); };
    Story story({
        {"bought",
         [&](Story& s) {
             EXPECT_EQ(s.Model().Region(), 2) << "the street was bought";
             // These are totals since the story began, so the purchases up to here must sound
             // exactly this often, with no refusal among them.
             EXPECT_EQ(count("UpgradeBought"), 2u);
             EXPECT_EQ(count("StreetBought"), 1u);
             EXPECT_EQ(count("CarBought"), 0u);
             EXPECT_EQ(count("NotEnough"), 0u);
         }},
        {"boss-ahead",
         [&](Story& s) {
             s.Model().TestTools();
             s.Model().SpawnBoss(s.AheadOfCar(14.0f));
             ASSERT_TRUE(s.Model().BossOnScene());
             at["touch"] = count("BossTouch");
             // A finger on the boss the whole time: each touch the boss takes sounds.
             s.EveryFrame([](Story& inner) {
                 game::BossModel* boss = inner.Model().Boss();
                 // The boss is fetched anew on each frame and touched only while it is on the
                 // scene and alive, so the touching ends with its fall.
                 if (boss != nullptr && inner.Model().BossOnScene() && boss->Alive()) boss->OnRaycast();
             });
         }},
        {"boss-done",
         [&](Story& s) {
             // The empty callback ends the touching before the horde steps begin.
             s.EveryFrame({});
             EXPECT_FALSE(s.Model().Boss()->Alive()) << "touched down";
             EXPECT_GE(count("BossTouch") - at["touch"], 2u);
             EXPECT_EQ(count("BossKill"), 1u);
         }},
        {"horde-ahead",
         [&](Story& s) {
             s.Model().HordeTimer()->Change(1e6);
             // The two ends lie 4 to either side of the point 14 ahead of the car, so the horde
             // spans 8 across the road.
             s.Model().SpawnHorde(s.AheadOfCar(14.0f) + engine::Vector3{-4.0f, 0.0f, 0.0f},
                                  s.AheadOfCar(14.0f) + engine::Vector3{4.0f, 0.0f, 0.0f});
             at["kills"] = count("ZombieKill");
             at["coins"] = count("Pickup");
             // No combo step may have sounded yet, which lets the last step expect exactly 3
             // without a noted start.
             EXPECT_EQ(count("ComboStep"), 0u);
         }},
        {"kill-1", shootMember},
        {"kill-2", shootMember},
        {"kill-3", shootMember},
        {"end",
         [&](Story&) {
             // Reading a missing map key yields 0, so the check after Play fails if the story
             // never reached this step.
             at["end"] = 1;
             EXPECT_EQ(count("ComboStep"), 3u) << "one step of the combo a member";
             EXPECT_GE(count("ZombieKill") - at["kills"], 3u);
             EXPECT_GE(count("Pickup") - at["coins"], 3u) << "each kill pays, and money sounds";
         }},
    });
    // The recorder is declared before the story and therefore outlives it, even if the assertion
    // on Play leaves the test early.
    story.Headless().Engine().SetAudioOutput(&heard);
    ASSERT_TRUE(story.Play("street-sounds"));
    story.Headless().Engine().SetAudioOutput(nullptr);
    EXPECT_EQ(at["end"], 1u) << "the story ran to its end";
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

}  // namespace street_sounds_test
