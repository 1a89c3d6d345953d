#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

struct PoleCase
{
    const char* text;
    double lo;
    double hi;
    std::vector<double> poles;
};

void PrintTo(const PoleCase& c, std::ostream* os)
{
    *os << "'" << c.text << "' on [" << c.lo << ", " << c.hi << "]";
}

class MExpressionPolesTest : public ::testing::TestWithParam<PoleCase>
{
};

// Samples 0.05 apart, as a curve on a window 20 units wide and 4 inches
// long has them.
constexpr double kSpacing = 0.05;

TEST_P(MExpressionPolesTest, FindsWhereTheFunctionRunsOffToInfinityAndNothingElse)
{
    const PoleCase& c = GetParam();
    MExpression f(c.text);
    f.setDisplayCodeTree(AngleRadians);
    const std::vector<double> found = f.numericPoles(c.lo, c.hi, 'x', kSpacing);
    ASSERT_EQ(found.size(), c.poles.size());
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], c.poles[i], 1e-7) << "pole " << i;
}

const double kSqrt2 = std::numbers::sqrt2;
const double kPi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    Functions, MExpressionPolesTest,
    ::testing::Values(
        // Sign changes of a divisor, wherever they fall between readings.
        PoleCase{"(x-3)/(x^2+x-5)", -10, 10, {(-1 - std::sqrt(21.0)) / 2, (-1 + std::sqrt(21.0)) / 2}},
        PoleCase{"1/(3x-2)", -3, 3, {2.0 / 3}},
        PoleCase{"1/(x^3-3x+1)", -10, 10,
                 {2 * std::cos(8 * kPi / 9), 2 * std::cos(4 * kPi / 9), 2 * std::cos(2 * kPi / 9)}},
        PoleCase{"1/(e^x-3)", -10, 10, {std::log(3.0)}},
        PoleCase{"1/(ln(x)-1)", -10, 10, {std::numbers::e}},
        // A variable to a negative power, and tan through its own sign.
        PoleCase{"2x^-1", -1, 1, {0}},
        PoleCase{"tan(x)", -4, 4, {-kPi / 2, kPi / 2}},
        // A zero the divisor only touches.
        PoleCase{"1/(x^2-2)^2", -3, 3, {-kSqrt2, kSqrt2}},
        // A zero the numerator shares is a hole; so is the pole of a divisor
        // that the whole tends to 0 at.
        PoleCase{"(x^2-2)/(x-sqrt(2))", -3, 3, {}},
        PoleCase{"1/(1/(x-1)-2)", -3, 3, {1.5}},
        // Where a divisor's values end, or the function's growth runs past
        // the doubles on one side while the other tends to 0.
        PoleCase{"x/sqrt(4-x^2)", -10, 10, {-2, 2}},
        PoleCase{"tan(asin(x))", -10, 10, {-1, 1}},
        PoleCase{"(x-1)^(-1/2)", -10, 10, {1}},
        PoleCase{"e^(1/x)", -10, 10, {0}},
        PoleCase{"e^(1/(x-sqrt(22)))", -10, 10, {std::sqrt(22.0)}},
        // Two poles between two readings, and one on the first reading.
        PoleCase{"1/((x-1)(x-1.01))", -3, 3, {1, 1.01}},
        PoleCase{"1/(sin(x)-0.9999)", 0, 3, {std::asin(0.9999), kPi - std::asin(0.9999)}},
        PoleCase{"1/(x-2)", 2, 8, {2}},
        // Outside the range, or none at all.
        PoleCase{"1/(x-5)", -3, 3, {}},
        PoleCase{"1/(x^2+1)", -3, 3, {}},
        PoleCase{"x^3-2x", -3, 3, {}}));

} // namespace
