// The desktop frame under load: the crowded street with its HUD played, painted into the draw list as the
// desktop game paints it, and drawn by SDL's software renderer into a hidden 540×960 window, each against
// the 16.7 ms a frame may take at 60 frames a second. The whole frame's ratio is the inverse of the frame
// rate as a share of 60: 0.5 is 120 fps, 2 is 30 fps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CrowdedStreet.h"
#include "backends/sdl/SdlBackend.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"
#include "undead-avenue/FramePainter.h"

namespace sdl_frame_bench {

using street_bench::CrowdedStreet;

constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;
// A crowded street plays 300 timed frames before it is built again: two seconds of frames average over
// the crowd coming closer rather than one moment of it. Baselines run as long, so their names match.
constexpr double MIN_SECONDS = 2.0;

double Seconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

/// The phone-sized hidden window the screenshots draw into: SDL's software renderer on the offscreen video
/// driver, so the figure is the renderer's own, needs no display and does not depend on a graphics driver.
/// Nothing (the reason in `error`) when SDL cannot make it, or gives a renderer other than software.
std::unique_ptr<sdl::SdlBackend> OpenSoftwareWindow(std::string* error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sdl::SdlBackend::Options options;
    options.windowWidth = 540;
    options.windowHeight = 960;
    options.softwareRenderer = true;
    options.hidden = true;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(options, error);
    if (backend != nullptr && backend->Renderer().Name() != "software") {
        if (error != nullptr) *error = "SDL made the " + backend->Renderer().Name() + " renderer, not the software one";
        return nullptr;
    }
    return backend;
}

/// The crowded street on the desktop: the street, the desktop's painter with its textures, and the window.
/// `Warm` paints and draws once so the glyphs and sprite art the frame shows exist and are uploaded, and
/// checks that the picture is not blank; nothing is timed before it.
struct DesktopStreet {
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<CrowdedStreet> street;
    desktop::FramePainter painter;
    engine::DrawList list;

    explicit DesktopStreet(std::unique_ptr<sdl::SdlBackend> window) : backend(std::move(window)) {}

    void NewStreet() {
        street.reset();
        street = std::make_unique<CrowdedStreet>(true, street_bench::StreetGame::Options{.paintSprites = true});
        for (int i = 0; i < CrowdedStreet::WARM_UP_FRAMES; ++i)
            street->Frame();
    }

    engine::DrawFrame PaintFrame() {
        painter.Paint(street->Session(), list);
        return list.Build();
    }

    void Raster(const engine::DrawFrame& frame) {
        sdl::SdlRenderer& renderer = backend->Renderer();
        renderer.SyncTextures(painter.Textures());
        renderer.Draw(frame);
        renderer.Present();
    }

    // Empty when the frame shows something; else what is wrong with it.
    std::string Warm() {
        const engine::DrawFrame frame = PaintFrame();
        sdl::SdlRenderer& renderer = backend->Renderer();
        renderer.SyncTextures(painter.Textures());
        renderer.Draw(frame);
        std::string error;
        std::optional<sdl::RgbaImage> image = renderer.ReadPixels(&error);
        renderer.Present();
        if (!image) return error;
        if (renderer.LastDrawCalls() == 0) return "the frame drew nothing";
        // A street under a HUD has far more than a handful of colours; a blank or one-colour window has one.
        std::size_t differing = 0;
        for (std::size_t i = 4; i + 3 < image->pixels.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (image->pixels[i + c] != image->pixels[c]) {
                    ++differing;
                    break;
                }
            }
        }
        if (differing * 10 < image->pixels.size() / 4) return "the frame is nearly one colour";
        return {};
    }
};

// Opens the window and builds the first street, or ends the case with the reason.
std::unique_ptr<DesktopStreet> StartDesktopStreet(benchmark::State& state) {
    std::string error;
    std::unique_ptr<sdl::SdlBackend> window = OpenSoftwareWindow(&error);
    if (window == nullptr) {
        state.SkipWithError(("no software window: " + error).c_str());
        return nullptr;
    }
    auto desktop = std::make_unique<DesktopStreet>(std::move(window));
    desktop->NewStreet();
    const std::string blank = desktop->Warm();
    if (!blank.empty()) {
        state.SkipWithError(blank.c_str());
        return nullptr;
    }
    return desktop;
}

// Whole frames as the desktop game runs them, unpaced: the game's frame, the draw list painted and built,
// the textures synced, the frame drawn and presented. The counters split the frame into its three parts,
// timed in the same frames.
void BM_SdlStreetFrame(benchmark::State& state) {
    std::unique_ptr<DesktopStreet> desktop = StartDesktopStreet(state);
    if (desktop == nullptr) return;
    int frame = CrowdedStreet::WARM_UP_FRAMES;
    std::int64_t frames = 0;
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
    double logicSeconds = 0.0;
    double paintSeconds = 0.0;
    double rasterSeconds = 0.0;
    for (auto _ : state) {
        if (frame == CrowdedStreet::EPISODE_FRAMES) {
            state.PauseTiming();
            desktop->NewStreet();
            frame = CrowdedStreet::WARM_UP_FRAMES;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        desktop->street->Frame();
        const auto played = std::chrono::steady_clock::now();
        const engine::DrawFrame drawn = desktop->PaintFrame();
        const auto built = std::chrono::steady_clock::now();
        desktop->Raster(drawn);
        const auto shown = std::chrono::steady_clock::now();
        logicSeconds += Seconds(played - start);
        paintSeconds += Seconds(built - played);
        rasterSeconds += Seconds(shown - built);
        drawCalls += desktop->backend->Renderer().LastDrawCalls();
        triangles += static_cast<std::int64_t>(drawn.vertices.size() / 3);
        ++frames;
        ++frame;
    }
    if (frames == 0) return;
    const auto perFrame = [frames](double total) { return total / static_cast<double>(frames); };
    const double frameSeconds = perFrame(logicSeconds + paintSeconds + rasterSeconds);
    state.counters["fps"] = frameSeconds > 0.0 ? 1.0 / frameSeconds : 0.0;
    state.counters["logic_ms"] = 1000.0 * perFrame(logicSeconds);
    state.counters["draw_list_ms"] = 1000.0 * perFrame(paintSeconds);
    state.counters["raster_ms"] = 1000.0 * perFrame(rasterSeconds);
    state.counters["draw_calls"] = perFrame(static_cast<double>(drawCalls));
    state.counters["triangles"] = perFrame(static_cast<double>(triangles));
    state.counters["zombies_alive"] = desktop->street->ZombiesAlive();
}
BENCHMARK(BM_SdlStreetFrame)->MinTime(MIN_SECONDS)->Unit(benchmark::kMillisecond);

void BM_SdlStreetFrame_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(TARGET_FRAME_SECONDS);
}
BENCHMARK(BM_SdlStreetFrame_Baseline)->MinTime(MIN_SECONDS)->UseManualTime()->Unit(benchmark::kMillisecond);

// The draw list of one crowded frame as the desktop paints it (the street's meshes, the HUD with its sprite
// art and texts), sorted and batched for the backend.
void BM_SdlStreetDrawList(benchmark::State& state) {
    std::unique_ptr<DesktopStreet> desktop = StartDesktopStreet(state);
    if (desktop == nullptr) return;
    std::size_t batches = 0;
    for (auto _ : state) {
        const engine::DrawFrame frame = desktop->PaintFrame();
        batches = frame.batches.size();
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_SdlStreetDrawList)->MinTime(MIN_SECONDS)->Unit(benchmark::kMillisecond);

void BM_SdlStreetDrawList_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(TARGET_FRAME_SECONDS);
}
BENCHMARK(BM_SdlStreetDrawList_Baseline)->MinTime(MIN_SECONDS)->UseManualTime()->Unit(benchmark::kMillisecond);

// One built crowded frame drawn again and again by the software renderer: what filling 540×960 pixels with
// the street and the HUD costs alone.
void BM_SdlStreetRaster(benchmark::State& state) {
    std::unique_ptr<DesktopStreet> desktop = StartDesktopStreet(state);
    if (desktop == nullptr) return;
    const engine::DrawFrame frame = desktop->PaintFrame();
    for (auto _ : state)
        desktop->Raster(frame);
    state.counters["draw_calls"] = desktop->backend->Renderer().LastDrawCalls();
}
BENCHMARK(BM_SdlStreetRaster)->MinTime(MIN_SECONDS)->Unit(benchmark::kMillisecond);

void BM_SdlStreetRaster_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(TARGET_FRAME_SECONDS);
}
BENCHMARK(BM_SdlStreetRaster_Baseline)->MinTime(MIN_SECONDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace sdl_frame_bench
