// Negative exponents against denominators, and cancelling the factors the
// two sides of a quotient share.

#include "ExpressionTestTrees.h"

#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using trees::ShapeRow;
using trees::shape;

constexpr int kCommand = MExpression::CommandSimplify;
// Mode arguments of moveNegativeExponents: 1 gathers negative powers under a quotient, 2 turns
// denominator factors into negative powers. With 3, tried below, the tree stays as parsed.
constexpr int kToDenominator = 1;
constexpr int kToNegativePowers = 2;

// The rewrite keeps the value wherever the input has one.
void expectSameValue(const char* input, const MExpression& result)
{
    // x-1 is negative at 0.6 and positive at 2.3, so a lost sign shows for bases of either sign.
    // The other variables follow from x: at 0.6, y is 1.7 and z is 1.2.
    for (double x : {0.6, 2.3}) {
        const std::array<MExpression::VariableValue, 4> values = {{{'x', x}, {'y', x + 1.1}, {'z', 2 * x}, {'n', 3.5}}};
        double expected = 0.0;
        double actual = 0.0;
        // A point where the input has no value is skipped, so a new row needs a value at one of
        // the two points at least for anything to be compared.
        if (!MExpression(input).evaluateWith(&expected, values))
            continue;
        // A failure here leaves only this helper; the calling test goes on with its next row.
        ASSERT_TRUE(result.evaluateWith(&actual, values)) << input;
        // The tolerance is absolute near zero and relative for large values: 1e-9 for an expected
        // 0, 1e-6 for an expected 999.
        EXPECT_NEAR(actual, expected, 1e-9 * (1.0 + std::abs(expected))) << input << " at x = " << x;
    }
}

TEST(MoveNegativeExponents, NegativePowersMoveToADenominator)
{
    // Factors can cross in both directions at once: in (y z^(-1))/(x^(-2)), z goes down with
    // exponent 1 and x comes up with exponent 2, placed after y. Only factors of a side move; the
    // y^(-1) inside the sum x^2 y^(-1)+1 belongs to one summand, and moving it would change the
    // value.
    const ShapeRow rows[] = {
        {"(x+1)^(-2)", "quot(1,pow(sum(x,1),2))"},
        {"(x+1)^(-2) y", "quot(y,pow(sum(x,1),2))"},
        {"(x+1)^(-2)(x-1)^(-3)", "quot(1,prod(pow(sum(x,1),2),pow(sum(x,-1),3)))"},
        // numerator factors keep their order; moved ones follow the denominator's
        {"((x+1)^(-2) y)/z", "quot(y,prod(z,pow(sum(x,1),2)))"},
        {"(y z^(-1))/(x^(-2))", "quot(prod(y,pow(x,2)),pow(z,1))"},
        // exponent -1 leaves an exponent 1, which stays
        {"(x+1)^(-1)", "quot(1,pow(sum(x,1),1))"},
        // nothing negative: the quotient and its sides stay as they are
        {"(x^2 y^(-1)+1)/(y^3)", "quot(sum(prod(pow(x,2),pow(y,-1)),1),pow(y,3))"},
        {"sin(x)^(sin(-x))", "pow(sin(x),sin(-x))"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        expression.moveNegativeExponents(kCommand, kToDenominator);
        EXPECT_EQ(shape(expression), row.expected) << row.input;
        expectSameValue(row.input, expression);
    }
}

TEST(MoveNegativeExponents, DenominatorFactorsBecomeNegativePowers)
{
    // In 3y^2 only the power of y leaves the denominator, so the quotient remains over 3. Once the
    // denominator has no factors left the quotient node disappears, and a numerator of 1 is
    // dropped beside the new power. A sum such as x-1 stays below.
    const ShapeRow rows[] = {
        {"x/(3y^2)", "quot(prod(x,pow(y,-2)),3)"},
        {"x/y^2", "prod(x,pow(y,-2))"},
        {"5/y", "prod(5,pow(y,-1))"},
        {"1/y^2", "pow(y,-2)"},
        // a numerator sum is multiplied out over the new factors
        {"(x+1)/y^2", "sum(prod(x,pow(y,-2)),pow(y,-2))"},
        // products and powers outside quotients stay
        {"x y^(-2)", "prod(x,pow(y,-2))"},
        {"(x+1)/(x-1)", "quot(sum(x,1),sum(x,-1))"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        expression.moveNegativeExponents(kCommand, kToNegativePowers);
        EXPECT_EQ(shape(expression), row.expected) << row.input;
        expectSameValue(row.input, expression);
    }

    MExpression otherMode("(x+1)^(-2)");
    otherMode.moveNegativeExponents(kCommand, 3);
    EXPECT_EQ(shape(otherMode), "pow(sum(x,1),-2)");
}

TEST(MoveNegativeExponents, FirstTermNegativeLooksThroughSumsProductsAndQuotients)
{
    // Only the leading term decides, so x-1 is not negative. A minus sign inside a function
    // argument or in an exponent does not count either.
    const std::pair<const char*, bool> rows[] = {
        {"-(n+1)", true}, {"-n+1", true}, {"(-2)/x", true}, {"-3", true},
        {"x-1", false},   {"sin(-x)", false}, {"(x+1)^(-2)", false},
    };
    for (const auto& [input, negative] : rows)
        EXPECT_EQ(MExpression(input).firstTermNegative(), negative) << input;
}

TEST(CancelQuotientFactors, CancelsBasesFactorsAndOpposites)
{
    // Exponents of a shared base are subtracted, denominator from numerator: 5-2 gives 3, 2-5
    // gives -3, and n-2 stays a symbolic sum. A bare factor counts as exponent 1. In the last row
    // the numerator's square covers two of the three bare denominator factors and its own bare x+1
    // covers the third, leaving y.
    const ShapeRow rows[] = {
        {"(x+1)^5/(x+1)^2", "pow(sum(x,1),3)"},
        {"(x+1)^2/(x+1)^5", "pow(sum(x,1),-3)"},
        {"x^n/(3x^2)", "quot(pow(x,sum(n,-2)),3)"},
        {"(3x^2)/x^n", "prod(3,pow(x,sum(2,-n)))"},
        {"(x+1)/((x+1)y)", "quot(1,y)"},
        {"((x+1)y)/(x+1)", "y"},
        {"(x+1)/(x+1)^3", "pow(sum(x,1),-2)"},
        // one sign change: A^3 / (-A) -> -1 · A^2
        {"(x+1)^3/(-x-1)", "prod(-1,pow(sum(x,1),2))"},
        {"(x-1)/(1-x)", "-1"},
        // two sign changes cancel
        {"((x-1)(y-1))/((1-x)(1-y))", "1"},
        // a numerator power spent down to exponent 0 cancels no further
        // denominator: not x·2^(-x-1)·2^(x+1)
        {"(x 2^(x+1) 2^(x+1))/(2^(x+1) 2^(x+1))", "x"},
        {"(e^(x+1) e^(x+1))/(e^(x+1) e^(x+1))", "1"},
        {"((x+1)^2*(x+1)^2*y)/((x+1)^2*(x+1)^2)", "y"},
        {"((x+1)^2*(x+1)*y)/((x+1)*(x+1)*(x+1))", "y"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        EXPECT_EQ(expression.cancelQuotientFactors(kCommand), 1) << row.input;
        EXPECT_EQ(shape(expression), row.expected) << row.input;
        expectSameValue(row.input, expression);
    }
}

TEST(CancelQuotientFactors, UnknownSignsAndBareRebuildsReportNoChange)
{
    // (x-y)^n equals (-1)^n (y-x)^n, and with a symbolic n the factor (-1)^n cannot be reduced to
    // 1 or -1, so these powers must not be merged.
    const ShapeRow rows[] = {
        // opposite bases with unknown exponents: the sign cannot be told
        {"(x-y)^n/(y-x)^z", "quot(pow(sum(x,-y),n),pow(sum(y,-x),z))"},
        // rebuilt anyway: exponent-1 powers unwrapped, unit factors dropped
        {"(x^1 (y+1)^0)/(z^1)", "quot(x,z)"},
        {"(x+1)/(x+2)", "quot(sum(x,1),sum(x,2))"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        // The result reports a cancellation, not whether the tree was touched: the second row is
        // rebuilt into x/z and still answers 0.
        EXPECT_EQ(expression.cancelQuotientFactors(kCommand), 0) << row.input;
        EXPECT_EQ(shape(expression), row.expected) << row.input;
        // A rebuilt tree must not pass for simplified, or a later pass that trusts the state could
        // skip it.
        EXPECT_EQ(expression.simplifyState(), StateNotSimplified) << row.input;
    }
}

TEST(CancelQuotientFactors, VisitsQuotientsInsideTheTree)
{
    // One call reaches both the quotient in the sine's argument and the one standing as a summand.
    // The answer is a flag rather than a count: two quotients cancel and it is still 1.
    MExpression expression("sin((x+1)^5/(x+1)^2) + ((x+2)y)/(x+2)");
    EXPECT_EQ(expression.cancelQuotientFactors(kCommand), 1);
    EXPECT_EQ(shape(expression), "sum(sin(pow(sum(x,1),3)),y)");
}

TEST(CancelQuotientFactors, SplitQuotientFactorsEmptiesTheQuotient)
{
    MExpression quotient("(x (x+1) (y-1))/(z+1)");
    MExpressionArray numerator;
    MExpressionArray denominator;
    // The factor nodes move into the two arrays, which is why the quotient ends up without
    // children and the test has to free the nodes through deleteAll.
    quotient.splitQuotientFactors(numerator, denominator);
    EXPECT_EQ(quotient.childCount(), 0);
    ASSERT_EQ(numerator.count(), 3);
    // The sum z+1 is a single factor, not two entries. The count is asserted because first() is
    // dereferenced next.
    ASSERT_EQ(denominator.count(), 1);
    EXPECT_EQ(shape(*denominator.first()), "sum(z,1)");
    numerator.deleteAll();
    denominator.deleteAll();
}

} // namespace
