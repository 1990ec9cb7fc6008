/*
 * Plays one boss through its life on a test street: it appears, takes touches, falls or leaps over
 * the car, pays, returns to the pool and appears again. BossBoard puts the balance, game model and
 * container in place, then counts the boss's events while the tests drive it. Two clocks matter:
 * container Update steps the hit and leave delays, while EngineFrame runs physics and tweens, so a
 * test advances the one its check depends on. The container tests save a boss as JSON, load it
 * into a separate container and copy it over the live one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/BossTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/app/FrameInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/IVibrator.h"
#include "engine/storage/JsonSerializer.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Slider.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/GameSettings.h"
#include "game/state/StreetEvents.h"
#include "game/street/BossContainer.h"
#include "game/street/BossModel.h"
#include "game/street/BossView.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/Pool.h"
#include "game/street/StreetFixture.h"

namespace {

using game::BossType;

// A fifth of the default 0.5 s hit delay, so five ticks make a boss touchable again.
constexpr float TICK = 0.1f;
const std::vector<BossType> FOUR_BOSSES{BossType::Toxic, BossType::Mummy, BossType::Farm, BossType::Chain};

// The numbers a test may change before the board is built. The board copies them into the balance
// and the game model in its constructor, so later changes to the setup have no effect.
struct BossSetup {
    std::int32_t region = 1;
    float touches = 5.0f;  // MaxBossTouches at level 1; every level adds one
    double power = 3.0;
    float reward = 10.0f;
    float hitDelay = 0.5f;
    float destroyDelay = 1.0f;
    std::vector<BossType> list = FOUR_BOSSES;
};

/// The street around one boss: the balance, the game model on a street of its own, the four boss templates,
/// the boss container, a root to walk on, and journals of what the boss showed and told.
struct BossBoard : street_test::StreetFixture {
    std::shared_ptr<game::GameBalance> balance = std::make_shared<game::GameBalance>();
    // The models are plain pointers to what Models::Add or SpawnBoss returned; the board does not
    // delete them.
    game::GameModel* gameModel = nullptr;
    game::BossContainer* container = nullptr;
    game::BossModel* boss = nullptr;
    engine::Transform* street = nullptr;
    // Popups in the order they were shown, which the pay test relies on to tell the kill popup
    // from the pay.
    std::vector<std::pair<game::PopupValueType, double>> shown;
    // Counts OnDestroy, which fires both for a kill and for reaching the car, so it does not by
    // itself mean the boss is dead.
    int destroyed = 0;
    engine::Event<>::Subscription destroyedSubscription;
    engine::Event<const game::BossValue&>::Subscription shownSubscription;

    // Order matters here: the balance is filled and put in use before the models are made, the
    // region is set before its parameters are fetched, and the boss exists before its event is
    // subscribed to.
    explicit BossBoard(const BossSetup& setup = {}) {
        balance->BossHitDelay = setup.hitDelay;
        balance->BossDestroyDelay = setup.destroyDelay;
        balance->BossSpeed = 2.0f;
        balance->BossIncreaseReward = setup.reward;
        balance->BossList = setup.list;
        balance->DeathColor = engine::Color(0.35f, 0.35f, 0.35f, 0.0f);
        // The only progression in the balance. With a base of 5 the first boss needs five touches,
        // and each level adds one.
        game::Progression touchesRow;
        touchesRow.Type = game::GameParamType::MaxBossTouches;
        touchesRow.Base = setup.touches;
        touchesRow.K1 = 1.0f;
        touchesRow.K2 = 1.0f;
        balance->Progressions = {touchesRow};
        game::GameBalance::Use(balance);

        content::RegisterBossTemplates();
        gameModel = game::Models::Add<game::GameModel>();
        gameModel->SetGameData(setup.region);
        gameModel->RegionParam(game::GameParamType::Power)->SetValue(setup.power);
        container = game::Models::Add<game::BossContainer>();
        boss = container->SpawnBoss();
        boss->Start();
        // Both callbacks capture this, so the board has to stay at the address where it was built.
        destroyedSubscription = engine::Event<>::Subscription(boss->OnDestroy, [this] { ++destroyed; });
        shownSubscription = engine::Event<const game::BossValue&>::Subscription(
            game::StreetEvents::BossValueShown(),
            [this](const game::BossValue& value) { shown.emplace_back(value.Type, value.Value); });
        street = &MakeRoot("BossContainer", engine::Vector3::Zero());
    }

    // Looked up anew on each call and returned as the live parameter, so a test can also set its
    // level through it.
    game::GameParam& MaxTouches() const { return *gameModel->RegionParam(game::GameParamType::MaxBossTouches); }
    double Soft() const { return gameModel->RegionParam(game::GameParamType::Soft)->Value(); }

    /// What the game model does when a spawn point asks for the boss.
    bool Appear(engine::Vector3 where = engine::Vector3(0.0f, 0.0f, 10.0f)) {
        // No view means there is no boss to show, as with an empty boss list; the remaining steps
        // are skipped and the caller gets false.
        if (boss->SpawnView(street, true, nullptr) == nullptr) return false;
        boss->Start();
        boss->InitBoss(nullptr);
        boss->SetPosition(where);
        return true;
    }

    /// Touches and steps the street's frames until the boss falls (or `limit` ticks pass).
    void KillWithTouches(int limit = 1000) {
        // Touches on every tick, though just one in five counts at the default delay. Five touches
        // therefore take about twenty ticks, and the limit only stops a boss that never falls from
        // hanging the test.
        for (int i = 0; i < limit && boss->Alive(); ++i) {
            boss->OnRaycast();
            container->Update(TICK);
        }
    }

    /// Leaves the street after falling: the leave delay runs out.
    void RunOut() {
        // At most 100 ticks, 10 s of street time, which covers both the default leave delay of 1 s
        // and the 5 s used in the car test.
        for (int i = 0; i < 100 && boss->GetBossState() == game::BossState::OnScene; ++i)
            container->Update(TICK);
    }

    /// One engine frame (physics, triggers) and the game's tween clock.
    void EngineFrame(float seconds = 1.0f / 60.0f) {
        // The tweens are stepped by hand after the frame with the same number of seconds. The
        // container is not updated here, so tests that need the hit or leave delay to pass call
        // its Update themselves.
        engine::FrameInput frame;
        frame.unscaledDeltaTime = seconds;
        engine.RunFrame(frame);
        engine.Tweens().ManualStep(seconds, seconds);
    }

    int Count(game::PopupValueType type) const {
        int count = 0;
        for (const auto& entry : shown)
            count += entry.first == type ? 1 : 0;
        return count;
    }
};

TEST(BossModel, TouchesCountOncePerHitDelayAndTheFifthKills) {
    BossBoard board;
    ASSERT_TRUE(board.Appear());
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), 5.0);

    // A burst inside one hit delay counts once.
    for (int i = 0; i < 4; ++i)
        board.boss->OnRaycast();
    // The first call takes the count from 5 to 4; the other three come with no time passed and are
    // ignored.
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), 4.0);
    EXPECT_EQ(board.Count(game::PopupValueType::Damage), 1);

    // Touching every tick: one more touch each 0.5 s.
    for (int tick = 0; tick < 5 * 4 - 1; ++tick) {
        // Nineteen ticks: the touches after ticks 5, 10 and 15 count and bring 4 down to 1. The
        // twentieth tick is kept for below, to show that the fifth touch falls exactly there.
        board.container->Update(TICK);
        board.boss->OnRaycast();
    }
    EXPECT_TRUE(board.boss->Alive());
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), 1.0);
    EXPECT_EQ(board.destroyed, 0);

    board.container->Update(TICK);
    board.boss->OnRaycast();
    EXPECT_FALSE(board.boss->Alive());
    EXPECT_TRUE(board.boss->IsFallen());
    // Fired once by the killing touch; the loop further down checks that it stays at one.
    EXPECT_EQ(board.destroyed, 1);
    EXPECT_EQ(board.Count(game::PopupValueType::Damage), 5);
    for (const auto& entry : board.shown) {
        if (entry.first == game::PopupValueType::Damage) {
            EXPECT_DOUBLE_EQ(entry.second, 10.0);
        }
    }

    // A fallen boss takes no more touches and is not killed twice.
    for (int tick = 0; tick < 10; ++tick) {
        board.container->Update(TICK);
        board.boss->OnRaycast();
    }
    EXPECT_EQ(board.destroyed, 1);
    EXPECT_EQ(board.Count(game::PopupValueType::Damage), 5);
}

TEST(BossModel, AnAcceptedTouchRestartsTheHitDelaySoFastTapsNeverCountTwiceWithinIt) {
    // Hit delay 0.5 s; the street runs in steps of 0.05 s and the boss arrives at 0. Each case lists the
    // moments of the taps and the ones that count, in hundredths of a second.
    constexpr int STEP = 5;
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> counted;
    };
    // Taps at each step from one moment to the other, both ends included: every(0, 10) gives 0, 5,
    // 10.
    const auto every = [](int from, int to) {
        std::vector<int> taps;
        for (int at = from; at <= to; at += STEP)
            taps.push_back(at);
        return taps;
    };
    // The delay runs from the last touch that counted. In the second case 70 counts, 100 is just
    // 30 later and is refused, and 120 is exactly 50 later and counts. A refused tap does not push
    // the delay back, or steady tapping would never count again.
    const Case cases[] = {
        {"steady tapping from the arrival", every(0, 220), {0, 50, 100, 150, 200}},
        // A delay counted from the arrival would take the tap at 1.0, three tenths after the one before.
        {"a late tap, then one where a delay from the arrival would end", {0, 70, 100, 120}, {0, 70, 120}},
        // Counted from the arrival, the first two taps would count 0.05 s apart and the boss fall at 2.0.
        {"tapping that starts just before a delay from the arrival would end", every(45, 260), {45, 95, 145, 195, 245}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossBoard board;
        ASSERT_TRUE(board.Appear());
        std::vector<int> counted;
        std::size_t next = 0;
        // Time moves before the tap of that moment, and the tap at 0 comes with no update at all.
        // The bound of 1000 ends the loop even if a tap time is not a multiple of STEP.
        for (int at = 0; next < c.taps.size() && at < 1000; at += STEP) {
            if (at > 0) board.container->Update(static_cast<float>(STEP) / 100.0f);
            if (c.taps[next] != at) continue;
            const double before = board.boss->TouchesLeft();
            board.boss->OnRaycast();
            // Whether a tap counted is read from the touches left, since the test gets no answer
            // from OnRaycast.
            if (board.boss->TouchesLeft() < before) counted.push_back(at);
            ++next;
        }
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(board.boss->Alive(), c.counted.size() < 5u) << "five touches bring the boss down";
    }
}

TEST(BossModel, KillPaysTouchesTimesPowerTimesRewardTimesStreet) {
    struct Case {
        std::int32_t region;
        float touches;
        double power;
        float reward;
        double killPopup;  // shown by the last touch: touches × power
        double pay;
    };
    // First row: 5 touches × 3 power = 15 on the kill popup, then × 10 reward × street 2 = 300
    // paid. Third row: the popup cuts 5 × 2.7 = 13.5 to 13, while the pay takes power as 2, so 5 ×
    // 2 × 1.5 = 15, times street 3 = 45.
    const Case cases[] = {
        {2, 5.0f, 3.0, 10.0f, 15.0, 300.0},
        {1, 8.0f, 10.0, 4.0f, 80.0, 320.0},
        // Power is taken as a whole number for the pay, the reward product is cut before the street counts.
        {3, 5.0f, 2.7, 1.5f, 13.0, 15.0 * 3.0},
        // Far past a 32-bit int: still paid in full.
        {1, 10.0f, 3.0e12, 10.0f, 3.0e13, 3.0e14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("region " + std::to_string(c.region) + " power " + std::to_string(c.power));
        BossSetup setup;
        setup.region = c.region;
        setup.touches = c.touches;
        setup.power = c.power;
        setup.reward = c.reward;
        BossBoard board(setup);
        ASSERT_TRUE(board.Appear());
        // Measured as a difference, so the check does not depend on what a new game starts with.
        const double before = board.Soft();
        board.KillWithTouches();
        ASSERT_FALSE(board.boss->Alive());

        std::vector<double> soft;
        for (const auto& entry : board.shown) {
            if (entry.first == game::PopupValueType::Soft) soft.push_back(entry.second);
        }
        // A kill shows two Soft popups, first the one for the last touch and then the pay. Only
        // the second amount reaches the balance, as the last check shows.
        ASSERT_EQ(soft.size(), 2u);
        EXPECT_DOUBLE_EQ(soft[0], c.killPopup);
        EXPECT_DOUBLE_EQ(soft[1], c.pay);
        EXPECT_DOUBLE_EQ(board.Soft() - before, c.pay);
    }
}

TEST(BossModel, EachKillRaisesTheTouchLevelAndTheNextBossNeedsMore) {
    BossBoard board;
    // The starting level is read and not assumed; the test needs only that one kill adds one to
    // it.
    const std::int32_t level = board.MaxTouches().Level();
    ASSERT_TRUE(board.Appear());
    board.KillWithTouches();
    board.RunOut();
    EXPECT_EQ(board.MaxTouches().Level(), level + 1);
    // The boss must already carry the new target when it is back in the pool, before it appears
    // again.
    EXPECT_DOUBLE_EQ(board.boss->TouchesTarget(), board.MaxTouches().Value());
    EXPECT_GT(board.MaxTouches().Value(), 5.0);

    ASSERT_TRUE(board.Appear());
    // Killed, so the count starts full at the new level, unlike a boss that got past the car and
    // keeps its touches.
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), board.MaxTouches().Value());
    EXPECT_TRUE(board.boss->Alive());
}

TEST(BossModel, KillsWalkTheBossListAndChainStartsItOver) {
    struct Case {
        std::string name;
        std::vector<BossType> list;
        std::vector<BossType> appearances;
    };
    // Each list runs past its end at least once. In the last one Chain comes first and sends the
    // index back to 0 each time, so Farm is never reached.
    const Case cases[] = {
        {"four bosses",
         FOUR_BOSSES,
         {BossType::Toxic, BossType::Mummy, BossType::Farm, BossType::Chain, BossType::Toxic, BossType::Mummy}},
        // Without Chain at the end the index goes round the list instead of past it.
        {"two bosses",
         {BossType::Toxic, BossType::Mummy},
         {BossType::Toxic, BossType::Mummy, BossType::Toxic, BossType::Mummy, BossType::Toxic}},
        // Chain always sends the list back to its start.
        {"chain first", {BossType::Chain, BossType::Farm}, {BossType::Chain, BossType::Chain, BossType::Chain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossSetup setup;
        // The first boss falls to one touch, but each kill adds one to the next, so the later ones
        // still go through KillWithTouches.
        setup.touches = 1.0f;
        setup.list = c.list;
        BossBoard board(setup);
        for (std::size_t i = 0; i < c.appearances.size(); ++i) {
            SCOPED_TRACE("appearance " + std::to_string(i));
            ASSERT_TRUE(board.Appear());
            EXPECT_EQ(board.boss->CurrentBossType(), c.appearances[i]);
            ASSERT_NE(board.boss->View(), nullptr);
            // The model's type and the type of the view it took are checked separately, since a
            // view of the wrong kind could be handed out while the model is right.
            EXPECT_EQ(board.boss->View()->Type(), c.appearances[i]);
            board.KillWithTouches();
            // The boss has to be back in the pool before the next Appear asks for a view.
            board.RunOut();
            EXPECT_EQ(board.boss->GetBossState(), game::BossState::InPool);
        }
    }
}

TEST(BossModel, ReachingTheCarJumpsOverItAndKeepsTheTouchesForNextTime) {
    BossSetup setup;
    // Longer than the 2.5 s of frames the leap is given below, so the view is still on the street
    // when the landing is checked.
    setup.destroyDelay = 5.0f;
    BossBoard board(setup);
    engine::GameObject& car = board.Scene().CreateGameObject("Car");
    car.SetLayer(game::PhysicsLayers::CAR);
    car.Transform().SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    car.AddComponent<engine::BoxCollider>(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Vector3(2.0f, 1.0f, 3.6f), true);

    ASSERT_TRUE(board.Appear(engine::Vector3(0.0f, 0.0f, 8.0f)));
    // Two touches, each followed by a full hit delay, bring 5 down to 3. The boss thus meets the
    // car damaged and touchable, and the refused touch later on is due to the leap and not to the
    // delay.
    board.boss->OnRaycast();
    board.container->Update(0.5f);
    board.boss->OnRaycast();
    board.container->Update(0.5f);  // touchable again when it meets the car
    ASSERT_DOUBLE_EQ(board.boss->TouchesLeft(), 3.0);
    board.EngineFrame();

    // Near enough for the wide selection sphere to overlap the car, not yet the contact trigger.
    board.boss->SetPosition(engine::Vector3(0.0f, 0.0f, 3.2f));
    board.EngineFrame();
    ASSERT_EQ(board.destroyed, 0) << "the selection sphere is not the contact";

    // Walks on to the car; the contact trigger meets the car's body in the physics pass.
    for (int i = 0; i < 600 && board.destroyed == 0; ++i) {
        // The test moves the boss itself, 0.1 closer per frame, because EngineFrame does not run
        // the container's update. The physics pass inside EngineFrame then finds the contact.
        board.boss->SetPosition(board.boss->View()->Transform().Position() + engine::Vector3(0.0f, 0.0f, -0.1f));
        board.EngineFrame();
    }
    ASSERT_EQ(board.destroyed, 1);
    EXPECT_GT(board.boss->View()->Transform().Position().z, 1.0f) << "met the car at the contact radius";
    // Fallen but alive is the state that sets this apart from a kill: no more touches are taken,
    // nothing is paid, and the boss type and touches are kept.
    EXPECT_TRUE(board.boss->Alive());
    EXPECT_TRUE(board.boss->IsFallen());
    EXPECT_FALSE(board.boss->View()->HealthBarShown());
    ASSERT_NE(board.boss->View()->GetAnimator(), nullptr);
    EXPECT_EQ(board.boss->View()->GetAnimator()->TriggerCount(game::BossView::JUMP_TRIGGER), 1);
    // The two touches showed no Soft popup either, so the count stays at zero for the whole run.
    EXPECT_EQ(board.Count(game::PopupValueType::Soft), 0);

    // A touch on the leaping boss does nothing.
    board.boss->OnRaycast();
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), 3.0);

    // The leap ends four units behind the car.
    for (int i = 0; i < 150; ++i)
        board.EngineFrame();
    // After 150 frames of 1/60 s the leap is over. The car stands at z = 0, so four units behind
    // it is z = -4, back at street height.
    const engine::Vector3 landed = board.boss->View()->Transform().Position();
    EXPECT_NEAR(landed.z, -4.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.0f, 1e-3f);

    board.RunOut();
    EXPECT_EQ(board.boss->GetBossState(), game::BossState::InPool);
    EXPECT_EQ(board.boss->View(), nullptr);
    // Leaving the street after the leap must not raise the event a second time.
    EXPECT_EQ(board.destroyed, 1);

    ASSERT_TRUE(board.Appear());
    // The list index did not move on, so the same boss type returns; a kill would have brought
    // Mummy.
    EXPECT_EQ(board.boss->CurrentBossType(), BossType::Toxic);
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), 3.0);
    ASSERT_NE(board.boss->View()->ProgressBar(), nullptr);
    EXPECT_TRUE(board.boss->View()->HealthBarShown());
    // Three of five touches left: 3 / 5 = 0.6, so the bar of the new view starts from the kept
    // count and not from full.
    EXPECT_FLOAT_EQ(board.boss->View()->ProgressBar()->NormalizedValue(), 0.6f);
}

TEST(BossModel, TheHealthBarFollowsTheTouchesAndTheDeadBossIsTinted) {
    BossSetup setup;
    // With one type in the list the next boss is Toxic again, which lets the same pooled view come
    // back at the end of the test.
    setup.list = {BossType::Toxic};
    BossBoard board(setup);
    ASSERT_TRUE(board.Appear());
    game::BossView& view = *board.boss->View();
    engine::Slider* bar = view.ProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 1.0f);
    auto* renderer = view.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Copied before the first touch, because the blink and the death tint both change the
    // renderer's colours.
    const std::vector<engine::Color> authored = renderer->Materials();
    ASSERT_FALSE(authored.empty());

    board.boss->OnRaycast();
    // Four of five touches left.
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 0.8f);
    for (const engine::Color& color : renderer->Materials())
        EXPECT_EQ(color, engine::Color::White()) << "blinks white";
    // Two frames add up to 0.11 s, just past the tenth of a second the blink lasts.
    board.EngineFrame(0.05f);
    board.EngineFrame(0.06f);
    EXPECT_EQ(renderer->Materials(), authored) << "and back after a tenth of a second";

    board.KillWithTouches();
    ASSERT_FALSE(board.boss->Alive());
    // Gives the tint time to finish before the colours are compared.
    board.EngineFrame(0.2f);
    EXPECT_FALSE(view.HealthBarShown());
    ASSERT_EQ(renderer->Materials().size(), authored.size());
    for (std::size_t i = 0; i < authored.size(); ++i) {
        // The death colour is taken away from each channel and stops at 0: 0.8 becomes 0.45, and
        // 0.2 becomes 0. Alpha is not compared.
        EXPECT_NEAR(renderer->Materials()[i].r, std::max(0.0f, authored[i].r - 0.35f), 1e-6f);
        EXPECT_NEAR(renderer->Materials()[i].g, std::max(0.0f, authored[i].g - 0.35f), 1e-6f);
        EXPECT_NEAR(renderer->Materials()[i].b, std::max(0.0f, authored[i].b - 0.35f), 1e-6f);
    }

    // Back from the pool, the same view wears its authored colours again.
    board.RunOut();
    ASSERT_TRUE(board.Appear());
    auto* again = board.boss->View()->GetComponent<engine::MeshRenderer>();
    // The comparison below means something only if this is the renderer that was tinted; a new one
    // would have its authored colours anyway.
    ASSERT_EQ(again, renderer) << "the one pooled view came back";
    EXPECT_EQ(again->Materials(), authored);
}

TEST(BossContainer, SaveRoundTripKeepsTheBossProgress) {
    // Lives outside the block so that the saved text outlasts the first board. The first board is
    // gone before the second one sets up its own balance and models.
    std::string text;
    {
        BossBoard board;
        ASSERT_TRUE(board.Appear());
        board.boss->OnRaycast();
        board.container->Update(0.5f);
        board.boss->OnRaycast();
        ASSERT_DOUBLE_EQ(board.boss->TouchesLeft(), 3.0);
        text = engine::ToJson(*board.container);
    }
    for (const char* field :
         {"\"IsRaycasted\"", "\"All\"", "\"_requestTouches\"", "\"_alive\"", "\"_currentBossType\"", "\"_bossID\""})
        EXPECT_NE(text.find(field), std::string::npos) << field;

    BossBoard board;
    // A container that is not among the registered models, so loading into it leaves the live one
    // alone until CopyFrom.
    game::BossContainer loaded;
    std::string error;
    ASSERT_TRUE(engine::FromJson(text, loaded, &error)) << error;
    ASSERT_EQ(loaded.All.size(), 1u);
    EXPECT_TRUE(loaded.All[0]->Alive());
    EXPECT_EQ(loaded.All[0]->CurrentBossType(), BossType::Toxic);
    EXPECT_EQ(loaded.All[0]->BossId(), 0);
    EXPECT_DOUBLE_EQ(loaded.All[0]->TouchesLeft(), 3.0);
    // The target is saved along with the count, so the boss reads as 3 of 5 and not as a full boss
    // with three touches.
    EXPECT_DOUBLE_EQ(loaded.All[0]->TouchesTarget(), 5.0);

    // The values go into the boss that is already there: the container still holds one, and
    // board.boss is used after the copy.
    board.container->CopyFrom(loaded);
    EXPECT_EQ(board.container->All.size(), 1u);
    ASSERT_TRUE(board.Appear());
    EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), 3.0);
    // Saving again after the boss has appeared gives the first text exactly, so neither the copy
    // nor the appearance alters what is stored.
    EXPECT_EQ(engine::ToJson(*board.container), text);
}

TEST(BossContainer, LoadedIndexBeyondTheListComesRoundIt) {
    BossBoard board;
    // Past the third boss the saved index is the one that counts.
    board.MaxTouches().SetLevel(6);
    struct Case {
        std::int32_t savedId;
        std::int32_t savedType;
        BossType expected;
    };
    // The saved index decides and the saved type gives way: index 1 with type 42 is Mummy. The
    // largest int32 leaves 3 when divided by the list's 4 entries, so it gives Chain.
    const Case cases[] = {
        {3, 4, BossType::Chain},          {99, 4, BossType::Chain},  // 99 mod 4 = 3
        {-7, 1, BossType::Toxic},                                    // a negative index starts from the first boss
        {1, 42, BossType::Mummy},                                    // an unknown type is overruled by the list
        {2147483647, 2, BossType::Chain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("saved id " + std::to_string(c.savedId));
        const std::string text =
            "{\"IsRaycasted\":true,\"All\":[{\"IsRaycasted\":true,\"_requestTouches\":{\"_target\":"
            "{\"_sourceValue\":10,\"_value\":10,\"_boostK\":1},\"_current\":{\"_sourceValue\":4,"
            "\"_value\":4,\"_boostK\":1},\"_deltaK\":{\"_sourceValue\":0,\"_value\":0,\"_boostK\":1},"
            "\"_looped\":true,\"_state\":3,\"_type\":0},\"_alive\":true,\"_currentBossType\":" +
            std::to_string(c.savedType) + ",\"_bossID\":" + std::to_string(c.savedId) + "}]}";
        game::BossContainer loaded;
        ASSERT_TRUE(engine::FromJson(text, loaded));
        board.container->CopyFrom(loaded);
        // A boss still on the street is removed first, so Appear always starts from one that is
        // off it.
        if (board.boss->GetBossState() == game::BossState::OnScene) board.boss->Destroy();
        ASSERT_TRUE(board.Appear());
        EXPECT_EQ(board.boss->CurrentBossType(), c.expected);
        EXPECT_EQ(board.boss->View()->Type(), c.expected);
        // A saved multiplier of 0 or a paused counter would make the boss unkillable.
        const double left = board.boss->TouchesLeft();
        board.boss->OnRaycast();
        // One touch must take off exactly one, although the saved text has 0 under "_deltaK" and
        // an unusual "_state".
        EXPECT_DOUBLE_EQ(board.boss->TouchesLeft(), left - 1.0);
        board.boss->Destroy();
    }
}

TEST(BossContainer, AnEmptyBossListMeansNoBossAndNoCrash) {
    BossSetup setup;
    // An empty list leaves no index to take, so any wrap by the list's length has to be kept from
    // running.
    setup.list = {};
    BossBoard board(setup);
    EXPECT_FALSE(board.boss->CanAppear());
    EXPECT_FALSE(board.Appear());
    EXPECT_EQ(board.boss->View(), nullptr);
    EXPECT_NE(board.boss->GetBossState(), game::BossState::OnScene);
    // With no view on the street, each of these calls has to do nothing, and OnDestroy must not
    // fire.
    board.boss->OnRaycast();
    board.boss->Die();
    board.boss->Return(5.0f);
    board.container->Update(TICK);
    EXPECT_EQ(board.destroyed, 0);

    game::BossContainer loaded;
    // Members left out of the JSON do not stop it from loading. The saved index and type point at
    // a boss, but the empty list still wins and the type ends as None.
    ASSERT_TRUE(engine::FromJson("{\"All\":[{\"_bossID\":3,\"_currentBossType\":4,\"_alive\":true}]}", loaded));
    board.container->CopyFrom(loaded);
    EXPECT_FALSE(board.Appear());
    EXPECT_EQ(board.boss->CurrentBossType(), BossType::None);
}

TEST(BossModel, StreetReturnMovesTheBossBack) {
    BossBoard board;
    board.boss->Return(3.0f);  // no view yet: nothing to move
    ASSERT_TRUE(board.Appear(engine::Vector3(1.0f, 0.0f, 30.0f)));
    // Only z changes: 30 - 12.5 = 17.5, and x stays at 1.
    board.boss->Return(12.5f);
    const engine::Vector3 position = board.boss->View()->Transform().Position();
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.z, 17.5f);
}

TEST(BossModel, AnAcceptedTouchAndTheKillVibrateUnlessVibrationIsOff) {
    struct Case {
        const char* name;
        bool vibrationOff;
        std::vector<int> pulses;
    };
    // Five touches kill; a touch inside the hit delay counts not, and vibrates not.
    const std::vector<Case> cases = {
        {"vibration on", false, {30, 30, 30, 30, 30, 80}},
        {"vibration off", true, {}},
    };
    for (const Case& c : cases) {
        BossBoard board;
        engine::RecordingVibrator vibrator;
        board.engine.SetVibrator(&vibrator);
        // The argument says whether vibration is off, so true silences it. The settings object is
        // shared, so each case sets the value instead of relying on what came before.
        game::GameSettings::Instance().SetVibration(c.vibrationOff);
        ASSERT_TRUE(board.Appear()) << c.name;
        board.boss->OnRaycast();
        // Falls in the same moment as the first touch, so it must add no pulse.
        board.boss->OnRaycast();
        // Four more touches, each after five ticks of 0.1 s. The fifth touch gives its own 30
        // pulse and then the 80 of the kill, which makes six pulses in all.
        for (int touch = 1; touch < 5; ++touch) {
            for (int tick = 0; tick < 5; ++tick)
                board.container->Update(TICK);
            board.boss->OnRaycast();
        }
        EXPECT_FALSE(board.boss->Alive()) << c.name;
        EXPECT_EQ(vibrator.Pulses(), c.pulses) << c.name;
    }
}

}  // namespace
