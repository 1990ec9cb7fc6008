/*
 * Turns the text of a script into a list of commands, at most one per line. Script::Parse cuts the
 * text into lines, drops what follows a '#' and splits the rest into words; ParseLine then finds
 * the first word in SHAPES, checks the number of arguments and converts them as that kind of
 * command needs. The first bad line ends the parse with no script at all and a message naming the
 * file and line.
 */
#include "engine/app/Script.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// The words are views into the line, so the script's text must outlive them. Runs of spaces and
// tabs give no empty words, and a blank line gives an empty list.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The copy gives strtod the terminating zero that a view lacks. The whole word must be used up, so
// "1.5s" fails, and so do "inf" and "nan"; on failure `out` is left alone.
bool ReadNumber(std::string_view word, double& out) {
    const std::string text(word);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

/// The longest time a command may take, about 31 years of game time: longer than any run, and its frames
/// fit a 64-bit count at any frame rate.
constexpr double MAX_SECONDS = 1e9;

/// A pixel coordinate: a number a float holds.
bool ReadCoordinate(std::string_view word, float& out) {
    double v = 0.0;
    // The range is checked before the cast, because converting a double too large for a float is
    // undefined.
    if (!ReadNumber(word, v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadCount(std::string_view word, std::int64_t& out) {
    // Twelve digits reach at most 999999999999, so the sum below cannot overflow 64 bits.
    if (word.empty() || word.size() > 12) return false;
    std::int64_t v = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// One row of the command table. `usage` is quoted in error messages, and `arguments` does not
// count the command word itself.
struct CommandShape {
    const char* name;
    ScriptCommand::Kind kind;
    const char* usage;
    std::size_t arguments;
};

// A new command needs a row here and a case in ParseLine's switch; with the row alone it would be
// accepted and its arguments never read.
constexpr CommandShape SHAPES[] = {
    {"wait", ScriptCommand::Kind::Wait, "wait SECONDS", 1},
    {"frames", ScriptCommand::Kind::Frames, "frames N", 1},
    {"press", ScriptCommand::Kind::Press, "press X Y", 2},
    {"move", ScriptCommand::Kind::Move, "move X Y", 2},
    {"release", ScriptCommand::Kind::Release, "release", 0},
    {"tap", ScriptCommand::Kind::Tap, "tap X Y", 2},
    {"hold", ScriptCommand::Kind::Hold, "hold X Y SECONDS", 3},
    {"swipe", ScriptCommand::Kind::Swipe, "swipe X1 Y1 X2 Y2 SECONDS", 5},
    {"key", ScriptCommand::Kind::Key, "key NAME (P S H T F1 F2 F11 F12 Escape)", 1},
    {"focus", ScriptCommand::Kind::Focus, "focus off|on", 1},
    {"advance-clock", ScriptCommand::Kind::AdvanceClock, "advance-clock SECONDS", 1},
    {"click", ScriptCommand::Kind::Click, "click NAME", 1},
    {"dump", ScriptCommand::Kind::Dump, "dump FILE", 1},
    {"save", ScriptCommand::Kind::Save, "save", 0},
    {"quit", ScriptCommand::Kind::Quit, "quit", 0},
};

// Parses one non-empty line; returns the problem, or an empty text when the line is good.
std::string ParseLine(const std::vector<std::string_view>& words, ScriptCommand& command) {
    const CommandShape* shape = nullptr;
    for (const CommandShape& s : SHAPES) {
        if (words[0] == s.name) shape = &s;
    }
    if (shape == nullptr) return "unknown command '" + std::string(words[0]) + "'";
    // The exact count is what lets the cases below index `words` without checks: "tap 10 20" has
    // three words, so 3 - 1 matches its 2 arguments.
    if (words.size() - 1 != shape->arguments) return "expected '" + std::string(shape->usage) + "'";
    command.kind = shape->kind;

    auto number = [&](std::size_t i, double& out) { return ReadNumber(words[i], out); };
    // Reads two words, i and i + 1. A bad y may leave x already written, which does no harm as
    // Parse drops the failed command.
    auto point = [&](std::size_t i, Vector2& out) {
        return ReadCoordinate(words[i], out.x) && ReadCoordinate(words[i + 1], out.y);
    };
    double s = 0;
    const std::string bad = "expected '" + std::string(shape->usage) + "'";
    const auto tooLong = [&](std::size_t i) {
        return std::string(shape->name) + " takes at most 1000000000 seconds, not '" + std::string(words[i]) + "'";
    };
    switch (shape->kind) {
        case ScriptCommand::Kind::Wait:
            if (!number(1, s) || s < 0) return "wait takes seconds from 0, not '" + std::string(words[1]) + "'";
            if (s > MAX_SECONDS) return tooLong(1);
            command.seconds = s;
            break;
        case ScriptCommand::Kind::Frames:
            if (!ReadCount(words[1], command.count)) {
                return "frames takes a whole number from 0, not '" + std::string(words[1]) + "'";
            }
            break;
        case ScriptCommand::Kind::Press:
        case ScriptCommand::Kind::Move:
        case ScriptCommand::Kind::Tap:
            if (!point(1, command.from)) return bad;
            break;
        case ScriptCommand::Kind::Hold:
            if (!point(1, command.from) || !number(3, s) || s < 0) return bad;
            if (s > MAX_SECONDS) return tooLong(3);
            command.seconds = s;
            break;
        case ScriptCommand::Kind::Swipe:
            // Words 1 and 2 are the start, 3 and 4 the end, and 5 the duration, as in "swipe 0 0
            // 100 50 0.5".
            if (!point(1, command.from) || !point(3, command.to) || !number(5, s) || s < 0) return bad;
            if (s > MAX_SECONDS) return tooLong(5);
            command.seconds = s;
            break;
        case ScriptCommand::Kind::Key: {
            auto key = KeyFromName(words[1]);
            if (!key) return "unknown key '" + std::string(words[1]) + "' (P S H T F1 F2 F11 F12 Escape)";
            command.key = *key;
            break;
        }
        case ScriptCommand::Kind::Focus:
            if (words[1] != "on" && words[1] != "off") return bad;
            command.on = words[1] == "on";
            break;
        case ScriptCommand::Kind::AdvanceClock:
            // Takes any finite number, negative ones included, unlike the durations above.
            if (!number(1, s)) return "advance-clock takes seconds, not '" + std::string(words[1]) + "'";
            command.seconds = s;
            break;
        case ScriptCommand::Kind::Click:
        case ScriptCommand::Kind::Dump:
            // Copied into the command because the words only point into the script's text.
            command.text = std::string(words[1]);
            break;
        case ScriptCommand::Kind::Release:
        case ScriptCommand::Kind::Save:
        case ScriptCommand::Kind::Quit:
            break;
    }
    return {};
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, std::string_view fileName, std::string* error) {
    Script script;
    script._fileName = std::string(fileName);
    int lineNumber = 0;
    std::size_t pos = 0;
    // The position may equal the size, so empty text or a final newline gives one last empty line,
    // which ends the loop below.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // SplitWords does not treat '\r' as a blank, so with Windows line endings it would stick
        // to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A '#' cuts the line even inside a word: "click a#b" becomes "click a".
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = SplitWords(line);
        if (words.empty()) {
            // Blank and comment lines give no command but have been counted, so reported line
            // numbers match the file.
            if (end == text.size()) break;
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        const std::string problem = ParseLine(words, command);
        if (!problem.empty()) {
            if (error != nullptr) *error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        script._commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace engine
