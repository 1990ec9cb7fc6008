/*
 * Turns the desktop game's command line into a set of options or a single error message, and works
 * out where saves go by default. ParseDesktopOptions walks the arguments once, stops at the first
 * bad one, and checks rules between options only after the walk, so their order does not matter.
 * The small parsers above it write their results only through out parameters and report success as
 * a bool. DesktopMain runs the parse first and asks for the default folder only when no other data
 * folder was chosen.
 */
#include "DesktopOptions.h"

#include "undead-avenue-cli/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace desktop {

// DesktopMain prints this text as it stands, so the last line must keep its own line break.
const char* const DESKTOP_USAGE =
    "usage: undead-avenue [--assets DIR] [--data-dir DIR] [--window WxH] [--fullscreen] [--fps-report]\n"
    "                     [--quiet] [--seed N] [--now YYYY-MM-DDTHH:MM:SS] [--script FILE]\n"
    "                     [--screenshot FILE.png --after SECONDS] [--audio-out FILE.wav]\n";

namespace desktop_options_detail {

// The error messages for --window and --after spell out these limits as 16384 and 86400, so they
// have to change together.
constexpr int MAX_WINDOW_SIDE = 16384;
constexpr double MAX_AFTER_SECONDS = 24.0 * 3600.0;

// Requiring a leading digit shuts out the spaces and signs that strtoll would skip. Clearing errno
// first lets a nonzero value afterwards mean overflow, and comparing the end pointer refuses
// trailing text such as "720px".
bool ParseSide(const std::string& text, int& out) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v < 1 || v > MAX_WINDOW_SIDE) return false;
    out = static_cast<int>(v);
    return true;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because the
// second half is not all digits. The width may already be written when the height fails, so
// callers must drop both on false.
bool ParseWindow(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseSide(text.substr(0, x), width) && ParseSide(text.substr(x + 1), height);
}

bool ParseSeconds(const std::string& text, double& out) {
    double v = 0.0;
    if (!cli::ParseFiniteNumber(text, v) || v < 0.0 || v > MAX_AFTER_SECONDS) return false;
    out = v;
    return true;
}

}  // namespace desktop_options_detail

DesktopOptionsResult ParseDesktopOptions(const std::vector<std::string>& args) {
    namespace d = desktop_options_detail;
    DesktopOptions o;
    // Kept apart from the seconds because zero is a valid --after value and could not show whether
    // the option was given.
    bool afterGiven = false;
    auto fail = [](std::string message) { return DesktopOptionsResult{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--fps-report") {
            o.fpsReport = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--assets" || arg == "--data-dir" || arg == "--window" || arg == "--seed" || arg == "--now" ||
                   arg == "--script" || arg == "--screenshot" || arg == "--after" || arg == "--audio-out") {
            if (i + 1 >= args.size()) return fail(arg + " needs a value");
            // The next argument is taken whatever it looks like, so "--assets --quiet" names a
            // folder called --quiet. The reference arg still points at the option's name after the
            // index moves.
            const std::string& v = args[++i];
            if (arg == "--assets") {
                o.assetsDir = v;
            } else if (arg == "--data-dir") {
                // DesktopMain reads an empty data folder as none given, so letting one through
                // would quietly select another folder.
                if (v.empty()) return fail("--data-dir needs a folder");
                o.dataDir = v;
            } else if (arg == "--script") {
                o.script = v;
            } else if (arg == "--screenshot") {
                if (v.empty()) return fail("--screenshot needs a file name");
                o.screenshot = v;
            } else if (arg == "--audio-out") {
                if (v.empty()) return fail("--audio-out needs a file name");
                o.audioOut = v;
            } else if (arg == "--window") {
                if (!d::ParseWindow(v, o.windowWidth, o.windowHeight)) {
                    return fail("--window takes WIDTHxHEIGHT in pixels from 1 to 16384, not '" + v + "'");
                }
            } else if (arg == "--seed") {
                std::uint64_t seed = 0;
                if (!cli::ParseUnsignedNumber(v, seed))
                    return fail("--seed takes a whole number from 0, not '" + v + "'");
                o.seed = seed;
            } else if (arg == "--now") {
                o.now = engine::DateTime::ParseIso(v);
                if (!o.now) return fail("--now takes a local time YYYY-MM-DDTHH:MM:SS, not '" + v + "'");
            } else {
                if (!d::ParseSeconds(v, o.afterSeconds)) {
                    return fail("--after takes a number of seconds from 0 to 86400, not '" + v + "'");
                }
                afterGiven = true;
            }
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Help skips the pairing checks below, yet an unknown option or bad value anywhere on the line
    // has already failed by now.
    if (o.help) return DesktopOptionsResult{std::move(o), {}};
    if (o.screenshot && !afterGiven) return fail("--screenshot needs --after SECONDS");
    if (afterGiven && !o.screenshot) return fail("--after goes with --screenshot FILE");
    return DesktopOptionsResult{std::move(o), {}};
}

// Either argument may be null, as getenv returns for an unset variable. "/data" and "/data/" both
// give "/data/undead-avenue". An empty result means no folder was found, and DesktopMain then asks
// for --data-dir.
std::string DefaultDataDir(const char* xdgDataHome, const char* home) {
    // The data-home variable counts only as an absolute path; anything else is to be ignored.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        std::string dir = xdgDataHome;
        if (dir.back() != '/') dir += '/';
        return dir + "undead-avenue";
    }
    if (home != nullptr && home[0] != '\0') {
        std::string dir = home;
        if (dir.back() != '/') dir += '/';
        return dir + ".local/share/undead-avenue";
    }
    return {};
}

}  // namespace desktop
