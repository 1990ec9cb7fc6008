#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CarFixture.h"
#include "ZombieFixture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/street/BulletView.h"
#include "game/street/GunView.h"
#include "game/street/TurretView.h"

namespace weapon_test {

using car_test::CarFixture;
using car_test::TargetModel;

// Timing checks allow one and a half of these, 0.025 s, because a shot can only be seen at a
// frame's end and may come up to a frame after its exact moment.
constexpr float WEAPON_FRAME = 1.0f / 60.0f;

/// A turret standing on its own at the origin, built like the car's: a pivot, a shoot point.
struct TurretFixture : CarFixture {
    game::TurretView* turret = nullptr;
    int shots = 0;
    // The handler captures this, so a fixture must stay where it was built. As a member of the
    // derived struct it is released before the CarFixture base is torn down.
    engine::Event<>::Subscription counting;
    float time = 0.0f;

    TurretFixture() {
        engine::GameObject& object = Scene().CreateGameObject("Turret");
        // This -90 degrees about X and the barrel's +90 cancel out while the pivot is unturned,
        // which leaves the shoot point looking along the level plane.
        object.Transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        turret = &object.AddComponent<game::TurretView>();
        engine::GameObject& pivot = Scene().CreateGameObject("Pivot", &object.Transform());
        engine::GameObject& barrel = Scene().CreateGameObject("Barrel", &pivot.Transform());
        barrel.Transform().SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        // The parts are wired and the counter attached before StartMe, so the turret starts
        // complete and no shot goes uncounted.
        turret->_gun = &pivot.Transform();
        turret->_shootPoint = &barrel.Transform();
        counting = engine::Event<>::Subscription(turret->OnShoot, [this] { ++shots; });
        turret->StartMe();
    }

    // Time is added last, so a shot asked for after Frame is stamped with the end of that frame.
    // GunFixture steps in the other order, the gun first and then the tweens.
    void Frame() {
        engine.Tweens().ManualStep(WEAPON_FRAME, WEAPON_FRAME);
        turret->UpdateMe(WEAPON_FRAME);
        time += WEAPON_FRAME;
    }
};

// Sixty frames make one second. With a delay of 0.3 s, shots fall near 0.3, 0.6 and 0.9 s, and the
// fourth, due near 1.2 s, is left for the second half of the test.
TEST(TurretView, HeldOnATargetFiresOncePerShootDelayAndRetargetsTheNextShot) {
    TurretFixture f;
    TargetModel first;
    TargetModel second;
    game::ModelSelectionCollider& a = f.MakeTarget({0.0f, 0.0f, 50.0f}, &first);
    game::ModelSelectionCollider& b = f.MakeTarget({50.0f, 0.0f, 0.0f}, &second);
    std::vector<float> shotTimes;
    for (int frame = 0; frame < 60; ++frame) {
        f.Frame();
        // Read after the frame and just before RotateTo, so only a shot fired by the request
        // itself is recorded.
        const int before = f.shots;
        f.turret->RotateTo(&a);
        if (f.shots != before) shotTimes.push_back(f.time);
    }
    // The first shot waits a whole delay after the start; requests in between are dropped, not queued.
    ASSERT_EQ(shotTimes.size(), 3u);
    EXPECT_NEAR(shotTimes[0], 0.3f, WEAPON_FRAME * 1.5f);
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.3f, WEAPON_FRAME * 1.5f);
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.3f, WEAPON_FRAME * 1.5f);
    EXPECT_EQ(f.turret->Target(), &a);

    // Asks for the new target while the delay is still running. The fourth shot comes about 0.2 s
    // after the first loop ends, and must go to the target asked for at that moment.
    while (f.shots == 3) {
        f.Frame();
        f.turret->RotateTo(&b);
    }
    EXPECT_EQ(f.turret->Target(), &b);
    // New bullets are added at the end, so the last index is the shot just fired; the ones before
    // it were launched at the first target.
    game::BulletView* last = f.turret->BulletAt(f.turret->BulletsInFlight() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Target(), &b);
}

// The targets lie at heights 3, -2 and 0, yet the barrel has to stay level: the expected direction
// drops y before normalizing. For (-7, 0, 7) that gives about (-0.707, 0, 0.707).
TEST(TurretView, GunTurnsToFaceTheTargetInTheHorizontalPlane) {
    const engine::Vector3 targets[] = {{10.0f, 3.0f, 0.0f}, {0.0f, -2.0f, -10.0f}, {-7.0f, 0.0f, 7.0f}};
    for (const engine::Vector3 at : targets) {
        // A new turret for each target, so that the turn starts from the same pose and the shot
        // count of 1 holds for every case.
        TurretFixture f;
        TargetModel model;
        game::ModelSelectionCollider& target = f.MakeTarget(at, &model);
        // Twenty frames are 0.33 s, just over the 0.3 s delay, so the single RotateTo below fires
        // at once.
        for (int frame = 0; frame < 20; ++frame)
            f.Frame();
        f.turret->RotateTo(&target);
        ASSERT_EQ(f.shots, 1);
        const engine::Vector3 facing = f.turret->_shootPoint->Forward();
        engine::Vector3 wanted{at.x, 0.0f, at.z};
        wanted = wanted.Normalized();
        EXPECT_NEAR(facing.x, wanted.x, 1e-3f) << at.x << "," << at.z;
        EXPECT_NEAR(facing.y, 0.0f, 1e-3f);
        EXPECT_NEAR(facing.z, wanted.z, 1e-3f) << at.x << "," << at.z;
    }
}

TEST(TurretView, BulletHomesInOnAMovingTargetAtAFixedDistancePerFrameAndHitsOnce) {
    TurretFixture f;
    TargetModel model;
    game::ModelSelectionCollider& target = f.MakeTarget({0.0f, 0.0f, 6.0f}, &model);
    for (int frame = 0; frame < 20; ++frame)
        f.Frame();
    f.turret->RotateTo(&target);
    game::BulletView* bullet = f.turret->BulletAt(0);
    ASSERT_NE(bullet, nullptr);
    // Big frames move the bullet exactly as far as small ones.
    const engine::Vector3 start = bullet->Transform().Position();
    // Half a second is thirty normal frames, yet the bullet may move only 0.6. Its speed is a
    // distance per UpdateMe call, so scaling it by the frame time would break this check.
    f.engine.Tweens().ManualStep(0.5f, 0.5f);
    f.turret->UpdateMe(0.5f);
    EXPECT_NEAR(engine::Vector3::Distance(start, bullet->Transform().Position()), 0.6f, 1e-4f);
    // Moved aside after launch, so a bullet flying straight on would miss. From about 0.6 along
    // the way some 6.2 units remain, roughly eleven steps of 0.6.
    target.Transform().SetPosition({3.0f, 0.0f, 6.0f});
    int frames = 0;
    // The cap turns a bullet that never arrives into a failed check instead of an endless loop.
    while (f.turret->BulletsInFlight() > 0 && frames < 100) {
        f.Frame();
        ++frames;
    }
    EXPECT_EQ(model.hits, 1);
    // The pointer can still be read after the bullet has left the turret's list, because a stopped
    // bullet is kept for reuse and not destroyed.
    EXPECT_EQ(bullet->State(), game::BulletState::Stopped);
    EXPECT_EQ(bullet->Target(), nullptr);
    // Read after the hit but before the return: a stopped bullet waits a short delay before it
    // enters the pool, and the twenty frames below cover that wait.
    const int idle = game::Pool::GetPoolCount<game::BulletView>();
    for (int frame = 0; frame < 20; ++frame)
        f.Frame();
    EXPECT_EQ(game::Pool::GetPoolCount<game::BulletView>(), idle + 1);
    EXPECT_EQ(model.hits, 1);
}

// At 0.6 per frame a target 30 units away is about fifty frames off, so a bullet that has stopped
// after a single frame cannot have arrived.
TEST(TurretView, BulletWhoseTargetObjectIsGoneStopsWithoutAHitAndIsPooled) {
    TurretFixture f;
    TargetModel model;
    game::ModelSelectionCollider& target = f.MakeTarget({0.0f, 0.0f, 30.0f}, &model);
    for (int frame = 0; frame < 20; ++frame)
        f.Frame();
    f.turret->RotateTo(&target);
    game::BulletView* bullet = f.turret->BulletAt(0);
    ASSERT_NE(bullet, nullptr);
    // Only the scene object goes. The model is a local of the test, so its hit count can still be
    // read at the end.
    f.Scene().DestroyImmediate(target.GameObject());
    const int idle = game::Pool::GetPoolCount<game::BulletView>();
    f.Frame();
    EXPECT_EQ(f.turret->BulletsInFlight(), 0);
    EXPECT_EQ(bullet->State(), game::BulletState::Stopped);
    for (int frame = 0; frame < 20; ++frame)
        f.Frame();
    EXPECT_EQ(game::Pool::GetPoolCount<game::BulletView>(), idle + 1);
    EXPECT_EQ(model.hits, 0);
}

/// A bare bullet copied from the game's template, for its look and its recycling.
struct BulletFixture : CarFixture {
    game::BulletView* bullet = nullptr;
    // MakeTarget receives this member's address, so the fixture must not be moved while the target
    // lives.
    TargetModel model;
    game::ModelSelectionCollider* target = nullptr;
    BulletFixture() {
        bullet = game::Pool::Pop<game::BulletView>(nullptr, true, nullptr);
        target = &MakeTarget({0.0f, 0.0f, 10.0f}, &model);
    }
};

// The level asked for and the one expected to be in force after clamping.
struct LevelCase {
    int level;
    int applied;
};

// Levels count from 1 and the settings from 0, so level 9 is clamped to 6 and reads index 5, while
// 0 and -3 both become 1 and read index 0.
TEST(BulletView, LevelIsClampedToTheAuthoredSettings) {
    const LevelCase cases[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {6, 6}, {9, 6}};
    for (const LevelCase& c : cases) {
        BulletFixture f;
        f.bullet->SetPos(engine::Vector3::Zero(), f.target, c.level, false);
        const game::BulletSetting& setting = f.bullet->_bulletSettings[static_cast<std::size_t>(c.applied - 1)];
        EXPECT_EQ(f.bullet->BulletLevel(), c.applied) << "level " << c.level;
        EXPECT_FLOAT_EQ(f.bullet->_bullet->LocalScale().x, setting.Scale) << "level " << c.level;
        EXPECT_FLOAT_EQ(f.bullet->_trailComponent->StartWidth, setting.StartWidth) << "level " << c.level;
        EXPECT_FLOAT_EQ(f.bullet->_trailComponent->EndWidth, setting.EndWidth) << "level " << c.level;
        EXPECT_FLOAT_EQ(f.bullet->_trailComponent->Time, setting.LifeTime) << "level " << c.level;
        // The trail's EndColor is matched with the setting's StartColor, unlike the widths, which
        // pair by name.
        EXPECT_EQ(f.bullet->_trailComponent->EndColor, setting.StartColor) << "level " << c.level;
        EXPECT_EQ(f.bullet->State(), game::BulletState::Fly);
    }
}

TEST(BulletView, WithoutSettingsTheLookStaysAsItIs) {
    BulletFixture f;
    f.bullet->_bulletSettings.clear();
    f.bullet->_bullet->SetLocalScale({0.7f, 0.7f, 0.7f});
    f.bullet->SetPos(engine::Vector3::Zero(), f.target, 0, false);
    EXPECT_FLOAT_EQ(f.bullet->_bullet->LocalScale().x, 0.7f);
    EXPECT_EQ(f.bullet->State(), game::BulletState::Fly);
}

// The second stop comes 0.1 s into the wait for the pool. The two one-second steps outlast both
// waits, so a second trip, had one been started, would show as a count of idle + 2.
TEST(BulletView, StoppingTwiceSendsItToThePoolOnceAndARelaunchCancelsTheTrip) {
    BulletFixture f;
    f.bullet->SetPos(engine::Vector3::Zero(), f.target, 1, false);
    const int idle = game::Pool::GetPoolCount<game::BulletView>();
    f.bullet->SetState(game::BulletState::Stopped);
    f.engine.Tweens().ManualStep(0.1f, 0.1f);
    f.bullet->SetState(game::BulletState::Stopped);
    f.engine.Tweens().ManualStep(1.0f, 1.0f);
    f.engine.Tweens().ManualStep(1.0f, 1.0f);
    EXPECT_EQ(game::Pool::GetPoolCount<game::BulletView>(), idle + 1);

    // Popped again and launched: the bullet stays out while it flies.
    game::BulletView* again = game::Pool::Pop<game::BulletView>(nullptr, true, nullptr);
    // The checks below make sense only if the pool hands back this same copy.
    ASSERT_EQ(again, f.bullet);
    again->SetPos(engine::Vector3::Zero(), f.target, 1, false);
    // A full second is longer than the return took above, so a return still pending from the
    // earlier stop would have switched the bullet off by now.
    f.engine.Tweens().ManualStep(1.0f, 1.0f);
    EXPECT_TRUE(again->GameObject().ActiveInHierarchy());
    EXPECT_EQ(again->State(), game::BulletState::Fly);
}

/// A rifle-like gun at the origin with a burst of three, 0.2 s apart, and a one-second reload.
struct GunFixture : CarFixture {
    game::GunView* gun = nullptr;
    TargetModel model;
    game::ModelSelectionCollider* target = nullptr;
    int ends = 0;
    engine::Event<>::Subscription counting;
    float time = 0.0f;

    GunFixture() {
        gun = game::Pool::Pop<game::GunView>(
            nullptr, true, [](const game::GunView& view) { return view.GunType() == game::GunType::Rifle; });
        // These overwrite the template's own numbers before Init, so the expected times do not
        // depend on the authored rifle.
        gun->_bulletPerShoot = 3;
        gun->_shootDelay = 0.2f;
        gun->_reloadTime = 1.0f;
        gun->Init();
        counting = engine::Event<>::Subscription(gun->EndShooting, [this] { ++ends; });
        // Far enough that the burst is still flying when the tests look. At the 0.6 per frame seen
        // above, three seconds cover about 108 of the 200 units.
        target = &MakeTarget({0.0f, 0.0f, 200.0f}, &model);
    }

    void Frame(float deltaTime = WEAPON_FRAME) {
        gun->UpdateMe(deltaTime);
        engine.Tweens().ManualStep(deltaTime, deltaTime);
        time += deltaTime;
    }
};

// Shoot launches the first bullet itself, hence the hand-written 0.0. The others follow at 0.2 and
// 0.4 s, and the end comes one reload after the last, near 1.4 s.
TEST(GunView, BurstFiresItsBulletsShootDelayApartAndEndsAReloadAfterTheLast) {
    GunFixture f;
    std::vector<float> fired;
    float ended = -1.0f;
    f.gun->Shoot(f.target);
    fired.push_back(0.0f);
    int inFlight = f.gun->BulletsInFlight();
    while (f.time < 3.0f) {
        f.Frame();
        // A launch is noticed as a rise in the count, which works because no bullet lands during
        // the test.
        if (f.gun->BulletsInFlight() > inFlight) fired.push_back(f.time);
        inFlight = f.gun->BulletsInFlight();
        // Keeps the first end only. The loop runs on to 3 s so that a second one would show in
        // ends.
        if (f.ends > 0 && ended < 0.0f) ended = f.time;
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[1], 0.2f, WEAPON_FRAME * 1.5f);
    EXPECT_NEAR(fired[2], 0.4f, WEAPON_FRAME * 1.5f);
    EXPECT_NEAR(ended, fired[2] + 1.0f, WEAPON_FRAME * 1.5f);
    EXPECT_EQ(f.ends, 1);
    EXPECT_EQ(f.gun->BulletAt(0)->BulletLevel(), f.gun->GunLevel());
}

TEST(GunView, TakenOffDuringItsReloadItNeverRaisesALateEndShooting) {
    GunFixture f;
    f.gun->Shoot(f.target);
    // At 0.6 s the third bullet, due at 0.4 s, is out and the reload still has until 1.4 s, so the
    // gun is taken off in the middle of it.
    while (f.time < 0.6f)
        f.Frame();
    ASSERT_TRUE(f.gun->Reloading());
    ASSERT_EQ(f.gun->BulletsInFlight(), 3);
    game::BulletView* bullet = f.gun->BulletAt(0);
    f.gun->Destroy();
    EXPECT_EQ(f.gun->GunState(), game::GunState::None);
    EXPECT_EQ(f.gun->BulletsInFlight(), 0);
    EXPECT_EQ(bullet->State(), game::BulletState::Stopped);
    EXPECT_FALSE(f.gun->GameObject().ActiveInHierarchy());

    // Another soldier takes the same gun from the pool: it hears only of its own burst.
    game::GunView* again = game::Pool::Pop<game::GunView>(
        nullptr, true, [](const game::GunView& view) { return view.GunType() == game::GunType::Rifle; });
    ASSERT_EQ(again, f.gun);
    again->Init();
    // Runs well past 1.4 s, when the dropped reload would have ended. The new owner has not fired,
    // so no end may be counted.
    while (f.time < 3.0f)
        f.Frame();
    EXPECT_EQ(f.ends, 0);
    EXPECT_EQ(f.model.hits, 0);
}

// The target goes after the first bullet has left, so the rest of the burst is fired at nothing.
// The gun must still finish its cycle, or its owner would wait for EndShooting forever.
TEST(GunView, BurstAtATargetThatIsGoneStillEndsWithAReload) {
    GunFixture f;
    f.gun->Shoot(f.target);
    f.Scene().DestroyImmediate(f.target->GameObject());
    while (f.time < 2.0f)
        f.Frame();
    EXPECT_EQ(f.ends, 1);
    EXPECT_EQ(f.gun->BulletsInFlight(), 0);
}

TEST(GunView, InPointCopiesTheHandsLocalPlacement) {
    GunFixture f;
    engine::GameObject& hand = f.Scene().CreateGameObject("Hand");
    hand.Transform().SetLocalPosition({0.2f, 1.1f, 0.3f});
    hand.Transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    f.gun->SetInPoint(&hand.Transform());
    // Exact equality rather than a tolerance: the values have to be copied, not worked out from
    // world placements.
    EXPECT_EQ(f.gun->Transform().LocalPosition(), hand.Transform().LocalPosition());
    EXPECT_EQ(f.gun->Transform().LocalRotation(), hand.Transform().LocalRotation());
}

TEST(BulletView, ABulletWhoseZombieDiedStillArrivesAndItsHitPaysNothing) {
    zombie_test::ZombieFixture f;
    // The zombie fixture registers only the zombie templates, and the turret needs a bullet to
    // launch.
    content::RegisterWeaponTemplates();
    // Starts from the balance the fixture has put in force, so the zombie's numbers stay as they
    // were and only the three weapon values differ.
    auto balance = std::make_shared<game::GameBalance>(*game::GameBalance::Current());
    balance->BulletSpeed = 0.25f;
    balance->ShootDelay = 0.1f;
    balance->DestroyBulletDelay = 0.25f;
    game::GameBalance::Use(balance);
    game::ZombieModel* zombie = f.SpawnAt({0.0f, 0.0f, 8.0f});
    engine::GameObject& object = f.engine.GetScene().CreateGameObject("Turret");
    game::TurretView& turret = object.AddComponent<game::TurretView>();
    turret.SetBulletLevel(1);
    turret.StartMe();
    // 0.2 s is past the 0.1 s ShootDelay set above, so the RotateTo below fires straight away.
    turret.UpdateMe(0.2f);
    game::ModelSelectionCollider* selection = zombie->View()->SelectionCollider();
    ASSERT_NE(selection, nullptr);
    turret.RotateTo(selection);
    ASSERT_EQ(turret.BulletsInFlight(), 1);

    zombie->Kill();
    ASSERT_EQ(zombie->State(), game::ZombieState::Die);
    // Taken after the kill, so any later change could only come from the bullet.
    const double paid = f.Soft();
    int frames = 0;
    while (turret.BulletsInFlight() > 0 && frames < 200) {
        // The fixture's Step knows nothing of the turret, so it has to be updated by hand in the
        // same frame.
        f.Step(WEAPON_FRAME);
        turret.UpdateMe(WEAPON_FRAME);
        ++frames;
    }
    // It flew to the body (not stopped at the death) and its hit changed nothing.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(turret.BulletsInFlight(), 0);
    EXPECT_DOUBLE_EQ(f.Soft(), paid);
    EXPECT_EQ(zombie->State(), game::ZombieState::Die);
}

}  // namespace weapon_test
