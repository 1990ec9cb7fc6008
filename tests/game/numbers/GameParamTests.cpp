/*
 * Tests GameParam, a typed number with a level whose cap and next value come from a balance row.
 * CountedParam counts level and value events separately, since CopyFrom may raise either one
 * without the other. FakeRow and FakeTable replace the real balance and are reached only through
 * IParamProgressions::Register. With no table, or no row for the type, the parameter has cap 0 and
 * its next value is its current one.
 */
#include "game/numbers/GameParam.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/numbers/IParamProgressions.h"
#include "game/numbers/ParamProgression.h"
#include "support/Golden.h"

namespace game_param_tests {

using game::GameParam;
using game::GameParamType;

// The constructor moves the parameter in first and the subscriptions are made afterwards, so they
// listen to the stored parameter and not to the argument. They are declared after it and so end
// before it does.
struct CountedParam {
    GameParam param;
    int levelChanges = 0;
    int updates = 0;
    engine::Event<>::Subscription levelSubscription{param.LevelChanged, [this] { ++levelChanges; }};
    engine::Event<>::Subscription updateSubscription{param.UpdatedEvent, [this] { ++updates; }};
    explicit CountedParam(GameParam p) : param(std::move(p)) {}
};

TEST(GameParam, LevelEventsFollowEveryLevelCallAndOnlyRealChangesOnCopy) {
    game_test::TestContext test;
    CountedParam p(GameParam(GameParamType::Power, 3));
    EXPECT_EQ(p.param.Level(), 1);
    EXPECT_EQ(p.param.Value(), 3);
    EXPECT_EQ(p.updates, 0) << "the value constructor raises nothing";

    p.param.IncLevel();
    EXPECT_EQ(p.param.Level(), 2);
    EXPECT_EQ(p.levelChanges, 1);
    p.param.SetLevel(2);
    EXPECT_EQ(p.levelChanges, 2) << "setting the same level still raises the event";

    GameParam sameLevel(GameParamType::Power, 3);
    sameLevel.SetLevel(2);
    p.param.CopyFrom(sameLevel);
    EXPECT_EQ(p.levelChanges, 2) << "an equal level is not copied";
    EXPECT_EQ(p.updates, 0) << "an equal value is not copied";

    GameParam higher(GameParamType::Power, 7);
    higher.SetLevel(5);
    // Level and value both differ now, so each event fires exactly once.
    p.param.CopyFrom(higher);
    EXPECT_EQ(p.param.Level(), 5);
    EXPECT_EQ(p.param.Value(), 7);
    EXPECT_EQ(p.levelChanges, 3);
    EXPECT_EQ(p.updates, 1);
}

TEST(GameParam, TruthIsAPositiveValue) {
    game_test::TestContext test;
    struct Case {
        double value;
        bool isTrue;
    };
    // Truth means greater than zero, not merely different from zero: 0.001 is true and -1 is
    // false.
    const Case cases[] = {{1, true}, {0.001, true}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        const GameParam p(GameParamType::AutoSpawn, c.value);
        EXPECT_EQ(p.IsTrue(), c.isTrue) << c.value;
        EXPECT_EQ(p.IsFalse(), !c.isTrue) << c.value;
    }
}

// A balance table with one row per type: a cap and value = 10 x level (+ 0.5 when not rounded).
struct FakeRow final : game::ParamProgression {
    // A cap of 0 stands for no cap.
    int cap;
    explicit FakeRow(int levelCap) : cap(levelCap) {}
    int GetLevelCap() const override { return cap; }
    double GetValue(int level, bool dontRound) const override { return 10.0 * level + (dontRound ? 0.5 : 0.0); }
};
struct FakeTable final : game::IParamProgressions {
    std::map<GameParamType, FakeRow> rows;
    // The result points into the map, whose elements stay in place when others are added, so it is
    // valid for as long as the table and that row exist.
    const game::ParamProgression* Find(GameParamType type) const override {
        const auto found = rows.find(type);
        return found != rows.end() ? &found->second : nullptr;
    }
};

TEST(GameParam, CapsAndNextLevelValuesComeFromTheTypesBalanceRow) {
    game_test::TestContext test;
    auto table = std::make_shared<FakeTable>();
    table->rows.emplace(GameParamType::Power, FakeRow(5));
    table->rows.emplace(GameParamType::CriticalChance, FakeRow(0));
    game::IParamProgressions::Register(table);
    struct Case {
        const char* name;
        GameParamType type;
        int level;
        int cap;
        bool isCap;
        double next;
    };
    // The parameter's own value is 7, which tells a fallback from a row value. Below the cap,
    // level 3 gives 10 x 4 = 40, and the missing 0.5 shows that the rounded value was asked for.
    // Exactly at the cap the own value is returned, but past it level 6 gives 70, from level 7.
    // With cap 0, level 100 is not capped and gives 1010.
    const Case cases[] = {
        {"below the cap", GameParamType::Power, 3, 5, false, 40},
        {"at the cap", GameParamType::Power, 5, 5, true, 7},
        {"past the cap", GameParamType::Power, 6, 5, true, 70},
        {"a row without a cap", GameParamType::CriticalChance, 100, 0, false, 1010},
        {"no row", GameParamType::Hard, 3, 0, false, 7},
    };
    for (const Case& c : cases) {
        GameParam p(c.type, 7);
        p.SetLevel(c.level);
        EXPECT_EQ(p.GetLevelCap(), c.cap) << c.name;
        EXPECT_EQ(p.IsCap(), c.isCap) << c.name;
        EXPECT_EQ(p.GetNextLvlValue(), c.next) << c.name;
    }
}

TEST(GameParam, WithoutABalanceTableNoTypeHasACap) {
    game_test::TestContext test;
    GameParam p(GameParamType::Power, 12);
    // Even a high level is not capped here, and the next value stays the parameter's own 12.
    p.SetLevel(40);
    EXPECT_EQ(p.GetLevelCap(), 0);
    EXPECT_FALSE(p.IsCap());
    EXPECT_EQ(p.GetNextLvlValue(), 12);
}

TEST(GameParam, ItsTextNamesTheTypeAndItPersistsTheNumberFieldsFirst) {
    game_test::TestContext test;
    // This text shows the plain number with its type, not the short form with a suffix that
    // BigNumber gives.
    EXPECT_EQ(GameParam(GameParamType::Soft, 1500).ToString(), "(Soft: 1500)");
    EXPECT_EQ(GameParam(GameParamType::Power, 2.5).ToString(), "(Power: 2.5)");

    GameParam p(GameParamType::Soft);
    game_test::FieldNameRecorder recorder;
    p.Visit(recorder);
    golden::ExpectMatches("fields/GameParam.txt", golden::Lines(recorder.names, "GameParam"));
}

}  // namespace game_param_tests
