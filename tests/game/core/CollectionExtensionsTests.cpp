/*
 * Checks the vector helpers at their edges, where an empty list or a range beyond the end gives
 * default values instead of failing. PopFirst changes the list it is given, while the other
 * helpers only read it.
 */
#include "game/core/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace collection_extensions_tests {

TEST(CollectionExtensions, EmptyListsGiveTheDefaultValue) {
    std::vector<int> none;
    EXPECT_EQ(game::CollectionExtensions::FirstValue(none), 0);
    EXPECT_EQ(game::CollectionExtensions::LastValue(none), 0);
    EXPECT_EQ(game::CollectionExtensions::PopFirst(none), 0);
    EXPECT_TRUE(none.empty());
    std::vector<std::shared_ptr<int>> pointers;
    EXPECT_EQ(game::CollectionExtensions::FirstValue(pointers), nullptr);
    EXPECT_TRUE(game::CollectionExtensions::Inverted(none).empty());
}

TEST(CollectionExtensions, ElementsAreReadTakenAndCopied) {
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(game::CollectionExtensions::FirstValue(list), 1);
    EXPECT_EQ(game::CollectionExtensions::LastValue(list), 4);
    EXPECT_EQ(game::CollectionExtensions::Inverted(list), (std::vector<int>{4, 3, 2, 1}));
    // The pop comes after the other reads because it removes the 1 they rely on.
    EXPECT_EQ(game::CollectionExtensions::PopFirst(list), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4}));

    auto shared = std::make_shared<int>(5);
    const std::vector<std::shared_ptr<int>> pointers{shared};
    const auto copy = game::CollectionExtensions::Copy(pointers);
    EXPECT_EQ(copy.at(0), shared) << "a copy shares the elements";
}

TEST(CollectionExtensions, ARangeCopyHasExactlyTheAskedLength) {
    const std::vector<int> source{10, 20, 30, 40};
    struct Case {
        std::size_t from;
        std::size_t length;
        std::vector<int> expected;
    };
    // In {3, 3} index 3 gives 40, and indexes 4 and 5 lie outside, so they become 0. The largest
    // size_t as a start guards against overflow: adding the length 2 wraps round to 1, which a
    // check on the sum alone would take for a valid end.
    const Case cases[] = {
        {1, 2, {20, 30}}, {0, 4, {10, 20, 30, 40}},
        {0, 0, {}},       {3, 3, {40, 0, 0}},  // past the end: defaults, never a read outside
        {9, 2, {0, 0}},   {static_cast<std::size_t>(-1), 2, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::CollectionExtensions::Copy(source, c.from, c.length), c.expected) << c.from << "+" << c.length;
    }
}

}  // namespace collection_extensions_tests
