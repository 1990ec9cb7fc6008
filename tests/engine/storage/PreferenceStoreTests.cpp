/*
 * Checks that PreferenceStore keeps edits in memory until Save makes them durable in its medium.
 * Tests open a store on a MemoryPreferenceMedium, let it go out of scope and open a second store
 * on the same medium, which then shows what was really kept. The medium is declared outside the
 * inner scope because it has to outlive the first store. Key order is part of the expected result.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceMedium.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace preference_store_tests {

using engine::MemoryPreferenceMedium;
using engine::PreferenceEntries;
using engine::PreferenceStore;
using Keys = std::vector<std::string>;

TEST(PreferenceStore, SavedValuesAreThereAfterAReopen) {
    MemoryPreferenceMedium medium;
    {
        PreferenceStore store(medium);
        store.SetString("city_snapshot", "{\"Version\":0}");
        store.SetString("settings", "");
        store.SetString("IsAppRated", "");
        // Setting an existing key replaces its value and leaves it in place, so `city_snapshot` is
        // still the first key after the reopen.
        store.SetString("city_snapshot", "{\"Version\":1}");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(medium);
    EXPECT_EQ(reopened.Keys(), (Keys{"city_snapshot", "settings", "IsAppRated"}));
    EXPECT_EQ(reopened.GetString("city_snapshot"), "{\"Version\":1}");
    // An empty value is still a key, and differs from a missing one.
    EXPECT_TRUE(reopened.HasKey("settings"));
    EXPECT_EQ(reopened.GetString("settings", "fallback"), "");
    EXPECT_FALSE(reopened.HasKey("missing"));
    EXPECT_EQ(reopened.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(reopened.StartedDamaged());
}

// A store dropped without a flush is a crash: what reopens is what the last flush made durable.
TEST(PreferenceStore, ChangesAfterTheLastSaveAreLostInACrash) {
    struct Case {
        const char* name;
        // The rows capture nothing, so a plain function pointer can hold them; each makes one
        // unsaved change to the store it is given.
        void (*changeAfterSave)(PreferenceStore&);
        Keys keysAfterCrash;
    };
    const Case cases[] = {
        {"a new key", [](PreferenceStore& s) { s.SetString("c", "3"); }, {"a", "b"}},
        {"a changed value", [](PreferenceStore& s) { s.SetString("a", "changed"); }, {"a", "b"}},
        {"a deleted key", [](PreferenceStore& s) { s.DeleteKey("a"); }, {"a", "b"}},
        {"everything deleted", [](PreferenceStore& s) { s.DeleteAll(); }, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferenceMedium medium;
        {
            PreferenceStore store(medium);
            store.SetString("a", "1");
            store.SetString("b", "2");
            ASSERT_TRUE(store.Save());
            c.changeAfterSave(store);
        }
        PreferenceStore reopened(medium);
        EXPECT_EQ(reopened.Keys(), c.keysAfterCrash);
        // The key list alone would not notice the changed value, since the keys are the same in
        // that row. This check does.
        EXPECT_EQ(reopened.GetString("a"), "1");
    }
}

TEST(PreferenceStore, DeletesAreDurableAfterASaveAndKeepTheOrderOfTheRest) {
    MemoryPreferenceMedium medium(PreferenceEntries{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    {
        PreferenceStore store(medium);
        store.DeleteKey("b");
        // Deleting a key that does not exist has no effect and does not disturb the later Save.
        store.DeleteKey("never-there");
        // A deleted key that is set again counts as new and goes to the end, whereas `c` keeps its
        // place when changed. The order a, b, c, d thus becomes a, c, d, b.
        store.SetString("b", "again");
        store.SetString("c", "changed");
        EXPECT_EQ(store.GetString("d"), "4");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(medium);
    EXPECT_EQ(reopened.Keys(), (Keys{"a", "c", "d", "b"}));
    EXPECT_EQ(reopened.GetString("b"), "again");
    EXPECT_EQ(reopened.GetString("c"), "changed");
    EXPECT_EQ(reopened.GetString("d"), "4");

    reopened.DeleteAll();
    EXPECT_TRUE(reopened.Keys().empty());
    ASSERT_TRUE(reopened.Save());
    // DeleteAll empties the view in memory at once, but the medium is cleared by the Save that
    // follows it.
    EXPECT_TRUE(medium.Durable().empty());
}

TEST(PreferenceStore, AFailedFlushIsReportedAndKeepsTheOldDurableContent) {
    // Declared before `scope`, so it is destroyed after it and the sink exists for as long as the
    // scope refers to it.
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    MemoryPreferenceMedium medium(PreferenceEntries{{"a", "old"}});
    PreferenceStore store(medium);
    store.SetString("a", "new");
    // Set after the store is open and edited, so the failure hits just the flush. Save must return
    // false, log one error and leave the old entry in the medium.
    medium.SetFailWrites(true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(medium.Durable(), (PreferenceEntries{{"a", "old"}}));
    // The value is still in memory, and the next flush that works makes it durable.
    EXPECT_EQ(store.GetString("a"), "new");
    medium.SetFailWrites(false);
    // No value is set again before this call: the failed Save must have kept the change pending,
    // or "old" would remain durable.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(medium.Durable(), (PreferenceEntries{{"a", "new"}}));
}

}  // namespace preference_store_tests
