#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace desktop {

/// The options of the desktop game. Without `--screenshot` it opens the window; with it, it plays the
/// script for `--after` seconds of exact 1/60 s frames off screen and writes the last frame as a PNG.
struct DesktopOptions {
    std::optional<std::string> assetsDir;
    std::optional<std::string> dataDir;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    /// The game's random seed; a fresh one each start when not given (1 for screenshots).
    std::optional<std::uint64_t> seed;
    /// The local wall clock at the first frame; it then moves on with the frames.
    std::optional<engine::DateTime> now;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    double afterSeconds = 0.0;
    bool fpsReport = false;
    /// A WAV file of what the sound mixer plays over the run.
    std::optional<std::string> audioOut;
    /// Only errors reach the terminal (the headless demo is told so too).
    bool quiet = false;
    bool help = false;
};

struct DesktopOptionsResult {
    std::optional<DesktopOptions> options;
    std::string error;  // set when options is empty
};

/// Parses the arguments after the program's name. Never throws; a bad argument gives an error text.
DesktopOptionsResult ParseDesktopOptions(const std::vector<std::string>& args);

/// Where the game keeps its save without `--data-dir`: `$XDG_DATA_HOME/undead-avenue` when that is an
/// absolute path, else `$HOME/.local/share/undead-avenue`; empty when neither is known.
std::string DefaultDataDir(const char* xdgDataHome, const char* home);

extern const char* const DESKTOP_USAGE;

}  // namespace desktop
