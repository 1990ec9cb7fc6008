/*
 * Compares the texts LogTools makes of collections and of single values with literal expectations.
 * ToCollectionString puts the elements in braces, optionally after a title built from a collection
 * name and an element name. ParseIfEnumerable gives the same form for a collection and the plain
 * text for other values.
 */
#include "game/core/LogTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameParamType.h"

namespace log_tools_tests {

using game::LogTools;

TEST(LogTools, CollectionsPrintTheirNonEmptyElementsInBraces) {
    game_test::TestContext test;
    const std::vector<int> numbers{1, 2, 3};
    // The null in the middle must vanish together with its separator, giving two elements and one
    // comma.
    const std::vector<std::shared_ptr<game::GameParam>> params{
        std::make_shared<game::GameParam>(game::GameParamType::Soft, 10), nullptr,
        std::make_shared<game::GameParam>(game::GameParamType::Hard, 2.5)};
    const std::vector<game::GameParamType> types{game::GameParamType::Power, game::GameParamType::CarLevel};
    // A list of nothing but nulls has no element to print and is reported as empty, like a list of
    // size 0.
    const std::vector<std::shared_ptr<int>> nulls{nullptr, nullptr};
    struct Case {
        std::string text;
        const char* expected;
    };
    // The element name is left out after "IntList", which already contains "Int". An empty
    // collection prints its title even when the flag is false, as "Empty Array" shows.
    const Case cases[] = {
        {LogTools::ToCollectionString(numbers, false), "{1, 2, 3}"},
        {LogTools::ToCollectionString(numbers, true, "List", "Int32"), "List of Int32: {1, 2, 3}"},
        {LogTools::ToCollectionString(numbers, true, "IntList", "Int"), "IntList: {1, 2, 3}"},
        {LogTools::ToCollectionString(numbers, true), "List: {1, 2, 3}"},
        {LogTools::ToCollectionString(params, false), "{(Soft: 10), (Hard: 2.5)}"},
        {LogTools::ToCollectionString(types, false), "{Power, CarLevel}"},
        {LogTools::ToCollectionString(std::vector<int>{}, true, "List", "Int32"), "Empty List of Int32"},
        {LogTools::ToCollectionString(nulls, false, "Array"), "Empty Array"},
        {LogTools::ToCollectionString(std::vector<std::string>{"a", "b"}, false), "{a, b}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(LogTools, OnlyCollectionsAreTurnedIntoCollectionTexts) {
    game_test::TestContext test;
    EXPECT_EQ(LogTools::ParseIfEnumerable("plain {text}"), "plain {text}");
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::string("abc"), true), "abc") << "a text is not a list of chars";
    // The flag asks for a title, but a value that is not a collection has none, so the text is the
    // same as without it.
    EXPECT_EQ(LogTools::ParseIfEnumerable(42, true), "42");
    EXPECT_EQ(LogTools::ParseIfEnumerable(game::GameParam(game::GameParamType::Power, 3), true), "(Power: 3)");
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::vector<double>{0.5, 2}, true, "List", "Double"),
              "List of Double: {0.5, 2}");
}

}  // namespace log_tools_tests
