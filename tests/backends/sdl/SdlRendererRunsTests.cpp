#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "SdlTestDrivers.h"
#include "backends/sdl/SdlBackend.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"

namespace sdl_renderer_runs_test {

using engine::Color;
using Pixel = std::array<std::uint8_t, 4>;

std::string Show(const Pixel& p) {
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]);
}

// One flat batch in four layers over the logical 1080 × 1920 screen, drawn into a 540 × 960 window: an
// opaque red left half, a half-clear green over its top, a wholly clear blue over its bottom and an opaque
// white bottom right quarter. The software renderer hands the batch to SDL in runs that show the same way:
// the two opaque ones are written, the green one blended, and the clear one is not drawn at all.
TEST(SdlRendererRuns, AFlatBatchIsDrawnInRunsThatLookAsOneBatchWould) {
    sdl_test::UseHeadlessDrivers();
    sdl::SdlBackend::Options options;
    options.windowWidth = 540;
    options.windowHeight = 960;
    options.hidden = true;
    options.softwareRenderer = true;
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(options, &error);
    ASSERT_NE(backend, nullptr) << error;
    sdl::SdlRenderer& renderer = backend->Renderer();

    engine::DrawList list;
    list.SetClearColor({0.2f, 0.4f, 0.6f, 1.0f});
    list.AddRect({0, 0, 540, 1920}, Color::Red(), {0, 0.0f});
    list.AddRect({0, 960, 540, 960}, Color{0.0f, 1.0f, 0.0f, 0.5f}, {1, 0.0f});
    list.AddRect({0, 0, 540, 960}, Color{0.0f, 0.0f, 1.0f, 0.0f}, {2, 0.0f});
    list.AddRect({540, 0, 540, 960}, Color::White(), {3, 0.0f});
    const engine::DrawFrame frame = list.Build();
    ASSERT_EQ(frame.batches.size(), 1u);
    renderer.Draw(frame);
    EXPECT_EQ(renderer.LastDrawCalls(), 3) << "the opaque red, the blended green, the opaque white";

    const std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(Show(image->At(100, 700)), Show({255, 0, 0, 255})) << "the clear blue leaves the red as it was";
    EXPECT_EQ(Show(image->At(400, 700)), Show({255, 255, 255, 255})) << "white, written over the sky";
    EXPECT_EQ(Show(image->At(400, 200)), Show({51, 102, 153, 255})) << "the sky";
    const Pixel blended = image->At(100, 200);
    EXPECT_GT(blended[0], 100) << "half the red shows through the green: " << Show(blended);
    EXPECT_LT(blended[0], 155) << Show(blended);
    EXPECT_GT(blended[1], 100) << Show(blended);
    EXPECT_LT(blended[1], 155) << Show(blended);
    EXPECT_EQ(blended[2], 0) << Show(blended);
    renderer.Present();
}

}  // namespace sdl_renderer_runs_test
