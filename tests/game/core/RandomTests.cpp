/*
 * Pins the number streams of Random and the choices built on them. A context holds a game stream
 * and a presentation stream; seeding makes the game stream repeatable, and drawing looks from the
 * other must not shift it. Most mapping tests call ScriptDraws first, which queues raw draws, so
 * that a range or a weighted choice can be checked against exact results. How many draws a call
 * consumes is part of the contract, because one draw more or less would change what follows under
 * the same seed.
 */
#include "game/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/core/TestContext.h"

namespace random_tests {

using game::Random;

constexpr std::uint32_t HALF = 1u << 30;     // Value() = 0.5
constexpr std::uint32_t TOP = 0x7FFFFFFEu;   // the largest draw, 2^31 - 2
constexpr std::uint32_t QUARTER = 1u << 29;  // Value() = 0.25

// Takes the stream by reference, so the draws advance the caller's stream and a second call
// continues where the first one stopped.
std::vector<std::uint32_t> Draws(Random::Stream& stream, int count) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(stream.NextInt31());
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameGameInEveryContext) {
    std::vector<std::uint32_t> first, second, other, unseeded, zero;
    {
        game_test::TestContext test;
        Random::Seed(42);
        first = Draws(Random::Game(), 8);
    }
    {
        game_test::TestContext test;
        Random::Seed(42);
        second = Draws(Random::Game(), 8);
    }
    {
        game_test::TestContext test;
        Random::Seed(43);
        other = Draws(Random::Game(), 8);
    }
    {
        game_test::TestContext test;
        unseeded = Draws(Random::Game(), 8);
        // Seeding restarts the stream even after eight draws, so the next eight can be compared
        // with those taken before a seed was given.
        Random::Seed(0);
        zero = Draws(Random::Game(), 8);
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(unseeded, zero) << "an unseeded context plays as seed 0";
    for (std::uint32_t draw : first)
        EXPECT_LT(draw, 0x7FFFFFFFu);
}

TEST(Random, LooksDrawnFromThePresentationStreamNeverChangeTheGame) {
    std::vector<std::uint32_t> alone, interleaved, presentation;
    {
        game_test::TestContext test;
        Random::Seed(7);
        alone = Draws(Random::Game(), 6);
    }
    {
        game_test::TestContext test;
        Random::Seed(7);
        for (int i = 0; i < 6; ++i) {
            // Uses up presentation draws between the game draws; were the two streams one, the
            // interleaved list would differ from the undisturbed one.
            Random::Presentation().InsideUnitCircle();
            interleaved.push_back(Random::Game().NextInt31());
            presentation.push_back(Random::Presentation().NextInt31());
        }
    }
    EXPECT_EQ(alone, interleaved);
    EXPECT_NE(alone, presentation);
}

TEST(Random, DrawsMapToHalfOpenRanges) {
    game_test::TestContext test;
    Random::Stream& game = Random::Game();
    game.ScriptDraws({0, HALF, TOP});
    EXPECT_EQ(game.Value(), 0.0f);
    EXPECT_EQ(game.Value(), 0.5f);
    // TOP / 2^31 is 1 - 2^-30, closer to 1 than a float can express, so plain rounding would give
    // exactly 1.
    EXPECT_LT(game.Value(), 1.0f) << "the top draw rounds up in single precision but must stay below 1";

    game.ScriptDraws({0, HALF, TOP});
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 2.0f);
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
    // min + (max - min) * value is rounded once more in single precision, which may land on max itself.
    EXPECT_LE(Random::Range(2.0f, 4.0f), 4.0f);
}

TEST(Random, IntegerRangesExcludeTheirMaximumAndAnEmptyRangeGivesItsMinimum) {
    game_test::TestContext test;
    const int intMin = std::numeric_limits<int>::min();
    const int intMax = std::numeric_limits<int>::max();
    struct Case {
        int min;
        int max;
        std::uint32_t draw;
        int expected;
    };
    // The results fit min + floor((max - min) * draw / 2^31). For 0..10 the top draw gives
    // 9.99..., hence 9. The full int range spans 2^32 - 1, more than an int holds, and there the
    // top draw gives an offset of 2^32 - 5, which is intMax - 4.
    const Case cases[] = {
        {0, 10, 0, 0},
        {0, 10, HALF, 5},
        {0, 10, TOP, 9},
        {-100, 100, HALF, 0},
        {-100, 100, TOP, 99},
        {intMin, intMax, 0, intMin},
        {intMin, intMax, TOP, intMax - 4},
        {3, 4, TOP, 3},
    };
    for (const Case& c : cases) {
        Random::Game().ScriptDraws({c.draw});
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected) << c.min << ".." << c.max << " draw " << c.draw;
    }
    // An empty range is defined and draws nothing: the scripted draw is still there afterwards.
    for (const auto& [min, max] : std::vector<std::pair<int, int>>{{5, 5}, {5, 3}, {0, -1}}) {
        Random::Game().ScriptDraws({HALF});
        EXPECT_EQ(Random::Range(min, max), min);
        EXPECT_EQ(Random::Value(), 0.5f);
    }
}

TEST(Random, IntegerRangesCoverEveryValueEvenly) {
    game_test::TestContext test;
    Random::Seed(2024);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int value = Random::Range(0, 6);
        // Both bounds are asserted before the value is used as an index, so a bad value ends the
        // test instead of writing outside the counts.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++counts[static_cast<std::size_t>(value)];
    }
    // 60000 draws over 6 values make 10000 expected per value, with a margin of 500 either way.
    // The seed is fixed, so the outcome does not vary between runs.
    for (int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(Random, WeightedChoiceIsInclusiveAtTheUpperBoundOfEachItem) {
    game_test::TestContext test;
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::uint32_t draw;
        int expected;
    };
    // The draw is scaled to r = Value() * sum of weights, and the first item whose running sum is
    // at least r is taken. For weights 1, 2, 1 and HALF, r is 2 and the running sums are 1, 3, 4,
    // so index 1 wins. A leading zero weight can therefore win just when r is 0.
    const Case cases[] = {
        {"r exactly 0 picks a zero weight at the front", {0, 0, 5}, 0, 0},
        {"zero weights are skipped otherwise", {0, 0, 5}, HALF, 2},
        {"the top draw", {0, 0, 5}, TOP, 2},
        {"r on the first item's upper bound picks it", {1, 1}, HALF, 0},
        {"just past it picks the next", {1, 1}, HALF + 128, 1},  // the next float above 0.5
        {"all weights 0 pick the first", {0, 0}, TOP, 0},
        {"a single item", {3}, TOP, 0},
        {"the middle item", {1, 2, 1}, HALF, 1},
    };
    for (const Case& c : cases) {
        Random::Game().ScriptDraws({c.draw});
        EXPECT_EQ(Random::GetRandomItemIndex(c.weights), c.expected) << c.name;
    }
    Random::Game().ScriptDraws({HALF});
    // An empty list has no valid index, so callers must be ready for -1.
    EXPECT_EQ(Random::GetRandomItemIndex(std::vector<float>{}), -1);
    EXPECT_EQ(Random::Value(), 0.5f) << "an empty choice draws nothing";
}

TEST(Random, WeightedChoiceNeverPicksAZeroWeightBehindTheDraw) {
    game_test::TestContext test;
    Random::Seed(99);
    const std::vector<float> weights{0, 0, 5};
    // Reaching one of the zero weights would take a draw of exactly 0, which does not occur in
    // this seeded run.
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(Random::GetRandomItemIndex(weights), 2);
}

struct Row {
    float RandomWeight;
    std::string Name;
};
// Supplies its weight through a method, where Row has a plain field of the same name; the choice
// must accept both.
struct Offer {
    int kind;
    float RandomWeight() const { return kind == 1 ? 5.0f : 100.0f; }
};

TEST(Random, WeightedItemsGiveTheirWeightAsAFieldAMethodOrThroughAPointer) {
    game_test::TestContext test;
    const std::vector<Row> rows{{1, "a"}, {3, "b"}};
    Random::Game().ScriptDraws({HALF});
    EXPECT_EQ(Random::GetRandomItem(rows).Name, "b");  // r = 2 lies past a's bound of 1

    const std::vector<Offer> offers{{1}, {2}};
    Random::Game().ScriptDraws({0});
    // A draw of 0 gives r = 0, which lies within the first bound of 5, so the first offer wins
    // despite the far larger weight of the second.
    EXPECT_EQ(Random::GetRandomItem(offers).kind, 1);

    // The null entry keeps its place in the list, so the row behind it is reported as index 1, not
    // 0.
    const std::vector<std::shared_ptr<Row>> pointers{nullptr, std::make_shared<Row>(Row{2, "c"})};
    Random::Game().ScriptDraws({TOP});
    EXPECT_EQ(Random::GetRandomItemIndex(pointers), 1);
    EXPECT_EQ(Random::GetRandomItem(std::vector<std::shared_ptr<Row>>{}), nullptr);
}

TEST(Random, ARandomValueOfAnEmptyListIsTheDefault) {
    game_test::TestContext test;
    EXPECT_EQ(Random::RandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(Random::RandomValue(std::vector<std::shared_ptr<Row>>{}), nullptr);
    Random::Game().ScriptDraws({HALF});
    // 0.5 of four elements is index 2, the third value.
    EXPECT_EQ(Random::RandomValue(std::vector<int>{10, 20, 30, 40}), 30);
}

TEST(Random, AForkIsAFreshGeneratorSeededFromTheGameStream) {
    std::vector<std::uint32_t> forkA, forkB, afterFork, secondFork;
    {
        game_test::TestContext test;
        Random::Seed(5);
        Random::Stream fork = Random::Fork();
        forkA = Draws(fork, 5);
        // Five draws were taken from the fork before this, and they must not have moved the game
        // stream.
        afterFork = Draws(Random::Game(), 3);
        // The game stream has moved on since the first fork, so this one gets another seed and a
        // different sequence.
        Random::Stream another = Random::Fork();
        secondFork = Draws(another, 5);
    }
    std::vector<std::uint32_t> plain;
    {
        game_test::TestContext test;
        Random::Seed(5);
        Random::Stream fork = Random::Fork();
        forkB = Draws(fork, 5);
        // Goes back to the start of the game stream, undoing the fork above, so that the two draws
        // a fork costs can be skipped by hand.
        Random::Seed(5);
        Draws(Random::Game(), 2);  // a fork takes two draws of the game stream
        plain = Draws(Random::Game(), 3);
    }
    EXPECT_EQ(forkA, forkB);
    EXPECT_EQ(afterFork, plain);
    EXPECT_NE(forkA, secondFork);
}

TEST(Random, PointsInsideTheUnitCircleTakeExactlyTwoDraws) {
    game_test::TestContext test;
    Random::Stream& stream = Random::Presentation();
    // Each point takes a draw for the radius and then one for the angle. The radius is the square
    // root of the first value, so QUARTER gives 0.5. Three points use six draws, and the seventh
    // must still be waiting at the end.
    stream.ScriptDraws({0, HALF, TOP, 0, QUARTER, QUARTER, 12345});
    EXPECT_EQ(stream.InsideUnitCircle().x, 0.0f);            // radius 0
    const engine::Vector2 edge = stream.InsideUnitCircle();  // radius ~1 at angle 0
    EXPECT_NEAR(edge.x, 1.0f, 1e-6f);
    EXPECT_NEAR(edge.y, 0.0f, 1e-6f);
    const engine::Vector2 up = stream.InsideUnitCircle();  // radius 0.5 at a quarter turn
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 0.5f, 1e-6f);
    EXPECT_EQ(stream.NextInt31(), 12345u);

    Random::Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector2 p = Random::Presentation().InsideUnitCircle();
        // Compares the squared distance, with a little slack for single-precision rounding at the
        // rim.
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
}

}  // namespace random_tests
