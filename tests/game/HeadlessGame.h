#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "content/sprites/SpriteCatalogue.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/numbers/GameBalance.h"

namespace game_test {

/// The whole game on the headless backend, as the runner plays it: an engine, a preference store on a
/// medium that outlives the session, and a session with the main scene built. Frames are exact 1/60 s steps
/// from a fixed wall-clock time. The log is captured. A balance given replaces the shipped one before loading
/// starts, as the runner's `--balance` does. A hook given runs with the session's context current before the
/// catalogue is registered and the street is built, for a test that builds something of its own around the street.
class HeadlessGame {
public:
    static constexpr engine::DateTime START{2025, 1, 1, 12, 0, 0.0};

    /// On an in-memory medium of its own unless one is given.
    explicit HeadlessGame(game::GameSession::Options options = DefaultOptions(),
                          std::shared_ptr<engine::MemoryPreferenceMedium> medium = nullptr,
                          std::shared_ptr<const game::GameBalance> balance = nullptr, bool paintedSprites = false,
                          std::function<void(engine::Scene&)> beforeStreet = nullptr)
        : HeadlessGame(options, medium ? std::move(medium) : std::make_shared<engine::MemoryPreferenceMedium>(), START,
                       std::move(balance), paintedSprites, std::move(beforeStreet)) {}

    /// One run against a medium the test keeps, so it can quit (drop the run: what was not flushed is lost, as
    /// in a crash) and start again on the same medium, from `start` on the wall clock.
    explicit HeadlessGame(engine::IPreferenceMedium& medium, engine::DateTime start = START)
        : HeadlessGame(DefaultOptions(), std::shared_ptr<engine::IPreferenceMedium>(std::shared_ptr<void>{}, &medium),
                       start, nullptr, false, nullptr) {}

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    static game::GameSession::Options DefaultOptions() {
        game::GameSession::Options options;
        options.seed = 1;
        options.developerKeys = true;
        return options;
    }

    void Frame(std::vector<engine::InputEvent> events = {}) {
        _session->RunFrame(_backend.NextFrame(std::move(events)));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    /// Runs frames until loading has finished (at most `limit`); returns the frames run.
    int Boot(int limit = 100) {
        int frames = 0;
        while (Loader()->State() != game::LoaderState::Finished && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    /// Runs frames until loading has finished; false when it did not within `limit` frames.
    bool BootFinishes(int limit = 200) {
        Boot(limit);
        return Loader()->State() == game::LoaderState::Finished;
    }

    /// Moves the wall clock, as a player changing the device's time or coming back later would.
    /// The game sees the move at once (a save right after it carries the moved time), as in the runner.
    void AdvanceClock(double seconds) {
        _backend.Clock().Advance(seconds);
        if (_engine.Time().FrameCount() > 0) _engine.Wall().Advance(seconds);
    }

    game::LoaderModel* Loader() { return _session->Loader(); }
    game::GameSession& Session() { return *_session; }
    game::Context& Context() { return _session->GetContext(); }
    engine::Engine& Engine() { return _engine; }
    engine::PreferenceStore& Prefs() { return _prefs; }
    engine::CapturingLogSink& Log() { return _log; }

private:
    HeadlessGame(const game::GameSession::Options& options, std::shared_ptr<engine::IPreferenceMedium> medium,
                 engine::DateTime start, std::shared_ptr<const game::GameBalance> balance, bool paintedSprites,
                 std::function<void(engine::Scene&)> beforeStreet)
        : _medium(std::move(medium)), _prefs(*_medium), _backend(60, start) {
        _engine.SetPrefs(&_prefs);
        _engine.Assets().SetAssetsRoot("assets");
        _session = std::make_unique<game::GameSession>(_engine, options, [this, balance, paintedSprites, beforeStreet] {
            if (beforeStreet) beforeStreet(_engine.GetScene());
            if (balance) game::GameBalance::Use(balance);
            content::RegisterCatalogue();
            // The pictures as the desktop game paints them, for a test that reads their colours.
            if (paintedSprites) content::RegisterSprites();
            content::BuildMainScene(_engine.GetScene());
        });
    }

    engine::CapturingLogSink _log;
    engine::ScopedLogSink _logScope{_log};
    /// Owned unless the test keeps it.
    std::shared_ptr<engine::IPreferenceMedium> _medium;
    engine::PreferenceStore _prefs;
    headless::HeadlessBackend _backend;
    engine::Engine _engine;
    std::unique_ptr<game::GameSession> _session;
};

}  // namespace game_test
