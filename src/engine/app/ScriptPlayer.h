#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Script.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// What a script needs from the program that plays it: running frames, moving the wall clock, finding
/// interface elements, dumping and saving. The headless runner and the desktop game both implement it.
class IScriptHost {
public:
    virtual ~IScriptHost() = default;
    /// Runs exactly one frame with these events.
    virtual void RunFrame(const std::vector<InputEvent>& events) = 0;
    virtual void AdvanceClock(double seconds) = 0;
    /// The centre of the first active interface element at this slash path, in logical screen pixels.
    virtual std::optional<Vector2> FindElement(std::string_view path) = 0;
    virtual void Dump(const std::string& file) = 0;
    virtual void Save() = 0;
    /// The player closes the game.
    virtual void Quit() = 0;
};

/// Plays a script one frame at a time.
///
/// Commands that take no frame (press, move, release, key, focus, advance-clock, dump, save) run at once
/// and their input is applied in the next frame run; `RunNextFrame` then runs exactly one frame of the
/// current frame-taking command. The caller owns the frame budget: it stops calling when its limit is
/// reached, and runs idle frames (with `TakePendingEvents`) when a limited run outlasts the script.
class ScriptPlayer {
public:
    ScriptPlayer(const Script& script, int fps, IScriptHost& host) : _script(script), _fps(fps), _host(host) {}

    /// Runs commands up to and including one frame. Returns false, running no frame, once the script has
    /// ended or quit.
    bool RunNextFrame();

    bool Ended() const { return _quit || (_index >= _script.Commands().size() && _framesLeft == 0); }
    bool QuitRequested() const { return _quit; }

    /// Input queued by commands after the last frame-taking one (for an idle frame).
    std::vector<InputEvent> TakePendingEvents();

private:
    std::int64_t FramesFor(double seconds) const;
    void Begin(const ScriptCommand& command);
    std::vector<InputEvent> FrameEvents();

    const Script& _script;
    int _fps;
    IScriptHost& _host;
    std::size_t _index = 0;
    bool _quit = false;
    std::vector<InputEvent> _pending;

    // The frame-taking command in progress.
    const ScriptCommand* _current = nullptr;
    std::int64_t _framesLeft = 0;
    std::int64_t _frameInCommand = 0;
    std::int64_t _commandFrames = 0;
    Vector2 _clickPoint{};
    bool _clickFound = false;
};

}  // namespace engine
