// Power-sum forms of a Riemann-sum summand: the sigma form with one sum of
// a power of k per part, and the closed form in n.

#include "ExpressionTestTrees.h"

#include "math/display/MEquation.h"
#include "math/display/MSummation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

std::string plainOf(const MExpression& e)
{
    // The returned string copies the characters before this local buffer is destroyed.
    CString text;
    return e.toText(text).c_str();
}

// k may be left out for closed forms, which depend on n alone. A failed evaluation is recorded
// without stopping the test, so the caller still gets a number back.
double valueAtNK(const MExpression& e, double n, double k = 0.0)
{
    const std::array<MExpression::VariableValue, 2> values{{{'n', n}, {'k', k}}};
    double value = 0.0;
    EXPECT_TRUE(e.evaluateWith(&value, values)) << plainOf(e);
    return value;
}

// A summand as the question builder hands it over: simplified with 603.
MExpression summandOf(const char* text)
{
    MExpression summand(text);
    summand.simplify(MExpression::CommandDivideOut);
    return summand;
}

// The summation of a sigma-form product s·Σ: Σ from k = 1 to n of `power`.
void expectPowerSum(const MExpression& product, const char* power)
{
    // A failed ASSERT leaves only this helper, and the calling test runs on. The scale in child 0
    // is not checked here; callers compare it themselves.
    ASSERT_EQ(product.kind(), ExpressionProduct) << plainOf(product);
    ASSERT_EQ(product.childCount(), 2);
    const MSummation* sum = product.child(1)->summation();
    ASSERT_NE(sum, nullptr) << plainOf(product);
    // The index equation carries the lower bound, so this one check covers both the letter k and
    // the start at 1.
    EXPECT_TRUE(sum->index()->equals(MEquation("k = 1")));
    EXPECT_TRUE(*sum->upperBound() == MExpression("n"));
    EXPECT_TRUE(*sum->summand() == MExpression(power)) << plainOf(*sum->summand());
}

TEST(PowerSumForms, SingleTerm)
{
    MExpression sigma;
    MExpression closed;
    ASSERT_TRUE(MExpression::powerSumForms(summandOf("3k"), sigma, closed));
    expectPowerSum(sigma, "k");
    EXPECT_TRUE(sigma.child(0)->equalsInteger(3));
    // 3 · (n(n + 1)/2), the product unsimplified.
    ASSERT_EQ(closed.kind(), ExpressionProduct);
    EXPECT_TRUE(closed.child(0)->equalsInteger(3));
    EXPECT_EQ(closed.child(1)->kind(), ExpressionQuotient);
    EXPECT_EQ(closed.simplifyState(), StateNotSimplified);
    // 3 · (4·5/2) = 30, the same as 3 · (1 + 2 + 3 + 4).
    EXPECT_DOUBLE_EQ(valueAtNK(closed, 4), 30.0);
}

TEST(PowerSumForms, PartsOverPowersOfNInOrder)
{
    MExpression sigma;
    MExpression closed;
    ASSERT_TRUE(MExpression::powerSumForms(summandOf("2k^2/n^3 + 5/n"), sigma, closed));
    ASSERT_EQ(sigma.kind(), ExpressionSum);
    ASSERT_EQ(sigma.childCount(), 2);
    expectPowerSum(*sigma.child(0), "k^2");
    // 5/n holds no k, so its sum runs over the constant 1 and adds up to n.
    expectPowerSum(*sigma.child(1), "1");
    // The scales are simplified quotients: 2/n^3 and 5/n.
    EXPECT_TRUE(*sigma.child(0)->child(0) == MExpression("2/n^3")) << plainOf(*sigma.child(0)->child(0));
    EXPECT_TRUE(*sigma.child(1)->child(0) == MExpression("5/n")) << plainOf(*sigma.child(1)->child(0));
    // 2/8 · (2·3·5/6) + 5/2 · 2
    ASSERT_EQ(closed.kind(), ExpressionSum);
    EXPECT_DOUBLE_EQ(valueAtNK(closed, 2), 6.25);
}

TEST(PowerSumForms, NumberOfTheDenominatorStaysInTheScale)
{
    MExpression sigma;
    MExpression closed;
    ASSERT_TRUE(MExpression::powerSumForms(summandOf("3k/(2n^2)"), sigma, closed));
    expectPowerSum(sigma, "k");
    // Only k stays under the sum; the 2 of the denominator joins n^2 in the scale. Adding directly
    // at n = 2 gives 3/8 + 6/8, the 9/8 expected below.
    EXPECT_TRUE(*sigma.child(0) == MExpression("3/(2n^2)")) << plainOf(*sigma.child(0));
    // 3/(2·2^2) · (1 + 2)
    EXPECT_DOUBLE_EQ(valueAtNK(closed, 2), 9.0 / 8.0);
}

// The closed form at n = N is the sum of the summand over k = 1 .. N.
TEST(PowerSumForms, ClosedFormsAddTheSummand)
{
    // Together the rows cover powers of k from 0 to 3, alone and mixed, with and without n in the
    // denominator.
    const char* summands[] = {"7",         "3k", "k^2", "k^3", "2k^2/n^3 + 5/n", "4k^3/n^4 - 6k/n^2 + 1/n",
                              "3k/(2n^2)", "5k^2/(4n^3) + 7/(3n)"};
    for (const char* text : summands) {
        const MExpression summand = summandOf(text);
        MExpression sigma;
        MExpression closed;
        ASSERT_TRUE(MExpression::powerSumForms(summand, sigma, closed)) << text;
        EXPECT_TRUE(sigma.containsKind(ExpressionSummation)) << text;
        for (const int n : {1, 3, 6}) {
            double direct = 0.0;
            // n stands in the summand as well as in the upper bound, so each addend is evaluated
            // with both values. For 4k^3/n^4 - 6k/n^2 + 1/n at n = 1 the single addend is 4 - 6 +
            // 1 = -1.
            for (int k = 1; k <= n; ++k)
                direct += valueAtNK(summand, n, k);
            // The loop and the closed form round differently, hence a tolerance and not exact
            // equality.
            EXPECT_NEAR(valueAtNK(closed, n), direct, 1e-9) << text << " at n = " << n;
        }
    }
}

TEST(PowerSumForms, DegreeAboveThreeStopsWithThePartsBefore)
{
    MExpression sigma;
    MExpression closed;
    // The return value is false, yet the outputs hold what was built before k^4 was met. The 2
    // after it is not added either: with it the closed form at n = 4 would give 30 + 8 = 38.
    EXPECT_FALSE(MExpression::powerSumForms(summandOf("3k + k^4 + 2"), sigma, closed));
    expectPowerSum(sigma, "k");
    EXPECT_DOUBLE_EQ(valueAtNK(closed, 4), 30.0) << "only the 3k part";

    // When the very first part cannot be written as a power sum, nothing is stored. The outputs
    // start as x and y so that any write would show.
    MExpression untouchedSigma("x");
    MExpression untouchedClosed("y");
    EXPECT_FALSE(MExpression::powerSumForms(summandOf("k^4"), untouchedSigma, untouchedClosed));
    EXPECT_FALSE(MExpression::powerSumForms(summandOf("sin(k)"), untouchedSigma, untouchedClosed));
    EXPECT_EQ(plainOf(untouchedSigma), "x");
    EXPECT_EQ(plainOf(untouchedClosed), "y");
}

TEST(PowerSumForms, EmptySumLeavesTheOutputs)
{
    // The tree is built by hand to get a sum with no summands.
    const auto empty = trees::own(trees::node(ExpressionSum, {}));
    MExpression sigma("x");
    MExpression closed("y");
    // True here means that no part failed, not that the outputs were written: with no parts, both
    // keep their earlier contents.
    EXPECT_TRUE(MExpression::powerSumForms(*empty, sigma, closed));
    EXPECT_EQ(plainOf(sigma), "x");
    EXPECT_EQ(plainOf(closed), "y");
}

} // namespace
