// The two backups a preference medium keeps beside the preferences: how a new one rotates them, and how a damaged
// or unreadable one is kept instead of being written over.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"

namespace preference_backup_tests {

namespace fs = std::filesystem;
using engine::FilePreferenceMedium;
using engine::PreferenceEntries;

// The names of copies kept aside carry a time, so a fixed clock keeps the runs independent of the
// machine's.
engine::DateTime FixedRealClock() {
    return engine::DateTime{2025, 1, 2, 3, 4, 5.0};
}

// A file that is missing or cannot be opened gives an empty string, and the tables below rely on
// that: "" as an expected text stands for no readable file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a medium opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A backup's file text holding one value.
std::string Holding(const std::string& value) {
    // The value goes in without escaping, so it must hold no quotes, backslashes or control
    // characters.
    return "{\"save\":\"" + value + "\"}";
}

// The writer's check: a backup holding "bad" is not a good copy.
bool StillGood(const PreferenceEntries& entries) {
    // The empty test has to come first, as front() on an empty list is undefined. Only the first
    // entry is looked at, which is enough for backups holding one value.
    return entries.empty() || entries.front().second != "bad";
}

// A private folder for one test, emptied on construction and removed on destruction. The process
// id in its name keeps test processes running side by side apart.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("ua-backups-" + std::to_string(::getpid()));
    Folder() { Reset(); }
    ~Folder() {
        // The overload taking an error code does not report a failed removal by throwing, which
        // would end the program when it happens in a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Reset() const {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    fs::path operator/(const char* name) const { return path / name; }
    // The texts of the damaged copies kept aside, sorted.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> kept;
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                kept.push_back(ReadFile(entry.path()));
        }
        // A directory is listed in no fixed order, so the texts are sorted to compare with the
        // tables.
        std::sort(kept.begin(), kept.end());
        return kept;
    }
};

// Each case lays out the two backup files, stores one new backup and then checks what is left on
// disk. A good newest moves to the older place, while a damaged one is kept aside and so never
// pushes out a good older one. A write that is refused must leave both places as they were.
TEST(PreferenceBackup, ANewBackupRotatesTheGoodOnesAndKeepsTheDamagedOnesAside) {
    struct Case {
        const char* name;
        std::function<void(const Folder&)> before;
        bool written;
        // The files after the write, empty when missing.
        std::string newest;
        std::string older;
        std::vector<std::string> keptAside;  // sorted
    };
    const std::string fresh = Holding("new");
    const Case cases[] = {
        {"no backup yet", [](const Folder&) {}, true, fresh, "", {}},
        {"the newest becomes the older one",
         [](const Folder& f) { WriteFile(f / "prefs.backup.json", Holding("n1")); },
         true,
         fresh,
         Holding("n1"),
         {}},
        {"the older one is the one dropped",
         [](const Folder& f) {
             WriteFile(f / "prefs.backup.json", Holding("n1"));
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
         },
         true,
         fresh,
         Holding("n1"),
         {}},
        {"a newest that does not read is kept aside and the older one stays",
         [](const Folder& f) {
             // Cut off inside the string, so the text is not JSON at all.
             WriteFile(f / "prefs.backup.json", "{\"save\":\"n1");
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
         },
         true,
         fresh,
         Holding("o1"),
         {"{\"save\":\"n1"}},
        {"a newest that fails the check is kept aside and the older one stays",
         [](const Folder& f) {
             // This one reads as a proper backup and is turned down only by StillGood, which shows
             // that the caller's check counts as much as the parsing.
             WriteFile(f / "prefs.backup.json", Holding("bad"));
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
         },
         true,
         fresh,
         Holding("o1"),
         {Holding("bad")}},
        {"a damaged older one is kept aside before the rotation",
         [](const Folder& f) {
             WriteFile(f / "prefs.backup.json", Holding("n1"));
             // Valid JSON, but an array where a backup is an object, so it counts as damaged too.
             WriteFile(f / "prefs.backup.1.json", "[1]");
         },
         true,
         fresh,
         Holding("n1"),
         {"[1]"}},
        {"a newest that cannot be read stops the write",
         [](const Folder& f) {
             // The relative target is looked up in the link's own folder and therefore leads back
             // to the link. Nothing is known about the content of such a file, so it is neither
             // kept aside nor replaced, and the older backup stays as well.
             fs::create_symlink("prefs.backup.json", f / "prefs.backup.json");  // a loop: every open fails
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
         },
         false,
         "",
         Holding("o1"),
         {}},
        {"a new copy that cannot be written changes nothing",
         [](const Folder& f) {
             WriteFile(f / "prefs.backup.json", Holding("n1"));
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
             // A folder under the temporary file's name makes opening that file for writing fail.
             // Both old backups must survive this, so the rotation may not be left half done when
             // the new copy fails.
             fs::create_directories(f / "prefs.backup.json.tmp");
         },
         false,
         Holding("n1"),
         Holding("o1"),
         {}},
    };
    Folder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so leftovers of the previous one, such as kept copies or a
        // looping link, have to go first.
        folder.Reset();
        c.before(folder);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        FilePreferenceMedium medium(folder.path.string(), FixedRealClock);
        std::string error;
        EXPECT_EQ(medium.StoreBackup({{"save", "new"}}, &StillGood, error), c.written) << error;
        // An error text is given exactly when the write is refused.
        EXPECT_EQ(error.empty(), c.written) << error;
        // Tested without following the link. Had the medium put a file in its place, the other
        // branch would read the new text and fail against the expected "".
        if (fs::is_symlink(folder / "prefs.backup.json")) {
            EXPECT_EQ(c.newest, "") << "the unreadable newest backup is still where it was";
        } else {
            EXPECT_EQ(ReadFile(folder / "prefs.backup.json"), c.newest);
        }
        EXPECT_EQ(ReadFile(folder / "prefs.backup.1.json"), c.older);
        EXPECT_EQ(folder.KeptAside(), c.keptAside);
        // Equality also means that a refused write logs no warning: those two cases keep nothing
        // aside and expect a count of zero.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.keptAside.size()) << "each copy kept aside is told";
    }
}

TEST(PreferenceBackup, ReadingTheBackupsGivesTheNewestFirstAndKeepsADamagedOneAside) {
    struct Case {
        const char* name;
        std::function<void(const Folder&)> before;
        // A backup keeps its own name when the newest is gone: with a damaged newest, the list
        // starts with prefs.backup.1.json.
        std::vector<std::string> names;  // the backups read, newest first
        std::vector<std::string> values;
        std::vector<std::string> keptAside;
        std::size_t errors;
    };
    const Case cases[] = {
        {"none", [](const Folder&) {}, {}, {}, {}, 0},
        {"both",
         [](const Folder& f) {
             WriteFile(f / "prefs.backup.json", Holding("n1"));
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
         },
         {"prefs.backup.json", "prefs.backup.1.json"},
         {"n1", "o1"},
         {},
         0},
        {"a damaged newest",
         [](const Folder& f) {
             // An object, but its value is a number and not a string, which is enough to make the
             // backup damaged.
             WriteFile(f / "prefs.backup.json", "{\"save\":5}");
             WriteFile(f / "prefs.backup.1.json", Holding("o1"));
         },
         {"prefs.backup.1.json"},
         {"o1"},
         {"{\"save\":5}"},
         0},
        {"an unreadable older one",
         [](const Folder& f) {
             WriteFile(f / "prefs.backup.json", Holding("n1"));
             // Another link to itself. Being unreadable is told as an error and hides only this
             // backup; the newest one is still returned.
             fs::create_symlink("prefs.backup.1.json", f / "prefs.backup.1.json");
         },
         {"prefs.backup.json"},
         {"n1"},
         {},
         1},
    };
    Folder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Reset();
        c.before(folder);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        FilePreferenceMedium medium(folder.path.string(), FixedRealClock);
        engine::PreferenceStore store(medium);
        std::vector<std::string> names;
        std::vector<std::string> values;
        for (const engine::PreferenceBackup& backup : store.Backups()) {
            names.push_back(backup.name);
            // Guards the front() below and stops the test if a backup holds anything but its one
            // value.
            ASSERT_EQ(backup.entries.size(), 1u);
            values.push_back(backup.entries.front().second);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(folder.KeptAside(), c.keptAside);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
        EXPECT_FALSE(store.StartedDamaged()) << "the backups never touch the preferences themselves";
    }
}

// The memory medium stands in for the files in the game's tests: it rotates and keeps aside by the same rule.
TEST(PreferenceBackup, TheMemoryMediumRotatesAsTheFilesDo) {
    struct Case {
        const char* name;
        std::vector<PreferenceEntries> before;  // newest first
        std::vector<std::string> after;         // the values of the backups, newest first
        std::vector<std::string> keptAside;
    };
    // The damage here comes only from the check, as entries held in memory have no text that could
    // fail to parse. With n1 and a bad older one, n1 moves down, "new" takes its place and "bad"
    // goes aside.
    const Case cases[] = {
        {"no backup yet", {}, {"new"}, {}},
        {"the newest becomes the older one", {{{"save", "n1"}}}, {"new", "n1"}, {}},
        {"the older one is the one dropped", {{{"save", "n1"}}, {{"save", "o1"}}}, {"new", "n1"}, {}},
        {"a newest that fails the check stays aside", {{{"save", "bad"}}, {{"save", "o1"}}}, {"new", "o1"}, {"bad"}},
        {"a bad older one is kept aside", {{{"save", "n1"}}, {{"save", "bad"}}}, {"new", "n1"}, {"bad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first argument is the preferences, left empty, and the second the backups, newest
        // first.
        engine::MemoryPreferenceMedium medium({}, c.before);
        std::string error;
        // No case in this table expects a refusal, so a failed store ends the test.
        ASSERT_TRUE(medium.StoreBackup({{"save", "new"}}, &StillGood, error));
        std::vector<std::string> after;
        for (const engine::PreferenceBackup& backup : medium.Backups())
            after.push_back(backup.entries.front().second);
        EXPECT_EQ(after, c.after);
        std::vector<std::string> kept;
        for (const PreferenceEntries& entries : medium.KeptAside())
            kept.push_back(entries.front().second);
        EXPECT_EQ(kept, c.keptAside);
    }
}

}  // namespace preference_backup_tests
