/*
 * Checks the random term generators in four steps: which fractions are refused, how terms combine
 * into a sum, what single coefficients and exponents look like, and whole terms and functions
 * built from them. Random results are checked over many seeds by properties that must hold for any
 * draw, while ranges with equal bounds pin single results exactly. Expressions are mostly compared
 * by their values at chosen points, so a different but equal way of writing them passes.
 */
#include "catalog/CalculusTerms.h"

#include "support/CalculusBuilderTestSupport.h"
#include "support/RandomTestSupport.h"

#include "core/NumericUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

struct FractionCase
{
    int numerator;
    int denominator;
    bool rejected;
};

// One list of input terms with the number that survive, a sum of equal value, and the term that
// must end up first.
struct CombineCase
{
    std::vector<const char*> terms;
    int keptCount;
    const char* expectedSum;
    const char* leadingTerm;
};

// A kind and range that leave only one possible outcome, with the exponent and root index it must
// give.
struct FixedExponentCase
{
    int kind;
    int lo;
    int hi;
    double exponent;
    int rootIndex; // 0: none written
};

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one. After a failure the caller still gets the expression in whatever state the
// call left it.
MExpression builtTerm(int exponentKind, int coefficientKind, int lo, int hi, int cLo, int cHi)
{
    MExpression term;
    EXPECT_TRUE(randomTermsExpression(exponentKind, coefficientKind, lo, hi, cLo, cHi, variableX(), term));
    return term;
}

} // namespace

TEST(CalculusTermsTest, RejectsUnusableFractions)
{
    // Refused are fractions not in lowest terms (2/4, -6/9), denominators of 1 or -1, a zero
    // denominator and equal parts. A zero numerator passes, and so does an improper fraction such
    // as 7/-4.
    const FractionCase cases[] = {
        {2, 4, true}, {3, 3, true}, {5, 1, true}, {5, -1, true}, {5, 0, true}, {-6, 9, true},
        {2, 3, false}, {-2, 3, false}, {0, 3, false}, {7, -4, false},
    };
    for (const FractionCase& c : cases) {
        EXPECT_EQ(isRejectedFraction(MExpression(c.numerator), MExpression(c.denominator)), c.rejected)
            << c.numerator << "/" << c.denominator;
    }
}

TEST(CalculusTermsTest, CombineTermsOrdersByDegreeAndDropsRepeatsAndZeros)
{
    // Terms of equal degree are not added up: the first one stays and later ones are dropped, so
    // 3x^3 and -x^3 leave 3x^3, and 2x and x leave 2x. Zeros do not count among the kept terms.
    const CombineCase cases[] = {
        {{"3x^3", "-x^3", "2x", "0"}, 2, "3x^3+2x", "3x^3"},
        {{"-x^2"}, 1, "-x^2", "-x^2"},
        {{"5", "x", "4x^2"}, 3, "4x^2+x+5", "4x^2"},
        {{"0", "x^(1/2)", "x^2"}, 2, "x^2+x^(1/2)", "x^2"},
        {{"2x", "x", "7"}, 2, "2x+7", "2x"},
    };
    for (const CombineCase& c : cases) {
        std::vector<MExpression> terms;
        for (const char* text : c.terms)
            terms.emplace_back(text);
        // Goes in as the number of terms and comes back as the number kept, which sit at the front
        // of the array.
        int count = int(terms.size());
        MExpression sum;
        ASSERT_TRUE(combineTerms(terms.data(), sum, count, 0));
        EXPECT_EQ(count, c.keptCount) << c.expectedSum;
        EXPECT_EQ(terms[0], MExpression(c.leadingTerm)) << textOf(terms[0]);
        // The sample points are positive because x^(1/2) has no real value below zero.
        for (double x : {0.5, 2.0, 3.0})
            EXPECT_NEAR(definedValueAt(sum, x), definedValueAt(MExpression(c.expectedSum), x), 1e-9)
                << c.expectedSum << " at " << x << ": " << textOf(sum);
        // A single surviving term is not wrapped in a sum node, so it counts as one.
        EXPECT_EQ(sum.kind() == ExpressionSum ? sum.childCount() : 1, c.keptCount) << textOf(sum);
    }

    // With no terms the call fails before it reads the array or writes the sum, which is why a
    // null pointer is acceptable here.
    int none = 0;
    MExpression untouched(4);
    EXPECT_FALSE(combineTerms(nullptr, untouched, none, 0));
    EXPECT_EQ(untouched, MExpression(4));
}

TEST(CalculusTermsTest, IntegerCoefficientsFavourPositiveValuesAndAreNeverZero)
{
    int positive = 0;
    int negative = 0;
    forSeeds(2000, [&](int) {
        MExpression c;
        ASSERT_TRUE(randomCoefficient(CoefficientInteger, -5, 5, c));
        const double value = constantValue(c);
        EXPECT_NE(value, 0.0);
        EXPECT_TRUE(value >= -5 && value <= 5) << value;
        (value > 0 ? positive : negative)++;
    });
    // Three quarters positive: half from [1, 5], half of the rest.
    EXPECT_GT(positive, 1350);
    // 1500 of the 2000 draws are expected to be positive. For independent draws the standard
    // deviation is about 19, so a margin of 150 leaves no room for chance failures yet still
    // catches an even split near 1000.
    EXPECT_LT(positive, 1650);

    // Without a negative bound there is no chance to draw first.
    threadSrand(7);
    MExpression c;
    EXPECT_EQ(drawsMadeBy([&] { randomCoefficient(CoefficientInteger, 1, 5, c); }), 1u);
}

TEST(CalculusTermsTest, CoefficientKindsGiveTheirForms)
{
    forSeeds(300, [](int) {
        MExpression fraction;
        ASSERT_TRUE(randomCoefficient(CoefficientFraction, -6, 6, fraction));
        const double f = constantValue(fraction);
        EXPECT_FALSE(fraction.isInteger()) << textOf(fraction);
        EXPECT_FALSE(isNearInteger(f, kIntegerToleranceFactor)) << f;
        EXPECT_LE(std::fabs(f), 6.0);

        MExpression decimal;
        ASSERT_TRUE(randomCoefficient(CoefficientDecimal, -2, 3, decimal));
        const double d = constantValue(decimal);
        EXPECT_TRUE(d >= -2 && d <= 3 && d != 0.0) << d;
        // At most two decimals. The tolerance is needed because a value such as 0.29 times 100 is
        // not exactly 29 in binary.
        EXPECT_NEAR(d * 100, std::round(d * 100), 1e-9) << d;

        MExpression root;
        ASSERT_TRUE(randomCoefficient(CoefficientSquareRoot, 0, 12, root));
        EXPECT_EQ(root.kind(), ExpressionRoot) << textOf(root);
        // Squaring gives the number under the root back, and rounding removes the error, since the
        // square of the computed root of 2 is slightly above 2. A k such as 8 or 12 would have a
        // square factor and must not appear.
        const int k = int(std::lround(std::pow(constantValue(root), 2)));
        EXPECT_TRUE(k >= 2 && k <= 12 && squareFactor(k) == 1) << k;

        MExpression letter;
        ASSERT_TRUE(randomCoefficient(CoefficientLetter, 1, 4, letter));
        CString letters;
        letter.variableString(letters, true);
        EXPECT_TRUE(letters == CString("a") || letters == CString("b") || letters == CString("c"))
            << letters.data();
    });
}

TEST(CalculusTermsTest, RedrawsThatCanNeverSucceedReportFailure)
{
    // Starts out valid, so that the check after the first call shows that failure clears the
    // result and does not leave the old value in place.
    MExpression out(5);
    // 2/2 is always whole.
    EXPECT_FALSE(randomCoefficient(CoefficientFraction, 2, 2, out));
    EXPECT_FALSE(out.isValid());
    // No square-free k above 1 in [1, 1].
    EXPECT_FALSE(randomCoefficient(CoefficientSquareRoot, 0, 1, out));
    EXPECT_FALSE(out.isValid());

    MExpression e;
    MExpression r;
    // Root pairs need hi of at least 2.
    EXPECT_FALSE(randomExponent(ExponentRoot, 0, 1, e, r));
    EXPECT_FALSE(randomExponent(ExponentMixedRootPower, 0, 1, e, r));
    // [-1, 0]: the denominator can only be 0.
    EXPECT_FALSE(randomExponent(ExponentFraction, -1, 0, e, r));
    // The failure of the exponent draw has to come through the term builder as well, although the
    // coefficient range 1 to 3 is usable.
    EXPECT_FALSE(randomTermsExpression(ExponentRoot, CoefficientInteger, 0, 1, 1, 3, variableX(), out));
    EXPECT_FALSE(out.isValid());
}

TEST(CalculusTermsTest, FixedExponents)
{
    // With equal bounds a plain n/d would be whole, so for ExponentFraction such ranges select
    // fixed fractions: 2, 3 and 6 give 1/2, 1/3 and 1/6, and 7 gives 2/3. The last row is 1/2 + 1,
    // as 1/2 is the only usable fraction in 1 to 2.
    const FixedExponentCase cases[] = {
        {ExponentFraction, 7, 7, 2.0 / 3, 0},  {ExponentFraction, 2, 2, 0.5, 0},
        {ExponentFraction, 3, 3, 1.0 / 3, 0},  {ExponentFraction, 6, 6, 1.0 / 6, 0},
        {ExponentRoot, 3, 3, 1, 3},            {ExponentRoot, 9, 9, 1, 2},
        {ExponentRoot, 1, 2, 1, 2},            {ExponentNone, 4, 9, 0, 0},
        {ExponentMixedRootPower, 1, 2, 1.5, 0},
    };
    for (const FixedExponentCase& c : cases) {
        MExpression e;
        // Set to 0 beforehand, so that kinds that write no root index still read as 0 in the
        // comparison below.
        MExpression r(0);
        ASSERT_TRUE(randomExponent(c.kind, c.lo, c.hi, e, r)) << c.kind;
        EXPECT_NEAR(constantValue(e), c.exponent, 1e-12) << c.kind << " " << c.lo << ".." << c.hi;
        EXPECT_NEAR(constantValue(r), c.rootIndex, 1e-12) << c.kind;
    }

    MExpression e(42);
    MExpression r(43);
    // A refused kind leaves both outputs alone, unlike a failed coefficient draw, which
    // invalidates its output.
    EXPECT_FALSE(randomExponent(10, 1, 5, e, r));
    EXPECT_EQ(e, MExpression(42));
    EXPECT_EQ(r, MExpression(43));
}

TEST(CalculusTermsTest, DrawnExponentsAreAcceptedFractions)
{
    forSeeds(300, [](int) {
        MExpression e;
        MExpression r;
        ASSERT_TRUE(randomExponent(ExponentFraction, 1, 6, e, r));
        ASSERT_EQ(e.kind(), ExpressionQuotient) << textOf(e);
        EXPECT_FALSE(isRejectedFraction(*e.child(0), *e.child(1))) << textOf(e);

        ASSERT_TRUE(randomExponent(ExponentRoot, 1, 7, e, r));
        EXPECT_FALSE(isRejectedFraction(e, r)) << textOf(e) << " / " << textOf(r);
        EXPECT_GT(constantValue(r), 3.0);

        // n/d + 1 with n/d a proper fraction of the range.
        for (int kind : {int(ExponentMixedFraction), int(ExponentMixedRootPower)}) {
            ASSERT_TRUE(randomExponent(kind, 1, 6, e, r));
            const double value = constantValue(e);
            // No fraction in lowest terms from 1 to 6 with a denominator above 1 exceeds 5/2, so
            // the value is at most 3.5, and the smallest, 1/6 + 1, is still above 1.
            EXPECT_TRUE(value > 1.0 && value < 4.0 && !isNearInteger(value, kIntegerToleranceFactor)) << value;
        }
    });
}

TEST(CalculusTermsTest, SingleTermsByExponentKind)
{
    // A constant: the bare coefficient, unsimplified.
    EXPECT_EQ(builtTerm(ExponentNone, CoefficientInteger, 0, 0, 3, 3), MExpression(3));
    // The cube root of x, the square root of x, x².
    EXPECT_NEAR(definedValueAt(builtTerm(ExponentRoot, CoefficientInteger, 3, 3, 1, 1), 8.0), 2.0, 1e-12);
    EXPECT_NEAR(definedValueAt(builtTerm(ExponentRoot, CoefficientInteger, 1, 2, 1, 1), 9.0), 3.0, 1e-12);
    EXPECT_NEAR(definedValueAt(builtTerm(ExponentInteger, CoefficientInteger, 2, 2, 1, 1), 3.0), 9.0, 1e-12);

    forSeeds(100, [](int) {
        // c/x with c a non-zero integer in [-5, 5].
        const MExpression term = builtTerm(ExponentDenominator, CoefficientInteger, 1, 1, -5, 5);
        // At x = 1 the term c/x equals its coefficient, which is otherwise unknown here. The value
        // at 4 then shows the division by x, and 0 must lie outside the domain.
        const double c = definedValueAt(term, 1.0);
        EXPECT_TRUE(c != 0 && std::fabs(c) <= 5 && c == std::round(c)) << textOf(term);
        EXPECT_NEAR(definedValueAt(term, 4.0), c / 4, 1e-12) << textOf(term);
        EXPECT_FALSE(functionValueAt(term, 0.0).has_value()) << textOf(term);

        // c·x^(-e): x^(-2) scaled.
        const MExpression negative = builtTerm(ExponentNegative, CoefficientInteger, 2, 2, 1, 3);
        // For c/x² the value at 2 is c/4, so four times it equals the value at 1 whichever
        // coefficient from 1 to 3 was drawn.
        EXPECT_NEAR(definedValueAt(negative, 2.0) * 4, definedValueAt(negative, 1.0), 1e-12) << textOf(negative);
    });
}

TEST(CalculusTermsTest, LinearAndQuadraticFunctions)
{
    int withConstant = 0;
    forSeeds(400, [&](int) {
        MExpression linear;
        ASSERT_TRUE(randomTermsFunction(variableX(), 2, 6, -4, 4, linear, false));
        // For a linear function the value at 0 is the constant, and the step from 0 to 1 is the
        // slope.
        const double constant = definedValueAt(linear, 0.0);
        const double slope = definedValueAt(linear, 1.0) - constant;
        EXPECT_TRUE(slope >= 2 && slope <= 6) << textOf(linear);
        // Adds 1 when a constant is present; the total over all seeds is checked after the loop.
        withConstant += constant != 0.0;

        MExpression forced;
        ASSERT_TRUE(randomTermsFunction(variableX(), 1, 3, -5, 5, forced, true));
        EXPECT_NE(definedValueAt(forced, 0.0), 0.0) << textOf(forced);

        // k·x² + m·x + c read back from three values.
        MExpression quadratic;
        ASSERT_TRUE(randomCalculusFunction(variableX(), -3, 3, 1, 4, quadratic, 3));
        const double f0 = definedValueAt(quadratic, 0.0);
        const double f1 = definedValueAt(quadratic, 1.0);
        const double fm = definedValueAt(quadratic, -1.0);
        // f(1) + f(-1) is 2a + 2c and f(1) - f(-1) is 2b. For 2x² + 3x + 1 the values at 0, 1 and
        // -1 are 1, 6 and 0, which give a = (6 + 0 - 2) / 2 = 2 and b = 3.
        const double a = (f1 + fm - 2 * f0) / 2;
        const double b = (f1 - fm) / 2;
        EXPECT_TRUE(a != 0 && std::fabs(a) <= 3) << textOf(quadratic);
        EXPECT_TRUE(b >= 1 && b <= 4) << textOf(quadratic);
        EXPECT_TRUE(f0 >= 1 && f0 <= 4) << textOf(quadratic);
        EXPECT_EQ(quadratic.degree(), 2) << textOf(quadratic);

        MExpression plain;
        ASSERT_TRUE(randomCalculusFunction(variableX(), 2, 2, 1, 4, plain, 1));
        // Equal values at 1 and -1 mean there is no linear term, since their difference would be
        // 2m.
        EXPECT_NEAR(definedValueAt(plain, 1.0), definedValueAt(plain, -1.0), 1e-12) << textOf(plain);
    });
    // The constant comes with three chances in four.
    EXPECT_GT(withConstant, 250);
    // 300 of 400 are expected; the standard deviation is near 9, so 50 either way is ample.
    EXPECT_LT(withConstant, 350);
}
