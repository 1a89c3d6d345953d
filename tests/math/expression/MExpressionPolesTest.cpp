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
        // A zero of a divisor of order three or more: beside it the
        // divisor is nearer 0 than the evaluator divides by.
        PoleCase{"1/x^3", -10, 10, {0}},
        PoleCase{"1/(x-2)^3", -10, 10, {2}},
        PoleCase{"(x+1)/(x-0.5)^4", -10, 10, {0.5}},
        PoleCase{"1/x^5", -10, 10, {0}},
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
        PoleCase{"x^3-2x", -3, 3, {}},
        // Where a logarithm's argument tends to 0, crossing it, touching it
        // or ending there, in any base.
        PoleCase{"ln(abs(x^2-3))", -10, 10, {-std::sqrt(3.0), std::sqrt(3.0)}},
        PoleCase{"ln(abs(x-0.45))", -10, 10, {0.45}},
        PoleCase{"ln(abs(x+0.3))", -10, 10, {-0.3}},
        PoleCase{"ln(x^2-2x+0.5)", -10, 10, {1 - std::sqrt(0.5), 1 + std::sqrt(0.5)}},
        PoleCase{"log(10,abs(x-0.45))", -10, 10, {0.45}},
        PoleCase{"ln((x-1.3)^2)", -10, 10, {1.3}},
        PoleCase{"ln(sqrt(x^2-2))", -10, 10, {-kSqrt2, kSqrt2}},
        PoleCase{"ln(x)", -10, 10, {0}},
        // Where a logarithm's argument grows without bound, between
        // two readings.
        PoleCase{"ln(abs((x+1)/(x-2)))", -3.01, 3, {-1, 2}},
        PoleCase{"ln(abs(1/(x-2)))", -3.01, 3, {2}},
        // Bounded beside the logarithm's pole, or with none.
        PoleCase{"x*ln(abs(x))", -10, 10, {}},
        PoleCase{"sqrt(abs(x))*ln(abs(x))", -10, 10, {}},
        PoleCase{"(x-1)^2*ln(abs(x-1))", -10, 10, {}},
        PoleCase{"1/ln(abs(x))", -10, 10, {-1, 1}},
        PoleCase{"ln(x^2+1)", -10, 10, {}}));

struct HoleCase
{
    const char* text;
    std::vector<double> poles;
    std::vector<MPoint> holes;
};

void PrintTo(const HoleCase& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class MExpressionHolesTest : public ::testing::TestWithParam<HoleCase>
{
};

// The scan that finds the poles finds the holes too: a zero of a divisor
// beside which the function tends to one value, with that value.
TEST_P(MExpressionHolesTest, FindsEveryZeroOfADivisorWhereTheFunctionStaysBounded)
{
    const HoleCase& c = GetParam();
    const MExpression::NumericBreaks found = MExpression(c.text).numericBreaks(-10, 10, 'x', kSpacing);
    ASSERT_EQ(found.poles.size(), c.poles.size());
    for (size_t i = 0; i < found.poles.size(); ++i)
        EXPECT_NEAR(found.poles[i], c.poles[i], 1e-7) << "pole " << i;
    ASSERT_EQ(found.holes.size(), c.holes.size());
    for (size_t i = 0; i < found.holes.size(); ++i) {
        EXPECT_NEAR(found.holes[i].x, c.holes[i].x, 1e-7) << "hole " << i;
        EXPECT_NEAR(found.holes[i].y, c.holes[i].y, 1e-9) << "hole " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Functions, MExpressionHolesTest,
    ::testing::Values(
        // Expanded, with decimal coefficients: no solver writes the common
        // factor.
        HoleCase{"(x^2+5.5x+4.5)/(x^3+4.5x^2-2x-9)", {-kSqrt2, kSqrt2}, {{-4.5, -3.5 / 18.25}}},
        HoleCase{"(x^2+3.8x+2.8)/(x^3+2.8x^2-12x-33.6)", {-std::sqrt(12.0), std::sqrt(12.0)},
                 {{-2.8, -1.8 / (2.8 * 2.8 - 12)}}},
        HoleCase{"(x-0.7)/(x^2-0.49)", {-0.7}, {{0.7, 1 / 1.4}}},
        // A hole 0.2 and 0.15 from a pole.
        HoleCase{"(x^2+x-2)/(x^2-1.8x+0.8)", {0.8}, {{1, 15}}},
        HoleCase{"(x^2+x-2)/(x^2-1.85x+0.85)", {0.85}, {{1, 20}}},
        // A divisor that is 0 at a reading.
        HoleCase{"(x^2-1)/(x-1)", {}, {{1, 2}}},
        // The divisor inside a divisor: the whole tends to 0 at 1. Its
        // sign change through infinity there is no zero of the outer one.
        HoleCase{"1/(1/(x-1)-2)", {1.5}, {{1, 0}}},
        // A step, and a pole the numerator shares a factor of, are no holes.
        HoleCase{"abs(x)/x", {}, {}},
        HoleCase{"(x-1)/(x-1)^2", {1}, {}},
        // A zero of a logarithm's argument where the whole tends to a
        // value: as a power's factor, or under a divisor, where the values
        // beside it come to the limit too slowly to show it.
        HoleCase{"x*ln(abs(x))", {}, {{0, 0}}},
        HoleCase{"x^2*ln(abs(x))", {}, {{0, 0}}},
        HoleCase{"sin(x)*ln(abs(x))", {}, {{0, 0}}},
        HoleCase{"1/ln(abs(x))", {-1, 1}, {{0, 0}}},
        // An end of the values is no hole.
        HoleCase{"x*ln(x)", {}, {}}));

} // namespace
