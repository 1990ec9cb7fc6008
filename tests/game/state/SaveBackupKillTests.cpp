// The game killed while a session starts: during the backup's write and rotation and the loading save after it.
// Wherever the kill lands, the saves left in the data folder read, a good backup is still there, a damaged backup
// is never lost, and the next start plays the progress.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceFile.h"
#include "game/HeadlessGame.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveFolderCheck.h"
#include "game/state/SaveReading.h"

namespace save_backup_kill_tests {

namespace fs = std::filesystem;
using engine::FilePreferenceMedium;
using game::GameSave;

constexpr double MAIN_SOFT = 4321.0;
constexpr double MONEY_PER_SESSION = 100.0;

engine::DateTime MachineClock() {
    return engine::DateTime{2025, 1, 1, 12, 0, 0.0};
}

struct DataFolder {
    fs::path path = fs::temp_directory_path() / ("ua-backup-kill-" + std::to_string(::getpid()));
    DataFolder() { Reset(); }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Reset() const {
        fs::remove_all(path);
        fs::create_directories(path);
    }
};

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// The stored text of a game with `soft` money on its street.
std::string PlayedSave(double soft) {
    engine::MemoryPreferenceMedium medium;
    game_test::HeadlessGame game(medium);
    EXPECT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    game::GameModel::Instance()->RegionParam(game::GameParamType::Soft)->SetValue(soft);
    EXPECT_TRUE(GameSave::Save());
    const std::string* stored = game_test::DurableValue(medium.Durable(), std::string(GameSave::KEY));
    return stored != nullptr ? *stored : std::string();
}

std::string SaveFile(const std::string& save) {
    return engine::PreferenceFile::Text({{std::string(GameSave::KEY), save}});
}

/// The street's soft money in the save a preference file of `folder` holds; -1 when there is none.
double SoftIn(const fs::path& folder, const char* name) {
    const engine::PreferenceFileReading reading = engine::PreferenceFile(folder.string(), name).Read();
    for (const auto& [key, value] : reading.entries) {
        if (key != GameSave::KEY) continue;
        const engine::JsonValue game = game_test::SnapshotMember(value, "_gameStr");
        const engine::JsonValue* datas = game.Find("_datas");
        if (datas == nullptr || datas->AsArray().empty()) return -1.0;
        for (const engine::JsonValue& param : datas->AsArray().front().Find("_params")->AsArray()) {
            if (param.Find("_type")->AsInt() == static_cast<std::int64_t>(game::GameParamType::Soft))
                return param.Find("_value")->AsDouble();
        }
    }
    return -1.0;
}

/// The backup files of `folder` that hold a save that reads.
int GoodBackups(const fs::path& folder) {
    int good = 0;
    for (const char* name : {FilePreferenceMedium::BACKUP_FILE_NAME, FilePreferenceMedium::OLDER_BACKUP_FILE_NAME}) {
        if (SoftIn(folder, name) >= 0.0) ++good;
    }
    return good;
}

/// Whether `bytes` are still in `folder`: as the newest backup, or kept aside whole.
bool StillThere(const fs::path& folder, const std::string& bytes) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && game_test::FileBytes(entry.path()) == bytes) return true;
    }
    return false;
}

// The child: starts the game on `folder` (the backup is written, then the loading save), earns money and saves
// once more, then exits. Each step of the data folder's writes is told to the parent as a line on `reportFd`; the
// child dies by SIGKILL right after step `killAt` (0: never). It never returns into the test runner.
[[noreturn]] void StartAndSave(const fs::path& folder, int killAt, int reportFd) {
    int steps = 0;
    FilePreferenceMedium::SetStepHookForTests([&steps, killAt, reportFd](std::string_view step) {
        const std::string line = std::string(step) + "\n";
        if (::write(reportFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(5);
        if (++steps == killAt) ::raise(SIGKILL);
    });
    engine::FilePreferenceMedium medium(folder.string(), MachineClock);
    game_test::HeadlessGame game(medium);
    if (!game.BootFinishes()) ::_exit(3);
    game::ContextScope scope(game.Context());
    game::GameModel::Instance()->AddMoney(MONEY_PER_SESSION);
    if (!GameSave::Save()) ::_exit(4);
    ::_exit(0);
}

struct Child {
    pid_t pid = -1;
    int reportFd = -1;
};

Child Fork(const fs::path& folder, int killAt) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        StartAndSave(folder, killAt, fds[1]);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

/// Reads the child's report up to the line `until` (or to its end, when empty); the lines read.
std::vector<std::string> ReadSteps(int fd, const std::string& until = {}) {
    std::vector<std::string> lines;
    std::string line;
    char byte = 0;
    while (::read(fd, &byte, 1) == 1) {
        if (byte != '\n') {
            line += byte;
            continue;
        }
        lines.push_back(line);
        if (!until.empty() && line == until) break;
        line.clear();
    }
    return lines;
}

/// Waits for the child; true when it was killed, false when it exited (0 is required then).
bool WasKilled(const Child& child) {
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.reportFd);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, status " << status;
    return false;
}

/// The next start on `folder`: it plays a save that read, with at least `soft` money.
void NextStartPlays(const fs::path& folder, double soft) {
    engine::FilePreferenceMedium medium(folder.string(), MachineClock);
    game_test::HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    EXPECT_EQ(GameSave::LastLoadOutcome(), game::SaveLoadOutcome::Loaded);
    EXPECT_GE(game::GameModel::Instance()->Soft(), soft);
}

TEST(SaveBackupKill, AKillAtEachStepOfASessionStartLosesNoCopy) {
    const std::string main = PlayedSave(MAIN_SOFT);
    const std::string newest = PlayedSave(1234.0);
    const std::string older = PlayedSave(777.0);
    struct Start {
        const char* name;
        std::string newest;  // the files' bytes; empty when there is none
        std::string older;
        bool newestDamaged;
        int goodBackups;  // how many good backups every kill must leave
    };
    std::string damaged = SaveFile(newest);
    damaged[damaged.size() / 2] = '\xff';
    const Start starts[] = {
        {"two good backups", SaveFile(newest), SaveFile(older), false, 1},
        {"a damaged newest backup and a good older one", damaged, SaveFile(older), true, 1},
        {"no backup yet", "", "", false, 0},
    };
    DataFolder folder;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        std::vector<std::string> steps;
        for (int killAt = 1;; ++killAt) {
            folder.Reset();
            WriteFile(folder.path / FilePreferenceMedium::FILE_NAME, SaveFile(main));
            if (!start.newest.empty()) WriteFile(folder.path / FilePreferenceMedium::BACKUP_FILE_NAME, start.newest);
            if (!start.older.empty())
                WriteFile(folder.path / FilePreferenceMedium::OLDER_BACKUP_FILE_NAME, start.older);
            const Child child = Fork(folder.path, killAt);
            ASSERT_GE(child.pid, 0);
            steps = ReadSteps(child.reportFd);
            if (!WasKilled(child)) break;
            ASSERT_EQ(steps.size(), static_cast<std::size_t>(killAt));
            SCOPED_TRACE("killed after " + steps.back());

            EXPECT_TRUE(game_test::SavesReadIn(folder.path, start.newestDamaged ? start.newest : ""));
            EXPECT_GE(GoodBackups(folder.path), start.goodBackups);
            EXPECT_GE(SoftIn(folder.path, FilePreferenceMedium::FILE_NAME), MAIN_SOFT);
            if (start.newestDamaged) {
                EXPECT_TRUE(StillThere(folder.path, start.newest)) << "the damaged copy is lost";
            }
            NextStartPlays(folder.path, MAIN_SOFT);
        }
        // Every step was reached: the backup's write with its rotation, the loading save and the last one.
        const std::vector<std::string> needed = {"prefs.backup.json writing", "prefs.backup.json renamed",
                                                 "prefs.json renamed"};
        for (const std::string& step : needed)
            EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
        if (!start.newest.empty() && !start.newestDamaged) {
            EXPECT_NE(std::find(steps.begin(), steps.end(), "prefs.backup.json rotated"), steps.end());
        }
        if (start.newestDamaged) {
            EXPECT_NE(std::find(steps.begin(), steps.end(), "prefs.backup.json kept aside"), steps.end());
        }
    }
}

// Kills at random moments from the start of the backup's write on, session after session on one folder, as a
// player whose game keeps dying while it starts.
TEST(SaveBackupKill, RandomKillsDuringTheBackupsWriteLoseNothing) {
    DataFolder folder;
    WriteFile(folder.path / FilePreferenceMedium::FILE_NAME, SaveFile(PlayedSave(MAIN_SOFT)));
    const std::string begins = "prefs.backup.json writing";

    // How long the backup's write takes; the kills are spread over twice that, so about half of them land inside
    // it and the others in the loading save after it.
    auto clock = std::chrono::steady_clock::now;
    std::chrono::microseconds span{};
    {
        const Child child = Fork(folder.path, 0);
        ASSERT_GE(child.pid, 0);
        ASSERT_FALSE(ReadSteps(child.reportFd, begins).empty());
        const auto began = clock();
        ASSERT_EQ(ReadSteps(child.reportFd, "prefs.backup.json folder synced").back(),
                  "prefs.backup.json folder synced");
        span = 2 * std::chrono::duration_cast<std::chrono::microseconds>(clock() - began);
        ReadSteps(child.reportFd);
        ASSERT_FALSE(WasKilled(child));
    }
    ASSERT_EQ(GoodBackups(folder.path), 1);

    std::mt19937 random(20250102u);
    double soft = SoftIn(folder.path, FilePreferenceMedium::FILE_NAME);
    int kills = 0;
    for (int round = 0; round < 60; ++round) {
        const Child child = Fork(folder.path, 0);
        ASSERT_GE(child.pid, 0);
        const std::vector<std::string> seen = ReadSteps(child.reportFd, begins);
        ASSERT_FALSE(seen.empty()) << "the child stopped before the backup";
        const auto delay = std::chrono::microseconds(random() % static_cast<unsigned>(span.count() + 1));
        ::usleep(static_cast<useconds_t>(delay.count()));
        ::kill(child.pid, SIGKILL);
        if (WasKilled(child)) ++kills;
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(delay.count()) + " us in");
        ASSERT_TRUE(game_test::SavesReadIn(folder.path));
        ASSERT_GE(GoodBackups(folder.path), 1);
        const double now = SoftIn(folder.path, FilePreferenceMedium::FILE_NAME);
        ASSERT_GE(now, soft) << "the progress went back";
        soft = now;
    }
    EXPECT_GE(kills, 50) << "the kills must land inside the start";
    NextStartPlays(folder.path, soft);
}

}  // namespace save_backup_kill_tests
