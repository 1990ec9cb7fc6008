/*
 * Checks the safe area, the part of the screen a device's cut-outs leave free, from its figures to
 * the panel laid out in it. SafeAreaData gives the area in pixels for a simulated device or, with
 * none, the platform's own. SafeArea turns that rectangle into its panel's anchors as fractions of
 * the screen, on the axes and sides switched on. Frames have to run between a change of area or
 * device and a look at the anchors, since the component follows them in its update.
 */
#include "game/ui/framework/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/SafeAreaData.h"

namespace safe_area_test {

using engine::Rect;
using game::DeviceType;
using game::SafeAreaData;
using ui_test::UiFixture;

// The expected areas are written to two decimals, so a hundredth of a pixel is allowed on each
// value.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST(SafeAreaData, GivesEachDevicesAreaInPixelsOfTheScreenForItsOrientation) {
    struct Row {
        const char* what;
        DeviceType device;
        float width;
        float height;
        Rect area;
    };
    // The areas scale with the screen: the upright notch phone starts at 0.04187192 × 1920 = 80.39
    // and is 0.9039409 × 1920 = 1735.57 high. For the side cut-outs the strip is 1920 - 1809.08 =
    // 110.92 px. Upright it comes off the top; on its side it comes off the high end of x for
    // CutoutLeft and off the low end for CutoutRight, whose area therefore starts at x = 110.92.
    const Row rows[] = {
        {"tall phone, upright", DeviceType::TallPhone, 1080, 2244, {0, 93.96f, 1080, 2072.66f}},
        {"no device on a 2244-pixel screen is the tall phone",
         DeviceType::None,
         1080,
         2244,
         {0, 93.96f, 1080, 2072.66f}},
        {"notch phone, upright", DeviceType::NotchPhone, 1080, 1920, {0, 80.39f, 1080, 1735.57f}},
        {"notch phone, on its side", DeviceType::NotchPhone, 1920, 1080, {104.04f, 60.48f, 1711.92f, 1019.52f}},
        {"notch phone max, upright", DeviceType::NotchPhoneMax, 1080, 1920, {0, 72.86f, 1080, 1752.86f}},
        {"cut-out on the left, upright", DeviceType::CutoutLeft, 1080, 1920, {0, 0, 1080, 1809.08f}},
        {"cut-out on the left, on its side", DeviceType::CutoutLeft, 1920, 1080, {0, 0, 1809.08f, 1080}},
        {"cut-out on the right, on its side", DeviceType::CutoutRight, 1920, 1080, {110.92f, 0, 1809.08f, 1080}},
        {"wide notch, upright", DeviceType::WideNotch, 1080, 1920, {0, 87.27f, 1080, 1884.06f}},
        {"a square screen counts as on its side", DeviceType::WideNotch, 1000, 1000, {0, 45.45f, 1000, 981.28f}},
    };
    for (const Row& row : rows) {
        UiFixture ui;
        // The size must be set before Get, which reads both the scale and the orientation from the
        // current screen.
        ui.engine.Ui().SetScreenSize(row.width, row.height);
        ExpectRect(SafeAreaData::Get(row.device), row.area, row.what);
    }
}

TEST(SafeAreaData, WithoutADeviceThePlatformsAreaStandsAndAnUnknownDeviceIsAnError) {
    UiFixture ui;
    ui.engine.Ui().SetSafeArea({0, 50, 1080, 1800});
    ExpectRect(SafeAreaData::Get(DeviceType::None), {0, 50, 1080, 1800}, "the platform's area");
    // Having no device is a normal case and logs nothing.
    EXPECT_EQ(ui.log.Count(engine::LogLevel::Error), 0u);
    // 9 is no known device: the caller still gets the platform's area, along with one logged error
    // that mentions "sim".
    ExpectRect(SafeAreaData::Get(static_cast<DeviceType>(9)), {0, 50, 1080, 1800}, "out of range");
    EXPECT_EQ(ui.log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(ui.log.Entries().back().text.find("sim"), std::string::npos);
}

TEST(SafeArea, AnchorsItsPanelToTheAreaOnTheSidesItFollows) {
    struct Row {
        const char* what;
        // x and y switch a whole axis, the other four a single side. A side not followed keeps its
        // anchor at 0 or 1, and an axis switched off wins over its sides: "vertically only" has
        // left and right set, yet x still runs from 0 to 1.
        bool x, y, left, right, bottom, top;
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
    };
    // The area: 108 px in from the left, 192 px up from the bottom, 864 × 1536.
    const Row rows[] = {
        {"every side", true, true, true, true, true, true, {0.1f, 0.1f}, {0.9f, 0.9f}},
        {"only the top", true, true, false, false, false, true, {0, 0}, {1, 0.9f}},
        {"vertically only", false, true, true, true, true, true, {0, 0.1f}, {1, 0.9f}},
        {"horizontally only", true, false, true, true, true, true, {0.1f, 0}, {0.9f, 1}},
    };
    for (const Row& row : rows) {
        UiFixture ui;
        ui.BuildRoot();
        engine::GameObject& panel = ui.engine.GetScene().CreateGameObject("Panel", &ui.root->Transform(), true);
        auto& safeArea = panel.AddComponent<game::SafeArea>();
        safeArea._x = row.x;
        safeArea._y = row.y;
        safeArea._left = row.left;
        safeArea._right = row.right;
        safeArea._bottom = row.bottom;
        safeArea._top = row.top;
        // On the 1080 × 1920 screen the anchors are 108 / 1080 = 0.1 and 192 / 1920 = 0.1 at the
        // low end, (108 + 864) / 1080 = 0.9 and (192 + 1536) / 1920 = 0.9 at the high end.
        ui.engine.Ui().SetSafeArea({108, 192, 864, 1536});
        ui.Frames(2);  // started, then updated
        const engine::RectTransform& rect = *panel.GetRectTransform();
        EXPECT_NEAR(rect.AnchorMin().x, row.anchorMin.x, 1e-6f) << row.what;
        EXPECT_NEAR(rect.AnchorMin().y, row.anchorMin.y, 1e-6f) << row.what;
        EXPECT_NEAR(rect.AnchorMax().x, row.anchorMax.x, 1e-6f) << row.what;
        EXPECT_NEAR(rect.AnchorMax().y, row.anchorMax.y, 1e-6f) << row.what;
    }
}

TEST(SafeArea, FollowsTheSimulatedDeviceFrameByFrame) {
    UiFixture ui;
    ui.BuildRoot();
    ui.engine.Ui().SetScreenSize(1080, 1920);
    engine::GameObject& panel = ui.engine.GetScene().CreateGameObject("Panel", &ui.root->Transform(), true);
    // Stretched without margins, the panel's rectangle is exactly what its anchors span, which the
    // comparison with the safe area further down relies on.
    engine::UiBuilder::Stretch(panel);
    auto& safeArea = panel.AddComponent<game::SafeArea>();
    ui.Frames(2);
    EXPECT_EQ(panel.GetRectTransform()->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(safeArea.LastSafeArea(), (Rect{0, 0, 1080, 1920}));

    // The device is set on the class, not on this panel; the panel takes it up in its next frame.
    game::SafeArea::SetSim(DeviceType::NotchPhone);
    ui.Frame();
    EXPECT_NEAR(panel.GetRectTransform()->AnchorMin().y, 0.04187192f, 1e-6f);
    EXPECT_NEAR(panel.GetRectTransform()->AnchorMax().y, 0.04187192f + 0.9039409f, 1e-6f);
    // The panel now lies inside the area the device leaves free.
    const Rect world = panel.GetRectTransform()->WorldRect();
    ExpectRect(world, SafeAreaData::Get(DeviceType::NotchPhone), "the panel covers the safe area");

    // Going back to no device must undo the anchors, not just stop updating them.
    game::SafeArea::SetSim(DeviceType::None);
    ui.Frame();
    EXPECT_EQ(panel.GetRectTransform()->AnchorMax(), (engine::Vector2{1, 1}));
}

}  // namespace safe_area_test
