/*
 * Plays pooled visual effects through the effect model and checks where they appear, how long they
 * stay out and which pool entry they return to. Most tests build a board, call Start so the pool
 * holds its idle blood splashes, ask Play for an effect, and then move time with Run. An effect is
 * either idle in the pool or listed in Effects(), so the tests read both counts together to catch
 * a lost or doubled one. The later tests reach the same model through a zombie, a boss and a fully
 * booted game.
 */
#include "game/street/GameEffectModel.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "content/templates/BossTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "engine/core/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/HeadlessGame.h"
#include "game/app/MainGame.h"
#include "game/core/Models.h"
#include "game/core/Random.h"
#include "game/meta/AdModel.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/BloodEffect.h"
#include "game/street/BossContainer.h"
#include "game/street/BossModel.h"
#include "game/street/BossView.h"
#include "game/street/InputModel.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"
#include "game/street/StreetFixture.h"
#include "game/street/SwipeTrailContainer.h"
#include "game/street/TapEffect.h"
#include "game/street/WaterSplashEffect.h"
#include "game/street/ZombieFixture.h"

namespace game_effect_test {

using engine::Quaternion;
using engine::Vector3;
using game::BaseGameEffect;
using game::BloodEffect;
using game::GameEffectType;

// Half a second is exact in binary, so three seconds are exactly six steps.
constexpr float STEP = 0.5f;

/// The effect model on a bare street: the content's effect templates, the pool, a world effect root, and
/// the model (`Start` warms the blood splashes up). Time moves only through `Run`.
struct EffectBoard : street_test::StreetFixture {
    // Borrowed pointer: Models::Add creates the model, and the board neither owns nor deletes it.
    game::GameEffectModel* effects = nullptr;
    engine::Transform* world = nullptr;

    // Passing false leaves the content templates unregistered, so a test can register only the
    // prefabs it wants and see how the model copes without the others. The pool is set up before
    // the model is added, because Start already fills it.
    explicit EffectBoard(bool contentTemplates = true) {
        if (contentTemplates) content::RegisterEffectTemplates();
        game::Pool::Init(nullptr);
        world = &MakeRoot("VfxContainer", Vector3::Zero());
        effects = game::Models::Add<game::GameEffectModel>();
        // Only the first root is given here, and blood splashes must end up under it. The second
        // stays null because no test on this board plays anything that has to be parented there.
        effects->UseRoots(world, nullptr);
    }
    // Kept apart from the constructor so that a test can register more prefabs or seed the random
    // streams before the warm-up runs.
    void Start() { effects->Start(); }

    // Each call makes a new object in the scene, so the returned reference lasts as long as that
    // scene does.
    engine::Transform& Target(Vector3 at, Quaternion rotation = Quaternion::Identity()) {
        engine::Transform& target = Scene().CreateGameObject("Victim").Transform();
        target.SetPosition(at);
        target.SetRotation(rotation);
        return target;
    }
    // Passes Play's result straight on, including the null of a refused play, and names no
    // requester.
    BaseGameEffect* Blood(const engine::Transform& target, float scale = 1.0f) {
        return effects->Play(GameEffectType::Blood, nullptr, &target, scale);
    }
    // Takes whole steps only, so a duration that is no multiple of STEP is rounded up: 0.7 would
    // run two updates, one full second. Zero runs none.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += STEP)
            effects->Update(STEP);
    }
};

// No time passes between the kills, so no splash can come back early to be reused. The first 30
// plays empty the warm-up, the 31st has to make a copy, and all 31 run out on the same sixth
// update.
TEST(GameEffectModel, ThirtyOneDeathsWithinThreeSecondsTakeTheWarmUpAndOneCopyAndAllComeBack) {
    EffectBoard board;
    board.Start();
    ASSERT_EQ(game::Pool::GetPoolCount<BloodEffect>(), game::GameEffectModel::BLOOD_WARM_UP);
    engine::Transform& victim = board.Target({0.0f, 1.0f, 10.0f});

    // Insertion into the set fails for a pointer that is already there, which is how a splash
    // handed out twice is noticed.
    std::set<BaseGameEffect*> taken;
    for (int kill = 1; kill <= 31; ++kill) {
        BaseGameEffect* effect = board.Blood(victim);
        ASSERT_NE(effect, nullptr) << "kill " << kill;
        EXPECT_TRUE(taken.insert(effect).second) << "kill " << kill << " got a splash that is still playing";
        EXPECT_TRUE(effect->GameObject().ActiveInHierarchy()) << "kill " << kill;
        EXPECT_EQ(effect->Transform().Parent(), board.world) << "kill " << kill;
        // The idle count falls by one per play: 18 are left after kill 12, none after kill 30. It
        // stays at zero for kill 31 because the copy was never idle.
        EXPECT_EQ(game::Pool::GetPoolCount<BloodEffect>(), kill < 30 ? 30 - kill : 0) << "kill " << kill;
    }
    EXPECT_EQ(board.effects->Effects().size(), 31u);

    board.Run(3.0f);
    EXPECT_TRUE(board.effects->Effects().empty());
    EXPECT_EQ(game::Pool::GetPoolCount<BloodEffect>(), 31) << "the copy joins the pool when it comes back";
    EXPECT_EQ(board.log.Count(engine::LogLevel::Error), 0u);
}

// The live timer and the particle system run separately: the droplets end first, and the splash
// still holds its place until its three seconds are over.
TEST(GameEffectModel, ASplashReturnsThreeSecondsAfterItStartsWhetherOrNotItsDropletsAreDone) {
    EffectBoard board;
    board.Start();
    BaseGameEffect* effect = board.Blood(board.Target({1.0f, 1.2f, 6.0f}));
    ASSERT_NE(effect, nullptr);
    // This pointer is read again after the splash has returned, which works because the pool keeps
    // the object and only deactivates it.
    engine::ParticleSystem* droplets = effect->Vfx();
    ASSERT_NE(droplets, nullptr);
    ASSERT_TRUE(droplets->IsPlaying());

    // Times count from the play, and the loop advances by the difference to the previous row. The
    // rows give 1, 1, 3 and 1 steps, six in all, so each gap has to stay a multiple of STEP.
    struct Check {
        float until;  // seconds since the play
        bool playing;
        bool dropletsAlive;
    };
    const Check checks[] = {
        {0.5f, true, true},
        {1.0f, true, false},  // the droplets fall within 0.6 s; the splash stays
        {2.5f, true, false},
        {3.0f, false, false},
    };
    float now = 0.0f;
    for (const Check& check : checks) {
        // The engine ages the droplets by the same frame time the model gives the live timer.
        droplets->Advance(check.until - now);
        board.Run(check.until - now);
        now = check.until;
        EXPECT_EQ(effect->IsPlaying(), check.playing) << "at " << now << " s";
        EXPECT_EQ(droplets->IsPlaying(), check.dropletsAlive) << "at " << now << " s";
        EXPECT_EQ(board.effects->Effects().size(), check.playing ? 1u : 0u) << "at " << now << " s";
        // One of the 30 warmed-up splashes is out while this one plays, hence 29, and 30 again
        // once it is back.
        EXPECT_EQ(game::Pool::GetPoolCount<BloodEffect>(), check.playing ? 29 : 30) << "at " << now << " s";
    }
    EXPECT_FALSE(effect->GameObject().ActiveSelf()) << "back in the pool, idle";
    // The timer is cleared on the way back, so the next play of this object starts from zero and
    // gets its full three seconds.
    EXPECT_DOUBLE_EQ(effect->LiveSeconds(), 0.0);
    // An idle splash in the pool is not advanced any more.
    board.Run(5.0f);
    EXPECT_EQ(game::Pool::GetPoolCount<BloodEffect>(), 30);
}

// Follows what the caller passes to Play into the effect: the requester becomes Player(), the
// target gives position and direction, and the scale reaches both the inner transform and the
// droplets.
TEST(GameEffectModel, ASplashPlaysAtTheTargetScaledAndTurnedItsWay) {
    struct Case {
        float scale;
        Vector3 at;
        Vector3 facing;  // Euler angles of the victim
    };
    const Case cases[] = {
        {0.5f, {0.0f, 1.2f, 8.0f}, {0.0f, 180.0f, 0.0f}},
        {1.0f, {-3.0f, 1.2f, 20.0f}, {0.0f, 90.0f, 0.0f}},
        {1.29f, {2.5f, 2.2f, 14.0f}, {10.0f, -45.0f, 0.0f}},
    };
    // A new board per case keeps the splashes of one case out of the pool and the scene of the
    // next.
    for (const Case& c : cases) {
        EffectBoard board;
        board.Start();
        const engine::Transform& victim = board.Target(c.at, Quaternion::Euler(c.facing));
        game::BaseModel requester;
        auto* effect =
            dynamic_cast<BloodEffect*>(board.effects->Play(GameEffectType::Blood, &requester, &victim, c.scale));
        ASSERT_NE(effect, nullptr) << c.scale;
        EXPECT_EQ(effect->Player(), &requester);
        const Vector3 position = effect->Transform().Position();
        EXPECT_NEAR(Vector3::Distance(position, c.at), 0.0f, 1e-4f) << c.scale;
        ASSERT_NE(effect->Effect(), nullptr);
        // The scale is looked for on the transform that Effect() returns, while the position above
        // is read from the effect's own transform.
        EXPECT_FLOAT_EQ(effect->Effect()->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(effect->Effect()->LocalScale().y, c.scale);
        EXPECT_FLOAT_EQ(effect->Effect()->LocalScale().z, c.scale);
        // Directions are compared instead of quaternions, since a quaternion and its negative
        // describe the same rotation and would differ number by number. A roll around the forward
        // axis would not show up here.
        const Vector3 forward = effect->Effect()->Forward();
        EXPECT_NEAR(Vector3::Distance(forward, victim.Forward()), 0.0f, 1e-4f) << c.scale;

        // The droplets leave from the target, as many as the splash allows, sized by the scale.
        const std::span<const engine::Particle> droplets = effect->Vfx()->Particles();
        // The number of droplets may vary between the two limits, both included, so only the range
        // can be checked.
        EXPECT_GE(static_cast<int>(droplets.size()), effect->MinDroplets) << c.scale;
        EXPECT_LE(static_cast<int>(droplets.size()), effect->MaxDroplets) << c.scale;
        for (const engine::Particle& droplet : droplets) {
            // No time has passed since the play, so each droplet must still sit exactly at its
            // starting point.
            EXPECT_NEAR(Vector3::Distance(droplet.Position, c.at), 0.0f, 1e-4f);
            // Both limits grow with the scale: at 0.5 a droplet may have half of SizeMin to half
            // of SizeMax. The small factors leave room for float rounding, and more of it for the
            // speed, which goes through a vector length.
            EXPECT_GE(droplet.Size, effect->Splash.SizeMin * c.scale * 0.9999f);
            EXPECT_LE(droplet.Size, effect->Splash.SizeMax * c.scale * 1.0001f);
            const float speed = droplet.Velocity.Magnitude();
            EXPECT_GE(speed, effect->Splash.SpeedMin * c.scale * 0.999f);
            EXPECT_LE(speed, effect->Splash.SpeedMax * c.scale * 1.001f);
        }
    }
}

// A refused play must leave no trace: it returns null, takes nothing from the pool, adds nothing
// to the playing list and logs no error.
TEST(GameEffectModel, NothingIsTakenFromThePoolWithoutATargetOrForAKindWithoutATemplate) {
    EffectBoard board;
    board.Start();
    const engine::Transform& victim = board.Target({0.0f, 1.0f, 5.0f});
    struct Case {
        const char* what;
        GameEffectType type;
        const engine::Transform* target;
    };
    const Case cases[] = {
        {"blood without a target", GameEffectType::Blood, nullptr},
        {"a tap, which has no template", GameEffectType::Tap, &victim},
        {"a value outside the kinds", static_cast<GameEffectType>(9), &victim},
    };
    // The cases share one board, so a splash lost in one case would also spoil the counts of the
    // cases after it.
    for (const Case& c : cases) {
        EXPECT_EQ(board.effects->Play(c.type, nullptr, c.target, 1.0f), nullptr) << c.what;
        EXPECT_EQ(game::Pool::GetPoolCount<BloodEffect>(), 30) << c.what;
        EXPECT_TRUE(board.effects->Effects().empty()) << c.what;
    }
    // Goes past Play to check the lookup itself with a value below the kinds. The table above
    // covers one beyond them.
    EXPECT_EQ(board.effects->GetEffect(static_cast<GameEffectType>(-1), nullptr), nullptr);
    board.Run(3.0f);
    EXPECT_EQ(board.log.Count(engine::LogLevel::Error), 0u);
}

// Play does create the effect here, but finds nothing to show. It puts the effect into the pool
// and returns null, so the caller never holds an effect that is idle already.
TEST(GameEffectModel, AnEffectWithoutParticlesGoesStraightBackAndIsNotKeptPlaying) {
    EffectBoard board(false);
    // The null builder adds nothing to the prefab, so the effect has no particle system.
    game::Prefabs::Register<game::WaterSplashEffect>(nullptr);
    board.Start();
    const engine::Transform& puddle = board.Target({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(board.effects->Play(GameEffectType::WaterSplash, nullptr, &puddle, 1.0f), nullptr);
    EXPECT_TRUE(board.effects->Effects().empty());
    // The count is one, not zero, because the instance made for the failed play is kept for later.
    EXPECT_EQ(game::Pool::GetPoolCount<game::WaterSplashEffect>(), 1);
    // Nothing is left without a live timer for the update to trip over.
    board.Run(4.0f);
    // Still one: eight updates neither return the idle effect again nor drop it.
    EXPECT_EQ(game::Pool::GetPoolCount<game::WaterSplashEffect>(), 1);
    // Without its templates the warm-up says what is missing.
    EXPECT_TRUE(board.log.Contains(engine::LogLevel::Error, "There is no prefab of type BloodEffect"));
}

// Effects are handled through their base class but must be stored under their concrete type.
// Stored under the base type, they would never be found by the next play, and each play would make
// another copy.
TEST(GameEffectModel, EveryKindComesBackToItsOwnPoolEntrySoTheNextPlayReusesIt) {
    EffectBoard board;
    // Gives the tap a prefab with a particle system, without which Play would put it straight back
    // and return null.
    game::Prefabs::Register<game::TapEffect>([](game::TapEffect& tap, engine::GameObject& root) {
        tap.SetVfx(&root.AddComponent<engine::ParticleSystem>());
    });
    board.Start();
    const engine::Transform& target = board.Target({0.0f, 1.0f, 4.0f});
    // Each row pairs a kind with the idle count of its concrete class, as a plain function pointer
    // so that the three template instances fit one table.
    struct Case {
        GameEffectType type;
        int (*idle)();
    };
    const Case cases[] = {
        {GameEffectType::Blood, &game::Pool::GetPoolCount<BloodEffect>},
        {GameEffectType::WaterSplash, &game::Pool::GetPoolCount<game::WaterSplashEffect>},
        {GameEffectType::Tap, &game::Pool::GetPoolCount<game::TapEffect>},
    };
    for (const Case& c : cases) {
        const std::string kind(game::EnumTools::Name(c.type));
        BaseGameEffect* first = board.effects->Play(c.type, nullptr, &target, 1.0f);
        ASSERT_NE(first, nullptr) << kind;
        EXPECT_EQ(first->Type(), c.type) << kind;
        const int idleWhilePlaying = c.idle();
        board.Run(3.0f);
        // Compared with the count during play, because the kinds start differently: blood goes
        // from 29 to 30, while a kind that was not warmed up goes from 0 to 1.
        EXPECT_EQ(c.idle(), idleWhilePlaying + 1) << kind;
        // For blood 30 splashes are idle at this moment, so getting the same pointer also shows
        // that the one returned last is taken first.
        EXPECT_EQ(board.effects->Play(c.type, nullptr, &target, 1.0f), first) << kind;
        // Lets the second play run out as well, so nothing is still playing when the next kind
        // starts.
        board.Run(3.0f);
    }
    EXPECT_EQ(game::Pool::GetPoolCount<BaseGameEffect>(), 0) << "nothing lands in an entry no play takes from";
}

// Plays the same seeded start twice, with and without splashes, and compares the next number of
// the game stream. A single draw by a splash from that stream would shift the number and break the
// repeatability of a seeded game.
TEST(GameEffectModel, SplashesDrawTheirLooksFromThePresentationStreamAndLeaveTheGameStreamAlone) {
    std::uint32_t afterSplashes = 0;
    {
        EffectBoard board;
        // Seeded after the board is built and before Start, at the same point in both halves, so
        // that only the seven splashes differ between them.
        game::Random::Seed(7);
        board.Start();
        const engine::Transform& victim = board.Target({0.0f, 1.0f, 5.0f});
        BaseGameEffect* one = board.Blood(victim);
        BaseGameEffect* two = board.Blood(victim);
        for (int i = 0; i < 5; ++i)
            board.Blood(victim);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        EXPECT_NE(one->Vfx()->Particles()[0].Velocity.x, two->Vfx()->Particles()[0].Velocity.x)
            << "two splashes in a row scatter differently";
        // Drawn while the first board still exists. The block then ends, so the second board
        // starts without anything left from it.
        afterSplashes = game::Random::Game().NextInt31();
    }
    EffectBoard quiet;
    game::Random::Seed(7);
    quiet.Start();
    EXPECT_EQ(game::Random::Game().NextInt31(), afterSplashes);
}

// Zombies and the boss, wired to the effect model as the loader registers it.

TEST(ZombieModel, EveryDeathSplashesBloodAtTheEffectPointAndTheGiftsKillOneMore) {
    struct Case {
        const char* what;
        void (*kill)(game::ZombieModel&);
        // The number of splashes playing right after the kill. The auto-kill gift expects two
        // where the other ways to die expect one.
        std::size_t splashes;
    };
    const Case cases[] = {
        {"a shot", [](game::ZombieModel& z) { z.OnRaycast(); }, 1},
        {"the car's body", [](game::ZombieModel& z) { z.OnCarContact(game::PhysicsLayers::CAR); }, 1},
        {"the auto-kill gift", [](game::ZombieModel& z) { z.Kill(); }, 2},
    };
    for (const Case& c : cases) {
        zombie_test::ZombieFixture board;
        content::RegisterEffectTemplates();
        game::Pool::Init(nullptr);
        game::GameEffectModel* effects = game::Models::Add<game::GameEffectModel>();
        // Has to come before the kill, as the splashes are taken from the pool that Start fills.
        effects->Start();
        game::ZombieModel* zombie = board.SpawnAt({1.0f, 0.0f, 12.0f});
        ASSERT_NE(zombie->View(), nullptr);
        // Read before the kill, so that the expected point does not depend on what dying does to
        // the view.
        const Vector3 wound = zombie->View()->EffectPoint().Position();
        c.kill(*zombie);
        const std::vector<BaseGameEffect*> playing = effects->Effects();
        ASSERT_EQ(playing.size(), c.splashes) << c.what;
        for (BaseGameEffect* effect : playing) {
            auto* blood = dynamic_cast<BloodEffect*>(effect);
            ASSERT_NE(blood, nullptr) << c.what;
            EXPECT_EQ(blood->Player(), zombie) << c.what;
            EXPECT_NEAR(Vector3::Distance(blood->Transform().Position(), wound), 0.0f, 1e-4f) << c.what;
            // The scale differs from splash to splash, so the test checks its range: 0.5 is
            // allowed, 1.3 is not.
            EXPECT_GE(blood->Scale(), 0.5f) << c.what;
            EXPECT_LT(blood->Scale(), 1.3f) << c.what;
        }
        // A dead zombie bleeds no more.
        zombie->OnRaycast();
        EXPECT_EQ(effects->Effects().size(), c.splashes) << c.what;
    }
}

// Both touches happen at the same moment, because nothing advances time in between. The second
// therefore always falls within the half-second hit delay and must add no splash.
TEST(BossModel, AnAcceptedTouchSplashesBloodAtTheEffectPointAndARefusedOneDoesNot) {
    street_test::StreetFixture board;
    auto balance = std::make_shared<game::GameBalance>();
    balance->BossHitDelay = 0.5f;
    balance->BossDestroyDelay = 1.0f;
    balance->BossSpeed = 2.0f;
    balance->BossList = {game::BossType::Toxic};
    game::Progression touches;
    touches.Type = game::GameParamType::MaxBossTouches;
    touches.Base = 5.0f;
    touches.K1 = 1.0f;
    touches.K2 = 1.0f;
    balance->Progressions = {touches};
    // The balance is put in place before the models are added, so that they find these values from
    // the start.
    game::GameBalance::Use(balance);
    content::RegisterBossTemplates();
    content::RegisterEffectTemplates();
    game::Pool::Init(nullptr);
    game::GameModel* gameModel = game::Models::Add<game::GameModel>();
    gameModel->SetGameData(1);
    game::GameEffectModel* effects = game::Models::Add<game::GameEffectModel>();
    effects->Start();
    game::BossContainer* container = game::Models::Add<game::BossContainer>();
    game::BossModel* boss = container->SpawnBoss();
    boss->Start();
    ASSERT_NE(boss->SpawnView(&board.MakeRoot("BossContainer", Vector3::Zero()), true, nullptr), nullptr);
    boss->Start();
    boss->InitBoss(nullptr);
    boss->SetPosition({0.0f, 0.0f, 10.0f});
    ASSERT_NE(boss->View()->EffectPoint(), nullptr);
    // Taken before the touch, as the point where the splash is expected.
    const Vector3 wound = boss->View()->EffectPoint()->Position();

    boss->OnRaycast();
    ASSERT_EQ(effects->Effects().size(), 1u);
    const BaseGameEffect* splash = effects->Effects()[0];
    EXPECT_EQ(splash->Type(), GameEffectType::Blood);
    EXPECT_EQ(splash->Player(), boss);
    EXPECT_NEAR(Vector3::Distance(splash->Transform().Position(), wound), 0.0f, 1e-4f);
    // Within the hit delay the touch is refused, and so is the blood.
    boss->OnRaycast();
    EXPECT_EQ(effects->Effects().size(), 1u);
}

// Uses the booted game instead of a hand-made board, so the creation order, the warm-up and the
// roots are those the loader sets up.
TEST(GameEffectModel, TheLoaderRegistersItAfterTheInputAndItPlaysUnderTheWorldEffectRoot) {
    game_test::HeadlessGame game;
    ASSERT_LT(game.Boot(), 100);
    // Makes the booted game's context the current one, so that the static lookups below, such as
    // Models::Get and the pool count, answer for this game.
    game::ContextScope scope(game.Context());
    const std::vector<game::Models::Entry>& entries = game.Context().Get<game::Models::Registry>().entries;
    // Gives a type's place in the order of registration, or -1 if it is absent.
    auto indexOf = [&entries](const std::type_info& type) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].key == std::type_index(type)) return static_cast<int>(i);
        }
        return -1;
    };
    const int effectsAt = indexOf(typeid(game::GameEffectModel));
    ASSERT_GE(effectsAt, 0);
    // The rewarded videos' model sits between the input and the effects, as the fixed creation order has it.
    EXPECT_EQ(indexOf(typeid(game::InputModel)) + 1, indexOf(typeid(game::AdModel)));
    // The four models must be direct neighbours: with the effects at 7, the input is at 5, the
    // videos at 6 and the swipe trails at 8. A model registered between them fails the test.
    EXPECT_EQ(indexOf(typeid(game::AdModel)) + 1, effectsAt);
    EXPECT_EQ(indexOf(typeid(game::SwipeTrailContainer)), effectsAt + 1);

    game::GameEffectModel* effects = game::Models::Get<game::GameEffectModel>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(game::Pool::GetPoolCount<BloodEffect>(), game::GameEffectModel::BLOOD_WARM_UP);
    ASSERT_NE(effects->WorldRoot(), nullptr);
    EXPECT_EQ(effects->WorldRoot(), game::MainGame::VfxContainer());
    EXPECT_NE(effects->InterfaceRoot(), nullptr);

    const engine::Transform& victim = game.Engine().GetScene().CreateGameObject("Victim").Transform();
    BaseGameEffect* splash = effects->Play(GameEffectType::Blood, nullptr, &victim, 1.0f);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Transform().Parent(), game::MainGame::VfxContainer());
}

}  // namespace game_effect_test
