/*
 * Checks how powers in MExpression trees are rewritten, first by single step methods, then by
 * expansion of powers of sums up to a size limit, and last by the whole CommandSimplify. A step
 * changes the tree in place and reports through its return value, so the step table gives an input
 * text, the expected return and the shape() text of the tree afterwards. Whole simplification is
 * compared as typed text and then, through sameValues(), by numbers against an untouched copy of
 * the input. Options are locals handed over by pointer, so no setting carries over from one case
 * to the next.
 */
#include "ExpressionTestTrees.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

using namespace trees;

namespace {

// Values at a few points with x negative, so rules that lose a sign show.
bool sameValues(const MExpression& a, const MExpression& b)
{
    // The first point has x below zero, the second has y below zero and the third has both above.
    // Only the first tells abs(x) from x: 1.3 against -1.3.
    static constexpr double kPoints[][2] = {{-1.3, 0.6}, {2.1, -0.4}, {0.7, 1.9}};
    for (const auto& point : kPoints) {
        const MExpression::VariableValue values[] = {{'x', point[0]}, {'y', point[1]}};
        double va = 0.0;
        double vb = 0.0;
        const bool hasA = a.evaluateWith(&va, values);
        const bool hasB = b.evaluateWith(&vb, values);
        // The result may be defined where the original was not, such as x + 1
        // for ((x+1)^(1/2))^2, never the other way round.
        if (hasA && !hasB)
            return false;
        // The tolerance is relative above 1 and absolute below it: a value of 1000 may differ by
        // 1e-6, a value of 0.01 by 1e-9. Points where a has no value are not compared, so a pair
        // for which a is undefined at all three points also returns true.
        if (hasA && hasB && std::fabs(va - vb) > 1e-9 * std::max(1.0, std::fabs(va)))
            return false;
    }
    return true;
}

// --- One step on a parsed tree -----------------------------------------------------------------

struct StepCase
{
    const char* input;
    // Runs one rewrite on the tree it is given and returns what that rewrite reported.
    std::function<bool(MExpression&)> step;
    // Expected return value of step, checked apart from the shape: the toRootForbidden row expects
    // true although the result is still a power.
    bool changed;
    const char* after; // shape of the tree afterwards
};

class PowerSteps : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(PowerSteps, RewriteAsDescribed)
{
    const StepCase& c = GetParam();
    MExpression e(c.input);
    // Stops here on unreadable input, so a step never runs on a tree that is not valid.
    ASSERT_TRUE(e.isValid()) << c.input;
    // The step runs inside this check and modifies e, so the shape has to be read after it, not
    // before.
    EXPECT_EQ(c.step(e), c.changed) << c.input;
    EXPECT_EQ(shape(e), c.after) << c.input;
}

// These lambdas give methods with different parameters one common signature, so that a single
// table can hold them all.
const auto trivial = [](MExpression& e) { return e.foldTrivialPower(); };
const auto constant = [](MExpression& e) { return e.foldConstantPower(); };
const auto powerOfPowerStep = [](MExpression& e) { return e.powerOfPower(); };
const auto absEven = [](MExpression& e) { return e.absEvenPower(); };
const auto logSameBase = [](MExpression& e) { return e.powerOfLogSameBase(); };
const auto toRoot = [](MExpression& e) { return e.fractionalPowerToRoot(kNoPass); };
const auto rootPower = [](MExpression& e) { return e.reduceRootPower(kNoPass); };
const auto overQuotient = [](MExpression& e) { return e.distributePowerOverQuotient(kNoPass); };
const auto invert = [](MExpression& e) { return e.invertNegativeExponent(kNoPass); };
const auto expand = [](MExpression& e) { return e.expandIntegerPower(kNoPass); };
// With expandPowers at 0 a cube of a sum stays a power, but an exponent of 1 is still dropped, as
// the two rows using this lambda show.
const auto expandWithoutPowers = [](MExpression& e) {
    MSimplifyOptions options;
    options.expandPowers = 0;
    return e.expandIntegerPower(kNoPass, &options);
};
const auto overProduct = [](MExpression& e) { return e.distributePowerOverProduct(kNoPass); };
// Splitting a power over a product needs powerOfProductRule; the same input (a(b+1))^n is run with
// and without it.
const auto overProductAllowed = [](MExpression& e) {
    MSimplifyOptions options;
    options.powerOfProductRule = 1;
    return e.distributePowerOverProduct(kNoPass, &options);
};
const auto toRootForbidden = [](MExpression& e) {
    MSimplifyOptions options;
    options.rootsForRationalExponents = 0;
    return e.fractionalPowerToRoot(kNoPass, &options);
};

// A row shows the tree after one step only, so leftovers remain. (x^2)^(1/2) multiplies the
// exponents to 2 · 1/2 = 1 and gives pow(abs(x),1), with the exponent 1 still there. In
// root(4,x)^6 the common factor 2 of 4 and 6 cancels, leaving root(2,x)^3, while 3 and 2 share no
// factor and root(3,x)^2 is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, PowerSteps,
    ::testing::Values(
        // 0^0, and 0 to a negative or unknown power, have no value.
        StepCase{"0^0", trivial, true, "ERR"}, StepCase{"0^(-1)", trivial, true, "ERR"},
        StepCase{"0^x", trivial, true, "ERR"}, StepCase{"0^2", trivial, true, "0"},
        StepCase{"x^0", trivial, true, "1"}, StepCase{"1^x", trivial, true, "1"},
        StepCase{"(x+1)^1", trivial, true, "sum(x,1)"}, StepCase{"x^2", trivial, false, "pow(x,2)"},
        // Constant powers: decimals by value, rationals exactly while they fit.
        StepCase{"2.5^2", constant, true, "6.25"}, StepCase{"log(0.5, -4)", constant, true, "ERR"},
        StepCase{"2^3", constant, true, "8"}, StepCase{"(-3)^3", constant, true, "-27"},
        StepCase{"2^100", constant, false, "pow(2,100)"}, StepCase{"2^x", constant, false, "pow(2,x)"},
        // Nested powers; an even inner power keeps the sign away.
        StepCase{"((x+1)^2)^3", powerOfPowerStep, true, "pow(sum(x,1),6)"},
        StepCase{"(x^2)^(1/2)", powerOfPowerStep, true, "pow(abs(x),1)"},
        StepCase{"(x^3)^(1/3)", powerOfPowerStep, true, "pow(x,1)"}, StepCase{"(x^a)^b", powerOfPowerStep, true, "pow(x,ab)"},
        StepCase{"abs(x)^4", absEven, true, "pow(x,4)"}, StepCase{"abs(x)^3", absEven, false, "pow(abs(x),3)"},
        StepCase{"2^(log(2,x))", logSameBase, true, "x"},
        StepCase{"3^(log(2,x))", logSameBase, false, "pow(3,log(2,x))"},
        StepCase{"x^(1/2)", toRoot, true, "root(2,x)"}, StepCase{"x^(2/3)", toRoot, true, "root(3,pow(x,2))"},
        StepCase{"x^(1/2)", toRootForbidden, true, "pow(x,quot(1,2))"},
        StepCase{"x^y", toRoot, false, "pow(x,y)"},
        StepCase{"root(4,x)^6", rootPower, true, "pow(root(2,x),3)"},
        StepCase{"root(3,x)^2", rootPower, false, "pow(root(3,x),2)"},
        StepCase{"(2/x)^(-2)", overQuotient, true, "quot(pow(x,2),pow(2,2))"},
        StepCase{"x^(-2)", invert, true, "quot(1,pow(x,2))"},
        StepCase{"(a/c)^(-3)", invert, true, "pow(quot(c,a),3)"}, StepCase{"x^2", invert, false, "pow(x,2)"},
        StepCase{"(x+1)^3", expand, true, "prod(sum(x,1),sum(x,1),sum(x,1))"},
        StepCase{"(x+1)^3", expandWithoutPowers, false, "pow(sum(x,1),3)"},
        StepCase{"(x+1)^1", expandWithoutPowers, true, "sum(x,1)"},
        StepCase{"abs(x)^2", expand, false, "pow(abs(x),2)"},
        StepCase{"(a(b+1))^n", overProduct, false, "pow(prod(a,sum(b,1)),n)"},
        StepCase{"(a(b+1))^n", overProductAllowed, true, "prod(pow(a,n),pow(sum(b,1),n))"}));

// --- Size bounds -------------------------------------------------------------------------------

TEST(PowerExpansionBounds, HugePowersStayUnexpandedAndCheap)
{
    const auto start = std::chrono::steady_clock::now();
    // Fully written out these would have 100001 summands, C(17, 5) = 6188 and C(14, 5) = 2002, and
    // the last 100000 factors. The letter e is left out of the sums because the reader takes it as
    // Euler's number.
    for (const char* text : {"(x+1)^100000", "(a+b+c+d+f+g)^12", "(a+b+c+d+f+g)^9", "x^100000"}) {
        MExpression e(text);
        const std::string before = shape(e);
        EXPECT_FALSE(e.expandPowerOfSum()) << text;
        // Works on the same tree as the check above, which is sound only because a refused
        // expansion must leave the tree as it was; the shape comparison below covers both calls.
        EXPECT_FALSE(e.expandIntegerPower(MExpression::PassSimplify)) << text;
        EXPECT_EQ(shape(e), before) << text;
        // Simplification may still rewrite the tree, so only its validity is required here, and
        // its running time counts towards the limit.
        e.applyCommand(MExpression::CommandSimplify);
        EXPECT_TRUE(e.isValid()) << text;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(PowerExpansionBounds, MultinomialVisitsEveryMultisetOnce)
{
    // C(14, 12) = 91 distinct monomials of degree 12 in three variables.
    MExpression e("(x+y+z)^12");
    ASSERT_TRUE(e.expandPowerOfSum());
    ASSERT_EQ(e.kind(), ExpressionSum);
    EXPECT_EQ(e.childCount(), 91);

    // An exponent of 1 has nothing to expand, 2pi is no integer, and 13 is one above the 12
    // accepted just before.
    MExpression notTouched[] = {MExpression("(a+b)^1"), MExpression("(a+b)^(2pi)"), MExpression("(a+b)^13")};
    for (MExpression& power : notTouched)
        EXPECT_FALSE(power.expandPowerOfSum()) << shape(power);

    MSimplifyOptions options;
    options.expandPowers = 0;
    MExpression kept("(a+b)^2");
    EXPECT_FALSE(kept.expandPowerOfSum(&options));
}

// Powers of sums above the multinomial's exponents are multiplied out as
// long as the expansion stays within the summand bound, whatever the
// exponent; beyond it they stay powers.
TEST(PowerExpansionBounds, SumsExpandUpToTheSummandBoundNotAnExponentBound)
{
    // A power n of a sum of k terms gives C(n + k - 1, k - 1) summands. Two terms give n + 1, so
    // exponent 255 yields exactly 256; three terms with exponent 13 give C(15, 2) = 105.
    const struct
    {
        const char* input;
        int summands; // of the expansion; 0 when the power stays
    } cases[] = {
        {"(x+1)^13", 14},
        {"(x-1)^17", 18},
        {"(2x-3)^15", 16},
        {"(x+y)^20", 21},
        {"(x+1)^40", 41},
        {"(x+y+z)^13", 105},
        {"(x+y+z)^21", 253}, // C(23, 2), the largest within 256
        {"(2x-3y+z)^15", 136},
        {"(x+1)^255", 256},
        {"(x+y+z)^22", 0},   // C(24, 2) = 276
        {"(x+1)^256", 0},    // 257 summands
        {"(a+b+c+d+f+g)^13", 0},
    };
    // Where the summands of the expansion do not cancel each other away, so
    // the doubles of the two sides can agree closely.
    static constexpr double kPoints[][3] = {{4.5, 0.6, 0.25}, {7.0, -0.4, 0.8}, {10.0, 0.3, -0.55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Kept unsimplified as the reference for both the shape and the values; only the copy e is
        // changed.
        const MExpression power(c.input);
        MExpression e(power);
        e.applyCommand(MExpression::CommandSimplify);
        ASSERT_TRUE(e.isValid());
        // A power over the bound must come back with its shape unchanged, and there is then no
        // expansion to count or evaluate.
        if (c.summands == 0) {
            EXPECT_EQ(shape(e), shape(power));
            continue;
        }
        ASSERT_EQ(e.kind(), ExpressionSum) << typedTextOf(e).substr(0, 80);
        EXPECT_EQ(e.childCount(), c.summands);
        for (const auto& point : kPoints) {
            const MExpression::VariableValue values[] = {{'x', point[0]}, {'y', point[1]}, {'z', point[2]}};
            double expected = 0.0;
            double actual = 0.0;
            ASSERT_TRUE(power.evaluateWith(&expected, values));
            ASSERT_TRUE(e.evaluateWith(&actual, values));
            // The tolerance has to grow with the value: (x+1)^255 at x = 10 is 11^255, above
            // 10^265, where an absolute limit of 1e-9 could not be met by doubles.
            EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << "x = " << point[0];
        }
    }
}

// --- Whole simplification ----------------------------------------------------------------------

struct GoldenCase
{
    const char* input;
    const char* expected;
};

class PowerSimplification : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(PowerSimplification, GivesTheExpectedTextAndKeepsTheValue)
{
    const GoldenCase& c = GetParam();
    const MExpression original(c.input);
    MExpression e(original);
    e.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(typedTextOf(e), c.expected) << c.input;
    // The rows for 0^0 and 0^(-1) end as an error text and have no value to compare, so they are
    // judged by their text alone.
    if (e.isValid()) {
        EXPECT_TRUE(sameValues(original, e)) << c.input << " -> " << typedTextOf(e);
    }
}

// Small integer powers print as repeated letters, so x cubed reads xxx. (2/x)^(-2) passes through
// several steps, being turned over to (x/2)^2 and written as xx / 4, while 2^100 stays a power, as
// in the step table.
INSTANTIATE_TEST_SUITE_P(
    Table, PowerSimplification,
    ::testing::Values(GoldenCase{"(x+1)^3", "xxx + 3xx + 3x + 1"}, GoldenCase{"(x+y)^2", "xx + 2xy + yy"},
                      GoldenCase{"2^3", "8"}, GoldenCase{"2^(-1)", "1 / 2"}, GoldenCase{"(2x)^3", "8xxx"},
                      GoldenCase{"x^(1/2)", "root(2, x)"}, GoldenCase{"x^(2/3)", "root(3, xx)"},
                      GoldenCase{"(x^2)^(1/2)", "abs(x)"}, GoldenCase{"((x+1)^(1/2))^2", "x + 1"},
                      GoldenCase{"root(4,x)^2", "root(2, x)"}, GoldenCase{"abs(x)^4", "xxxx"},
                      GoldenCase{"(2/x)^(-2)", "xx / 4"}, GoldenCase{"2.5^2", "6.25"},
                      GoldenCase{"2^(log(2,x))", "x"}, GoldenCase{"0^0", "# Illegal expression-Error 86 # "},
                      GoldenCase{"0^(-1)", "# Illegal expression-Error 86 # "}, GoldenCase{"2^100", "2 ^ 100"}));

// --- Distribution over terms and deep expansion ------------------------------------------------

TEST(PowerOfTerm, DistributedOnlyWhenTheOptionsAsk)
{
    // Without options the rule is off and the tree must stay whole.
    MExpression untouched("(3xy)^n");
    EXPECT_FALSE(untouched.distributePowerOverTerm(kNoPass));
    EXPECT_EQ(shape(untouched), "pow(3xy,n)");

    MSimplifyOptions options;
    options.powerOfTermRule = 1;
    // A term of one factor leaves nothing to distribute, even with the rule switched on.
    MExpression single("x^n");
    EXPECT_FALSE(single.distributePowerOverTerm(kNoPass, &options));
    // x^(6·(1/2)) would lose the sign that |x|^3 keeps.
    MExpression evenPower(MExpression(MTerm("xxxxxx")) ^ MExpression("1/2"));
    // At x = -1.3 the root of x^6 is 2.197, but x^3 is -2.197, so the rule has to refuse.
    EXPECT_FALSE(evenPower.distributePowerOverTerm(kNoPass, &options));

    const MExpression original("(3xy)^2");
    MExpression distributed(original);
    EXPECT_TRUE(distributed.distributePowerOverTerm(kNoPass, &options));
    EXPECT_EQ(distributed.kind(), ExpressionProduct);
    // The factors may come out in any form, so only the kind and the values are fixed, not the
    // shape.
    EXPECT_TRUE(sameValues(original, distributed)) << shape(distributed);
}

TEST(ExpandIntegerPowersDeep, EveryPowerBecomesItsFactors)
{
    const MExpression original("(x+1)^2 (y-1)^3");
    MExpression e(original);
    e.expandIntegerPowersDeep();
    ASSERT_EQ(e.kind(), ExpressionProduct) << shape(e);
    // Two factors x+1 and three factors y-1 lie side by side in one flat product, hence 2 + 3 = 5
    // children.
    EXPECT_EQ(e.childCount(), 5) << shape(e);
    EXPECT_TRUE(sameValues(original, e)) << shape(e);

    MExpression absolute("abs(x)^2");
    absolute.expandIntegerPowersDeep();
    // The square of an absolute value is left alone, just as expandIntegerPower refuses it in the
    // step table.
    EXPECT_EQ(shape(absolute), "pow(abs(x),2)");
}

} // namespace
