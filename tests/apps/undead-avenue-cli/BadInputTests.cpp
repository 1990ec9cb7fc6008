// Bad input through the real executables, as a player or a tool would give it: each case names what it
// gives, the exit code and the message it must get, and must end in time (a hang or a crash fails it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ExecutableRun.h"
#include "engine/storage/JsonValue.h"

namespace bad_input_test {

namespace fs = std::filesystem;
using apps_test::ExecutableBeside;
using apps_test::ExecutableRun;
using apps_test::RunExecutable;

// A fresh folder per case, removed afterwards.
struct TempDir {
    // Runs the built executables on damaged or out-of-range input and judges them from outside, by
    // exit code, output and the files they leave. A test makes a TempDir, writes a script or
    // damages a copy of the assets in it, starts the runner or the desktop game with RunExecutable
    // and mostly hands the result to Check. In these cases the exit code is 2 for a refused
    // script, option or named balance, 3 for an asset problem under --strict, and 0 where the run
    // reports the problem and goes on. The folder must outlive the checks, because several of them
    // look for files in it.
    TempDir() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for the folders made within one process.
        path = fs::temp_directory_path() /
               ("ua-bad-input-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(getpid()) + "-" + std::to_string(++counter));
        // Process ids come round again, so a folder left by an earlier process is cleared first;
        // old files in it would upset the checks that nothing was written.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// Replaces the whole file and keeps the bytes as given. The stream closes on return, so an
// executable started afterwards reads the complete text.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

/// A copy of the build's assets under `dir`, for a case to damage.
std::string CopyOfAssets(const TempDir& dir) {
    const fs::path copy = dir.path / "assets";
    // The copy is recursive because the cases reach into subfolders such as fonts and maps. Damage
    // goes to this copy, so the build's own assets stay whole for the other tests.
    fs::copy(ExecutableBeside("assets"), copy, fs::copy_options::recursive);
    return copy.string();
}

// Returns a reference into the object, so calls can be nested to reach a deep member and edit it
// in place. When the key is missing the test is marked as failed and the object itself comes back,
// which keeps the reference valid for the rest of the chain.
engine::JsonValue& MemberOf(engine::JsonValue& object, const std::string& key) {
    for (engine::JsonValue::Member& member : object.AsObject()) {
        if (member.first == key) return member.second;
    }
    ADD_FAILURE() << "no member " << key;
    return object;
}

// A file that does not parse marks the test as failed and yields a default value, so the caller
// goes on. A caller that dereferences a member should assert that it exists first.
engine::JsonValue ReadJson(const fs::path& file) {
    std::string error;
    std::optional<engine::JsonValue> json = engine::JsonValue::Parse(apps_test::ReadWhole(file), &error);
    EXPECT_TRUE(json) << file << ": " << error;
    return json.value_or(engine::JsonValue());
}

// The fixed clock and seed make a run repeatable, so a failing case fails the same way again.
const std::vector<std::string> QUIET = {"--quiet", "--now", "2025-01-01T12:00:00", "--seed", "1"};
// The desktop game draws off screen and plays no sound in tests.
const std::vector<std::string> NO_DEVICES = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

// Takes the first list by value, so shared lists such as QUIET are left unchanged. Calls are
// nested to put the case's own arguments before the common ones.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Expect {
    int exitCode;
    std::string message;  // a part of the error stream
};

// How the process ended is compared as text, so any ending other than the expected "exit N" fails
// and is printed as it was. The message needs to be only a part of the error stream, and that
// whole stream is shown on failure.
void Check(const ExecutableRun& run, const Expect& expect, const std::string& what) {
    EXPECT_EQ(run.How(), "exit " + std::to_string(expect.exitCode)) << what << "\n" << run.err;
    EXPECT_NE(run.err.find(expect.message), std::string::npos) << what << ": wants '" << expect.message << "' in\n"
                                                               << run.err;
}

fs::path Cli() {
    return ExecutableBeside("undead-avenue-cli");
}

// Without the desktop backend (the sanitizer tree) there is no desktop game to run.
#define NEEDS_DESKTOP_GAME() \
    if (!fs::exists(ExecutableBeside("undead-avenue"))) GTEST_SKIP() << "no desktop game built"

// The message is the part that follows the script's path. It begins with ":2:" because both tests
// write the case's line second, after "frames 2". The swipe of 604801 seconds is just one past the
// limit, while the other large values are far beyond it.
struct ScriptCase {
    const char* line;
    const char* message;
};
// Past these a frame count overflowed and the run never ended, or a point left the float range.
const ScriptCase SCRIPT_CASES[] = {
    {"wait 1e300", ":2: wait takes at most 604800 seconds (seven game days), not '1e300'"},
    {"hold 540 960 1e300", ":2: hold takes at most 604800 seconds (seven game days), not '1e300'"},
    {"swipe 0 0 10 10 604801", ":2: swipe takes at most 604800 seconds (seven game days), not '604801'"},
    {"frames 999999999999", ":2: frames takes at most 604800000 frames"},
    {"press 1e300 0", ":2: press takes points within 100000 pixels of the screen, not '1e300'"},
    {"wait nan", ":2: wait takes seconds from 0, not 'nan'"},
    {"wait -1", ":2: wait takes seconds from 0, not '-1'"},
};

TEST(BadInput, TheRunnerRefusesScriptValuesPastTheirLimitsAndRunsNothing) {
    for (const ScriptCase& c : SCRIPT_CASES) {
        TempDir dir;
        // The first line is valid on purpose: if scripts were checked line by line while playing,
        // these two frames would run before the refusal.
        Write(dir.File("play.script"), std::string("frames 2\n") + c.line + "\n");
        const ExecutableRun run = RunExecutable(
            Cli(), Join({"sim", "--script", dir.File("play.script"), "--data-dir", dir.File("data")}, QUIET));
        Check(run, {2, dir.File("play.script") + c.message}, c.line);
        // The data folder serves as the sign of a started game, so its absence shows that the
        // whole script was checked first.
        EXPECT_FALSE(fs::exists(dir.File("data"))) << c.line << ": nothing runs";
    }
}

TEST(BadInput, TheDesktopGameRefusesScriptValuesPastTheirLimits) {
    NEEDS_DESKTOP_GAME();
    for (const ScriptCase& c : SCRIPT_CASES) {
        TempDir dir;
        Write(dir.File("play.script"), std::string("frames 2\n") + c.line + "\n");
        // The same table goes through the desktop game, so the two executables must agree on
        // limits and wording. Here the missing screenshot, not the data folder, shows that the
        // script was not played.
        const ExecutableRun run =
            RunExecutable(ExecutableBeside("undead-avenue"),
                          Join({"--script", dir.File("play.script"), "--data-dir", dir.File("data"), "--screenshot",
                                dir.File("shot.png"), "--after", "1"},
                               QUIET),
                          NO_DEVICES);
        Check(run, {2, dir.File("play.script") + c.message}, c.line);
        EXPECT_FALSE(fs::exists(dir.File("shot.png"))) << c.line;
    }
}

TEST(BadInput, TheRunnerRefusesOptionsPastTheirLimitsByNameBeforeItRuns) {
    struct Case {
        // Arguments and message are functions of the folder because some contain its path, which
        // exists only once the loop has made the TempDir for that case.
        std::function<std::vector<std::string>(const TempDir&)> args;
        std::function<std::string(const TempDir&)> message;
    };
    // Wraps a constant message in the function type the table wants. The inner lambda copies just
    // the pointer, which is enough because string literals live as long as the program.
    auto fixed = [](const char* text) { return [text](const TempDir&) { return std::string(text); }; };
    // Seven days are 7 x 24 x 3600 = 604800 seconds, and at the highest rate of 1000 frames a
    // second that makes the frame limit of 604800000. Infinity and negative numbers get the "from
    // 0" message instead of the one about the limit.
    const Case cases[] = {
        {[](const TempDir&) {
             return std::vector<std::string>{"--seconds", "1e300"};
         },
         fixed("--seconds takes at most 604800 (seven game days), not '1e300'")},
        {[](const TempDir&) {
             return std::vector<std::string>{"--seconds", "inf"};
         },
         fixed("--seconds takes a number from 0, not 'inf'")},
        {[](const TempDir&) {
             return std::vector<std::string>{"--seconds", "-5"};
         },
         fixed("--seconds takes a number from 0, not '-5'")},
        {[](const TempDir&) {
             return std::vector<std::string>{"--frames", "9000000000000000000"};
         },
         fixed("--frames takes at most 604800000 (seven game days at the highest --fps)")},
        {[](const TempDir&) {
             return std::vector<std::string>{"--fps", "1000000"};
         },
         fixed("--fps takes a whole number from 1 to 1000, not '1000000'")},
        // A dump or report into a missing folder failed only after the whole run.
        {[](const TempDir& d) {
             return std::vector<std::string>{"--seconds", "600", "--autoplay", "--dump", d.File("none/dump.json")};
         },
         [](const TempDir& d) {
             return "--dump " + d.File("none/dump.json") + ": there is no folder " + d.File("none");
         }},
        {[](const TempDir& d) {
             return std::vector<std::string>{"--seconds", "600", "--report", d.File("none/report.jsonl")};
         },
         [](const TempDir& d) {
             return "--report " + d.File("none/report.jsonl") + ": there is no folder " + d.File("none");
         }},
        {[](const TempDir& d) {
             // The case's own folder is given as the dump file. Its parent exists, so the refusal
             // has to come from the path being a folder.
             return std::vector<std::string>{"--seconds", "600", "--dump", d.path.string()};
         },
         [](const TempDir& d) { return "--dump " + d.path.string() + ": that is a folder, not a file"; }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::vector<std::string> args = c.args(dir);
        const ExecutableRun run =
            RunExecutable(Cli(), Join(Join({"sim", "--data-dir", dir.File("data")}, args), QUIET), {}, 30);
        // The label joins the first and the last argument, which gives "--seconds 1e300" for the
        // first case.
        Check(run, {2, c.message(dir)}, args[0] + " " + args.back());
        EXPECT_FALSE(fs::exists(dir.File("data"))) << args.back() << ": nothing runs";
    }
}

// The font reader trusted the file's offsets: a cut font crashed both executables at start.
TEST(BadInput, ACutFontStopsTheGameButTheRunnerMeasuresWithoutIt) {
    struct Case {
        std::size_t size;
        const char* problem;
    };
    // A font file starts with a 12-byte header and 16 bytes for each table, so 100 bytes hold only
    // five whole entries and cut the directory itself. The two longer cuts keep the directory but
    // end before the data of a table it points to.
    const Case cases[] = {
        {100, "the table directory runs past the end of the file"},
        {30000, "table runs past the end of the file"},
        {600000, "table runs past the end of the file"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string assets = CopyOfAssets(dir);
        const fs::path font = fs::path(assets) / "fonts" / "DejaVuSans.ttf";
        fs::resize_file(font, c.size);
        const std::vector<std::string> sim = {"sim",      "--assets", assets, "--data-dir", dir.File("data"),
                                              "--frames", "30"};
        const std::string what = std::to_string(c.size) + " bytes";
        const ExecutableRun run = RunExecutable(Cli(), Join(sim, QUIET));
        // Without --strict the run reports the font and still ends with 0. This checks how the
        // message begins; the part that depends on the cut is looked for separately below, so the
        // words between them are left open.
        Check(run, {0, "error: fonts/DejaVuSans.ttf: the "}, what);
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << what << "\n" << run.err;
        // The same damage and the same data folder with --strict added: the fallback to fixed
        // metrics now turns into exit code 3.
        const ExecutableRun strict = RunExecutable(Cli(), Join(Join(sim, {"--strict"}), QUIET));
        Check(strict, {3, "texts are measured with fixed metrics"}, what + " --strict");
    }
}

TEST(BadInput, ACutFontStopsTheDesktopGameWithTheFileNamed) {
    NEEDS_DESKTOP_GAME();
    TempDir dir;
    const std::string assets = CopyOfAssets(dir);
    const fs::path font = fs::path(assets) / "fonts" / "DejaVuSans.ttf";
    fs::resize_file(font, 100);
    // A screenshot needs the texts drawn, so here the cut font has to stop the game with exit code
    // 1 and leave no picture behind.
    const ExecutableRun shot = RunExecutable(
        ExecutableBeside("undead-avenue"),
        Join({"--assets", assets, "--data-dir", dir.File("data"), "--screenshot", dir.File("shot.png"), "--after", "1"},
             QUIET),
        NO_DEVICES);
    // The message must give the full path of the damaged copy, which tells the player which assets
    // folder was read.
    Check(shot, {1, "undead-avenue: " + font.string() + ": the table directory runs past the end of the file"},
          "screenshot");
    EXPECT_NE(shot.err.find("; the game cannot draw its texts without it"), std::string::npos) << shot.err;
    EXPECT_FALSE(fs::exists(dir.File("shot.png")));
    // Without a display the game plays its headless demo, which draws nothing and so goes on.
    const ExecutableRun demo =
        RunExecutable(ExecutableBeside("undead-avenue"),
                      Join({"--assets", assets, "--data-dir", dir.File("data")}, QUIET), NO_DEVICES);
    // The same font problem is still reported, but the exit code is 0 because this run goes on to
    // its end.
    Check(demo, {0, "fonts/DejaVuSans.ttf: the table directory runs past the end of the file"}, "headless demo");
}

TEST(BadInput, OversizeStreetFilesAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        // Rewrites the street file at the given path so that it breaks one size limit. Each case
        // gets a fresh copy of the assets, so the damage does not add up.
        std::function<void(const fs::path&)> grow;
        const char* message;
    };
    const Case cases[] = {
        {"10000 spawn points in one pattern",
         [](const fs::path& file) {
             engine::JsonValue street = ReadJson(file);
             // The nested calls return references, so the points pushed below land in the street
             // value that is then written back.
             engine::JsonValue& points =
                 MemberOf(MemberOf(MemberOf(MemberOf(street, "patterns"), "A"), "points"), "zombie");
             // The pattern's own points stay, and 10000 more take it past the limit of 128
             // whatever it held before.
             for (int i = 0; i < 10000; ++i)
                 points.Push(engine::JsonValue(engine::JsonValue::Array{0.0, 0.0, 12.0}));
             Write(file, street.Dump(1));
         },
         "pattern \"A\" has more than 128 points; a pattern has at most that many, of all kinds together"},
        {"200 tiles",
         [](const fs::path& file) {
             engine::JsonValue street = ReadJson(file);
             engine::JsonValue& tiles = MemberOf(street, "tiles");
             // The shipped tiles are removed so that the count is exactly 200 and the first one
             // past the limit of 32 is tile 33, as the message says.
             tiles.AsArray().clear();
             for (int i = 0; i < 200; ++i) {
                 engine::JsonValue tile = engine::JsonValue::MakeObject();
                 // Tiles are placed 24 apart starting at -24: i = 0 gives -24, i = 1 gives 0, and
                 // tile 33 (i = 32) stands at 744.
                 tile.Set("position", engine::JsonValue::Array{0.0, 0.0, 24.0 * i - 24.0});
                 tile.Set("pattern", "A");
                 tiles.Push(std::move(tile));
             }
             Write(file, street.Dump(1));
         },
         "a street has at most 32 tiles, not 200; this is tile 33"},
        {"a file of 2 MB",
         [](const fs::path& file) { Write(file, apps_test::ReadWhole(file) + std::string(2000000, ' ')); },
         "loc-1.json:1: the file has "},
    };
    // The 2 MB case adds nothing but spaces after the document, which JSON allows, so its size is
    // the one reason to refuse it.
    for (const Case& c : cases) {
        TempDir dir;
        const std::string assets = CopyOfAssets(dir);
        c.grow(fs::path(assets) / "maps" / "loc-1.json");
        // With --strict the refused street must end the run with 3, so a fallback to some other
        // street cannot pass unnoticed.
        const ExecutableRun run = RunExecutable(Cli(), Join({"sim", "--assets", assets, "--data-dir", dir.File("data"),
                                                             "--seconds", "5", "--autoplay", "--strict"},
                                                            QUIET));
        Check(run, {3, c.message}, c.what);
        // Checked apart from the message because the first two expected texts do not contain the
        // file's name.
        EXPECT_NE(run.err.find("loc-1.json:"), std::string::npos) << c.what << "\n" << run.err;
    }
}

// Without the cars table every car cost 0: the autoplay bought the third car in its second second, and the
// save kept it.
TEST(BadInput, ABalanceWithoutTheCarsTableIsRefused) {
    TempDir dir;
    const std::string assets = CopyOfAssets(dir);
    const fs::path balanceFile = fs::path(assets) / "GameBalance.json";
    engine::JsonValue balance = ReadJson(balanceFile);
    engine::JsonValue::Object& members = balance.AsObject();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == "CarParams") {
            members.erase(it);
            // Erasing invalidates the iterator, so the loop has to end here and must not step on
            // to the next member.
            break;
        }
    }
    // The damaged balance first goes to a file outside the assets. The copied assets stay whole
    // until they are overwritten further down, and the next two runs do not use them.
    Write(dir.File("no-cars.json"), balance.Dump(2));

    const ExecutableRun validate = RunExecutable(Cli(), {"validate", "--balance", dir.File("no-cars.json")});
    EXPECT_EQ(validate.How(), "exit 1");
    // The validate command reports on its standard output, so Check, which reads the error stream,
    // does not serve here.
    EXPECT_NE(validate.out.find("CarParams: the table is missing or has no rows"), std::string::npos) << validate.out;

    const ExecutableRun named = RunExecutable(Cli(), Join({"sim", "--balance", dir.File("no-cars.json"), "--data-dir",
                                                           dir.File("named"), "--seconds", "5", "--autoplay"},
                                                          QUIET));
    Check(named,
          {2, dir.File("no-cars.json") + ": the balance has no CarParams (a table the game needs), so it is not used"},
          "--balance");
    // This run has a data folder of its own, apart from the one used below, so its absence shows
    // that a balance named by the player is refused before anything is played.
    EXPECT_FALSE(fs::exists(dir.File("named")));

    // Now the assets' own balance is the damaged one. Unlike a file named with --balance, it is
    // reported and set aside, and the run still ends with 0.
    Write(balanceFile, balance.Dump(2));
    const ExecutableRun shipped =
        RunExecutable(Cli(), Join({"sim", "--assets", assets, "--data-dir", dir.File("data"), "--seconds", "5",
                                   "--autoplay", "--dump", dir.File("dump.json")},
                                  QUIET));
    Check(shipped, {0, "GameBalance.json: the balance has no CarParams (a table the game needs), so it is not used"},
          "the assets' balance");
    const engine::JsonValue dump = ReadJson(dir.File("dump.json"));
    ASSERT_NE(dump.Find("game"), nullptr);
    // Five seconds of autoplay must leave the player with the first car; a car without a price
    // would have been bought by then.
    EXPECT_EQ(dump.Find("game")->Find("carLevel")->AsInt(), 1) << "no car is bought for nothing";
}

// The demo the desktop game plays without a display ran with the developer keys on in release builds too,
// where `key S` added 1e19 money to the player's own save.
TEST(BadInput, TheDesktopDemoHasTheDeveloperKeysOnlyInDebugBuilds) {
    NEEDS_DESKTOP_GAME();
    TempDir dir;
    // The game plays for a second, gets the key, and has two more frames to act on it before the
    // script ends.
    Write(dir.File("play.script"), "wait 1\nkey S\nframes 2\n");
    const ExecutableRun demo =
        RunExecutable(ExecutableBeside("undead-avenue"),
                      Join({"--script", dir.File("play.script"), "--data-dir", dir.File("data")}, QUIET), NO_DEVICES);
    ASSERT_EQ(demo.How(), "exit 0") << demo.err;
    std::string error;
    // No --dump is given: the demo prints its dump on standard output, which therefore has to be
    // pure JSON.
    const std::optional<engine::JsonValue> dump = engine::JsonValue::Parse(demo.out, &error);
    ASSERT_TRUE(dump) << error << "\n" << demo.out;
    const double soft = dump->Find("game")->Find("soft")->AsDouble();
#ifdef NDEBUG
    // The test's own build type picks the branch, so it has to be built in the same configuration
    // as the game it starts. The two bounds lie far apart: about a second of play stays well below
    // 1e6, while the key alone brings 1e19.
    EXPECT_LT(soft, 1e6) << "a release game hands out no money";
#else
    EXPECT_GE(soft, 1e19) << "a debug build keeps the developer keys";
#endif
}

}  // namespace bad_input_test
