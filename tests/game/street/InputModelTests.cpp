/*
 * Tests how a finger on the screen turns into shots, boss taps and swipes on the street. A case
 * builds an engine and a SceneRig, places selection colliders in the world, and feeds pointer
 * events frame by frame. Held fire and swipes are read back as recorded shots, while a tap on the
 * boss shows up in the raycast count of its model, so the two paths can be told apart. Reading the
 * shots also empties the record, so each count covers the frames since the previous reading.
 * Several expectations depend on exact frame counts: the press frame does not fire, the release
 * frame does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "game/state/GameSounds.h"
#include "game/street/InteractionFlags.h"
#include "game/street/SceneInputBoard.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/InteractableUIItem.h"

namespace input_model_test {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;
using game::InteractionFlags;
using game::ModelSelectionType;
using scene_input_test::SceneBoard;
using scene_input_test::SceneRig;

// The street's zombie spot: ahead of the car, in the middle of the road.
constexpr Vector3 ZOMBIE_SPOT{0, 0, 6};
// The boss stands on the same axis as the zombie spot, 3 units farther out.
constexpr Vector3 BOSS_SPOT{0, 0, 9};

TEST(InputModel, AHeldFingerFiresFromItsSecondFrameUntilTheReleaseFrame) {
    SceneBoard board;
    SceneRig rig(board.engine);
    game::ModelSelectionCollider& zombie = rig.AddTarget(ModelSelectionType::Zombie, ZOMBIE_SPOT);
    const Vector2 onZombie = rig.ScreenOf(ZOMBIE_SPOT);

    struct Step {
        const char* what;
        std::vector<InputEvent> events;
        int shots;
    };
    // The steps run on one rig, so each row starts from the finger state the row before it left. A
    // press and release within one frame never reaches a second held frame and gives no shot.
    const Step steps[] = {
        {"the press", {InputEvent::PointerDown(onZombie)}, 0},
        {"held", {}, 1},
        {"held, moved away", {InputEvent::PointerMove({onZombie.x + 200, onZombie.y})}, 0},
        {"held, back on it", {InputEvent::PointerMove(onZombie)}, 1},
        {"the release", {InputEvent::PointerUp()}, 1},
        {"lifted", {}, 0},
        {"press and release in one frame", {InputEvent::PointerDown(onZombie), InputEvent::PointerUp()}, 0},
        {"after that", {}, 0},
    };
    for (const Step& step : steps) {
        // An empty event list still runs a frame, which is how a resting finger is simulated.
        rig.Frame(step.events);
        EXPECT_EQ(rig.CountShotsAt(&zombie), step.shots) << step.what;
    }
    EXPECT_FALSE(rig.input->Dragging());
}

// The held finger asks for the tap sound in every frame it fires, whether or not anything is under it; the
// sound player lets one start through per 80 ms, so half a second of holding rattles six times.
TEST(InputModel, TheHeldFingerRattlesTheTapSoundWhateverItTouches) {
    struct Row {
        const char* what;
        bool onZombie;
    };
    // The second row puts the finger 300 pixels to the side, where the ray misses the zombie.
    const Row rows[] = {{"on a zombie", true}, {"on the bare road", false}};
    for (const Row& row : rows) {
        SceneBoard board;
        engine::RecordingAudioOutput audio;
        board.engine.SetAudioOutput(&audio);
        auto& sounds = board.engine.GetScene().CreateGameObject("Sounds").AddComponent<game::GameSounds>();
        auto tap = std::make_shared<engine::AudioClip>();
        tap->name = "Tap";
        tap->samples.assign(64, 0.0f);
        // The sound table is filled directly with a single clip; its name "Tap" is what the
        // recorder counts by.
        sounds._sounds = {{game::GameSoundType::Tap, tap}};
        SceneRig rig(board.engine);
        rig.AddTarget(ModelSelectionType::Zombie, ZOMBIE_SPOT);
        const Vector2 onZombie = rig.ScreenOf(ZOMBIE_SPOT);
        const Vector2 finger = row.onZombie ? onZombie : Vector2{onZombie.x + 300, onZombie.y};

        rig.Frame({InputEvent::PointerDown(finger)});
        EXPECT_EQ(audio.OneShotCount("Tap"), 0u) << row.what << ": the press itself is silent";
        // These 29 frames and the release frame make 30 firing frames. At 60 frames per second 80
        // ms is 4.8 frames, so a sound can start in every fifth one: firing frames 1, 6, 11, 16,
        // 21 and 26.
        rig.Frames(29);
        rig.Frame({InputEvent::PointerUp()});
        // The extra frames after the release would expose a sound or shot that goes on without a
        // finger.
        rig.Frames(10);
        EXPECT_EQ(audio.OneShotCount("Tap"), 6u) << row.what;
        EXPECT_EQ(rig.TakeShots().size(), row.onZombie ? 30u : 0u) << row.what;
    }
}

TEST(InputModel, TheFireRequestOffersEveryPickUnderTheFingerButTheBoss) {
    SceneBoard board;
    SceneRig rig(board.engine);
    const Vector2 finger = rig.ScreenOf(ZOMBIE_SPOT);
    // The targets are placed along the finger's own ray, so their order in depth is known exactly:
    // zombie at 20, boss at 30, box at 40.
    const engine::Ray ray = rig.Camera().ScreenPointToRay(finger);
    // Three pickable things on one line of sight, and one beside it.
    game::ModelSelectionCollider& boss = rig.AddTarget(ModelSelectionType::Boss, ray.GetPoint(30), 1.6f);
    game::ModelSelectionCollider& near = rig.AddTarget(ModelSelectionType::Zombie, ray.GetPoint(20));
    game::ModelSelectionCollider& box = rig.AddTarget(ModelSelectionType::Box, ray.GetPoint(40));
    rig.AddTarget(ModelSelectionType::Zombie, ray.GetPoint(25) + Vector3(6, 0, 0));

    rig.Frame({InputEvent::PointerDown(finger)});
    rig.Frame();
    const std::vector<game::ModelSelectionCollider*> shots = rig.TakeShots();
    // The pick passes through the boss: the box behind it is still hit, and the list runs from
    // near to far.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], &near);
    EXPECT_EQ(shots[1], &box);
    EXPECT_EQ(rig.ModelOf(boss).raycasts, 0);

    // A dead zombie's selection collider is switched off: it is no longer picked.
    near.GetCollider()->SetEnabled(false);
    rig.Frame();
    // The earlier shots were already taken, so this list holds the last frame alone.
    EXPECT_EQ(rig.TakeShots(), std::vector<game::ModelSelectionCollider*>{&box});
}

// What the street hears of a press and a second of holding, by the reasons it has to ignore the finger.
TEST(InputModel, IgnoringBothTapsAndDragsSkipsTheInputStep) {
    struct Row {
        const char* what;
        std::vector<InteractionFlags> flags;
        bool fires;
    };
    // Either an open window or both tutorial flags together stop the input; one tutorial flag
    // alone does not, since the finger can still act in the other way.
    const Row rows[] = {
        {"nothing set", {}, true},
        {"a window open above the HUD", {InteractionFlags::WindowOpened}, false},
        {"the tutorial ignores taps and drags",
         {InteractionFlags::IgnoreSceneTaps, InteractionFlags::IgnoreSceneDrag},
         false},
        {"the tutorial ignores only taps", {InteractionFlags::IgnoreSceneTaps}, true},
        {"the tutorial ignores only drags", {InteractionFlags::IgnoreSceneDrag}, true},
        {"the unit speed boost flag", {InteractionFlags::IgnoreUnitSpeedBoost}, true},
    };
    for (const Row& row : rows) {
        SceneBoard board;
        SceneRig rig(board.engine);
        game::ModelSelectionCollider& zombie = rig.AddTarget(ModelSelectionType::Zombie, ZOMBIE_SPOT);
        for (InteractionFlags flag : row.flags)
            rig.scene->Flags.Set(flag);
        rig.Frame({InputEvent::PointerDown(rig.ScreenOf(ZOMBIE_SPOT))});
        // One press frame and 59 held frames make up the second, and only the held ones fire,
        // hence 59 shots and not 60.
        rig.Frames(59);
        EXPECT_EQ(rig.CountShotsAt(&zombie), row.fires ? 59 : 0) << row.what;
        // InputSkipped must agree with the shots, which shows that a row without fire was held
        // back by the flags and did not simply miss the zombie.
        EXPECT_EQ(rig.input->InputSkipped(), !row.fires) << row.what;
    }
}

// The lift has to be noticed even while the window holds the input back. If it were lost, the
// turret would resume firing with no finger down once the window closed.
TEST(InputModel, AFingerLiftedWhileAWindowIsOpenStopsTheFiring) {
    struct Row {
        const char* what;
        bool liftedDuringWindow;
        int shotsAfterClose;
    };
    const Row rows[] = {
        {"lifted while the window was open", true, 0},
        {"still held when the window closes", false, 10},
    };
    for (const Row& row : rows) {
        SceneBoard board;
        SceneRig rig(board.engine);
        game::ModelSelectionCollider& zombie = rig.AddTarget(ModelSelectionType::Zombie, ZOMBIE_SPOT);
        rig.Frame({InputEvent::PointerDown(rig.ScreenOf(ZOMBIE_SPOT))});
        rig.Frames(5);
        // This reading also clears the five shots, so the next count covers the time under the
        // window alone.
        EXPECT_EQ(rig.CountShotsAt(&zombie), 5) << row.what;

        rig.scene->Flags.Set(InteractionFlags::WindowOpened);
        rig.Frames(3);
        if (row.liftedDuringWindow) rig.Frame({InputEvent::PointerUp()});
        rig.Frames(3);
        EXPECT_EQ(rig.CountShotsAt(&zombie), 0) << row.what << ": nothing while the window is open";
        // Dragging follows the real finger under the window: false after the lift, true while it
        // is still held.
        EXPECT_EQ(rig.input->Dragging(), !row.liftedDuringWindow) << row.what;

        rig.scene->Flags.Clear(InteractionFlags::WindowOpened);
        // A finger that never left the screen fires again in each of these ten frames, without a
        // new press.
        rig.Frames(10);
        EXPECT_EQ(rig.CountShotsAt(&zombie), row.shotsAfterClose) << row.what;
    }
}

// The window board's close button stands over a zombie: a tap on the button never reaches the street, the
// same tap beside the window's buttons does.
TEST(InputModel, APressTakenByAnInterfaceButtonNeverReachesTheStreet) {
    struct Row {
        const char* what;
        bool windowOpen;
        int zombieShots;
        int bossTaps;
    };
    const Row rows[] = {
        {"the close button takes the tap", true, 0, 0},
        {"no button there", false, 2, 1},
    };
    for (const Row& row : rows) {
        ui_test::UiFixture ui;
        ui_test::RegisterWindow<ui_test::WindowA>({.panel = false, .closeButton = true});
        ui.BuildRoot();
        SceneRig rig(ui.engine);
        ui_test::WindowA& window = *game::GameUI::Get<ui_test::WindowA>();
        // The window is opened in both rows, because the button's screen position is read from its
        // laid-out rectangle; the second row closes it only after that.
        window.Open();
        ui.Frame();
        const Vector2 button = window.CloseButton()->GameObject().GetRectTransform()->WorldRect().Center();
        if (!row.windowOpen) {
            window.Close();
            ui.Frame();
        }
        // Zombie and boss are put on the ray through the button's centre, so without the button
        // the same press would reach both.
        const engine::Ray ray = rig.Camera().ScreenPointToRay(button);
        game::ModelSelectionCollider& zombie = rig.AddTarget(ModelSelectionType::Zombie, ray.GetPoint(25));
        game::ModelSelectionCollider& boss = rig.AddTarget(ModelSelectionType::Boss, ray.GetPoint(35), 1.6f);
        rig.input->HasBoss = true;

        rig.Frame({InputEvent::PointerDown(button)});
        // This is checked right after the press frame, the one in which the button claims the
        // finger.
        EXPECT_EQ(rig.input->InputSkipped(), row.windowOpen) << row.what;
        rig.Frame();
        rig.Frame({InputEvent::PointerUp()});
        // Without the button the held frame and the release frame each give one shot, which makes
        // 2. The release also counts as a tap on the boss, although the zombie stands in front of
        // it.
        EXPECT_EQ(rig.CountShotsAt(&zombie), row.zombieShots) << row.what;
        EXPECT_EQ(rig.ModelOf(boss).raycasts, row.bossTaps) << row.what;
    }
}

// A finger that slides off the street onto a button and lifts there: the interface takes the frames, but the
// turret must not go on firing with no finger on the screen.
TEST(InputModel, AFingerLiftedOverAButtonStopsTheFiring) {
    ui_test::UiFixture ui;
    ui_test::RegisterWindow<ui_test::WindowA>({.panel = false, .closeButton = true});
    ui.BuildRoot();
    SceneRig rig(ui.engine);
    ui_test::WindowA& window = *game::GameUI::Get<ui_test::WindowA>();
    window.Open();
    ui.Frame();
    const Vector2 button = window.CloseButton()->GameObject().GetRectTransform()->WorldRect().Center();
    game::ModelSelectionCollider& zombie = rig.AddTarget(ModelSelectionType::Zombie, ZOMBIE_SPOT);

    rig.Frame({InputEvent::PointerDown(rig.ScreenOf(ZOMBIE_SPOT))});
    rig.Frames(3);
    EXPECT_EQ(rig.CountShotsAt(&zombie), 3);
    // The finger slides onto the button while still down, so the press belongs to the street and
    // the release to the interface.
    rig.Frame({InputEvent::PointerMove(button)});
    rig.Frame({InputEvent::PointerUp()});
    EXPECT_EQ(game::InteractableUIItem::LastInteractionFrame(), ui.engine.Time().FrameCount())
        << "the release over the button is the interface's";
    // Shots from the slide and the release are thrown away; the test is only about the ten frames
    // after the lift.
    rig.TakeShots();
    rig.Frames(10);
    EXPECT_EQ(rig.TakeShots().size(), 0u);
    EXPECT_FALSE(rig.input->Dragging());
}

// Press on the boss, hold for some frames, release: only a short press is a tap.
TEST(InputModel, AShortTapOnTheBossHitsItOnceAndALongPressDoesNot) {
    struct Row {
        const char* what;
        int heldFrames;  // frames from the press to the release
        bool hasBoss;
        bool onBoss;
        int hits;
    };
    // A tap is decided by time, by the release position and by HasBoss. At 60 frames per second 20
    // frames are 0.33 s, under the 0.4 s limit, and 30 frames are 0.5 s, over it.
    const Row rows[] = {
        {"press and release in the next frame", 1, true, true, 1},
        {"a third of a second", 20, true, true, 1},
        {"half a second", 30, true, true, 0},
        {"no boss fight", 1, false, true, 0},
        {"released beside the boss", 1, true, false, 0},
    };
    for (const Row& row : rows) {
        SceneBoard board;
        // The second argument is a squared pixel distance. 1e9 is about 31,600 pixels, so the 300
        // pixel slide of the last row cannot count as a swipe.
        SceneRig rig(board.engine, 1e9f);  // no swipes
        game::ModelSelectionCollider& boss = rig.AddTarget(ModelSelectionType::Boss, BOSS_SPOT, 1.6f);
        rig.input->HasBoss = row.hasBoss;
        const Vector2 onBoss = rig.ScreenOf(BOSS_SPOT);
        const Vector2 release = row.onBoss ? onBoss : Vector2{onBoss.x + 300, onBoss.y};
        rig.Frame({InputEvent::PointerDown(onBoss)});
        // The release frame is itself one of the held frames, hence the minus one.
        rig.Frames(row.heldFrames - 1);
        rig.Frame({InputEvent::PointerMove(release), InputEvent::PointerUp()});
        // Half a second more gives a late or repeated hit time to show, and the tap state must be
        // back at rest by then.
        rig.Frames(30);
        EXPECT_EQ(rig.ModelOf(boss).raycasts, row.hits) << row.what;
        EXPECT_FALSE(rig.input->Tapping()) << row.what;
        EXPECT_FLOAT_EQ(rig.input->TapTime(), 0.0f) << row.what;
        EXPECT_EQ(rig.CountShotsAt(&boss), 0) << row.what << ": the fire request leaves the boss alone";
    }
}

TEST(InputModel, ASwipeAcrossTheBossPastTheDeadZoneFiresAndStartsANewSegment) {
    SceneBoard board;
    SceneRig rig(board.engine, 50.0f * 50.0f);
    game::ModelSelectionCollider& boss = rig.AddTarget(ModelSelectionType::Boss, BOSS_SPOT, 1.6f);
    rig.input->HasBoss = true;
    const Vector2 start = rig.ScreenOf(BOSS_SPOT);
    // Positions are given as a sideways offset from the press point, in pixels.
    auto at = [&](float dx) { return Vector2{start.x + dx, start.y}; };

    struct Step {
        const char* what;
        float dx;
        int bossShots;
        float segmentStart;
    };
    // Distance is measured from the start of the current segment and must exceed 50. At 60 the
    // swipe fires and the segment restarts there; 90 is only 30 further; 120 is 60 further and
    // fires; going back to 60 is again 60 pixels, so direction does not matter.
    const Step steps[] = {
        {"30 px", 30, 0, 0},     {"50 px: on the dead zone", 50, 0, 0},
        {"60 px", 60, 1, 60},    {"90 px: 30 into the new segment", 90, 0, 60},
        {"120 px", 120, 1, 120}, {"back to 60 px", 60, 1, 60},
    };
    rig.Frame({InputEvent::PointerDown(start)});
    EXPECT_TRUE(rig.input->Swiping());
    EXPECT_EQ(rig.CountShotsAt(&boss), 0);
    for (const Step& step : steps) {
        rig.Frame({InputEvent::PointerMove(at(step.dx))});
        EXPECT_EQ(rig.CountShotsAt(&boss), step.bossShots) << step.what;
        EXPECT_TRUE(rig.input->Swiping()) << step.what;
        // TapPosition doubles as the segment's start: it moves only when a swipe fires.
        EXPECT_FLOAT_EQ(rig.input->TapPosition().x, at(step.segmentStart).x) << step.what;
    }
    rig.Frame({InputEvent::PointerUp()});
    EXPECT_FALSE(rig.input->Swiping());
    // The release comes seven frames after the press, roughly 0.12 s, and swiping in between does
    // not cancel the tap.
    EXPECT_EQ(rig.ModelOf(boss).raycasts, 1) << "released over the boss within 0.4 s: a tap as well";
}

// The swipe is credited to the boss only when the boss is the last thing under the finger; a zombie on the
// same line is fired at by the held finger either way.
TEST(InputModel, ASwipeCountsForTheBossOnlyWhenNothingLiesBeyondIt) {
    struct Row {
        const char* what;
        float zombieDistance;  // along the ray; the boss is at 35
        int bossShots;
    };
    const Row rows[] = {
        {"a zombie in front of the boss", 25, 1},
        {"a zombie beyond the boss", 45, 0},
    };
    for (const Row& row : rows) {
        SceneBoard board;
        SceneRig rig(board.engine, 50.0f * 50.0f);
        rig.input->HasBoss = true;
        const Vector2 start = rig.ScreenOf(BOSS_SPOT);
        // Sixty pixels upwards is past the 50 pixel dead zone, so this one move is a full swipe.
        const Vector2 end{start.x, start.y + 60};
        // The targets lie on the ray through the end of the swipe, because picking uses the
        // finger's position in the frame that fires.
        const engine::Ray ray = rig.Camera().ScreenPointToRay(end);
        game::ModelSelectionCollider& boss = rig.AddTarget(ModelSelectionType::Boss, ray.GetPoint(35), 1.6f);
        game::ModelSelectionCollider& zombie =
            rig.AddTarget(ModelSelectionType::Zombie, ray.GetPoint(row.zombieDistance));
        rig.Frame({InputEvent::PointerDown(start)});
        rig.Frame({InputEvent::PointerMove(end)});
        // Taking the shots empties the record, so both counts are made from this one list.
        const std::vector<game::ModelSelectionCollider*> shots = rig.TakeShots();
        int bossShots = 0;
        int zombieShots = 0;
        for (const game::ModelSelectionCollider* shot : shots) {
            bossShots += shot == &boss ? 1 : 0;
            zombieShots += shot == &zombie ? 1 : 0;
        }
        EXPECT_EQ(bossShots, row.bossShots) << row.what;
        EXPECT_EQ(zombieShots, 1) << row.what;
    }
}

TEST(InputModel, TheTouchPointBecomesAWorldPointTenUnitsBeforeTheCamera) {
    SceneBoard board;
    SceneRig rig(board.engine);
    const Vector2 touch{300, 1200};
    rig.Frame({InputEvent::PointerDown(touch)});
    const Vector3 direction = rig.input->Direction();
    // Projecting the point back to the screen must return the touched pixel. The z check fixes the
    // side of the camera as well as the distance: a depth of +10 would fail.
    const Vector3 back = rig.Camera().WorldToScreenPoint(direction);
    EXPECT_NEAR(back.x, touch.x, 1e-2f);
    EXPECT_NEAR(back.y, touch.y, 1e-2f);
    EXPECT_NEAR(back.z, -10.0f, 1e-4f);
}

}  // namespace input_model_test
