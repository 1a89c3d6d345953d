/*
 * Checks the algebra of single terms: powers, roots, common powers, derivatives and substitution.
 * Terms are written as typed text, where a repeated letter is a power, so "3xxy" is 3x²y. Results
 * are compared as text, with shape() spelling out the tree of an expression and show() the term.
 * Because a tree can look right and still be wrong in value, powers and roots are also evaluated
 * at fixed points and multiplied back together.
 */
#include "math/values/MTerm.h"
#include "support/TermTestSupport.h"

#include "math/expression/ExpressionTestTrees.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using trees::shape;

// Builds powers that repeated letters cannot spell, negative ones above all. The result is
// normalised so that it can be compared directly with terms the operations return.
MTerm power(char symbol, int exponent, int coefficient = 1)
{
    MTerm result(MNumber(coefficient), MVariablePower(symbol, exponent));
    result.normalize();
    return result;
}

// --- Powers and roots ------------------------------------------------------------------------

TEST(TermOperationsTest, ToPowerRaisesEveryFactor)
{
    // A symbolic exponent cannot be multiplied out, so the structure stays visible: 3 becomes
    // pow(3,n), while x² has its exponent multiplied to prod(2,n). A coefficient of -1 or a factor
    // i gets a power of its own, and a plain 1 stays 1.
    const MExpression n(MTerm('n', 1));
    const struct
    {
        const char* term;
        const char* expected;
    } cases[] = {
        {"3xxy", "prod(pow(3,n),pow(x,prod(2,n)),pow(y,prod(1,n)))"},
        {"2ix", "prod(pow(2,n),pow(i,n),pow(x,prod(1,n)))"},
        {"-i", "prod(pow(-1,n),pow(i,n))"},
        {"x", "prod(1,pow(x,prod(1,n)))"},
        {"1", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(typed(c.term).toPower(n)), c.expected) << c.term;
}

TEST(TermOperationsTest, ToPowerKeepsTheValue)
{
    // One value is negative so that signs count: 3xxy is 3 x 2.25 x -0.75 = -5.0625, and its cube
    // must be negative too.
    const MExpression::VariableValue at[] = {{'x', 1.5}, {'y', -0.75}};
    for (const char* text : {"3xxy", "-2xyyy", "0.5y", "7"}) {
        MTerm term = typed(text);
        double base = 0;
        double raised = 0;
        ASSERT_TRUE(MExpression(term).evaluateWith(&base, at)) << text;
        ASSERT_TRUE(term.toPower(MExpression(3)).evaluateWith(&raised, at)) << text;
        EXPECT_NEAR(raised, base * base * base, 1e-9) << text;
    }
}

TEST(TermOperationsTest, SplitRootTakesOutWhatItCan)
{
    MSimplifyOptions noBars;
    // Switches off the bars that an even root otherwise puts around an odd power.
    noBars.absForEvenRoots = 0;
    // For -12x³y² under a square root, 12 = 2² x 3 gives 2 outside and 3 inside, the sign leaves
    // as i, x³ splits into abs(x) and x, and y² leaves as abs(y). Under a cube root the sign
    // leaves as a plain -1. The x² taken out of x⁵ needs no bars, since it cannot be negative.
    const struct
    {
        MTerm term;
        int n;
        // Null selects the default behaviour, which writes the bars.
        const MSimplifyOptions* options;
        const char* outside;
        const char* inside;
    } cases[] = {
        {typed("-12xxxyy"), 2, nullptr, "prod(2,i,abs(x),abs(y))", "prod(3,x)"},
        {typed("-16xxxx"), 3, nullptr, "prod(2,-1,x)", "prod(2,x)"},
        {typed("18"), 2, nullptr, "3", "2"},
        {typed("-8"), 3, nullptr, "prod(2,-1)", "1"},
        {typed("-4"), 2, nullptr, "prod(2,i)", "1"},
        // Other even roots keep the sign under the root.
        {typed("-32"), 4, nullptr, "2", "prod(2,-1)"},
        {typed("4i"), 2, nullptr, "2", "i"},
        {typed("xxxxx"), 2, nullptr, "prod(1,xx)", "prod(1,x)"},
        {typed("xxx"), 2, nullptr, "prod(1,abs(x))", "prod(1,x)"},
        {typed("xxx"), 2, &noBars, "prod(1,x)", "prod(1,x)"},
        // Odd roots never need bars.
        {typed("xxxx"), 3, nullptr, "prod(1,x)", "prod(1,x)"},
    };
    for (const auto& c : cases) {
        MExpression outside;
        MExpression inside;
        c.term.splitRoot(c.n, outside, inside, c.options);
        EXPECT_EQ(shape(outside), c.outside) << show(c.term) << " n=" << c.n;
        EXPECT_EQ(shape(inside), c.inside) << show(c.term) << " n=" << c.n;
    }
}

TEST(TermOperationsTest, SplitRootKeepsTheValue)
{
    // outside^n · inside is the term again (at positive values, where the
    // bars change nothing).
    const MExpression::VariableValue at[] = {{'x', 1.5}, {'y', 2.25}};
    // As an example, 72x⁵y⁷ with n = 2 gives 6x²y³ outside, y³ in bars, and 2xy inside; 36x⁴y⁶ x
    // 2xy is the term again. The negative cases have odd n, so the root of the sign is real.
    const struct
    {
        const char* term;
        int n;
    } cases[] = {{"72xxxxxyyyyyyy", 2}, {"-16xxxx", 3}, {"48xxxxxxxy", 3}, {"-243xxxxxx", 5}, {"160xxxxy", 4}};
    for (const auto& c : cases) {
        const MTerm term = typed(c.term);
        MExpression outside;
        MExpression inside;
        term.splitRoot(c.n, outside, inside, nullptr);
        double expected = 0;
        double rebuilt = 0;
        ASSERT_TRUE(MExpression(term).evaluateWith(&expected, at)) << c.term;
        ASSERT_TRUE(((outside ^ MExpression(c.n)) * inside).evaluateWith(&rebuilt, at)) << c.term;
        // The tolerance is relative because the values differ widely in size; the first case comes
        // to about 160,000.
        EXPECT_NEAR(rebuilt, expected, 1e-9 * std::fabs(expected)) << c.term << " n=" << c.n;
    }
}

TEST(TermOperationsTest, SplitRootKeepsNegativePowersInside)
{
    // √(4x⁻³) is 2·√(x⁻³): the negative power must not vanish.
    const MTerm term = power('x', -3, 4);
    MExpression outside;
    MExpression inside;
    term.splitRoot(2, outside, inside, nullptr);
    EXPECT_EQ(shape(outside), "2");
    // Checked with ASSERT because the next line reaches into the product's second factor.
    ASSERT_EQ(inside.kind(), ExpressionProduct);
    EXPECT_EQ(inside.child(1)->term(), power('x', -3));

    double value = 0;
    MExpression rebuilt = (outside ^ MExpression(2)) * inside;
    // At x = 2 the rebuilt value is 2² x 2⁻³ = 0.5, the same as 4x⁻³.
    ASSERT_TRUE(rebuilt.evaluate(&value, 'x', 2.0));
    EXPECT_DOUBLE_EQ(value, 0.5);
}

TEST(TermOperationsTest, RationalizingRadicandCompletesPowers)
{
    // The result multiplies the term up to a perfect n-th power: 4x⁵ with n = 3 needs 2x, which
    // gives 8x⁶. The sign is left alone. When the coefficient is not a real integer the answer is
    // the term to the power n - 1, as in 1/2 x (1/2)² = (1/2)³.
    const struct
    {
        MTerm term;
        int n;
        const char* expected;
    } cases[] = {
        {typed("12x"), 2, "12x"},
        {typed("4xxxxx"), 3, "2x"},
        {typed("8"), 2, "2"},
        // A count already a multiple of n still contributes p^n.
        {typed("4"), 2, "4"},
        {typed("-3xx"), 2, "3xx"},
        // The largest 32-bit prime: trial division must stop at its root.
        {MTerm(2147483647), 2, "2147483647"},
        {typed("3i"), 2, "pow(3i,1)"},
        {MTerm(MNumber(1, 2, 0, 0)), 3, "pow(1/2,2)"},
    };
    for (const auto& c : cases) {
        const MExpression radicand = c.term.rationalizingRadicand(c.n);
        EXPECT_EQ(shape(radicand), c.expected) << show(c.term) << " n=" << c.n;
        // The cases answered by a power have no single term to multiply with and skip this check.
        if (radicand.kind() == ExpressionTerm) {
            // The product is a perfect n-th power up to its sign.
            MTerm product = c.term * radicand.term();
            MTerm variableRoot;
            EXPECT_TRUE(product.variableRoot(c.n, variableRoot)) << show(c.term);
            MNumber outside;
            MNumber inside;
            // The sign is removed first, because a product such as -3x² x 3x² = -9x⁴ is perfect
            // only in magnitude.
            MNumber magnitude = product.coefficient();
            if (magnitude.isNegative())
                magnitude = -magnitude;
            magnitude.splitRoot(c.n, outside, inside);
            // A perfect power leaves 1 inside the root: 12x times 12x has the coefficient 144,
            // which splits into 12 and 1.
            EXPECT_TRUE(inside.equalsInteger(1)) << show(c.term) << " n=" << c.n;
        }
        // perfectPowerComplement() must give the same answer through its output argument.
        MExpression alias;
        EXPECT_EQ(shape(c.term.perfectPowerComplement(alias, c.n)), c.expected);
    }
}

// --- Relations between terms -------------------------------------------------------------------

TEST(TermOperationsTest, ExtractPowerDividesOutTheLargestPower)
{
    // The power found is limited by whichever part runs out first. For 16x³ by 2x the number would
    // allow 4 but x allows 3, so the rest is 16 / 8 = 2. Zero could be divided for ever, so it
    // counts as power 0 and stays 0.
    const struct
    {
        MTerm t;
        MTerm base;
        int power;
        const char* rest;
    } cases[] = {
        {typed("12xx"), typed("2x"), 2, "3"},
        {typed("16xxx"), typed("2x"), 3, "2"},
        {typed("12"), typed("3"), 1, "4"},
        {typed("12"), typed("5"), 0, "12"},
        {typed("5i"), typed("i"), 0, "5i"},
        {typed("7xxxxxxxy"), typed("xx"), 3, "7xy"},
        {typed("8x"), typed("xx"), 0, "8x"},
        {typed("3"), typed("x"), 0, "3"},
        {typed("0"), typed("2"), 0, "0"},
        // i⁴ = 1 keeps a real term real; i^(4m+1) takes the i out.
        {typed("16"), typed("2i"), 4, "1"},
        {typed("8"), typed("2i"), 0, "8"},
        {typed("8i"), typed("2i"), 1, "4"},
        {typed("-12"), typed("-2"), 2, "-3"},
        {MTerm(MNumber(0.25)), MTerm(MNumber(0.5)), 2, "1"},
        {MTerm(MNumber(0.125), MVariablePower('x', 2)), MTerm(MNumber(0.5), MVariablePower('x', 1)), 2, "0.5"},
        // 0.4 is 2.5 to the power -1: nothing divides out.
        {MTerm(MNumber(0.4), MVariablePower('x', 2)), MTerm(MNumber(2.5), MVariablePower('x', 1)), 0, "0.4xx"},
        // Exact coefficients stay exact.
        {MTerm(MNumber(1, 2, 0, 0), MVariablePower('x', 2)), typed("x"), 2, "1/2"},
    };
    for (const auto& c : cases) {
        // Works on a copy, because extractPower() replaces its first argument with the quotient
        // and the failure messages still print the term as given.
        MTerm t = c.t;
        EXPECT_EQ(MTerm::extractPower(t, c.base), c.power) << show(c.t) << " by " << show(c.base);
        EXPECT_EQ(show(t), c.rest) << show(c.t) << " by " << show(c.base);
    }
    // The member form must find the same power and leave the same rest.
    MTerm t = typed("12xx");
    EXPECT_EQ(t.divideOutPowerOf(typed("2x")), 2);
    EXPECT_EQ(show(t), "3");
}

TEST(TermOperationsTest, ExponentRelativeTo)
{
    // Two terms are related when a single exponent turns b into a. 8x⁶ is 2x² to the power 3, in
    // the coefficient and in x alike, while x²y³ against xy would need 2 for x and 3 for y.
    // Fractions such as 3/2 are allowed. The bare numbers 8 and 2 count as unrelated although 2³
    // is 8.
    const struct
    {
        MTerm a;
        MTerm b;
        bool related;
        const char* exponent;
    } cases[] = {
        {typed("8xxxxxx"), typed("2xx"), true, "3"},
        {typed("xxx"), typed("xx"), true, "3 / 2"},
        {typed("xxyyyy"), typed("xyy"), true, "2"},
        {typed("4"), typed("4"), true, "1"},
        {typed("8"), typed("2"), false, ""},
        {typed("xxyyy"), typed("xy"), false, ""},
        {typed("2x"), typed("x"), false, ""},
        {typed("xy"), typed("x"), false, ""},
        {typed("ix"), typed("x"), false, ""},
    };
    for (const auto& c : cases) {
        MExpression out;
        ASSERT_EQ(MTerm::exponentRelativeTo(c.a, c.b, out), c.related) << show(c.a) << " vs " << show(c.b);
        // The output is read only after a match.
        if (c.related) {
            CString text;
            EXPECT_STREQ(out.typedText(text).c_str(), c.exponent) << show(c.a);
        }
    }
}

TEST(TermOperationsTest, SplitPowerSeparatesALonePower)
{
    const struct
    {
        MTerm term;
        bool split;
        const char* base;
        // Compared only when the term splits.
        int exponent;
    } cases[] = {
        {typed("xxx"), true, "x", 3},
        {MTerm(SymbolCodePi, 2, 1), true, "PI", 2},
        {power('x', -2), true, "x", -2},
        {typed("x"), false, "x", 0},
        {typed("2xxx"), false, "2xxx", 0},
        {typed("xxy"), false, "xxy", 0},
        {typed("5"), false, "5", 0},
    };
    for (const auto& c : cases) {
        MTerm term = c.term;
        // 7 is a marker: a term that does not split must leave the caller's exponent alone. A
        // coefficient, a second variable or an exponent of 1 prevents the split.
        MExpression exponent(7);
        ASSERT_EQ(term.splitSoleExponent(exponent), c.split) << show(c.term);
        EXPECT_EQ(show(term), c.base);
        int value = 7;
        exponent.toInt(value);
        EXPECT_EQ(value, c.split ? c.exponent : 7) << show(c.term);
    }
}

// --- Derivative -----------------------------------------------------------------------------

TEST(TermOperationsTest, DifferentiateFollowsItsMode)
{
    // Mode 0 is the correct derivative; the others build in a chosen mistake. For 5x³ they give
    // 15x³ with the exponent kept, 15x with it set to one, 5x² with the coefficient kept, and 10x²
    // when the multiplier is 2 instead of 3.
    const struct
    {
        const char* term;
        int mode;
        const char* expected;
        // The state left by differentiate() itself, before the test normalises.
        int32_t state;
    } cases[] = {
        {"5xxx", 0, "15xx", MTerm::UnnormalizedState},
        {"5xxx", MTerm::DerivativeKeepExponent, "15xxx", MTerm::UnnormalizedState},
        {"5xxx", MTerm::DerivativeExponentOne, "15x", MTerm::UnnormalizedState},
        {"5xxx", MTerm::DerivativeKeepCoefficient, "5xx", MTerm::UnnormalizedState},
        {"5xxx", MTerm::DerivativeOffByOne, "10xx", MTerm::NormalState},
        {"3xy", 0, "3y", MTerm::UnnormalizedState},
        {"4x", 0, "4", MTerm::UnnormalizedState},
        {"7", 0, "0", MTerm::NormalState},
        {"7y", 0, "0", MTerm::NormalState},
    };
    for (const auto& c : cases) {
        MTerm term = typed(c.term);
        term.differentiate('x', c.mode);
        // Read before normalize(), which may change it.
        EXPECT_EQ(term.state(), c.state) << c.term << " mode " << c.mode;
        term.normalize();
        EXPECT_EQ(show(term), c.expected) << c.term << " mode " << c.mode;
    }

    // 3x⁻² gives 3 x -2 = -6 and the exponent goes on down to -3.
    MTerm negative = power('x', -2, 3);
    negative.differentiate('x', 0);
    EXPECT_EQ(negative, power('x', -3, -6));
}

TEST(TermOperationsTest, WrongAnswerModesDrawNonZeroConstants)
{
    // The true derivative of 7y by x is 0, so a mode meant to be wrong must not return it. The
    // value is drawn at random, which is why only its range is checked.
    for (int mode : {MTerm::DerivativeKeepExponent, MTerm::DerivativeFirstRandomMode, MTerm::DerivativeLastMode}) {
        MTerm constant = typed("7y");
        constant.differentiate('x', mode);
        int value = 0;
        ASSERT_TRUE(constant.toInteger(value)) << mode;
        EXPECT_NE(value, 0);
        EXPECT_LE(std::abs(value), 10);
    }
    for (int mode : {int(MTerm::DerivativeFirstRandomMode), 350, int(MTerm::DerivativeLastMode)}) {
        MTerm term = typed("5xxx");
        term.differentiate('x', mode);
        term.normalize();
        // These modes leave x³ as it is and replace the coefficient alone.
        EXPECT_EQ(term.variablePart(0, 0), typed("xxx")) << mode;
        const int coefficient = int(term.coefficient());
        EXPECT_NE(coefficient, 0);
        EXPECT_LE(std::abs(coefficient), 10);
    }
}

// --- Substitution ----------------------------------------------------------------------------------

TEST(TermOperationsTest, SubstituteReplacesTheVariable)
{
    // Both replacements are named locals because the table keeps references to them; a temporary
    // would be gone before the loop ran.
    const MExpression sum("y+1");
    const MExpression minusOne(-1);
    const struct
    {
        MTerm term;
        char variable;
        const MExpression& replacement;
        // With 1, a coefficient of 1 is left out of the result and x becomes sum(y,1); with 0 it
        // stays as a factor, prod(1,sum(y,1)).
        int drop;
        const char* expected;
    } cases[] = {
        {typed("3xx"), 'x', sum, 0, "prod(3,pow(sum(y,1),2))"},
        {typed("x"), 'x', sum, 1, "sum(y,1)"},
        {typed("x"), 'x', sum, 0, "prod(1,sum(y,1))"},
        {typed("xx"), 'x', sum, 1, "pow(sum(y,1),2)"},
        // A negative power keeps its exponent.
        {power('x', -2), 'x', sum, 1, "pow(sum(y,1),-2)"},
        {power('x', -1, 3), 'x', sum, 0, "prod(3,pow(sum(y,1),-1))"},
        {typed("2i"), 'i', minusOne, 0, "prod(2,-1)"},
        {typed("i"), 'i', minusOne, 1, "-1"},
        {typed("2y"), 'x', sum, 1, "2y"},
    };
    for (const auto& c : cases) {
        MExpression out;
        c.term.substitute(out, c.variable, c.replacement, c.drop);
        EXPECT_EQ(shape(out), c.expected) << show(c.term);
    }
}

TEST(TermOperationsTest, SubstituteReachesSubscripts)
{
    // The variable to replace occurs only inside the subscript: n + 1 with n = 4 must end up as 5.
    MTerm term = typed("3a_[n+1]");
    MExpression out;
    term.substitute(out, 'n', MExpression(4), 1);
    ASSERT_EQ(out.kind(), ExpressionTerm);
    const MMathObject* subscript = out.term().variables().entries().front().subscript();
    // Both pointers are checked before use, as an entry without a subscript, or with one that is
    // not an expression, has nothing to follow.
    ASSERT_NE(subscript, nullptr);
    ASSERT_NE(subscript->expressionPayload(), nullptr);
    // Normalising the term simplifies its subscripts.
    EXPECT_EQ(shape(*subscript->expressionPayload()), "5");
    // The original keeps its subscript.
    EXPECT_EQ(show(term), "3a_[n + 1]");
}

} // namespace
