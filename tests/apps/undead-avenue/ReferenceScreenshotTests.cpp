/*
 * Replays each listed screen and compares its last frame with a stored picture. ReadScreenRuns
 * turns screens.txt into an ordered list of runs; one test checks that the list and the pictures
 * agree with SCREENS, another checks the parser's error messages. The parameterised test then
 * plays the runs of one screen through DesktopMain, all on one save folder, and compares the
 * result. On a mismatch it stores the frame and a diff outside the scratch folder, which is
 * deleted when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "backends/sdl/ImageCompare.h"
#include "backends/sdl/PngTestReader.h"
#include "backends/sdl/PngWriter.h"
#include "backends/sdl/SdlTestDrivers.h"
#include "engine/time/DateTime.h"
#include "undead-avenue/DesktopGame.h"

// The game's screens played off screen and compared with the reference pictures of tests/golden/screens.
// scripts/update-screenshots takes those pictures again after a change that is meant.

namespace reference_screenshot_test {

namespace fs = std::filesystem;

/// Every screen that has a reference picture; the list in screens.txt must name exactly these.
const std::vector<std::string> SCREENS = {"boot", "street", "items", "map", "offline", "boss", "items2"};

// The runs below pass no window size, so the reference pictures must have the size of the default
// window.
constexpr int REFERENCE_WIDTH = 540;
constexpr int REFERENCE_HEIGHT = 960;

/// One run of the game from screens.txt.
struct ScreenRun {
    // Several runs may share a name; they are then played in file order, each continuing from the
    // save of the one before.
    std::string name;
    // The time and the seconds are checked while reading but kept as text, because they are handed
    // on as command line arguments.
    std::string now;
    std::string seconds;
    /// The script's path, empty for a run without one.
    std::string script;
};

// Without UA_FIXTURES the result is "../golden/screens", relative to the working directory.
fs::path ScreensFolder() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    return fs::path(fixtures != nullptr ? fixtures : "") / ".." / "golden" / "screens";
}

/// Reads the list of runs. A bad line gives nothing and `FILE:LINE: what is wrong` in `error`.
std::optional<std::vector<ScreenRun>> ReadScreenRuns(const fs::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::vector<ScreenRun> runs;
    std::string line;
    int lineNumber = 0;
    // Holds only the file's name, so messages read the same wherever the list is stored.
    const std::string where = file.filename().string() + ":";
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++lineNumber;
        std::istringstream fields(line);
        ScreenRun run;
        std::string script;
        std::string extra;
        // A blank line yields no first word. The '#' is looked for in the first word, so an
        // indented comment is skipped too.
        if (!(fields >> run.name) || run.name[0] == '#') continue;
        auto fail = [&](const std::string& what) {
            *error = where + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        // All three fields must be present and a fifth word must not be. `extra` is only tried
        // once the others have been read.
        if (!(fields >> run.now >> run.seconds >> script) || (fields >> extra)) {
            return fail("expected NAME NOW SECONDS SCRIPT");
        }
        if (!engine::DateTime::ParseIso(run.now)) return fail("\"" + run.now + "\" is not a time");
        char* end = nullptr;
        const double seconds = std::strtod(run.seconds.c_str(), &end);
        // Three ways to be wrong: nothing was parsed, text is left over (parsing "1s" stops at the
        // "s"), or the value is not at least zero. Writing the last as a negated comparison also
        // rejects NaN, which `seconds < 0` would let through.
        if (end == run.seconds.c_str() || *end != '\0' || !(seconds >= 0.0)) {
            return fail("\"" + run.seconds + "\" is not a number of seconds");
        }
        // A dash stands for a run without a script. Any other name is taken relative to the folder
        // of the list, not to the working directory.
        if (script != "-") {
            run.script = (file.parent_path() / script).string();
            if (!fs::is_regular_file(run.script)) return fail("no script " + script);
        }
        runs.push_back(run);
    }
    return runs;
}

/// A fresh folder for one screen's save and pictures, removed afterwards. The process id keeps the test
/// runs of two build trees apart.
class Scratch {
public:
    explicit Scratch(const std::string& name)
        : _path(fs::temp_directory_path() /
                ("undead-avenue-reference-" + name + "-" + std::to_string(static_cast<std::int64_t>(getpid())))) {
        // Process ids are reused in time, so a folder of the same name may be left from an earlier
        // run.
        fs::remove_all(_path);
        fs::create_directories(_path / "data");
    }
    ~Scratch() { fs::remove_all(_path); }
    std::string File(const std::string& name) const { return (_path / name).string(); }
    std::string DataDir() const { return (_path / "data").string(); }

private:
    fs::path _path;
};

TEST(ReferenceScreens, TheListNamesEveryScreenWithItsPicture) {
    std::string error;
    const std::optional<std::vector<ScreenRun>> runs = ReadScreenRuns(ScreensFolder() / "screens.txt", &error);
    ASSERT_TRUE(runs.has_value()) << error;
    std::set<std::string> listed;
    for (const ScreenRun& run : *runs)
        listed.insert(run.name);
    // Compared as sets, so the order of the runs and repeated names do not matter, while a missing
    // or an unknown name fails.
    EXPECT_EQ(listed, std::set<std::string>(SCREENS.begin(), SCREENS.end()));
    for (const std::string& screen : SCREENS) {
        const std::optional<sdl::RgbaImage> png = sdl_test::ReadPng((ScreensFolder() / (screen + ".png")).string());
        ASSERT_TRUE(png.has_value()) << screen << ".png in " << ScreensFolder();
        EXPECT_EQ(png->width, REFERENCE_WIDTH) << screen;
        EXPECT_EQ(png->height, REFERENCE_HEIGHT) << screen;
    }
}

TEST(ReferenceScreens, ABrokenListSaysWhichLine) {
    const Scratch scratch("list");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked for.
    std::ofstream(scratch.File("go.script")) << "wait 1\n";
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"# a comment\n\nboot 2025-01-01T12:00:00 0.1\n", "screens.txt:3: expected NAME NOW SECONDS SCRIPT"},
        {"boot 2025-01-01T12:00:00 0.1 - more\n", "screens.txt:1: expected NAME NOW SECONDS SCRIPT"},
        {"boot noon 0.1 -\n", "screens.txt:1: \"noon\" is not a time"},
        {"boot 2025-01-01T12:00:00 1s -\n", "screens.txt:1: \"1s\" is not a number of seconds"},
        {"boot 2025-01-01T12:00:00 -2 -\n", "screens.txt:1: \"-2\" is not a number of seconds"},
        {"boot 2025-01-01T12:00:00 1 go.script\nmap 2025-01-01T12:00:00 1 gone.script\n",
         "screens.txt:2: no script gone.script"},
    };
    for (const Case& c : cases) {
        // Opening the stream truncates the file, so each case replaces the text of the one before.
        std::ofstream(scratch.File("screens.txt")) << c.text;
        std::string error;
        EXPECT_FALSE(ReadScreenRuns(scratch.File("screens.txt"), &error).has_value()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::ofstream(scratch.File("screens.txt")) << "offline 2025-01-01T12:00:00 3 go.script\n"
                                                  "offline 2025-01-01T16:00:00 2 -\n";
    std::string error;
    const std::optional<std::vector<ScreenRun>> runs = ReadScreenRuns(scratch.File("screens.txt"), &error);
    ASSERT_TRUE(runs.has_value()) << error;
    ASSERT_EQ(runs->size(), 2u);
    EXPECT_EQ((*runs)[0].script, scratch.File("go.script"));
    EXPECT_EQ((*runs)[1].now, "2025-01-01T16:00:00");
    EXPECT_EQ((*runs)[1].script, "");
}

/// Where a failing screen leaves its frame and the diff: beside the test executables, in the build tree.
fs::path FailureFolder() {
    // Depends on the working directory: started in build/tests, it gives build/screenshot-diffs.
    return fs::current_path().parent_path() / "screenshot-diffs";
}

// The parameter is a screen's name, so each screen is a test of its own and one that differs does
// not hide the others.
class ReferenceScreenshot : public testing::TestWithParam<std::string> {};

TEST_P(ReferenceScreenshot, TheScreenLooksLikeItsReferencePicture) {
    const std::string screen = GetParam();
    sdl_test::UseHeadlessDrivers();
    std::string error;
    const std::optional<std::vector<ScreenRun>> runs = ReadScreenRuns(ScreensFolder() / "screens.txt", &error);
    ASSERT_TRUE(runs.has_value()) << error;
    const std::optional<sdl::RgbaImage> reference = sdl_test::ReadPng((ScreensFolder() / (screen + ".png")).string());
    ASSERT_TRUE(reference.has_value()) << screen << ".png in " << ScreensFolder();

    // The runs of this screen one after another on one save, as scripts/update-screenshots plays them.
    const Scratch scratch(screen);
    // Every run writes to this same path, so only the frame of the screen's last run is compared.
    const std::string png = scratch.File("frame.png");
    // A screen that starts from a saved game finds it in its data folder, as the player's own save.
    const fs::path saved = ScreensFolder() / (screen + ".prefs.json");
    // Must happen before the first run, which is the one that starts from this save.
    if (fs::is_regular_file(saved)) fs::copy_file(saved, fs::path(scratch.DataDir()) / "prefs.json");
    int played = 0;
    for (const ScreenRun& run : *runs) {
        if (run.name != screen) continue;
        // The fixed seed and clock make a run repeatable, without which a picture could not be
        // compared with a stored one.
        std::vector<std::string> args = {"--quiet",   "--seed",       "1", "--now",      run.now,          "--after",
                                         run.seconds, "--screenshot", png, "--data-dir", scratch.DataDir()};
        if (!run.script.empty()) args.insert(args.end(), {"--script", run.script});
        // An early failure ends the test, since later runs build on the save this one leaves.
        ASSERT_EQ(desktop::DesktopMain(args, "assets"), desktop::DESKTOP_DONE) << "run " << played + 1;
        ++played;
    }
    ASSERT_GT(played, 0) << "screens.txt has no run of " << screen;
    const std::optional<sdl::RgbaImage> actual = sdl_test::ReadPng(png);
    ASSERT_TRUE(actual.has_value());

    const sdl_test::ImageComparison result = sdl_test::CompareImages(*reference, *actual);
    // Leaving here means the failure folder is created only when there is a difference to store.
    if (result.Matches()) return;
    fs::create_directories(FailureFolder());
    const std::string actualPath = (FailureFolder() / (screen + "-actual.png")).string();
    const std::string diffPath = (FailureFolder() / (screen + "-diff.png")).string();
    // The copy is needed because the frame itself disappears with the scratch folder.
    EXPECT_TRUE(sdl::WritePng(actualPath, *actual, &error)) << error;
    EXPECT_TRUE(sdl::WritePng(diffPath, sdl_test::DiffImage(*reference, *actual, result), &error)) << error;
    ADD_FAILURE() << "the " << screen << " screen differs from " << screen << ".png: " << result.Summary()
                  << "\n  the frame: " << actualPath << "\n  the diff:  " << diffPath
                  << "\n  (after a change that is meant: scripts/update-screenshots " << screen << ")";
}

// The screen's name becomes part of the test's name, so entries in SCREENS must be unique and
// consist of characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Screens, ReferenceScreenshot, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<std::string>& screenInfo) { return screenInfo.param; });

}  // namespace reference_screenshot_test
