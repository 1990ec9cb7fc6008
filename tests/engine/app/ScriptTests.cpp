/*
 * Checks the text language that drives a game run and the player that carries it out.
 * Script::Parse turns text into commands that remember their line, or fails with a message naming
 * file and line. ScriptPlayer then walks the commands and calls a host for frames, clock changes,
 * dumps, saves and quitting. RecordingHost stands in for the game and writes those calls down as
 * short strings, so a whole run can be compared with one expected text.
 */
#include "engine/app/Script.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"

namespace script_test {

using engine::InputEvent;
using engine::Script;
using engine::ScriptCommand;

TEST(Script, EveryCommandParsesWithCommentsAndBlankLines) {
    // The sample also covers a trailing comment, a blank line and a Windows line ending after
    // "press".
    const char* text =
        "# a whole game in a few lines\n"
        "wait 1.5\n"
        "frames 3   # trailing comment\n"
        "\n"
        "press 540 960\r\n"
        "move 10.5 20\n"
        "release\n"
        "tap 1 2\n"
        "hold 3 4 0.5\n"
        "swipe 1 2 3 4 0.25\n"
        "key F11\n"
        "focus off\n"
        "advance-clock -3600\n"
        "click ItemsWindow/ItemUI[2]/Buy\n"
        "dump out.json\n"
        "save\n"
        "quit";
    std::string error;
    auto script = Script::Parse(text, "play.txt", &error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    // Seventeen lines less the comment line and the blank one leave 15 commands.
    ASSERT_EQ(c.size(), 15u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].count, 3);
    EXPECT_EQ(c[2].line, 5);
    EXPECT_FLOAT_EQ(c[3].from.x, 10.5f);
    EXPECT_EQ(c[7].to.y, 4.0f);
    EXPECT_EQ(c[8].key, engine::Key::F11);
    EXPECT_FALSE(c[9].on);
    // The clock may go backwards, so a negative number is accepted here, while "wait -1" is an
    // error.
    EXPECT_DOUBLE_EQ(c[10].seconds, -3600.0);
    EXPECT_EQ(c[11].text, "ItemsWindow/ItemUI[2]/Buy");
    EXPECT_EQ(c[14].kind, ScriptCommand::Kind::Quit);
    EXPECT_EQ(c[14].line, 17);
}

TEST(Script, ABadLineIsReportedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3", "s.txt:2: unknown command 'jump'"},
        {"wait", "s.txt:1: expected 'wait SECONDS'"},
        {"wait -1", "s.txt:1: wait takes seconds from 0, not '-1'"},
        {"wait nan", "s.txt:1: wait takes seconds from 0, not 'nan'"},
        {"frames 2.5", "s.txt:1: frames takes a whole number from 0, not '2.5'"},
        {"tap 1", "s.txt:1: expected 'tap X Y'"},
        {"tap 1 y", "s.txt:1: expected 'tap X Y'"},
        {"hold 1 2 -1", "s.txt:1: expected 'hold X Y SECONDS'"},
        {"swipe 1 2 3 4", "s.txt:1: expected 'swipe X1 Y1 X2 Y2 SECONDS'"},
        {"key Q", "s.txt:1: unknown key 'Q' (P S H T F1 F2 F11 F12 Escape)"},
        {"focus maybe", "s.txt:1: expected 'focus off|on'"},
        {"\n\n  release now", "s.txt:3: expected 'release'"},
        {"click", "s.txt:1: expected 'click NAME'"},
        {"advance-clock soon", "s.txt:1: advance-clock takes seconds, not 'soon'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// Records what the player asks of its host, frame by frame.
class RecordingHost final : public engine::IScriptHost {
public:
    // Writes a frame as one string of codes, each ended by a comma: D and M with the x position
    // cut to a whole number, U, K with the key name, and F1 or F0 for focus. Events keep their
    // order, so a press at x 3 and a move to x 4 in one frame give "D3,M4,".
    void RunFrame(const std::vector<InputEvent>& events) override {
        std::string frame;
        for (const InputEvent& e : events) {
            switch (e.type) {
                case InputEvent::Type::PointerDown:
                    frame += "D" + std::to_string(static_cast<int>(e.position.x)) + ",";
                    break;
                case InputEvent::Type::PointerMove:
                    frame += "M" + std::to_string(static_cast<int>(e.position.x)) + ",";
                    break;
                case InputEvent::Type::PointerUp:
                    frame += "U,";
                    break;
                case InputEvent::Type::KeyDown:
                    frame += std::string("K") + engine::KeyName(e.key) + ",";
                    break;
                case InputEvent::Type::Focus:
                    frame += e.focused ? "F1," : "F0,";
                    break;
            }
        }
        // A frame without events still leaves a mark, so idle frames can be counted in the
        // expected text.
        frames.push_back(frame.empty() ? "-" : frame);
    }
    void AdvanceClock(double seconds) override { calls += "clock" + std::to_string(static_cast<int>(seconds)) + ";"; }
    // Knows a single element, "Button" at (500, 600); other paths give no position and lead the
    // player to its error path.
    std::optional<engine::Vector2> FindElement(std::string_view path) override {
        if (path == "Button") return engine::Vector2(500, 600);
        return std::nullopt;
    }
    // The number after @ is how many frames had run by then, which pins the call between two
    // frames.
    void Dump(const std::string& file) override { calls += "dump:" + file + "@" + std::to_string(frames.size()) + ";"; }
    void Save() override { calls += "save@" + std::to_string(frames.size()) + ";"; }
    void Quit() override { calls += "quit@" + std::to_string(frames.size()) + ";"; }

    std::vector<std::string> frames;
    std::string calls;
};

// Parses the text, plays it to the end against the host and returns the frames joined with a bar
// after each, so "D7,|U,|" is two frames. The host keeps its other calls for the caller to
// inspect.
std::string Play(const char* text, int fps, RecordingHost& host, bool* quit = nullptr) {
    std::string error;
    auto script = Script::Parse(text, "s.txt", &error);
    EXPECT_TRUE(script) << error;
    engine::ScriptPlayer player(*script, fps, host);
    // The player does its work inside the condition; it returns false once no frame is left to
    // run.
    while (player.RunNextFrame()) {
    }
    if (quit != nullptr) *quit = player.QuitRequested();
    std::string joined;
    for (const std::string& f : host.frames)
        joined += f + "|";
    return joined;
}

TEST(ScriptPlayer, CommandsTakeTheirFramesAndInstantInputLandsInTheNextFrame) {
    struct Case {
        const char* script;
        int fps;
        const char* frames;
    };
    // Seconds become frames through the rate: 0.05 s at 60 gives 3, 0.5 s at 10 gives 5, and 0.02
    // s, or 1.2 frames, gives 1. A hold of 3 frames counts the press frame, so two idle frames
    // follow before the release; a swipe presses first, then spreads its 3 moves over x 10, 20 and
    // 30. Press, move, release, key and focus take no frame and wait for the next one, so "press"
    // and the following "tap" share theirs.
    const Case cases[] = {
        {"wait 0.05", 60, "-|-|-|"},
        {"wait 0.5", 10, "-|-|-|-|-|"},
        {"wait 0\nframes 0", 60, ""},
        {"frames 2", 60, "-|-|"},
        {"tap 7 8", 60, "D7,|U,|"},
        {"hold 5 5 0.05", 60, "D5,|-|-|U,|"},
        {"hold 5 5 0", 60, "D5,U,|"},
        {"swipe 0 0 30 0 0.05", 60, "D0,|M10,|M20,|M30,|U,|"},
        {"press 3 3\nmove 4 4\nframes 1\nrelease\nframes 1", 60, "D3,M4,|U,|"},
        {"key P\nkey S\nwait 0.02", 60, "KP,KS,|"},
        {"focus off\nframes 1\nfocus on\nframes 1", 60, "F0,|F1,|"},
        {"click Button", 60, "D500,|U,|"},
        {"press 1 1\ntap 2 2", 60, "D1,D2,|U,|"},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        EXPECT_EQ(Play(c.script, c.fps, host), c.frames) << c.script;
    }
}

TEST(ScriptPlayer, ClockDumpSaveAndQuitRunBetweenFrames) {
    RecordingHost host;
    bool quit = false;
    const std::string frames =
        Play("frames 1\nadvance-clock 7200\nsave\ndump a.json\nframes 1\nquit\nframes 5", 60, host, &quit);
    // Two frames come from the two "frames 1" lines; the "frames 5" after quit is never reached.
    EXPECT_EQ(frames, "-|-|");
    EXPECT_EQ(host.calls, "clock7200;save@1;dump:a.json@1;quit@2;");
    EXPECT_TRUE(quit);
}

TEST(ScriptPlayer, AClickOnAMissingElementIsLoggedAndTheRunGoesOn) {
    engine::CapturingLogSink log;
    // Captures the log while in scope. It is declared after the sink it points to, so it is
    // destroyed first.
    engine::ScopedLogSink scope(log);
    RecordingHost host;
    // The failed click still takes the two frames that a click needs, now idle, so the later tap
    // falls on the same frames as it would after a successful click.
    EXPECT_EQ(Play("frames 1\nclick Nowhere/Button\ntap 9 9", 60, host), "-|-|-|D9,|U,|");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "s.txt:2: no active element Nowhere/Button"));
}

}  // namespace script_test
