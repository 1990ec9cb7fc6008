// The save: one save of a mid-game state (building the snapshot and writing the preference file atomically), and a
// start of the game that reads a mid-game save.
//
// A third case, one save without the disk (the snapshot and the texts only), is measured against its goal alone
// (the goals table of scripts/bench).
//
// Baselines: a save is measured against the atomic write alone of the same preferences, which every save pays
// whatever the snapshot costs, so the ratio is what building the snapshot adds on top of the disk. A start with a
// save is measured against a first start with none, so the ratio is what reading and applying the save adds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "backends/headless/HeadlessBackend.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"

#include "AllocationCounter.h"

namespace save_bench {

engine::DateTime MachineClock() {
    return engine::DateTime{2025, 1, 1, 12, 0, 0.0};
}

// One run of the game on the headless backend against `medium`, booted.
class BenchGame {
public:
    explicit BenchGame(engine::IPreferenceMedium& medium)
        : _prefs(medium), _backend(60, engine::DateTime{2025, 1, 1, 12, 0, 0.0}) {
        _engine.SetPrefs(&_prefs);
        _engine.Assets().SetAssetsRoot("assets");
        game::GameSession::Options options;
        options.seed = 1;
        _session = std::make_unique<game::GameSession>(_engine, options, [this] {
            content::RegisterCatalogue();
            content::BuildMainScene(_engine.GetScene());
        });
        for (int frame = 0; frame < 200 && _session->Loader()->State() != game::LoaderState::Finished; ++frame)
            Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _session->RunFrame(_backend.NextFrame({}));
    }
    bool Loaded() const { return _session->Loader()->State() == game::LoaderState::Finished; }
    game::Context& Context() { return _session->GetContext(); }
    engine::PreferenceStore& Prefs() { return _prefs; }

private:
    engine::CapturingLogSink _log;
    engine::ScopedLogSink _logScope{_log};
    engine::PreferenceStore _prefs;
    headless::HeadlessBackend _backend;
    engine::Engine _engine;
    std::unique_ptr<game::GameSession> _session;
};

// A minute of play with money and upgrades, as a save in the middle of a street holds.
void PlayToMidGame(BenchGame& game) {
    game::ContextScope scope(game.Context());
    game::GameModel* model = game::GameModel::Instance();
    model->AddMoney(1.0e6);
    model->AddHard(40.0);
    model->RegionParam(game::GameParamType::Power)->SetLevel(12);
    game.Frames(3600);
}

struct DataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ua-save-bench-" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

// Argument 1: synced to the disk, as the games save; 0: left to the system, as the runner saves without `--sync`.
void BM_SaveMidGame(benchmark::State& state) {
    DataFolder folder;
    engine::FilePreferenceMedium medium(folder.path.string(), MachineClock);
    medium.SetSyncToDisk(state.range(0) != 0);
    BenchGame game(medium);
    PlayToMidGame(game);
    game::ContextScope scope(game.Context());
    std::int64_t saves = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = bench_alloc::Count();
        bench_alloc::SetCounting(true);
        if (!game::GameSave::Save()) state.SkipWithError("the save was refused");
        bench_alloc::SetCounting(false);
        allocations += bench_alloc::Count() - before;
        ++saves;
    }
    state.counters["allocs_per_save"] = static_cast<double>(allocations) / static_cast<double>(saves);
}
BENCHMARK(BM_SaveMidGame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Where the save's text goes without a disk: each flush makes the preference file's whole text, as the file
// medium writes it, and keeps it.
class TextOnlyMedium final : public engine::IPreferenceMedium {
public:
    engine::PreferenceLoad Load() override { return {}; }
    bool Store(const engine::PreferenceEntries& entries, std::string&) override {
        _text = engine::PreferenceFile::Text(entries);
        benchmark::DoNotOptimize(_text.data());
        return true;
    }
    std::vector<engine::PreferenceBackup> LoadBackups() override { return {}; }
    bool StoreBackup(const engine::PreferenceEntries&, const engine::BackupCheck&, std::string&) override {
        return true;
    }

private:
    std::string _text;
};

// The CPU a save of the mid-game state costs without the disk: the snapshot built from the models, its text,
// and the preference file's text around it.
void BM_SaveMidGameText(benchmark::State& state) {
    TextOnlyMedium medium;
    BenchGame game(medium);
    PlayToMidGame(game);
    game::ContextScope scope(game.Context());
    for (auto _ : state) {
        if (!game::GameSave::Save()) state.SkipWithError("the save was refused");
    }
}
BENCHMARK(BM_SaveMidGameText)->Unit(benchmark::kMicrosecond);

void BM_SaveMidGame_Baseline(benchmark::State& state) {
    DataFolder folder;
    engine::FilePreferenceMedium medium(folder.path.string(), MachineClock);
    medium.SetSyncToDisk(state.range(0) != 0);
    BenchGame game(medium);
    PlayToMidGame(game);
    game::ContextScope scope(game.Context());
    game::GameSave::Save();
    for (auto _ : state) {
        if (!game.Prefs().Save()) state.SkipWithError("the flush failed");
    }
}
BENCHMARK(BM_SaveMidGame_Baseline)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BootWithMidGameSave(benchmark::State& state) {
    engine::MemoryPreferenceMedium medium;
    {
        BenchGame first(medium);
        PlayToMidGame(first);
        game::ContextScope scope(first.Context());
        game::GameSave::Save();
    }
    const engine::PreferenceEntries saved = medium.Durable();
    for (auto _ : state) {
        engine::MemoryPreferenceMedium copy(saved);
        BenchGame game(copy);
        if (!game.Loaded()) state.SkipWithError("the game did not load");
    }
}
BENCHMARK(BM_BootWithMidGameSave)->Unit(benchmark::kMillisecond);

void BM_BootWithMidGameSave_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        engine::MemoryPreferenceMedium fresh;
        BenchGame game(fresh);
        if (!game.Loaded()) state.SkipWithError("the game did not load");
    }
}
BENCHMARK(BM_BootWithMidGameSave_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace save_bench
