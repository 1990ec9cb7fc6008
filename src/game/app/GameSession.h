#pragma once

#include <cstdint>
#include <functional>

#include "engine/app/Engine.h"
#include "game/core/Context.h"

namespace game {

class MainGame;
class LoaderModel;

/// One run of the game on an engine: owns the game context and the main scene, and steps frames with the
/// context current. The app (or a test) creates the engine, the session next to it, and drives frames.
/// A test can end a session and start another on the same preference store to play "close the game, come
/// back two hours later" in one process.
class GameSession {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// The developer keys (money, time scale, interface) work only when this is on.
        bool developerKeys = false;
    };

    /// `buildScene` builds the main scene (the `MainGame` object and its containers) with the context
    /// current; the game's start-up runs while it builds.
    GameSession(engine::Engine& engine, Options options, const std::function<void()>& buildScene);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void RunFrame(const engine::FrameInput& input);
    /// The player closes the game: handled as a loss of focus, without running a frame.
    void Quit();

    Context& GetContext() { return _context; }
    engine::Engine& GetEngine() { return _engine; }
    MainGame* Main() const;
    LoaderModel* Loader() const;

private:
    engine::Engine& _engine;
    Context _context;
};

}  // namespace game
