#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace webapp {

/// What the page's address may ask of the game (`index.html?seed=7&now=2025-01-01T12:00:00&step=1`), for
/// tests and reproducible sessions; a player's page names none of them.
struct WebOptions {
    /// The game's random seed; a fresh one each start when not given.
    std::optional<std::uint64_t> seed;
    /// The local wall clock at the first frame; it then moves on with the frames.
    std::optional<engine::DateTime> now;
    /// Every frame lasts exactly 1/60 s of game time, however long the browser took (`step=1`).
    bool steppedFrames = false;
    /// With stepped frames, this many game frames run in each of the browser's frames (`burst=N`), so a
    /// test plays a long stretch of the game in a short time; only the last of them is drawn.
    int framesPerAnimationFrame = 1;
    /// The game stops after this many frames and the last one stays on the screen (`frames=N`).
    std::optional<std::int64_t> frameLimit;
    /// A script of player actions in the runner's language, played from the first frame (`script=TEXT`,
    /// the text escaped as an address escapes it); its `dump NAME` lines keep the dump for the page's hook.
    std::optional<std::string> scriptText;
    /// The stress street: this many zombies always running at the car (`crowd=N`).
    int crowd = 0;
};

struct WebOptionsResult {
    WebOptions options;
    /// One "?NAME=VALUE: what is wrong" for each parameter that was ignored.
    std::vector<std::string> problems;
};

/// Reads the address's query (with or without its leading '?'). An unknown name or a bad value is left out
/// and reported; the rest applies.
WebOptionsResult ParseWebOptions(std::string_view query);

}  // namespace webapp
