/*
 * Checks the player's options: their defaults, the events their setters raise, and how they are
 * read from and written to the preference store. The event test uses standalone GameSettings
 * objects, while the storage tests go through GameSettings::Instance() with a kit whose engine
 * keeps its preferences in memory. A restart is imitated by copying the durable entries out of one
 * kit and building the next from them. Load() has to be called on the new kit before its settings
 * reflect the stored text.
 */
#include "game/state/GameSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GameTestKit.h"
#include "game/core/TestContext.h"
#include "support/Golden.h"

namespace game_settings_tests {

using game::GameSettings;
using game::Language;

TEST(GameSettings, ANewRecordIsEnglishWithSoundOnAndVibrationOn) {
    const GameSettings settings;
    EXPECT_EQ(settings.GetLanguage(), Language::En);
    EXPECT_FALSE(settings.IsMuteMusic());
    EXPECT_FALSE(settings.IsMuteSound());
    // Vibration is on while the stored _vibration member is false, as the text saved with
    // untouched vibration in the last test shows.
    EXPECT_FALSE(settings.IsVibrationOff());
    EXPECT_EQ(settings.Id(), 0);
    EXPECT_EQ(GameSettings::KEY, "settings");

    GameSettings record;
    game_test::FieldNameRecorder recorder;
    // Collects the record's field names for comparison with a golden list, so a field that is
    // added, renamed or dropped makes the test fail.
    record.Visit(recorder);
    golden::ExpectMatches("fields/GameSettings.txt", golden::Lines(recorder.names, "GameSettings"));
}

// Each case gets a fresh record and counts both events. Setting music to false on a new record
// changes nothing, yet one sound event is still expected. Vibration shares the sound event,
// language has its own, and the id raises neither.
TEST(GameSettings, EverySetterStoresAndRaisesItsEventEvenWithoutAChange) {
    struct Case {
        const char* name;
        std::function<void(GameSettings&)> set;
        std::function<bool(const GameSettings&)> stored;
        int soundEvents;
        int languageEvents;
    };
    const Case cases[] = {
        {"music", [](GameSettings& s) { s.SetMuteMusic(true); }, [](const GameSettings& s) { return s.MuteMusic(); }, 1,
         0},
        {"sound", [](GameSettings& s) { s.SetMuteSound(true); }, [](const GameSettings& s) { return s.MuteSound(); }, 1,
         0},
        {"vibration", [](GameSettings& s) { s.SetVibration(true); },
         [](const GameSettings& s) { return s.Vibration(); }, 1, 0},
        {"unchanged music", [](GameSettings& s) { s.SetMuteMusic(false); },
         [](const GameSettings& s) { return !s.IsMuteMusic(); }, 1, 0},
        {"language", [](GameSettings& s) { s.SetLanguage(Language::Ru); },
         [](const GameSettings& s) { return s.GetLanguage() == Language::Ru; }, 0, 1},
        {"unchanged language", [](GameSettings& s) { s.SetLanguage(Language::En); },
         [](const GameSettings& s) { return s.GetLanguage() == Language::En; }, 0, 1},
        {"id", [](GameSettings& s) { s.SetId(7); }, [](const GameSettings& s) { return s.Id() == 7; }, 0, 0},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        int sound = 0;
        int language = 0;
        // The subscriptions are declared after the record and the counters, so they are destroyed
        // first and their lambdas never refer to a dead counter.
        engine::Event<>::Subscription a(settings.SoundChangedEvent, [&] { ++sound; });
        engine::Event<>::Subscription b(settings.LanguageChangedEvent, [&] { ++language; });
        c.set(settings);
        EXPECT_TRUE(c.stored(settings)) << c.name;
        EXPECT_EQ(sound, c.soundEvents) << c.name;
        EXPECT_EQ(language, c.languageEvents) << c.name;
    }
}

// A preference store in memory, made before the kit whose engine saves to it and gone after it.
struct StoredPrefs {
    // Members are built in declaration order, so medium must stay above prefs, which is
    // constructed from it.
    explicit StoredPrefs(engine::PreferenceEntries stored) : medium(std::move(stored)), prefs(medium) {}
    engine::MemoryPreferenceMedium medium;
    engine::PreferenceStore prefs;
};

// The game's test kit on an engine whose preference store lives in memory.
struct StoredSettings : StoredPrefs, game_test::GameTestKit {
    // Bases are built in the order the struct lists them, whatever the order here, so StoredPrefs
    // must stay first for prefs to exist when the kit receives it.
    explicit StoredSettings(engine::PreferenceEntries stored = {})
        : StoredPrefs(std::move(stored)), GameTestKit(prefs) {}
};

TEST(GameSettings, LoadReadsTheStoredOptionsAndKeepsOnlyALanguageTheGameSpeaks) {
    struct Case {
        const char* stored;  // null: no "settings" key
        Language language;
        bool muteMusic;
        bool warned;
    };
    // Language 0 is Ru and 1 is En. The values -1, 7 and the string "Ru" fall back to En without a
    // warning, and _muteMusic is still taken from the same text. A text that does not parse is
    // dropped as a whole with a warning: the cut one starts with language 0 but still gives En.
    const Case cases[] = {
        {nullptr, Language::En, false, false},
        {R"({"_language":0,"_muteMusic":true,"_muteSound":false,"_vibration":false,"_id":0})", Language::Ru, true,
         false},
        {R"({"_language":1,"_muteMusic":false})", Language::En, false, false},
        {R"({"_language":-1,"_muteMusic":true})", Language::En, true, false},
        {R"({"_language":7,"_muteMusic":true})", Language::En, true, false},
        {R"({"_language":"Ru","_muteMusic":true})", Language::En, true, false},
        {R"({"_language":0,"_muteMusic":tr)", Language::En, false, true},
        {R"([0, true])", Language::En, false, true},
        {"", Language::En, false, true},
    };
    for (const Case& c : cases) {
        engine::PreferenceEntries stored;
        // A null case leaves the key out altogether, which is a normal first start and must not
        // warn.
        if (c.stored != nullptr) stored.emplace_back("settings", c.stored);
        StoredSettings s(stored);
        GameSettings::Load();
        const GameSettings& settings = GameSettings::Instance();
        // Building a std::string from a null pointer is undefined, so the case without a key gets
        // a label of its own.
        const std::string name = c.stored != nullptr ? c.stored : "(none)";
        EXPECT_EQ(settings.GetLanguage(), c.language) << name;
        EXPECT_EQ(settings.IsMuteMusic(), c.muteMusic) << name;
        EXPECT_EQ(s.log.Count(engine::LogLevel::Warning) > 0, c.warned) << name;
    }
}

TEST(GameSettings, TheGamesSettingsAreSavedAndFlushedOnEveryChange) {
    engine::PreferenceEntries durable;
    {
        StoredSettings s;
        GameSettings::Instance().SetLanguage(Language::Ru);
        GameSettings::Instance().SetMuteSound(true);
        // Copied out before the kit is destroyed, since the second half of the test needs the
        // entries afterwards.
        durable = s.medium.Durable();
        // Two setter calls give two stores, so each change is written at once and building the kit
        // writes nothing.
        EXPECT_EQ(s.medium.StoreCount(), 2);
    }
    // Stops the test if there is no entry, because the next lines index the first one.
    ASSERT_EQ(durable.size(), 1u);
    EXPECT_EQ(durable[0].first, "settings");
    // An exact match that fixes the member order too. Ru appears as 0, and members that were not
    // set are written with their defaults.
    EXPECT_EQ(durable[0].second, R"({"_language":0,"_muteMusic":false,"_muteSound":true,"_vibration":false,"_id":0})");

    StoredSettings next(durable);  // the next start on the same store
    GameSettings::Load();
    EXPECT_EQ(GameSettings::Instance().GetLanguage(), Language::Ru);
    EXPECT_TRUE(GameSettings::Instance().IsMuteSound());
}

}  // namespace game_settings_tests
