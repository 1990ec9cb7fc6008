/*
 * Saves a game model and boss container to stored text through CitySnapshot and reads such texts
 * back. OfLiveModels takes the models and a time, Write gives one JSON text, and Read turns it
 * back into a snapshot or returns null with an error. The model texts sit inside the outer object
 * as strings, so a check on their members has to parse twice. The cases separate two outcomes: a
 * bad game text refuses the whole save, while a bad time or boss text costs a warning and the rest
 * still loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "game/core/TestContext.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/save/CitySnapshot.h"
#include "game/street/BossContainer.h"
#include "support/Golden.h"

namespace city_snapshot_tests {

using engine::JsonValue;
using game::CitySnapshot;

// Serves two roles: the moment a snapshot is taken, and the time Read falls back to when the
// stored time text cannot be read.
const engine::DateTime NOW{2025, 3, 4, 5, 6, 7.0};

// Names come out in the order the object holds them, which lets the golden file pin the stored
// order. A value that is not an object gives an empty list instead of failing here.
std::vector<std::string> MemberNames(const JsonValue& object) {
    std::vector<std::string> names;
    if (!object.IsObject()) return names;
    for (const auto& member : object.AsObject())
        names.push_back(member.first);
    return names;
}

// A text that does not parse records a failure but does not stop the test; the caller then goes on
// with a default value.
JsonValue Parsed(const std::string& text) {
    std::optional<JsonValue> value = JsonValue::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : JsonValue{};
}

// A stored text around a game model text; the other members as a save of this game writes them.
std::string StoredText(const std::string& gameText, const std::string& timeText = "03/04/2025 05:06:07",
                       const std::string& versionText = "1", const std::string& bossText = "") {
    // "Version" stays 0 whatever versionText says, so a snapshot that reads back as version 7 can
    // only have taken it from "_versionStr".
    JsonValue root = JsonValue::MakeObject();
    root.Set("Version", 0);
    root.Set("_gameStr", gameText);
    root.Set("_timeStr", timeText);
    root.Set("_versionStr", versionText);
    root.Set("_bossStr", bossText);
    return root.Dump();
}

// Gives the text of a fresh game model as the writer itself makes it, so the reading tests start
// from a game text that Read accepts. Bosses are left null, which the writer allows.
std::string WrittenGameText() {
    game::GameModel game;
    auto snapshot = CitySnapshot::OfLiveModels(&game, nullptr, NOW);
    return Parsed(snapshot->Write()).Find("_gameStr")->AsString();
}

TEST(CitySnapshot, WritesEveryMemberInTheStoredOrder) {
    game_test::TestContext t;
    game::GameModel game;
    game::BossContainer bosses;
    auto snapshot = CitySnapshot::OfLiveModels(&game, &bosses, NOW);
    const std::string text = snapshot->Write();
    const JsonValue root = Parsed(text);

    // Searches the raw text, because parsing would lose the line breaks this is about.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "the stored text is compact";
    EXPECT_EQ(root.Find("Version")->AsInt(), 0) << "a snapshot made for saving keeps its version at 0";
    EXPECT_EQ(root.Find("_versionStr")->AsString(), "1");
    EXPECT_EQ(root.Find("_timeStr")->AsString(), "03/04/2025 05:06:07");
    for (const char* empty : {"_buildingsStr", "_boostsStr", "_cardsStr", "_offersStr", "_weaponStr", "_soliderStr"})
        EXPECT_EQ(root.Find(empty)->AsString(), "") << empty;

    // "_gameStr" holds JSON as a string, so its members become visible only after this second
    // parse.
    const JsonValue gameJson = Parsed(root.Find("_gameStr")->AsString());
    // Session dates are written in the save's date form like every date of the save.
    EXPECT_EQ(gameJson.Find("_firstSessionStartStr")->AsString(), "01/01/0001 00:00:00");
    // The members of the snapshot and of the model texts inside it, in the stored order.
    golden::ExpectMatches("save/SnapshotMembers.txt",
                          golden::Lines(MemberNames(root), "snapshot") +
                              golden::Lines(MemberNames(gameJson), "_gameStr") +
                              golden::Lines(MemberNames(Parsed(root.Find("_bossStr")->AsString())), "_bossStr"));
}

// Both keys must still be there: Find is dereferenced directly, so a missing model means an empty
// string and not an absent member.
TEST(CitySnapshot, WritesMissingModelsAsEmptyTexts) {
    game_test::TestContext t;
    auto snapshot = CitySnapshot::OfLiveModels(nullptr, nullptr, NOW);
    const JsonValue root = Parsed(snapshot->Write());
    EXPECT_EQ(root.Find("_gameStr")->AsString(), "");
    EXPECT_EQ(root.Find("_bossStr")->AsString(), "");
}

TEST(CitySnapshot, ReadsItsVersionAndTimeFromTheirTexts) {
    struct Case {
        std::string versionText;
        std::int32_t version;
        std::string timeText;
        engine::DateTime time;
        bool timeWarned;
    };
    // Differs from NOW in every part, so a time that was read cannot be confused with the
    // fallback.
    const engine::DateTime written{2024, 12, 31, 23, 59, 58.0};
    // Version texts that are not plainly a 32-bit number give 0 without refusing the save: a
    // leading space is enough, and 99999999999 is past the int32 limit of 2147483647. Time texts
    // need the MM/DD/YYYY form and a real date, so 02/30/2024 falls back to NOW with a warning.
    const std::vector<Case> cases = {
        {"1", 1, "12/31/2024 23:59:58", written, false},
        {"7", 7, "12/31/2024 23:59:58", written, false},
        {"", 0, "12/31/2024 23:59:58", written, false},
        {"one", 0, "12/31/2024 23:59:58", written, false},
        {" 1", 0, "12/31/2024 23:59:58", written, false},
        {"99999999999", 0, "12/31/2024 23:59:58", written, false},
        {"1", 1, "2024-12-31T23:59:58", NOW, true},
        {"1", 1, "02/30/2024 10:00:00", NOW, true},
        {"1", 1, "", NOW, true},
    };
    game_test::TestContext t;
    const std::string gameText = WrittenGameText();
    for (const Case& c : cases) {
        SCOPED_TRACE("version '" + c.versionText + "', time '" + c.timeText + "'");
        std::string error;
        std::vector<std::string> warnings;
        auto snapshot = CitySnapshot::Read(StoredText(gameText, c.timeText, c.versionText), NOW, &error, &warnings);
        ASSERT_NE(snapshot, nullptr) << error;
        EXPECT_EQ(snapshot->Version, c.version);
        EXPECT_TRUE(snapshot->Time == c.time);
        // A warning counts only if it begins with "_timeStr"; warnings about other members may be
        // present without upsetting the case.
        bool warned = false;
        for (const std::string& line : warnings)
            warned = warned || line.rfind("_timeStr", 0) == 0;
        EXPECT_EQ(warned, c.timeWarned);
    }
}

TEST(CitySnapshot, RefusesATextThatIsNotASave) {
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "[";
    // A complete, readable text; cutting it in half below leaves an object that is never closed.
    const std::string good = StoredText(WrittenGameText());
    // Each text must fail as a whole. The last case fills the game text with MAX_TEXT_BYTES
    // letters, so the wrapper around it pushes the total over the cap.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"not json", "garbage"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"an array", "[]"},
        {"null", "null"},
        {"nested too deep", deep},
        {"no game model", "{\"Version\":0}"},
        {"an empty game model", StoredText("")},
        {"a game model text that does not parse", StoredText("{\"_params\":[")},
        {"a game model text that is an array", StoredText("[1,2]")},
        {"a game model that is a number", "{\"_gameStr\":5}"},
        {"over the size cap", "{\"_gameStr\":\"" + std::string(game::GameSave::MAX_TEXT_BYTES, 'a') + "\"}"},
    };
    game_test::TestContext t;
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        // The warnings argument is left off here; a refusal is told by the null result and the
        // error text.
        EXPECT_EQ(CitySnapshot::Read(text, NOW, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(CitySnapshot, LeavesOutABossTextThatDoesNotRead) {
    game_test::TestContext t;
    std::vector<std::string> warnings;
    std::string error;
    // Only the boss text is broken, so the game model must still load and Bosses stay null,
    // leaving the caller to handle a snapshot without bosses.
    auto snapshot = CitySnapshot::Read(StoredText(WrittenGameText(), "03/04/2025 05:06:07", "1", "{broken"), NOW,
                                       &error, &warnings);
    ASSERT_NE(snapshot, nullptr) << error;
    EXPECT_NE(snapshot->Game, nullptr);
    EXPECT_EQ(snapshot->Bosses, nullptr);
    ASSERT_FALSE(warnings.empty());
    // rfind with position 0 tests for a prefix, so the last warning has to open with the member it
    // concerns.
    EXPECT_EQ(warnings.back().rfind("_bossStr", 0), 0u) << warnings.back();
}

TEST(CitySnapshot, ARoundTripKeepsEveryPersistedMember) {
    game_test::TestContext t;
    // A game text with values in every member, as a played game writes it.
    const std::string gameText =
        "{\"IsRaycasted\":false,\"_serializedFlags\":17,"
        "\"_params\":[{\"_sourceValue\":5.0,\"_value\":5.0,\"_boostK\":1.0,\"_type\":3,\"_level\":1}],"
        "\"_progresses\":[],"
        "\"_datas\":[{\"_region\":2,\"_params\":[{\"_sourceValue\":1500.5,\"_value\":1500.5,\"_boostK\":1.0,"
        "\"_type\":1,\"_level\":4}],\"_progresses\":[],\"_taskStatuses\":[]}],"
        "\"_dailyChallenges\":[],\"_tutorialId\":3,\"_tutorialStep\":2,\"_last24SessionDay\":5,"
        "\"_firstSessionStartStr\":\"01/02/2024 03:04:05\",\"_lastSessionStr\":\"02/03/2025 04:05:06\","
        "\"_resetCoeffecient\":1.5,\"SecondsLeft\":42.0}";
    const std::string bossText =
        "{\"IsRaycasted\":false,\"All\":[{\"IsRaycasted\":false,\"_requestTouches\":{\"_target\":{\"_sourceValue\":"
        "10.0,\"_value\":10.0,\"_boostK\":1.0},\"_current\":{\"_sourceValue\":3.0,\"_value\":3.0,\"_boostK\":1.0},"
        "\"_deltaK\":{\"_sourceValue\":1.0,\"_value\":1.0,\"_boostK\":1.0},\"_looped\":false,\"_state\":1,\"_type\":0},"
        "\"_alive\":true,\"_currentBossType\":2,\"_bossID\":1}]}";
    std::string error;
    // Values here differ from a fresh model's, so a member that is skipped on reading or writing
    // shows up as a difference below.
    auto first = CitySnapshot::Read(StoredText(gameText, "03/04/2025 05:06:07", "1", bossText), NOW, &error);
    ASSERT_NE(first, nullptr) << error;
    const std::string written = first->Write();
    auto second = CitySnapshot::Read(written, NOW, &error);
    ASSERT_NE(second, nullptr) << error;
    // Equal texts on the second pass show that writing has settled: reading its own output changes
    // nothing more.
    EXPECT_EQ(second->Write(), written);
    // Stability alone would also hold if a member were lost on the first read, so the result is
    // compared with the original input too. Comparing parsed values keeps spacing out of it.
    EXPECT_EQ(Parsed(Parsed(written).Find("_gameStr")->AsString()), Parsed(gameText));
    EXPECT_EQ(Parsed(Parsed(written).Find("_bossStr")->AsString()), Parsed(bossText));
}

}  // namespace city_snapshot_tests
