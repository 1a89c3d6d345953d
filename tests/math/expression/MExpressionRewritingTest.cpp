/*
 * Checks the rewrites that change an expression tree in place or write a new one: numerators and
 * reciprocals, moving and shuffling summands, trigonometric conversion, antiderivatives of powers,
 * exponent lookup and the test for constancy. Typed text pins the form of a result, and evaluation
 * at sample points shows that its value is right, so a rewrite that looks plausible but changes
 * the value fails too. The random rewrites are made repeatable by seeding first, through
 * threadSrand for the moves and the constancy samples and through the shared engines for the
 * shuffles. Where draws are counted, their number is part of the expected behaviour.
 */
#include "math/expression/MExpression.h"

#include "core/RandomHelpers.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A failed evaluation is recorded as a test failure with the tree's text, but the caller goes on
// with whatever value holds. ASSERT_TRUE cannot be used here, because it returns without a value.
double valueAt(const MExpression& e, double x)
{
    double value = 0.0;
    EXPECT_TRUE(e.evaluate(&value, 'x', x)) << typedTextOf(e);
    return value;
}

// --- Numerators and reciprocals ------------------------------------------------------------------

TEST(RewritingTest, KeepNumeratorAndReciprocal)
{
    // Only a quotient at the root is split. In 3*(x/2) the quotient lies inside a product, so the
    // whole product is the numerator and its reciprocal is 1 over all of it.
    const struct
    {
        const char* text;
        const char* numerator;
        const char* reciprocal;
    } cases[] = {
        {"(x+1)/x", "x + 1", "x / (x + 1)"},
        {"2/x", "2", "x / 2"},
        {"x+1", "x + 1", "1 / (x + 1)"},
        {"sin(x)", "sin(x)", "1 / sin(x)"},
        {"3*(x/2)", "3 (x / 2)", "1 / (3 (x / 2))"},
    };
    for (const auto& c : cases) {
        MExpression e(c.text);
        MExpression out;
        EXPECT_EQ(&e.reciprocal(out), &out);
        EXPECT_EQ(typedTextOf(out), c.reciprocal) << c.text;
        EXPECT_NEAR(valueAt(out, 0.7) * valueAt(e, 0.7), 1.0, 1e-12) << c.text;
        // This overwrites e, so it must come after the reciprocal and the value check, which both
        // need the whole expression.
        e.keepNumerator();
        EXPECT_EQ(typedTextOf(e), c.numerator) << c.text;
    }
}

// --- Moving terms across ----------------------------------------------------------------------------

// Left - right, which moving terms across must keep.
double differenceAt(const MExpression& left, const MExpression& right, double x)
{
    return valueAt(left, x) - valueAt(right, x);
}

TEST(RewritingTest, MoveTermsAcrossKeepsTheEquation)
{
    const char* sums[] = {"x - 3", "xx + 2x - 5 - sin(x)", "-2x/3 + x/4 + 7"};
    for (const char* text : sums) {
        // Different seeds move different subsets of the terms, and the equation has to hold for
        // whichever subset leaves.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            MExpression left(text);
            MExpression right("x");
            const uint64_t before = threadRandDrawCount();
            left.moveTermsAcross(right);
            // n - 1 index draws (the last index needs none) and n chances.
            const int n = MExpression(text).childCount();
            // For "x - 3", n is 2, so three draws are expected. The text is parsed again for n
            // before the counter is read here, so parsing must not draw either.
            EXPECT_EQ(threadRandDrawCount() - before, uint64_t(2 * n - 1)) << text;
            for (double x : {0.3, 2.5})
                EXPECT_NEAR(differenceAt(left, right, x), valueAt(MExpression(text), x) - x, 1e-9) << text;
        }
    }
}

// Each run gives both terms of x - 3 a chance to move, and the text left behind tells which ones
// went: "x" means -3 moved, "-3" means x moved, "0" means both did.
TEST(RewritingTest, MoveTermsAcrossFavoursNegativeTerms)
{
    constexpr int kRuns = 2000;
    int movedNegative = 0;
    int movedPositive = 0;
    int movedBoth = 0;
    for (int run = 0; run < kRuns; ++run) {
        threadSrand(uint32_t(run + 1));
        MExpression left("x - 3");
        // The right side starts as a default expression, which counts as 0, as the check for runs
        // without a move relies on.
        MExpression right;
        left.moveTermsAcross(right);
        // A moved term arrives times -1; the kept one stays as it was.
        const std::string kept = typedTextOf(left);
        const bool negativeMoved = kept == "x" || kept == "0";
        const bool positiveMoved = kept == "-3" || kept == "0";
        movedNegative += negativeMoved;
        movedPositive += positiveMoved;
        if (negativeMoved && positiveMoved) {
            ++movedBoth;
            EXPECT_TRUE(left.equalsInteger(0)) << typedTextOf(left);
        }
        if (!negativeMoved && !positiveMoved) {
            EXPECT_EQ(left.childCount(), 2) << kept;
            EXPECT_TRUE(right.equalsInteger(0)) << typedTextOf(right);
        }
        if (negativeMoved && !positiveMoved) {
            // The moved term replaces the 0 instead of being added to it, and the product with -1
            // is left as it stands, not worked out to 3.
            EXPECT_EQ(typedTextOf(right), "-1 * -3");
        }
    }
    // With 2000 runs the standard deviation of the share is sqrt(0.65 * 0.35 / 2000), about 0.011,
    // so 0.04 leaves nearly four deviations. The seeds are fixed, so the outcome is the same from
    // one test run to the next.
    EXPECT_NEAR(movedNegative / double(kRuns), 0.65, 0.04);
    EXPECT_NEAR(movedPositive / double(kRuns), 0.35, 0.04);
    EXPECT_GT(movedBoth, 0);
}

// A quotient at the root has no summands to move. It must also use no random numbers, or later
// draws from the same seed would shift.
TEST(RewritingTest, MoveTermsAcrossLeavesOtherNodesAlone)
{
    MExpression left("3x/2");
    MExpression right("y");
    const uint64_t before = threadRandDrawCount();
    left.moveTermsAcross(right);
    EXPECT_EQ(threadRandDrawCount(), before);
    EXPECT_EQ(typedTextOf(left), "3x / 2");
    EXPECT_EQ(typedTextOf(right), "y");
}

TEST(RewritingTest, ShuffleSumTermsPermutes)
{
    seedSharedRandomEnginesForTesting(11, 12);
    const MExpression original("x + 2y - 3 + sin(x) + zz");
    bool orderChanged = false;
    for (int run = 0; run < 20; ++run) {
        MExpression e(original);
        // The tree is marked first so that the check below can show that reordering keeps the
        // mark. A cached layout, in contrast, may not remain, since it would show the old order.
        e.setSimplifyStateTree(StateSimplified);
        ASSERT_TRUE(e.shuffleSumTerms());
        EXPECT_EQ(e.simplifyState(), StateSimplified);
        EXPECT_FALSE(e.layoutCached());
        ASSERT_EQ(e.childCount(), original.childCount());
        // The summands of the original differ from one another, so finding each of them among an
        // equal number of children proves a permutation, with nothing lost or doubled.
        for (int i = 0; i < original.childCount(); ++i) {
            EXPECT_TRUE(std::any_of(e.childArray().begin(), e.childArray().end(),
                                    [&](const MExpression* c) { return *c == *original.child(i); }));
        }
        // A single shuffle may happen to return the original order, so one change within the 20
        // runs is enough.
        orderChanged = orderChanged || !original.childrenEqual(e);
    }
    EXPECT_TRUE(orderChanged);

    MExpression product("2x");
    EXPECT_FALSE(product.shuffleSumTerms());
    EXPECT_EQ(typedTextOf(product), "2x");
}

TEST(RewritingTest, ShuffleTermsIsTheSumShuffle)
{
    const MExpression original("x^3 + 2x^2 - 5x + 7 + y");
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        MExpression expected(original);
        seedSharedRandomEnginesForTesting(1, seed);
        ASSERT_TRUE(expected.shuffleSumTerms());
        MExpression shuffled(original);
        // Seeding again with the same pair restarts the engines, so both calls see the same
        // numbers. Without it the second shuffle would go on from where the first stopped, and the
        // texts could differ.
        seedSharedRandomEnginesForTesting(1, seed);
        ASSERT_TRUE(shuffled.shuffleTerms());
        EXPECT_EQ(typedTextOf(shuffled), typedTextOf(expected)) << "seed " << seed;
    }
    MExpression product("2x");
    EXPECT_FALSE(product.shuffleTerms());
    EXPECT_EQ(typedTextOf(product), "2x");
}

// --- Sines and cosines ----------------------------------------------------------------------------

TEST(RewritingTest, TrigToSinCos)
{
    // The first row needs the rewrite at two levels, sec outside and tan inside. The last two rows
    // hold nothing to convert and must report no change.
    const struct
    {
        const char* text;
        bool changed;
        const char* expected;
    } cases[] = {
        {"sec(tan(x))", true, "1 / cos((sin(x) / cos(x)))"},
        {"cot(x)", true, "cos(x) / sin(x)"},
        {"csc(2x) + tan(x)", true, "(1 / sin(2x)) + (sin(x) / cos(x))"},
        {"sin(x)*cos(x)", false, "sin(x) * cos(x)"},
        {"x + 1", false, "x + 1"},
    };
    for (int unit : {AngleDegrees, AngleRadians}) {
        for (const auto& c : cases) {
            MExpression original(c.text);
            // The unit is set before the copy is made, so both trees read x alike; sin(37) differs
            // between degrees and radians.
            original.setDisplayCodeTree(unit);
            MExpression e(original);
            e.setSimplifyStateTree(StateSimplified);
            EXPECT_EQ(e.trigToSinCos(), c.changed) << c.text;
            // A rewritten tree has to lose its mark, or a later simplification would skip it. An
            // unchanged tree keeps it.
            EXPECT_EQ(e.simplifyState(), c.changed ? StateNotSimplified : StateSimplified) << c.text;
            // Values in the tree's own angle unit are kept.
            for (double x : {0.4, 1.1, 37.0})
                EXPECT_NEAR(valueAt(e, x), valueAt(original, x), 1e-9) << c.text << " unit " << unit;
            EXPECT_EQ(typedTextOf(e), c.expected);
        }
    }
}

// --- Antiderivatives of powers ---------------------------------------------------------------------

TEST(RewritingTest, IntegratePowers)
{
    // The exponent -1 needs its own rule, because raising it by one would mean dividing by 0; both
    // ways of writing 5/x give the logarithm. Other powers follow the usual rule: 4x^3 gives 4/4
    // x^4, and -6x gives -6/2 x^2.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"3xx + 2", "xxx + 2x"},
        {"5/x", "5 * log(e, abs(x))"},
        {"5x^(-1)", "5 * log(e, abs(x))"},
        {"4xxx - 6x", "xxxx - 3xx"},
        {"0", "0"},
        {"7", "7x"},
    };
    for (const auto& c : cases) {
        const MExpression f(c.text);
        // The output starts with unrelated content to show that it is replaced and not added to.
        MExpression antiderivative("junk");
        EXPECT_TRUE(f.integratePowers('x', antiderivative));
        EXPECT_EQ(typedTextOf(antiderivative), c.expected) << c.text;
        // The derivative, by central differences, gives f back.
        constexpr double h = 1e-5;
        // The negative point tests the absolute value inside the logarithm: at -2.3 the slope must
        // be 5 / -2.3, while log(x) alone has no real value there.
        for (double x : {0.6, 1.7, -2.3}) {
            const double slope = (valueAt(antiderivative, x + h) - valueAt(antiderivative, x - h)) / (2 * h);
            EXPECT_NEAR(slope, valueAt(f, x), 1e-5) << c.text << " at " << x;
        }
    }
    // Another letter.
    MExpression out;
    MExpression("tt").integratePowers('t', out);
    EXPECT_EQ(typedTextOf(out), "ttt / 3");
}

// Summands are considered from the end, and those without a variable power are passed over: "xx +
// 7" gives 2 from xx. The constant e does not count as a variable, so "eexx" gives the exponent of
// x and "e" alone gives nothing.
TEST(RewritingTest, LastExponentOf)
{
    const struct
    {
        const char* text;
        const char* expected; // "none": left unchanged
    } cases[] = {
        {"3xx", "2"},
        {"x^n", "n"},
        {"sin(x) + yyy", "3"},
        {"xx + (x+1)^5 + 2", "5"},
        {"xx + 7", "2"},
        {"5", "none"},
        {"e", "none"},
        {"eexx", "2"},
    };
    for (const auto& c : cases) {
        MExpression out("none");
        MExpression(c.text).lastExponentOf(out);
        EXPECT_EQ(typedTextOf(out), c.expected) << c.text;
    }
}

// --- Constant expressions ----------------------------------------------------------------------

TEST(RewritingTest, IsNumericallyConstant)
{
    // The first two rows contain x but do not depend on it: (xx - 1)/(x - 1) is x + 1, which
    // leaves 1 once x is subtracted.
    const struct
    {
        const char* text;
        bool constant;
    } cases[] = {
        {"sin(x)^2 + cos(x)^2", true},
        {"(xx - 1)/(x - 1) - x", true},
        {"5", true},
        {"e + PI", true},
        {"x", false},
        {"x + y", false},
        {"sin(x)", false},
    };
    // The sample points come from the thread's generator, so the seed fixes which points are
    // tried.
    threadSrand(7);
    for (const auto& c : cases)
        EXPECT_EQ(MExpression(c.text).isNumericallyConstant(), c.constant) << c.text;

    // Two variables: five sample draws, then no value.
    const uint64_t before = threadRandDrawCount();
    EXPECT_FALSE(MExpression("x + y").isNumericallyConstant());
    EXPECT_EQ(threadRandDrawCount() - before, 5u);
}

} // namespace
