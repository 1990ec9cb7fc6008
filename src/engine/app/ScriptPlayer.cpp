/*
 * Turns a parsed script into input for the host, frame by frame. RunNextFrame takes commands in
 * order: those that need no frame queue input or call the host at once, while the others pass
 * through Begin, which fixes their length in frames, and FrameEvents, which builds the events of
 * each frame. Queued input waits in _pending until a frame or TakePendingEvents collects it. The
 * script and host are held by reference and _current points into the script's command list, so
 * both must outlive the player.
 */
#include "engine/app/ScriptPlayer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::int64_t ScriptPlayer::FramesFor(double seconds) const {
    // Rounds to the nearest frame: at 60 fps, 0.51 s is 30.6 and gives 31 frames.
    return static_cast<std::int64_t>(std::llround(seconds * _fps));
}

std::vector<InputEvent> ScriptPlayer::TakePendingEvents() {
    std::vector<InputEvent> events;
    // The swap leaves the queue empty, so no event is handed out twice.
    events.swap(_pending);
    return events;
}

void ScriptPlayer::Begin(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    _current = &c;
    _frameInCommand = 0;
    switch (c.kind) {
        case Kind::Wait:
            _commandFrames = FramesFor(c.seconds);
            break;
        case Kind::Frames:
            _commandFrames = c.count;
            break;
        case Kind::Tap:
            _commandFrames = 2;
            break;
        case Kind::Hold:
            // The extra frame carries the release: 0.5 s at 60 fps gives 31 frames, down in frame
            // 0 and up in frame 30.
            _commandFrames = FramesFor(c.seconds) + 1;
            break;
        case Kind::Swipe:
            _commandFrames = FramesFor(c.seconds) + 2;
            break;
        case Kind::Click: {
            _commandFrames = 2;
            // Looked up when the click begins, after all earlier frames have run. A missing
            // element still takes both frames, but sends no pointer events.
            auto point = _host.FindElement(c.text);
            _clickFound = point.has_value();
            if (point) {
                _clickPoint = *point;
            } else {
                Log::Error(_script.FileName() + ":" + std::to_string(c.line) + ": no active element " + c.text);
            }
            break;
        }
        default:
            _commandFrames = 0;
            break;
    }
    _framesLeft = _commandFrames;
}

std::vector<InputEvent> ScriptPlayer::FrameEvents() {
    using Kind = ScriptCommand::Kind;
    // Queued input goes first, so it reaches the host before this command's own events, in script
    // order.
    std::vector<InputEvent> events = TakePendingEvents();
    const ScriptCommand& c = *_current;
    const std::int64_t i = _frameInCommand;  // 0-based frame of the command
    const std::int64_t last = _commandFrames - 1;
    switch (c.kind) {
        case Kind::Tap:
        case Kind::Hold:
            if (i == 0) events.push_back(InputEvent::PointerDown(c.from));
            if (i == last) events.push_back(InputEvent::PointerUp());
            break;
        case Kind::Swipe: {
            const std::int64_t steps = _commandFrames - 2;
            if (i == 0) {
                events.push_back(InputEvent::PointerDown(c.from));
            } else if (i <= steps) {
                // With 6 steps, frames 1 to 6 give t = 1/6 to 1, so the last move lands exactly on
                // the end point and frame 7 releases. With 0 steps this branch is never reached,
                // which avoids a division by zero.
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                events.push_back(InputEvent::PointerMove(
                    Vector2(c.from.x + (c.to.x - c.from.x) * t, c.from.y + (c.to.y - c.from.y) * t)));
            }
            if (i == last) events.push_back(InputEvent::PointerUp());
            break;
        }
        case Kind::Click:
            if (_clickFound && i == 0) events.push_back(InputEvent::PointerDown(_clickPoint));
            if (_clickFound && i == 1) events.push_back(InputEvent::PointerUp());
            break;
        default:
            break;
    }
    return events;
}

bool ScriptPlayer::RunNextFrame() {
    using Kind = ScriptCommand::Kind;
    // A command that comes out at zero frames, such as a wait of 0 s, leaves _framesLeft at 0, so
    // the loop moves straight on to the next one.
    while (_framesLeft == 0 && !_quit) {
        if (_index >= _script.Commands().size()) return false;
        const ScriptCommand& c = _script.Commands()[_index++];
        switch (c.kind) {
            case Kind::Press:
                _pending.push_back(InputEvent::PointerDown(c.from));
                break;
            case Kind::Move:
                _pending.push_back(InputEvent::PointerMove(c.from));
                break;
            case Kind::Release:
                _pending.push_back(InputEvent::PointerUp());
                break;
            case Kind::Key:
                _pending.push_back(InputEvent::KeyDown(c.key));
                break;
            case Kind::Focus:
                _pending.push_back(InputEvent::Focus(c.on));
                break;
            case Kind::AdvanceClock:
                _host.AdvanceClock(c.seconds);
                break;
            case Kind::Dump:
                _host.Dump(c.text);
                break;
            case Kind::Save:
                _host.Save();
                break;
            case Kind::Quit:
                _quit = true;
                _host.Quit();
                break;
            default:
                Begin(c);
                break;
        }
    }
    if (_quit) return false;
    _host.RunFrame(FrameEvents());
    ++_frameInCommand;
    --_framesLeft;
    return true;
}

}  // namespace engine
