#pragma once

namespace game {

/// The game's number formulas: the split of an amount into a mantissa and a power of one thousand, and the
/// rounding of level values. The economy formulas of a street run join this class.
///
/// The number functions are static and stateless; the same inputs give the same results on every machine.
class MathModel {
public:
    struct MantissaAndExp {
        double Mantissa = 0.0;
        int Exp = 0;
    };

    /// (value, 0) below 1000 (every negative value too) and for infinity and NaN; otherwise the mantissa in
    /// [1, 1000) and the power of one thousand: 1500 -> (1.5, 1), 999999 -> (999.999, 1), 1e6 -> (1, 2).
    static MantissaAndExp GetMantissaAndExp(double value);

    /// 1000^e times the mantissa's integer part, computed in single precision as the balance values are
    /// (1234567 -> 1000000, 98765 -> 98000). Past the single-precision range the double product is used, so
    /// the result stays finite.
    static double GetRoundedValue(double value);
};

}  // namespace game
