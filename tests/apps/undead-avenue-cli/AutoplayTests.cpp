#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "support/Golden.h"
#include "undead-avenue-cli/Autoplay.h"
#include "undead-avenue-cli/SimRunner.h"

// Under the sanitizers the game runs several times slower: thirty game minutes would outlast the test
// time-out there, so the sanitizer build leaves the long run to the plain debug build.
#if defined(__SANITIZE_ADDRESS__)
#define UA_AUTOPLAY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UA_AUTOPLAY_SANITIZED 1
#endif
#endif

namespace autoplay_test {

namespace fs = std::filesystem;

// A fresh folder per run, removed afterwards.
struct RunDir {
    explicit RunDir(const std::string& name)
        : path(fs::temp_directory_path() /
               ("ua-autoplay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~RunDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays an autoplay run and returns its dump (null with a test failure when the run fails).
engine::JsonValue PlayAutoplay(const RunDir& dir, std::vector<std::string> args) {
    args.insert(args.end(), {"--autoplay", "--now", "2025-01-01T12:00:00", "--data-dir", dir.File("data"), "--dump",
                             dir.File("dump.json"), "--quiet"});
    const int exit = cli::SimMain(args, "assets");
    EXPECT_EQ(exit, 0);
    std::string error;
    std::optional<engine::JsonValue> dump = engine::JsonValue::Parse(ReadText(dir.File("dump.json")), &error);
    EXPECT_TRUE(dump) << error;
    return dump.value_or(engine::JsonValue());
}

const engine::JsonValue* Milestone(const engine::JsonValue& dump, const std::string& name) {
    const engine::JsonValue* autoplay = dump.Find("autoplay");
    const engine::JsonValue* milestones = autoplay != nullptr ? autoplay->Find("milestones") : nullptr;
    if (milestones == nullptr || !milestones->IsArray()) return nullptr;
    for (const engine::JsonValue& m : milestones->AsArray()) {
        if (m.Find("name") != nullptr && m.Find("name")->AsString() == name) return &m;
    }
    return nullptr;
}

std::string WindowsOf(const engine::JsonValue& dump) {
    const engine::JsonValue* stack =
        dump.Find("screens") != nullptr ? dump.Find("screens")->Find("windowStack") : nullptr;
    return stack != nullptr ? stack->Dump() : "?";
}

// A few game minutes of autoplay on several phones: the player shoots, buys, and leaves no window open
// for long, whatever the safe area does to the layout.
TEST(Autoplay, AFewGameMinutesEarnBuyAndLeaveNoWindowOpen) {
    struct Case {
        const char* seed;
        const char* device;  // null: the plain screen
    };
    const Case cases[] = {{"1", nullptr}, {"7", "NotchPhone"}, {"3", "CutoutLeft"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("seed ") + c.seed + " on " + (c.device ? c.device : "the plain screen"));
        RunDir dir(std::string("few-") + c.seed);
        std::vector<std::string> args = {"--seconds", "180", "--seed", c.seed};
        if (c.device != nullptr) args.insert(args.end(), {"--device", c.device});
        const engine::JsonValue dump = PlayAutoplay(dir, args);
        const engine::JsonValue* game = dump.Find("game");
        const engine::JsonValue* autoplay = dump.Find("autoplay");
        ASSERT_TRUE(game != nullptr && autoplay != nullptr);
        EXPECT_GT(game->Find("kills")->AsInt(), 20);
        EXPECT_GT(autoplay->Find("upgrades")->AsInt(), 5);
        EXPECT_NE(Milestone(dump, "firstUpgrade"), nullptr);
        EXPECT_NE(Milestone(dump, "firstBoss"), nullptr);
        EXPECT_TRUE(autoplay->Find("stuckWindows")->AsArray().empty()) << autoplay->Find("stuckWindows")->Dump();
        EXPECT_LT(autoplay->Find("longestWindowSeconds")->AsDouble(), cli::Autoplay::STUCK_WINDOW_SECONDS);
        EXPECT_TRUE(dump.Find("log")->AsArray().empty()) << dump.Find("log")->Dump();
    }
}

// A script that leaves a window open hands over to the autoplay, which reads it and closes it.
TEST(Autoplay, TakesOverTheWindowAScriptLeftOpen) {
    struct Case {
        const char* button;
        const char* window;
    };
    const Case cases[] = {{"ItemsButton", "ItemsWindow"}, {"MapWindowButton", "MapWindow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        RunDir dir(std::string("script-") + c.window);
        std::ofstream(dir.File("open.txt"))
            << "wait 3\nclick " << c.button << "\nwait 1\ndump " << dir.File("opened.json") << "\n";
        const engine::JsonValue dump = PlayAutoplay(dir, {"--script", dir.File("open.txt"), "--seconds", "12"});
        std::string error;
        const std::optional<engine::JsonValue> opened =
            engine::JsonValue::Parse(ReadText(dir.File("opened.json")), &error);
        ASSERT_TRUE(opened) << error;
        EXPECT_NE(WindowsOf(*opened).find(c.window), std::string::npos) << WindowsOf(*opened);
        EXPECT_EQ(WindowsOf(dump).find(c.window), std::string::npos) << WindowsOf(dump);
        EXPECT_GT(dump.Find("autoplay")->Find("clicks")->AsInt(), 0);
    }
}

// Thirty game minutes on the shipped balance: the player reaches the second street and buys the second
// car, and the time of every milestone is pinned in tests/golden/autoplay-progression.json. Set
// UA_UPDATE_GOLDEN=1 to write the file instead of comparing, then review the diff.
TEST(Autoplay, ThirtyGameMinutesFollowTheGoldenProgression) {
#ifdef UA_AUTOPLAY_SANITIZED
    GTEST_SKIP() << "thirty game minutes run in the plain debug build";
#endif
    RunDir dir("golden");
    const engine::JsonValue dump = PlayAutoplay(dir, {"--seconds", "1800", "--seed", "1"});
    ASSERT_NE(dump.Find("autoplay"), nullptr);

    EXPECT_NE(Milestone(dump, "street2"), nullptr) << "the second street is not reached";
    EXPECT_NE(Milestone(dump, "car2"), nullptr) << "the second car is not bought";
    EXPECT_TRUE(dump.Find("autoplay")->Find("stuckWindows")->AsArray().empty());

    // The pace the balance is made for, in game minutes of an active player: each milestone within 15 % of it.
    const struct {
        const char* milestone;
        double minutes;
    } targets[] = {{"car1Capped", 2.9}, {"street2", 4.0}, {"car2", 6.2}, {"street3", 23.3}};
    for (const auto& target : targets) {
        const engine::JsonValue* reached = Milestone(dump, target.milestone);
        ASSERT_NE(reached, nullptr) << target.milestone << " is not reached";
        const double minutes = reached->Find("time")->AsDouble() / 60.0;
        EXPECT_NEAR(minutes / target.minutes, 1.0, 0.15)
            << target.milestone << " at " << minutes << " min, made for " << target.minutes << " min";
    }
    // The street never goes quiet, and the player never waits long with nothing to buy and no goal in sight.
    const engine::JsonValue& pacing = *dump.Find("autoplay")->Find("pacing");
    EXPECT_LE(pacing.Find("longestWithoutZombies")->Find("seconds")->AsDouble(), 3.0);
    EXPECT_LE(pacing.Find("longestDryStretch")->Find("seconds")->AsDouble(), 90.0);
    for (const engine::JsonValue& kills : pacing.Find("killsPerMinute")->AsArray())
        EXPECT_GE(kills.AsInt(), 40) << "a minute of the street brings about one zombie a second";

    engine::JsonValue milestones = engine::JsonValue::MakeArray();
    for (const engine::JsonValue& m : dump.Find("autoplay")->Find("milestones")->AsArray()) {
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("name", m.Find("name")->AsString());
        entry.Set("time", m.Find("time")->AsDouble());
        milestones.Push(std::move(entry));
    }
    engine::JsonValue end = engine::JsonValue::MakeObject();
    for (const char* key : {"region", "carLevel", "kills"})
        end.Set(key, *dump.Find("game")->Find(key));
    end.Set("upgrades", *dump.Find("autoplay")->Find("upgrades"));
    engine::JsonValue golden = engine::JsonValue::MakeObject();
    golden.Set("seconds", 1800);
    golden.Set("seed", 1);
    golden.Set("milestones", std::move(milestones));
    golden.Set("pacing", pacing);
    golden.Set("end", std::move(end));
    const std::string text = golden.Dump(2) + "\n";

    golden::ExpectMatches("autoplay-progression.json", text);
}

}  // namespace autoplay_test
