/*
 * Runs a headless game against preferences kept in memory and checks how its save behaves across
 * starts, restarts, damage and failed writes. Many tests play one game, let it go out of scope and
 * build a second on the same medium, so that the medium is what carries progress from one to the
 * other. The helpers before the first test change the model, read it back, and inspect or replace
 * the stored text without going through the game. GameSave and GameModel are reached through
 * static calls, so a ContextScope for the intended game has to be open around them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/MemoryPreferenceMedium.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/numbers/BalanceFixture.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveReading.h"
#include "game/state/save/CitySnapshot.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageContainer.h"
#include "support/Golden.h"

namespace game_save_tests {

using game::GameSave;
using game::SaveLoadOutcome;
using game_test::DurableValue;
using game_test::HeadlessGame;

const std::string KEY(GameSave::KEY);
const std::string KEY_BACKUP(GameSave::KEY_BACKUP);
const std::string KEY_CORRUPT(GameSave::KEY_CORRUPT);

// The progress a player has after some play: money, the hard currency, a bought upgrade.
void PlaySome(HeadlessGame& game) {
    // Instance() takes no argument, so this scope is what ties the call to the game passed in.
    game::ContextScope scope(game.Context());
    game::GameModel* model = game::GameModel::Instance();
    // A failed ASSERT returns from this helper alone, which is why the helper must return void;
    // the calling test carries on.
    ASSERT_NE(model, nullptr);
    model->AddMoney(12345.0);
    model->AddHard(7.0);
    // The restart tests expect exactly level 4 later, so a different level here means changing
    // their expectations too.
    model->RegionParam(game::GameParamType::Power)->SetLevel(4);
    game.Frames(30);
}

// Plain copies of the numbers PlaySome changes, so a test can compare them after the game they
// came from has been destroyed.
struct Progress {
    double soft;
    double hard;
    std::int32_t powerLevel;
};

// Opens a scope of its own and closes it on return, so the caller needs none. Call it once boot
// has finished, because the model is dereferenced directly.
Progress ProgressOf(HeadlessGame& game) {
    game::ContextScope scope(game.Context());
    game::GameModel* model = game::GameModel::Instance();
    return {model->Soft(), model->Hard(), model->RegionParam(game::GameParamType::Power)->Level()};
}

// Looks at the durable entries, meaning what a restart would find. A missing key and an empty text
// both come back as an empty string, so tests that must tell them apart compare DurableValue with
// nullptr instead.
std::string Stored(engine::MemoryPreferenceMedium& medium, const std::string& key) {
    const std::string* value = DurableValue(medium.Durable(), key);
    return value != nullptr ? *value : std::string();
}

// The save in the newest backup the medium keeps, empty when there is none.
std::string NewestBackup(const engine::MemoryPreferenceMedium& medium) {
    // front() on an empty container is undefined, so this return has to come first. The first
    // element is taken as the newest, which relies on the medium listing backups newest first.
    if (medium.Backups().empty()) return {};
    const std::string* value = DurableValue(medium.Backups().front().entries, KEY);
    return value != nullptr ? *value : std::string();
}

// Works on a copy of the entries and puts the whole set back, so the other keys keep their values.
// An existing key is overwritten in place and a new one is appended. The tests call it before
// building the game that is to read the text.
void SetStored(engine::MemoryPreferenceMedium& medium, const std::string& key, const std::string& value) {
    engine::PreferenceEntries entries = medium.Durable();
    bool found = false;
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = value;
            found = true;
        }
    }
    if (!found) entries.emplace_back(key, value);
    medium.SetDurable(entries);
}

TEST(GameSave, AFreshStartWritesASaveDuringLoadingThatTheNextStartFinds) {
    engine::MemoryPreferenceMedium medium;
    {
        // The inner block ends this game before the second one is built, so the two never share
        // the medium at the same time.
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        game::ContextScope scope(first.Context());
        EXPECT_EQ(GameSave::LastLoadOutcome(), SaveLoadOutcome::Fresh);
        EXPECT_FALSE(GameSave::HasLoadedSnapshot());
        EXPECT_TRUE(GameSave::PendingMessage().empty());
    }
    const std::string stored = Stored(medium, KEY);
    ASSERT_FALSE(stored.empty()) << "loading writes the first save";
    // The raw text holds 0 in Version and "1" in _versionStr, while the snapshot loaded further
    // down reports Version 1. Checks on the text and on the loaded snapshot therefore expect
    // different numbers.
    EXPECT_EQ(game_test::SnapshotMember(stored, "Version").AsInt(), 0);
    EXPECT_EQ(game_test::SnapshotMember(stored, "_versionStr").AsString(), "1");

    HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    game::ContextScope scope(second.Context());
    EXPECT_EQ(GameSave::LastLoadOutcome(), SaveLoadOutcome::Loaded);
    ASSERT_TRUE(GameSave::HasLoadedSnapshot());
    EXPECT_EQ(GameSave::LastLoaded()->Version, 1);
    // The comparison is exact, so it depends on the headless game's clock giving this fixed time
    // during the loading save rather than the real time.
    EXPECT_TRUE(GameSave::LoadedSaveTime() == (engine::DateTime{2025, 1, 1, 12, 0, 0.0}));
    // The game's own save passes every range check untouched.
    for (const engine::LogEntry& entry : second.Log().Entries())
        EXPECT_EQ(entry.text.find(KEY), std::string::npos) << entry.text;
}

TEST(GameSave, AGameKilledRightAfterItsFirstSaveStartsAgain) {
    engine::MemoryPreferenceMedium medium;
    {
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
    }
    // The loading save comes before the first street's data set exists.
    const engine::JsonValue gameText = game_test::SnapshotMember(Stored(medium, KEY), "_gameStr");
    // Find gives null when the member is absent, so the pointer is asserted before it is used. An
    // empty array is the expected state, which is different from a missing one.
    const engine::JsonValue* datas = gameText.Find("_datas");
    ASSERT_NE(datas, nullptr);
    ASSERT_TRUE(datas->IsArray());
    EXPECT_TRUE(datas->AsArray().empty());

    HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    // The save just read has no data set, so the game gets a few frames to create one before
    // CurrentData() is checked.
    second.Frames(10);
    game::ContextScope scope(second.Context());
    ASSERT_NE(game::GameModel::Instance()->CurrentData(), nullptr);
    EXPECT_EQ(game::GameModel::Instance()->Region(), 1);
}

TEST(GameSave, PlayedProgressSurvivesARestart) {
    engine::MemoryPreferenceMedium medium;
    Progress played{};
    {
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        PlaySome(first);
        // Read right before the save with no frames in between, so these are the values that the
        // stored text should hold.
        played = ProgressOf(first);
        game::ContextScope scope(first.Context());
        ASSERT_TRUE(GameSave::Save());
    }
    HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    const Progress restored = ProgressOf(second);
    EXPECT_DOUBLE_EQ(restored.soft, played.soft);
    EXPECT_DOUBLE_EQ(restored.hard, played.hard);
    EXPECT_EQ(restored.powerLevel, 4);
    // Guards against a hollow pass: if PlaySome had added nothing, played and restored could still
    // agree. The bound leaves 1.0 of slack below the 12345 that was added.
    EXPECT_GT(played.soft, 12345.0 - 1.0);
    for (const engine::LogEntry& entry : second.Log().Entries())
        EXPECT_EQ(entry.text.find(KEY), std::string::npos) << entry.text;
}

TEST(GameSave, AutosavesEveryThreeSecondsOfPlayUnlessSwitchedOff) {
    engine::MemoryPreferenceMedium medium;
    HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    const std::int64_t atStart = GameSave::SaveCount();
    // The counts fit sixty frames a second: 170 frames are about 2.83 s, 190 are about 3.17 s and
    // 370 are about 6.17 s, so the 3 s and 6 s marks are each crossed once.
    game.Frames(170);
    EXPECT_EQ(GameSave::SaveCount(), atStart) << "no autosave before 3 s";
    game.Frames(20);
    EXPECT_EQ(GameSave::SaveCount(), atStart + 1);
    game.Frames(180);
    EXPECT_EQ(GameSave::SaveCount(), atStart + 2);

    GameSave::SetSaveDelay(0.0f);
    // At the same rate 600 frames are 10 s, long enough for three more autosaves if the delay were
    // still in force.
    game.Frames(600);
    EXPECT_EQ(GameSave::SaveCount(), atStart + 2) << "a delay of 0 switches the autosave off";
}

TEST(GameSave, ASaveBeforeLoadingReadTheStoredOneWritesNothing) {
    engine::MemoryPreferenceMedium medium;
    {
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        PlaySome(first);
        game::ContextScope scope(first.Context());
        ASSERT_TRUE(GameSave::Save());
    }
    const std::string stored = Stored(medium, KEY);
    HeadlessGame second(medium);
    second.Frames(1);  // loading has begun, the save is not read yet
    {
        game::ContextScope scope(second.Context());
        // A save written now would replace the player's progress with a game that has not loaded
        // it, so Save() must refuse and return false. The unchanged text and the restored level 4
        // below confirm that nothing was lost.
        EXPECT_FALSE(GameSave::Save());
    }
    EXPECT_EQ(Stored(medium, KEY), stored);
    ASSERT_TRUE(second.BootFinishes());
    EXPECT_EQ(ProgressOf(second).powerLevel, 4);
}

TEST(GameSave, ASaveThatReadsIsBackedUpOncePerSession) {
    engine::MemoryPreferenceMedium medium;
    {
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        EXPECT_TRUE(medium.Backups().empty()) << "a first start has nothing to back up";
        PlaySome(first);
        game::ContextScope scope(first.Context());
        ASSERT_TRUE(GameSave::Save());
    }
    // Taken before the second game starts, because its autosaves replace the text under KEY. The
    // backup is compared with this copy both before and after them.
    const std::string readAtStart = Stored(medium, KEY);
    HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    EXPECT_EQ(NewestBackup(medium), readAtStart);
    second.Frames(400);  // two autosaves
    EXPECT_NE(Stored(medium, KEY), readAtStart);
    EXPECT_EQ(NewestBackup(medium), readAtStart) << "the backup stays the save read at start";
    EXPECT_EQ(DurableValue(medium.Durable(), KEY_BACKUP), nullptr) << "the backup is kept apart from the save";
}

// Damaged stored texts: each is kept aside before anything is written, and the backup brings the game back.
TEST(GameSave, ADamagedSaveIsKeptAsideAndTheBackupRestored) {
    engine::MemoryPreferenceMedium medium;
    {
        HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        PlaySome(first);
        game::ContextScope scope(first.Context());
        ASSERT_TRUE(GameSave::Save());
    }
    {
        HeadlessGame second(medium);  // reads the save and backs it up
        ASSERT_TRUE(second.BootFinishes());
    }
    const std::string good = Stored(medium, KEY);
    // Copies the whole medium, backups included. Each round starts from this copy, since the round
    // before it has written new entries and may have changed the backups.
    const engine::MemoryPreferenceMedium prepared = medium;
    // The texts fail at different depths: the first two are not complete JSON, the third parses
    // but has an empty model, and the fourth parses outside while the JSON inside _gameStr is cut
    // off. In the second, the g ends the \x02 escape because it is not a hex digit.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"not a save", "\x01\x02garbage"},
        {"an empty game model", "{\"Version\":0,\"_gameStr\":\"\"}"},
        {"a game model that does not parse", "{\"_gameStr\":\"{\\\"_datas\\\":[\"}"},
    };
    for (const auto& [name, text] : damaged) {
        SCOPED_TRACE(name);
        // The previous round's game was local to the loop body and is already gone, so no running
        // game sees its medium replaced.
        medium = prepared;
        SetStored(medium, KEY, text);
        HeadlessGame third(medium);
        ASSERT_TRUE(third.BootFinishes());
        EXPECT_EQ(Stored(medium, KEY_CORRUPT), text);
        {
            game::ContextScope scope(third.Context());
            EXPECT_EQ(GameSave::LastLoadOutcome(), SaveLoadOutcome::RestoredFromBackup);
        }
        EXPECT_EQ(ProgressOf(third).powerLevel, 4);
        // The notice becomes a message while frames run, so the pending text is empty only after
        // them, and exactly one message must be waiting.
        third.Frames(2);
        game::ContextScope scope(third.Context());
        EXPECT_TRUE(GameSave::PendingMessage().empty()) << "the player was told";
        game::MessageContainer* messages = game::GameUI::Get<game::MessageContainer>();
        ASSERT_NE(messages, nullptr);
        EXPECT_EQ(messages->Messages().size(), 1u);
    }
}

TEST(GameSave, ADamagedSaveWithoutAGoodBackupStartsANewGameAndKeepsTheText) {
    struct Case {
        const char* name;
        bool withBackup;
    };
    for (const Case& c : {Case{"no backup", false}, Case{"a damaged backup too", true}}) {
        SCOPED_TRACE(c.name);
        engine::MemoryPreferenceMedium medium;
        // The text stops after the colon, so it cannot parse. It is placed before the game is
        // built, which makes this the first thing that game's loading finds.
        SetStored(medium, KEY, "{\"_gameStr\":");
        // An empty array is valid JSON but not an object, so this backup fails on its shape and
        // not on its syntax.
        if (c.withBackup) SetStored(medium, KEY_BACKUP, "[]");
        HeadlessGame game(medium);
        ASSERT_TRUE(game.BootFinishes());
        {
            game::ContextScope scope(game.Context());
            EXPECT_EQ(GameSave::LastLoadOutcome(), SaveLoadOutcome::LostDamaged);
            // No frames have run since boot, so the token is still pending here; two frames later
            // it must be gone.
            EXPECT_EQ(GameSave::PendingMessage(), std::string(GameSave::LOST_TOKEN));
            EXPECT_FALSE(GameSave::HasLoadedSnapshot());
        }
        EXPECT_EQ(Stored(medium, KEY_CORRUPT), "{\"_gameStr\":");
        std::string error;
        game::ContextScope scope(game.Context());
        // By now KEY holds the new game's save, while the damaged text lives on under KEY_CORRUPT.
        // The failure message is streamed after Load has returned, so it can show what Load put
        // into error.
        EXPECT_NE(GameSave::Load(&error), nullptr) << "the new game's save reads: " << error;
        game.Frames(2);
        EXPECT_TRUE(GameSave::PendingMessage().empty());
    }
}

// A preference medium whose stored file did not read: the store starts empty and says so.
class DamagedMedium final : public engine::IPreferenceMedium {
public:
    engine::PreferenceLoad Load() override {
        engine::PreferenceLoad load;
        load.damaged = true;
        load.damagedFileName = "prefs.json.damaged-20250101-120000";
        return load;
    }
    // Accepts every write and keeps just the latest set of entries, which lets a test see what the
    // game saved after its damaged start.
    bool Store(const engine::PreferenceEntries& entries, std::string& error) override {
        (void)error;
        stored = entries;
        return true;
    }
    std::vector<engine::PreferenceBackup> LoadBackups() override { return {}; }
    // Refuses every backup, so the test using this medium also shows that boot finishes and the
    // new game is saved without one.
    bool StoreBackup(const engine::PreferenceEntries& entries, const engine::BackupCheck& stillGood,
                     std::string& error) override {
        (void)entries;
        (void)stillGood;
        error = "no backups here";
        return false;
    }
    engine::PreferenceEntries stored;
};

TEST(GameSave, ADamagedPreferenceFileCountsAsALostSave) {
    // Declared before the game, so it is destroyed after it and outlives every write the game
    // makes.
    DamagedMedium medium;
    HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    EXPECT_EQ(GameSave::LastLoadOutcome(), SaveLoadOutcome::LostDamaged);
    EXPECT_EQ(GameSave::PendingMessage(), std::string(GameSave::LOST_TOKEN));
    EXPECT_NE(DurableValue(medium.stored, KEY), nullptr) << "the new game is saved";
}

TEST(GameSave, DeleteBackupAndRestoreMoveTheStoredText) {
    engine::MemoryPreferenceMedium medium;
    HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    const std::string first = Stored(medium, KEY);
    EXPECT_FALSE(GameSave::BackupExists());
    GameSave::Restore();
    EXPECT_EQ(Stored(medium, KEY), first) << "nothing to restore";

    // From here the text goes full circle: Backup copies it, DeleteSave removes it from KEY, a
    // second Backup finds no save and must leave the good copy alone, and Restore puts that copy
    // back.
    GameSave::Backup();
    EXPECT_EQ(NewestBackup(medium), first);
    GameSave::DeleteSave();
    EXPECT_FALSE(GameSave::Exists());
    EXPECT_EQ(DurableValue(medium.Durable(), KEY), nullptr) << "the deletion is flushed";
    GameSave::Backup();
    EXPECT_EQ(NewestBackup(medium), first) << "nothing to back up";
    GameSave::Restore();
    EXPECT_EQ(Stored(medium, KEY), first);
}

TEST(GameSave, AFailedFlushIsReportedAndTheNextSaveTriesAgain) {
    engine::MemoryPreferenceMedium medium;
    HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    const std::int64_t count = GameSave::SaveCount();
    medium.SetFailWrites(true);
    EXPECT_FALSE(GameSave::Save());
    // The counter moves only for a save that reached the medium: the refused write leaves it at
    // count, and the retry brings it to count + 1.
    EXPECT_EQ(GameSave::SaveCount(), count);
    medium.SetFailWrites(false);
    EXPECT_TRUE(GameSave::Save());
    EXPECT_EQ(GameSave::SaveCount(), count + 1);
}

// The stored text of a mid-game state, pinned so that a change to the format or to a persisted member shows up
// as a reviewed diff. UA_UPDATE_GOLDEN=1 writes the file again.
TEST(GameSave, AMidGameSnapshotMatchesItsGoldenText) {
    engine::MemoryPreferenceMedium medium;
    HeadlessGame game(medium);
    ASSERT_TRUE(game.BootFinishes());
    PlaySome(game);
    game.Frames(600);
    game::ContextScope scope(game.Context());
    // Saves explicitly so that the text shows the state after the last frame; an autosave would
    // have caught it at some earlier frame.
    ASSERT_TRUE(GameSave::Save());
    // The comparison covers the whole text, so the run up to here must give the same result every
    // time. Changing the frame counts or PlaySome changes the golden file as well.
    golden::ExpectMatches("save/MidGameSnapshot.json", Stored(medium, KEY) + "\n");
}

}  // namespace game_save_tests
