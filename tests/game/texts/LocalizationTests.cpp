/*
 * Checks how a token becomes display text: lookup in the current language's dictionary, fallback
 * to the token itself, and filling of placeholders. Language and dictionary are shared static
 * state, so each test that reads them creates a TestContext first and then loads texts through
 * UseTexts or ApplyLanguage. The enumeration overloads build a token from the member's name and
 * pass through the same lookup.
 */
#include "game/texts/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/numbers/GameParamType.h"
#include "game/state/GameLocalization.h"

namespace localization_tests {

using game::GameLocalization;
using game::GameParamType;
using game::Language;
using game::Localization;

// Each row is a token, its Russian text and its English text. The tokens are lower case, while the
// tests ask for them in mixed case.
const std::vector<std::vector<std::string>> TEXTS = {
    {"cards", "Карты", "Cards"},
    {"coming soon.", "Скоро", "Coming soon"},
    {"two_values", "## из ##", "## of ##"},
    {"blank", "", ""},
    {"param_power", "Мощность", "Power"},
    {"param_power_desc", "Урон за выстрел: ##", "Damage per shot: ##"},
    {"soft_desc", "Деньги", "Cash"},
    {"rare", "редкая", "rare"},
};

// The lookup ignores case, but the fallback returns the caller's spelling untouched. An empty text
// also falls back, so the blank row shows its token.
TEST(Localization, TokensAreFoundInAnyLetterCaseAndMissingOnesShowThemselves) {
    game_test::TestContext test;
    test.UseTexts(TEXTS);
    struct Case {
        const char* token;
        const char* expected;
    };
    const Case cases[] = {
        {"cards", "Cards"},
        {"Cards", "Cards"},
        {"CARDS", "Cards"},
        {"Coming Soon.", "Coming soon"},
        {"no_such_token", "no_such_token"},
        {"No_Such_Token", "No_Such_Token"},  // in the caller's letter case
        {"blank", "blank"},                  // an empty text counts as missing
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::Localized(c.token), c.expected) << c.token;
    }
    // Falling back is silent: a missing token writes nothing to the log.
    EXPECT_TRUE(test.log.Entries().empty());
}

// Each value takes the next free "##" from the left. Surplus values are dropped and surplus
// placeholders stay visible. The filling goes on after the inserted text, so the value "##"
// followed by 7 gives "## of 7".
TEST(Localization, ValuesFillThePlaceholdersInTurn) {
    game_test::TestContext test;
    test.UseTexts(TEXTS);
    struct Case {
        std::string text;
        const char* expected;
    };
    // The texts are produced while this table is initialised, so UseTexts has to come before it.
    // In the "missing ##" row the token is not found, and the token itself then serves as the
    // format.
    const Case cases[] = {
        {Localization::Localized("two_values", 5, 2), "5 of 2"},
        {Localization::Localized("two_values", 5, 2, 9), "5 of 2"},  // no "##" left for the third
        {Localization::Localized("two_values", 5), "5 of ##"},
        {Localization::Localized("two_values", 1.5, "x"), "1.5 of x"},
        {Localization::Localized("two_values", "##", 7), "## of 7"},  // a value is never filled itself
        {Localization::Localized("missing ##", 3), "missing 3"},
        {Localization::ReplaceValues("## ## ##", {"a", "b"}), "a b ##"},
        {Localization::ReplaceValues("none", {"a"}), "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

// Unlike "##", which is used up one value at a time, one value here fills each "{0}" in the
// format. Other indices are left alone. No context is needed because no dictionary is read.
TEST(Localization, AnIndexedHoleIsFilledEverywhereButNeverInsideTheValue) {
    struct Case {
        const char* format;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"Level {0}", "7", "Level 7"},   {"{0} per shot, {0} in all", "2", "2 per shot, 2 in all"},
        {"no hole", "5", "no hole"},     {"{0}", "{0}", "{0}"},  // a value that looks like the hole is not filled again
        {"{1} stays", "3", "{1} stays"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::FillIndexed(c.format, c.value), c.expected) << c.format;
}

TEST(Localization, EnumerationMembersAndDescriptionsHaveTheirTokens) {
    game_test::TestContext test;
    test.UseTexts(TEXTS);
    // TEXTS has no row for this member, so its bare name comes back.
    EXPECT_EQ(Localization::Localized(Language::En), "En");
    EXPECT_EQ(Localization::ToDescriptionToken(GameParamType::Soft), "Soft_desc");
    // The token "Soft_desc" finds the row "soft_desc" only because the lookup ignores case.
    EXPECT_EQ(Localization::LocalizedDescription(GameParamType::Soft), "Cash");
    EXPECT_EQ(Localization::LocalizedDescription("param_power", 12), "Damage per shot: 12");
    // GameLocalization puts "param_" before a game parameter but adds nothing to a language.
    EXPECT_EQ(GameLocalization::GetToken(GameParamType::Power), "param_Power");
    EXPECT_EQ(GameLocalization::GetToken(Language::Ru), "Ru");
    EXPECT_EQ(GameLocalization::Localized(GameParamType::Power), "Power");
    EXPECT_EQ(GameLocalization::LocalizedDescription(GameParamType::Power, 3), "Damage per shot: 3");
    EXPECT_EQ(GameLocalization::Localized(GameParamType::Hard), "param_Hard");
}

TEST(Localization, ApplyingALanguageSwapsTheDictionaryAndTellsListeners) {
    game_test::TestContext test;
    EXPECT_EQ(Localization::CurrentLanguage(), Language::None);
    EXPECT_EQ(Localization::Localized("cards"), "cards") << "empty until a language is applied";
    int changes = 0;
    // Subscribed before the first language is applied, so both the Russian and the English switch
    // are counted. The counter is declared first and so outlives the subscription that refers to
    // it.
    engine::Event<>::Subscription s(Localization::LanguageChangedEvent(), [&] { ++changes; });
    test.UseTexts(TEXTS, Language::Ru);
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Ru);
    EXPECT_EQ(Localization::Localized("cards"), "Карты");
    Localization::ApplyLanguage(Language::En);
    EXPECT_EQ(Localization::Localized("cards"), "Cards");
    EXPECT_EQ(changes, 2);
}

TEST(Localization, WithoutAnAssetEveryTokenIsMissing) {
    game_test::TestContext test;
    Localization::ApplyLanguage(Language::En);
    EXPECT_EQ(Localization::Localized("cards"), "cards");
    // The first half had no texts loaded; here a provider exists but returns a null pointer.
    // Applying a language must cope with that and leave an empty dictionary.
    game::LocalizationsContainer::SetProvider([] { return std::shared_ptr<const game::LocalizationsContainer>(); });
    Localization::ApplyLanguage(Language::En);
    EXPECT_TRUE(Localization::Dictionary().empty());
}

}  // namespace localization_tests
