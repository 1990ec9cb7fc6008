/*
 * Prints one amount or one span of time as the game writes it, without running the game. The
 * arguments are first sorted into options and plain words, then the words are checked against the
 * chosen form, and only then is the assets folder read through GameTexts. A refused argument or a
 * missing folder gives 2, a localization that does not load gives 1. The text goes to standard
 * output, errors to standard error.
 */
#include "FormatCommand.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "CommandLine.h"
#include "GameTexts.h"

namespace cli {

const char* const FORMAT_USAGE =
    "usage: undead-avenue-cli format number VALUE [--assets DIR]\n"
    "       undead-avenue-cli format time SECONDS PARTS [--assets DIR]\n"
    "  prints an amount as the HUD shows it (1500 -> 1.50K), or a time as the game writes it with at most\n"
    "  PARTS parts, 0 for all (3661 2 -> 1h 1m), in the language of a new game.\n";

int FormatMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir) {
    // The tools build as one unit: these names stay inside the command.
    constexpr int done = 0;
    constexpr int dataError = 1;
    constexpr int badArguments = 2;
    // The game's time texts count whole seconds in 32 bits; four parts are days, hours, minutes, seconds.
    constexpr double maxSeconds = 2147483647.0;
    constexpr std::int64_t maxParts = 4;
    const auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "undead-avenue-cli format: %s\n%s", why.c_str(), FORMAT_USAGE);
        return badArguments;
    };

    std::string assetsDir = defaultAssetsDir;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes effect as soon as it is reached: what follows is not looked at, but a bad option
        // before it is still refused.
        if (arg == "--help" || arg == "-h") {
            std::fputs(FORMAT_USAGE, stdout);
            return done;
        }
        if (arg == "--assets") {
            if (i + 1 >= args.size()) return refuse("--assets needs a value");
            // Steps over the folder name so that the loop does not take it for a word; when the
            // option is repeated, the last folder counts.
            assetsDir = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9') && arg[1] != '.') {
            // A dash before a digit or a point marks a negative number, so -5 and -.5 stay words
            // while -x and --foo end here.
            return refuse("unknown option '" + arg + "'");
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) return refuse("say what to format: number or time");

    double value = 0.0;
    std::int64_t parts = 0;
    if (words[0] == "number") {
        if (words.size() != 2) return refuse("format number takes one VALUE");
        if (!ParseFiniteNumber(words[1], value)) return refuse("VALUE must be a finite number, not '" + words[1] + "'");
    } else if (words[0] == "time") {
        if (words.size() != 3) return refuse("format time takes SECONDS and PARTS");
        // A word such as -5 gets past the option check above and is refused here, since a span of
        // time cannot be negative.
        if (!ParseFiniteNumber(words[1], value) || value < 0.0 || value > maxSeconds)
            return refuse("SECONDS must be a number from 0 to 2147483647, not '" + words[1] + "'");
        if (!ParseWholeNumber(words[2], parts) || parts < 0 || parts > maxParts)
            return refuse("PARTS must be a whole number from 0 to 4, not '" + words[2] + "'");
    } else {
        return refuse("unknown form '" + words[0] + "' (number or time)");
    }

    std::error_code ec;
    // With an error code, a failed lookup gives false instead of throwing.
    if (!std::filesystem::is_directory(assetsDir, ec)) {
        std::fprintf(stderr, "undead-avenue-cli: no assets folder at %s (use --assets DIR)\n", assetsDir.c_str());
        return badArguments;
    }
    std::string error;
    std::unique_ptr<GameTexts> texts = GameTexts::Load(assetsDir, &error);
    if (!texts) {
        std::fprintf(stderr, "undead-avenue-cli: %s\n", error.c_str());
        return dataError;
    }
    const std::string text = words[0] == "number" ? texts->Number(value) : texts->Time(value, static_cast<int>(parts));
    std::fputs((text + "\n").c_str(), stdout);
    return done;
}

}  // namespace cli
