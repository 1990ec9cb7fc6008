#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AdsAnswer.h"
#include "engine/time/DateTime.h"

namespace cli {

/// The options of `undead-avenue-cli sim`. The names and meanings are a fixed interface: scenario tests
/// and tools rely on them.
struct SimOptions {
    std::optional<std::string> assetsDir;
    std::optional<std::string> dataDir;  // the preference store is DIR/prefs.json
    std::optional<std::string> balanceFile;
    std::uint64_t seed = 1;
    std::optional<engine::DateTime> now;  // local wall clock at the first frame
    int fps = 60;                         // frames per game second
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::string> script;  // a file, or "-" for standard input
    bool autoplay = false;
    std::optional<std::string> dump;  // a file, or "-" for standard output
    std::optional<std::string> report;
    /// A JSON-lines file of every game-bus event, with the frame it was raised in.
    std::optional<std::string> events;
    /// The value popups and messages shown join the event lines (needs `events`).
    bool popups = false;
    /// The phone whose safe area the interface is laid out for, by name (NotchPhone, CutoutLeft …); 0 = none.
    int device = 0;
    bool strict = false;
    bool quiet = false;
    /// The saves are synced to the disk as the games sync theirs; without it they are written for the run's
    /// own use, which a power cut may lose.
    bool sync = false;
    /// A WAV file of what the game's sound mixer plays over the run (mixed without a device, in step with
    /// the frames).
    std::optional<std::string> audioOut;
    /// What a video service answers every rewarded video, at the end of the frame that asked; without it the game
    /// has no video service and grants every video at once.
    std::optional<AdsAnswer> ads;

    /// The run's length in frames, when a limit was given.
    std::optional<std::int64_t> FrameLimit() const;
};

struct SimOptionsResult {
    std::optional<SimOptions> options;
    std::string error;  // set when options is empty
};

/// Parses the arguments that follow `sim`. Never throws; a bad argument gives an error text.
SimOptionsResult ParseSimOptions(const std::vector<std::string>& args);

extern const char* const SIM_USAGE;

/// The phones `--device` knows, by name, with their device numbers.
struct DeviceName {
    const char* name;
    int device;
};
extern const DeviceName SIM_DEVICES[6];

}  // namespace cli
