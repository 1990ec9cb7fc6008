// The street under load: one frame of game logic on a crowded street against the 16.7 ms a frame may take,
// the heap allocations a frame makes once the pools are warm, and how fast the runner plays a typical street.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureSet.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Font.h"
#include "game/frame/Context.h"
#include "game/frame/GameSession.h"
#include "game/frame/LoaderModel.h"
#include "game/frame/Models.h"
#include "game/frame/Random.h"
#include "game/state/GameModel.h"
#include "game/street/BossModel.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/HordeContainer.h"
#include "game/street/TurretView.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"

#include "AllocationCounter.h"

namespace {

constexpr int CROWD = 300;
constexpr int BULLETS = 65;
// Short enough that no zombie of the first crowd reaches the car or runs out of life time before the street is
// rebuilt.
constexpr int EPISODE_FRAMES = 420;

// A booted game on the headless backend with the street built and spawning open.
class StreetGame {
public:
    StreetGame() : _prefs(_medium), _backend(60, engine::DateTime{2025, 1, 1, 12, 0, 0.0}) {
        _engine.SetPrefs(&_prefs);
        _engine.Assets().SetAssetsRoot("assets");
        game::GameSession::Options options;
        options.seed = 7;
        options.developerKeys = true;
        _session = std::make_unique<game::GameSession>(_engine, options, [this] {
            content::RegisterCatalogue();
            content::BuildMainScene(_engine.GetScene());
        });
        while (_session->Loader()->State() != game::LoaderState::Finished)
            Frame();
        for (int i = 0; i < 120; ++i)
            Frame();  // past the start delay of spawning
    }

    void Frame(std::vector<engine::InputEvent> events = {}) {
        _session->RunFrame(_backend.NextFrame(std::move(events)));
    }
    game::Context& Context() { return _session->GetContext(); }
    engine::Engine& Engine() { return _engine; }

private:
    engine::CapturingLogSink _log;
    engine::ScopedLogSink _logScope{_log};
    engine::MemoryPreferenceMedium _medium;
    engine::PreferenceStore _prefs;
    headless::HeadlessBackend _backend;
    engine::Engine _engine;
    std::unique_ptr<game::GameSession> _session;
};

// The crowded street: 300 zombies running at the car from far ahead, a horde crossing, the boss walking up
// (so the car stands, as in a boss fight) and the turret keeping 65 bullets in flight.
class CrowdedStreet {
public:
    // With `fighting` off nothing is born or dies: the crowd, the horde and the boss only move.
    explicit CrowdedStreet(bool fighting) : _fighting(fighting) {
        game::ContextScope scope(_game.Context());
        _model = game::GameModel::Instance();
        _zombies = game::Models::Get<game::ZombieContainer>();
        _hordes = game::Models::Get<game::HordeContainer>();
        const engine::Vector3 car = _model->Car()->WorldPosition();
        _model->TestTools();  // the boss timer runs out
        _model->SpawnBoss({car.x, car.y, car.z + 40.0f});
        KeepCrowd();
        SpawnHorde();
    }

    // One frame, with the crowd, the bullets in flight and the horde kept up.
    void Frame() {
        {
            game::ContextScope scope(_game.Context());
            if (_fighting) {
                KeepCrowd();
                KeepFiring();
                if (_hordes->All.empty()) SpawnHorde();
            }
        }
        _game.Frame();
    }

    // What the desktop game paints of this frame: the street through the game camera, then the interface.
    void Paint(engine::SceneRenderer& scene, engine::UiRenderer& interface, engine::DrawList& list) {
        game::ContextScope scope(_game.Context());
        list.Clear();
        const engine::Camera* camera = game::GameCamera::EngineCam();
        if (camera != nullptr) scene.Draw(_game.Engine().GetScene(), *camera, list);
        interface.Draw(_game.Engine().GetScene(), list, camera);
        benchmark::DoNotOptimize(list.Build());
    }

    engine::Engine& Engine() { return _game.Engine(); }

    int ZombiesAlive() {
        game::ContextScope scope(_game.Context());
        return _zombies->AliveCount();
    }

    int BulletsInFlight() {
        game::ContextScope scope(_game.Context());
        return _model->Car()->Turret()->BulletsInFlight();
    }

private:
    // The street keeps spawning as the turret kills: every zombie shot down is replaced far ahead, so 300
    // are always running at the car.
    void KeepCrowd() {
        const engine::Vector3 car = _model->Car()->WorldPosition();
        for (int alive = _zombies->AliveCount(); alive < CROWD; ++alive) {
            game::ZombieModel* zombie = _zombies->SpawnZombie();
            const int slot = _spawned++ % CROWD;
            zombie->SetPosition({-6.0f + 0.5f * static_cast<float>(slot % 25), 0.0f,
                                 car.z + 30.0f + 1.5f * static_cast<float>(slot / 25)});
            zombie->Run();
        }
    }

    void SpawnHorde() {
        const engine::Vector3 car = _model->Car()->WorldPosition();
        _hordes->SpawnHorde({-9.0f, 0.0f, car.z + 20.0f}, {9.0f, 0.0f, car.z + 20.0f});
    }

    // The turret fires at most once per shot interval; here the interval is cut short whenever fewer than
    // 65 bullets fly, so the street carries the load of a long burst at the far end of the crowd.
    void KeepFiring() {
        game::TurretView* turret = _model->Car()->Turret();
        if (turret == nullptr) return;
        // Aimed at the far end of the crowd, so the bullets fly long enough to make up the count.
        std::size_t next = _zombies->All.size();
        while (turret->BulletsInFlight() < BULLETS && next > 0) {
            game::ZombieModel* zombie = _zombies->All[--next].get();
            if (zombie->State() != game::ZombieState::Run || zombie->View() == nullptr) continue;
            if (game::GameProgress* delay = turret->ShootDelay()) delay->SetValue(delay->TargetValue(), false);
            turret->RotateTo(zombie->View()->SelectionCollider(), -1.0f);
        }
    }

    StreetGame _game;
    game::GameModel* _model = nullptr;
    game::ZombieContainer* _zombies = nullptr;
    game::HordeContainer* _hordes = nullptr;
    int _spawned = 0;
    bool _fighting = true;
};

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
            for (int i = 0; i < 120; ++i)
                street->Frame();
            frame = 120;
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
    for (int i = 0; i < 120; ++i)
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
    for (auto _ : state) {
        state.PauseTiming();
        StreetGame game;
        state.ResumeTiming();
        game.Frame({engine::InputEvent::PointerDown({540.0f, 700.0f})});
        for (int i = 1; i < 3600; ++i)
            game.Frame();
    }
}
BENCHMARK(BM_TypicalStreetMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TypicalStreetMinute_Baseline(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(60.0);
}
BENCHMARK(BM_TypicalStreetMinute_Baseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
