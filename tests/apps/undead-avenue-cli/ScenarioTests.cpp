// Whole-game stories: each script of tests/scenarios is played frame by frame on the headless game (see
// Story.h), and the story's table checks the game fields at the script's marks.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameData.h"
#include "game/street/BossModel.h"
#include "game/street/HordeContainer.h"
#include "game/street/HordeModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/TileView.h"
#include "game/street/ZombieSpawnerView.h"
#include "game/street/ZombieState.h"

namespace scenario_test {

// Each street's pay is read as the difference between two dumps of one story, so money and kills
// from before the zombie was placed do not count. A mark's dump is taken before its action runs,
// and Field("zombie-ahead", "region") thus shows the street that the two LoadNextLocation calls
// led to: 1, then 2, then 3.
TEST(Scenario, AKillOnTheThirdStreetPaysTheStreetTimesThePowerAndACriticalHitTriplesIt) {
    struct Case {
        const char* name;
        double criticalChance;
        double expectedPay;  // Power 2 at car level 1, street 3, critical factor 3 in the shipped balance
    };
    // Street 3 times Power 2 gives 6; the critical factor of 3 makes it 18. A chance of 0 or 100
    // leaves nothing to the random draw.
    const Case cases[] = {
        {"never critical", 0.0, 3.0 * 2.0},
        {"always critical", 100.0, 3.0 * 3.0 * 2.0},
    };
    for (const Case& c : cases) {
        // Every case plays a story of its own on a new headless game, so the chance and the money
        // of one case do not reach the next. The marks hold c by reference, which works because
        // the story is played and dropped within the same turn of the loop.
        Story story({
            {"reach-street-three",
             [](Story& s) {
                 s.Model().LoadNextLocation();
                 s.Model().LoadNextLocation();
             }},
            {"zombie-ahead",
             [&c](Story& s) {
                 s.Model().RegionParam(game::GameParamType::CriticalChance)->SetValue(c.criticalChance);
                 // An ASSERT inside a mark leaves only that lambda: the failure is recorded, but
                 // the script plays on to its end.
                 ASSERT_TRUE(s.Model().SpawnIsAble());
                 // The zombie stands where the ray through this pixel meets the road, so a tap at
                 // 540, 1100 aims at it. Change the pixel here and the script's tap has to change
                 // with it.
                 ASSERT_NE(s.ZombieAt(s.RoadUnder({540.0f, 1100.0f})), nullptr);
             }},
        });
        ASSERT_TRUE(story.Play("street-three-pay"));
        EXPECT_EQ(story.Field("zombie-ahead", "region"), 3) << c.name;
        EXPECT_EQ(story.Field("paid", "kills") - story.Field("zombie-ahead", "kills"), 1) << c.name;
        EXPECT_EQ(story.Soft("paid") - story.Soft("zombie-ahead"), c.expectedPay) << c.name;
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

TEST(Scenario, EachHitOfAHordeComboPaysMoreThanTheOneBefore) {
    // Each kill mark shoots the first living member of the horde, as a bullet hitting it does.
    const auto shootMember = [](Story& s) {
        // The scan returns right after the hit, so a mark fires one shot and never goes on walking
        // a list that the hit may have changed.
        for (const auto& zombie : s.Zombies().All) {
            if (zombie->State() == game::ZombieState::Horde && zombie->View() != nullptr) {
                zombie->OnRaycast();
                return;
            }
        }
        ADD_FAILURE() << "no horde member left to shoot";
    };
    Story combo({
        {"horde-ahead",
         [](Story& s) {
             // The timer is moved far off before the spawn, so that a horde of the game's own does
             // not mix its members into the combo.
             s.Model().HordeTimer()->Change(1e6);
             s.Model().SpawnHorde(s.AheadOfCar(14.0f) + engine::Vector3{-4.0f, 0.0f, 0.0f},
                                  s.AheadOfCar(14.0f) + engine::Vector3{4.0f, 0.0f, 0.0f});
         }},
        {"kill-1", shootMember},
        {"kill-2", shootMember},
        {"kill-3", shootMember},
    });
    ASSERT_TRUE(combo.Play("horde-combo"));
    const double before = combo.Soft("horde-ahead");
    // At least four members must be there when the first shot falls, so that each of the three
    // marks finds one to hit.
    ASSERT_GT(combo.Field("kill-1", "zombies"), 3) << "the horde has formed";
    // Street 1, Power 2 and a combo factor of one half: the n-th hit pays n.
    EXPECT_EQ(combo.Soft("kill-1") - before, 0.0) << "the dump comes before the shot";
    // A shot's pay shows first in the dump of the next mark, so kill-2 less kill-1 is the first
    // hit: 1 × 2 × 0.5 × 1 = 1.
    EXPECT_EQ(combo.Soft("kill-2") - combo.Soft("kill-1"), 1.0);
    EXPECT_EQ(combo.Soft("kill-3") - combo.Soft("kill-2"), 2.0);
    // The third hit is seen only in the paid dump, a mark that has no action and just records the
    // state.
    EXPECT_EQ(combo.Soft("paid") - combo.Soft("kill-3"), 3.0);
    EXPECT_EQ(combo.Errors(), 0u) << combo.LogText();
}

// The street's own zombies come every few seconds and ram the car too: the spawners go quiet and the street
// is emptied, so the only zombie that meets the car is the one the story puts in its path.
void QuietStreet(Story& s) {
    // Models::Get works on the current context, which Story::Dump opens around a mark's action;
    // call this helper from a mark.
    game::MapModel* map = game::Models::Get<game::MapModel>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->View(), nullptr);
    // The map keeps references to its spawners, and one whose spawner is gone gives null and is
    // passed over.
    for (const engine::Ref<game::ZombieSpawnerView>& spawner : map->View()->Spawners()) {
        if (game::ZombieSpawnerView* live = spawner.Get()) live->GameObject().SetActive(false);
    }
    // This empties the whole container, so the helper has to run before the story places its own
    // zombie, or that one would go too.
    s.Zombies().Clear();
}

// The script comes to zombie-in-path twice, and the same action clears the street and places a
// zombie each time. The dumps of one mark are kept in order, so index 0 is the start of the ram
// without the bumper and index 1 the start of the later one.
TEST(Scenario, TheBumperPaysForARamOnlyAfterItsFirstPurchase) {
    Story story({
        {"zombie-in-path",
         [](Story& s) {
             ASSERT_TRUE(s.Model().SpawnIsAble());
             QuietStreet(s);
             s.notes["soft"] = engine::JsonValue(s.Model().Soft());
             ASSERT_NE(s.ZombieAt(s.AheadOfCar(6.0f)), nullptr);
         }},
        // What the shop's first bumper upgrade does to the street.
        {"buy-bumper", [](Story& s) { s.Model().Flags.Set(game::GameFlag::PassivePower); }},
    });
    ASSERT_TRUE(story.Play("bumper-contact"));
    EXPECT_EQ(story.Soft("rammed-before-purchase"), story.Soft("zombie-in-path", 0)) << "a ram pays nothing yet";
    EXPECT_EQ(story.Field("rammed-before-purchase", "kills"), 0);
    // Measured from the second dump at the mark, so only what came in after it counts as the ram's
    // pay.
    EXPECT_GT(story.Soft("rammed-after-purchase"), story.Soft("zombie-in-path", 1));
    // Kills are compared as a total, not a difference: a 1 here also says that the first ram added
    // none.
    EXPECT_EQ(story.Field("rammed-after-purchase", "kills"), 1);
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

// The first boss is put 20 units ahead of the car and the second is asked for at 60. Had the
// second call placed a boss anew, z would have jumped by some 40 units or more, far over the bound
// of 5, which leaves room for the boss's own walk between the marks.
TEST(Scenario, ASecondBossIsRefusedWhileTheFirstWalksTheStreet) {
    Story story({
        {"boss-ahead",
         [](Story& s) {
             s.Model().TestTools();
             s.Model().SpawnBoss(s.AheadOfCar(20.0f));
             // Checked before Boss() is followed on the next line, which needs a boss to be there.
             ASSERT_TRUE(s.Model().BossOnScene());
             // The notes belong to the story, so a value written at one mark can be read at a
             // later one.
             s.notes["bossZ"] = engine::JsonValue(static_cast<double>(s.Model().Boss()->Transform()->Position().z));
         }},
        {"boss-again",
         [](Story& s) {
             s.Model().TestTools();
             s.Model().SpawnBoss(s.AheadOfCar(60.0f));
             // With a boss on the street both timers stand still, so neither another boss nor a
             // horde comes due.
             EXPECT_TRUE(s.Model().BossSpawnTimer()->IsPaused());
             EXPECT_TRUE(s.Model().HordeTimer()->IsPaused());
             const double z = s.Model().Boss()->Transform()->Position().z;
             EXPECT_LT(std::abs(z - s.notes["bossZ"].AsDouble()), 5.0) << "the boss was not placed again";
         }},
    });
    ASSERT_TRUE(story.Play("boss-on-scene"));
    // As a dump precedes its mark's action, boss-again shows the first boss before the second
    // request, and boss-still-alone the state after it.
    for (const char* mark : {"boss-again", "boss-still-alone"})
        EXPECT_TRUE(story.Game(mark).Find("bossOnScene")->AsBool()) << mark;
    EXPECT_FALSE(story.Game("boss-ahead").Find("bossOnScene")->AsBool()) << "the dump comes before the boss";
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

// The zombies are asked for through GameModel::SpawnZombie, not through the container as ZombieAt
// does, because the delay is the model's rule. A refusal is silent, so the count of living zombies
// is what tells it.
TEST(Scenario, NoZombieBeforeTheStartDelay) {
    // The game's gate, which the street's spawners ask through.
    Story gate({
        {"zombie-too-early",
         [](Story& s) {
             s.Model().SpawnZombie(s.AheadOfCar(12.0f));
             EXPECT_EQ(s.Model().AliveZombies(), 0);
         }},
        {"zombie-in-time",
         [](Story& s) {
             // By now the street may hold zombies of its own, so the test looks for one more than
             // before and not for exactly one.
             const int before = s.Model().AliveZombies();
             s.Model().SpawnZombie(s.AheadOfCar(12.0f));
             EXPECT_EQ(s.Model().AliveZombies(), before + 1);
         }},
    });
    ASSERT_TRUE(gate.Play("spawn-delay"));
    EXPECT_EQ(gate.Field("zombie-too-early", "zombies"), 0);
    EXPECT_GE(gate.Field("counted", "zombies"), 1);
    EXPECT_EQ(gate.Errors(), 0u) << gate.LogText();
}

// After every frame the story samples the car's z and how far the first road tile lies from the
// car. The return to the origin is then found in the samples as a sudden fall of z, and the offset
// tells whether the road came along.
TEST(Scenario, TheWorldReturnsToTheOriginWithTheCarEveryHalfMinute) {
    struct Sample {
        float carZ;
        float tileOffset;
    };
    std::vector<Sample> samples;
    Story story({
        {"watch",
         [&samples](Story& s) {
             // The observer goes on running after this mark, in each later frame, so the samples
             // are declared outside the story and outlive it.
             s.EveryFrame([&samples](Story& inner) {
                 game::MapView* map = inner.Model().GetMapModel()->View();
                 const float car = inner.Model().Car()->WorldPosition().z;
                 samples.push_back({car, map->FirstTile()->Transform().Position().z - car});
             });
         }},
    });
    ASSERT_TRUE(story.Play("world-return"));
    std::size_t returns = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Driving only raises z, so a fall of more than 1 marks a return: 40.0 to 40.1 is passed
        // over, 40.0 to 0.1 is counted.
        if (samples[i].carZ >= samples[i - 1].carZ - 1.0f) continue;
        ++returns;
        EXPECT_LT(std::abs(samples[i].carZ), 0.5f) << "the car is back near z = 0";
        EXPECT_GT(samples[i - 1].carZ, 20.0f) << "after half a minute of driving";
        // The road moved with the car: only one frame of driving separates the two offsets, unless the
        // road strip moved a tile ahead in that same frame.
        EXPECT_LT(std::abs(samples[i].tileOffset - samples[i - 1].tileOffset), 0.2f) << "frame " << i;
    }
    EXPECT_EQ(returns, 1u);
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

// Both ends of the horde's line are the same point, so any width or direction taken from them is
// zero. Dividing by such a length gives NaN or infinity, which is why the positions are later
// tested for being finite.
TEST(Scenario, AHordeOnASingleHordePointFormsWalksAndGoes) {
    Story story({
        {"horde-on-one-point",
         [](Story& s) {
             s.Model().HordeTimer()->Change(1e6);
             const engine::Vector3 point = s.AheadOfCar(16.0f);
             const int before = s.Model().AliveZombies();
             s.Model().SpawnHorde(point, point);
             // Counted within the same mark, with no frame between, so the difference is the
             // horde's members alone.
             s.notes["members"] = engine::JsonValue(s.Model().AliveZombies() - before);
             s.notes["hordes"] =
                 engine::JsonValue(static_cast<std::int64_t>(game::Models::Get<game::HordeContainer>()->All.size()));
         }},
        {"after-horde",
         [](Story& s) {
             for (const auto& zombie : s.Zombies().All) {
                 // A zombie without a transform has no position to test.
                 if (zombie->Transform() == nullptr) continue;
                 const engine::Vector3 p = zombie->Transform()->Position();
                 EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
             }
         }},
    });
    ASSERT_TRUE(story.Play("horde-one-point"));
    EXPECT_GE(story.notes["hordes"].AsInt(), 1);
    EXPECT_GT(story.notes["members"].AsInt(), 0) << "the horde's members came out";
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

// Two whole runs go through SimMain in one process, so state left over from the first would also
// show up as a difference.
TEST(Scenario, TheSameSeedAndScriptGiveTheSameDumpAndTheSamePreferenceFile) {
    const fs::path dir = fs::temp_directory_path() /
                         ("ua-scenario-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A failed ASSERT skips the clean-up at the end, so remains of an earlier run are removed here
    // before anything is written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The inner block closes the stream, so the script is on disk before the runner opens it.
        std::ofstream script(dir / "play.txt", std::ios::binary);
        script << "frames 16\nwait 4\ntap 540 1100\nwait 1\nswipe 300 900 800 1000 0.3\nwait 3\nkey S\nwait 1\nsave\n";
    }
    std::vector<std::string> dumps, prefs;
    for (const char* run : {"a", "b"}) {
        // Each run gets its own data folder; in a shared one the second would start from the save
        // of the first.
        const fs::path data = dir / (std::string("data-") + run);
        const fs::path dump = dir / (std::string(run) + ".json");
        ASSERT_EQ(cli::SimMain({"--script", (dir / "play.txt").string(), "--data-dir", data.string(), "--dump",
                                dump.string(), "--now", "2025-01-01T12:00:00", "--seed", "3", "--quiet"},
                               "assets"),
                  0);
        dumps.push_back(ReadFile(dump));
        // The placeholder makes a run that saved differ from one that did not.
        prefs.push_back(fs::exists(data / "prefs.json") ? ReadFile(data / "prefs.json") : std::string("(none)"));
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_EQ(prefs[0], prefs[1]);
    const std::optional<engine::JsonValue> json = engine::JsonValue::Parse(dumps[0]);
    ASSERT_TRUE(json);
    // Without the money from `key S`, two runs that both ignored the script would compare equal
    // and prove little.
    EXPECT_GT(json->Find("game")->Find("soft")->AsDouble(), 1e18) << "the developer money key paid";
    fs::remove_all(dir);
}

}  // namespace scenario_test
