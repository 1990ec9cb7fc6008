#include "backends/web/CanvasLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace canvas_layout_test {

using web::CanvasLayout;
using web::PixelRect;
using web::SafeInsets;

CanvasLayout Layout(float width, float height, float ratio, SafeInsets insets = {}) {
    return CanvasLayout::Compute(width, height, ratio, insets, 1080.0f, 1920.0f);
}

TEST(CanvasLayout, TheLogicalScreenIsScaledUniformlyAndCentredWithBarsOnTheSidesLeftOver) {
    struct Case {
        const char* name;
        float width, height, ratio;
        int canvasWidth, canvasHeight;
        PixelRect viewport;
    };
    const std::vector<Case> cases = {
        // A tall phone: bars above and below.
        {"phone 390x844 at 3", 390.0f, 844.0f, 3.0f, 1170, 2532, {0, 226, 1170, 2080}},
        // Exactly the game's shape: no bars.
        {"9:16 at 1", 540.0f, 960.0f, 1.0f, 540, 960, {0, 0, 540, 960}},
        // Landscape: bars left and right.
        {"landscape 1280x720", 1280.0f, 720.0f, 1.0f, 1280, 720, {437, 0, 405, 720}},
        // A fractional ratio rounds the canvas to whole pixels.
        {"412x915 at 2.625", 412.0f, 915.0f, 2.625f, 1082, 2402, {0, 239, 1082, 1924}},
        // A page that measured nothing still has a canvas of one pixel.
        {"nothing measured", 0.0f, 0.0f, 1.0f, 1, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const CanvasLayout layout = Layout(c.width, c.height, c.ratio);
        EXPECT_EQ(layout.CanvasWidth(), c.canvasWidth) << c.name;
        EXPECT_EQ(layout.CanvasHeight(), c.canvasHeight) << c.name;
        EXPECT_EQ(layout.Viewport(), c.viewport) << c.name << ": " << layout.Viewport().x << "," << layout.Viewport().y
                                                 << " " << layout.Viewport().width << "x" << layout.Viewport().height;
    }
}

TEST(CanvasLayout, PagePointsMapToLogicalPixelCentresAndBarsAreOffTheScreen) {
    // The phone: 390x844 CSS pixels at ratio 3; the screen starts 226 canvas pixels (75.33 CSS) down.
    const CanvasLayout layout = Layout(390.0f, 844.0f, 3.0f);
    struct Case {
        const char* name;
        float x, y;
        std::optional<engine::Vector2> logical;
    };
    const float top = 226.0f / 3.0f;
    const std::vector<Case> cases = {
        {"the top-left corner", 0.0f, top, engine::Vector2{0.5f, 1919.5f}},
        {"the centre", 195.1f, 422.1f, engine::Vector2{540.5f, 959.5f}},
        {"just above the bottom edge", 389.9f, top + 693.3f, engine::Vector2{1079.5f, 0.5f}},
        {"the bar above", 100.0f, 10.0f, std::nullopt},
        {"the bar below", 100.0f, 830.0f, std::nullopt},
        {"left of the page", -1.0f, 400.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<engine::Vector2> logical = layout.ToLogical(c.x, c.y);
        ASSERT_EQ(logical.has_value(), c.logical.has_value()) << c.name;
        if (!logical) continue;
        EXPECT_FLOAT_EQ(logical->x, c.logical->x) << c.name;
        EXPECT_FLOAT_EQ(logical->y, c.logical->y) << c.name;
    }
    // Clamped, a point on a bar lands on the nearest edge of the screen.
    EXPECT_EQ(layout.ToLogicalClamped(100.0f, 10.0f).y, 1919.5f);
    EXPECT_EQ(layout.ToLogicalClamped(100.0f, 830.0f).y, 0.5f);
    EXPECT_EQ(layout.ToLogicalClamped(-50.0f, 400.0f).x, 0.5f);
}

TEST(CanvasLayout, ClipsBecomeScissorRectanglesInsideTheViewport) {
    // A 270x600 page at ratio 2: a canvas of 540x1200, half a canvas pixel a logical one, the screen 120
    // canvas pixels above the bottom.
    const CanvasLayout layout = Layout(270.0f, 600.0f, 2.0f);
    ASSERT_EQ(layout.Viewport(), (PixelRect{0, 120, 540, 960}));
    struct Case {
        const char* name;
        engine::Rect clip;
        PixelRect scissor;
    };
    const std::vector<Case> cases = {
        {"the whole screen", {0.0f, 0.0f, 1080.0f, 1920.0f}, {0, 120, 540, 960}},
        {"a list's viewport", {100.0f, 200.0f, 400.0f, 600.0f}, {50, 220, 200, 300}},
        // Edges round to the nearest pixel: 101 logical is 50.5 canvas pixels.
        {"half pixels", {101.0f, 0.0f, 2.0f, 2.0f}, {51, 120, 1, 1}},
        {"past the screen's edges", {-500.0f, 1800.0f, 3000.0f, 500.0f}, {0, 1020, 540, 60}},
        {"empty", {10.0f, 10.0f, 0.0f, 50.0f}, {5, 125, 0, 0}},
        {"outside", {2000.0f, 0.0f, 100.0f, 100.0f}, {540, 120, 0, 0}},
    };
    for (const Case& c : cases) {
        const PixelRect s = layout.Scissor(c.clip);
        EXPECT_EQ(s.width > 0 && s.height > 0, c.scissor.width > 0 && c.scissor.height > 0) << c.name;
        if (c.scissor.width > 0) {
            EXPECT_EQ(s, c.scissor) << c.name << ": " << s.x << "," << s.y << " " << s.width << "x" << s.height;
        }
    }
}

TEST(CanvasLayout, OnlyTheInsetsThatReachIntoTheScreenNarrowTheSafeArea) {
    struct Case {
        const char* name;
        float width, height;
        SafeInsets insets;
        engine::Rect safe;
    };
    const std::vector<Case> cases = {
        {"no insets", 390.0f, 844.0f, {}, {0.0f, 0.0f, 1080.0f, 1920.0f}},
        // The phone's notch (47) and home bar (34) lie inside the 75 px bars: nothing is lost.
        {"insets under the bars", 390.0f, 844.0f, {47.0f, 0.0f, 34.0f, 0.0f}, {0.0f, 0.0f, 1080.0f, 1920.0f}},
        // On a page of the game's shape at scale 2 (CSS to logical), a 20 px notch hides 40 logical pixels.
        {"a notch on a 9:16 page", 540.0f, 960.0f, {20.0f, 0.0f, 10.0f, 0.0f}, {0.0f, 20.0f, 1080.0f, 1860.0f}},
        // Landscape with a cut-out on the left: the left bar (218 px) is wider than the cut-out.
        {"a cut-out beside a bar", 1280.0f, 720.0f, {0.0f, 0.0f, 0.0f, 44.0f}, {0.0f, 0.0f, 1080.0f, 1920.0f}},
        // Insets past the whole screen leave an empty area, never a negative one.
        {"insets larger than the page", 540.0f, 960.0f, {2000.0f, 0.0f, 2000.0f, 0.0f}, {0.0f, 1920.0f, 1080.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const CanvasLayout layout = Layout(c.width, c.height, 1.0f, c.insets);
        const engine::Rect safe = layout.SafeArea();
        EXPECT_NEAR(safe.x, c.safe.x, 0.01f) << c.name;
        EXPECT_NEAR(safe.y, c.safe.y, 0.01f) << c.name;
        EXPECT_NEAR(safe.width, c.safe.width, 0.01f) << c.name;
        EXPECT_NEAR(safe.height, c.safe.height, 0.01f) << c.name;
    }
}

}  // namespace canvas_layout_test
