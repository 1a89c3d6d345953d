#include "catalog/NumericTests.h"

#include "support/CalculusBuilderTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ComparisonCase
{
    const char* a;
    const char* b;
    bool greater;
    bool greaterOrEqual;
    bool less;
    bool lessOrEqual;
};

// Equal trees decide without evaluating; otherwise both sides need values.
const ComparisonCase kComparisons[] = {
    {"pi/4", "pi/3", false, false, true, true},
    {"pi/3", "pi/4", true, true, false, false},
    {"-pi", "-3", false, false, true, true},
    {"x", "1", false, false, false, false},
    {"1", "x", false, false, false, false},
    {"x", "x", false, true, false, true},
    {"1/0", "1/0", false, true, false, true},
    {"1/0", "2", false, false, false, false},
    {"sqrt(-1)", "0", false, false, false, false},
    // The same number written two ways that are not equal trees: the
    // decimal in the digits that read as the very double of sqrt(2).
    {"sqrt(2)", "1.4142135623730951", false, false, false, false},
};

TEST(NumericTestsTest, ComparisonsFollowEqualityThenValues)
{
    for (const ComparisonCase& c : kComparisons) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        const MExpression a(c.a);
        const MExpression b(c.b);
        EXPECT_EQ(numericGreater(a, b), c.greater);
        EXPECT_EQ(numericGreaterOrEqual(a, b), c.greaterOrEqual);
        EXPECT_EQ(numericLess(a, b), c.less);
        EXPECT_EQ(numericLessOrEqual(a, b), c.lessOrEqual);
        EXPECT_TRUE(MExpression::isSameTree(a, MExpression(c.a))) << "an argument was changed";
    }
}

struct SampleCase
{
    const char* function;
    const char* x;
    int kind;
    bool accepted;
};

const SampleCase kSamples[] = {
    // Kind 2: |x| < 3 and |f| < 100, both strict.
    {"x", "2.9", SampleWindowSteep, true},
    {"x", "3", SampleWindowSteep, false},
    {"x", "-3", SampleWindowSteep, false},
    {"49x", "2", SampleWindowSteep, true},
    {"50x", "2", SampleWindowSteep, false},
    {"-50x", "2", SampleWindowSteep, false},
    // Kind 3: heights strictly between 0 and 13.1.
    {"x", "1", SampleWindowHeights, true},
    {"x-1", "1", SampleWindowHeights, false},
    {"x-2", "1", SampleWindowHeights, false},
    {"2x", "6.5", SampleWindowHeights, true},
    {"2x", "6.6", SampleWindowHeights, false},
    {"x", "7.1", SampleWindowHeights, false},
    // Trigonometric samples are read in radians: cos(pi) = -1 is no height,
    // 10 sin(pi/2) = 10 is too tall for kind 4 (in degrees both would pass).
    {"cos(x)", "pi", SampleWindowHeights, false},
    {"cos(x)", "0", SampleWindowHeights, true},
    {"10sin(x)", "pi/2", SampleWindowNarrow, false},
    {"5sin(x)", "pi/2", SampleWindowNarrow, true},
    // Kind 0 and the wide window of every other kind.
    {"x^2", "2", SampleWindowGraph, true},
    {"x^2", "-2.7", SampleWindowGraph, false},
    {"x^2", "-3", SampleWindowWide, true},
    {"x^2", "-3", 1, true},
    {"x^2", "-3.8", 1, false},
    {"x", "14.1", 7, false},
    // No value, an imaginary value, a point that is no number.
    {"1/x", "0", SampleWindowGraph, false},
    {"1/x", "0", SampleWindowWide, false},
    {"sqrt(x)", "-1", SampleWindowWide, false},
    {"x", "y", SampleWindowWide, false},
};

TEST(NumericTestsTest, SamplesInsideTheirWindowAreAccepted)
{
    for (const SampleCase& c : kSamples) {
        SCOPED_TRACE(::testing::Message() << c.function << " at " << c.x << ", kind " << c.kind);
        const MExpression f(c.function);
        EXPECT_EQ(acceptableSample(f, MExpression(c.x), c.kind), c.accepted);
        EXPECT_TRUE(MExpression::isSameTree(f, MExpression(c.function))) << "the function was changed";
    }
}

struct CriticalCase
{
    const char* function;
    int kind;
    bool noRadicals;
    bool accepted;
};

const CriticalCase kCriticalCases[] = {
    // No critical points: every kind accepts.
    {"3x+1", SampleWindowGraph, true, true},
    {"3x+1", SampleWindowSteep, true, true},
    {"3x+1", SampleWindowHeights, true, true},
    {"3x+1", SampleWindowNarrow, true, true},
    {"3x+1", SampleWindowWide, true, true},
    // 1/x has an asymptote but no point where it has a value.
    {"1/x", SampleWindowGraph, true, true},
    // Points (-1, 2) and (1, -2): fine on a graph, not as heights.
    {"x^3-3x", SampleWindowGraph, false, true},
    {"x^3-3x", SampleWindowHeights, false, false},
    // Points at ±2 with values ∓16: too tall for a graph, fine when steep.
    {"x^3-12x", SampleWindowGraph, false, false},
    {"x^3-12x", SampleWindowSteep, false, true},
    // Points at ±sqrt(2) with values ∓4 sqrt(2): in the window, written
    // with a root.
    {"x^3-6x", SampleWindowGraph, false, true},
    {"x^3-6x", SampleWindowGraph, true, false},
    // A cusp at 0 where the derivative is undefined, a minimum at 1.
    {"x^2-2root(3,x^2)", SampleWindowGraph, false, true},
    {"x^2-2root(3,x^2)+20", SampleWindowGraph, false, false},
};

TEST(NumericTestsTest, CriticalPointsMustAllBeAcceptableSamples)
{
    for (const CriticalCase& c : kCriticalCases) {
        SCOPED_TRACE(::testing::Message() << c.function << ", kind " << c.kind << ", noRadicals " << c.noRadicals);
        EXPECT_EQ(criticalPointsAcceptable(MExpression(c.function), c.kind, c.noRadicals), c.accepted);
    }
}

struct DegreeCase
{
    const char* a;
    const char* b;
    const char* c;
    bool abSame;
    bool anyTwoSame;
};

const DegreeCase kDegrees[] = {
    {"3x^2", "-5x^2", "7", true, true},
    {"x^2", "x^3", "x", false, false},
    {"x", "x^2", "3x", false, true},
    {"x^2", "x^3", "2x^3", false, true},
    {"4", "7", "x", true, true},
    {"x^(1/2)", "1/x", "x^(-1)", false, true},
    {"x^(1/2)", "x^(1/3)", "x^(-1/2)", false, false},
};

TEST(NumericTestsTest, OrderingDegreesCompareAsNumbers)
{
    for (const DegreeCase& c : kDegrees) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b << ", " << c.c);
        const MExpression a(c.a);
        const MExpression b(c.b);
        const MExpression third(c.c);
        EXPECT_EQ(sameOrderingDegree(a, b), c.abSame);
        EXPECT_EQ(sameOrderingDegree(b, a), c.abSame);
        EXPECT_EQ(anyTwoSameOrderingDegree(a, b, third), c.anyTwoSame);
        EXPECT_EQ(anyTwoSameOrderingDegree(third, a, b), c.anyTwoSame);
    }
}

} // namespace
