#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backends/headless/HeadlessBackend.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/numbers/PrettyPrint.h"

namespace {

const double AMOUNTS[] = {999.0, 1500.0, 12340.0, 2.5e6, 7.77e12, 3.3e20, 42.0, 123456.0};

// The game's number text of an amount, against the C library printing it with two decimals.
void BM_NumberText(benchmark::State& state) {
    game::Context context;
    game::ContextScope scope(context);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::PrettyPrint::ToFormattedString(AMOUNTS[i++ % 8]));
    }
}
BENCHMARK(BM_NumberText);

void BM_NumberText_Baseline(benchmark::State& state) {
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.2f", AMOUNTS[i++ % 8]);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_NumberText_Baseline);

// A whole boot, from building the main scene to the loader's Finished, against the 16 frames of 1/60 s it
// spans on a phone: the ratio is the share of those frames' time the boot's own work takes.
void BM_BootToFinished(benchmark::State& state) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope(log);
    for (auto _ : state) {
        engine::MemoryPreferenceMedium medium;
        engine::PreferenceStore prefs(medium);
        engine::Engine engine;
        engine.SetPrefs(&prefs);
        engine.Assets().SetAssetsRoot("assets");
        headless::HeadlessBackend backend(60, engine::DateTime{2025, 1, 1, 12, 0, 0.0});
        game::GameSession session(engine, {}, [&] {
            content::RegisterCatalogue();
            content::BuildMainScene(engine.GetScene());
        });
        while (session.Loader()->State() != game::LoaderState::Finished)
            session.RunFrame(backend.NextFrame({}));
    }
}
BENCHMARK(BM_BootToFinished)->Unit(benchmark::kMicrosecond);

void BM_BootToFinished_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(16.0 / 60.0);
}
BENCHMARK(BM_BootToFinished_Baseline)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Frames the boot of `BM_BootToFinished` runs until the loader is Finished.
int FramesToFinished() {
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope(log);
    engine::MemoryPreferenceMedium medium;
    engine::PreferenceStore prefs(medium);
    engine::Engine engine;
    engine.SetPrefs(&prefs);
    engine.Assets().SetAssetsRoot("assets");
    headless::HeadlessBackend backend(60, engine::DateTime{2025, 1, 1, 12, 0, 0.0});
    game::GameSession session(engine, {}, [&] {
        content::RegisterCatalogue();
        content::BuildMainScene(engine.GetScene());
    });
    int frames = 0;
    while (session.Loader()->State() != game::LoaderState::Finished) {
        session.RunFrame(backend.NextFrame({}));
        ++frames;
    }
    return frames;
}

// The whole process: the headless runner (built beside this program) started on an empty data folder, booted
// through the frames the loader takes to Finished, and gone, timed from the spawn to its exit. A new data folder
// each time, so every run is a first start.
void BM_BootProcess(benchmark::State& state) {
    const std::string frames = std::to_string(FramesToFinished());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ua-boot-bench-" + std::to_string(::getpid()));
    const std::string data = folder.string();
    std::vector<std::string> args = {"./undead-avenue-cli", "sim",        "--quiet", "--seed",   "1",   "--now",
                                     "2025-01-01T12:00:00", "--data-dir", data,      "--frames", frames};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        pid_t child = 0;
        if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start ./undead-avenue-cli");
            break;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the runner did not boot and exit cleanly");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["frames"] = std::stod(frames);
}
BENCHMARK(BM_BootProcess)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BootProcess_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(16.0 / 60.0);
}
BENCHMARK(BM_BootProcess_Baseline)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
