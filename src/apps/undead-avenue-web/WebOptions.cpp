/*
 * Turns the query of the page's address into the game's web options, collecting complaints instead
 * of stopping at them. ParseWebOptions cuts the query at '&', then each piece at its first '=',
 * and only then passes both halves through Unescape, so an escaped separator stays part of its
 * value. A chain of name tests then fills the options or adds a problem. The page's main prints
 * the problems and starts the game with the options.
 */
#include "WebOptions.h"

#include <cstdlib>

#include "undead-avenue-cli/CommandLine.h"

namespace webapp {

namespace web_options_detail {

// Undoes the address's percent escapes and '+' for a space; a broken escape is kept as it stands.
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // A literal plus has to arrive as %2B: its decoded character goes straight to the
            // output and is not looked at again.
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size()) {
            // The two characters are copied because strtol needs a terminated string. For %3A it
            // yields 58, a colon, and stops after both; for %zz it stops at the start, so only the
            // '%' is kept and the loop goes on with the first z.
            const std::string hex(text.substr(i + 1, 2));
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                out.push_back(static_cast<char>(value));
                i += 2;
            } else {
                out.push_back(c);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace web_options_detail

WebOptionsResult ParseWebOptions(std::string_view query) {
    namespace d = web_options_detail;
    WebOptionsResult result;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        const std::string name = d::Unescape(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string{} : d::Unescape(pair.substr(eq + 1));
        auto fail = [&](const std::string& why) { result.problems.push_back("?" + name + "=" + value + ": " + why); };
        if (name == "seed") {
            std::uint64_t seed = 0;
            if (cli::ParseUnsignedNumber(value, seed)) {
                result.options.seed = seed;
            } else {
                fail("the seed is a whole number from 0");
            }
        } else if (name == "now") {
            result.options.now = engine::DateTime::ParseIso(value);
            if (!result.options.now) fail("the clock is a local time YYYY-MM-DDTHH:MM:SS");
        } else if (name == "step") {
            // A bare ?step counts as on, and step=0 is accepted without changing anything.
            if (value == "1" || value.empty()) {
                result.options.steppedFrames = true;
            } else if (value != "0") {
                fail("step is 0 or 1");
            }
        } else if (name == "frames") {
            std::uint64_t frames = 0;
            // The bound of 2 to the 40th keeps the cast to a signed 64-bit count in range; larger
            // values are reported, not clamped.
            if (cli::ParseUnsignedNumber(value, frames) && frames > 0 && frames < (1ull << 40)) {
                result.options.frameLimit = static_cast<std::int64_t>(frames);
            } else {
                fail("frames is a whole number from 1");
            }
        } else if (name == "burst") {
            std::uint64_t burst = 0;
            if (cli::ParseUnsignedNumber(value, burst) && burst >= 1 && burst <= 100) {
                result.options.framesPerAnimationFrame = static_cast<int>(burst);
            } else {
                fail("burst is a whole number from 1 to 100");
            }
        } else if (name == "crowd") {
            std::uint64_t crowd = 0;
            if (cli::ParseUnsignedNumber(value, crowd) && crowd <= 1000) {
                result.options.crowd = static_cast<int>(crowd);
            } else {
                fail("crowd is a whole number from 0 to 1000");
            }
        } else if (name == "script") {
            // Stored unparsed: main parses it, and a script that fails there is not played.
            result.options.scriptText = value;
        } else {
            fail("not a setting of the game");
        }
    }
    return result;
}

}  // namespace webapp
