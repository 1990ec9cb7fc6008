#pragma once

#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"

namespace street_bench {

/// A booted game on the headless backend with the street built and spawning open: the game of every
/// street benchmark, with a fixed seed and an empty save, so every run plays the same street.
///
/// Made by a benchmark (or the `CrowdedStreet` it plays); the constructor boots the game to the end of
/// loading and past the start delay of spawning, `Frame` steps one 1/60 s frame.
class StreetGame {
public:
    struct Options {
        /// The interface's sprites get their painted pictures, as on the desktop; off, they have none, which
        /// is all the game's logic and the headless runner need.
        bool paintSprites = false;
    };

    StreetGame() : StreetGame(Options{}) {}
    explicit StreetGame(Options options);
    ~StreetGame();
    StreetGame(const StreetGame&) = delete;
    StreetGame& operator=(const StreetGame&) = delete;

    void Frame(std::vector<engine::InputEvent> events = {});
    game::Context& Context() { return _session->GetContext(); }
    game::GameSession& Session() { return *_session; }
    engine::Engine& Engine() { return _engine; }

private:
    // The game's warnings stay out of the benchmark's table.
    engine::CapturingLogSink _log;
    engine::ScopedLogSink _logScope{_log};
    engine::MemoryPreferenceMedium _medium;
    engine::PreferenceStore _prefs;
    headless::HeadlessBackend _backend;
    engine::Engine _engine;
    std::unique_ptr<game::GameSession> _session;
};

}  // namespace street_bench
