// Long division of polynomial expressions, alone and through command 603.

#include "ExpressionTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trees;

namespace {

// The tree is taken by value, so simplifying it leaves the caller's quotient or remainder as it
// was. Both sides of a comparison pass through here, which keeps term order and unsimplified steps
// from mattering.
std::string simplifiedTyped(MExpression e)
{
    e.applyCommand(MExpression::CommandSimplify);
    CString out;
    return e.typedText(out).data();
}

// A failed evaluation is recorded as a test failure, and the caller still gets a number and
// carries on.
double valueAtXY(const MExpression& e, double x, double y)
{
    const MExpression::VariableValue point[] = {{'x', x}, {'y', y}};
    double value = 0.0;
    EXPECT_TRUE(e.evaluateWith(&value, point));
    return value;
}

// The points avoid 1 and -1, where the denominators x-1 and x+1 of the command rows are zero.
constexpr double kDivisionSamplePoints[] = {-2.5, -0.5, 0.75, 3.0};

} // namespace

TEST(MExpressionLongDivision, QuotientAndRemainderRebuildTheDividend)
{
    struct Row
    {
        const char* dividend;
        const char* divisor;
        const char* quotient;
        const char* remainder;
    };
    // For (2x^3-3x^2+4)/(x-2), 2x^2 leaves x^2+4, then x leaves 2x+4, then 2 leaves 8. The
    // remainder now has a lower degree than the divisor, so the division ends.
    const std::vector<Row> rows = {
        {"x^3+2x+5", "x^2+1", "x", "x+5"},
        {"x^2-1", "x-1", "x+1", "0"},
        {"x^2+3x+5", "x+1", "x+2", "3"},
        {"2x^3-3x^2+4", "x-2", "2x^2+x+2", "8"},
        {"5+x^2", "1+x", "x-1", "6"},        // terms in no particular order
        {"2x+4", "1+1", "x+2", "0"},         // a constant divisor: stops at remainder 0
        {"x^2+2x+1", "x+1", "x+1", "0"},
        {"0.5xxxx-0.5xxx+x-1", "x-1", "0.5xxx+1", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.dividend) + " / " + row.divisor);
        const MExpression dividend(row.dividend);
        const MExpression divisor(row.divisor);
        const MExpression dividendBefore(dividend);
        // Both outs start as 7, which is no row's answer, so a call that returned true without
        // writing them would show.
        MExpression quotient("7");
        MExpression remainder("7");
        ASSERT_TRUE(MExpression::polynomialLongDivision(dividend, divisor, quotient, remainder));
        EXPECT_EQ(simplifiedTyped(quotient), simplifiedTyped(MExpression(row.quotient)));
        EXPECT_EQ(simplifiedTyped(remainder), simplifiedTyped(MExpression(row.remainder)));
        EXPECT_TRUE(MExpression::isSameTree(dividend, dividendBefore));
        // dividend = quotient · divisor + remainder
        for (const double x : kDivisionSamplePoints) {
            // The rows use x alone; y gets a value because valueAtXY binds both variables.
            const double y = x / 2 + 1;
            EXPECT_NEAR(valueAtXY(dividend, x, y),
                        valueAtXY(quotient, x, y) * valueAtXY(divisor, x, y) + valueAtXY(remainder, x, y), 1e-9);
        }
    }
}

TEST(MExpressionLongDivision, RefusalsLeaveTheOutsUntouched)
{
    struct Row
    {
        const char* dividend;
        const char* divisor;
    };
    const std::vector<Row> rows = {
        {"x+1", "x^2+1"},      // lower degree than the divisor
        {"sin(x)+1", "x+1"},   // not a polynomial
        {"1/x+x", "x+1"},
        {"x^2+1", "sqrt(x)+1"},
        {"y^3+x", "x+y"},      // a step whose quotient is no polynomial
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.dividend) + " / " + row.divisor);
        // Two different start values reveal a write to either out, and also a swap of the two.
        MExpression quotient("7");
        MExpression remainder("9");
        EXPECT_FALSE(MExpression::polynomialLongDivision(MExpression(row.dividend), MExpression(row.divisor),
                                                         quotient, remainder));
        EXPECT_TRUE(quotient.equalsInteger(7));
        EXPECT_TRUE(remainder.equalsInteger(9));
    }
}

TEST(MExpressionLongDivision, CommandDivideOutSplitsSumQuotients)
{
    struct Row
    {
        const char* input;
        const char* expected; // typed text
    };
    // The command writes the quotient plus remainder over divisor. For (2x^2+x)/(x+1), 2x leaves
    // -x and -1 leaves 1, which gives 2x - 1 + 1/(x+1).
    const std::vector<Row> rows = {
        {"(x^2+3x+5)/(x+1)", "x + 2 + (3 / (x + 1))"},
        {"(x^2-1)/(x-1)", "x + 1"},
        {"(x^3+2x+5)/(x^2+1)", "x + ((x + 5) / (xx + 1))"},
        {"(2x^2+x)/(x+1)", "2x - 1 + (1 / (x + 1))"},
        {"(x+1)/(x^2+1)", "(x + 1) / (xx + 1)"},   // already proper: left alone
        {"(xx+2)/2", "(xx / 2) + 1"},              // a term denominator splits the sum
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const MExpression input(row.input);
        // The command works on a copy, so the input is still there for the comparison of values
        // below.
        MExpression e(input);
        e.applyCommand(MExpression::CommandDivideOut);
        CString got;
        EXPECT_EQ(std::string(e.typedText(got).data()), row.expected);
        for (const double x : kDivisionSamplePoints)
            EXPECT_NEAR(valueAtXY(e, x, 0.0), valueAtXY(input, x, 0.0), 1e-9);
    }
}
