// Stories of how a boss fight feels: an accepted touch and the kill shake the street camera (the HUD
// stays put) and pulse the phone, the pulse only while the player leaves vibration on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameSettings.h"
#include "game/street/BossModel.h"
#include "game/street/GameCamera.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HudContainer.h"

namespace boss_jolt_scenario_test {

using scenario_test::Story;

// Null while there is no HUD container or the first one holds no HUD. Looked up afresh on each
// call, so no pointer is kept from frame to frame.
engine::RectTransform* HudRect() {
    const std::vector<game::HudContainer*> containers = game::GameUI::GetAll<game::HudContainer>();
    if (containers.empty() || containers.front()->CurrentHud() == nullptr) return nullptr;
    return containers.front()->CurrentHud()->GetRectTransform();
}

/// How far the drawn street camera stands from its rest pose (the follow placement on the car).
float CameraOffRest() {
    game::GameCamera* rig = game::GameCamera::Instance();
    engine::FollowCamera* follow = rig != nullptr ? rig->FollowCam() : nullptr;
    engine::Camera* camera = game::GameCamera::EngineCam();
    // A real distance is never negative, so -1 makes the rest checks against 0 fail instead of
    // passing when a part is missing.
    if (follow == nullptr || camera == nullptr || follow->FollowTarget() == nullptr) return -1.0f;
    // The rest pose moves with the follow target, so it is worked out anew each time and the car's
    // driving does not count as shake.
    const engine::Vector3 rest = follow->FollowTarget()->Position() + follow->Offset();
    return (camera->Transform().Position() - rest).Magnitude();
}

// Starts from 0, so an empty list, or one of only -1 marks, gives 0 and fails the checks that the
// camera shook.
float Farthest(const std::vector<float>& distances) {
    float farthest = 0.0f;
    for (float d : distances)
        farthest = std::max(farthest, d);
    return farthest;
}

TEST(BossJoltScenario, ATouchAndTheKillShakeTheCameraBackToItsRestPoseAndPulseThePhoneOnlyWithVibrationOn) {
    struct Case {
        const char* name;
        bool vibrationOff;
        std::vector<int> touchPulses;  // the vibrator's pulses once the touch was taken
        std::vector<int> killPulses;   // and once the last touch brought the boss down
    };
    // The pulse list keeps growing through the story: the kill list is the first touch's 30
    // followed by the 30 and 80 that the last touch adds.
    const std::vector<Case> cases{
        {"vibration on", false, {30}, {30, 30, 80}},
        {"vibration off", true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The story's callbacks hold these by reference, so they are declared before it and made
        // fresh for each case.
        engine::Vector2 home;
        std::vector<float> during;
        bool hudMoved = false;
        bool recording = false;
        std::vector<int> pulsesAfterTouch;
        Story story({
            {"boss-ahead",
             [&](Story& s) {
                 // Passing true turns vibration off: the case that passes true expects no pulses.
                 game::GameSettings::Instance().SetVibration(c.vibrationOff);
                 s.Model().TestTools();
                 s.Model().SpawnBoss(s.AheadOfCar(40.0f));
                 ASSERT_TRUE(s.Model().BossOnScene());
                 ASSERT_NE(HudRect(), nullptr);
                 home = HudRect()->AnchoredPosition();
             }},
            {"touch",
             [&](Story& s) {
                 EXPECT_EQ(CameraOffRest(), 0.0f) << "the camera rests before the touch";
                 s.Model().Boss()->OnRaycast();
                 ASSERT_DOUBLE_EQ(s.Model().Boss()->TouchesLeft(), s.Model().Boss()->TouchesTarget() - 1.0)
                     << "the touch was taken";
                 // Copied now, because the kill adds to the same list.
                 pulsesAfterTouch = s.Headless().Engine().LocalVibrator().Pulses();
                 // From here until the kill step the frame callback gathers only the touch's
                 // shake.
                 recording = true;
             }},
            {"kill",
             [&](Story& s) {
                 const float touchJolt = Farthest(during);
                 EXPECT_GT(touchJolt, 0.02f) << "the touch shook the camera";
                 EXPECT_LT(touchJolt, 0.5f) << "a touch's shake is a tick";
                 EXPECT_EQ(CameraOffRest(), 0.0f) << "the touch's shake ended on the rest pose";
                 // Empties the touch's samples so that the next step measures the kill alone.
                 during.clear();
                 game::BossModel* boss = s.Model().Boss();
                 ASSERT_TRUE(boss->Touchable());
                 // Brings the count down to one: with 9 touches left the change is -8, and the
                 // touch below is the last.
                 boss->RequestTouches()->Change(1.0 - boss->TouchesLeft());
                 boss->OnRaycast();
                 EXPECT_FALSE(boss->Alive()) << "the last touch brought the boss down";
                 EXPECT_EQ(s.Headless().Engine().LocalVibrator().Pulses(), c.killPulses);
             }},
            {"after-kill",
             [&](Story&) {
                 EXPECT_GT(Farthest(during), 0.15f) << "the kill shook the camera, harder than a touch";
                 EXPECT_EQ(CameraOffRest(), 0.0f) << "the kill's shake ended on the rest pose";
             }},
        });
        story.EveryFrame([&](Story&) {
            if (!recording) return;
            during.push_back(CameraOffRest());
            // The flag stays set once one frame differs, so a brief jump of the HUD is caught even
            // if it returns.
            if (HudRect() != nullptr && !(HudRect()->AnchoredPosition() == home)) hudMoved = true;
        });
        ASSERT_TRUE(story.Play("boss-jolt"));
        EXPECT_EQ(pulsesAfterTouch, c.touchPulses);
        EXPECT_FALSE(hudMoved) << "the HUD never shakes: the street does";
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

}  // namespace boss_jolt_scenario_test
