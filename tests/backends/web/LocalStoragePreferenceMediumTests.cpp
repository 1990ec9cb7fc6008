/*
 * Checks that the medium keeps the whole preference store as one JSON text under one storage key,
 * and that neither a damaged text nor a refusing storage costs the player a save. The tests put
 * texts or refusals into a FakeStorage, run a medium over it, and compare the raw key values as
 * well as the returned entries. The storage outlives the medium, so a second medium over the same
 * storage plays the next page start. A fixed clock makes the keys of kept copies predictable.
 */
#include "backends/web/LocalStoragePreferenceMedium.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace local_storage_medium_test {

using web::LocalStoragePreferenceMedium;

constexpr const char* KEY = "undead-avenue/prefs.json";

/// The page's storage in memory, with the browser's refusals on demand.
class FakeStorage final : public web::IKeyValueStorage {
public:
    std::map<std::string, std::string> values;
    // Both switches start off and can be flipped in the middle of a test, which shows what the
    // medium still remembers once the storage works again.
    bool readFails = false;
    bool writeFails = false;

    // False means the storage could not be read, while a key that does not exist is a successful
    // read with an empty optional. The medium has to tell the two apart: after the first it must
    // refuse to flush, the second is a plain first start.
    bool Get(const std::string& key, std::optional<std::string>& value, std::string& error) override {
        if (readFails) {
            error = "the operation is insecure";
            return false;
        }
        auto found = values.find(key);
        value = found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
        return true;
    }
    bool Set(const std::string& key, const std::string& value, std::string& error) override {
        if (writeFails) {
            error = "the quota has been exceeded";
            return false;
        }
        values[key] = value;
        return true;
    }
    void Remove(const std::string& key) override { values.erase(key); }
};

bool Warned(const engine::CapturingLogSink& log, const std::string& part) {
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Warning && entry.text.find(part) != std::string::npos) return true;
    }
    return false;
}

// Handed to the medium as its clock. The fields 2025, 3, 4, 12, 30 and 5.0 become the key ending
// 20250304-123005, with the parts after the year padded to two digits.
engine::DateTime Noon() {
    return engine::DateTime{2025, 3, 4, 12, 30, 5.0};
}

TEST(LocalStoragePreferenceMedium, AFlushIsReadBackWholeInOrderByTheNextStart) {
    FakeStorage storage;
    {
        LocalStoragePreferenceMedium medium(storage, Noon);
        EXPECT_TRUE(medium.Load().entries.empty()) << "a first start";
        std::string error;
        // The names are not in alphabetical order, so a reader or writer that sorted its keys
        // would fail here. The values bring in quotes to escape, a letter outside ASCII and an
        // empty text, which must come back as an entry instead of vanishing.
        ASSERT_TRUE(medium.Store({{"save", "{\"soft\":17}"}, {"settings", "ü \"quoted\""}, {"a", ""}}, error));
    }
    LocalStoragePreferenceMedium medium(storage, Noon);
    const engine::PreferenceLoad load = medium.Load();
    EXPECT_FALSE(load.damaged);
    const engine::PreferenceEntries expected = {{"save", "{\"soft\":17}"}, {"settings", "ü \"quoted\""}, {"a", ""}};
    EXPECT_EQ(load.entries, expected);
    EXPECT_EQ(storage.values.size(), 1u) << "one key holds the whole store";
}

TEST(LocalStoragePreferenceMedium, DamagedTextIsKeptUnderItsOwnKeyAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    // The last text is a valid JSON string of 16 * 1024 * 1024 + 2 = 16777218 bytes, two over the
    // limit because of its quotes. The warning must give its size as the reason, not that it is no
    // object.
    const std::vector<Case> cases = {
        {"not JSON", "{\"save\": ", "prefs.json:1:"},
        {"not an object", "[\"save\"]", "not a JSON object"},
        {"a value that is not a text", "{\"save\": 17}", "the value of \"save\" is not a text"},
        {"past 16 MiB", "\"" + std::string(16 * 1024 * 1024, 'x') + "\"", "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        FakeStorage storage;
        storage.values[KEY] = c.text;
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        LocalStoragePreferenceMedium medium(storage, Noon);
        const engine::PreferenceLoad load = medium.Load();
        EXPECT_TRUE(load.damaged) << c.name;
        EXPECT_TRUE(load.entries.empty()) << c.name;
        const std::string kept = std::string(KEY) + ".damaged-20250304-123005";
        EXPECT_EQ(load.damagedFileName, kept) << c.name;
        // Has to stop the test before the lookup below, because operator[] would add a missing key
        // with an empty text.
        ASSERT_EQ(storage.values.count(kept), 1u) << c.name;
        EXPECT_EQ(storage.values[kept], c.text) << c.name << ": the damaged text must be kept as it was";
        EXPECT_TRUE(Warned(log, c.why)) << c.name;
        // The fresh game's first flush takes the game's key and leaves the damaged copy alone.
        std::string error;
        ASSERT_TRUE(medium.Store({{"save", "{}"}}, error)) << c.name;
        EXPECT_EQ(storage.values[kept], c.text) << c.name;
        EXPECT_EQ(storage.values[KEY], "{\"save\":\"{}\"}") << c.name;
    }
}

// The clock stands still, so the plain ending and "-2" are both taken and the medium must go on to
// "-3". Reusing a taken key would destroy an earlier copy, which is why the two older texts are
// compared as well.
TEST(LocalStoragePreferenceMedium, ASecondDamageInTheSameSecondGetsTheNextFreeKey) {
    FakeStorage storage;
    const std::string first = std::string(KEY) + ".damaged-20250304-123005";
    storage.values[first] = "older";
    storage.values[first + "-2"] = "older still";
    storage.values[KEY] = "garbage";
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    LocalStoragePreferenceMedium medium(storage, Noon);
    EXPECT_EQ(medium.Load().damagedFileName, first + "-3");
    EXPECT_EQ(storage.values[first], "older");
    EXPECT_EQ(storage.values[first + "-2"], "older still");
    EXPECT_EQ(storage.values[first + "-3"], "garbage");
}

TEST(LocalStoragePreferenceMedium, WhatCannotBeKeptAsideOrReadIsNeverOverwritten) {
    // The damaged copy cannot be written (the quota is full): the text stays where it is, every flush is
    // refused, and an error says why.
    {
        FakeStorage storage;
        storage.values[KEY] = "garbage";
        storage.writeFails = true;
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        LocalStoragePreferenceMedium medium(storage, Noon);
        const engine::PreferenceLoad load = medium.Load();
        // Unlike damage that was kept aside, this leaves the flag false. The caller sees an empty
        // store, and the logged error is the sign that something went wrong.
        EXPECT_FALSE(load.damaged);
        EXPECT_TRUE(load.entries.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        // Writes work again from here, so the refusal below comes from the medium remembering its
        // failed load and not from the storage. Without that memory the new, nearly empty store
        // would replace the only copy of the old text.
        storage.writeFails = false;
        std::string error;
        EXPECT_FALSE(medium.Store({{"save", "{}"}}, error));
        EXPECT_NE(error.find("not overwriting"), std::string::npos) << error;
        EXPECT_EQ(storage.values[KEY], "garbage");
    }
    // The storage cannot be read at all (switched off in the browser).
    {
        FakeStorage storage;
        // The text is sound, but the medium never gets to see it. An empty result after a failed
        // read must not be taken for a first start.
        storage.values[KEY] = "{\"save\":\"{}\"}";
        storage.readFails = true;
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        LocalStoragePreferenceMedium medium(storage, Noon);
        EXPECT_TRUE(medium.Load().entries.empty());
        storage.readFails = false;
        std::string error;
        EXPECT_FALSE(medium.Store({{"save", "{\"soft\":1}"}}, error));
        EXPECT_EQ(storage.values[KEY], "{\"save\":\"{}\"}");
    }
}

TEST(LocalStoragePreferenceMedium, ARefusedWriteKeepsTheLastFlushAndTheStoreSaysSo) {
    FakeStorage storage;
    LocalStoragePreferenceMedium medium(storage, Noon);
    // The load comes first, as in the other tests that flush, because its outcome decides whether
    // a flush may write at all.
    medium.Load();
    std::string error;
    ASSERT_TRUE(medium.Store({{"save", "one"}}, error));
    storage.writeFails = true;
    EXPECT_FALSE(medium.Store({{"save", "two"}}, error));
    EXPECT_NE(error.find("quota"), std::string::npos) << error;
    EXPECT_EQ(storage.values[KEY], "{\"save\":\"one\"}");
    // Through the store, as the game saves: the values stay in memory and the next start reads the last
    // flush that went through.
    storage.writeFails = false;
    {
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        LocalStoragePreferenceMedium reopened(storage, Noon);
        engine::PreferenceStore store(reopened);
        EXPECT_EQ(store.GetString("save", ""), "one");
    }
}

}  // namespace local_storage_medium_test

namespace local_storage_medium_test {

// The backups rotate as the desktop's backup files do: the newest becomes the older one when it still passes the
// check, a damaged or failing one is kept aside instead, and nothing is ever lost to a single bad write.
TEST(LocalStoragePreferenceMedium, BackupsRotateUnderTheirOwnKeysAndADamagedOneIsKeptAside) {
    const engine::PreferenceEntries first{{"city_snapshot", "one"}};
    const engine::PreferenceEntries second{{"city_snapshot", "two"}};
    const engine::PreferenceEntries third{{"city_snapshot", "three"}};
    const std::string newest = "undead-avenue/prefs.backup.json";
    const std::string older = "undead-avenue/prefs.backup.1.json";
    const auto snapshotOf = [](const engine::PreferenceBackup& backup) { return backup.entries.at(0).second; };

    FakeStorage storage;
    LocalStoragePreferenceMedium medium(storage, Noon);
    ASSERT_EQ(medium.BackupKey(0), newest);
    ASSERT_EQ(medium.BackupKey(1), older);
    std::string error;
    // With no check passed, a readable newest backup simply moves down: after these two calls
    // "two" is the newest and "one" the older.
    ASSERT_TRUE(medium.StoreBackup(first, nullptr, error)) << error;
    ASSERT_TRUE(medium.StoreBackup(second, nullptr, error)) << error;
    std::vector<engine::PreferenceBackup> backups = medium.LoadBackups();
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].name, newest);
    EXPECT_EQ(snapshotOf(backups[0]), "two");
    EXPECT_EQ(snapshotOf(backups[1]), "one");

    // A newest backup that no longer passes the check is kept aside; the older good one stays.
    const auto refuseTwo = [](const engine::PreferenceEntries& held) { return held.at(0).second != "two"; };
    // The check judges the backup already stored, not the one coming in. It turns "two" down, so
    // "two" goes to a damaged key, "three" becomes the newest and "one" stays the older. Rotating
    // "two" as usual would push out the last good older backup.
    ASSERT_TRUE(medium.StoreBackup(third, refuseTwo, error)) << error;
    backups = medium.LoadBackups();
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(snapshotOf(backups[0]), "three");
    EXPECT_EQ(snapshotOf(backups[1]), "one");
    EXPECT_EQ(storage.values.at(newest + ".damaged-20250304-123005"), "{\"city_snapshot\":\"two\"}");

    // A damaged text under a backup key is kept aside and left out when the backups are read.
    storage.values[older] = "{\"city_snapshot\":";
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    backups = medium.LoadBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(snapshotOf(backups[0]), "three");
    EXPECT_TRUE(Warned(log, older));
    EXPECT_EQ(storage.values.at(older + ".damaged-20250304-123005"), "{\"city_snapshot\":");

    // A refused write keeps what was there.
    storage.writeFails = true;
    EXPECT_FALSE(medium.StoreBackup(first, nullptr, error));
    storage.writeFails = false;
    backups = medium.LoadBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(snapshotOf(backups[0]), "three");
}

}  // namespace local_storage_medium_test
