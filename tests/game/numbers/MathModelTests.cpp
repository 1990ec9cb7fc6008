/*
 * Checks how MathModel splits an amount into a mantissa and a power of one thousand, and how it
 * cuts an amount to the whole part of that mantissa. The edge cases are amounts the split leaves
 * alone and powers that no longer fit a float or a double.
 */
#include "game/numbers/MathModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace math_model_tests {

using game::MathModel;

TEST(MathModel, AmountsSplitIntoAMantissaAndAPowerOfOneThousand) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        double mantissa;
        int exp;
    };
    // Exp counts thousands, not tens: 1e15 is 1 x 1000^5 and 5e39 is 5 x 1000^13.
    const Case cases[] = {
        {1500, 1.5, 1},  {999999, 999.999, 1}, {1000000, 1, 2}, {1000, 1, 1}, {999.999, 999.999, 0},
        {0, 0, 0},       {-5000, -5000, 0},  // negatives are never split
        {-inf, -inf, 0}, {inf, inf, 0},      // would never leave the power loop
        {1e15, 1, 5},    {5e39, 5, 13},
    };
    for (const Case& c : cases) {
        const MathModel::MantissaAndExp split = MathModel::GetMantissaAndExp(c.value);
        EXPECT_DOUBLE_EQ(split.Mantissa, c.mantissa) << c.value;
        EXPECT_EQ(split.Exp, c.exp) << c.value;
    }
    // NaN is unequal to itself, so it can't be compared through the table.
    const MathModel::MantissaAndExp nan = MathModel::GetMantissaAndExp(std::nan(""));
    EXPECT_TRUE(std::isnan(nan.Mantissa));
    EXPECT_EQ(nan.Exp, 0);
}

TEST(MathModel, TheLargestAmountKeepsAMantissaWhenTheNextPowerOverflows) {
    const MathModel::MantissaAndExp split = MathModel::GetMantissaAndExp(std::numeric_limits<double>::max());
    // The maximum is about 179.77 x 1000^102, and 1000^103 would be 1e309, which overflows to
    // infinity.
    EXPECT_EQ(split.Exp, 102);
    EXPECT_GT(split.Mantissa, 179.0);
    EXPECT_LT(split.Mantissa, 181.0);
}

TEST(MathModel, RoundedValuesKeepTheWholeMantissaInSinglePrecision) {
    struct Case {
        double value;
        double expected;
    };
    // The fraction of the mantissa is cut, not rounded: 98765 is 98.765 thousands and becomes
    // 98000, and -5.7 goes towards zero to -5.
    const Case cases[] = {
        {1234567, 1000000},
        {98765, 98000},
        {999.9, 999},
        {1500.7, 1000},
        {0.7, 0},
        {-5.7, -5},
        // 1e12 and 1e36 are not floats: the single-precision power is what the balance values carry.
        {7.5e12, static_cast<double>(static_cast<float>(1e12) * 7.0f)},
        {5e36, static_cast<double>(static_cast<float>(1e36) * 5.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathModel::GetRoundedValue(c.value), c.expected) << c.value;
    }
}

TEST(MathModel, RoundedValuesBeyondTheSinglePrecisionRangeStayFinite) {
    // 1000^13 is above the float maximum of about 3.4e38, so a single-precision power would make
    // this result infinite.
    const double rounded = MathModel::GetRoundedValue(5e39);
    EXPECT_TRUE(std::isfinite(rounded));
    EXPECT_DOUBLE_EQ(rounded, 5e39);
    EXPECT_TRUE(std::isfinite(MathModel::GetRoundedValue(std::numeric_limits<double>::max())));
    EXPECT_EQ(MathModel::GetRoundedValue(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
}

}  // namespace math_model_tests
