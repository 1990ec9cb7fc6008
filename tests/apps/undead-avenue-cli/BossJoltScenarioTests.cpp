// Stories of how a boss fight feels: an accepted touch and the kill shake the HUD and pulse the phone,
// the pulse only while the player leaves vibration on.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/scene/RectTransform.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameSettings.h"
#include "game/street/BossModel.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HudContainer.h"

namespace boss_jolt_scenario_test {

using scenario_test::Story;

engine::RectTransform* HudRect() {
    const std::vector<game::HudContainer*> containers = game::GameUI::GetAll<game::HudContainer>();
    if (containers.empty() || containers.front()->CurrentHud() == nullptr) return nullptr;
    return containers.front()->CurrentHud()->GetRectTransform();
}

/// The farthest the HUD stood from `home` over the recorded frames.
float FarthestFrom(const std::vector<engine::Vector2>& positions, engine::Vector2 home) {
    float farthest = 0.0f;
    for (const engine::Vector2& p : positions)
        farthest = std::max(farthest, std::hypot(p.x - home.x, p.y - home.y));
    return farthest;
}

TEST(BossJoltScenario, ATouchAndTheKillShakeTheHudBackToItsPlaceAndPulseThePhoneOnlyWithVibrationOn) {
    struct Case {
        const char* name;
        bool vibrationOff;
        std::vector<int> touchPulses;  // the vibrator's pulses once the touch was taken
        std::vector<int> killPulses;   // and once the last touch brought the boss down
    };
    const std::vector<Case> cases{
        {"vibration on", false, {30}, {30, 30, 80}},
        {"vibration off", true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vector2 home;
        std::vector<engine::Vector2> during;
        bool recording = false;
        std::vector<int> pulsesAfterTouch;
        Story story({
            {"boss-ahead",
             [&](Story& s) {
                 game::GameSettings::Instance().SetVibration(c.vibrationOff);
                 s.Model().TestTools();
                 s.Model().SpawnBoss(s.AheadOfCar(40.0f));
                 ASSERT_TRUE(s.Model().BossOnScene());
                 ASSERT_NE(HudRect(), nullptr);
                 home = HudRect()->AnchoredPosition();
             }},
            {"touch",
             [&](Story& s) {
                 EXPECT_EQ(HudRect()->AnchoredPosition(), home) << "the HUD stands still before the touch";
                 s.Model().Boss()->OnRaycast();
                 ASSERT_DOUBLE_EQ(s.Model().Boss()->TouchesLeft(), s.Model().Boss()->TouchesTarget() - 1.0)
                     << "the touch was taken";
                 pulsesAfterTouch = s.Headless().Engine().LocalVibrator().Pulses();
                 recording = true;
             }},
            {"kill",
             [&](Story& s) {
                 EXPECT_GT(FarthestFrom(during, home), 1.0f) << "the touch shook the HUD";
                 EXPECT_EQ(HudRect()->AnchoredPosition(), home) << "the touch's shake ended where it started";
                 during.clear();
                 game::BossModel* boss = s.Model().Boss();
                 ASSERT_TRUE(boss->Touchable());
                 boss->RequestTouches()->Change(1.0 - boss->TouchesLeft());
                 boss->OnRaycast();
                 EXPECT_FALSE(boss->Alive()) << "the last touch brought the boss down";
                 EXPECT_EQ(s.Headless().Engine().LocalVibrator().Pulses(), c.killPulses);
             }},
            {"after-kill",
             [&](Story&) {
                 EXPECT_GT(FarthestFrom(during, home), 10.0f) << "the kill shook the HUD, harder than a touch";
                 EXPECT_EQ(HudRect()->AnchoredPosition(), home) << "the kill's shake ended where it started";
             }},
        });
        story.EveryFrame([&](Story&) {
            if (recording && HudRect() != nullptr) during.push_back(HudRect()->AnchoredPosition());
        });
        ASSERT_TRUE(story.Play("boss-jolt"));
        EXPECT_EQ(pulsesAfterTouch, c.touchPulses);
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

}  // namespace boss_jolt_scenario_test
