/*
 * Listens to the street's kill event and checks what it carries, when it is raised and which
 * deaths raise it. A KillJournal subscribes once the zombie is on the street and, inside the
 * event, records the money, kill count and zombie state of that moment. The tests then compare
 * this snapshot with the street afterwards, which is how the order of telling, counting, falling
 * and paying becomes visible.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/layouts/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/core/GameFlag.h"
#include "game/state/StreetEvents.h"
#include "game/street/GameCamera.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/ZombieFixture.h"

namespace zombie_kill_test {
namespace {

using game::ZombieModel;
using game::ZombieState;
using zombie_test::Stats;
using zombie_test::ZombieFixture;

// Off the screen's centre, so a place the kill did not compute would show.
constexpr engine::Vector3 KILL_SPOT{3.0f, 0.0f, 22.0f};

/// The street's kills as the layers above hear them, with what the street had done when each was told.
struct KillJournal {
    // Holds a copy of the kill, since the event passes only a reference, next to the street's
    // state read during the call.
    struct Entry {
        game::ZombieKill kill;
        double softWhenTold = 0.0;
        std::int64_t killsWhenTold = 0;
        ZombieState stateWhenTold = ZombieState::None;
    };
    std::vector<Entry> entries;
    engine::Event<const game::ZombieKill&>::Subscription subscription;

    // The handler keeps this, the fixture and the zombie. Declare a journal after its fixture and
    // leave it in place, so that it unsubscribes before the fixture goes and the next case starts
    // with no old listener.
    KillJournal(ZombieFixture& f, const ZombieModel* zombie) {
        subscription = engine::Event<const game::ZombieKill&>::Subscription(
            game::StreetEvents::ZombieKilled(), [this, &f, zombie](const game::ZombieKill& kill) {
                entries.push_back({kill, f.Soft(), f.zombies->Kills(), zombie->State()});
            });
    }
};

// Pay is the stat times the region: 10 × 3 = 30, doubled to 60 by a critical, and 4 × 3 = 12 for
// the bumper. A Power of 0.5 is cut to 0 before the multiplication, so nothing is paid while the
// shown value stays at 1.
TEST(ZombieModel, APayingDeathTellsOneKillWithItsPayAndPlaceBeforeItCountsFallsAndPays) {
    struct Case {
        const char* name;
        Stats stats;
        bool bumper;    // rammed by the bumper after the first purchase, else shot
        double amount;  // region 3: Power 10, PassivePower 4
        double shown;
        bool critical;
    };
    Stats plain;
    Stats critical;
    critical.criticalChance = 100.0;
    Stats weak;
    weak.power = 0.5;
    const Case cases[] = {
        {"a shot", plain, false, 30.0, 30.0, false},
        {"a critical shot at coefficient 2", critical, false, 60.0, 60.0, true},
        {"the bumper pays with PassivePower", plain, true, 12.0, 12.0, false},
        {"a stat below 1 pays nothing and still shows 1", weak, false, 0.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieFixture f(c.stats);
        // The kill's viewport position needs a camera, so the rig has to stand before the zombie
        // dies.
        content::BuildCameraRig(f.engine.GetScene());
        const engine::Camera* camera = game::GameCamera::EngineCam();
        ASSERT_NE(camera, nullptr);
        if (c.bumper) f.gameModel->Flags.Set(game::GameFlag::PassivePower);
        ZombieModel* zombie = f.SpawnAt(KILL_SPOT);
        KillJournal journal(f, zombie);
        // Read before the kill so that it serves twice: as the money expected during the event and
        // as the base for the pay.
        const double before = f.Soft();

        if (c.bumper) {
            f.CarPart(game::PhysicsLayers::BUMPER, KILL_SPOT + engine::Vector3{0.0f, 0.5f, 0.0f});
            // The contact is found by the physics pass, so the bumper kills during this step and
            // not when it is placed.
            f.engine.Physics().Step(1.0f / 60.0f);
        } else {
            f.SpawnAt(KILL_SPOT);  // a bystander: only the zombie that died is told
            zombie->OnRaycast();
        }

        ASSERT_EQ(journal.entries.size(), 1u);
        const KillJournal::Entry& told = journal.entries[0];
        EXPECT_DOUBLE_EQ(told.kill.Amount, c.amount);
        EXPECT_DOUBLE_EQ(told.kill.Shown, c.shown);
        EXPECT_EQ(told.kill.Critical, c.critical);
        EXPECT_EQ(told.kill.World, KILL_SPOT);
        // Computed again from the same camera, which nothing moves in between, so exact equality
        // is fair.
        const engine::Vector3 viewport = camera->WorldToViewportPoint(KILL_SPOT);
        EXPECT_EQ(told.kill.Viewport, (engine::Vector2{viewport.x, viewport.y}));
        // Guards the check above: if the spot projected to the centre, a centre value filled in by
        // default would pass unnoticed.
        EXPECT_NE(told.kill.Viewport, (engine::Vector2{0.5f, 0.5f}));
        // Told first: the layers above show the kill before it counts, the zombie falls and the money comes.
        EXPECT_DOUBLE_EQ(told.softWhenTold, before);
        EXPECT_EQ(told.killsWhenTold, 0);
        EXPECT_NE(told.stateWhenTold, ZombieState::Die);
        EXPECT_DOUBLE_EQ(f.Soft() - before, c.amount) << "the pay told is the pay paid";
        EXPECT_EQ(f.zombies->Kills(), 1);
    }
}

// The zombie dies in all three cases; what differs is whether the death pays. The told number also
// serves as the expected Kills, because the street counts the same deaths that it tells.
TEST(ZombieModel, ADeathWithoutPayAndAHitOnTheDeadTellNoKill) {
    struct Case {
        const char* name;
        int how;  // 0: the car's body rams it, 1: its life time runs out, 2: shot twice
        std::size_t told;
    };
    const Case cases[] = {
        {"rammed by the car's body", 0, 0u},
        {"its life time runs out", 1, 0u},
        {"a second bullet finds it dead", 2, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stats stats;
        stats.lifeTime = 1.0f;
        ZombieFixture f(stats);
        ZombieModel* zombie = f.SpawnAt(KILL_SPOT);
        KillJournal journal(f, zombie);
        switch (c.how) {
            case 0:
                // The same contact as the bumper's but on the CAR layer, which kills without pay.
                f.CarPart(game::PhysicsLayers::CAR, KILL_SPOT + engine::Vector3{0.0f, 0.5f, 0.0f});
                f.engine.Physics().Step(1.0f / 60.0f);
                break;
            case 1:
                // 66 frames, a little past the life time of 1 s.
                f.Run(1.1f);
                break;
            default:
                zombie->OnRaycast();
                zombie->OnRaycast();
                break;
        }
        EXPECT_EQ(zombie->State(), ZombieState::Die);
        EXPECT_EQ(journal.entries.size(), c.told);
        EXPECT_EQ(f.zombies->Kills(), static_cast<std::int64_t>(c.told));
    }
}

}  // namespace
}  // namespace zombie_kill_test
