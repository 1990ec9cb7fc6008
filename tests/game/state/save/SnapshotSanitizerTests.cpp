/*
 * Runs damaged game and boss JSON through SnapshotSanitizer and compares the result with the text
 * that should remain. The sanitizer edits the JsonValue in place and adds a warning for what it
 * changed, naming the spot by a path that starts with the prefix given to its constructor. Bad
 * list entries are removed and bad single values are erased so that the start value applies. A
 * data set without a usable street is the exception: it is left untouched and reported through
 * Damage().
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "game/state/save/SnapshotSanitizer.h"

namespace snapshot_sanitizer_tests {

using engine::JsonValue;

// A typo in a case's JSON shows up here as a failure carrying the text, and the loop still goes on
// to the other cases.
JsonValue Parsed(const std::string& text) {
    std::optional<JsonValue> value = JsonValue::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : JsonValue{};
}

// One row of the tables below. A row with an empty warningAt demands no warnings at all, and one
// with an empty damageAt demands no damage, so a row for damage leaves input and expected equal.
struct Case {
    const char* name;
    std::string input;
    std::string expected;
    // A piece of the warning that names where the change was made; empty when nothing may change.
    std::string warningAt;
    // A piece of the damage that makes the whole text unreadable; empty while the text can be mended.
    std::string damageAt = {};
};

TEST(SnapshotSanitizer, DropsOrResetsGameModelValuesOutOfRange) {
    // Paths use the entry's index in the input: of two parameters of type 3 the second is dropped,
    // and the warning says _params[1]. The flags value 1073741841 is 2^30 + 17, so clearing the
    // undeclared bit 30 leaves 17. A negative value is not masked that way: -1 has every bit set,
    // yet becomes 0. Among the streets 2, 0 and -4 the damage must name index 1, the first bad
    // one.
    const std::vector<Case> cases = {
        {"a valid text stays as it is",
         R"({"_serializedFlags":17,"_params":[{"_value":2.0,"_type":3,"_level":2}],"_tutorialId":1})",
         R"({"_serializedFlags":17,"_params":[{"_value":2.0,"_type":3,"_level":2}],"_tutorialId":1})", ""},
        {"an unknown parameter type is dropped", R"({"_params":[{"_type":9999},{"_type":3}]})",
         R"({"_params":[{"_type":3}]})", "_gameStr._params[0]"},
        {"a parameter type that is not a number is dropped", R"({"_params":[{"_type":"Soft"},{"_type":1}]})",
         R"({"_params":[{"_type":1}]})", "_gameStr._params[0]"},
        {"the first of two parameters of one type is kept",
         R"({"_params":[{"_value":1.0,"_type":3},{"_value":9.0,"_type":3}]})",
         R"({"_params":[{"_value":1.0,"_type":3}]})", "_gameStr._params[1]"},
        {"a level below 1 keeps the start level", R"({"_params":[{"_type":3,"_level":0}]})",
         R"({"_params":[{"_type":3}]})", "_gameStr._params[0]._level"},
        {"a progress in an unknown state is dropped", R"({"_progresses":[{"_state":9,"_type":4},{"_type":4}]})",
         R"({"_progresses":[{"_type":4}]})", "_gameStr._progresses[0]"},
        {"a data set below street 1 damages the text", R"({"_datas":[{"_region":2},{"_region":0},{"_region":-4}]})",
         R"({"_datas":[{"_region":2},{"_region":0},{"_region":-4}]})", "", "_gameStr._datas[1]._region"},
        {"a data set without a street damages the text", R"({"_datas":[{"_params":[]}]})",
         R"({"_datas":[{"_params":[]}]})", "", "_gameStr._datas[0]"},
        {"data set parameters are checked too",
         R"({"_datas":[{"_region":1,"_params":[{"_type":1,"_level":-3},{"_type":1}]}]})",
         R"({"_datas":[{"_region":1,"_params":[{"_type":1}]}]})", "_gameStr._datas[0]._params"},
        {"a task in an unknown state is dropped",
         R"({"_datas":[{"_region":1,"_taskStatuses":[{"_state":7},{"_state":1,"_needCount":-2.0}]}]})",
         R"({"_datas":[{"_region":1,"_taskStatuses":[{"_state":1}]}]})", "_gameStr._datas[0]._taskStatuses"},
        {"a task with an unknown reward type is dropped",
         R"({"_datas":[{"_region":1,"_taskStatuses":[{"_state":1,"_reward":{"Type":-1}}]}]})",
         R"({"_datas":[{"_region":1,"_taskStatuses":[]}]})", "_gameStr._datas[0]._taskStatuses[0]._reward"},
        {"a negative reward amount keeps the start amount",
         R"({"_datas":[{"_region":1,"_taskStatuses":[{"_reward":{"Type":1,"Amount":-5.0}}]}]})",
         R"({"_datas":[{"_region":1,"_taskStatuses":[{"_reward":{"Type":1}}]}]})", "_reward.Amount"},
        {"undeclared flag bits are cleared", R"({"_serializedFlags":1073741841})", R"({"_serializedFlags":17})",
         "_gameStr._serializedFlags"},
        {"negative flags are cleared", R"({"_serializedFlags":-1})", R"({"_serializedFlags":0})",
         "_gameStr._serializedFlags"},
        {"negative counters keep their start values", R"({"_tutorialStep":-1,"SecondsLeft":-3.5,"_tutorialId":2})",
         R"({"_tutorialId":2})", "_gameStr._tutorialStep"},
        {"a challenge of an unknown type is dropped",
         R"({"_dailyChallenges":[{"ChallengeType":77},{"ChallengeType":1,"ChallengeProgress":-1.0}]})",
         R"({"_dailyChallenges":[{"ChallengeType":1}]})", "_gameStr._dailyChallenges[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue game = Parsed(c.input);
        std::vector<std::string> warnings;
        // The sanitizer writes into the vector passed in, so each case starts with an empty one.
        game::SnapshotSanitizer sanitizer("_gameStr", warnings);
        sanitizer.GameModelText(game);
        // Compares whole values, so an extra removal fails as surely as a missed one.
        EXPECT_EQ(game, Parsed(c.expected)) << game.Dump();
        if (c.damageAt.empty()) {
            EXPECT_EQ(sanitizer.Damage(), "");
        } else {
            // The path must be followed by a colon, so a longer path that merely begins the same
            // way does not pass.
            EXPECT_NE(sanitizer.Damage().find(c.damageAt + ": "), std::string::npos) << sanitizer.Damage();
        }
        if (c.warningAt.empty()) {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_FALSE(warnings.empty());
            // One input can cause several warnings, as with a negative _tutorialStep and a
            // negative SecondsLeft together, so it is enough that one line names the expected
            // spot.
            bool named = false;
            for (const std::string& line : warnings)
                named = named || line.find(c.warningAt) != std::string::npos;
            EXPECT_TRUE(named) << warnings.front();
        }
    }
}

// Boss entries follow the same split: an unknown type removes the whole entry, while a bad index
// or touch state loses just that member.
TEST(SnapshotSanitizer, DropsOrResetsBossValuesOutOfRange) {
    const std::vector<Case> cases = {
        {"a valid boss stays", R"({"All":[{"_alive":true,"_currentBossType":2,"_bossID":1}]})",
         R"({"All":[{"_alive":true,"_currentBossType":2,"_bossID":1}]})", ""},
        {"an unknown boss type is dropped", R"({"All":[{"_currentBossType":99},{"_currentBossType":1}]})",
         R"({"All":[{"_currentBossType":1}]})", "_bossStr.All[0]"},
        {"a negative boss index keeps the start index", R"({"All":[{"_currentBossType":1,"_bossID":-3}]})",
         R"({"All":[{"_currentBossType":1}]})", "_bossStr.All[0]._bossID"},
        {"touches in an unknown state keep the start touches",
         R"({"All":[{"_requestTouches":{"_state":12},"_currentBossType":1}]})", R"({"All":[{"_currentBossType":1}]})",
         "_bossStr.All[0]._requestTouches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue bosses = Parsed(c.input);
        std::vector<std::string> warnings;
        // A temporary sanitizer is enough, since the edits land in bosses and the messages in
        // warnings, and both outlive it.
        game::SnapshotSanitizer("_bossStr", warnings).BossContainerText(bosses);
        EXPECT_EQ(bosses, Parsed(c.expected)) << bosses.Dump();
        if (c.warningAt.empty()) {
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_FALSE(warnings.empty());
            // Each damaged row here has one fault, so the first warning must already name it.
            EXPECT_NE(warnings.front().find(c.warningAt), std::string::npos) << warnings.front();
        }
    }
}

}  // namespace snapshot_sanitizer_tests
