/*
 * Turns the arguments after sim into a SimOptions, or into an error text for the first problem
 * found. ParseSimOptions walks the list once: switches set a flag, and the other options take the
 * next argument as their value and check it where a form or range is required. Rules that tie two
 * options together are checked after the walk, so the order on the command line does not matter to
 * them. FrameLimit turns either kind of limit into a count of frames, used by the autoplay check
 * and by the run loop.
 */
#include "SimOptions.h"

#include "CommandLine.h"
#include "engine/app/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace cli {

const char* const SIM_USAGE =
    "usage: undead-avenue-cli sim [--assets DIR] [--data-dir DIR] [--balance FILE] [--seed N]\n"
    "                             [--now YYYY-MM-DDTHH:MM:SS] [--fps N] [--frames N | --seconds S]\n"
    "                             [--script FILE|-] [--autoplay] [--dump FILE] [--report FILE]\n"
    "                             [--events FILE [--popups]] [--device NAME] [--audio-out FILE.wav]\n"
    "                             [--ads watched|canceled|unavailable|error-load:CODE|error-display:CODE]\n"
    "                             [--strict] [--quiet] [--sync]\n"
    "devices: NotchPhone NotchPhoneMax CutoutLeft CutoutRight WideNotch TallPhone\n";

// Numbers start at 1 because 0 means no device, and the parser also uses 0 to tell that no name
// matched.
const DeviceName SIM_DEVICES[6] = {{"NotchPhone", 1},  {"NotchPhoneMax", 2}, {"CutoutLeft", 3},
                                   {"CutoutRight", 4}, {"WideNotch", 5},     {"TallPhone", 6}};

std::optional<std::int64_t> SimOptions::FrameLimit() const {
    if (frames) return *frames;
    // Rounded to the nearest frame: at 60 fps, 1.5 seconds give 90 frames and 0.01 seconds give 1
    // (from 0.6).
    if (seconds) return static_cast<std::int64_t>(std::llround(*seconds * fps));
    // No limit differs from a limit of 0: without one the run ends with its script, with 0 the run
    // loop plays no frame.
    return std::nullopt;
}

SimOptionsResult ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions o;
    auto fail = [](std::string message) { return SimOptionsResult{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop's own step then passes it. The next argument is
        // taken as it stands, also with a leading dash, which is how - reaches --script and
        // --dump.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--strict") {
            o.strict = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--sync") {
            o.sync = true;
        } else if (arg == "--popups") {
            o.popups = true;
        } else if (arg == "--assets" || arg == "--data-dir" || arg == "--balance" || arg == "--seed" ||
                   arg == "--now" || arg == "--fps" || arg == "--frames" || arg == "--seconds" || arg == "--script" ||
                   arg == "--dump" || arg == "--report" || arg == "--device" || arg == "--events" ||
                   arg == "--audio-out" || arg == "--ads") {
            if (!value(v)) return fail(arg + " needs a value");
            if (arg == "--assets") {
                o.assetsDir = v;
            } else if (arg == "--data-dir") {
                o.dataDir = v;
            } else if (arg == "--balance") {
                o.balanceFile = v;
            } else if (arg == "--script") {
                o.script = v;
            } else if (arg == "--dump") {
                o.dump = v;
            } else if (arg == "--report") {
                o.report = v;
            } else if (arg == "--events") {
                o.events = v;
            } else if (arg == "--audio-out") {
                // The sound needs a real file name, although - stands for standard output with
                // --dump.
                if (v.empty() || v == "-") return fail("--audio-out needs a file name");
                o.audioOut = v;
            } else if (arg == "--ads") {
                o.ads = AdsAnswer::Parse(v);
                if (!o.ads)
                    return fail(
                        "--ads takes watched, canceled, unavailable, error-load:CODE or error-display:CODE, not '" + v +
                        "'");
            } else if (arg == "--device") {
                // Cleared first, so an unknown name after an earlier valid --device is refused
                // instead of keeping the earlier phone.
                o.device = 0;
                for (const DeviceName& d : SIM_DEVICES) {
                    if (v == d.name) o.device = d.device;
                }
                if (o.device == 0) return fail("unknown --device '" + v + "' (see the list below)");
            } else if (arg == "--seed") {
                if (!ParseUnsignedNumber(v, o.seed)) return fail("--seed takes a whole number from 0, not '" + v + "'");
            } else if (arg == "--now") {
                o.now = engine::DateTime::ParseIso(v);
                if (!o.now) return fail("--now takes a local time YYYY-MM-DDTHH:MM:SS, not '" + v + "'");
            } else if (arg == "--fps") {
                std::int64_t fps = 0;
                // Checked in 64 bits before the narrowing to int. Zero is refused because the
                // runner divides by the frame rate.
                if (!ParseWholeNumber(v, fps) || fps < 1 || fps > engine::Script::MAX_FPS) {
                    return fail("--fps takes a whole number from 1 to 1000, not '" + v + "'");
                }
                o.fps = static_cast<int>(fps);
            } else if (arg == "--frames") {
                std::int64_t frames = 0;
                if (!ParseWholeNumber(v, frames) || frames < 0)
                    return fail("--frames takes a whole number from 0, not '" + v + "'");
                if (frames > engine::Script::MAX_FRAMES)
                    return fail("--frames takes at most " + std::to_string(engine::Script::MAX_FRAMES) +
                                " (seven game days at the highest --fps), not '" + v + "'");
                o.frames = frames;
            } else if (arg == "--seconds") {
                double seconds = 0;
                if (!ParseFiniteNumber(v, seconds) || seconds < 0)
                    return fail("--seconds takes a number from 0, not '" + v + "'");
                // The bound also keeps seconds times fps within the 64 bits FrameLimit rounds to.
                if (seconds > engine::Script::MAX_SECONDS)
                    return fail("--seconds takes at most " +
                                std::to_string(static_cast<int>(engine::Script::MAX_SECONDS)) +
                                " (seven game days), not '" + v + "'");
                o.seconds = seconds;
            }
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Either one sets the length by itself, and FrameLimit would silently prefer --frames.
    if (o.frames && o.seconds) return fail("--frames and --seconds cannot be given together");
    // Autoplay plays the frames a script leaves over, and without a limit the run stops where the
    // script ends, leaving none. A limit of 0 passes this check.
    if (o.autoplay && !o.FrameLimit()) return fail("--autoplay needs a limit (--frames or --seconds)");
    if (o.popups && !o.events) return fail("--popups needs --events FILE: the popups are written among its lines");
    return SimOptionsResult{std::move(o), {}};
}

}  // namespace cli
