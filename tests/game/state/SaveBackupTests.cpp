// The save's backups as the game uses them: which copy a damaged save is restored from, that only a save that reads
// ever becomes a backup, and that a save which cannot be written is told to the player once a session.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "game/HeadlessGame.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameParamType.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveReading.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"

namespace save_backup_test {

using engine::JsonValue;
using engine::PreferenceEntries;
using game::GameParamType;
using game::GameSave;
using game::SaveLoadOutcome;
using game_test::DurableValue;
using game_test::HeadlessGame;

// An owning string made once, because the preference entries and DurableValue below are given a
// std::string key.
const std::string KEY(GameSave::KEY);

// Scans the members in order and returns a reference into the object, so assigning through it
// edits the tree in place. A missing name fails the test but still returns something: the object
// itself, which lets the caller run on without a null check.
JsonValue& Member(JsonValue& object, const char* name) {
    for (auto& member : object.AsObject()) {
        if (member.first == name) return member.second;
    }
    ADD_FAILURE() << "no member " << name;
    return object;
}

// Finds the entry whose _type matches the enum's number. A save need not hold an entry for each
// type, so a missing one is appended with nothing but its _type, and the caller sets the values.
JsonValue& ParamOf(JsonValue& list, GameParamType type) {
    for (JsonValue& param : list.AsArray()) {
        if (param.Find("_type")->AsInt() == static_cast<std::int64_t>(type)) return param;
    }
    JsonValue param(JsonValue::Object{});
    param.Set("_type", static_cast<std::int64_t>(type));
    list.AsArray().push_back(param);
    // The entry in the list is returned, not the local it was copied from, so that later edits
    // land in the save. Use the reference before the list grows again.
    return list.AsArray().back();
}

// The street is the first entry of _datas; its parameters are apart from the game-wide _params
// that sit directly on the game object.
JsonValue& StreetParams(JsonValue& game) {
    return Member(Member(game, "_datas").AsArray().at(0), "_params");
}

/// A save text whose game model `edit` changed.
std::string Edited(const std::string& save, const std::function<void(JsonValue&)>& edit) {
    // The save is JSON within JSON: the root's _gameStr is a string that itself holds the game
    // model's text, so it takes two parses to reach the model. Both results are dereferenced
    // unchecked, so the save passed in must parse.
    JsonValue root = *JsonValue::Parse(save);
    JsonValue game = *JsonValue::Parse(root.Find("_gameStr")->AsString());
    edit(game);
    // The model goes back as a dumped string, not as a nested object, to keep the layout the
    // loader reads. The root's other members stay as they were.
    root.Set("_gameStr", game.Dump());
    return root.Dump();
}

/// The stored text of a game on the first street with `soft` money.
std::string PlayedSave(double soft) {
    // Declared before the game so that it is destroyed after it; the game keeps using the medium
    // for as long as it lives.
    engine::MemoryPreferenceMedium medium;
    HeadlessGame game(medium);
    EXPECT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    game::GameModel::Instance()->RegionParam(GameParamType::Soft)->SetValue(soft);
    EXPECT_TRUE(GameSave::Save());
    // Taken from the medium and not from the model, so the tests compare with exactly the text
    // that was stored.
    const std::string* stored = DurableValue(medium.Durable(), KEY);
    return stored != nullptr ? *stored : std::string();
}

PreferenceEntries Holding(const std::string& save) {
    return {{KEY, save}};
}

// A backup without a save gives an empty string, which fails the comparison in the caller instead
// of dereferencing null.
std::string SaveIn(const engine::PreferenceBackup& backup) {
    const std::string* value = DurableValue(backup.entries, KEY);
    return value != nullptr ? *value : std::string();
}

// What one start showed: the first three values as they stood right after the boot, the log after
// the frames that followed.
struct Start {
    SaveLoadOutcome outcome;
    double soft;
    std::string message;
    std::string log;
};

// Plays one session and ends it before returning. The medium belongs to the caller, who can then
// look at what the session left in the store and in the backups.
Start StartOn(engine::MemoryPreferenceMedium& medium, int frames = 2) {
    HeadlessGame game(medium);
    EXPECT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    // Read before any frame runs, because the frames move a pending message onto a banner and
    // leave PendingMessage empty.
    Start start{GameSave::LastLoadOutcome(), game::GameModel::Instance()->Soft(), GameSave::PendingMessage(), {}};
    game.Frames(frames);
    // One line per entry, led by its level, so a caller can search for a level such as "error: "
    // as well as for a text.
    for (const engine::LogEntry& entry : game.Log().Entries())
        start.log += std::string(engine::LogLevelName(entry.level)) + ": " + entry.text + "\n";
    return start;
}

// Each copy holds its own amount of money (4321, 1234, 777 and 555), so the amount played tells
// which copy was used.
TEST(SaveBackup, ADamagedSaveComesBackFromTheNewestBackupThatReads) {
    const std::string main = PlayedSave(4321.0);
    const std::string newest = PlayedSave(1234.0);
    const std::string older = PlayedSave(777.0);
    const std::string legacy = PlayedSave(555.0);
    // Cut off after the colon, so it is not JSON at all.
    const std::string broken = "{\"_gameStr\":";
    // Good JSON of the right shape, but its street number is 0 and streets count from 1. It covers
    // a copy that parses and still must not be played.
    const std::string impossible =
        Edited(newest, [](JsonValue& game) { Member(game, "_datas").AsArray().at(0).Set("_region", 0); });
    struct Case {
        const char* name;
        std::string main;
        std::vector<PreferenceEntries> backups;  // newest first
        std::optional<std::string> legacy;       // the backup an older game kept in the store
        SaveLoadOutcome outcome;
        double soft;
        const char* from;  // the copy the log names, or nothing
    };
    // Copies are tried from the newest backup to the older one to the store's own. With a broken
    // main save and backups {broken, older}, the first two fail and 777 is played, though the
    // store's 555 would read too. When none reads, a new game starts with its 15.
    const Case cases[] = {
        {"the newest backup",
         broken,
         {Holding(newest), Holding(older)},
         legacy,
         SaveLoadOutcome::RestoredFromBackup,
         1234.0,
         "newest backup"},
        {"a newest backup that does not read gives way to the older one",
         broken,
         {Holding(broken), Holding(older)},
         legacy,
         SaveLoadOutcome::RestoredFromBackup,
         777.0,
         "older backup"},
        {"a newest backup with an impossible street gives way too",
         broken,
         {Holding(impossible), Holding(older)},
         std::nullopt,
         SaveLoadOutcome::RestoredFromBackup,
         777.0,
         "older backup"},
        {"the store's own backup comes last",
         broken,
         {Holding(broken), Holding(broken)},
         legacy,
         SaveLoadOutcome::RestoredFromBackup,
         555.0,
         "city_snapshot_backup"},
        {"an older layout with only the store's backup",
         broken,
         {},
         legacy,
         SaveLoadOutcome::RestoredFromBackup,
         555.0,
         "city_snapshot_backup"},
        {"an impossible save, the newest backup",
         impossible,
         {Holding(newest)},
         std::nullopt,
         SaveLoadOutcome::RestoredFromBackup,
         1234.0,
         "newest backup"},
        {"no backup reads", broken, {Holding(broken)}, std::string("[]"), SaveLoadOutcome::LostDamaged, 15.0, nullptr},
        {"a save that reads is played", main, {Holding(newest)}, legacy, SaveLoadOutcome::Loaded, 4321.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceEntries stored{{KEY, c.main}};
        // Left out of the store altogether when the case has none, which is not the same as an
        // entry that does not read.
        if (c.legacy) stored.emplace_back(std::string(GameSave::KEY_BACKUP), *c.legacy);
        engine::MemoryPreferenceMedium medium(stored, c.backups);
        const Start start = StartOn(medium);
        EXPECT_EQ(start.outcome, c.outcome) << start.log;
        EXPECT_DOUBLE_EQ(start.soft, c.soft);
        // A named copy marks the restored cases; the two without one are told apart by their
        // outcome.
        if (c.from != nullptr) {
            EXPECT_NE(start.log.find(std::string("the save was restored from ") + c.from), std::string::npos)
                << start.log;
            EXPECT_EQ(start.message, GameSave::RESTORED_TOKEN);
            // The damaged text is kept unchanged under its own key, so restoring a backup does not
            // destroy it.
            const std::string* kept = DurableValue(medium.Durable(), std::string(GameSave::KEY_CORRUPT));
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(*kept, c.main);
            // A restored save does not replace a backup: this session's save did not read.
            ASSERT_EQ(medium.Backups().size(), c.backups.size());
            // The whole entries are compared, in order, so a rotation would be noticed as well as
            // a changed text. Backups that do not read must stay too.
            for (std::size_t i = 0; i < c.backups.size(); ++i)
                EXPECT_EQ(medium.Backups()[i].entries, c.backups[i]);
        } else if (c.outcome == SaveLoadOutcome::Loaded) {
            EXPECT_TRUE(start.message.empty());
            // The save that read is the newest backup, and the one before it the older.
            ASSERT_EQ(medium.Backups().size(), 2u);
            EXPECT_EQ(SaveIn(medium.Backups()[0]), c.main);
            // The case began with one backup; the save that read went in front and pushed it to
            // second place.
            EXPECT_EQ(SaveIn(medium.Backups()[1]), newest);
        } else {
            EXPECT_EQ(start.message, GameSave::LOST_TOKEN);
        }
    }
}

// The core values of a save against the shipped balance (cars 1 to 3; any street from 1 up, a street past the
// shipped ones playing on the last, as its own tests show): out of range, the save is damaged and the good backup
// stays; at the edges of the range, the save is played and backed up.
TEST(SaveBackup, OnlyASaveWhoseValuesAreInRangeEverReplacesTheBackup) {
    // The helpers return closures that run only later, from the table, so they capture their
    // arguments by value.
    const auto street = [](std::int64_t number) {
        return [number](JsonValue& game) { Member(game, "_datas").AsArray().at(0).Set("_region", number); };
    };
    // Takes a JsonValue so that the same helper can write whole numbers, numbers past 32 bits and
    // fractions such as 2.5.
    const auto car = [](JsonValue level) {
        return [level](JsonValue& game) { ParamOf(StreetParams(game), GameParamType::CarLevel).Set("_level", level); };
    };
    const auto money = [](GameParamType type, bool gameWide, double amount) {
        return [type, gameWide, amount](JsonValue& game) {
            // Hard money is kept in the game-wide list, soft money and tokens in the street's; the
            // flag picks the list.
            JsonValue& param = ParamOf(gameWide ? Member(game, "_params") : StreetParams(game), type);
            // Both fields get the same amount, so that the save is out of range by its amount and
            // not because the two disagree.
            param.Set("_sourceValue", amount);
            param.Set("_value", amount);
        };
    };
    struct Case {
        const char* name;
        std::function<void(JsonValue&)> edit;
        bool reads;
    };
    // The large numbers test different things. 2147483647 fits a signed 32-bit integer and is
    // refused because the last car is 3; 2^31 is one more and would become -2147483648 if it were
    // narrowed before the check.
    const Case cases[] = {
        {"street 0", street(0), false},
        {"a negative street", street(-3), false},
        {"street 2^31", street(std::int64_t{1} << 31), false},
        {"a street that is not a whole number",
         [](JsonValue& g) { Member(g, "_datas").AsArray().at(0).Set("_region", 2.5); }, false},
        {"car level 0", car(JsonValue(0)), false},
        {"a car past the last", car(JsonValue(4)), false},
        {"car level 2147483647", car(JsonValue(std::int64_t{2147483647})), false},
        {"car level 2^31", car(JsonValue(std::int64_t{1} << 31)), false},
        {"a car level that is not a whole number", car(JsonValue(2.5)), false},
        {"negative soft money", money(GameParamType::Soft, false, -1.0), false},
        {"negative hard money", money(GameParamType::Hard, true, -0.5), false},
        {"negative tokens", money(GameParamType::Potions, false, -7.0), false},
        {"the last street", street(4), true},
        {"the last car", car(JsonValue(3)), true},
        {"no money at all", money(GameParamType::Soft, false, 0.0), true},
    };
    const std::string good = PlayedSave(1234.0);
    const std::string played = PlayedSave(4321.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Edited(played, c.edit);
        engine::MemoryPreferenceMedium medium({{KEY, text}}, {Holding(good)});
        // The run is long enough for the session to save on its own, so a backup replaced by a
        // later save, and not just at the start, would be caught.
        const Start start = StartOn(medium, 400);  // two autosaves
        const std::string newest = SaveIn(medium.Backups().front());
        if (c.reads) {
            EXPECT_EQ(start.outcome, SaveLoadOutcome::Loaded) << start.log;
            // The backup is the text the session started from, byte for byte, and not what its
            // autosaves wrote since.
            EXPECT_EQ(newest, text);
            EXPECT_EQ(start.log.find("error: "), std::string::npos) << start.log;
        } else {
            EXPECT_EQ(start.outcome, SaveLoadOutcome::RestoredFromBackup) << start.log;
            EXPECT_DOUBLE_EQ(start.soft, 1234.0);
            EXPECT_EQ(newest, good) << "the backup is still the good save";
            ASSERT_EQ(medium.Backups().size(), 1u);
            const std::string* kept = DurableValue(medium.Durable(), std::string(GameSave::KEY_CORRUPT));
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(*kept, text);
        }
    }
}

// Two sessions on: the newest backup is the save the last session started from, the older one the save the
// session before started from; the save a session ends with is only in the store.
TEST(SaveBackup, EachSessionKeepsTheSaveItStartedFromAndTheOneBefore) {
    // One medium serves all four sessions, as the player's storage would.
    engine::MemoryPreferenceMedium medium;
    std::vector<std::string> startedFrom;
    for (int session = 0; session < 4; ++session) {
        // Read before the game boots, since the session's own saves overwrite the entry. Session 0
        // has no save to start from, so startedFrom[i] belongs to session i + 1.
        if (session > 0) startedFrom.push_back(*DurableValue(medium.Durable(), KEY));
        HeadlessGame game(medium);
        ASSERT_TRUE(game.BootFinishes());
        game::ContextScope scope(game.Context());
        // The amount differs by session (100, 200, 300, 400), so no two sessions end on the same
        // text and a mixed-up backup cannot match by chance.
        game::GameModel::Instance()->AddMoney(100.0 * (session + 1));
        ASSERT_TRUE(GameSave::Save());
    }
    ASSERT_EQ(medium.Backups().size(), 2u);
    // Session 3 started from startedFrom[2] and session 2 from startedFrom[1]; startedFrom[0] has
    // been pushed out, as two backups are kept.
    EXPECT_EQ(SaveIn(medium.Backups()[0]), startedFrom[2]);
    EXPECT_EQ(SaveIn(medium.Backups()[1]), startedFrom[1]);
    EXPECT_NE(SaveIn(medium.Backups()[0]), *DurableValue(medium.Durable(), KEY));
}

// The labels of the banners on show, in the container's order. No container gives an empty list,
// the same as no banner. Callers open a ContextScope first.
std::vector<std::string> Banners() {
    std::vector<std::string> texts;
    game::MessageContainer* messages = game::GameUI::Get<game::MessageContainer>();
    if (messages == nullptr) return texts;
    for (game::MessageUI* banner : messages->Messages())
        texts.push_back(banner->Label());
    return texts;
}

TEST(SaveBackup, ASaveThatCannotBeWrittenIsToldOnceASessionAndRetried) {
    engine::MemoryPreferenceMedium medium;
    {
        // The block ends this session before the medium is started on again below.
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        first.Frames(2);
        game::ContextScope scope(first.Context());
        const std::string failed = game::Localization::Localized(GameSave::SAVE_FAILED_TOKEN);
        // Without this, a missing translation would let the banner check below pass on the bare
        // token.
        ASSERT_NE(failed, std::string(GameSave::SAVE_FAILED_TOKEN)) << "the text is in the localization";
        // The baseline for the checks below: the count moves when a save is written, not when one
        // is tried.
        const std::int64_t saved = GameSave::SaveCount();

        medium.SetFailWrites(true);
        game::GameModel::Instance()->AddMoney(50.0);
        EXPECT_FALSE(GameSave::Save());
        EXPECT_EQ(GameSave::PendingMessage(), GameSave::SAVE_FAILED_TOKEN);
        // The message waits in PendingMessage until a frame puts it on a banner.
        first.Frames(1);
        EXPECT_EQ(Banners(), std::vector<std::string>{failed});
        EXPECT_FALSE(GameSave::Save());
        // Also long enough for the first banner to go away, so the empty list below shows that no
        // new one took its place.
        first.Frames(400);  // two autosaves, failing too
        EXPECT_TRUE(GameSave::PendingMessage().empty()) << "told once a session";
        EXPECT_TRUE(Banners().empty());
        EXPECT_EQ(GameSave::SaveCount(), saved);

        medium.SetFailWrites(false);
        first.Frames(200);  // the next autosave goes through
        EXPECT_EQ(GameSave::SaveCount(), saved + 1);
        EXPECT_TRUE(Banners().empty());
    }
    // A new game's 15 plus the 50 earned while writes failed: the money stayed in the model, and
    // the later autosave stored it.
    EXPECT_DOUBLE_EQ(StartOn(medium).soft, 15.0 + 50.0) << "the retried save holds the money";

    // A new session that cannot save tells the player again, beside what its start has to tell.
    medium.SetDurable({{KEY, "{\"_gameStr\":"}});
    // Set before the boot, so that the session's own first save already fails.
    medium.SetFailWrites(true);
    HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    second.Frames(2);
    game::ContextScope scope(second.Context());
    // The order matters: what the start has to tell comes first, and the failed save must neither
    // replace it nor be dropped for it.
    EXPECT_EQ(Banners(), (std::vector<std::string>{game::Localization::Localized(GameSave::RESTORED_TOKEN),
                                                   game::Localization::Localized(GameSave::SAVE_FAILED_TOKEN)}));
    // Restoring only has to read a backup, so it works even while nothing can be written.
    EXPECT_EQ(GameSave::LastLoadOutcome(), SaveLoadOutcome::RestoredFromBackup);
}

}  // namespace save_backup_test
