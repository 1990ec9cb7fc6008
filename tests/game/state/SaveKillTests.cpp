#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/HeadlessGame.h"
#include "game/core/TestContext.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveFolderCheck.h"
#include "game/state/SaveReading.h"
#include "game/state/save/CitySnapshot.h"

namespace save_kill_tests {

namespace fs = std::filesystem;
using game::GameSave;

engine::DateTime MachineClock() {
    return engine::DateTime{2025, 1, 1, 12, 0, 0.0};
}

// A folder of its own for one test's preference file, removed afterwards.
struct DataFolder {
    fs::path path = fs::temp_directory_path() / ("ua-save-kill-" + std::to_string(::getpid()));
    DataFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataFolder() { fs::remove_all(path); }
};

// The child: plays the game and saves at every frame, telling the parent one byte per save written, until it is
// killed. It never returns into the test runner.
[[noreturn]] void PlayAndSave(const fs::path& folder, int reportFd) {
    engine::FilePreferenceMedium medium(folder.string(), MachineClock);
    game_test::HeadlessGame game(medium);
    if (!game.BootFinishes()) ::_exit(3);
    game::ContextScope scope(game.Context());
    std::int64_t reported = GameSave::SaveCount();
    for (int frame = 0; frame < 100000; ++frame) {
        game::GameModel::Instance()->AddMoney(1.0 + frame);
        GameSave::SetSaveDelay(1e-4f);
        game.Frames(1);
        for (; reported < GameSave::SaveCount(); ++reported) {
            const char byte = 1;
            if (::write(reportFd, &byte, 1) != 1) ::_exit(4);
        }
    }
    ::_exit(0);
}

// What a restart finds: the file reads, and the save in it (once there is one) is a whole snapshot; each backup
// file reads and holds one.
::testing::AssertionResult StoreReads(const fs::path& folder) {
    engine::FilePreferenceMedium medium(folder.string(), MachineClock);
    engine::PreferenceLoad load = medium.Load();
    if (load.damaged) return ::testing::AssertionFailure() << "the preference file is damaged";
    for (const auto& [key, value] : load.entries) {
        if (key != GameSave::KEY) continue;
        game_test::TestContext t;
        std::string error;
        if (game::CitySnapshot::Read(value, MachineClock(), &error) == nullptr)
            return ::testing::AssertionFailure() << "the stored save does not read: " << error;
    }
    // And so do the backups beside it, which every start of the game writes.
    return game_test::SavesReadIn(folder);
}

TEST(SaveKill, TheStoreAlwaysReadsWhenTheGameIsKilledDuringAutosaves) {
    DataFolder folder;
    std::mt19937 random(20250101u);
    int saves = 0;
    int kills = 0;
    while (saves < 200) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            PlayAndSave(folder.path, fds[1]);
        }
        ::close(fds[1]);
        // Killed after a few saves, at a random moment of the next one.
        const int wanted = 1 + static_cast<int>(random() % 6u);
        int seen = 0;
        char byte = 0;
        while (seen < wanted && ::read(fds[0], &byte, 1) == 1)
            ++seen;
        ::usleep(static_cast<useconds_t>(random() % 4000u));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_GT(seen, 0) << "the child stopped before its first save, status " << status;
        saves += seen;
        ++kills;
        ASSERT_TRUE(StoreReads(folder.path)) << "after kill " << kills << ", " << saves << " saves";
    }

    // And the game itself starts on what is left, with the progress it read.
    engine::FilePreferenceMedium medium(folder.path.string(), MachineClock);
    game_test::HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    EXPECT_EQ(GameSave::LastLoadOutcome(), game::SaveLoadOutcome::Loaded);
    EXPECT_GT(game::GameModel::Instance()->Soft(), 0.0);
    EXPECT_TRUE(fs::exists(folder.path / engine::FilePreferenceMedium::BACKUP_FILE_NAME));
}

// The worst moment: the new file is written and synced, the rename has not happened.
TEST(SaveKill, AKillBeforeTheFileIsReplacedKeepsThePreviousSave) {
    DataFolder folder;
    {
        engine::FilePreferenceMedium medium(folder.path.string(), MachineClock);
        game_test::HeadlessGame game(medium);
        ASSERT_TRUE(game.BootFinishes());
    }
    const fs::path expected = folder.path / "expected-save.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::FilePreferenceMedium medium(folder.path.string(), MachineClock);
        game_test::HeadlessGame game(medium);
        if (!game.BootFinishes()) ::_exit(3);
        // What the last flush made durable, for the parent to compare with.
        std::ofstream(expected, std::ios::binary) << game.Prefs().GetString(GameSave::KEY);
        engine::FilePreferenceMedium::SetBeforeRenameHookForTests([] { ::raise(SIGKILL); });
        game::ContextScope scope(game.Context());
        game::GameModel::Instance()->AddMoney(5000.0);
        GameSave::Save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to die inside the save, status " << status;
    ASSERT_TRUE(StoreReads(folder.path));
    engine::FilePreferenceMedium medium(folder.path.string(), MachineClock);
    engine::PreferenceStore prefs(medium);
    std::ifstream in(expected, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(prefs.GetString(GameSave::KEY), before);
}

}  // namespace save_kill_tests
