/*
 * Draws random lines, multiples of pi and critical points from the calculus builders and checks
 * the results mostly by evaluating them, not by comparing their text. Case tables hold the inputs
 * as strings, which become MExpression objects inside the tests. Random draws are repeated over
 * many seeds and, where the possible results are few, gathered and compared with the full set.
 */
#include "catalog/SmallCalculusBuilders.h"

#include "catalog/NumericTests.h"
#include "math/display/MSolutionSet.h"
#include "support/CalculusBuilderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// The slopes come from subtracting two evaluated doubles, so they are matched within 1e-12 instead
// of exactly.
bool isLinePieceSlope(double slope)
{
    for (double allowed : {-2.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.0}) {
        if (std::fabs(slope - allowed) < 1e-12)
            return true;
    }
    return false;
}

struct PiecesCase
{
    const char* breakpoint;
    const char* crossing;
};

// Equal points give a kink; others, even 1/2 apart, a visible jump.
const PiecesCase kPiecesCases[] = {
    {"1", "1"}, {"-2", "-2"}, {"1/2", "1/2"}, {"0", "2"}, {"2", "-1"}, {"1/2", "0"}, {"-3", "-5/2"},
};

TEST(SmallCalculusBuildersTest, LinearPiecesMeetAtTheCrossingAndJumpAtTheBreakpoint)
{
    for (const PiecesCase& c : kPiecesCases) {
        SCOPED_TRACE(::testing::Message() << "breakpoint " << c.breakpoint << ", crossing " << c.crossing);
        const MExpression breakpoint(c.breakpoint);
        const MExpression crossing(c.crossing);
        const double b = constantValue(breakpoint);
        const double t = constantValue(crossing);
        // An ASSERT inside the lambda leaves only the lambda, so a failed draw ends that one call
        // and not the loop over the cases.
        forSeeds(150, [&](int) {
            MExpression first;
            MExpression second;
            ASSERT_TRUE(randomLinearPieces(variableX(), breakpoint, crossing, first, second));
            EXPECT_FALSE(first == second);
            const double meeting = definedValueAt(first, t);
            EXPECT_NEAR(definedValueAt(second, t), meeting, 1e-9);
            EXPECT_EQ(meeting, std::round(meeting));
            EXPECT_LE(std::fabs(meeting), 3.0);
            // On a straight line the rise over a step of 1 is the slope, so two evaluations are
            // enough; the degree check below rules out a curve that happens to fit.
            const double slope1 = definedValueAt(first, t + 1) - meeting;
            const double slope2 = definedValueAt(second, t + 1) - meeting;
            EXPECT_TRUE(isLinePieceSlope(slope1)) << slope1;
            EXPECT_TRUE(isLinePieceSlope(slope2)) << slope2;
            EXPECT_LE(std::max(first.degree(), second.degree()), 1);
            if (b != t) {
                // 2 and -2 would jump by 4 but read as the same height.
                EXPECT_GE(std::fabs(std::fabs(definedValueAt(first, b)) - std::fabs(definedValueAt(second, b))), 0.9)
                    << textOf(first) << " | " << textOf(second);
            }
        });
    }
}

struct RangeCase
{
    const char* low;
    const char* high;
    std::vector<const char*> reachable; // every value that may come out
};

// The bounds are inclusive, and the multiples stop at pi: from 5pi/6 to 4 only 5pi/6 and pi
// qualify, although 7pi/6 (about 3.665) is below 4 too.
const RangeCase kRanges[] = {
    {"0", "pi", {"0", "pi/6", "pi/4", "pi/3", "pi/2", "2pi/3", "3pi/4", "5pi/6", "pi"}},
    {"-pi/4", "pi/4", {"-pi/4", "-pi/6", "0", "pi/6", "pi/4"}},
    {"5pi/6", "4", {"5pi/6", "pi"}},
    // A bound without a value rejects nothing on its side.
    {"3pi/4", "y", {"3pi/4", "5pi/6", "pi"}},
    {"y", "-3pi/4", {"-pi", "-5pi/6", "-3pi/4"}},
};

std::set<long> piMultipleKeys(const std::vector<const char*>& texts)
{
    std::set<long> keys;
    // Rounding to millionths turns doubles into integers that compare exactly: pi/6 becomes
    // 523599. Neighbouring multiples are at least pi/12 apart, so two of them cannot share a key.
    for (const char* text : texts)
        keys.insert(std::lround(constantValue(MExpression(text)) * 1e6));
    return keys;
}

TEST(SmallCalculusBuildersTest, PiMultiplesInRangeReachEveryMultipleBetweenTheBounds)
{
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(::testing::Message() << "[" << c.low << ", " << c.high << "]");
        const std::set<long> expected = piMultipleKeys(c.reachable);
        std::set<long> seen;
        forSeeds(300, [&](int) {
            MExpression value;
            ASSERT_TRUE(randomPiMultipleInRange(MExpression(c.low), MExpression(c.high), value));
            const long key = std::lround(constantValue(value) * 1e6);
            EXPECT_TRUE(expected.count(key)) << textOf(value);
            seen.insert(key);
        });
        // The check inside the lambda rejects strays; this one also fails when a reachable value
        // never came up in the 300 draws.
        EXPECT_EQ(seen, expected);
    }
}

TEST(SmallCalculusBuildersTest, PiMultipleIntervalsHaveTheSmallerEndFirst)
{
    const std::set<long> allowed = piMultipleKeys({"-pi/4", "-pi/6", "0", "pi/6", "pi/4"});
    std::set<std::pair<long, long>> seen;
    forSeeds(300, [&](int) {
        MExpression left;
        MExpression right;
        ASSERT_TRUE(randomPiMultipleInterval(MExpression("-pi/4"), MExpression("pi/4"), left, right));
        const long l = std::lround(constantValue(left) * 1e6);
        const long r = std::lround(constantValue(right) * 1e6);
        // Strictly less, so an interval shrunk to one point fails. Five values allow 5 * 4 / 2 =
        // 10 ordered pairs.
        EXPECT_LT(l, r);
        EXPECT_TRUE(allowed.count(l) && allowed.count(r)) << textOf(left) << ", " << textOf(right);
        seen.insert({l, r});
    });
    EXPECT_EQ(seen.size(), 10u); // every pair of the five values
}

TEST(SmallCalculusBuildersTest, PiMultipleDrawsGiveUpWhenTheBoundsLeaveNoChoice)
{
    threadSrand(7);
    MExpression value;
    EXPECT_FALSE(randomPiMultipleInRange(MExpression("pi"), MExpression("0"), value));
    EXPECT_FALSE(value.isValid());
    MExpression left;
    MExpression right;
    // Only 0 lies between 0 and 1/2, because pi/6 is about 0.5236, and an interval needs two
    // different ends. On failure both outputs stay invalid, as they started.
    EXPECT_FALSE(randomPiMultipleInterval(MExpression("0"), MExpression("1/2"), left, right));
    EXPECT_FALSE(left.isValid());
    EXPECT_FALSE(right.isValid());
}

struct CandidateCase
{
    const char* derivative;
    std::vector<double> candidates;
    std::vector<double> zeros;
    std::vector<double> asymptotes;
};

// The first list is the sorted union of the others. 1/(x-1)^2-1 is zero where (x-1)^2 is 1, at 0
// and 2, and has its asymptote at 1, giving 0, 1, 2. The double zero at 1 in the last row is
// listed once.
const CandidateCase kCandidates[] = {
    {"3x^2-3", {-1, 1}, {-1, 1}, {}},
    {"x^2+1", {}, {}, {}},
    {"(x^2-1)/x^2", {-1, 0, 1}, {-1, 1}, {0}},
    {"1/(x-1)^2-1", {0, 1, 2}, {0, 2}, {1}},
    {"(x-1)^2*(x+3)", {-3, 1}, {-3, 1}, {}},
};

std::vector<double> candidateValues(const MSolutionSet& set)
{
    std::vector<double> values;
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        set.solutionAt(i, value);
        values.push_back(constantValue(value));
    }
    return values;
}

TEST(SmallCalculusBuildersTest, CriticalPointCandidatesMergeZerosHolesAndAsymptotesInOrder)
{
    for (const CandidateCase& c : kCandidates) {
        SCOPED_TRACE(c.derivative);
        MSolutionSet candidates;
        MSolutionSet zeros;
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(criticalPointCandidates(MExpression(c.derivative), candidates, zeros, holes, asymptotes));
        EXPECT_EQ(candidateValues(candidates), c.candidates);
        EXPECT_EQ(candidateValues(zeros), c.zeros);
        EXPECT_EQ(candidateValues(asymptotes), c.asymptotes);
    }
}

TEST(SmallCalculusBuildersTest, RootOfFunctionWrapsTheFunctionUnsimplified)
{
    for (int index : {2, 3}) {
        MExpression f("x^2+2x");
        const MExpression before(f);
        takeRootOfFunction(f, index);
        ASSERT_EQ(f.kind(), ExpressionRoot);
        EXPECT_TRUE(f.child(0)->equalsInteger(index));
        EXPECT_TRUE(MExpression::isSameTree(*f.child(1), before));
        // At x = 2 the function is 4 + 4 = 8, so the square root gives about 2.828 and the cube
        // root 2.
        EXPECT_NEAR(definedValueAt(f, 2.0), std::pow(8.0, 1.0 / index), 1e-12);
    }
}

} // namespace
