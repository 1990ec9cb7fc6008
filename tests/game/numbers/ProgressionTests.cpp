/*
 * Checks the value a balance row gives for a level. The level is first held at the cap, then the
 * value grows from the base by steps when K1 is about 1 and geometrically otherwise, and last it
 * is rounded as the row asks. A start value can replace the base, and the row can also be used
 * through the ParamProgression interface.
 */
#include "game/numbers/Progression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace progression_tests {

using game::GameParamType;
using game::Progression;

// Builds a Power row that by default has no cap and no rounding.
Progression Row(float base, float k1, float k2, int cap = 0, bool round = false, int digits = 0) {
    Progression row;
    row.Type = GameParamType::Power;
    row.Base = base;
    row.K1 = k1;
    row.K2 = k2;
    row.LevelCap = cap;
    row.Round = round;
    row.Digits = digits;
    return row;
}

TEST(Progression, LevelValuesFollowTheRowsFormulaAndRounding) {
    struct Case {
        const char* what;
        Progression row;
        int level;
        bool dontRound;
        double expected;
    };
    // Level 1 is the base, so growth covers level - 1 steps: 8 + 2 x 4 = 16 at level 5, and 8 + 2
    // x 24 = 56 once a cap of 25 holds. The geometric case is 1 x 2^2 + 1 x (2^2 - 1) / (2 - 1) =
    // 7. With 400 digits the scale 10^400 would not fit a double.
    const Case cases[] = {
        {"K1 1 and K2 0 is the base at every level", Row(7, 1, 0), 1, false, 7.0},
        {"K1 1 and K2 0 is the base at every level", Row(7, 1, 0), 40, false, 7.0},
        {"arithmetic growth adds K2 per level", Row(8, 1, 2, 0, true), 5, false, 16.0},
        {"a K1 within 1e-6 of 1 is arithmetic", Row(8, 1.0000005f, 2, 0, true), 5, false, 16.0},
        {"levels above the cap take the capped level", Row(8, 1, 2, 25, true), 26, false, 56.0},
        {"levels above the cap take the capped level", Row(8, 1, 2, 25, true), 1000, false, 56.0},
        {"a cap of 0 caps nothing", Row(8, 1, 2, 0, true), 1000, false, 2006.0},
        {"geometric growth with the series addend", Row(1, 2, 1, 0, true), 3, false, 7.0},
        {"prices double per level", Row(5000, 2, 0, 0, true), 4, false, 40000.0},
        {"Digits rounds halves away from zero", Row(2.25f, 1, 0, 0, true, 1), 1, false, 2.3},
        {"without Digits halves go to the even neighbour", Row(2.5f, 1, 0, 0, true), 1, false, 2.0},
        {"without Digits halves go to the even neighbour", Row(3.5f, 1, 0, 0, true), 1, false, 4.0},
        {"dontRound keeps the fraction when Digits is 0", Row(2.5f, 1, 0, 0, true), 1, true, 2.5},
        {"dontRound does not stop the Digits rounding", Row(2.25f, 1, 0, 0, true, 1), 1, true, 2.3},
        {"Round false keeps the single-precision value", Row(0.1f, 1, 0, 0, false), 1, false,
         static_cast<double>(0.1f)},
        {"absurd Digits leave the value as it is", Row(2.25f, 1, 0, 0, true, 400), 1, false, 2.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.row.GetValue(c.level, c.dontRound), c.expected) << c.what << " (level " << c.level << ")";
    }
}

TEST(Progression, GeometricValuesAreComputedInSinglePrecision) {
    // Power from 0 with K1 1.15 and K2 1: 0, 1, 2.15, 3.4725 ... before rounding.
    const Progression row = Row(0, 1.15f, 1);
    // The power is taken in double and then narrowed, and the rest is done in float. The exact
    // comparison below needs these steps in this order, since doing one in double can change the
    // last bits.
    const float g = static_cast<float>(std::pow(static_cast<double>(1.15f), 3.0));
    const float expected = 0.0f * g + (g - 1.0f) * 1.0f * (1.0f / (1.15f - 1.0f));
    EXPECT_EQ(row.GetValue(4, false), static_cast<double>(expected));
    EXPECT_NEAR(row.GetValue(4, false), 3.4725, 1e-4);
}

TEST(Progression, AStartValueTakesThePlaceOfTheBase) {
    struct Case {
        Progression row;
        int level;
        double start;
        double expected;
    };
    // The rows have a base of 0, so the start must supply the first value. Level 6 from 2: 2 x
    // 1.15^5 is about 4.02 and the K2 part about 6.74, together 10.77, rounded to 11. The last
    // case is held at level 5: 10 + 4 x 1 = 14.
    const Case cases[] = {
        // The first car's machine gun: 2, 3, 5, 7, 8, 11 for levels 1 to 6.
        {Row(0, 1.15f, 1, 0, true), 1, 2.0, 2.0},
        {Row(0, 1.15f, 1, 0, true), 2, 2.0, 3.0},
        {Row(0, 1.15f, 1, 0, true), 3, 2.0, 5.0},
        {Row(0, 1.15f, 1, 0, true), 6, 2.0, 11.0},
        // Its price: 15, 24, 34, 47, 64, 84.
        {Row(0, 1.24f, 5, 0, true), 1, 15.0, 15.0},
        {Row(0, 1.24f, 5, 0, true), 2, 15.0, 24.0},
        {Row(0, 1.24f, 5, 0, true), 6, 15.0, 84.0},
        // Arithmetic: start + K2 per level, halves to even (1 + 0.3 x 5 = 2.5 -> 2).
        {Row(0, 1, 0.3f, 0, true), 6, 1.0, 2.0},
        {Row(0, 1, 0.3f, 0, true), 7, 1.0, 3.0},
        {Row(0, 1, 1, 5, true), 9, 10.0, 14.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.row.GetValue(c.level, c.start, false), c.expected)
            << "level " << c.level << " from " << c.start;
    }
}

TEST(Progression, RoundedValueKeepsTheLeadingThreeDigits) {
    // What survives is the whole part of the mantissa in thousands, so one to three leading digits
    // are kept: 1.234567 million becomes 1 million, and 98.765 thousand becomes 98000.
    EXPECT_DOUBLE_EQ(Row(1234567, 1, 0).GetRoundedValue(1), 1000000.0);
    EXPECT_DOUBLE_EQ(Row(98765, 1, 0).GetRoundedValue(1), 98000.0);
    EXPECT_DOUBLE_EQ(Row(999, 1, 0).GetRoundedValue(1), 999.0);
    EXPECT_DOUBLE_EQ(Row(8, 1, 2, 25, true).GetRoundedValue(3), 12.0);
}

TEST(Progression, TheRowIsTheParametersLevelCap) {
    const Progression row = Row(1, 1, 1, 25);
    // Asked through the base type, level 30 is held at the cap of 25: 1 + 24 x 1 = 25.
    const game::ParamProgression& asked = row;
    EXPECT_EQ(asked.GetLevelCap(), 25);
    EXPECT_DOUBLE_EQ(asked.GetValue(30, false), 25.0);
}

}  // namespace progression_tests
