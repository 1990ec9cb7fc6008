/*
 * Checks that preferences kept on a MemoryPreferenceDisk behave as those kept in real files. Each
 * case names the files found at a start and a function that plays on a PreferenceStore; it is run
 * once on a real folder and once in memory, and the two Outcomes, files and told lines, must be
 * equal. The table holds no expected results, since the run on the machine is the reference. Two
 * further tests cover the memory disk's own refusals and the disk a medium uses when it is given
 * none.
 */
#include "engine/storage/MemoryPreferenceDisk.h"

#include "engine/core/Log.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/PosixPreferenceDisk.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace preference_disk_tests {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::FilePreferenceMedium;
using engine::MemoryPreferenceDisk;
using engine::PreferenceStore;
using Files = std::map<std::string, std::string>;

// Both runs need the same time, because the names of damaged copies carry it and are compared.
// This one gives the ending 20250102-030405, which a case below uses to occupy the name.
DateTime FixedRealClock() {
    return DateTime{2025, 1, 2, 3, 4, 5.0};
}

/// What a run of the preferences left: the files of the folder by name, and what the stores told.
struct Outcome {
    Files files;
    std::vector<std::string> told;

    bool operator==(const Outcome& other) const { return files == other.files && told == other.told; }
};

// Lets the test library print both outcomes when they differ, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    for (const auto& [name, bytes] : outcome.files)
        out << "\n  " << name << " = " << bytes;
    for (const std::string& line : outcome.told)
        out << "\n  told: " << line;
    return out;
}

/// A start of the game on the data folder: the files found there, then what the game does with its store.
struct Case {
    const char* name;
    Files found;
    std::function<void(PreferenceStore&, std::vector<std::string>& told)> play;
};

// Writes down what the store shows at this moment, so the place of the call within a case matters:
// before a SetString it records what was read from the files.
void Tell(PreferenceStore& store, std::vector<std::string>& told) {
    told.push_back("damaged " + std::string(store.StartedDamaged() ? store.DamagedFileName() : "no"));
    for (const std::string& key : store.Keys())
        told.push_back(key + "=" + store.GetString(key));
    for (const engine::PreferenceBackup& backup : store.Backups())
        told.push_back("backup " + backup.name + " of " + std::to_string(backup.entries.size()));
}

const Case CASES[] = {
    {"a first start flushes one file",
     {},
     [](PreferenceStore& store, std::vector<std::string>& told) {
         Tell(store, told);
         store.SetString("zeta", "1");
         told.push_back(store.Save() ? "saved" : "refused");
     }},
    {"a file that reads is read and written again",
     {{"prefs.json", "{\"a\":\"1\",\"b\":\"\"}"}},
     [](PreferenceStore& store, std::vector<std::string>& told) {
         Tell(store, told);
         store.SetString("b", "2");
         told.push_back(store.Save() ? "saved" : "refused");
     }},
    {"a damaged file is kept aside under the first free name",
     {{"prefs.json", "{\"a\":"}, {"prefs.json.damaged-20250102-030405", "older"}},
     [](PreferenceStore& store, std::vector<std::string>& told) {
         // The folder already holds a file with the name this clock would give, so the damaged one
         // needs another name, and both runs must choose the same.
         Tell(store, told);
         store.SetString("a", "new");
         told.push_back(store.Save() ? "saved" : "refused");
     }},
    {"a leftover temporary file is never read and is replaced",
     {{"prefs.json", "{\"a\":\"1\"}"}, {"prefs.json.tmp", "{\"a\":\"junk\"}"}},
     [](PreferenceStore& store, std::vector<std::string>& told) {
         // The told line shows which file was read: a=1 comes from prefs.json, a=junk would come
         // from the temporary one.
         Tell(store, told);
         told.push_back(store.Save() ? "saved" : "refused");
     }},
    {"backups rotate and a damaged one is kept aside",
     {{"prefs.backup.json", "[1]"}, {"prefs.backup.1.json", "{\"save\":\"o1\"}"}},
     [](PreferenceStore& store, std::vector<std::string>& told) {
         told.push_back(store.SaveBackup({{"save", "n1"}}) ? "backed up" : "refused");
         // The first backup finds "[1]" as the newest and puts it aside, leaving o1 as the older
         // one. This second one moves n1 to the older place and drops o1.
         told.push_back(store.SaveBackup({{"save", "n2"}}) ? "backed up" : "refused");
         Tell(store, told);
     }},
};

/// Each case on the machine's files in a private folder.
Outcome OnTheDisk(const Case& c, const fs::path& root) {
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& [name, bytes] : c.found) {
        // Closed at the end of each round, so the bytes are written before the medium looks at the
        // folder.
        std::ofstream out(root / name, std::ios::binary);
        out << bytes;
    }
    Outcome outcome;
    {
        // The inner scope ends the store and the medium before the folder is read, so the outcome
        // is what remains after both are gone.
        FilePreferenceMedium medium(root.string(), FixedRealClock);
        PreferenceStore store(medium);
        c.play(store, outcome.told);
    }
    for (const auto& entry : fs::directory_iterator(root)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Filed by bare name, as the memory run does, and with no filter, so leftover temporary
        // files and kept copies are compared too.
        outcome.files[entry.path().filename().string()] = bytes.str();
    }
    // Cleared before the memory run uses the same path, which therefore finds nothing on the
    // machine to read by mistake.
    fs::remove_all(root);
    return outcome;
}

/// Each case on a data folder held in memory, under the same path.
Outcome InMemory(const Case& c, const fs::path& root) {
    MemoryPreferenceDisk disk;
    for (const auto& [name, bytes] : c.found)
        disk.Put((root / name).string(), bytes);
    Outcome outcome;
    {
        // The medium is handed a pointer to the disk, which is declared outside this scope and so
        // outlives it.
        FilePreferenceMedium medium(root.string(), FixedRealClock, &disk);
        PreferenceStore store(medium);
        c.play(store, outcome.told);
    }
    for (const auto& [path, bytes] : disk.Files())
        outcome.files[fs::path(path).filename().string()] = bytes;
    return outcome;
}

TEST(PreferenceDisk, TheMemoryFolderKeepsThePreferencesAsTheMachinesFilesDo) {
    const fs::path root = fs::temp_directory_path() / ("ua-prefs-disk-" + std::to_string(::getpid()));
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        const Outcome disk = OnTheDisk(c, root);
        // Two empty outcomes would be equal and prove nothing, so the reference run has to leave
        // at least one file.
        EXPECT_FALSE(disk.files.empty());
        EXPECT_EQ(InMemory(c, root), disk);
    }
}

// The steps build on each other on one disk, so their order matters: the first write must fail for
// want of a folder before EnsureFolder makes one, and the later renames use the file written in
// between.
TEST(PreferenceDisk, TheMemoryFolderRefusesWhatTheMachineWould) {
    MemoryPreferenceDisk disk;
    std::string error;
    EXPECT_FALSE(disk.WriteAndSync("/data/prefs.json", "{}", true, error)) << "no folder yet";
    EXPECT_EQ(error, "cannot write /data/prefs.json: No such file or directory");
    ASSERT_TRUE(disk.EnsureFolder("/data/sub", error));
    // Only /data/sub was asked for, so finding /data shows that the parent was made as well.
    EXPECT_EQ(disk.Look("/data").kind, engine::DiskEntry::Kind::Other);
    EXPECT_FALSE(disk.WriteAndSync("/data/sub", "{}", true, error)) << "a folder is not written over";
    EXPECT_EQ(error, "cannot write /data/sub: Is a directory");

    ASSERT_TRUE(disk.WriteAndSync("/data/prefs.json", "0123456789", true, error));
    EXPECT_EQ(disk.Look("/data/prefs.json").size, 10);
    std::string text;
    ASSERT_TRUE(disk.ReadFile("/data/prefs.json", 4, text, error));
    // With a cap of 4, five of the ten bytes come back. The one byte too many tells a file over
    // the cap from one that just fits.
    EXPECT_EQ(text, "01234") << "a read stops once it holds more than the cap, as the real one does";
    EXPECT_FALSE(disk.ReadFile("/data/other.json", 100, text, error));
    EXPECT_EQ(error, "cannot open /data/other.json: No such file or directory");

    std::string why;
    EXPECT_FALSE(disk.Rename("/data/other.json", "/data/prefs.json", why));
    // Rename gives the bare reason, while the reads and writes above put the action and the path
    // in front of it.
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(disk.Rename("/data/prefs.json", "/elsewhere/prefs.json", why)) << "no such folder";
    ASSERT_TRUE(disk.Rename("/data/prefs.json", "/data/kept.json", why));
    EXPECT_EQ(disk.Find("/data/prefs.json"), nullptr);
    ASSERT_NE(disk.Find("/data/kept.json"), nullptr);
    // The full text also shows that the two refused renames left the file untouched.
    EXPECT_EQ(*disk.Find("/data/kept.json"), "0123456789");
    EXPECT_TRUE(disk.Taken("/data/kept.json"));
    EXPECT_TRUE(disk.Taken("/data/sub"));
    EXPECT_FALSE(disk.Taken("/data/prefs.json"));

    EXPECT_FALSE(disk.EnsureFolder("/data/kept.json/deeper", error)) << "a file is in the way";
}

TEST(PreferenceDisk, TheMachinesFilesAreTheDefault) {
    // A medium handed no disk keeps its files where the game finds them: on the machine.
    const fs::path root = fs::temp_directory_path() / ("ua-prefs-default-" + std::to_string(::getpid()));
    // The folder is removed and not made again, so the save has to create it.
    fs::remove_all(root);
    {
        FilePreferenceMedium medium(root.string(), FixedRealClock);
        PreferenceStore store(medium);
        store.SetString("a", "1");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(fs::is_regular_file(root / "prefs.json"));
    // The nine bytes are {"a":"1"}, written without spaces or a final line break.
    EXPECT_EQ(engine::PosixPreferenceDisk::Shared().Look((root / "prefs.json").string()).size, 9);
    fs::remove_all(root);
}

}  // namespace preference_disk_tests
