/*
 * Checks that expandLogarithms() turns logarithms of products, quotients, powers and roots into
 * sums and multiples of simpler logarithms. The table-driven test expands a copy of a parsed
 * expression, compares its typed text and then evaluates both trees at two points, so a wrong form
 * and a wrong value show up separately. The edge tests look into the tree itself: node kinds,
 * arguments that must stay whole, subscripts and simplify states.
 */
#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

namespace {

// Positive values for every letter the rows use, so that both sides of a
// law of logarithms have a value.
const MExpression::VariableValue kPoint[] = {{'b', 3.0}, {'x', 2.0}, {'y', 5.0}, {'z', 1.5}};
// A second point catches an expansion that agrees with the original by chance at the first. Here x
// is below 1, so log(b, x) is negative and a lost sign would show.
const MExpression::VariableValue kOtherPoint[] = {{'b', 10.0}, {'x', 0.4}, {'y', 7.25}, {'z', 9.0}};

struct ExpansionRow
{
    const char* text;
    // The whole typed text after expansion, compared character by character, including its spaces
    // and parentheses.
    const char* expected;
};

class LogExpansionTest : public ::testing::TestWithParam<ExpansionRow>
{
};

TEST_P(LogExpansionTest, WritesOutTheLaws)
{
    const ExpansionRow& row = GetParam();
    const MExpression original(row.text);
    // Expansion rewrites the tree in place; the original is kept apart because its value is needed
    // below.
    MExpression expanded(original);
    // True is expected even for rows that stay as they are, such as log(b, 5), so the result does
    // not tell whether anything changed.
    EXPECT_TRUE(expanded.expandLogarithms());
    EXPECT_EQ(typedTextOf(expanded), row.expected);
    // The laws keep the value.
    for (auto point : {std::span(kPoint), std::span(kOtherPoint)}) {
        double before = 0.0;
        double after = 0.0;
        ASSERT_TRUE(original.evaluateWith(&before, point)) << row.text;
        ASSERT_TRUE(expanded.evaluateWith(&after, point)) << row.expected;
        // The tolerance grows with the value: 1e-9 when before is 0, 4e-9 when it is 3.
        EXPECT_NEAR(after, before, 1e-9 * (1.0 + std::abs(before))) << row.text;
    }
}

// Repeated letters form a power, so xxyyy is x^2 y^3 and gives the multiples 2 and 3. A divisor
// gets the multiple -1 and a square root halves its logarithm. A sum has no such law and stays
// whole. ln is written with the base e, and log(e, e) is not reduced to 1.
INSTANTIATE_TEST_SUITE_P(
    Laws, LogExpansionTest,
    ::testing::Values(
        // One term: a logarithm for each variable, multiples for powers.
        ExpansionRow{"log(b, xy)", "log(b, x) + log(b, y)"},
        ExpansionRow{"log(b, xxyyy)", "(2 * log(b, x)) + (3 * log(b, y))"},
        ExpansionRow{"log(b, 8x)", "log(b, 8) + log(b, x)"},
        ExpansionRow{"log(b, xx)", "2 * log(b, x)"},
        ExpansionRow{"ln(eee)", "3 * log(e, e)"},
        ExpansionRow{"ln(e^3)", "3 * log(e, e)"},
        // Nodes: products, quotients, powers and roots.
        ExpansionRow{"log(b, (x+1)(y+1))", "log(b, (x + 1)) + log(b, (y + 1))"},
        ExpansionRow{"log(b, x/y)", "log(b, x) + (-1 * log(b, y))"},
        ExpansionRow{"log(b, (x+1)^3)", "3 * log(b, (x + 1))"},
        ExpansionRow{"log(b, sqrt(x))", "log(b, x) / 2"},
        ExpansionRow{"log(b, (xx*sqrt(y)) / (z+1))",
                     "((2 * log(b, x)) + (log(b, y) / 2)) + (-1 * log(b, (z + 1)))"},
        ExpansionRow{"log(10, 100x)", "log(10, 100) + log(10, x)"},
        // What stays.
        ExpansionRow{"log(b, 5)", "log(b, 5)"},
        ExpansionRow{"log(b, x+1)", "log(b, (x + 1))"},
        ExpansionRow{"log(b, x)", "log(b, x)"},
        ExpansionRow{"log(b, sin(x))", "log(b, sin(x))"},
        // Nested inside a sum and a function argument.
        ExpansionRow{"2 + sin(log(b, xy))", "2 + sin((log(b, x) + log(b, y)))"},
        ExpansionRow{"log(b, xy) * log(z, zz)", "(log(b, x) + log(b, y)) (2 * log(z, z))"}));

TEST(LogExpansionEdgeTest, NegativeArgumentsStay)
{
    // No logarithm of a negative coefficient is made: it has no value.
    for (const char* text : {"log(b, -x)", "log(b, -2x)", "log(b, -xy)", "log(b, 2ix)"}) {
        MExpression e(text);
        e.expandLogarithms();
        // A fresh reading of the same text is the reference, because e itself may have been
        // rewritten.
        EXPECT_TRUE(MExpression::isSameTree(e, MExpression(text))) << text << " -> " << typedTextOf(e);
    }
}

TEST(LogExpansionEdgeTest, NodeShapes)
{
    // log(b, x/y): a sum of the first logarithm and -1 times the second.
    MExpression e("log(b, x/y)");
    e.expandLogarithms();
    // Kind and count are asserted, not just expected, because the lines below reach into the
    // children.
    ASSERT_EQ(e.kind(), ExpressionSum);
    ASSERT_EQ(e.childCount(), 2);
    EXPECT_EQ(e.child(0)->kind(), ExpressionLog);
    const MExpression& second = *e.child(1);
    ASSERT_EQ(second.kind(), ExpressionProduct);
    EXPECT_TRUE(second.child(0)->equalsInteger(-1));
    EXPECT_EQ(second.child(1)->kind(), ExpressionLog);

    // log(b, x^2 y^3): each summand an integer times a logarithm.
    MExpression monomial("log(b, xxyyy)");
    monomial.expandLogarithms();
    ASSERT_EQ(monomial.childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const MExpression& summand = *monomial.child(i);
        ASSERT_EQ(summand.kind(), ExpressionProduct);
        // Works because the exponents rise with the index: x^2 is summand 0 and y^3 is summand 1.
        EXPECT_TRUE(summand.child(0)->equalsInteger(i + 2));
        EXPECT_EQ(summand.child(1)->kind(), ExpressionLog);
    }
}

TEST(LogExpansionEdgeTest, PowersOfPiAndECountAsVariables)
{
    for (char symbol : {char(SymbolCodePi), kEulerSymbol}) {
        const MExpression power(MTerm(MNumber(1), MVariablePower(symbol, 3)));
        MExpression e = MExpression::ln(power);
        e.expandLogarithms();
        // ln(π³) -> 3·ln(π)
        ASSERT_EQ(e.kind(), ExpressionProduct);
        EXPECT_TRUE(e.child(0)->equalsInteger(3));
        // For the symbol e this also shows that ln(e) stays a logarithm and is not replaced by 1.
        EXPECT_TRUE(MExpression::isSameTree(*e.child(1), MExpression::ln(MExpression(MTerm(MNumber(1), MVariablePower(symbol, 1))))));
        double before = 0.0;
        double after = 0.0;
        ASSERT_TRUE(MExpression::ln(power).evaluate(&before));
        ASSERT_TRUE(e.evaluate(&after));
        EXPECT_NEAR(after, before, 1e-12);
    }
}

TEST(LogExpansionEdgeTest, SubscriptsStayWithTheirVariables)
{
    // The term has the coefficient 3, y squared and x_1. The 1 belongs to x alone and must not
    // become a factor or move to y.
    MExpression e("log(b, 3yyx_1)");
    e.expandLogarithms();
    EXPECT_EQ(typedTextOf(e), "log(b, 3) + (2 * log(b, y)) + log(b, x_1)");
}

TEST(LogExpansionEdgeTest, RewrittenNodesAndTheirAncestorsAreUnsimplified)
{
    MExpression e("2 + sin(log(b, xy)) + log(b, x)");
    // A tree just read is not simplified, so without this step the checks for StateNotSimplified
    // would prove nothing.
    e.setSimplifyStateTree(StateSimplified);
    e.expandLogarithms();
    EXPECT_EQ(e.simplifyState(), StateNotSimplified);
    // The change lies below the sine, so its argument, the sine and the whole sum must all lose
    // their state.
    EXPECT_EQ(e.child(1)->simplifyState(), StateNotSimplified);
    EXPECT_EQ(e.child(1)->child(0)->simplifyState(), StateNotSimplified);
    // Untouched parts keep their state.
    EXPECT_EQ(e.child(0)->simplifyState(), StateSimplified);
    EXPECT_EQ(e.child(2)->simplifyState(), StateSimplified);

    MExpression untouched("log(b, x+1)");
    untouched.setSimplifyStateTree(StateSimplified);
    untouched.expandLogarithms();
    // With nothing to expand, the call must not reset any state at the root.
    EXPECT_EQ(untouched.simplifyState(), StateSimplified);
}

} // namespace
