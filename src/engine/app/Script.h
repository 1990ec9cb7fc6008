#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {

/// One line of a player script.
struct ScriptCommand {
    enum class Kind {
        Wait,          // wait S: round(S × fps) frames, whatever the time scale
        Frames,        // frames N
        Press,         // press X Y (no frame: applied with the next frame)
        Move,          // move X Y (no frame)
        Release,       // release (no frame)
        Tap,           // tap X Y: press in one frame, release in the next
        Hold,          // hold X Y S: press, held round(S × fps) frames, release in the frame after
        Swipe,         // swipe X1 Y1 X2 Y2 S: press, one move a frame over round(S × fps) frames, release
        Key,           // key NAME (no frame)
        Focus,         // focus off|on (no frame)
        AdvanceClock,  // advance-clock S: moves the wall clock, runs no frame; S may be negative
        Click,         // click NAME: press on the element's centre, release one frame later
        Dump,          // dump FILE (no frame)
        Save,          // save (no frame)
        Quit,          // quit: the player closes the game
    };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0.0;
    std::int64_t count = 0;
    Vector2 from{};
    Vector2 to{};
    engine::Key key = engine::Key::Escape;
    bool on = true;
    std::string text;  // element path or file name
};

/// A parsed player script: one command a line, `#` starts a comment, blank lines are skipped. Points are
/// pixels of the logical 1080×1920 screen, origin bottom left; seconds are game seconds of frames. Values past
/// the limits below are refused with their line, so a script always ends.
class Script {
public:
    /// The longest a timed command (`wait`, `hold`, `swipe`) may last, in game seconds: seven game days.
    static constexpr double MAX_SECONDS = 7.0 * 24.0 * 3600.0;
    /// The highest frame rate a script is played at.
    static constexpr int MAX_FPS = 1000;
    /// The most frames one `frames` command may take: seven game days at the highest frame rate. A timed
    /// command within `MAX_SECONDS` never takes more, so frame counts stay far from overflowing.
    static constexpr std::int64_t MAX_FRAMES = static_cast<std::int64_t>(MAX_SECONDS) * MAX_FPS;
    /// How far from the screen's origin a point may lie, in pixels: off the screen is allowed, beyond the
    /// range of a pointer position is not.
    static constexpr double MAX_POINT = 100000.0;

    /// Parses a whole script. On a bad line returns nothing and sets `error` to "FILE:LINE: what is wrong".
    static std::optional<Script> Parse(std::string_view text, std::string_view fileName, std::string* error);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    const std::string& FileName() const { return _fileName; }

private:
    std::string _fileName;
    std::vector<ScriptCommand> _commands;
};

}  // namespace engine
