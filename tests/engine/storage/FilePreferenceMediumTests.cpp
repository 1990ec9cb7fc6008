/*
 * Runs the file-backed preference store against real folders and checks both what the store
 * answers and the bytes left on disk. A PreferenceStore on top of a FilePreferenceMedium reads
 * prefs.json when it is opened, and Save writes the new content to prefs.json.tmp and then renames
 * it over the old file. Opening a second pair on the same folder plays the part of the next run.
 * Content that cannot be read is moved aside under a dated name. The hooks are static, so they
 * outlive a single medium and have to be cleared again.
 */
#include "engine/storage/FilePreferenceMedium.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace file_preference_medium_tests {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::FilePreferenceMedium;
using engine::PreferenceStore;
using Keys = std::vector<std::string>;

// The real clock as the damaged file's name sees it; the game's own clock may be anywhere else.
DateTime FixedRealClock() {
    // The seconds carry a fraction on purpose: 5.9 must appear as 05 in the file name, so the time
    // is cut and not rounded up to 06.
    return DateTime{2025, 1, 2, 3, 4, 5.9};
}
constexpr const char* DAMAGED_NAME = "prefs.json.damaged-20250102-030405";

std::string ReadFile(const fs::path& path) {
    // A file that is missing or cannot be opened reads as an empty text, with no error. A
    // comparison with a text that is not empty therefore also proves that the file is there.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary mode keeps the bytes exactly as given, and the parent folder has to exist already because
// nothing here creates it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Gives each test its own folder under the system's temporary one, and removes it afterwards.
class FilePreferenceMediumTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id, the test name and the fixture's address together keep test processes
        // that run side by side out of each other's folders.
        _root = fs::temp_directory_path() / ("ua-prefs-" + std::to_string(::getpid()) + "-" + info->name() + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override {
        // The hook belongs to the class and not to one medium, so one left set would fire in later
        // tests of the same process.
        FilePreferenceMedium::SetBeforeRenameHookForTests(nullptr);
        // The overload with an error code does not throw on a file system error, so a failed
        // removal does not fail the test.
        std::error_code ec;
        fs::remove_all(_root, ec);
    }

    FilePreferenceMedium Medium() const { return FilePreferenceMedium(_root.string(), FixedRealClock); }
    fs::path Prefs() const { return _root / "prefs.json"; }
    fs::path Temp() const { return _root / "prefs.json.tmp"; }

    fs::path _root;
};

TEST_F(FilePreferenceMediumTest, AFlushWritesOneCompactObjectInOrderThatTheNextRunReads) {
    // Neither missing nor data exists yet, so opening the medium has to create the whole chain,
    // which is checked before anything is saved.
    const fs::path nested = _root / "missing" / "data";
    {
        FilePreferenceMedium medium(nested.string(), FixedRealClock);
        PreferenceStore store(medium);
        EXPECT_TRUE(fs::is_directory(nested));
        store.SetString("zeta", "1");
        store.SetString("alpha", "");
        store.SetString("city_snapshot", "{\"_gameStr\":\"{\\\"a\\\":1}\",\"t\":\"\xc3\xa9\"}");
        ASSERT_TRUE(store.Save());
    }
    // Keys stand in the order they were set, zeta before alpha. The snapshot is itself JSON text,
    // so it is escaped once more: a quote gains a backslash, and an already escaped quote becomes
    // three backslashes and a quote. The two bytes of the accented letter are written as they are.
    EXPECT_EQ(
        ReadFile(nested / "prefs.json"),
        "{\"zeta\":\"1\",\"alpha\":\"\",\"city_snapshot\":\"{\\\"_gameStr\\\":\\\"{\\\\\\\"a\\\\\\\":1}\\\",\\\"t\\\":"
        "\\\"\xc3\xa9\\\"}\"}");
    EXPECT_FALSE(fs::exists(nested / "prefs.json.tmp"));

    FilePreferenceMedium medium(nested.string(), FixedRealClock);
    PreferenceStore reopened(medium);
    EXPECT_EQ(reopened.Keys(), (Keys{"zeta", "alpha", "city_snapshot"}));
    // A key with an empty text still counts as present.
    EXPECT_TRUE(reopened.HasKey("alpha"));
    EXPECT_EQ(reopened.GetString("city_snapshot"), "{\"_gameStr\":\"{\\\"a\\\":1}\",\"t\":\"\xc3\xa9\"}");
}

TEST_F(FilePreferenceMediumTest, ALeftoverTemporaryFileIsNeverReadAndTheNextFlushReplacesIt) {
    struct Case {
        const char* name;
        bool hasFile;
        Keys keys;
    };
    const Case cases[] = {
        {"beside a sound file", true, {"kept"}},
        {"alone", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save at the end of the previous row left a prefs.json behind; removing a file that
        // does not exist is no error, so the first row passes here too.
        fs::remove(Prefs());
        if (c.hasFile) WriteFile(Prefs(), R"({"kept":"yes"})");
        WriteFile(Temp(), R"({"from-a-crash":"x"})");
        // The sink is in place before the medium and the store are made, so that a message logged
        // while opening is caught as well.
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        FilePreferenceMedium medium = Medium();
        PreferenceStore store(medium);
        // The key from-a-crash exists in the temporary file alone, so its absence here shows that
        // the file was not read.
        EXPECT_EQ(store.Keys(), c.keys);
        EXPECT_FALSE(store.StartedDamaged());
        EXPECT_TRUE(log.Entries().empty());
        store.SetString("next", "1");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(Temp()));
        EXPECT_EQ(ReadFile(Prefs()), c.hasFile ? R"({"kept":"yes","next":"1"})" : R"({"next":"1"})");
    }
}

TEST_F(FilePreferenceMediumTest, ADamagedFileIsKeptAsideUnderTheRealClockAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
        std::uintmax_t sparseSize;  // when not 0, the file is this long and holds nothing but zero bytes
    };
    const Case cases[] = {
        {"not JSON", "{\"a\":\"1\",", 0},
        {"an empty file", "", 0},
        {"a JSON array", R"(["a","b"])", 0},
        {"a JSON text", R"("a")", 0},
        {"an object with a number value", R"({"a":"1","b":2})", 0},
        {"an object with an object value", R"({"a":{"b":"c"}})", 0},
        {"an object with a null value", R"({"a":null})", 0},
        {"larger than 16 MiB", "", static_cast<std::uintmax_t>(FilePreferenceMedium::MAX_FILE_BYTES) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_root);
        fs::create_directories(_root);
        WriteFile(Prefs(), c.content);
        // Growing a file fills the new part with zero bytes, so a file one byte over the limit
        // needs no large text in the test.
        if (c.sparseSize != 0) fs::resize_file(Prefs(), c.sparseSize);
        // Read before the store is opened, because opening moves the file away from this name.
        const std::string before = ReadFile(Prefs());

        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        FilePreferenceMedium medium = Medium();
        PreferenceStore store(medium);
        EXPECT_TRUE(store.StartedDamaged());
        EXPECT_EQ(store.DamagedFileName(), DAMAGED_NAME);
        EXPECT_TRUE(store.Keys().empty());
        // One warning and nothing else, even though both the damage and the new name have to be
        // told.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Entries()[0].text.find(DAMAGED_NAME), std::string::npos) << log.Entries()[0].text;
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the message begins with the full path and a colon.
        EXPECT_EQ(log.Entries()[0].text.rfind(Prefs().string() + ":", 0), 0u) << log.Entries()[0].text;

        // Nothing is deleted: the bytes are kept whole under the new name, and a flush writes a fresh file.
        EXPECT_FALSE(fs::exists(Prefs()));
        EXPECT_EQ(ReadFile(_root / DAMAGED_NAME), before);
        store.SetString("fresh", "1");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(Prefs()), R"({"fresh":"1"})");
        EXPECT_EQ(ReadFile(_root / DAMAGED_NAME), before);
    }
}

TEST_F(FilePreferenceMediumTest, ADamagedFileTakesTheFirstFreeNameAndLeavesEarlierCopiesAlone) {
    const std::string base = DAMAGED_NAME;
    struct Case {
        std::vector<std::string> taken;
        std::string expected;
    };
    // The plain name is tried first and numbering starts at 2. With the plain name and -2 taken,
    // the file gets -3; with -2 alone taken, the plain name is still free and is used.
    const Case cases[] = {
        {{}, base},
        {{base}, base + "-2"},
        {{base, base + "-2"}, base + "-3"},
        {{base + "-2"}, base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        fs::remove_all(_root);
        fs::create_directories(_root);
        for (const std::string& name : c.taken)
            WriteFile(_root / name, "earlier copy " + name);
        WriteFile(Prefs(), "[damaged]");

        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        FilePreferenceMedium medium = Medium();
        PreferenceStore store(medium);
        EXPECT_EQ(store.DamagedFileName(), c.expected);
        EXPECT_EQ(ReadFile(_root / c.expected), "[damaged]");
        // A rename onto a name already in use would replace that file, so each earlier copy is
        // read again to show that it kept its bytes.
        for (const std::string& name : c.taken)
            EXPECT_EQ(ReadFile(_root / name), "earlier copy " + name);
    }
}

TEST_F(FilePreferenceMediumTest, AFileOfExactly16MiBIsStillRead) {
    const std::string prefix = R"({"big":")";
    const std::string suffix = R"("})";
    // Fills the value so that the whole file hits the limit exactly: the prefix has 8 bytes and
    // the suffix 2, so 16777216 - 10 = 16777206 letters. Together with the row for one byte more
    // in the damaged-file test, this fixes the limit as inclusive.
    const auto fill = static_cast<std::size_t>(FilePreferenceMedium::MAX_FILE_BYTES) - prefix.size() - suffix.size();
    WriteFile(Prefs(), prefix + std::string(fill, 'x') + suffix);
    ASSERT_EQ(fs::file_size(Prefs()), static_cast<std::uintmax_t>(FilePreferenceMedium::MAX_FILE_BYTES));
    FilePreferenceMedium medium = Medium();
    PreferenceStore store(medium);
    EXPECT_FALSE(store.StartedDamaged());
    // The full length comes back, so the text was not cut at the limit.
    EXPECT_EQ(store.GetString("big").size(), fill);
}

TEST_F(FilePreferenceMediumTest, FailuresToWriteAreReportedNeverTakenForSuccess) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // folder comes in as the argument.
        void (*breakFolder)(const fs::path& root);
        std::string dataDir;  // relative to the test folder
    };
    const Case cases[] = {
        // A regular file where a parent folder should be: the data folder cannot be created.
        {"the data folder cannot be created", [](const fs::path& root) { WriteFile(root / "blocker", "x"); },
         "blocker/data"},
        // A folder where the temporary file should be: the write itself fails.
        {"the temporary file cannot be written",
         [](const fs::path& root) { fs::create_directories(root / "data" / "prefs.json.tmp"); }, "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_root);
        fs::create_directories(_root);
        c.breakFolder(_root);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        // Opening must get through a folder that cannot be used. The failure is expected from
        // Save, as a false result and at least one logged error.
        FilePreferenceMedium medium((_root / c.dataDir).string(), FixedRealClock);
        PreferenceStore store(medium);
        store.SetString("a", "1");
        EXPECT_FALSE(store.Save());
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_FALSE(fs::exists(_root / c.dataDir / "prefs.json"));
    }
}

// A process killed after the new content is written to the temporary file but before the rename: the next run
// sees the old file whole, ignores the temporary one, and its own flush goes through.
TEST_F(FilePreferenceMediumTest, AFileSurvivesAProcessKilledBetweenWritingAndRenaming) {
    {
        FilePreferenceMedium medium = Medium();
        PreferenceStore store(medium);
        store.SetString("city_snapshot", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string oldFile = ReadFile(Prefs());

    // The statement runs in a child process, so the hook set there and the sudden exit do not
    // touch this one, while the files it wrote stay on disk. Exit code 7 can come from the hook
    // alone; a save that never reached the hook would end with 0 and fail the test. Leaving
    // through _exit runs no destructors, much as a killed process would.
    EXPECT_EXIT(
        {
            FilePreferenceMedium::SetBeforeRenameHookForTests([] { ::_exit(7); });
            FilePreferenceMedium medium = Medium();
            PreferenceStore store(medium);
            store.SetString("city_snapshot", "new");
            store.SetString("settings", "{}");
            store.Save();
            ::_exit(0);  // not reached when the crash point works
        },
        ::testing::ExitedWithCode(7), "");

    EXPECT_EQ(ReadFile(Prefs()), oldFile);
    // The temporary file is already complete at the crash point, so the rename can never put a
    // half-written file in place.
    EXPECT_EQ(ReadFile(Temp()), R"({"city_snapshot":"new","settings":"{}"})");

    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    FilePreferenceMedium medium = Medium();
    PreferenceStore store(medium);
    EXPECT_FALSE(store.StartedDamaged());
    EXPECT_TRUE(log.Entries().empty());
    // The child also set settings, which reached the temporary file alone; finding just the old
    // key proves that this file was ignored.
    EXPECT_EQ(store.Keys(), (Keys{"city_snapshot"}));
    EXPECT_EQ(store.GetString("city_snapshot"), "old");
    store.SetString("city_snapshot", "after");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(Prefs()), R"({"city_snapshot":"after"})");
    EXPECT_FALSE(fs::exists(Temp()));
}

// A medium that leaves the syncs to the system (the runner's) writes the same files through the same steps:
// only the syncs to the disk are left out.
TEST_F(FilePreferenceMediumTest, WithoutSyncingAFlushAndABackupTakeTheSameStepsAndFiles) {
    struct Case {
        const char* name;
        bool sync;
    };
    // Both lists are filled in loop order: index 0 is the run with syncs, index 1 the run without.
    std::vector<std::vector<std::string>> stepsOf;
    std::vector<std::string> filesOf;
    for (const Case& c : {Case{"synced", true}, Case{"left to the system", false}}) {
        SCOPED_TRACE(c.name);
        // The folder is not made again here, since opening the medium creates it.
        fs::remove_all(_root);
        std::vector<std::string> steps;
        // The view is copied into a string of its own, so the list does not depend on how long the
        // medium keeps the step's name alive.
        FilePreferenceMedium::SetStepHookForTests([&steps](std::string_view step) { steps.emplace_back(step); });
        {
            FilePreferenceMedium medium = Medium();
            medium.SetSyncToDisk(c.sync);
            PreferenceStore store(medium);
            store.SetString("city_snapshot", "first");
            ASSERT_TRUE(store.Save());
            store.SetString("city_snapshot", "second");
            ASSERT_TRUE(store.Save());
            std::string error;
            // Accepts whatever entries it is given, so the backups here do not hinge on the check.
            const auto good = [](const engine::PreferenceEntries&) { return true; };
            ASSERT_TRUE(medium.StoreBackup({{"city_snapshot", "first"}}, good, error)) << error;
            ASSERT_TRUE(medium.StoreBackup({{"city_snapshot", "second"}}, good, error)) << error;
        }
        // The hook refers to the list of this iteration, so it is taken out before that list goes
        // out of scope.
        FilePreferenceMedium::SetStepHookForTests(nullptr);
        EXPECT_FALSE(fs::exists(Temp()));
        std::string files;
        // A missing file would show up as a name with nothing after the equals sign, so the
        // comparison below also covers files that were not written.
        for (const char* name : {"prefs.json", "prefs.backup.json", "prefs.backup.1.json"})
            files += std::string(name) + "=" + ReadFile(_root / name) + "\n";
        stepsOf.push_back(steps);
        filesOf.push_back(files);
    }
    // The second backup takes the main backup name, and the first one moves on to
    // prefs.backup.1.json.
    EXPECT_EQ(filesOf[0],
              "prefs.json={\"city_snapshot\":\"second\"}\nprefs.backup.json={\"city_snapshot\":\"second\"}\n"
              "prefs.backup.1.json={\"city_snapshot\":\"first\"}\n");
    EXPECT_EQ(filesOf[1], filesOf[0]);
    // The step names themselves are not fixed here. What counts is that both runs report the same
    // sequence, so a step reported in one mode alone fails.
    EXPECT_EQ(stepsOf[1], stepsOf[0]);
}

}  // namespace file_preference_medium_tests
