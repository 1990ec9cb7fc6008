/*
 * Checks the table of translations behind the dictionaries: building one per language, direct
 * lookups, clean-up on import and the persisted field names. Entries hold their texts by position,
 * Russian first and English second. OnParsed normalises entries in place, while BuildDictionary
 * also accepts entries that were not imported, as most tests here give it. Warnings are read from
 * the TestContext's log.
 */
#include "game/texts/LocalizationsContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/core/TestContext.h"
#include "support/Golden.h"

namespace localizations_container_tests {

using game::Language;
using game::LocalizationData;
using game::LocalizationsContainer;

// Fills the list directly without calling OnParsed, so tokens keep their letter case and short
// rows stay short until a test imports them.
LocalizationsContainer Make(const std::vector<LocalizationData>& entries) {
    LocalizationsContainer container;
    container.Localization = entries;
    return container;
}

// Keys are compared in lower case, so "HH" collides with "hh" just as the second "dd" does with
// the first. The warning quotes the token as written in the rejected entry, and its text is
// dropped.
TEST(LocalizationsContainer, ADuplicateTokenIsWarnedAboutAndTheFirstOneWins) {
    game_test::TestContext test;
    const LocalizationsContainer container =
        Make({{"dd", {"д ", "d "}}, {"hh", {"ч ", "h "}}, {"dd", {"дни", "days"}}, {"HH", {"Ч", "H"}}});
    const std::map<std::string, std::string> dictionary = container.BuildDictionary(Language::En);
    EXPECT_EQ(dictionary, (std::map<std::string, std::string>{{"dd", "d "}, {"hh", "h "}}));
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Warning, "\"dd\" token already exists in localization"));
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Warning, "\"HH\" token already exists in localization"));
    EXPECT_EQ(test.log.Count(engine::LogLevel::Warning), 2u);
}

// The row "short" has only a Russian text, so English gets an empty string and one warning instead
// of a read past the end. Language::None has no column and gives an empty dictionary.
TEST(LocalizationsContainer, AnEntryWithoutATextForTheLanguageReadsAsMissing) {
    game_test::TestContext test;
    const LocalizationsContainer container = Make({{"short", {"только"}}, {"ok", {"да", "yes"}}});
    const auto dictionary = container.BuildDictionary(Language::En);
    EXPECT_EQ(dictionary.at("short"), "");
    EXPECT_EQ(dictionary.at("ok"), "yes");
    EXPECT_EQ(test.log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(container.BuildDictionary(Language::None).empty());
}

TEST(LocalizationsContainer, DirectLookupsMatchTheTokenExactly) {
    game_test::TestContext test;
    auto container = std::make_shared<LocalizationsContainer>(Make({{"store", {"Магазин", "Store"}}}));
    // The lambda holds its own shared pointer, which keeps the container alive for as long as the
    // provider stays installed.
    LocalizationsContainer::SetProvider([container] { return container; });
    struct Case {
        const char* token;
        Language language;
        const char* expected;
    };
    // These lookups return the token when nothing matches, and that includes asking for
    // Language::None.
    const Case cases[] = {
        {"store", Language::En, "Store"}, {"store", Language::Ru, "Магазин"},
        {"Store", Language::En, "Store"},  // not found: the token itself
        {"none", Language::En, "none"},   {"store", Language::None, "store"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationsContainer::Get(c.token, c.language), c.expected) << c.token;
    }
    EXPECT_EQ(LocalizationsContainer::GetDictionary(Language::Ru).at("store"), "Магазин");
}

// Import lower-cases the token and then puts it in place of each absent or empty text: "tap" with
// only a Russian text gets "tap" as its English one. The token "empty" is the exception, as its
// texts stay empty. Rows with more texts than languages keep the extra ones.
TEST(LocalizationsContainer, ImportGivesEveryEntryOneTextPerLanguage) {
    game_test::TestContext test;
    struct Case {
        const char* name;
        LocalizationData entry;
        LocalizationData expected;
    };
    const Case cases[] = {
        {"complete rows are only lower-cased",
         {"Coming Soon.", {"Скоро", "Soon"}},
         {"coming soon.", {"Скоро", "Soon"}}},
        {"no texts at all", {"box1", {}}, {"box1", {"box1", "box1"}}},
        {"a missing English text", {"tap", {"Жми!"}}, {"tap", {"Жми!", "tap"}}},
        {"an empty text", {"ok", {"", "OK"}}, {"ok", {"ok", "OK"}}},
        {"extra columns are kept and the import finishes", {"x", {"a", "b", "c"}}, {"x", {"a", "b", "c"}}},
        {"the token empty keeps empty texts", {"Empty", {""}}, {"empty", {"", ""}}},
    };
    for (const Case& c : cases) {
        LocalizationsContainer container = Make({c.entry});
        container.OnParsed();
        ASSERT_EQ(container.Localization.size(), 1u);
        EXPECT_EQ(container.Localization[0].Token, c.expected.Token) << c.name;
        EXPECT_EQ(container.Localization[0].Translations, c.expected.Translations) << c.name;
    }
    // Filling gaps during import logs nothing, unlike a gap met by BuildDictionary.
    EXPECT_TRUE(test.log.Entries().empty());
}

// The two tokens become equal only after lower-casing. The repeated entry is reported and skipped,
// so its single empty text is neither replaced by the token nor joined by a second one.
TEST(LocalizationsContainer, ImportWarnsAboutRepeatedTokensAndLeavesThemAsTheyAre) {
    game_test::TestContext test;
    LocalizationsContainer container = Make({{"Cards", {"Карты", "Cards"}}, {"cards", {""}}});
    container.OnParsed();
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Warning, "\"cards\" token already exists in localization"));
    EXPECT_EQ(container.Localization[1].Translations, (std::vector<std::string>{""}));
    // Built after the log check, so the warning found above can only come from the import.
    EXPECT_EQ(container.BuildDictionary(Language::En).at("cards"), "Cards");
}

// The recorders collect the names that the container and an entry pass to their visitor. Comparing
// them with the golden file makes a renamed field fail here, before stored data stops matching.
TEST(LocalizationsContainer, ItPersistsItsThreeListsAndEachEntrysFields) {
    LocalizationsContainer container;
    game_test::FieldNameRecorder lists;
    engine::VisitRecord(container, lists);
    LocalizationData entry;
    game_test::FieldNameRecorder fields;
    entry.Visit(fields);
    golden::ExpectMatches("fields/LocalizationsContainer.txt", golden::Lines(lists.names, "LocalizationsContainer") +
                                                                   golden::Lines(fields.names, "LocalizationData"));
}

}  // namespace localizations_container_tests
