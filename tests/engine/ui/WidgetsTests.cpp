/*
 * Checks how a slider, a fill image and a button turn what they are given into what they show or
 * allow. Each test walks a table of rows. The slider and button rows build a fresh scene, so
 * nothing carries over, while the image rows reuse one image and each overwrites the amount left
 * by the row before. NaN is among the inputs of both numeric widgets and has to come out as 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestKit.h"

namespace widgets_test {

TEST(Slider, ShowsItsClampedValueByTheReachOfItsFill) {
    struct Row {
        float min;
        float max;
        float value;
        float shown;
        float fillReach;  // anchor max x of the fill
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The reach is (shown - min) / (max - min), so 15 in the range 10 to 20 gives 5 / 10 = 0.5.
    // The range 5 to 5 has no width and that quotient would be 0 / 0, so the row expects a reach
    // of 0.
    const Row rows[] = {
        {0, 1, 0.25f, 0.25f, 0.25f}, {0, 1, 2.0f, 1.0f, 1.0f}, {0, 1, -1.0f, 0.0f, 0.0f},
        {0, 1, nan, 0.0f, 0.0f},     {10, 20, 15, 15, 0.5f},   {5, 5, 7, 5, 0.0f},
    };
    for (const Row& row : rows) {
        engine::Scene scene;
        engine::GameObject& bar = scene.CreateGameObject("Bar", nullptr, true);
        engine::GameObject& fill = scene.CreateGameObject("Fill", &bar.Transform(), true);
        engine::Slider& slider = bar.AddComponent<engine::Slider>();
        slider.SetFillRect(fill.GetRectTransform());
        // Set before the listener subscribes, so a change of value caused by the new range is not
        // counted below.
        slider.SetRange(row.min, row.max);
        std::vector<float> changes;
        slider.OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });
        slider.SetValue(row.value);
        slider.SetValue(row.value);  // the same value again changes nothing
        EXPECT_FLOAT_EQ(slider.Value(), row.shown) << row.value;
        EXPECT_FLOAT_EQ(fill.GetRectTransform()->AnchorMax().x, row.fillReach) << row.value;
        EXPECT_FLOAT_EQ(fill.GetRectTransform()->AnchorMin().x, 0.0f);
        // At most one rather than exactly one, because a row whose clamped value is the one the
        // slider already holds has no change to report.
        EXPECT_LE(changes.size(), 1u) << row.value;
    }
}

TEST(Image, KeepsItsFillAmountBetweenZeroAndOne) {
    const float rows[][2] = {
        {0.9f, 0.9f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    engine::Scene scene;
    engine::Image& image = scene.CreateGameObject("Bar", nullptr, true).AddComponent<engine::Image>();
    for (const auto& row : rows) {
        image.SetFillAmount(row[0]);
        EXPECT_FLOAT_EQ(image.FillAmount(), row[1]) << row[0];
    }
}

TEST(InputGroup, AnyEnclosingGroupCanSwitchButtonsOffUnlessOneIgnoresItsParents) {
    struct Row {
        const char* what;
        bool outerInteractable;
        bool outerEnabled;
        bool innerIgnoresParents;
        bool buttonFlag;
        bool interactable;
    };
    // The button needs its own flag and the consent of each group above it that counts. A disabled
    // group does not count, even when it is switched off, and an inner group that ignores its
    // parents cuts off the outer one.
    const Row rows[] = {
        {"nothing switched off", true, true, false, true, true},
        {"the outer group is off", false, true, false, true, false},
        {"the outer group is off but disabled", false, false, false, true, true},
        {"the inner group ignores the outer one", false, true, true, true, true},
        {"the button's own flag", true, true, false, false, false},
    };
    for (const Row& row : rows) {
        engine::Scene scene;
        engine::GameObject& outer = scene.CreateGameObject("Outer", nullptr, true);
        engine::GameObject& inner = scene.CreateGameObject("Inner", &outer.Transform(), true);
        engine::GameObject& object = scene.CreateGameObject("Button", &inner.Transform(), true);
        auto& outerGroup = outer.AddComponent<engine::InputGroup>();
        outerGroup.SetInteractable(row.outerInteractable);
        outerGroup.SetEnabled(row.outerEnabled);
        // Only the ignore flag is set here. The inner group itself stays interactable in each row,
        // so a false result comes from the outer group or from the button.
        inner.AddComponent<engine::InputGroup>().SetIgnoreParentGroups(row.innerIgnoresParents);
        engine::Button& button = object.AddComponent<engine::Button>();
        button.SetInteractable(row.buttonFlag);
        EXPECT_EQ(button.IsInteractable(), row.interactable) << row.what;
    }
}

}  // namespace widgets_test
