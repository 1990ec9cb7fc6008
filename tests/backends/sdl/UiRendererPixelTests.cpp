/*
 * Takes user interface objects all the way to pixels: a scene is built, UiRenderer turns it into a
 * draw list and fills a TextureSet, SdlRenderer uploads those textures and draws, and single
 * pixels are read back. The order is fixed, since the textures a list names exist only after the
 * interface is drawn and must be uploaded before the list is. The second test leaves the interface
 * out and follows one texture through being added, changed and removed.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "SdlTestDrivers.h"
#include "backends/sdl/SdlBackend.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/app/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace ui_pixels_test {

using Pixel = std::array<std::uint8_t, 4>;

// Alpha is left out, so comparisons here look at red, green and blue only.
std::string Show(const Pixel& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

/// A 30 × 30 frame: a red edge 10 pixels wide around a blue middle, nine-sliced at its edge.
engine::SpriteArt FrameArt() {
    engine::SpriteArt art;
    art.pixels.width = art.pixels.height = 30;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Columns and rows 10 to 19 form the blue middle, which matches the 10 pixel borders
            // set below.
            const bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
            const Pixel p = edge ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
            art.pixels.rgba.insert(art.pixels.rgba.end(), p.begin(), p.end());
        }
    }
    art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = 10.0f;
    return art;
}

// With both anchors and the pivot at the canvas's bottom-left corner, the size delta is the full
// size and the anchored position is the box's own bottom-left corner. The box can therefore be
// given directly in logical pixels.
engine::GameObject& Box(engine::Engine& engine, engine::GameObject& canvas, engine::Rect box) {
    engine::GameObject& object = engine.GetScene().CreateGameObject("Box", &canvas.Transform(), true);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(box.Size());
    rect.SetAnchoredPosition(box.Position());
    return object;
}

TEST(UiRendererPixels, APanelASlicedFrameAFilledBarAndATextLandOnTheirRectangles) {
    sdl_test::UseHeadlessDrivers();
    sdl::SdlBackend::Options options;
    options.hidden = true;
    options.softwareRenderer = true;  // 540 × 960: half the logical screen
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(options, &error);
    ASSERT_NE(backend, nullptr) << error;

    engine::Engine engine;
    engine::GameObject& canvas = engine.GetScene().CreateGameObject("Canvas", nullptr, true);
    engine::UiBuilder::Stretch(canvas);
    canvas.AddComponent<engine::Canvas>();

    // The panel, in logical pixels: (100, 1500) to (500, 1700), yellow.
    Box(engine, canvas, {100, 1500, 400, 200}).AddComponent<engine::Image>().SetColor({1, 1, 0, 1});
    // The frame: (600, 1500) to (1000, 1700); its red edge stays 10 wide, its blue middle stretches.
    auto frameSprite = std::make_shared<engine::Sprite>();
    // The art source below hands out a pointer to this object, so it has to live until the
    // interface has been drawn.
    const engine::SpriteArt frameArt = FrameArt();
    Box(engine, canvas, {600, 1500, 400, 200}).AddComponent<engine::Image>().SetSprite(frameSprite);
    // The bar: (100, 1000) to (900, 1100), green, 25 % filled from the left.
    engine::Image& bar = Box(engine, canvas, {100, 1000, 800, 100}).AddComponent<engine::Image>();
    bar.SetColor({0, 1, 0, 1});
    bar.SetType(engine::Image::Type::Filled);
    // A quarter of 800 is 200, so green runs from x = 100 to 300: the probe at 200 is green and
    // the one at 400 still black.
    bar.SetFillAmount(0.25f);
    // A big white "I" centred in (100, 300) to (900, 700).
    std::optional<std::string> fontBytes = engine::Resources().ReadText("fonts/DejaVuSans.ttf");
    ASSERT_TRUE(fontBytes.has_value()) << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    std::shared_ptr<const engine::Font> font = engine::Font::FromBytes(*fontBytes, "fonts/DejaVuSans.ttf");
    ASSERT_NE(font, nullptr);
    engine::Text& label = Box(engine, canvas, {100, 300, 800, 400}).AddComponent<engine::Text>();
    label.SetFont(font);
    label.SetFontSize(300.0f);
    label.SetText("I");

    engine::TextureSet textures;
    engine::UiRenderer ui(textures);
    // The sprite is recognised by its address, and any other gets null. The sprite object was
    // given no pixels of its own, so the frame's picture comes from here.
    ui.SetArtSource([&](const engine::Sprite& sprite) { return &sprite == frameSprite.get() ? &frameArt : nullptr; });
    ui.SetFontFiles([&](const engine::Font&) { return fontBytes; });
    engine::DrawList list;
    list.SetClearColor(engine::Color::Black());
    ui.Draw(engine.GetScene(), list);
    sdl::SdlRenderer& renderer = backend->Renderer();
    // Runs after ui.Draw, which puts the frame and the glyphs into the set, and before
    // renderer.Draw, which would skip a batch whose texture it has not been given.
    renderer.SyncTextures(textures);
    // The panel and the bar are plain colour and add no texture of their own.
    EXPECT_EQ(renderer.TextureUploads(), 2) << "the frame and the glyph atlas";
    renderer.Draw(list.Build());
    const std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
    ASSERT_TRUE(image.has_value()) << error;

    struct Probe {
        const char* what;
        float x, y;  // logical pixels, origin bottom left
        Pixel expected;
    };
    const Pixel BLACK{0, 0, 0, 255};
    const Pixel YELLOW{255, 255, 0, 255};
    const Pixel RED{255, 0, 0, 255};
    const Pixel BLUE{0, 0, 255, 255};
    const Pixel GREEN{0, 255, 0, 255};
    const Pixel WHITE{255, 255, 255, 255};
    // The probe at x = 616 tells slicing from plain stretching. Sliced, the red edge ends at 610
    // and 616 is blue; stretched from 30 to 400 pixels, the edge would reach 600 + 400 / 3, about
    // 733, and 616 would be red.
    const Probe probes[] = {
        {"inside the panel", 300, 1600, YELLOW},
        {"left of the panel", 80, 1600, BLACK},
        {"above the panel", 300, 1720, BLACK},
        {"the frame's left edge", 604, 1600, RED},
        {"the frame's stretched middle", 800, 1600, BLUE},
        {"the middle reaches close to the edge", 616, 1600, BLUE},
        {"the frame's top edge", 800, 1696, RED},
        {"the bar's filled quarter", 200, 1050, GREEN},
        {"the bar past its fill", 400, 1050, BLACK},
        {"the letter's stem in the middle of its box", 500, 500, WHITE},
        {"beside the letter", 300, 500, BLACK},
    };
    for (const Probe& probe : probes) {
        // Halves the logical position and flips y: (604, 1600) becomes window (302, 160), inside
        // the frame's left edge, which covers columns 300 to 304.
        const int x = static_cast<int>(probe.x * 0.5f);
        const int y = static_cast<int>((1920.0f - probe.y) * 0.5f);
        EXPECT_EQ(Show(image->At(x, y)), Show(probe.expected)) << probe.what;
    }
    // Nothing changed: a second sync uploads nothing.
    renderer.SyncTextures(textures);
    // The count runs on over the renderer's life, so a value still at 2 means nothing was sent
    // again.
    EXPECT_EQ(renderer.TextureUploads(), 2);
}

TEST(UiRendererPixels, SyncUploadsChangedTexturesAndDropsRemovedOnes) {
    sdl_test::UseHeadlessDrivers();
    sdl::SdlBackend::Options options;
    options.hidden = true;
    options.softwareRenderer = true;
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(options, &error);
    ASSERT_NE(backend, nullptr) << error;
    sdl::SdlRenderer& renderer = backend->Renderer();

    engine::TextureSet textures(50);
    engine::TexturePixels red;
    red.width = red.height = 1;
    red.rgba = {255, 0, 0, 255};
    const engine::TextureId id = textures.Add(red);
    // Builds a new list each time but always names the same id, even after the texture is gone.
    // One texel covers the whole screen, so the pixel in the middle shows the texture's current
    // colour.
    auto draw = [&]() -> Pixel {
        engine::DrawList list;
        list.AddTexturedQuad(id, {0, 0, 1080, 1920}, {0, 0, 1, 1}, engine::Color::White());
        renderer.SyncTextures(textures);
        renderer.Draw(list.Build());
        std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
        return image ? image->At(270, 480) : Pixel{};
    };
    EXPECT_EQ(Show(draw()), "255,0,0");
    // The size stays 1 × 1, so four bytes still fit. The next sync has to notice the edit by
    // itself, as nothing else tells the renderer.
    textures.Edit(id)->rgba = {0, 0, 255, 255};
    EXPECT_EQ(Show(draw()), "0,0,255") << "a changed texture is uploaded again";
    // One upload for red and one for blue.
    EXPECT_EQ(renderer.TextureUploads(), 2);
    textures.Remove(id);
    // The quad still names the old id, so its batch has to be skipped, and only the cleared screen
    // is left.
    EXPECT_EQ(Show(draw()), "0,0,0") << "a removed texture no longer draws";
}

}  // namespace ui_pixels_test
