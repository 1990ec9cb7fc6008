// Saves damaged in one place: a number too large for a double costs only that value, and a game model that is
// missing or broken costs only the game model when no backup brings it back.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameParamType.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/SaveReading.h"
#include "game/street/BossContainer.h"
#include "game/street/BossModel.h"

namespace damaged_save_test {

using engine::JsonValue;
using game::GameParamType;
using game::GameSave;
using game::SaveLoadOutcome;
using game_test::DurableValue;
using game_test::HeadlessGame;

const std::string KEY(GameSave::KEY);
const std::string KEY_BACKUP(GameSave::KEY_BACKUP);
const std::string KEY_CORRUPT(GameSave::KEY_CORRUPT);
/// Stands in for a number while a text is edited, then becomes the number that no double holds.
const std::string MARK = "987654.25";
// Valid as JSON number syntax but beyond the largest double, about 1.8e308, so it can only be put
// in as text and never as a double set on a JsonValue.
const std::string HUGE_NUMBER = "1e999";
// Both values differ from those of a new game, so a restart shows where they came from: the level
// is 4 against 1, and the money is above what a new game starts with.
constexpr double SOFT = 12345.0;
constexpr std::int32_t POWER_LEVEL = 4;

// Reads the durable entries of the medium. An absent key gives an empty string, so callers that
// must tell absent from empty use DurableValue itself.
std::string Stored(const engine::MemoryPreferenceMedium& medium, const std::string& key) {
    const std::string* value = DurableValue(medium.Durable(), key);
    return value != nullptr ? *value : std::string();
}

// Builds a medium that already holds a save before any game runs on it. Without a backup the key
// is left out altogether, which is a different case from a backup that is present but cannot be
// read.
engine::MemoryPreferenceMedium With(const std::string& save, std::optional<std::string> backup) {
    engine::PreferenceEntries entries{{KEY, save}};
    if (backup) entries.emplace_back(KEY_BACKUP, *backup);
    return engine::MemoryPreferenceMedium(entries);
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, because an empty text is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The stored text of a played game: soft money, a bought upgrade, and a boss with 3 touches left.
std::string PlayedSave() {
    engine::MemoryPreferenceMedium medium;
    HeadlessGame game(medium);
    EXPECT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    game::GameModel* model = game::GameModel::Instance();
    model->RegionParam(GameParamType::Soft)->SetValue(SOFT);
    model->RegionParam(GameParamType::Power)->SetLevel(POWER_LEVEL);
    game::BossModel* boss = game::Models::Get<game::BossContainer>()->SpawnBoss();
    boss->RequestTouches()->SetValue(3.0, false);
    // The text is taken from the medium after this call, so everything the tests expect to find
    // again has to be set before it.
    EXPECT_TRUE(GameSave::Save());
    return Stored(medium, KEY);
}

/// A stored text whose model text `member` is edited by `edit`; MARK in the result becomes the huge number.
std::string Edited(const std::string& stored, const std::string& member, const std::function<void(JsonValue&)>& edit) {
    // Each model is stored as JSON text inside a string member of the root object. To change a
    // number in a model, its text is parsed, edited, dumped and set back as a string; an edit of
    // the root alone could only replace the whole text.
    JsonValue root = *JsonValue::Parse(stored);
    if (member.empty()) {
        edit(root);
    } else {
        JsonValue inner = *JsonValue::Parse(root.Find(member)->AsString());
        edit(inner);
        std::string text = inner.Dump();
        // For a model edit the mark is replaced here, in the inner text, and the pass over the
        // outer text then finds none left. For an edit of the stored object itself, the outer pass
        // is the one that does the work.
        ReplaceAll(text, MARK, HUGE_NUMBER);
        root.Set(member, text);
    }
    std::string text = root.Dump();
    ReplaceAll(text, MARK, HUGE_NUMBER);
    return text;
}

// Returns a reference into the object, so what a caller sets on the result changes the tree that
// is dumped later.
JsonValue& Member(JsonValue& object, const char* name) {
    for (auto& member : object.AsObject()) {
        if (member.first == name) return member.second;
    }
    // The failure is recorded without stopping the test, and the object itself is returned because
    // a reference has to refer to something.
    ADD_FAILURE() << "no member " << name;
    return object;
}

/// The parameter of `type` in the first street's data set of a game model text.
JsonValue& StreetParam(JsonValue& game, GameParamType type) {
    // Only the first data set is searched, which is the street PlayedSave was on. The type is
    // stored as the number of its enum value, hence the cast before comparing.
    for (JsonValue& param : Member(Member(game, "_datas").AsArray().at(0), "_params").AsArray()) {
        if (param.Find("_type")->AsInt() == static_cast<std::int64_t>(type)) return param;
    }
    ADD_FAILURE() << "no parameter of that type";
    return game;
}

// What one start of the game made of a save, copied out while the game runs so that it can be
// checked after the game is gone.
struct Restart {
    SaveLoadOutcome outcome;
    double soft;
    std::int32_t powerLevel;
    std::int32_t region;
    double bossTouchesLeft;
    bool timeAwayCounted;  // a snapshot's save time was read for the offline count
    bool playerTold;       // the damaged-save message was shown
    std::string log;
};

// Boots a game on the medium and records the result. The medium is passed by reference because
// loading may write to it: the tests look for the corrupt copy in it afterwards and can start a
// second game from it.
Restart Start(engine::MemoryPreferenceMedium& medium) {
    HeadlessGame game(medium);
    EXPECT_TRUE(game.BootFinishes());
    game::ContextScope scope(game.Context());
    game::GameModel* model = game::GameModel::Instance();
    // Taken before any frame runs, since the frames below are expected to show the message and
    // leave none pending.
    const std::string message = GameSave::PendingMessage();
    Restart restart{GameSave::LastLoadOutcome(),
                    model->Soft(),
                    model->RegionParam(GameParamType::Power)->Level(),
                    model->Region(),
                    game::Models::Get<game::BossContainer>()->SpawnBoss()->TouchesLeft(),
                    GameSave::HasLoadedSnapshot(),
                    false,
                    {}};
    game.Frames(2);
    // Needs both halves: the token was pending after the boot, and nothing is pending once the
    // frames have run. A start that had no message gives false.
    restart.playerTold = message == GameSave::LOST_TOKEN && GameSave::PendingMessage().empty();
    for (const engine::LogEntry& entry : game.Log().Entries())
        restart.log += std::string(engine::LogLevelName(entry.level)) + ": " + entry.text + "\n";
    return restart;
}

// Each row puts the huge number in one place of a played save and starts a game from it. The load
// has to count as complete, set no corrupt copy aside, and log a warning that names the place but
// no error, while values outside the damaged place come back as saved.
TEST(DamagedSave, ANumberTooLargeForADoubleCostsOnlyThatValue) {
    struct Row {
        const char* what;
        std::string member;  // the model text edited; empty for the stored object itself
        std::function<void(JsonValue&)> edit;
        const char* warning;  // the place the log names
        double soft;
        std::int32_t powerLevel;
        double bossTouchesLeft;
    };
    // The expected values show what a lost number turns into: the soft money becomes 0 and the
    // upgrade's level 1. The boss row uses a negative mark; only the digits are replaced, so
    // -987654.25 becomes -1e999 and the other end of the range is covered too.
    const Row rows[] = {
        {"in the stored object", "", [](JsonValue& root) { root.Set("Version", std::stod(MARK)); }, "Version", SOFT,
         POWER_LEVEL, 3.0},
        {"in the game model's own number", "_gameStr",
         [](JsonValue& game) { game.Set("_resetCoeffecient", std::stod(MARK)); }, "_resetCoeffecient", SOFT,
         POWER_LEVEL, 3.0},
        {"in the street's soft money", "_gameStr",
         [](JsonValue& game) {
             // Both numbers of the parameter are damaged, so neither of them still holds the saved
             // 12345.
             JsonValue& soft = StreetParam(game, GameParamType::Soft);
             soft.Set("_sourceValue", std::stod(MARK));
             soft.Set("_value", std::stod(MARK));
         },
         "_datas[0]._params", 0.0, POWER_LEVEL, 3.0},
        {"in an upgrade's level", "_gameStr",
         [](JsonValue& game) { StreetParam(game, GameParamType::Power).Set("_level", std::stod(MARK)); }, "_level",
         SOFT, 1, 3.0},
        {"in the boss's index", "_bossStr",
         [](JsonValue& bosses) { Member(bosses, "All").AsArray().at(0).Set("_bossID", -std::stod(MARK)); },
         "All[0]._bossID", SOFT, POWER_LEVEL, 3.0},
    };
    // Built once, then each row edits its own copy, so damage does not add up from row to row.
    const std::string played = PlayedSave();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string text = Edited(played, row.member, row.edit);
        // Proves that the mark was dumped with exactly the digits of MARK and then replaced.
        // Otherwise the save would hold an ordinary number and the row would test nothing.
        ASSERT_NE(text.find(HUGE_NUMBER), std::string::npos);
        engine::MemoryPreferenceMedium medium = With(text, std::nullopt);
        const Restart restart = Start(medium);
        EXPECT_EQ(restart.outcome, SaveLoadOutcome::Loaded) << restart.log;
        EXPECT_EQ(DurableValue(medium.Durable(), KEY_CORRUPT), nullptr);
        EXPECT_DOUBLE_EQ(restart.soft, row.soft);
        EXPECT_EQ(restart.powerLevel, row.powerLevel);
        EXPECT_DOUBLE_EQ(restart.bossTouchesLeft, row.bossTouchesLeft);
        // Start writes each entry as its level, a colon and its text, so this finds a warning
        // whose text begins with the save key. The place is searched for separately.
        EXPECT_NE(restart.log.find(std::string("warning: ") + KEY + ": "), std::string::npos) << restart.log;
        EXPECT_NE(restart.log.find(row.warning), std::string::npos) << restart.log;
        EXPECT_EQ(restart.log.find("error: "), std::string::npos) << restart.log;
    }
}

// Each row ruins the game model inside a save that is otherwise whole. The start has to report the
// lost part, keep the damaged text aside, begin a new game, and still bring back the boss, which
// is stored in a member of its own.
TEST(DamagedSave, AMissingOrBrokenGameModelWithoutAGoodBackupKeepsTheOtherParts) {
    struct Row {
        const char* what;
        std::function<void(JsonValue&)> damage;
        std::optional<std::string> backup;
    };
    // The text is captured by value, because the returned function runs long after this call has
    // ended.
    const auto gameText = [](std::string text) { return [text](JsonValue& root) { root.Set("_gameStr", text); }; };
    // The damage covers text that is empty, cut short or of the wrong JSON kind, and a member that
    // is not a string at all. The last two rows add a backup that cannot help: one is a list
    // instead of an object, the other has an empty game model itself.
    const Row rows[] = {
        {"an empty game model, no backup", gameText(""), std::nullopt},
        {"a game model that does not parse, no backup", gameText("{\"_datas\":["), std::nullopt},
        {"a game model that is a list, no backup", gameText("[1,2]"), std::nullopt},
        {"a game model that is a number, no backup", [](JsonValue& root) { root.Set("_gameStr", 5); }, std::nullopt},
        {"an empty game model, a backup that does not read", gameText(""), std::string("[]")},
        {"an empty game model, a backup with an empty game model too", gameText(""),
         std::string("{\"_gameStr\":\"\"}")},
    };
    const std::string played = PlayedSave();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // An empty member name applies the damage to the stored object, and as no row here uses
        // the mark, nothing is replaced afterwards.
        const std::string text = Edited(played, "", row.damage);
        engine::MemoryPreferenceMedium medium = With(text, row.backup);
        const Restart restart = Start(medium);
        EXPECT_EQ(restart.outcome, SaveLoadOutcome::LostGamePart) << restart.log;
        EXPECT_EQ(Stored(medium, KEY_CORRUPT), text) << "the damaged save is kept aside";
        // A new game on the first street ...
        EXPECT_EQ(restart.region, 1);
        // Checked only as an upper bound, so the test does not depend on the exact start money of
        // the shipped balance.
        EXPECT_LT(restart.soft, SOFT);
        EXPECT_EQ(restart.powerLevel, 1);
        // ... with the boss of the save, which a new game would meet with all its touches.
        EXPECT_DOUBLE_EQ(restart.bossTouchesLeft, 3.0) << restart.log;
        EXPECT_TRUE(restart.playerTold);
        EXPECT_FALSE(restart.timeAwayCounted) << "the new game was never away";

        // The save written while loading holds both, and reads in full.
        const Restart next = Start(medium);
        EXPECT_EQ(next.outcome, SaveLoadOutcome::Loaded) << next.log;
        EXPECT_DOUBLE_EQ(next.bossTouchesLeft, 3.0);
    }
}

}  // namespace damaged_save_test
