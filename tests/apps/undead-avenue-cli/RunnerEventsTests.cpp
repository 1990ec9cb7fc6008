// The runner's event log: `--events FILE` writes every game-bus event as a JSON line with its frame, and
// `--popups` adds the value popups and messages the game put on screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/RunnerKit.h"
#include "game/state/GameSave.h"
#include "undead-avenue-cli/GameTexts.h"

namespace runner_events_test {

using namespace runner_kit;

std::vector<engine::JsonValue> LinesWith(const std::vector<engine::JsonValue>& lines, const char* key) {
    std::vector<engine::JsonValue> kept;
    for (const engine::JsonValue& line : lines) {
        if (line.Find(key) != nullptr) kept.push_back(line);
    }
    return kept;
}

TEST(RunnerEvents, EveryBusEventIsALineWithItsArgumentsAndTheFrameItWasRaisedIn) {
    // The money key pays 1e19 in the frame after it, and each payment is announced on the bus.
    TempDir dir;
    Write(dir.File("s.txt"), "wait 1\nkey S\nframes 1\nkey S\nframes 3\n");
    ASSERT_EQ(Sim({"--script", dir.File("s.txt"), "--data-dir", dir.File("data"), "--events", dir.File("e.jsonl"),
                   "--dump", dir.File("d.json")}),
              0);
    const std::vector<engine::JsonValue> lines = ReadJsonLines(dir.File("e.jsonl"));
    struct Expected {
        std::int64_t frame;
        const char* event;
        double amount;
    };
    const Expected expected[] = {{61, "CollectSoft", 1e19}, {62, "CollectSoft", 1e19}};
    ASSERT_EQ(lines.size(), std::size(expected)) << Read(dir.File("e.jsonl"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Find("frame")->AsInt(), expected[i].frame) << i;
        EXPECT_EQ(lines[i].Find("event")->AsString(), expected[i].event) << i;
        const engine::JsonValue::Array& args = lines[i].Find("args")->AsArray();
        ASSERT_EQ(args.size(), 1u) << i;
        EXPECT_EQ(args[0].AsDouble(), expected[i].amount) << i;
    }
    EXPECT_EQ(ReadJson(dir.File("d.json")).Find("game")->Find("soft")->AsDouble(), 2e19);
}

TEST(RunnerEvents, PopupsOnlyAddLinesAndEachKillShowsWhatItPaidOnScreen) {
    // The same autoplayed half minute with and without the popups: the events are the same lines.
    TempDir dir;
    const std::vector<std::string> run = {"--seconds", "30", "--autoplay"};
    std::vector<std::string> plain = run;
    plain.insert(plain.end(), {"--data-dir", dir.File("a"), "--events", dir.File("plain.jsonl")});
    std::vector<std::string> popups = run;
    popups.insert(popups.end(), {"--data-dir", dir.File("b"), "--events", dir.File("popups.jsonl"), "--popups"});
    ASSERT_EQ(Sim(plain), 0);
    ASSERT_EQ(Sim(popups), 0);

    const std::vector<engine::JsonValue> withPopups = ReadJsonLines(dir.File("popups.jsonl"));
    const std::vector<engine::JsonValue> events = ReadJsonLines(dir.File("plain.jsonl"));
    EXPECT_TRUE(LinesWith(events, "popup").empty());
    EXPECT_EQ(LinesWith(withPopups, "event"), events);

    // A kill shows "+pay" where it happened, then pays it; this early every pay is below a thousand, so
    // the popup writes the amount plainly.
    int kills = 0;
    for (std::size_t i = 0; i < withPopups.size(); ++i) {
        const engine::JsonValue& line = withPopups[i];
        if (line.Find("popup") == nullptr || line.Find("popup")->AsString() != "Soft") continue;
        ++kills;
        const std::string text = line.Find("text")->AsString();
        ASSERT_TRUE(i + 1 < withPopups.size()) << text;
        const engine::JsonValue& paid = withPopups[i + 1];
        ASSERT_NE(paid.Find("event"), nullptr) << text;
        EXPECT_EQ(paid.Find("event")->AsString(), "CollectSoft");
        EXPECT_EQ(paid.Find("frame")->AsInt(), line.Find("frame")->AsInt());
        const double amount = paid.Find("args")->AsArray().at(0).AsDouble();
        ASSERT_LT(amount, 1000.0);
        ASSERT_EQ(text.substr(0, 1), "+");
        EXPECT_EQ(std::strtod(text.c_str() + 1, nullptr), amount) << text;
        const double x = line.Find("x")->AsDouble();
        const double y = line.Find("y")->AsDouble();
        EXPECT_TRUE(x >= 0.0 && x <= 1080.0 && y >= 0.0 && y <= 1920.0) << x << ", " << y;
    }
    EXPECT_GT(kills, 0);
}

TEST(RunnerEvents, AMessageOnScreenIsALineWithTheTextThePlayerReads) {
    // A damaged preference file starts a new game and tells the player so.
    TempDir dir;
    fs::create_directories(dir.File("data"));
    Write(dir.File("data/prefs.json"), "{\"city_snapshot\": tru");
    ASSERT_EQ(Sim({"--seconds", "1", "--data-dir", dir.File("data"), "--events", dir.File("e.jsonl"), "--popups"}), 0);
    const std::vector<engine::JsonValue> messages = LinesWith(ReadJsonLines(dir.File("e.jsonl")), "popup");
    ASSERT_EQ(messages.size(), 1u) << Read(dir.File("e.jsonl"));
    EXPECT_EQ(messages[0].Find("popup")->AsString(), "Message");
    std::string error;
    std::unique_ptr<cli::GameTexts> texts = cli::GameTexts::Load("assets", &error);
    ASSERT_TRUE(texts) << error;
    const std::string lost = texts->Localized(game::GameSave::LOST_TOKEN);
    EXPECT_NE(lost, game::GameSave::LOST_TOKEN);
    EXPECT_EQ(messages[0].Find("text")->AsString(), lost);
    EXPECT_GT(messages[0].Find("frame")->AsInt(), 0);
}

TEST(RunnerEvents, PopupsWithoutAnEventFileAreRefusedAndNothingRuns) {
    TempDir dir;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sim({"--seconds", "1", "--popups", "--data-dir", dir.File("data")}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--popups needs --events FILE"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir.File("data")));
}

}  // namespace runner_events_test
