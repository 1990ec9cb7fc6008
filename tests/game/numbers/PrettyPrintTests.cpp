/*
 * Checks how amounts become short texts: a mantissa followed by a thousands suffix or, failing
 * that, a power of ten. Init collects the suffixes from the localized tokens exp3, exp6 and so on,
 * and the list then follows language changes by itself. ToFormattedString picks from that list,
 * while FormatNumber applies a digit pattern and needs no suffixes. The list is shared static
 * state, so a test loads its texts first and then calls Init.
 */
#include "game/numbers/PrettyPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/texts/Localization.h"

namespace pretty_print_tests {

using game::PrettyPrint;

// Each row is a token, its Russian text and its English text. The position decides the power: the
// first suffix stands for 10^3, the second for 10^6.
const std::vector<std::vector<std::string>> FOUR_SUFFIXES = {
    {"exp3", "тыс", "K"}, {"exp6", "млн", "M"}, {"exp9", "млрд", "B"}, {"exp12", "трлн", "T"}};

TEST(PrettyPrint, AmountsPrintWithTwoDecimalsAndTheirThousandsSuffix) {
    game_test::TestContext test;
    test.UseTexts(FOUR_SUFFIXES);
    PrettyPrint::Init();
    struct Case {
        double value;
        const char* expected;
    };
    // The mantissa keeps at most two decimals, and zeros pad it only up to three digits: 20000 is
    // 20 thousand and prints 20.0K, while 12340 keeps both decimals as 12.34K and 100000 needs
    // none.
    const Case cases[] = {
        {999, "999"},
        {1500, "1.50K"},
        {20000, "20.0K"},
        {100000, "100K"},
        {12340, "12.34K"},
        {1000000, "1.00M"},
        {-5000, "-5000"},     // negative amounts are never split
        {2.5e15, "2.50e15"},  // past the last suffix text
        {999.999, "1000"},    // rounds up to 1000 but has no thousands exponent
        {1000, "1.00K"},
        {999999, "1000K"},  // the mantissa 999.999 rounds to 1000 within its own exponent
        {0, "0"},
        {0.125, "0.13"},
        {1234.5, "1.23K"},
        {1e12, "1.00T"},
        {7.5e12, "7.50T"},
        {1e30, "1.00e30"},
        {1.7976931348623157e308, "179.77e306"},  // the largest amount keeps its mantissa
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrettyPrint::ToFormattedString(c.value), c.expected) << c.value;
    }
}

TEST(PrettyPrint, NonFiniteAmountsPrintAFixedTextAtOnce) {
    game_test::TestContext test;
    test.UseTexts(FOUR_SUFFIXES);
    PrettyPrint::Init();
    // Dividing infinity by 1000 gives infinity again, so scaling down until the mantissa is below
    // 1000 would never end; such values have to be caught first.
    const double inf = std::numeric_limits<double>::infinity();
    const double huge = 1e308;
    EXPECT_EQ(PrettyPrint::ToFormattedString(inf), "∞");
    EXPECT_EQ(PrettyPrint::ToFormattedString(-inf), "-∞");
    EXPECT_EQ(PrettyPrint::ToFormattedString(std::nan("")), "NaN");
    // The product exceeds the largest double and becomes infinity, as a runaway amount in play
    // would.
    EXPECT_EQ(PrettyPrint::ToFormattedString(huge * 10.0), "∞");
    EXPECT_EQ(PrettyPrint::ToFormattedString(std::numeric_limits<float>::infinity()), "∞");
}

TEST(PrettyPrint, WithoutSuffixTextsLargeAmountsUseThePowerOfTen) {
    game_test::TestContext test;
    // Before Init, and with a dictionary that has no "exp" tokens, the list is empty.
    EXPECT_EQ(PrettyPrint::ToFormattedString(1500.0), "1.50e3");
    // The only token is not an exp one, so the search already fails at exp3 and 1500 falls back to
    // 1.50e3.
    test.UseTexts({{"dd", "д ", "d "}});
    PrettyPrint::Init();
    EXPECT_TRUE(PrettyPrint::LocalizedPrefixes().empty());
    EXPECT_EQ(PrettyPrint::ToFormattedString(1500.0), "1.50e3");
    EXPECT_EQ(PrettyPrint::ToFormattedString(2.5e6), "2.50e6");
}

TEST(PrettyPrint, SuffixesStopAtTheFirstMissingTokenAndFollowTheLanguage) {
    game_test::TestContext test;
    // exp9 is missing, so exp12 is never reached; an empty text counts as missing too.
    test.UseTexts({{"exp3", "тыс", "K"}, {"exp6", "млн", "M"}, {"exp12", "трлн", "T"}, {"exp15", "", ""}});
    PrettyPrint::Init();
    EXPECT_EQ(PrettyPrint::LocalizedPrefixes(), (std::vector<std::string>{"K", "M"}));
    // The third suffix would be needed here but the list holds two. Had the gap been skipped, T
    // would have moved into third place and 3e9 would read 3.00T.
    EXPECT_EQ(PrettyPrint::ToFormattedString(3e9), "3.00e9");

    // No second Init is called: the change of language alone must rebuild the list.
    game::Localization::ApplyLanguage(game::Language::Ru);
    EXPECT_EQ(PrettyPrint::LocalizedPrefixes(), (std::vector<std::string>{"тыс", "млн"}));
    EXPECT_EQ(PrettyPrint::ToFormattedString(1500.0), "1.50тыс");
}

TEST(PrettyPrint, InitTwiceFollowsTheLanguageOnce) {
    game_test::TestContext test;
    test.UseTexts(FOUR_SUFFIXES);
    PrettyPrint::Init();
    PrettyPrint::Init();
    // A second subscription would rebuild the list twice for every change of language.
    EXPECT_EQ(game::Localization::LanguageChangedEvent().Count(), 1u);
}

TEST(PrettyPrint, TheNumberPatternRoundsItsDecimalDigitsHalfAwayFromZero) {
    game_test::TestContext test;
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Rounding starts from the value written with 15 significant digits, not from its binary form,
    // so 0.1 + 0.2 reads 0.3 and the 18-digit integer ends in zeros. Halves move away from zero,
    // 2.5 to 3 and -2.5 to -3. In a pattern, 0 keeps a trailing zero and # drops it.
    const Case cases[] = {
        {0.125, "0.##", "0.13"}, {1.005, "0.##", "1.01"},  // 1.00499999999999989… reads 1.005 at 15 digits
        {2.675, "0.##", "2.68"}, {-0.125, "0.##", "-0.13"},  {0.004, "0.##", "0"},
        {-0.004, "0.##", "0"},  // no "-0"
        {0.005, "0.##", "0.01"}, {9.995, "0.##", "10"},      {999.999, "0.##", "1000"},
        {1.5, "0.##", "1.5"},    {1.10f, "0.##", "1.1"},  // a float widened keeps its short form
        {12.0, "0.##", "12"},    {0.1 + 0.2, "0.##", "0.3"}, {2.5, "0", "3"},
        {-2.5, "0", "-3"},       {0.45, "0.#", "0.5"},       {1.0, "0.00", "1.00"},
        {1.234, "0.0#", "1.23"}, {1.2, "0.0#", "1.2"},       {123456789012345678.0, "0.##", "123456789012346000"},
        {0.0, "0.##", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrettyPrint::FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // An unsupported pattern still returns a two-decimal text, so many rows above would pass by
    // way of the fallback; an empty error log shows that the patterns themselves were understood.
    EXPECT_EQ(test.log.Count(engine::LogLevel::Error), 0u);
}

TEST(PrettyPrint, AnUnsupportedPatternIsLoggedAndReadsAsTwoDecimals) {
    game_test::TestContext test;
    EXPECT_EQ(PrettyPrint::FormatNumber(1.234, "#,##0.00"), "1.23");
    EXPECT_EQ(test.log.Count(engine::LogLevel::Error), 1u);
}

TEST(PrettyPrint, IntegersAndFloatsUseTheSameTextForm) {
    game_test::TestContext test;
    test.UseTexts(FOUR_SUFFIXES);
    PrettyPrint::Init();
    EXPECT_EQ(PrettyPrint::ToFormattedString(1500), "1.50K");
    EXPECT_EQ(PrettyPrint::ToFormattedString(1500.0f), "1.50K");
    // An integer is formatted through the same path as a double; 20000 is represented exactly in
    // either form.
    EXPECT_EQ(PrettyPrint::ToFormattedString(static_cast<std::int64_t>(20000)), "20.0K");
}

}  // namespace pretty_print_tests
