// The street under load: one frame of game logic on a crowded street against the 16.7 ms a frame may take,
// the heap allocations a frame makes once the pools are warm, the instructions callgrind counts in such a frame, and
// how fast the runner plays a typical street.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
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
#include "game/core/Context.h"
#include "game/state/GameModel.h"
#include "undead-avenue-cli/Autoplay.h"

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

// A game hour of a typical street as the runner plays it with `--autoplay`: the finger on the zombie nearest to
// the car, taps on the boss, the upgrades, cars and streets bought as the money comes, over the street's own
// spawners, timers and bosses. Against an hour of wall time the ratio is wall seconds per game second; its
// inverse, the runner's speed, is the `times_real_time` counter. `kills` shows the finger kills; the frames'
// heap allocations are counted as on the crowded street.
void BM_TypicalStreetHour(benchmark::State& state) {
    constexpr int FPS = 60;
    constexpr std::int64_t FRAMES = 3600 * FPS;
    double seconds = 0.0;
    std::int64_t allocations = 0;
    std::int64_t kills = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<StreetGame>();
        cli::Autoplay autoplay(game->Session(), FPS);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t before = bench_alloc::Count();
        for (std::int64_t frame = 0; frame < FRAMES; ++frame) {
            std::vector<engine::InputEvent> events = autoplay.NextFrame();
            bench_alloc::SetCounting(true);
            game->Frame(std::move(events));
            bench_alloc::SetCounting(false);
            autoplay.AfterFrame();
        }
        allocations += bench_alloc::Count() - before;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        {
            game::ContextScope scope(game->Context());
            kills = game::GameModel::Instance()->Kills();
        }
        game.reset();
        state.ResumeTiming();
    }
    const double hours = static_cast<double>(state.iterations());
    state.counters["times_real_time"] = seconds > 0.0 ? 3600.0 * hours / seconds : 0.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / (hours * static_cast<double>(FRAMES));
    state.counters["kills"] = static_cast<double>(kills);
}
BENCHMARK(BM_TypicalStreetHour)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TypicalStreetHour_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(3600.0);
}
BENCHMARK(BM_TypicalStreetHour_Baseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The instructions of one warm frame of the crowded street's logic, counted by callgrind: `ua_frame_cost`, built
// beside this program, plays 120 frames of the street under valgrind with instrumentation on only around them
// (the `instructions_per_frame` counter; the case's time is valgrind's, not the frame's). Argument as above.
void BM_CrowdedFrameInstructions(benchmark::State& state) {
    const std::string street = state.range(0) != 0 ? "firing" : "idle";
    const std::string command = "./ua_frame_cost --callgrind --frames 120 --street " + street;
    std::string output;
    int status = -1;
    for (auto _ : state) {
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) break;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        status = ::pclose(pipe);
    }
    const std::string field = "instructions_per_frame ";
    const std::size_t at = output.find(field);
    if (status != 0 || at == std::string::npos) {
        state.SkipWithError(("no instruction count from `" + command + "` (is valgrind installed?)").c_str());
        return;
    }
    state.counters["instructions_per_frame"] = std::strtod(output.c_str() + at + field.size(), nullptr);
}
BENCHMARK(BM_CrowdedFrameInstructions)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
