/*
 * Draws small scenes through the SDL renderer into hidden windows and compares single pixels read
 * back from them. Scenes are given in logical pixels with the origin at the bottom left, while
 * probes are window pixels counted from the top left, so y is flipped between the two. Each test
 * follows the same path: open a backend, give the renderer its textures, draw a built list, then
 * read the pixels. Scaling, black bars, missing textures, clipping and the PNG writer are covered
 * this way.
 */
#include "backends/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PngTestReader.h"
#include "SdlTestDrivers.h"
#include "backends/sdl/PngWriter.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace sdl_renderer_test {

using engine::Color;
using engine::DrawList;
using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel BLACK{0, 0, 0, 255};
// Each channel is the colour times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
constexpr Pixel SKY{51, 102, 153, 255};  // the clear colour 0.2, 0.4, 0.6
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel YELLOW{255, 255, 0, 255};
constexpr Pixel MAGENTA{255, 0, 255, 255};

// Returns null after recording the failure, so callers assert before they use the backend. No
// events are pumped, since these tests only look at pixels.
std::unique_ptr<sdl::SdlBackend> OpenWindow(int width, int height) {
    sdl_test::UseHeadlessDrivers();
    sdl::SdlBackend::Options options;
    options.windowWidth = width;
    options.windowHeight = height;
    options.hidden = true;
    options.softwareRenderer = true;
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(options, &error);
    EXPECT_NE(backend, nullptr) << error;
    return backend;
}

/// A 4×4 picture in four colours, one a quarter: green top left, blue top right, yellow bottom left,
/// magenta bottom right.
std::vector<std::uint8_t> Quarters() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Rows are stored from the top down, so y below 2 is the upper half of the picture.
            const Pixel& p = y < 2 ? (x < 2 ? GREEN : BLUE) : (x < 2 ? YELLOW : MAGENTA);
            rgba.insert(rgba.end(), p.begin(), p.end());
        }
    }
    return rgba;
}

/// The scene every check below reads: the sky, a red rectangle over the bottom-left quarter of the
/// logical screen, and the four-colour picture over the top-right quarter.
DrawList TestScene() {
    DrawList list;
    list.SetClearColor({0.2f, 0.4f, 0.6f, 1.0f});
    // The rectangle is x, y, width, height: 540 to 1080 across and 960 to 1920 up, which is the
    // top right. White leaves the picture's own colours unchanged.
    list.AddTexturedQuad(1, {540, 960, 540, 960}, {0, 0, 1, 1}, Color::White(), {1, 0.0f});
    list.AddRect({0, 0, 540, 960}, Color::Red());
    return list;
}

// Gives a failed comparison readable channel numbers, such as 51,102,153,255 for the sky.
std::string Show(const Pixel& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]);
}

TEST(SdlRenderer, DrawsTheLogicalScreenScaledIntoTheWindowWithBlackBars) {
    struct Probe {
        const char* what;
        int x, y;  // window pixels, origin top left
        Pixel expected;
    };
    struct Case {
        int windowWidth, windowHeight;
        std::vector<Probe> probes;
    };
    // At 540 × 960 the scale is 0.5, so red covers logical y 0 to 960 and window rows 480 to 959:
    // row 481 is red, row 478 sky. At 1000 × 960 the side bars are 230 wide, so x = 760 is logical
    // (760 - 230) / 0.5 = 1060, near the picture's right edge. At 540 × 1200 the bars are 120 high
    // and red ends at row 1079.
    const std::vector<Case> cases = {
        {540,
         960,
         {{"sky at the top left: the red is at the bottom", 20, 20, SKY},
          {"red at the bottom left", 20, 940, RED},
          {"red's top edge", 260, 481, RED},
          {"sky just above it", 260, 478, SKY},
          {"the picture's top left at the top right of the screen", 290, 20, GREEN},
          {"its top right", 520, 20, BLUE},
          {"its bottom left", 290, 460, YELLOW},
          {"its bottom right", 520, 460, MAGENTA},
          {"sky at the bottom right", 520, 940, SKY}}},
        {1000,
         960,
         {{"the left bar", 100, 480, BLACK},
          {"the right bar", 900, 480, BLACK},
          {"red inside the left edge", 240, 940, RED},
          {"the picture inside the right edge", 760, 20, BLUE}}},
        {540,
         1200,
         {{"the top bar", 270, 60, BLACK},
          {"the bottom bar", 270, 1140, BLACK},
          {"sky under the top bar", 20, 140, SKY},
          {"red over the bottom bar", 20, 1060, RED}}},
    };
    std::vector<std::uint8_t> picture = Quarters();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(c.windowWidth, c.windowHeight);
        ASSERT_NE(backend, nullptr);
        sdl::SdlRenderer& renderer = backend->Renderer();
        std::string error;
        // Each case opens a new backend with a new renderer, so the texture has to be given again.
        ASSERT_TRUE(renderer.SetTexture(1, 4, 4, picture, &error)) << error;
        renderer.Draw(TestScene().Build());
        // The picture and the plain red rectangle do not share a texture, so they cannot go out in
        // one call.
        EXPECT_EQ(renderer.LastDrawCalls(), 2);
        const std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
        ASSERT_TRUE(image.has_value()) << error;
        ASSERT_EQ(image->width, c.windowWidth);
        ASSERT_EQ(image->height, c.windowHeight);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(Show(image->At(probe.x, probe.y)), Show(probe.expected)) << probe.what;
        // Comes after the read, because SDL does not promise what the drawing target holds once it
        // has been presented.
        renderer.Present();
    }
}

// The log is put in place before the window opens and counts the warnings of the whole test, so
// the final count of one also means that opening gave none.
TEST(SdlRenderer, ABatchWithAnUnknownTextureIsSkippedWithOneWarning) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
    ASSERT_NE(backend, nullptr);
    sdl::SdlRenderer& renderer = backend->Renderer();
    // Texture 1 is never given: the picture's quarter shows the sky, the red still draws.
    for (int frame = 0; frame < 2; ++frame) {
        // Drawn twice to show that the warning is not repeated every frame. The call count stays
        // at 1 both times because it belongs to the last draw alone.
        renderer.Draw(TestScene().Build());
        EXPECT_EQ(renderer.LastDrawCalls(), 1);
    }
    std::string error;
    const std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(Show(image->At(290, 20)), Show(SKY));
    EXPECT_EQ(Show(image->At(20, 940)), Show(RED));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);

    // A 2 × 2 texture needs 2 × 2 × 4 = 16 bytes, so 15 is one short and must be refused.
    const std::vector<std::uint8_t> tooFew(15, 0);
    EXPECT_FALSE(renderer.SetTexture(2, 2, 2, tooFew, &error));
    // Four bytes are right for a 1 × 1 texture; it is the id that is refused, as it stands for
    // having no texture.
    EXPECT_FALSE(renderer.SetTexture(engine::NO_TEXTURE, 1, 1, std::vector<std::uint8_t>(4, 0), &error));
}

// Sends a drawn frame through the PNG writer and back through the test reader, then checks that
// the writer reports failure instead of success when it cannot do its work.
TEST(SdlRenderer, AScreenshotIsWrittenAsAPngThatReadsBackPixelForPixel) {
    std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
    ASSERT_NE(backend, nullptr);
    sdl::SdlRenderer& renderer = backend->Renderer();
    std::string error;
    ASSERT_TRUE(renderer.SetTexture(1, 4, 4, Quarters(), &error)) << error;
    renderer.Draw(TestScene().Build());
    const std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
    ASSERT_TRUE(image.has_value()) << error;

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "undead-avenue-png-test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(sdl::WritePng(path, *image, &error)) << error;

    const std::optional<sdl::RgbaImage> read = sdl_test::ReadPng(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 540);
    EXPECT_EQ(read->height, 960);
    EXPECT_TRUE(read->pixels == image->pixels);

    // The folder "missing" was never created, so the writer has to fail here and not make it.
    EXPECT_FALSE(sdl::WritePng((folder / "missing" / "frame.png").string(), *image, &error));
    // The path could be written a moment ago; the image without any pixels is the reason for this
    // refusal.
    EXPECT_FALSE(sdl::WritePng(path, sdl::RgbaImage{}, &error));
    std::filesystem::remove_all(folder);
}

TEST(SdlRenderer, EachBatchPaintsOnlyInsideItsClip) {
    struct Probe {
        const char* what;
        int x, y;  // window pixels of a 540 × 960 window, origin top left
        Pixel expected;
    };
    struct Case {
        const char* what;
        std::vector<engine::Rect> clips;  // pushed in turn around the red screen-wide rectangle
        std::vector<Probe> probes;
    };
    // The logical screen is twice the window: logical (200, 400)-(600, 1200) is window (100, 360)-(300, 760).
    const std::vector<Case> cases = {
        {"no clip", {}, {{"anywhere", 200, 560, RED}}},
        {"one clip",
         {{200, 400, 400, 800}},
         {{"inside", 200, 560, RED},
          {"just inside the left edge", 101, 560, RED},
          {"just left of it", 98, 560, SKY},
          {"above", 200, 350, SKY},
          {"below", 200, 770, SKY}}},
        {"nested clips meet",
         {{200, 400, 400, 800}, {500, 0, 1000, 1000}},
         {{"in both", 280, 740, RED}, {"in the outer only", 200, 740, SKY}, {"in the inner only", 400, 900, SKY}}},
        {"clips that do not meet paint nothing",
         {{0, 0, 100, 100}, {500, 500, 100, 100}},
         {{"anywhere", 25, 935, SKY}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
        ASSERT_NE(backend, nullptr);
        sdl::SdlRenderer& renderer = backend->Renderer();
        DrawList list;
        list.SetClearColor({0.2f, 0.4f, 0.6f, 1.0f});
        for (const engine::Rect& clip : c.clips)
            list.PushClip(clip);
        // Covers the whole screen, so wherever a probe finds sky the clip has held the red back.
        list.AddRect({0, 0, 1080, 1920}, Color::Red());
        // One pop for each push, so the rectangle added next has no clip at all.
        for (std::size_t i = 0; i < c.clips.size(); ++i)
            list.PopClip();
        // After the clipped run, an open one: a blue square in the top-left corner of the screen.
        list.AddRect({0, 1820, 100, 100}, Color::Blue());
        renderer.Draw(list.Build());
        std::string error;
        const std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
        ASSERT_TRUE(image.has_value()) << error;
        for (const Probe& probe : c.probes)
            EXPECT_EQ(Show(image->At(probe.x, probe.y)), Show(probe.expected)) << probe.what;
        // The square fills window columns and rows 0 to 49. A clip left set from the batch before
        // would hide it in the clipped cases.
        EXPECT_EQ(Show(image->At(20, 20)), Show(BLUE)) << "a batch after a clipped one is not clipped";
    }
}

}  // namespace sdl_renderer_test
