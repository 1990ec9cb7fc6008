/*
 * Runs the command-line runner from end to end inside the test process and judges it by what it
 * leaves behind: exit codes, error output, dumps, reports and the data folder. A test writes a
 * script into its TempDir, starts the game through Sim, which fixes the clock and the seed, and
 * reads the JSON back through Dump. Exit code 0 stands for a completed run, 2 for a refused script
 * and 3 for a logged error under --strict.
 */
#include "undead-avenue-cli/SimRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "support/Golden.h"

namespace sim_runner_test {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
struct TempDir {
    // The counter is shared by all instances, so a test that makes one folder per case gets a new
    // path each time. The folder is emptied first in case a stopped run left one of the same name.
    TempDir() {
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("ua-sim-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(++counter) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

void Write(const std::string& file, const std::string& text) {
    // Binary mode keeps the line ends as given, so a script or a damaged file holds exactly the
    // bytes of the test.
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string, not as a failure; callers for whom that
// matters check it themselves.
std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Sim(std::vector<std::string> args) {
    // With the clock and the seed fixed for every run, only a test's own arguments can make two
    // runs differ.
    args.insert(args.end(), {"--now", "2025-01-01T12:00:00", "--seed", "1", "--quiet"});
    return cli::SimMain(args, "assets");
}

engine::JsonValue Dump(const std::string& file) {
    std::string error;
    auto json = engine::JsonValue::Parse(Read(file), &error);
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one.
    EXPECT_TRUE(json) << error;
    return json.value_or(engine::JsonValue());
}

// The first line is valid and the second lacks its Y. That neither the data folder nor the dump
// exists shows that the script is read to its end before the first frame is played.
TEST(SimRunner, ABadScriptLineRunsNothing) {
    TempDir dir;
    Write(dir.File("play.txt"), "wait 1\ntap 1\n");
    const std::string data = dir.File("data");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Sim({"--script", dir.File("play.txt"), "--data-dir", data, "--dump", dir.File("d.json")}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("play.txt:2: expected 'tap X Y'"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(fs::exists(dir.File("d.json")));
}

// A limit, where given, decides the length: a script of 3 frames is run on to 10 and one of 30 is
// cut at 10. Without a limit the script's own length counts, and with neither the run has 0
// frames. `quit` ends it early in any case, at 5 of 100.
TEST(SimRunner, TheRunLastsAsLongAsItsLimitOrItsScript) {
    struct Case {
        const char* script;  // null: no script
        std::vector<std::string> limit;
        std::int64_t frames;
    };
    // Seconds become frames by the rate: 0.5 × 60 = 30 by default, and `wait 1` is 30 frames under
    // --fps 30.
    const Case cases[] = {
        {nullptr, {}, 0},
        {nullptr, {"--frames", "16"}, 16},
        {nullptr, {"--seconds", "0.5"}, 30},
        {"frames 3\n", {}, 3},
        {"frames 3\n", {"--frames", "10"}, 10},
        {"frames 30\n", {"--frames", "10"}, 10},
        {"frames 5\nquit\nframes 5\n", {"--frames", "100"}, 5},
        {"wait 1\n", {"--fps", "30"}, 30},
    };
    for (const Case& c : cases) {
        // A new folder per case keeps the save of one run from being loaded by the next.
        TempDir dir;
        std::vector<std::string> args = {"--data-dir", dir.File("data"), "--dump", dir.File("d.json")};
        if (c.script != nullptr) {
            Write(dir.File("s.txt"), c.script);
            args.insert(args.end(), {"--script", dir.File("s.txt")});
        }
        args.insert(args.end(), c.limit.begin(), c.limit.end());
        ASSERT_EQ(Sim(args), 0);
        const engine::JsonValue dump = Dump(dir.File("d.json"));
        EXPECT_EQ(dump.Find("frame")->AsInt(), c.frames) << (c.script ? c.script : "no script");
    }
}

TEST(SimRunner, TheDumpReportsTheBootAndNullsForSystemsNotInTheGame) {
    TempDir dir;
    ASSERT_EQ(Sim({"--frames", "16", "--data-dir", dir.File("data"), "--dump", dir.File("d.json")}), 0);
    const engine::JsonValue dump = Dump(dir.File("d.json"));
    EXPECT_EQ(dump.Find("frame")->AsInt(), 16);
    // 16 frames of 1/60 second come to about 0.267; the tolerance takes up the rounding of the
    // summed steps.
    EXPECT_NEAR(dump.Find("time")->AsDouble(), 16.0 / 60.0, 1e-6);
    EXPECT_EQ(dump.Find("loader")->Find("state")->AsString(), "Finished");
    EXPECT_NEAR(dump.Find("loader")->Find("progress")->AsDouble(), 0.9, 1e-6);
    // The dump's sections, the loader's and the game's fields, in the written order (null where the system is
    // not in the game yet, but always there).
    const auto names = [](const engine::JsonValue* object) {
        std::vector<std::string> keys;
        // A section that is null gives an empty list instead of a crash, and the comparison with
        // the golden file then shows its fields as missing.
        if (object == nullptr || !object->IsObject()) return keys;
        for (const auto& member : object->AsObject())
            keys.push_back(member.first);
        return keys;
    };
    golden::ExpectMatches("runner/BootDumpFields.txt",
                          golden::Lines(names(&dump), "dump") + golden::Lines(names(dump.Find("loader")), "loader") +
                              golden::Lines(names(dump.Find("game")), "game") +
                              golden::Lines(names(dump.Find("meta")), "meta") +
                              golden::Lines(names(dump.Find("meta")->Find("ads")), "meta.ads"));
    EXPECT_TRUE(dump.Find("log")->IsArray());
}

TEST(SimRunner, TheSameSeedAndScriptGiveTheSameDump) {
    TempDir dir;
    Write(dir.File("s.txt"), "frames 20\ntap 540 900\nkey F11\nwait 0.5\n");
    for (const char* name : {"a.json", "b.json"}) {
        // The data folders differ by run, as the preferences written by the first would otherwise
        // change the start of the second.
        ASSERT_EQ(Sim({"--script", dir.File("s.txt"), "--data-dir", dir.File(std::string("data-") + name), "--dump",
                       dir.File(name)}),
                  0);
    }
    EXPECT_EQ(Read(dir.File("a.json")), Read(dir.File("b.json")));
    // Read gives an empty string for a missing file, so two dumps that were never written would
    // pass the comparison above.
    EXPECT_FALSE(Read(dir.File("a.json")).empty());
}

// The same script is run twice, with and without --strict. The error is logged in both runs, but
// it changes the exit code only in the strict one.
TEST(SimRunner, StrictTurnsALoggedErrorIntoExitThree) {
    TempDir dir;
    Write(dir.File("s.txt"), "frames 16\nclick NoSuchButton\n");
    const std::vector<std::string> base = {"--script",       dir.File("s.txt"), "--data-dir",
                                           dir.File("data"), "--dump",          dir.File("d.json")};
    EXPECT_EQ(Sim(base), 0);
    std::vector<std::string> strict = base;
    strict.push_back("--strict");
    EXPECT_EQ(Sim(strict), 3);
    // Both runs write to the same file, so this is the dump of the strict one: an exit code of 3
    // does not keep the dump from being written.
    const engine::JsonValue dump = Dump(dir.File("d.json"));
    const engine::JsonValue::Array& log = dump.Find("log")->AsArray();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().Find("level")->AsString(), "error");
    // The entry names the script and its line, here 2 for the `click` after `frames 16`.
    EXPECT_EQ(log.back().Find("text")->AsString(), dir.File("s.txt") + ":2: no active element NoSuchButton");
}

TEST(SimRunner, ADamagedPreferenceFileIsKeptAsideAndTheGameStartsFresh) {
    TempDir dir;
    fs::create_directories(dir.File("data"));
    // The text breaks off inside the word true, so it cannot be parsed as JSON.
    Write(dir.File("data/prefs.json"), "{\"city_snapshot\": tru");
    ASSERT_EQ(Sim({"--frames", "16", "--data-dir", dir.File("data"), "--dump", dir.File("d.json")}), 0);

    std::optional<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir.File("data"))) {
        // rfind with position 0 tests for a prefix. The rest of the name is left open, and the log
        // check below uses the name that was found.
        if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) kept = entry.path();
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(Read(kept->string()), "{\"city_snapshot\": tru");
    const engine::JsonValue dump = Dump(dir.File("d.json"));
    EXPECT_EQ(dump.Find("loader")->Find("state")->AsString(), "Finished");
    const engine::JsonValue::Array& log = dump.Find("log")->AsArray();
    ASSERT_FALSE(log.empty());
    // The warning is expected as the very first entry, ahead of whatever the boot logs.
    EXPECT_EQ(log.front().Find("level")->AsString(), "warning");
    EXPECT_NE(log.front().Find("text")->AsString().find(kept->filename().string()), std::string::npos);
}

// 3 seconds at 10 frames a second are 30 frames, with a line after each tenth, at times 1, 2 and
// 3. There is no line for time 0, hence count + 1.
TEST(SimRunner, TheReportHasOneLinePerGameSecond) {
    TempDir dir;
    ASSERT_EQ(Sim({"--seconds", "3", "--fps", "10", "--data-dir", dir.File("data"), "--report", dir.File("r.jsonl")}),
              0);
    std::istringstream lines(Read(dir.File("r.jsonl")));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        auto json = engine::JsonValue::Parse(line);
        ASSERT_TRUE(json) << line;
        EXPECT_NEAR(json->Find("time")->AsDouble(), count + 1.0, 1e-4);
        EXPECT_TRUE(json->Find("game")->IsObject());
        ++count;
    }
    EXPECT_EQ(count, 3);
}

// The dump in the script is taken between the two stretches, at frame 4, while --dump writes the
// end of the run, 4 + 4 = 8.
TEST(SimRunner, DumpCommandsWriteWhereTheScriptSays) {
    TempDir dir;
    Write(dir.File("s.txt"), "frames 4\ndump " + dir.File("mid.json") + "\nframes 4\n");
    ASSERT_EQ(Sim({"--script", dir.File("s.txt"), "--data-dir", dir.File("data"), "--dump", dir.File("end.json")}), 0);
    EXPECT_EQ(Dump(dir.File("mid.json")).Find("frame")->AsInt(), 4);
    EXPECT_EQ(Dump(dir.File("end.json")).Find("frame")->AsInt(), 8);
}

}  // namespace sim_runner_test
