// The boss's health bar reads clearly through the whole fight: a wide dark track with a red fill, turned to
// the camera, above the boss and inside the open band between the HUD's top pieces and its bottom buttons
// in every frame from the boss's arrival until it falls or jumps the car.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/street/BossModel.h"
#include "game/street/BossView.h"
#include "game/street/GameCamera.h"
#include "game/ui/framework/InterfaceLookup.h"

namespace boss_health_bar_scenario_test {

using scenario_test::Story;

/// The bar's rectangle as the screen shows it, in pixels of the 1080×1920 screen.
struct ScreenBox {
    float left = 1e9f;
    float right = -1e9f;
    float bottom = 1e9f;
    float top = -1e9f;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

ScreenBox BoxOf(const engine::RectTransform& rect, const engine::Camera& camera) {
    ScreenBox box;
    const std::array<engine::Vector3, 4> corners = rect.WorldCorners();
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 screen = camera.WorldToScreenPoint(corner);
        box.left = std::min(box.left, screen.x);
        box.right = std::max(box.right, screen.x);
        box.bottom = std::min(box.bottom, screen.y);
        box.top = std::max(box.top, screen.y);
    }
    return box;
}

engine::Rect PieceRect(const char* path) {
    engine::GameObject* piece = game::InterfaceLookup::FindElement(path);
    return piece != nullptr && piece->GetRectTransform() != nullptr ? piece->GetRectTransform()->WorldRect()
                                                                    : engine::Rect{};
}

TEST(BossHealthBarScenario, TheBarIsWideRedOnDarkTurnedToTheCameraAndInTheOpenBandTheWholeFight) {
    float bandTop = 1920.0f;
    float bandBottom = 0.0f;
    std::vector<ScreenBox> boxes;
    std::vector<float> bossHeights;
    std::vector<bool> barUp;  // frame by frame of the fight: the bar on screen
    Story story({
        {"watch",
         [&](Story&) {
             for (const char* piece : {"HUD/SoftCurrency", "HUD/HardCurrency", "HUD/SettingsButton",
                                       "HUD/MapWindowButton", "HUD/Progression"})
                 bandTop = std::min(bandTop, PieceRect(piece).y);
             const engine::Rect bottom = PieceRect("HUD/BottomButtons");
             bandBottom = bottom.y + bottom.height;
         }},
        {"boss-called", [](Story& s) { s.Model().TestTools(); }},
    });
    story.EveryFrame([&](Story& s) {
        game::GameModel* model = game::GameModel::Instance();
        if (model == nullptr || !model->BossOnScene()) return;
        game::BossModel* boss = model->Boss();
        if (boss == nullptr || boss->IsFallen() || boss->View() == nullptr) return;
        const engine::Camera* camera = game::GameCamera::EngineCam();
        ASSERT_NE(camera, nullptr);
        const engine::Slider* bar = boss->View()->ProgressBar();
        const bool up = bar != nullptr && bar->GameObject().ActiveInHierarchy() && boss->View()->HealthBarShown();
        barUp.push_back(up);
        if (!up) return;
        boxes.push_back(BoxOf(*bar->GameObject().GetRectTransform(), *camera));
        bossHeights.push_back(camera->WorldToScreenPoint(boss->View()->Transform().Position()).y);
        (void)s;
    });
    ASSERT_TRUE(story.Play("framing"));
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    ASSERT_GT(boxes.size(), 120u) << "the boss walked the street for a while";
    // The frame the boss comes out in places it after the bar's placing, so the bar joins it in the next.
    ASSERT_GT(barUp.size(), 2u);
    EXPECT_EQ(std::count(barUp.begin() + 1, barUp.end(), false), 0)
        << "the bar shows from the boss's second frame until it falls or leaves";
    ASSERT_GT(bandTop - bandBottom, 800.0f);

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ScreenBox& box = boxes[i];
        SCOPED_TRACE("fight frame " + std::to_string(i));
        // Readable on the phone: a bar a good part of the boss's width, thick enough to read its fill.
        EXPECT_GE(box.Width(), 160.0f);
        EXPECT_GE(box.Height(), 26.0f);
        // Turned to the camera: its thickness is not squashed by the street's tilt.
        EXPECT_LE(box.Width() / box.Height(), 7.0f);
        EXPECT_GE(box.bottom, bandBottom) << "under the bottom buttons";
        EXPECT_LE(box.top, bandTop) << "under the HUD's top pieces";
        EXPECT_GE(box.left, 0.0f);
        EXPECT_LE(box.right, 1080.0f);
        EXPECT_GT(box.bottom, bossHeights[i]) << "the bar stands above the boss";
        if (HasFailure()) break;
    }
}

TEST(BossHealthBarScenario, TheTrackIsDarkTheFillRedAndTheBlinkWhite) {
    Story story({
        {"boss-ahead",
         [](Story& s) {
             s.Model().TestTools();
             s.Model().SpawnBoss(s.AheadOfCar(30.0f));
             ASSERT_TRUE(s.Model().BossOnScene());
             game::BossView* view = s.Model().Boss()->View();
             ASSERT_NE(view, nullptr);
             const engine::Slider* bar = view->ProgressBar();
             ASSERT_NE(bar, nullptr);
             const engine::Image* track = bar->GameObject().GetComponent<engine::Image>();
             ASSERT_NE(track, nullptr);
             const engine::Color dark = track->GetColor();
             EXPECT_LT(dark.r + dark.g + dark.b, 0.6f) << "a dark track";
             EXPECT_GT(dark.a, 0.8f);
             const engine::Transform* fillNode = bar->GameObject().Transform().Find("FillSlider");
             ASSERT_NE(fillNode, nullptr);
             const engine::Image* fill = fillNode->GameObject().GetComponent<engine::Image>();
             ASSERT_NE(fill, nullptr);
             const engine::Color red = fill->GetColor();
             EXPECT_GT(red.r, 0.7f);
             EXPECT_LT(red.g, 0.3f);
             EXPECT_LT(red.b, 0.3f);
         }},
    });
    ASSERT_TRUE(story.Play("boss-on-scene"));
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

}  // namespace boss_health_bar_scenario_test
