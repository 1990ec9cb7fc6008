/*
 * Checks how a screen point is matched to a UI rectangle, then to a pixel of a picture stretched
 * over that rectangle, then to the transparency of that pixel. The first two tests are tables that
 * build a new scene for each row, so no scale, rotation or size carries over to the next row. The
 * last test keeps one scene and changes the sprite and then the size of the same image, so its
 * steps depend on their order.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestKit.h"

namespace rect_utility_test {

using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

// The unscaled box covers x from 440 up to but not including 640, and its top is at 1010, so y
// 1011 misses. Scaling by two moves the right edge to 740, which puts 730 inside and 745 outside;
// at half size that edge is at 590 and 600 misses.
TEST(RectTransformUtility, HitsFollowTheRectanglesWorldTransform) {
    struct Row {
        const char* what;
        Vector3 scale;
        float rotationZ;
        Vector2 point;
        bool inside;
    };
    // A 200 × 100 rectangle centred on the screen centre (540, 960).
    const Row rows[] = {
        {"centre", {1, 1, 1}, 0.0f, {540, 960}, true},
        {"left edge counts", {1, 1, 1}, 0.0f, {440, 960}, true},
        {"right edge does not", {1, 1, 1}, 0.0f, {640, 960}, false},
        {"above", {1, 1, 1}, 0.0f, {540, 1011}, false},
        {"scaled up twice", {2, 2, 1}, 0.0f, {730, 960}, true},
        {"past the scaled edge", {2, 2, 1}, 0.0f, {745, 960}, false},
        {"half size", {0.5f, 0.5f, 0.5f}, 0.0f, {600, 960}, false},
        {"turned a quarter: tall now", {1, 1, 1}, 90.0f, {540, 1050}, true},
        {"turned a quarter: narrow now", {1, 1, 1}, 90.0f, {620, 960}, false},
        {"collapsed along x", {0, 1, 1}, 0.0f, {540, 960}, false},
        {"collapsed along y", {1, 0, 1}, 0.0f, {540, 960}, false},
        {"flat in depth still hit", {1, 1, 0}, 0.0f, {540, 960}, true},
    };
    for (const Row& row : rows) {
        engine::Scene scene;
        engine::RectTransform& rect = *scene.CreateGameObject("Box", nullptr, true).GetRectTransform();
        rect.SetSizeDelta({200, 100});
        rect.SetLocalScale(row.scale);
        // Only z turns, so the box stays in the screen plane. At 90 degrees it covers x 490 to 590
        // and y 860 to 1060, hence the hit at (540, 1050) and the miss at (620, 960).
        rect.SetLocalEulerAngles({0, 0, row.rotationZ});
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, row.point), row.inside) << row.what;
    }
}

// The rows fit (local + size / 2) / size * texture size, rounded down and then clamped. For x =
// 99.9 that is 199.9 / 200 * 20 = 19.99, so pixel 19; x = 100 gives 20, one past the end, and is
// held at 19.
TEST(RectTransformUtility, PixelsAreCountedFromTheLowerLeftCornerAndClampedIntoThePicture) {
    struct Row {
        Vector2 size;
        Vector2 local;  // relative to the pivot, which is at the centre
        int textureWidth;
        int textureHeight;
        // Empty when a side of the rectangle or the texture's width is zero, as no pixel can be
        // worked out then. A point outside a proper rectangle still gets the nearest border pixel.
        std::optional<engine::PixelPoint> pixel;
    };
    const Row rows[] = {
        {{200, 100}, {-100, -50}, 20, 10, engine::PixelPoint{0, 0}},
        {{200, 100}, {0, 0}, 20, 10, engine::PixelPoint{10, 5}},
        {{200, 100}, {99.9f, 49.9f}, 20, 10, engine::PixelPoint{19, 9}},
        {{200, 100}, {100, 50}, 20, 10, engine::PixelPoint{19, 9}},
        {{200, 100}, {150, -80}, 20, 10, engine::PixelPoint{19, 0}},
        {{200, 100}, {-500, 500}, 20, 10, engine::PixelPoint{0, 9}},
        {{0, 100}, {0, 0}, 20, 10, std::nullopt},
        {{200, 0}, {0, 0}, 20, 10, std::nullopt},
        {{200, 100}, {0, 0}, 0, 10, std::nullopt},
    };
    for (const Row& row : rows) {
        engine::Scene scene;
        engine::RectTransform& rect = *scene.CreateGameObject("Box", nullptr, true).GetRectTransform();
        rect.SetSizeDelta(row.size);
        EXPECT_EQ(RectTransformUtility::LocalPointToPixel(rect, row.local, row.textureWidth, row.textureHeight),
                  row.pixel)
            << row.size.x << "x" << row.size.y << " at " << row.local.x << "," << row.local.y;
    }
}

TEST(Image, TellsTransparentPixelsOnlyOfReadableSprites) {
    engine::Scene scene;
    engine::GameObject& canvas = ui_kit::MakeCanvas(scene);
    engine::GameObject& box = ui_kit::MakeBox(scene, canvas, "Box", {0, 0, 100, 100});
    engine::Image& image = *box.GetComponent<engine::Image>();
    // 2 × 2, bottom row first: transparent at the lower left and the upper right.
    auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"checker", 2, 2, {0, 255, 255, 0}});
    image.SetSprite(sprite);
    struct Row {
        Vector2 point;
        std::optional<bool> transparent;
    };
    // Each pixel covers 50 x 50 of the box, so (75, 25) falls on column 1 of the bottom row, whose
    // alpha is 255. The last point lies right of the box and must count as not transparent.
    const Row rows[] = {{{25, 25}, true}, {{75, 25}, false}, {{25, 75}, false}, {{75, 75}, true}, {{150, 25}, false}};
    for (const Row& row : rows)
        EXPECT_EQ(image.IsTransparentAt(row.point), row.transparent) << row.point.x << "," << row.point.y;

    // The sprite claims 2 x 2 pixels but carries no alpha bytes. The answer must be empty rather
    // than false, so a caller can tell "not known" from "opaque".
    image.SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{"unreadable", 2, 2, {}}));
    EXPECT_EQ(image.IsTransparentAt({25, 25}), std::nullopt);
    // The readable sprite goes back first, so that the next answer depends on the box's zero width
    // and not on missing alpha.
    image.SetSprite(sprite);
    box.GetRectTransform()->SetSizeDelta({0, 100});
    EXPECT_EQ(image.IsTransparentAt({0, 25}), false);
}

}  // namespace rect_utility_test
