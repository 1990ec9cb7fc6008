// Texts drawn for the window's pixels: each glyph stands on a whole device pixel at any scale of the
// logical screen into the window, so small texts keep their letters apart.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"

namespace ui_renderer_pixel_test {

std::optional<std::string> FontBytes() {
    return engine::Resources().ReadText("fonts/DejaVuSans.ttf");
}

std::shared_ptr<const engine::Font> ShippedFont() {
    static const std::shared_ptr<const engine::Font> font = [] {
        std::optional<std::string> bytes = FontBytes();
        return bytes ? engine::Font::FromBytes(std::move(*bytes), "fonts/DejaVuSans.ttf") : nullptr;
    }();
    return font;
}

/// The rectangle of each glyph drawn, in the draw list's units, left to right.
std::vector<engine::Rect> GlyphQuads(const engine::DrawFrame& frame) {
    std::vector<engine::Rect> quads;
    for (std::size_t i = 0; i + 5 < frame.vertices.size(); i += 6) {
        engine::Vector2 low{1e9f, 1e9f};
        engine::Vector2 high{-1e9f, -1e9f};
        for (std::size_t k = i; k < i + 6; ++k) {
            low = engine::Vector2::Min(low, frame.vertices[k].position);
            high = engine::Vector2::Max(high, frame.vertices[k].position);
        }
        quads.push_back(engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    }
    return quads;
}

bool Whole(float value) {
    return std::fabs(value - std::round(value)) < 1e-3f;
}

TEST(UiRendererPixels, EveryGlyphOfASmallTextStandsOnWholeDevicePixels) {
    if (ShippedFont() == nullptr) GTEST_SKIP() << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    struct Case {
        const char* name;
        float pixelScale;  // window pixels per logical pixel
        float left;        // where the label's box starts, off the pixel grid
    };
    const Case cases[] = {
        {"the window at the logical size", 1.0f, 100.3f},
        {"the window at half the logical size", 0.5f, 100.3f},
        {"an uneven window", 0.7125f, 57.61f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine::TextureSet textures;
        engine::UiRenderer renderer{textures};
        renderer.SetFontFiles([](const engine::Font&) { return FontBytes(); });
        renderer.SetPixelScale(c.pixelScale);
        engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
        engine::GameObject& box =
            ui_kit::MakeBox(engine.GetScene(), canvas, "Label", {c.left, 200.37f, 600.0f, 60.0f}, false);
        engine::Text& label = box.AddComponent<engine::Text>();
        label.SetFont(ShippedFont());
        label.SetFontSize(26.0f);
        label.SetAlignment(engine::TextAlignment::Left);
        label.SetText("Lantern");

        engine::DrawList list;
        renderer.Draw(engine.GetScene(), list);
        const std::vector<engine::Rect> quads = GlyphQuads(list.Build());
        ASSERT_EQ(quads.size(), 7u) << "one quad a letter";
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const engine::Rect device{quads[i].x * c.pixelScale, quads[i].y * c.pixelScale,
                                      quads[i].width * c.pixelScale, quads[i].height * c.pixelScale};
            EXPECT_TRUE(Whole(device.x) && Whole(device.y))
                << "glyph " << i << " starts at " << device.x << ", " << device.y << " device pixels";
            EXPECT_TRUE(Whole(device.width) && Whole(device.height))
                << "glyph " << i << " is drawn texel for pixel, " << device.width << " × " << device.height;
        }
        // The "r" and the "n" keep their order and their own pixels' columns apart from each other's start.
        EXPECT_LT(quads[4].x, quads[5].x);
        EXPECT_GE((quads[5].x - quads[4].x) * c.pixelScale, 1.0f);
    }
}

}  // namespace ui_renderer_pixel_test
