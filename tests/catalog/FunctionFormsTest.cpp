/*
 * Draws random polynomials, fractional powers and quotients over many seeds and mostly recovers
 * their coefficients, shifts and turning points from sampled values, so the checks do not depend
 * on how an expression is written. The polynomial tests take their function from one helper that
 * also checks the degree. Builders draw from a seeded random state, so the order of builder calls
 * within a seed decides what comes out.
 */
#include "catalog/FunctionForms.h"

#include "support/CalculusBuilderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns one; after a failed build the caller still gets f and goes on.
MExpression builtPolynomial(int degree, int signMode, int purpose)
{
    MExpression f;
    EXPECT_TRUE(randomPolynomialFunction(degree, variableX(), f, signMode, purpose));
    EXPECT_EQ(f.degree(), degree) << textOf(f);
    return f;
}

// Whether the derivative keeps one strict sign on a grid of [-10, 10].
bool keepsOneSign(const MExpression& derivative)
{
    int sign = 0;
    for (double x = -10.0; x <= 10.0; x += 0.05) {
        const double value = definedValueAt(derivative, x);
        const int s = value > 0 ? 1 : value < 0 ? -1 : 0;
        // A sign of 0 means no sample has been read yet, so the first value sets it; one sample of
        // exactly zero is enough to fail.
        if (s == 0 || (sign != 0 && s != sign))
            return false;
        sign = s;
    }
    return true;
}

} // namespace

TEST(FunctionFormsTest, QuadraticsHaveTheirLeadingCoefficientsAndVertexWindow)
{
    std::map<double, int> leading;
    forSeeds(1500, [&](int) {
        const MExpression f = builtPolynomial(2, PolynomialNeverNegated, PolynomialGeneral);
        const double f0 = definedValueAt(f, 0.0);
        // The sum f(1) + f(-1) cancels b and leaves 2a + 2f(0); the difference leaves 2b. For 2x²
        // - 4x + 1 the values -1, 7 and 1 give a = 2 and b = -4, then h = 1 and v = -1.
        const double a = (definedValueAt(f, 1.0) + definedValueAt(f, -1.0) - 2 * f0) / 2;
        const double b = (definedValueAt(f, 1.0) - definedValueAt(f, -1.0)) / 2;
        ++leading[a];
        const double h = -b / (2 * a);
        EXPECT_TRUE(h >= -4 && h <= 4 && h == std::round(h)) << textOf(f);
        const double v = definedValueAt(f, h);
        EXPECT_TRUE(v >= -6 && v <= 2) << textOf(f);
    });
    // The size is checked before the loop because leading[a] would add a missing key with count 0.
    // An even choice among three coefficients over 1500 draws gives about 500 each, hence the
    // band.
    ASSERT_EQ(leading.size(), 3u);
    for (double a : {0.5, 1.0, 2.0}) {
        EXPECT_GT(leading[a], 400) << a;
        EXPECT_LT(leading[a], 600) << a;
    }
}

TEST(FunctionFormsTest, CubicsAreShiftedCopiesOfXSquaredTimesXMinusK)
{
    forSeeds(400, [](int) {
        const MExpression f = builtPolynomial(3, PolynomialNeverNegated, PolynomialGeneral);
        // Find the double root h and k with f(h + t) - f(h) = t²(t - k).
        bool found = false;
        for (int h = -6; h <= 4 && !found; ++h) {
            const double base = definedValueAt(f, h);
            for (int k = 1; k <= 4 && !found; ++k) {
                // For a cubic with leading coefficient 1 the steps t = 1 and t = 2 are enough, as
                // they fix both remaining terms. With k = 3 the two differences must be -2 and -4.
                if (std::fabs(definedValueAt(f, h + 1) - base - (1 - k)) < 1e-9
                    && std::fabs(definedValueAt(f, h + 2) - base - 4 * (2 - k)) < 1e-9) {
                    found = true;
                    const double v = base;
                    // The local minimum lies 4k³/27 below v, at t = 2k/3. For k = 4 that is about
                    // 9.5, so v of at least 2 keeps it above -7.5.
                    if (k == 4) {
                        EXPECT_GE(v, 2.0) << textOf(f);
                    }
                    EXPECT_TRUE(v >= -4 && v <= 7) << textOf(f);
                }
            }
        }
        EXPECT_TRUE(found) << textOf(f);
    });
}

TEST(FunctionFormsTest, ExtremaQuarticsAreEvenAndShiftedByTheirTable)
{
    forSeeds(400, [](int) {
        const MExpression f = builtPolynomial(4, PolynomialNeverNegated, PolynomialExtremaQuartic);
        for (double x : {0.5, 1.0, 2.5})
            EXPECT_NEAR(definedValueAt(f, x), definedValueAt(f, -x), 1e-9) << textOf(f);
        // x⁴ - c2·x² + v.
        const double v = definedValueAt(f, 0.0);
        const double c2 = 1 + v - definedValueAt(f, 1.0);
        EXPECT_TRUE(c2 >= 1 && c2 <= 4 && c2 == std::round(c2)) << textOf(f);
        // Both minima lie c2²/4 below v: 4 for c2 = 4, 2.25 for 3 and 1 for 2. With these lower
        // bounds none falls below -6.
        const double lowest = c2 == 4 ? -2 : c2 == 3 ? -3 : -4;
        EXPECT_TRUE(v >= lowest && v <= (c2 == 4 ? 5 : 4)) << textOf(f);
    });
}

TEST(FunctionFormsTest, GeneralQuarticsAndQuinticsKeepAUnitLeadingCoefficient)
{
    int negated = 0;
    forSeeds(300, [&](int) {
        for (int degree : {4, 5}) {
            const MExpression f = builtPolynomial(degree, PolynomialMaybeNegated, PolynomialGeneral);
            // The leading coefficient, read from far out.
            const double leading = definedValueAt(f, 1000.0) / std::pow(1000.0, degree);
            EXPECT_NEAR(std::fabs(leading), 1.0, 0.02) << textOf(f);
            negated += leading < 0;
        }
    });
    // Two degrees over 300 seeds make 600 functions, so an even choice of sign negates about 300.
    EXPECT_GT(negated, 220);
    EXPECT_LT(negated, 380);
}

TEST(FunctionFormsTest, ExtremaQuinticsAreOddBeforeTheirShift)
{
    forSeeds(300, [](int) {
        const MExpression f = builtPolynomial(5, PolynomialNeverNegated, PolynomialExtremaQuintic);
        const double v = definedValueAt(f, 0.0);
        for (double x : {0.5, 1.0, 1.7})
            EXPECT_NEAR(definedValueAt(f, x) + definedValueAt(f, -x), 2 * v, 1e-9) << textOf(f);
        // x⁵ - b·x³: f(1) - v = 1 - b.
        const double b = 1 - (definedValueAt(f, 1.0) - v);
        EXPECT_TRUE(b == 2 || b == 3) << textOf(f);
        // The extrema sit at x² = 3b/5, about 1.05 away from v for b = 2 and 2.9 for b = 3, so the
        // tighter bound for b = 3 keeps them within ±6.
        EXPECT_TRUE(std::fabs(v) <= (b == 2 ? 4 : 3)) << textOf(f);
    });
}

TEST(FunctionFormsTest, PolynomialsOfOtherDegreesAreRefused)
{
    MExpression f;
    EXPECT_FALSE(randomPolynomialFunction(6, variableX(), f, 0, 0));
    EXPECT_FALSE(f.isValid());
    EXPECT_FALSE(randomPolynomialFunction(1, variableX(), f, 0, 0));
}

TEST(FunctionFormsTest, MonotonicCubicsHaveNoCriticalPoints)
{
    forSeeds(150, [](int) {
        MExpression f;
        ASSERT_TRUE(randomMonotonicCubic(variableX(), -3, 3, f));
        EXPECT_EQ(f.degree(), 3) << textOf(f);
        // By the form below, the derivative is ±3(x² - Kx + S²), which has no real zero while K² <
        // 4S²; S = 2 and K = 3 give 9 < 16.
        EXPECT_TRUE(keepsOneSign(derivativeOf(f))) << textOf(f);
        // ±(x³ - (3K/2)x² + 3S²x + 3M): the constant is a multiple of 3.
        const double constant = definedValueAt(f, 0.0);
        EXPECT_NEAR(std::fmod(std::fabs(constant), 3.0), 0.0, 1e-9) << textOf(f);
    });

    // S = K = 0 is all the range offers, and x² has a zero.
    MExpression f;
    EXPECT_FALSE(randomMonotonicCubic(variableX(), 0, 0, f));
    EXPECT_FALSE(f.isValid());
}

TEST(FunctionFormsTest, CubicFromCriticalPointsDrawsAsTheMonotonicCubic)
{
    // Same seed, same draws, same cubic: the one builder under its other name.
    forSeeds(20, [](int seed) {
        MExpression expected;
        ASSERT_TRUE(randomMonotonicCubic(variableX(), -3, 3, expected));
        // The first builder has used up draws, so the generator is set back to the seed; otherwise
        // the second cubic would come from later draws.
        threadSrand(uint32_t(seed));
        MExpression f;
        ASSERT_TRUE(randomCubicFromCriticalPoints(variableX(), -3, 3, f));
        EXPECT_EQ(textOf(f), textOf(expected));
        EXPECT_TRUE(keepsOneSign(derivativeOf(f))) << textOf(f);
    });
}

TEST(FunctionFormsTest, FractionalPowerFormsHaveACuspOrVerticalTangentAndATurningPoint)
{
    forSeeds(80, [](int) {
        MExpression f;
        ASSERT_TRUE(randomFractionalPowerFunction(variableX(), f));
        const MExpression derivative = derivativeOf(f);
        // The point where the derivative has no value, and a sign change of
        // it elsewhere, both inside [-6, 6].
        int undefinedAt = 99;
        int signChanges = 0;
        std::optional<double> previous;
        for (int i = -300; i <= 300; ++i) {
            // Dividing an integer makes whole numbers exact, as 150 / 50.0 is 3. Adding up 0.02
            // would drift past the single point where the derivative has no value.
            const double x = i / 50.0;
            const std::optional<double> slope = functionValueAt(derivative, x);
            if (!slope) {
                undefinedAt = int(std::lround(x));
                // Forgetting the last slope keeps the flip across a cusp from counting as a
                // turning point.
                previous.reset();
                continue;
            }
            // The bound on the slope counts only changes that pass near zero, not a leap between
            // large values of opposite sign.
            if (previous && (*previous > 0) != (*slope > 0) && std::fabs(*slope) < 1.0)
                ++signChanges;
            previous = slope;
            EXPECT_TRUE(functionValueAt(f, x).has_value()) << textOf(f) << " at " << x;
        }
        EXPECT_TRUE(undefinedAt >= -4 && undefinedAt <= 4) << textOf(f);
        EXPECT_GE(signChanges, 1) << textOf(derivative);
    });
}

TEST(FunctionFormsTest, QuotientFunctionsStayQuotients)
{
    forSeeds(200, [](int) {
        MExpression f;
        ASSERT_TRUE(randomFunctionOfKind(QuotientOfQuadratics, variableX(), 2, 2, f));
        EXPECT_EQ(f.kind(), ExpressionQuotient) << textOf(f);
        // (2x² + k1)/(2x² + k2) is not constant.
        EXPECT_GT(std::fabs(definedValueAt(f, 0.0) - definedValueAt(f, 3.0)), 1e-6) << textOf(f);

        ASSERT_TRUE(randomFunctionOfKind(ConstantOverLinear, variableX(), 4, 3, f));
        EXPECT_EQ(f.kind(), ExpressionQuotient) << textOf(f);
        EXPECT_EQ(f.child(1)->degree(), 1) << textOf(f);
    });

    MExpression f;
    EXPECT_FALSE(randomFunctionOfKind(24, variableX(), 2, 2, f));
    // A numerator that can only be 0 never leaves a quotient.
    EXPECT_FALSE(randomFunctionOfKind(ConstantOverLinear, variableX(), 0, 3, f));
    EXPECT_FALSE(f.isValid());
}
