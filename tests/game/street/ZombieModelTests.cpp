/*
 * Follows zombies from spawn through death to removal and checks pay, popups, combo, look and
 * pooling on the way. Most tests build a ZombieFixture, put a runner on the road, then cause a
 * death by shot, contact, kill or time and compare money, kills and popups. Time passes only when
 * a test runs frames or a physics step, so the results of a shot can be read right after it. Views
 * are shared through a pool, which is why several tests look at the same view again after its
 * zombie is gone.
 */
#include "game/street/ZombieModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameFlag.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/Pool.h"
#include "game/street/ZombieFixture.h"

namespace zombie_test {
namespace {

using game::ZombieModel;
using game::ZombieState;

// On the road's centre line; tests that need several zombies or a car part offset from here.
constexpr engine::Vector3 SPOT{0.0f, 0.0f, 30.0f};

// The label shows stat × coefficient × region: 10 × 1 × 3 = 30 for a plain kill and 10 × 3 × 3 =
// 90 for the horde member. Power 3.0e9 does not fit a 32-bit int, so money has to stay a double
// throughout.
TEST(ZombieModel, AShotKillPaysAndShowsWhatTheStreetStatsSay) {
    struct Case {
        const char* name;
        Stats stats;
        bool horde;
        int combosBefore;
        std::string label;
        // Only critical popups blink.
        bool blinking;
        double paid;
    };
    Stats plain;
    Stats critical;
    critical.criticalChance = 100.0;
    Stats huge;
    huge.region = 1;
    huge.power = 3.0e9;
    Stats weak;
    weak.power = 0.9;
    const std::vector<Case> cases{
        {"region 3, Power 10, never critical", plain, false, 0, "+30", false, 30.0},
        {"every kill critical at coefficient 2", critical, false, 0, "+60", true, 60.0},
        {"horde member at combo 2, multiply 0.5", plain, true, 1, "+90", false, 90.0},
        {"Power past the int range", huge, false, 0, "+3.00e9", false, 3.0e9},
        {"Power below 1 pays nothing and still shows 1", weak, false, 0, "+1", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieFixture f(c.stats);
        ZombieModel* zombie = f.SpawnAt(SPOT);
        // SpawnAt leaves the zombie running, so the horde state has to be set afterwards.
        if (c.horde) zombie->SetState(ZombieState::Horde);
        // Stands in for earlier horde kills. One hit here makes the zombie's own death the second
        // of the combo.
        for (int i = 0; i < c.combosBefore; ++i)
            f.comboModel->Hit({0.5f, 0.5f});
        const double before = f.Soft();

        zombie->OnRaycast();

        EXPECT_EQ(zombie->State(), ZombieState::Die);
        EXPECT_DOUBLE_EQ(f.Soft() - before, c.paid);
        std::vector<game::PopupValue*> shown = f.ShownPopups();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->Label(), c.label);
        EXPECT_EQ(shown[0]->_animation.IsPlaying(), c.blinking);
        EXPECT_EQ(f.zombies->Kills(), 1);
        if (c.horde) {
            // The coefficient already includes this kill: it is 3, the same as the multiplier the
            // combo reaches through it.
            EXPECT_DOUBLE_EQ(zombie->Coefficient(), 3.0);
            EXPECT_EQ(f.comboModel->Multiplier(), 3) << "the kill advances the combo";
        } else {
            EXPECT_DOUBLE_EQ(zombie->Coefficient(), 1.0);
            EXPECT_EQ(f.comboModel->Count(), 0) << "single zombies build no combo";
        }
    }
}

// Calls the calculation directly with a given roll, so chance plays no part. The stat times its
// coefficients is cut to a whole number first and multiplied by the region after: 10.9 becomes 10
// and pays 30 on street 3. Nothing shown is below 1, even when the amount is 0.
TEST(ZombieModel, PayRoundsDownOnDoublesAndACriticalKillTruncatesBeforeTheStreet) {
    struct Case {
        double value, chance;
        int roll;
        double criticalCoefficient, coefficient;
        std::int32_t region;
        double amount, shown;
        bool critical;
    };
    const std::vector<Case> cases{
        {10.9, 0.0, 1, 2.0, 1.0, 3, 30.0, 30.0, false},
        {10.0, 50.0, 50, 1.5, 1.0, 3, 45.0, 45.0, true},  // the chance equals the roll: critical
        {10.0, 50.0, 51, 1.5, 1.0, 3, 30.0, 30.0, false},
        {7.0, 100.0, 100, 1.5, 1.0, 2, 20.0, 20.0, true},      // trunc(10.5) × 2, not trunc(21)
        {7.0, 0.0, 1, 2.0, 1.5, 2, 20.0, 20.0, false},         // 2 × trunc(10.5)
        {5.0e12, 0.0, 1, 2.0, 1.0, 4, 2.0e13, 2.0e13, false},  // far past any int
        {0.0, 0.0, 1, 2.0, 1.0, 3, 0.0, 1.0, false},
        {NAN, 0.0, 1, 2.0, 1.0, 3, 0.0, 1.0, false},  // a broken stat pays nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " roll " << c.roll);
        const ZombieModel::Pay pay =
            ZombieModel::CalculatePay(c.value, c.chance, c.roll, c.criticalCoefficient, c.coefficient, c.region);
        EXPECT_DOUBLE_EQ(pay.Amount, c.amount);
        EXPECT_DOUBLE_EQ(pay.Shown, c.shown);
        EXPECT_EQ(pay.Critical, c.critical);
    }
}

// The zombie dies in each case, but an unpaid death leaves no trace: no money, no kill counted and
// no popup. Before the first purchase the bumper is no better than the car's body.
TEST(ZombieModel, TheCarsBumperPaysWithPassivePowerOnlyOnceItWasBought) {
    struct Case {
        const char* name;
        int layer;
        bool passivePowerBought;
        double paid;
    };
    const std::vector<Case> cases{
        {"bumper before the first purchase", game::PhysicsLayers::BUMPER, false, 0.0},
        {"bumper after the first purchase", game::PhysicsLayers::BUMPER, true, 12.0},  // PassivePower 4 × street 3
        {"car body, even after the purchase", game::PhysicsLayers::CAR, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieFixture f;
        if (c.passivePowerBought) f.gameModel->Flags.Set(game::GameFlag::PassivePower);
        ZombieModel* zombie = f.SpawnAt(SPOT);
        int deaths = 0;
        zombie->OnDie.Subscribe([&deaths](ZombieModel*) { ++deaths; });

        f.CarPart(c.layer, SPOT + engine::Vector3{0.0f, 0.5f, 0.0f});
        // The contact is raised inside this step; until then the zombie is still running.
        f.engine.Physics().Step(1.0f / 60.0f);

        EXPECT_EQ(zombie->State(), ZombieState::Die);
        EXPECT_EQ(deaths, 1) << "both sides hear of the contact, the zombie dies once";
        // Compared without a base value, since the fixture starts with no money.
        EXPECT_DOUBLE_EQ(f.Soft(), c.paid);
        EXPECT_EQ(f.zombies->Kills(), c.paid > 0.0 ? 1 : 0);
        EXPECT_EQ(f.ShownPopups().size(), c.paid > 0.0 ? 1u : 0u);
    }
}

TEST(ZombieModel, OnlyTheCarTouchesAZombieAndOnlyARunnerOrHordeMemberReacts) {
    ZombieFixture f;
    ZombieModel* stranger = f.SpawnAt(SPOT);
    f.CarPart(game::PhysicsLayers::DEFAULT, SPOT + engine::Vector3{0.0f, 0.5f, 0.0f});
    f.engine.Physics().Step(1.0f / 60.0f);
    // The box overlaps just as a car part would, so it is the layer alone that spares the zombie.
    EXPECT_EQ(stranger->State(), ZombieState::Run) << "a tile or spawner volume is not the car";

    struct Case {
        ZombieState state;
        bool dies;
    };
    for (const Case& c :
         std::vector<Case>{{ZombieState::None, false}, {ZombieState::Run, true}, {ZombieState::Horde, true}}) {
        SCOPED_TRACE(game::EnumName(c.state));
        ZombieModel* zombie = f.zombies->SpawnZombie();
        zombie->SetState(c.state);
        // Calls the handler directly, without physics, so the zombie's state is the only thing
        // that varies.
        zombie->OnCarContact(game::PhysicsLayers::CAR);
        EXPECT_EQ(zombie->State() == ZombieState::Die, c.dies);
    }
}

// After the first kill, a shot, a direct kill and a bumper contact are tried on the same body.
// Each is a separate way into death, so each needs to be refused.
TEST(ZombieModel, ADeadZombieCannotDieAgainNorPayTwice) {
    ZombieFixture f;
    ZombieModel* zombie = f.SpawnAt(SPOT);
    int deaths = 0;
    zombie->OnDie.Subscribe([&deaths](ZombieModel*) { ++deaths; });
    zombie->OnRaycast();
    ASSERT_DOUBLE_EQ(f.Soft(), 30.0);

    zombie->OnRaycast();  // a bullet already on its way
    zombie->Kill();
    zombie->OnCarContact(game::PhysicsLayers::BUMPER);
    // Long enough for the popup to go, yet short of the 3 s destroy delay, so the body is still on
    // the street.
    f.Run(2.0f);

    EXPECT_EQ(deaths, 1);
    EXPECT_DOUBLE_EQ(f.Soft(), 30.0);
    EXPECT_EQ(f.zombies->Kills(), 1);
    EXPECT_EQ(f.ShownPopups().size(), 0u) << "the one popup has gone, no second one came";
}

// The life time ends at 1 s: alive after 0.9 s, dead after 1.1 s. At 4.1 s the body still lies
// there, since removal is due near 6 s, so All holds one entry while AliveCount is 0.
TEST(ZombieModel, ALifeTimeThatRunsOutKillsWithoutPayAndOnlyOnce) {
    Stats stats;
    stats.lifeTime = 1.0f;
    stats.destroyDelay = 5.0f;  // the life time ends again and again while the body lies there
    ZombieFixture f(stats);
    ZombieModel* zombie = f.SpawnAt(SPOT);
    int deaths = 0;
    zombie->OnDie.Subscribe([&deaths](ZombieModel*) { ++deaths; });

    f.Run(0.9f);
    EXPECT_EQ(zombie->State(), ZombieState::Run);
    f.Run(0.2f);
    EXPECT_EQ(zombie->State(), ZombieState::Die);
    f.Run(3.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_DOUBLE_EQ(f.Soft(), 0.0);
    EXPECT_EQ(f.zombies->Kills(), 0);
    EXPECT_EQ(f.zombies->AliveCount(), 0);
    EXPECT_EQ(f.zombies->All.size(), 1u);
}

TEST(ZombieModel, TheBodyIsRemovedTheDestroyDelayAfterDeathAndItsViewPooled) {
    ZombieFixture f;  // destroy delay 3 s
    ZombieModel* zombie = f.SpawnAt(SPOT);
    ZombieModel* other = f.SpawnAt(SPOT + engine::Vector3{3.0f, 0.0f, 0.0f});
    // Read with both zombies on the street, so a rise of one means that just the dead one's view
    // came back.
    const int idle = game::Pool::GetPoolCount<game::ZombieView>();
    game::ZombieView* view = zombie->View();
    // A second of life before the shot shows where the delay starts: 2.9 s after death both are
    // listed, 3.1 s after it one is gone. Counting from the spawn would have removed it earlier.
    f.Run(1.0f);
    zombie->OnRaycast();

    f.Run(2.9f);
    EXPECT_EQ(f.zombies->All.size(), 2u);
    f.Run(0.2f);
    ASSERT_EQ(f.zombies->All.size(), 1u);
    // Checks that the right one was removed. The dead model has left the list by now, so the test
    // goes on through the view pointer it fetched earlier.
    EXPECT_EQ(f.zombies->All[0].get(), other);
    EXPECT_EQ(game::Pool::GetPoolCount<game::ZombieView>(), idle + 1);
    EXPECT_FALSE(view->GameObject().ActiveSelf());
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_EQ(view->SelectionCollider()->Model, nullptr) << "a pooled view picks nothing";
}

TEST(ZombieModel, DeathSwitchesToTheRagDollAndTintsThePaletteAndAPopBringsTheLivingLookBack) {
    Stats stats;
    stats.destroyDelay = 0.5f;
    ZombieFixture f(stats);
    ZombieModel* zombie = f.SpawnAt(SPOT);
    game::ZombieView* view = zombie->View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->MaterialsContainers().size(), 1u);
    engine::MeshRenderer* renderer = view->MaterialsContainers()[0].MeshRenderer.Get();
    // Copied before the death, as the reference for both the tint and the restored look.
    const std::vector<engine::Color> authored = renderer->Materials();
    ASSERT_FALSE(authored.empty());
    game::ModelSelectionCollider* selection = view->SelectionCollider();
    EXPECT_EQ(selection->Model, zombie);
    EXPECT_TRUE(selection->GetCollider()->Enabled());

    zombie->OnRaycast();
    EXPECT_FALSE(selection->GetCollider()->Enabled()) << "no more shots or taps";
    // The hit flashes the body white, then the dead tint comes.
    EXPECT_TRUE(view->Flashing());
    for (const engine::Color& c : renderer->Materials())
        EXPECT_EQ(c, engine::Color::White());
    // Two frames beyond the flash let the tint appear. The sum has to stay below the 0.5 s destroy
    // delay, or the view would already be pooled.
    f.Run(game::ZombieView::HIT_FLASH_SECONDS + 2.0f / 60.0f);
    EXPECT_FALSE(view->Flashing());
    const std::vector<engine::Color> tinted = renderer->Materials();
    ASSERT_EQ(tinted.size(), authored.size());
    // The fixture's DeathColor, 0.35 in each colour and 0 in alpha, is subtracted and floored at
    // 0: a channel of 0.8 becomes 0.45 and one of 0.2 becomes 0. Alpha is left alone.
    for (std::size_t i = 0; i < tinted.size(); ++i) {
        EXPECT_FLOAT_EQ(tinted[i].r, std::max(0.0f, authored[i].r - 0.35f));
        EXPECT_FLOAT_EQ(tinted[i].g, std::max(0.0f, authored[i].g - 0.35f));
        EXPECT_FLOAT_EQ(tinted[i].b, std::max(0.0f, authored[i].b - 0.35f));
        EXPECT_FLOAT_EQ(tinted[i].a, authored[i].a);
    }
    engine::GameObject& root = view->GameObject();
    auto* ragDoll = root.Transform().Find("RagDoll");
    ASSERT_NE(ragDoll, nullptr);
    // Death hands the body to physics: the rag doll's collider comes on and its rigidbody stops
    // being kinematic. The checks after the respawn expect both to be reversed.
    EXPECT_TRUE(ragDoll->GameObject().GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(ragDoll->GameObject().GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(root.Transform().Find("Shadow")->GameObject().ActiveSelf());

    f.Run(1.0f);  // removed, view pooled
    ZombieModel* next = f.SpawnAt(SPOT);
    ASSERT_EQ(next->View(), view) << "the pool hands the same copy out again";
    // Must equal the authored colours exactly. Were the tint left in place, the next death would
    // subtract 0.35 from colours that are already dark.
    EXPECT_EQ(renderer->Materials(), authored) << "a second death must not darken twice";
    EXPECT_TRUE(selection->GetCollider()->Enabled());
    EXPECT_EQ(selection->Model, next);
    EXPECT_FALSE(ragDoll->GameObject().GetComponent<engine::Collider>()->Enabled());
    EXPECT_TRUE(ragDoll->GameObject().GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(root.Transform().Find("Shadow")->GameObject().ActiveSelf());
}

TEST(ZombieContainer, KillAllPaysForTheLivingAndClearRemovesEveryoneWithoutPay) {
    ZombieFixture f;
    for (int i = 0; i < 3; ++i)
        f.SpawnAt(SPOT + engine::Vector3{static_cast<float>(i), 0.0f, 0.0f});
    // One is dead before KillAll, so its 60 can only be two living zombies at 30 each.
    f.zombies->All[0]->OnRaycast();
    EXPECT_EQ(f.zombies->AliveCount(), 2);
    const double afterOne = f.Soft();

    f.zombies->KillAll();
    EXPECT_EQ(f.zombies->AliveCount(), 0);
    EXPECT_DOUBLE_EQ(f.Soft() - afterOne, 60.0) << "the dead one is not paid again";
    EXPECT_EQ(f.zombies->Kills(), 3);

    f.SpawnAt(SPOT);
    const double beforeClear = f.Soft();
    // Clear also takes the bodies still waiting for their destroy delay, without running a frame.
    f.zombies->Clear();
    EXPECT_TRUE(f.zombies->All.empty());
    EXPECT_DOUBLE_EQ(f.Soft(), beforeClear);
    // Holds only if every view came back and the spawns above were served from the warmed-up
    // copies instead of adding new ones.
    EXPECT_EQ(game::Pool::GetPoolCount<game::ZombieView>(), game::ZombieContainer::WARM_UP_COUNT);
}

// Moves z back by the given length and leaves x and y alone: 40 becomes 15 and 35 becomes 10.
// Bodies move too, or they would be left behind when the street jumps back.
TEST(ZombieContainer, TheStreetReturnMovesTheLivingAndTheDeadBackAlongTheRoad) {
    ZombieFixture f;
    ZombieModel* runner = f.SpawnAt({1.0f, 0.0f, 40.0f});
    ZombieModel* dead = f.SpawnAt({-2.0f, 0.0f, 35.0f});
    dead->OnRaycast();
    f.zombies->ReturnAll(25.0f);
    EXPECT_EQ(runner->Transform()->Position(), (engine::Vector3{1.0f, 0.0f, 15.0f}));
    EXPECT_EQ(dead->Transform()->Position(), (engine::Vector3{-2.0f, 0.0f, 10.0f}));
}

// Covers First to Fourth. The root carries the trigger that car contacts use, while selection and
// rag doll sit on layers of their own, so shots, contacts and falling bodies can be told apart.
TEST(ZombieContainer, EveryKindHasATemplateWithTheContactAndSelectionLayout) {
    ZombieFixture f;
    for (game::ZombieType type :
         {game::ZombieType::First, game::ZombieType::Second, game::ZombieType::Third, game::ZombieType::Fourth}) {
        SCOPED_TRACE(game::EnumName(type));
        // The type applies to zombies spawned from now on, so it is set before the spawn.
        f.zombies->SetZombieType(type);
        ZombieModel* zombie = f.zombies->SpawnZombie();
        game::ZombieView* view = zombie->View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ZombieType(), type);
        engine::GameObject& root = view->GameObject();
        EXPECT_EQ(root.Layer(), game::PhysicsLayers::ZOMBIE);
        auto* contact = root.GetComponent<engine::Collider>();
        ASSERT_NE(contact, nullptr);
        EXPECT_TRUE(contact->IsTrigger());
        game::ModelSelectionCollider* selection = view->SelectionCollider();
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(selection->Type(), game::ModelSelectionType::Zombie);
        EXPECT_EQ(selection->GameObject().Layer(), game::PhysicsLayers::SELECTION);
        EXPECT_EQ(root.Transform().Find("RagDoll")->GameObject().Layer(), game::PhysicsLayers::DEBRIS);
    }
}

}  // namespace
}  // namespace zombie_test
