/*
 * Plays one short key script through cli::SimMain twice, with the developer keys on and then off,
 * and reads the soft and hard amounts from the dumped game state to see whether the keys took
 * effect. Both runs get the same script and the same fixed time, so apart from the folder names
 * only the flag differs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/JsonValue.h"
#include "undead-avenue-cli/SimRunner.h"

namespace developer_keys_test {

namespace fs = std::filesystem;

// The release game's headless demo runs the runner with its developer keys off; the runner itself keeps them.
TEST(DeveloperKeys, TheRunnerHonoursThemOnlyWhenTheyAreOn) {
    struct Case {
        bool keys;
        bool rich;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        const fs::path dir = fs::temp_directory_path() /
                             ("ua-developer-keys-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                              (c.keys ? "-on" : "-off"));
        // A data folder left by an earlier run could already hold the large amounts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream((dir / "play.script").string()) << "wait 1\nkey S\nkey H\nframes 2\n";
        ASSERT_EQ(cli::SimMain({"--script", (dir / "play.script").string(), "--data-dir", (dir / "data").string(),
                                "--dump", (dir / "dump.json").string(), "--now", "2025-01-01T12:00:00", "--quiet"},
                               "assets", c.keys),
                  0);
        std::ifstream in((dir / "dump.json").string());
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const auto dump = engine::JsonValue::Parse(text.str(), &error);
        ASSERT_TRUE(dump) << error;
        const engine::JsonValue& game = *dump->Find("game");
        // Comparing the result with c.rich checks both ways: with the keys off the amount must
        // stay below 1e19.
        EXPECT_EQ(game.Find("soft")->AsDouble() >= 1e19, c.rich) << (c.keys ? "keys on" : "keys off");
        EXPECT_EQ(game.Find("hard")->AsDouble() >= 100000.0, c.rich) << (c.keys ? "keys on" : "keys off");
        fs::remove_all(dir);
    }
}

}  // namespace developer_keys_test
