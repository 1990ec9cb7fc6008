// The street under load: one frame of game logic on a crowded street against the 16.7 ms a frame may take,
// the heap allocations a frame makes once the pools are warm, and how fast the runner plays a typical street.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CrowdedStreet.h"
#include "StreetGame.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"

#include "AllocationCounter.h"

namespace {

using street_bench::CrowdedStreet;
using street_bench::StreetGame;

constexpr int EPISODE_FRAMES = CrowdedStreet::EPISODE_FRAMES;

void BM_CrowdedStreetFrame(benchmark::State& state) {
    std::unique_ptr<CrowdedStreet> street;
    int frame = EPISODE_FRAMES;
    std::int64_t frames = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        if (frame == EPISODE_FRAMES) {
            state.PauseTiming();
            street.reset();
            street = std::make_unique<CrowdedStreet>(state.range(0) != 0);
            // Warm-up: the bullets reach their steady count and every pool has what the street needs.
            for (int i = 0; i < CrowdedStreet::WARM_UP_FRAMES; ++i)
                street->Frame();
            frame = CrowdedStreet::WARM_UP_FRAMES;
            state.ResumeTiming();
        }
        const std::int64_t before = bench_alloc::Count();
        bench_alloc::SetCounting(true);
        street->Frame();
        bench_alloc::SetCounting(false);
        allocations += bench_alloc::Count() - before;
        ++frames;
        ++frame;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["bullets_in_flight"] = street ? street->BulletsInFlight() : 0;
    state.counters["zombies_alive"] = street ? street->ZombiesAlive() : 0;
}
// Argument 1: the turret keeps 65 bullets in flight and every zombie shot down is replaced; 0: nothing is born
// or dies, which shows what the street itself costs once warm.
BENCHMARK(BM_CrowdedStreetFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CrowdedStreetFrame_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(1.0 / 60.0);
}
BENCHMARK(BM_CrowdedStreetFrame_Baseline)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The draw list of one frame of the crowded street at the phone's logical resolution: the street's meshes
// through the game camera, then the HUD and its texts (glyphs from the atlas), sorted and batched for the
// backend. Against the 16.7 ms frame budget.
void BM_CrowdedStreetDrawList(benchmark::State& state) {
    CrowdedStreet street(true);
    for (int i = 0; i < CrowdedStreet::WARM_UP_FRAMES; ++i)
        street.Frame();
    engine::TextureSet textures;
    engine::SceneRenderer scene;
    engine::UiRenderer interface(textures, engine::UiRenderer::Options{100});
    engine::Resources& assets = street.Engine().Assets();
    interface.SetFontFiles([&assets](const engine::Font& font) { return assets.ReadText(font.Name()); });
    engine::DrawList list;
    street.Paint(scene, interface, list);  // the glyphs the HUD shows go into the atlas once
    std::size_t triangles = 0;
    for (auto _ : state) {
        street.Paint(scene, interface, list);
        triangles = scene.TrianglesDrawn();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_CrowdedStreetDrawList)->Unit(benchmark::kMicrosecond);

void BM_CrowdedStreetDrawList_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(1.0 / 60.0);
}
BENCHMARK(BM_CrowdedStreetDrawList_Baseline)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A minute of a typical street as the runner plays it: a finger held over the road ahead of the car, the
// street's own spawners, timers and boss. Against a minute of wall time, the ratio is wall seconds per game
// second; its inverse is the runner's speed.
void BM_TypicalStreetMinute(benchmark::State& state) {
    std::int64_t frames = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StreetGame game;
        state.ResumeTiming();
        const std::int64_t before = bench_alloc::Count();
        bench_alloc::SetCounting(true);
        game.Frame({engine::InputEvent::PointerDown({540.0f, 700.0f})});
        for (int i = 1; i < 3600; ++i)
            game.Frame();
        bench_alloc::SetCounting(false);
        allocations += bench_alloc::Count() - before;
        frames += 3600;
    }
    // Every frame of the minute, its autosaves included.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_TypicalStreetMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TypicalStreetMinute_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(60.0);
}
BENCHMARK(BM_TypicalStreetMinute_Baseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
