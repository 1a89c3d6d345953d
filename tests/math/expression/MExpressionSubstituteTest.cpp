/*
 * Exercises operations that rewrite an expression tree in place or into an output: substitution,
 * translation, rounding, random nudges and sign flips, degree signs, splitting and small builders.
 * Most checks compare the text that shape() gives for the result, and numeric evaluation backs
 * this up where the form alone does not settle the value. The random operations draw from a
 * per-thread generator, so a test that depends on particular draws seeds it just before the call,
 * and some tests count the draws through threadRandDrawCount(). Trees are often marked simplified
 * beforehand, because a later check for StateNotSimplified would otherwise prove nothing about the
 * operation.
 */
#include "ExpressionTestTrees.h"

#include "core/NumericUtilities.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using trees::node;
using trees::num;
using trees::shape;
using trees::var;

// A failed evaluation is reported without stopping the test, and the caller then gets whatever
// evaluate() left in value, which starts at 0. Constants need no variable, hence the default
// arguments.
double evaluatedAt(const MExpression& e, int variable = 0, double at = 0.0)
{
    double value = 0.0;
    EXPECT_TRUE(e.evaluate(&value, variable, at)) << shape(e);
    return value;
}

// Every node of the tree, depth first.
void forEachNode(const MExpression& e, const std::function<void(const MExpression&)>& visit)
{
    visit(e);
    for (int i = 0; i < e.childCount(); ++i)
        forEachNode(*e.child(i), visit);
}

bool allUnsimplified(const MExpression& e)
{
    // The walk does not stop at the first simplified node; one such node at whatever depth makes
    // the result false for good.
    bool all = true;
    forEachNode(e, [&](const MExpression& n) { all = all && n.simplifyState() == StateNotSimplified; });
    return all;
}

// The same kinds, child counts and variable parts everywhere: only
// coefficients may differ.
bool sameSkeleton(const MExpression& a, const MExpression& b)
{
    // Comparing the child counts here is what allows the loop below to index both trees with the
    // count of a.
    if (a.kind() != b.kind() || a.childCount() != b.childCount())
        return false;
    // A coefficient nudged to 0 takes its variables with it.
    if (a.kind() == ExpressionTerm && !a.term().coefficient().isZero() && !b.term().coefficient().isZero()
        && a.term().variablePart(0, 0) != b.term().variablePart(0, 0))
        return false;
    for (int i = 0; i < a.childCount(); ++i) {
        if (!sameSkeleton(*a.child(i), *b.child(i)))
            return false;
    }
    return true;
}

std::string perturbedShape(const char* text, uint32_t seed)
{
    // Seeding comes first, so the result depends on text and seed alone. The arguments of
    // perturbNumbers are the spread (5), the chance in percent (100), the non-negative flag and
    // the flag that keeps logarithm bases.
    threadSrand(seed);
    MExpression e(text);
    e.perturbNumbers(5, 100, false, false);
    return shape(e);
}

// --- Substitution and shifting -----------------------------------------------------------------

TEST(ExpressionSubstituteTest, SubstituteANegativePowerKeepsItsExponent)
{
    // The unit flag decides what happens to a coefficient of 1: with true it is dropped, with
    // false it stays as a factor in front of the power.
    const struct
    {
        bool unitFlag;
        const char* expected;
    } cases[] = {
        {true, "pow(sum(y,1),-2)"},
        {false, "prod(1,pow(sum(y,1),-2))"},
    };
    for (const auto& c : cases) {
        // x^-2 with x := y+1 -> (y+1)^-2
        MExpression e{MTerm(MNumber(1), MVariablePower('x', -2))};
        e.substitute('x', MExpression("y+1"), c.unitFlag);
        EXPECT_EQ(shape(e), c.expected);
        // At y = 1 both shapes give (1 + 1)^-2 = 0.25, so the flag changes the form and not the
        // value.
        EXPECT_NEAR(evaluatedAt(e, 'y', 1.0), 0.25, 1e-12);
    }
}

TEST(ExpressionSubstituteTest, SubstituteKeepsTheCodesOfUnchangedTerms)
{
    // The tree is sum(x,-3) and the replacement touches child 0 alone. The result stays sum(2,-3)
    // and is not folded to -1, so child 1 can still be inspected for its display code.
    MExpression e = markedSimplified("x-3");
    e.setDisplayCodeTree(NegativeParentheses);
    e.substitute('x', MExpression(2), true);
    EXPECT_EQ(shape(e), "sum(2,-3)");
    EXPECT_EQ(e.child(1)->negativeStyle(), NegativeParentheses);
    // The reset covers the untouched -3 as well as the replaced term and the sum itself.
    EXPECT_TRUE(allUnsimplified(e));
}

TEST(ExpressionSubstituteTest, SubstituteSoleVariable)
{
    // With two variables there is no sole one and the output becomes 0. With none, as in 5+pi, the
    // expression is copied unchanged. The symbol pi does not count as a variable, so in 3pi+2y it
    // is y that is replaced.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"x+y", "0"},
        {"5+pi", "sum(5,PI)"},
        // Without the unit flag: 1·(t+1)^2.
        {"xx+1", "sum(prod(1,pow(sum(t,1),2)),1)"},
        {"3pi+2y", "sum(3PI,prod(2,sum(t,1)))"},
    };
    const MExpression replacement("t+1");
    for (const auto& c : cases) {
        const MExpression e(c.text);
        // The output starts as q, so a call that wrote nothing would be noticed.
        MExpression out("q");
        EXPECT_EQ(&e.substituteSoleVariable(out, replacement), &out);
        EXPECT_EQ(shape(out), c.expected) << c.text;
        EXPECT_EQ(shape(e), shape(MExpression(c.text))) << "the source stays";
    }
    // The output may be the source itself.
    MExpression self("2z");
    // Here the call writes to the tree it reads from, so the 2 and the position of z must still be
    // known when the result is stored.
    self.substituteSoleVariable(self, MExpression("w"));
    EXPECT_EQ(shape(self), "prod(2,w)");
}

TEST(ExpressionSubstituteTest, Translated)
{
    // A shift replaces x by the sum of x and -h, then adds k as a last summand. For h = 3 and k =
    // -2, xx becomes (x-3)^2 - 2. A zero shift leaves the variable bare and a zero k adds no
    // summand, so the second row returns plain xx.
    const struct
    {
        const char* text;
        int h;
        int k;
        const char* expected;
        double at; // a value of x to compare f(x - h) + k at
    } cases[] = {
        {"xx", 3, -2, "sum(prod(1,pow(sum(x,-3),2)),-2)", 5.0},
        {"xx", 0, 0, "xx", 4.0},
        {"2x+1", -4, 0, "sum(prod(2,sum(x,4)),1)", 1.5},
        {"sin(t)", 30, 1, "sum(sin(prod(1,sum(t,-30))),1)", 60.0},
    };
    for (const auto& c : cases) {
        const MExpression f(c.text);
        MExpression out;
        f.translated(out, c.h, c.k);
        EXPECT_EQ(shape(out), c.expected) << c.text;
        // The variable is taken from the source, since the last row uses t and not x.
        const int variable = f.soleVariable();
        // The numeric check follows the definition f(x - h) + k. In the first row at x = 5 the
        // output gives (5-3)^2 - 2 = 2, and f(2) + (-2) is 4 - 2 = 2.
        EXPECT_NEAR(evaluatedAt(out, variable, c.at), evaluatedAt(f, variable, c.at - c.h) + c.k, 1e-9) << c.text;
    }
    // Without one variable only k applies.
    MExpression out;
    // The shift of 5 is ignored, and the copied sum stays nested under the new one instead of
    // being spliced into it. Its nodes must lose the simplified mark they had in the source.
    markedSimplified("x+y").translated(out, 5, 1);
    EXPECT_EQ(shape(out), "sum(sum(x,y),1)");
    EXPECT_TRUE(allUnsimplified(*out.child(0)));
}

// --- Rounding ---------------------------------------------------------------------------------

TEST(ExpressionSubstituteTest, RoundToDecimal)
{
    // The parts value is the number of steps per unit, so 100 rounds to two decimals. Halves go
    // away from zero on both sides: 1/8 is 12.5 hundredths and becomes 0.13, and -1/8 becomes
    // -0.13.
    const struct
    {
        const char* text;
        int parts;
        double expected;
    } cases[] = {
        {"2/3", 100, 0.67}, {"-2/3", 100, -0.67}, {"1/8", 100, 0.13}, {"-1/8", 100, -0.13},
        {"sqrt(2)", 10000, 1.4142}, {"2.96", 10, 3.0}, {"pi", 10, 3.1},
    };
    for (const auto& c : cases) {
        MExpression e(c.text);
        e.setDisplayCodeTree(NegativeParentheses);
        ASSERT_TRUE(e.roundToDecimal(c.parts)) << c.text;
        // Quotients and roots collapse into one childless term that holds the rounded number.
        EXPECT_EQ(e.kind(), ExpressionTerm) << c.text;
        EXPECT_EQ(e.childCount(), 0) << c.text;
        EXPECT_EQ(e.simplifyState(), StateSimplified) << c.text;
        EXPECT_EQ(e.negativeStyle(), NegativeParentheses) << "display codes stay";
        EXPECT_DOUBLE_EQ(double(e.term().coefficient()), c.expected) << c.text;
    }
    // A whole result is an integer.
    MExpression whole("2.96");
    whole.roundToDecimal(10);
    // 2.96 in tenths is 29.6, which rounds to 30 and gives 3; the kind must then be Integer and
    // not a decimal that happens to equal 3.
    EXPECT_EQ(whole.term().coefficient().kind(), MNumber::Integer);

    // Expressions without a real constant value make the call return false, and the tree must then
    // be exactly as it was.
    for (const char* text : {"x", "1/0", "sqrt(-1)+x"}) {
        MExpression e(text);
        const std::string before = shape(e);
        EXPECT_FALSE(e.roundToDecimal(100)) << text;
        EXPECT_EQ(shape(e), before) << text;
    }
}

// --- Perturbation -----------------------------------------------------------------------------

TEST(ExpressionSubstituteTest, PerturbationIsReproducibleAndKeepsTheShape)
{
    const char* const text = "3xx+5x/(x-2)-7+2.5y+sin(4x)";
    const MExpression original(text);
    std::set<std::string> results;
    constexpr uint32_t kSeeds = 20;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const std::string first = perturbedShape(text, seed);
        EXPECT_EQ(perturbedShape(text, seed), first) << "seed " << seed;
        // The seed is set again because the earlier runs have used up draws; this run starts from
        // a marked tree to check the structure and the reset of the marks.
        threadSrand(seed);
        MExpression e = markedSimplified(text);
        e.perturbNumbers(5, 100, false, false);
        EXPECT_TRUE(sameSkeleton(e, original)) << shape(e);
        EXPECT_TRUE(allUnsimplified(e));
        results.insert(first);
    }
    // Twenty seeds must give at least 18 distinct shapes, so up to two coincidences are tolerated.
    EXPECT_GE(results.size(), kSeeds - 2) << "different seeds, different nudges";
}

TEST(ExpressionSubstituteTest, PerturbationDrawsOncePerTermAndOncePerNudge)
{
    // A visited term takes one draw to decide whether it is nudged and, if so, one more for the
    // amount. The three terms of 3xx+5x-7 thus cost 6 draws at chance 100 and 3 at chance 0. In
    // (x+1)^2 the two terms of the base cost 4. Changing the number of draws would shift the
    // results of all later draws for the same seed.
    const struct
    {
        const char* text;
        int spread;
        int chance;
        uint64_t draws;
    } cases[] = {
        {"3xx+5x-7", 5, 100, 6},
        {"3xx+5x-7", 5, 0, 3},
        // Spread 0: a range of one value takes no draw.
        {"3xx+5x-7", 0, 100, 3},
        // The exponent's term is not visited.
        {"(x+1)^2", 5, 100, 4},
        // Nor the root's index.
        {"root(3,x+2)", 5, 100, 4},
    };
    for (const auto& c : cases) {
        threadSrand(7);
        MExpression e(c.text);
        // The counter is read after parsing and compared as a difference, so neither earlier tests
        // nor the parser affect the count.
        const uint64_t before = threadRandDrawCount();
        e.perturbNumbers(c.spread, c.chance, false, false);
        EXPECT_EQ(threadRandDrawCount() - before, c.draws) << c.text;
    }
}

TEST(ExpressionSubstituteTest, PerturbationWithoutEffect)
{
    for (const char* text : {"3xx+5x-7", "2.5x-1.25", "(x+2)/4"}) {
        const MExpression original(text);
        MExpression unlucky = markedSimplified(text);
        // At chance 0 no number changes, yet the marks are still cleared throughout the tree.
        unlucky.perturbNumbers(5, 0, false, false);
        EXPECT_EQ(shape(unlucky), shape(original)) << text;
        EXPECT_TRUE(allUnsimplified(unlucky)) << text;

        MExpression still(text);
        // At spread 0 the nudge does take place but adds nothing. The skeleton and the value at x
        // = 3 are compared here, not the exact shape.
        still.perturbNumbers(0, 100, false, false);
        EXPECT_TRUE(sameSkeleton(still, original)) << text;
        EXPECT_NEAR(evaluatedAt(still, 'x', 3.0), evaluatedAt(original, 'x', 3.0), 1e-12) << text;
    }
    // A nudged coefficient is real, even when nothing was added.
    MExpression imaginary{MNumber(3, 1)};
    imaginary.perturbNumbers(0, 100, false, false);
    EXPECT_FALSE(imaginary.hasImaginary());
    // The nudge drops the imaginary part and leaves the real 3.
    EXPECT_DOUBLE_EQ(evaluatedAt(imaginary), 3.0);
}

TEST(ExpressionSubstituteTest, PerturbationLeavesExponentsIndicesAndBases)
{
    constexpr uint32_t kSeeds = 60;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(seed);
        MExpression power = MExpression("x+1") ^ MExpression(5);
        // Child 0 is the index 3 and child 1 the radicand 1. A spread of 10 could take the
        // radicand down to -9, but it must not turn negative although the non-negative flag is
        // off.
        MExpression radical = MExpression::root(MExpression(3), MExpression(1));
        MExpression logarithm = MExpression::makeBinaryFunction(ExpressionLog, MExpression(2), MExpression(8));
        // The last argument keeps logarithm bases; it matters for the third call, where the base 2
        // must survive.
        power.perturbNumbers(10, 100, false, true);
        radical.perturbNumbers(10, 100, false, true);
        logarithm.perturbNumbers(10, 100, false, true);
        EXPECT_TRUE(power.child(1)->equalsInteger(5));
        EXPECT_TRUE(radical.child(0)->equalsInteger(3));
        EXPECT_FALSE(radical.child(1)->isNegativeConstant()) << shape(radical);
        EXPECT_TRUE(logarithm.child(0)->equalsInteger(2));

        // A limit's variable and a derivative's order and variable are no
        // numbers to nudge either.
        MExpression limit(*trees::own(node(ExpressionLimit, {var('x'), num(2), var('x', 1, 3)})));
        // The order is passed last but stored as child 0, while the variable ends up as child 2;
        // the checks below rely on these positions.
        MExpression derivative = MExpression::makeLeibniz(MExpression("4xx"), MExpression("x"), 2);
        limit.perturbNumbers(10, 100, false, false);
        derivative.perturbNumbers(10, 100, false, false);
        EXPECT_EQ(shape(*limit.child(0)), "x");
        EXPECT_TRUE(derivative.child(0)->equalsInteger(2)) << shape(derivative);
        EXPECT_EQ(shape(*derivative.child(2)), "x");
    }
    // Without keepLogBases the base moves in some draws.
    bool baseMoved = false;
    // The loop ends at the first seed that moves the base. A single draw may leave it at 2, so one
    // seed alone would not be enough.
    for (uint32_t seed = 1; seed <= kSeeds && !baseMoved; ++seed) {
        threadSrand(seed);
        MExpression logarithm = MExpression::makeBinaryFunction(ExpressionLog, MExpression(2), MExpression(8));
        logarithm.perturbNumbers(10, 100, false, false);
        baseMoved = !logarithm.child(0)->equalsInteger(2);
    }
    EXPECT_TRUE(baseMoved);
}

TEST(ExpressionSubstituteTest, PerturbationStepsAndSigns)
{
    // Many seeds are needed because the test expects both ends of the range to be reached, not
    // merely respected.
    constexpr uint32_t kSeeds = 200;
    double low = 1e9;
    double high = -1e9;
    bool tenths = false;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        threadSrand(seed);
        MExpression whole(-3);
        // With a spread of 1, -3 becomes -4, -3 or -2, and the non-negative flag turns these into
        // 4, 3 or 2. The sign is removed after the nudge, so the bounds are 2 and 4.
        whole.perturbNumbers(1, 100, true, false);
        EXPECT_GE(evaluatedAt(whole), 2.0) << "nonNegative: -3 ± 1 turned positive";
        EXPECT_LE(evaluatedAt(whole), 4.0);
        EXPECT_TRUE(isNearInteger(evaluatedAt(whole), 400)) << "integers move by whole steps";

        MExpression decimal("2.5");
        decimal.perturbNumbers(1, 100, false, false);
        const double v = evaluatedAt(decimal);
        low = std::min(low, v);
        high = std::max(high, v);
        // Doubling filters out whole and half values: 2.5 gives 5 and does not count, while 2.6
        // gives 5.2 and does. One such value is enough to show steps finer than a half.
        tenths = tenths || !isNearInteger(v * 2, 400);
    }
    // Both ends are inclusive: 2.5 - 1 and 2.5 + 1 must each turn up at least once.
    EXPECT_NEAR(low, 1.5, 1e-9);
    EXPECT_NEAR(high, 3.5, 1e-9);
    EXPECT_TRUE(tenths) << "decimals move by tenths";
}

TEST(ExpressionSubstituteTest, PerturbByPercentSpread)
{
    const struct
    {
        const char* text;
        double low;
        double high;
    } cases[] = {
        {"50", 45, 55}, // 10 % of 50
        {"5", 3, 7},    // 10 % is below the minimum 2
        {"x", -1, 3},   // no value: the minimum, around the coefficient 1
    };
    constexpr uint32_t kSeeds = 200;
    for (const auto& c : cases) {
        double low = 1e9;
        double high = -1e9;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            threadSrand(seed);
            MExpression e(c.text);
            // The arguments start with the percentage, the minimum spread and the chance. For 50
            // the spread is 10 % = 5, for 5 it would be 0.5 and is raised to 2.
            e.perturbByPercent(10, 2, 100, false);
            // The coefficient is read instead of the value, because x cannot be evaluated as a
            // constant.
            const double coefficient = double(e.term().coefficient());
            low = std::min(low, coefficient);
            high = std::max(high, coefficient);
        }
        // Exact equality demands that the extremes are hit within the 200 seeds and never passed.
        EXPECT_EQ(low, c.low) << c.text;
        EXPECT_EQ(high, c.high) << c.text;
    }
}

TEST(ExpressionSubstituteTest, RandomlyNegate)
{
    // Signs flip term by term. The exponent 3 keeps its sign, and in 3/(2x) numerator and
    // denominator both flip, so that quotient keeps its value while its shape changes.
    const struct
    {
        const char* text;
        int chance;
        const char* expected;
    } cases[] = {
        {"x+2", 100, "sum(-x,-2)"},
        {"x+2", 0, "sum(x,2)"},
        {"(x+1)^3", 100, "pow(sum(-x,-1),3)"},
        {"3/(2x)", 100, "quot(-3,-2x)"},
    };
    for (const auto& c : cases) {
        MExpression e = markedSimplified(c.text);
        e.randomlyNegate(c.chance);
        EXPECT_EQ(shape(e), c.expected) << c.text;
        // The top node loses its mark even at chance 0, when no sign has changed.
        EXPECT_EQ(e.simplifyState(), StateNotSimplified) << c.text;
    }
    // Nothing under a root is visited.
    MExpression radical = markedSimplified("sqrt(x+2)");
    const uint64_t before = threadRandDrawCount();
    // The counter must not move even at chance 100, so the root is skipped before a draw is made,
    // and the sum below it keeps its simplified mark.
    radical.randomlyNegate(100);
    EXPECT_EQ(shape(radical), "root(2,sum(x,2))");
    EXPECT_EQ(threadRandDrawCount(), before);
    EXPECT_EQ(radical.child(1)->simplifyState(), StateSimplified);
    // Reproducible for a seed.
    const auto negated = [](uint32_t seed) {
        threadSrand(seed);
        // Seven summands allow 2^7 = 128 sign patterns, so ten seeds should seldom coincide; the
        // check below tolerates two repeats.
        MExpression e("a+b+c+d+f+g+h");
        e.randomlyNegate(50);
        return shape(e);
    };
    EXPECT_EQ(negated(11), negated(11));
    std::set<std::string> results;
    for (uint32_t seed = 1; seed <= 10; ++seed)
        results.insert(negated(seed));
    EXPECT_GE(results.size(), 8u);
}

// --- Matrices ---------------------------------------------------------------------------------

// The entries of a matrix node, row by row, as their values at x = 2.
std::vector<double> matrixValues(const MExpression& e)
{
    std::vector<double> values;
    const MMatrix* matrix = e.matrix();
    EXPECT_NE(matrix, nullptr);
    // Google Test's ASSERT macros cannot be used in a function that returns a value, so the null
    // case is reported above and ends here with an empty list.
    if (!matrix)
        return values;
    // Rows and columns of a matrix count from 1.
    for (int row = 1; row <= matrix->rowCount(); ++row) {
        for (int column = 1; column <= matrix->columnCount(); ++column)
            values.push_back(evaluatedAt(*matrix->entry(row, column), 'x', 2.0));
    }
    return values;
}

TEST(ExpressionSubstituteTest, PerturbationNudgesEveryMatrixEntry)
{
    const struct
    {
        const char* text;
        int spread;
        int chance;
        bool nonNegative;
        uint64_t draws; // one chance draw per entry, one more per nudge
    } cases[] = {
        {"[[1, 2], [3, 4]]", 5, 100, false, 8},
        {"[[-3, 7, 2x]]", 2, 100, true, 6},
        {"[[1, 2], [3, 4]]", 5, 0, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MExpression original{MMatrix(c.text)};
        const std::vector<double> before = matrixValues(original);
        bool anyMoved = false;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            threadSrand(seed);
            // Each seed works on a fresh copy, which keeps the nudges from adding up and the
            // values in before valid as the reference.
            MExpression e = original;
            e.setSimplifyState(StateSimplified);
            const uint64_t drawsBefore = threadRandDrawCount();
            e.perturbNumbers(c.spread, c.chance, c.nonNegative, false);
            EXPECT_EQ(threadRandDrawCount() - drawsBefore, c.draws);
            ASSERT_EQ(e.kind(), ExpressionMatrix);
            EXPECT_EQ(e.simplifyState(), StateNotSimplified);
            const std::vector<double> after = matrixValues(e);
            // The sizes must agree before the loop indexes both lists.
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) {
                // At x = 2 a nudge of the coefficient of 2x moves the value twice as far.
                const double reach = 2.0 * c.spread;
                // Dropping a sign can move an entry further than the reach: with spread 2, -3 may
                // become -5 and then 5, a move of 8 against a reach of 4. With the flag set, only
                // the sign is therefore checked.
                if (c.nonNegative)
                    EXPECT_GE(after[i], 0.0) << "entry " << i;
                else
                    EXPECT_LE(std::abs(after[i] - before[i]), reach) << "entry " << i;
                anyMoved = anyMoved || after[i] != before[i];
            }
        }
        // Over the 20 seeds at least one entry must move when the chance is positive, and none may
        // move at chance 0.
        EXPECT_EQ(anyMoved, c.chance > 0);
    }
}

TEST(ExpressionSubstituteTest, RandomNegationFlipsMatrixEntries)
{
    // The entries 1, -2, x and 3 have the values 1, -2, 2 and 3 at x = 2. Chance 100 negates each
    // of them, and chance 0 leaves them alone but still costs four draws.
    const struct
    {
        int chance;
        std::vector<double> expected; // at x = 2
    } cases[] = {
        {100, {-1.0, 2.0, -2.0, -3.0}},
        {0, {1.0, -2.0, 2.0, 3.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        MExpression e{MMatrix("[[1, -2], [x, 3]]")};
        e.setSimplifyState(StateSimplified);
        const uint64_t before = threadRandDrawCount();
        e.randomlyNegate(c.chance);
        EXPECT_EQ(threadRandDrawCount() - before, 4u) << "one draw per entry";
        ASSERT_EQ(e.kind(), ExpressionMatrix);
        EXPECT_EQ(e.simplifyState(), StateNotSimplified);
        EXPECT_EQ(matrixValues(e), c.expected);
    }
}

// --- Degree signs -----------------------------------------------------------------------------

TEST(ExpressionSubstituteTest, RemoveDegreeSymbols)
{
    // The degree sign is stored as a symbol of the term with coefficient 30, so removing it must
    // leave the plain number 30.
    MExpression angle{MTerm(SymbolCodeDegrees, 1, 30)};
    MExpression e = MExpression::sin(angle) + MExpression("x");
    const MExpression plain = MExpression::sin(MExpression(30)) + MExpression("x");
    // The return value tells whether a sign was removed, which is why the second call below gives
    // false.
    EXPECT_TRUE(e.removeDegreeSymbols());
    EXPECT_EQ(shape(e), shape(plain));
    EXPECT_FALSE(e.layoutCached());
    EXPECT_FALSE(e.removeDegreeSymbols()) << "nothing left";

    // The inverse of addDegreeSigns.
    MExpression degrees("2+3/4");
    ASSERT_TRUE(degrees.addDegreeSigns());
    EXPECT_TRUE(degrees.removeDegreeSymbols());
    EXPECT_EQ(shape(degrees), "sum(2,quot(3,4))");
}

// --- Splitters and small builders ---------------------------------------------------------------

TEST(ExpressionSubstituteTest, Splitters)
{
    // A split always fills both outputs. Without a quotient the whole expression is the numerator
    // and the denominator is 1; without a power it is the base and the exponent is 1. Thus (x+1)^3
    // stays whole when split as a fraction.
    const struct
    {
        const char* text;
        bool power; // splitPower, else splitFraction
        const char* first;
        const char* second;
    } cases[] = {
        {"x/(x+1)", false, "x", "sum(x,1)"}, {"x", false, "x", "1"},
        {"(x+1)^3", false, "pow(sum(x,1),3)", "1"}, {"(x+1)^3", true, "sum(x,1)", "3"},
        {"x/2", true, "quot(x,2)", "1"},
    };
    for (const auto& c : cases) {
        const MExpression e(c.text);
        MExpression first("q");
        MExpression second("q");
        if (c.power)
            e.splitPower(first, second);
        else
            e.splitFraction(first, second);
        EXPECT_EQ(shape(first), c.first) << c.text;
        EXPECT_EQ(shape(second), c.second) << c.text;
    }
    // An output may be the node itself.
    MExpression self("a/b");
    MExpression denominator;
    // The first output overwrites the tree being split, so b has to be secured before a takes the
    // place of the quotient.
    self.splitFraction(self, denominator);
    EXPECT_EQ(shape(self), "a");
    EXPECT_EQ(shape(denominator), "b");
}

TEST(ExpressionSubstituteTest, SplitCoefficient)
{
    MExpression coefficient("q");
    MExpression rest("q");
    ASSERT_TRUE(MExpression("3xx").splitCoefficient(coefficient, rest));
    EXPECT_EQ(shape(coefficient), "3");
    EXPECT_EQ(shape(rest), "xx");

    // The term is -2·pi·x. Only the number -2 counts as the coefficient, so the rest is pi·x,
    // which is pi at x = 1.
    const MExpression withPi{MTerm(SymbolCodePi, 1, -2) * MTerm('x', 1)};
    ASSERT_TRUE(withPi.splitCoefficient(coefficient, rest));
    EXPECT_EQ(shape(coefficient), "-2");
    EXPECT_NEAR(evaluatedAt(rest, 'x', 1.0), M_PI, 1e-12) << "pi stays in the variable part";

    EXPECT_FALSE(MExpression("x+1").splitCoefficient(coefficient, rest));
    // A sum has no single coefficient, so the call returns false and the output still holds the -2
    // of the previous split.
    EXPECT_EQ(shape(coefficient), "-2") << "untouched";
}

TEST(ExpressionSubstituteTest, BuildersLeaveOutZerosAndOnes)
{
    const MExpression zero(0);
    const MExpression one(1);
    const MExpression x("x");
    const MExpression y("y");
    const MExpression sum("x+1");
    // The builders drop neutral operands and let a zero factor give 0, but do no arithmetic: 2 and
    // 3 give prod(2,3), not 6. The expected text is a std::string because one row computes it with
    // shape().
    const struct
    {
        MExpression built;
        std::string expected;
    } cases[] = {
        {MExpression::addNonZero(zero, zero), "0"},
        {MExpression::addNonZero(zero, x), "x"},
        {MExpression::addNonZero(y, zero), "y"},
        {MExpression::addNonZero(x, one), "sum(x,1)"},
        {MExpression::addThreeNonZero(zero, zero, zero), "0"},
        {MExpression::addThreeNonZero(zero, y, zero), "y"},
        {MExpression::addThreeNonZero(y, zero, x), "sum(y,x)"},
        {MExpression::addThreeNonZero(x, y, one), shape((x + y) + one)},
        {MExpression::multiplyNonOne(one, sum), "sum(x,1)"},
        {MExpression::multiplyNonOne(zero, x), "0"},
        {MExpression::multiplyNonOne(x, zero), "0"},
        {MExpression::multiplyNonOne(x, y), "prod(x,y)"},
        {MExpression::multiplyNonOne(one, one), "1"},
        {MExpression::multiplyNonOne(x, one), "x"},
        {MExpression::multiplyNonOne(MExpression(2), MExpression(3)), "prod(2,3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.built), c.expected);
    EXPECT_EQ(shape(x), "x") << "operands are copied";
}

TEST(ExpressionSubstituteTest, SwapKeepingSigns)
{
    // The magnitudes trade places while each position keeps its sign: 3 and -5 become 5 and -3,
    // and -1/2 and 4 become -4 and 1/2. A 0 takes over the sign of its partner, so 0 and -2 become
    // -2 and 0.
    const struct
    {
        const char* a;
        const char* b;
        double expectedA;
        double expectedB;
    } cases[] = {
        {"3", "-5", 5, -3},
        {"3", "5", 5, 3},
        {"-1/2", "4", -4, 0.5},
        {"0", "-2", -2, 0}, // 0 has no sign to keep
    };
    for (const auto& c : cases) {
        MExpression a(c.a);
        MExpression b(c.b);
        ASSERT_TRUE(a.swapKeepingSigns(b, MExpression::CommandSimplify)) << c.a << ", " << c.b;
        EXPECT_DOUBLE_EQ(evaluatedAt(a), c.expectedA) << c.a << ", " << c.b;
        EXPECT_DOUBLE_EQ(evaluatedAt(b), c.expectedB) << c.a << ", " << c.b;
    }
    MExpression constant(3);
    MExpression variable("x");
    // Both sides must be constants; otherwise the call returns false and changes neither operand.
    EXPECT_FALSE(constant.swapKeepingSigns(variable, MExpression::CommandSimplify));
    EXPECT_EQ(shape(constant), "3");
    EXPECT_EQ(shape(variable), "x");
}

TEST(ExpressionSubstituteTest, MarkUnsimplified)
{
    MExpression e(4);
    // A new constant counts as simplified but the cached layout has to be set by hand. The two
    // assertions below confirm both starting conditions, so that clearing them can be observed.
    e.setCachedExtent(MExtent());
    ASSERT_TRUE(e.layoutCached());
    ASSERT_EQ(e.simplifyState(), StateSimplified);
    e.markUnsimplified();
    EXPECT_EQ(e.simplifyState(), StateNotSimplified);
    EXPECT_FALSE(e.layoutCached());
}

} // namespace
