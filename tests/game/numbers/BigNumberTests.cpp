/*
 * Pins the arithmetic, events and refusals of BigNumber, which keeps an unboosted source value
 * beside a boosted one. FakeBoost wraps a plain function as a boost, and CountedNumber counts
 * UpdatedEvent, so a test can check both the result and whether listeners were told.
 * UpdateBoostedValue turns the boosts into a multiplier that stays in force for later SetValue,
 * GetValue and CopyFrom calls. A TestContext is built before the first BigNumber of a test, and
 * the refusal test counts the errors in its log.
 */
#include "game/numbers/BigNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/numbers/IBoostEffect.h"
#include "game/numbers/PrettyPrint.h"
#include "support/Golden.h"

namespace big_number_tests {

using game::BigNumber;
using game::IBoostEffect;

// Sort decides the place in the chain, lowest first, and apply receives whatever the boosts before
// it produced.
struct FakeBoost final : IBoostEffect {
    int sort;
    std::function<double(double)> apply;
    FakeBoost(int sortKey, std::function<double(double)> effect) : sort(sortKey), apply(std::move(effect)) {}
    int Sort() const override { return sort; }
    double GetBoostedValue(double running) const override { return apply(running); }
};

// The subscription is declared last, so it is made after the number and the counter exist and is
// dropped before them. Its callback holds this, so an instance has to stay where it was built.
struct CountedNumber {
    BigNumber number;
    int updates = 0;
    engine::Event<>::Subscription subscription{number.UpdatedEvent, [this] { ++updates; }};
};

TEST(BigNumber, ChangeMovesValueAndSourceByTheSameUnboostedDelta) {
    game_test::TestContext test;
    CountedNumber n;
    const FakeBoost doubling(0, [](double running) { return running * 2.0; });
    const IBoostEffect* boosts[] = {&doubling};
    n.number.UpdateBoostedValue(boosts);
    // The multiplier from the update above still applies: the source becomes 10 and the value 20.
    n.number.SetValue(10);
    EXPECT_EQ(n.number.Value(), 20);
    n.number.Change(5);
    EXPECT_EQ(n.number.SourceValue(), 15);
    EXPECT_EQ(n.number.Value(), 25);  // not 30: the delta is not boosted
    EXPECT_EQ(n.number.Delta(), 5);
    // Recomputing starts from the source, 15 x 2 = 30, which replaces the 25 that Change had left.
    n.number.UpdateBoostedValue(boosts);
    EXPECT_EQ(n.number.Value(), 30);
    // Two UpdateBoostedValue calls, one SetValue and one Change make four events; the first update
    // counts even though no amount had been set.
    EXPECT_EQ(n.updates, 4);
    // GetValue applies the multiplier to the number passed in, 7 x 2, and does not use the stored
    // value.
    EXPECT_EQ(n.number.GetValue(7), 14);
}

TEST(BigNumber, BoostsChainInAscendingSortOrderKeepingTheGivenOrderOnTies) {
    game_test::TestContext test;
    const FakeBoost plusOneLate(1, [](double r) { return r + 1.0; });
    const FakeBoost timesThreeLater(2, [](double r) { return r * 3.0; });
    const FakeBoost plusOneFirst(0, [](double r) { return r + 1.0; });
    const FakeBoost timesTwoFirst(0, [](double r) { return r * 2.0; });
    const FakeBoost inactive(0, [](double r) { return r; });
    struct Case {
        const char* name;
        std::vector<const IBoostEffect*> boosts;
        double multiplier;
    };
    // The expected multiplier is 1.0 sent through the chain. For the sorted case that is (1 + 1) x
    // 3 = 6, while the given order would yield 1 x 3 + 1 = 4. The two tie cases differ only in
    // list order, so an unstable sort could break them.
    const Case cases[] = {
        {"no boosts", {}, 1.0},
        {"sorted regardless of the given order", {&timesThreeLater, &plusOneLate}, 6.0},
        {"ties keep the given order (+1 then x2)", {&plusOneFirst, &timesTwoFirst}, 4.0},
        {"ties keep the given order (x2 then +1)", {&timesTwoFirst, &plusOneFirst}, 3.0},
        {"an inactive boost passes the multiplier on", {&inactive, &timesTwoFirst}, 2.0},
        {"empty pointers are skipped", {nullptr, &timesTwoFirst, nullptr}, 2.0},
    };
    for (const Case& c : cases) {
        BigNumber number(10);
        number.UpdateBoostedValue(c.boosts);
        EXPECT_DOUBLE_EQ(number.GetValue(1.0), c.multiplier) << c.name;
        // The value is the source times the multiplier, not the source sent through the boosts:
        // the sorted case gives 10 x 6 = 60, where chaining 10 itself would give (10 + 1) x 3 =
        // 33.
        EXPECT_DOUBLE_EQ(number.Value(), 10 * c.multiplier) << c.name;
        EXPECT_EQ(number.SourceValue(), 10) << c.name;
    }
}

TEST(BigNumber, CopyFromTakesOnlySourceValuesThatDifferByAtLeastTheTolerance) {
    game_test::TestContext test;
    struct Case {
        double mine;
        double source;
        bool copied;
    };
    // These pairs place the tolerance between 0.00005 and 0.0002, above and below the current
    // value alike.
    const Case cases[] = {
        {1.0, 1.0, false},   {1.0, 1.00005, false}, {1.0, 0.99995, false},
        {1.0, 1.0002, true}, {1.0, 0.9998, true},   {0.0, 500.0, true},
    };
    for (const Case& c : cases) {
        CountedNumber n;
        const FakeBoost doubling(0, [](double r) { return r * 2.0; });
        const IBoostEffect* boosts[] = {&doubling};
        n.number.UpdateBoostedValue(boosts);
        n.number.Init(c.mine);
        // UpdateBoostedValue has already raised an event, so the count restarts here to leave only
        // what CopyFrom raises.
        n.updates = 0;
        BigNumber source(c.source);
        n.number.CopyFrom(source);
        EXPECT_EQ(n.updates, c.copied ? 1 : 0) << c.source;
        EXPECT_EQ(n.number.SourceValue(), c.copied ? c.source : c.mine) << c.source;
        EXPECT_DOUBLE_EQ(n.number.GetValue(1.0), 2.0) << "the multiplier is never copied";
        EXPECT_DOUBLE_EQ(n.number.Value(), 2.0 * n.number.SourceValue());
    }
}

TEST(BigNumber, IntValueRoundsHalvesToEvenAndSaturates) {
    game_test::TestContext test;
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 2147483647.4 still rounds
    // to the largest int, while 3.0e9 and 1e308 lie outside the range and must be clamped, because
    // converting such a double directly is undefined behaviour.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2},   {-3.5, -4},    {2.4999, 2},         {2.5001, 3},
        {0.5, 0}, {1.5, 2}, {3.0e9, max}, {-3.0e9, min}, {2147483647.4, max}, {1e308, max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumber(c.value).IntValue(), c.expected) << c.value;
    }
}

TEST(BigNumber, BoostKIsTheMultipliersIntegerPartSaturated) {
    game_test::TestContext test;
    struct Case {
        double multiplier;
        std::int32_t expected;
    };
    // The fraction is cut off, not rounded: 2.9 gives 2, where the rounding of IntValue would give
    // 3.
    const Case cases[] = {{2.9, 2}, {1.0, 1}, {0.5, 0}, {1e12, std::numeric_limits<std::int32_t>::max()}};
    for (const Case& c : cases) {
        const double k = c.multiplier;
        const FakeBoost boost(0, [k](double r) { return r * k; });
        const IBoostEffect* boosts[] = {&boost};
        BigNumber number(1);
        number.UpdateBoostedValue(boosts);
        EXPECT_EQ(number.BoostK(), c.expected) << c.multiplier;
    }
}

TEST(BigNumber, AmountsThatAreNotFiniteAreRefusedAndLogged) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case {
        const char* name;
        std::function<void(BigNumber&)> act;
    };
    const Case cases[] = {
        {"SetValue(+inf)", [&](BigNumber& n) { n.SetValue(inf); }},
        {"SetValue(NaN)", [&](BigNumber& n) { n.SetValue(nan); }},
        {"Init(-inf)", [&](BigNumber& n) { n.Init(-inf); }},
        {"Change(+inf)", [&](BigNumber& n) { n.Change(inf); }},
        {"Change(NaN)", [&](BigNumber& n) { n.Change(nan); }},
        {"Change that overflows", [&](BigNumber& n) { n.Change(std::numeric_limits<double>::max()); }},
        {"a boost to infinity",
         [&](BigNumber& n) {
             const FakeBoost boost(0, [&](double) { return inf; });
             const IBoostEffect* boosts[] = {&boost};
             n.UpdateBoostedValue(boosts);
         }},
        {"CopyFrom(NaN)",
         [&](BigNumber& n) {
             BigNumber source;
             // SetSourceValue has to let the NaN through for CopyFrom to meet it. A tolerance
             // check alone is a poor guard here, since ordered comparisons with NaN are false.
             source.SetSourceValue(nan);
             n.CopyFrom(source);
         }},
    };
    for (const Case& c : cases) {
        // A new context for each case starts with an empty log, which lets the check below demand
        // exactly one error.
        game_test::TestContext test;
        CountedNumber n;
        // This is three quarters of the largest double: finite itself, but adding the largest
        // double to it overflows to infinity, as the overflow case needs.
        n.number.SetValue(std::numeric_limits<double>::max() / 2 * 1.5);
        const double before = n.number.Value();
        n.updates = 0;
        c.act(n.number);
        EXPECT_EQ(n.number.Value(), before) << c.name;
        EXPECT_EQ(n.number.SourceValue(), before) << c.name;
        // The multiplier must still be 1, which matters most for the boost case: a refused boost
        // may not leave infinity behind for later calls.
        EXPECT_EQ(n.number.GetValue(1.0), 1.0) << c.name;
        EXPECT_EQ(n.updates, 0) << c.name;
        EXPECT_EQ(test.log.Count(engine::LogLevel::Error), 1u) << c.name;
    }
}

TEST(BigNumber, InitAndSetSourceValueRaiseNoEvent) {
    game_test::TestContext test;
    CountedNumber n;
    n.number.Init(4);
    EXPECT_EQ(n.number.Value(), 4);
    n.number.SetSourceValue(9);
    EXPECT_EQ(n.number.SourceValue(), 9);
    EXPECT_EQ(n.number.Value(), 4);  // not recomputed
    EXPECT_EQ(n.updates, 0);
    // SetValue does raise the event, which proves the counter works and the zero above means
    // silence.
    n.number.SetValue(6);
    EXPECT_EQ(n.updates, 1);
}

TEST(BigNumber, ItsTextIsTheShortNumberFormAndItPersistsThreeFields) {
    game_test::TestContext test;
    test.UseTexts({{"exp3", "тыс", "K"}});
    // The texts are in place before Init runs; 1500 is then shown as 1.50 with K, the last text of
    // the exp3 entry.
    game::PrettyPrint::Init();
    EXPECT_EQ(BigNumber(1500).ToString(), "1.50K");
    BigNumber copy = BigNumber(12);
    EXPECT_EQ(copy.Value(), 12);

    // The recorder collects the names that Visit reports, so renaming, adding or reordering a
    // persisted field shows up as a difference from the golden file.
    game_test::FieldNameRecorder recorder;
    copy.Visit(recorder);
    golden::ExpectMatches("fields/BigNumber.txt", golden::Lines(recorder.names, "BigNumber"));
}

}  // namespace big_number_tests
