#include "catalog/CriticalPoints.h"

#include "catalog/RationalForms.h"
#include "support/CalculusBuilderTestSupport.h"

#include "math/display/MMathList.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

using Pair = std::pair<double, double>;

// An end of an interval or a coordinate of a point as a number; the
// infinities as ±inf.
double coordinate(const MExpression& value)
{
    if (isNonexistentLimit(value))
        return std::numeric_limits<double>::quiet_NaN();
    MExpression minusInfinity = -infinityExpression();
    minusInfinity.simplify(MExpression::CommandSimplify);
    if (value == infinityExpression())
        return kInf;
    if (value == minusInfinity)
        return -kInf;
    return constantValue(value);
}

std::vector<Pair> pairsOf(const MMathList& list)
{
    std::vector<Pair> pairs;
    for (int i = 0; i < list.itemCount(); ++i) {
        const MOrderedPair* pair = list.itemAt(i)->payloadAs<MOrderedPair>();
        EXPECT_NE(pair, nullptr);
        if (pair)
            pairs.emplace_back(coordinate(pair->x), coordinate(pair->y));
    }
    return pairs;
}

std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    MExpression value;
    for (int i = 0; i < set.count(); ++i) {
        set.solutionAt(i, value);
        values.push_back(constantValue(value));
    }
    return values;
}

struct Extrema
{
    std::vector<Pair> minima;
    std::vector<Pair> maxima;
};

Extrema classifiedBy(const char* function, int test)
{
    const MExpression f(function);
    MSolutionSet critical;
    EXPECT_TRUE(collectDefinedCriticalPoints(f, derivativeOf(f), critical));
    MMathList minima;
    MMathList maxima;
    MExpression x0;
    for (int i = 0; i < critical.count(); ++i) {
        critical.solutionAt(i, x0);
        classifyCriticalPoint(f, x0, minima, maxima, test);
    }
    return {pairsOf(minima), pairsOf(maxima)};
}

struct IntervalCase
{
    const char* function;
    std::vector<Pair> increasing;
    std::vector<Pair> decreasing;
};

} // namespace

TEST(CriticalPointsTest, CriticalNumbersOfACubic)
{
    MSolutionSet all, zeros, holes, asymptotes;
    ASSERT_TRUE(criticalNumbers(MExpression("3x^2-3"), all, zeros, holes, asymptotes));
    EXPECT_EQ(valuesOf(all), (std::vector<double>{-1, 1}));
    EXPECT_EQ(valuesOf(zeros), (std::vector<double>{-1, 1}));
    EXPECT_EQ(holes.count(), 0);

    // 1 - 1/x²: zeros ±1 and an asymptote at 0, all ascending.
    ASSERT_TRUE(criticalNumbers(MExpression("1-1/x^2"), all, zeros, holes, asymptotes));
    EXPECT_EQ(valuesOf(all), (std::vector<double>{-1, 0, 1}));
    EXPECT_EQ(valuesOf(asymptotes), (std::vector<double>{0}));

    // A slope quadratic in x^2 whose values of x^2 are one of each sign,
    // or both negative: only the real zeros are critical numbers.
    const double largest = std::sqrt(1.0 + std::sqrt(6.0));
    ASSERT_TRUE(criticalNumbers(MExpression("x^4-2x^2-5"), all, zeros, holes, asymptotes));
    const std::vector<double> real = valuesOf(all);
    ASSERT_EQ(real.size(), 2u);
    EXPECT_NEAR(real[0], -largest, 1e-12);
    EXPECT_NEAR(real[1], largest, 1e-12);
    ASSERT_TRUE(criticalNumbers(MExpression("x^4+8x^2+5"), all, zeros, holes, asymptotes));
    EXPECT_EQ(all.count(), 0);
    ASSERT_TRUE(criticalNumbers(MExpression("1/(x^4+8x^2+5)"), all, zeros, holes, asymptotes));
    EXPECT_EQ(all.count(), 0);

    // A constant slope has none; one that is 0 everywhere has no list.
    ASSERT_TRUE(criticalNumbers(MExpression(-2), all, zeros, holes, asymptotes));
    EXPECT_EQ(all.count(), 0);
    EXPECT_FALSE(criticalNumbers(MExpression(0), all, zeros, holes, asymptotes));
}

TEST(CriticalPointsTest, ExtremaOfACubicAndAQuartic)
{
    struct Case
    {
        const char* function;
        int test;
        std::vector<Pair> minima;
        std::vector<Pair> maxima;
    };
    const Case cases[] = {
        {"x^3-3x", ExtremumLocal, {{1, -2}}, {{-1, 2}}},
        {"x^3-3x", ExtremumRelative, {{1, -2}}, {{-1, 2}}},
        {"x^3-3x", ExtremumAbsolute, {}, {}},
        {"x^4-2x^2", ExtremumAbsolute, {{-1, -1}, {1, -1}}, {}},
        {"x^4-2x^2", ExtremumRelative, {}, {{0, 0}}},
        {"x^4-2x^2", ExtremumLocal, {{-1, -1}, {1, -1}}, {{0, 0}}},
        // x³ has a critical number but no extremum.
        {"x^3", ExtremumLocal, {}, {}},
        {"-(x-2)^2+5", ExtremumAbsolute, {}, {{2, 5}}},
    };
    for (const Case& c : cases) {
        const Extrema found = classifiedBy(c.function, c.test);
        EXPECT_EQ(found.minima, c.minima) << c.function << " test " << c.test;
        EXPECT_EQ(found.maxima, c.maxima) << c.function << " test " << c.test;
    }
}

TEST(CriticalPointsTest, CriticalNumbersWithoutAValueOrASignChangeAreLeftOut)
{
    // x + 1/x: the asymptote at 0 has no value.
    const MExpression f("x+1/x");
    MSolutionSet defined;
    ASSERT_TRUE(collectDefinedCriticalPoints(f, derivativeOf(f), defined));
    EXPECT_EQ(valuesOf(defined), (std::vector<double>{-1, 1}));

    const MExpression cube("x^3");
    MSolutionSet turning;
    ASSERT_TRUE(collectTurningPoints(cube, derivativeOf(cube), turning, false));
    EXPECT_EQ(turning.count(), 0);
    ASSERT_TRUE(collectTurningPoints(cube, derivativeOf(cube), turning, true));
    EXPECT_EQ(valuesOf(turning), (std::vector<double>{0}));

    const MExpression quartic("x^4-2x^2");
    MSolutionSet quarticTurning;
    ASSERT_TRUE(collectTurningPoints(quartic, derivativeOf(quartic), quarticTurning, false));
    EXPECT_EQ(valuesOf(quarticTurning), (std::vector<double>{-1, 0, 1}));
}

TEST(CriticalPointsTest, SignChangePointsTakeTheSignTestFlag)
{
    // The flag asks for the sign test: off keeps every defined critical
    // number, on only those where the derivative changes sign.
    struct Case
    {
        const char* function;
        bool signTest;
        std::vector<double> points;
    };
    const Case cases[] = {
        {"x^3", false, {0}},
        {"x^3", true, {}},
        {"x^4-2x^2", true, {-1, 0, 1}},
        {"x+1/x", false, {-1, 1}},
    };
    for (const Case& c : cases) {
        const MExpression f(c.function);
        MSolutionSet points;
        ASSERT_TRUE(collectSignChangePoints(f, derivativeOf(f), points, c.signTest)) << c.function;
        EXPECT_EQ(valuesOf(points), c.points) << c.function << " sign test " << c.signTest;
    }
}

TEST(CriticalPointsTest, IncreaseDecreaseIntervalsAreTheMonotonicIntervals)
{
    const IntervalCase cases[] = {
        {"x^3-3x", {{-kInf, -1}, {1, kInf}}, {{-1, 1}}},
        {"5-2x", {}, {{-kInf, kInf}}},
    };
    for (const IntervalCase& c : cases) {
        const MExpression f(c.function);
        MMathList increasing;
        MMathList decreasing;
        ASSERT_TRUE(increaseDecreaseIntervals(f, derivativeOf(f), increasing, decreasing, 0.0)) << c.function;
        EXPECT_EQ(pairsOf(increasing), c.increasing) << c.function;
        EXPECT_EQ(pairsOf(decreasing), c.decreasing) << c.function;
    }
}

TEST(CriticalPointsTest, IntervalsOfIncreaseAndDecrease)
{
    const IntervalCase cases[] = {
        {"x^3", {{-kInf, kInf}}, {}},
        {"x^3-3x", {{-kInf, -1}, {1, kInf}}, {{-1, 1}}},
        {"x^4-2x^2", {{-1, 0}, {1, kInf}}, {{-kInf, -1}, {0, 1}}},
        {"sqrt(x)", {{0, kInf}}, {}},
        {"1/x", {}, {{-kInf, 0}, {0, kInf}}},
        // The derivative's asymptote ends one interval and starts the next.
        {"-1/x", {{-kInf, 0}, {0, kInf}}, {}},
        {"x-1/x", {{-kInf, 0}, {0, kInf}}, {}},
        // Roots whose derivative has a pole where the normal form moves the
        // root into the numerator (1/(3 x^(2/3)) becomes root(3, x)/(3x)):
        // the pole still splits the intervals.
        {"x^(1/3)", {{-kInf, 0}, {0, kInf}}, {}},
        {"-x^(1/3)", {}, {{-kInf, 0}, {0, kInf}}},
        {"x^(2/3)", {{0, kInf}}, {{-kInf, 0}}},
        {"(x-2)^(1/3)", {{-kInf, 2}, {2, kInf}}, {}},
        // No critical number: the sign at the sample point decides; e is
        // read as a number.
        {"e*x-4", {{-kInf, kInf}}, {}},
        {"5-2x", {}, {{-kInf, kInf}}},
    };
    for (const IntervalCase& c : cases) {
        const MExpression f(c.function);
        MMathList increasing;
        MMathList decreasing;
        ASSERT_TRUE(monotonicIntervals(f, derivativeOf(f), increasing, decreasing, 0.0)) << c.function;
        EXPECT_EQ(pairsOf(increasing), c.increasing) << c.function;
        EXPECT_EQ(pairsOf(decreasing), c.decreasing) << c.function;
    }
}

TEST(CriticalPointsTest, MotionSignatures)
{
    const std::pair<const char*, int> cases[] = {
        {"2t^2-3", 55},
        {"t/(t-2)", -10989}, // no value at 2
        {"t^3", 88},
        {"-t^2-0.5", -44},   // -4.5 truncated toward zero
        {"t/5", 0},
        {"3.7t", 77},
    };
    for (const auto& [function, signature] : cases)
        EXPECT_EQ(motionSignature(MExpression(function)), signature) << function;

    // Beyond the int range the signature stays at its limit.
    EXPECT_EQ(motionSignature(MExpression("10^12 t")), std::numeric_limits<int>::max());
}

namespace {

// Functions of every kind the analyses meet: polynomials and rational
// functions (real beside every real point), roots and fractional powers
// (imaginary on one side of some critical numbers).
const char* const kAnalysedFunctions[] = {
    "x^3-3x", "x^4-2x^2", "-(x-2)^2+5", "x+1/x", "x/(x^2+1)", "x^2/(2x-2)",
    "x^(2/3)", "-(3x+6)^(2/3)", "sqrt(x)", "x*sqrt(4-x^2)", "(x^2-1)^(1/3)",
};

} // namespace

TEST(CriticalPointsTest, OneSamplingForTheLocalAndAbsoluteTestsFindsWhatEachTestFinds)
{
    for (const char* function : kAnalysedFunctions) {
        const MExpression f(function);
        MSolutionSet critical;
        ASSERT_TRUE(collectDefinedCriticalPoints(f, derivativeOf(f), critical)) << function;
        MExpression x0;
        for (int i = 0; i < critical.count(); ++i) {
            critical.solutionAt(i, x0);
            MMathList localMinima, localMaxima, absoluteMinima, absoluteMaxima;
            classifyCriticalPointLocalAndAbsolute(f, x0, localMinima, localMaxima, absoluteMinima, absoluteMaxima);
            MMathList minima, maxima;
            classifyCriticalPoint(f, x0, minima, maxima, ExtremumLocal);
            EXPECT_EQ(pairsOf(localMinima), pairsOf(minima)) << function << " at " << constantValue(x0);
            EXPECT_EQ(pairsOf(localMaxima), pairsOf(maxima)) << function << " at " << constantValue(x0);
            MMathList farMinima, farMaxima;
            classifyCriticalPoint(f, x0, farMinima, farMaxima, ExtremumAbsolute);
            EXPECT_EQ(pairsOf(absoluteMinima), pairsOf(farMinima)) << function << " at " << constantValue(x0);
            EXPECT_EQ(pairsOf(absoluteMaxima), pairsOf(farMaxima)) << function << " at " << constantValue(x0);
        }
    }
    // Where f has no real value on one side (the root at its end point) no
    // test holds; a cusp with real values on both sides is a minimum.
    EXPECT_EQ(classifiedBy("sqrt(x)", ExtremumLocal).minima, std::vector<Pair>{});
    // Real at the near samples (0.1 to either side) but not a quarter out.
    EXPECT_EQ(classifiedBy("sqrt(1/25-x^2)", ExtremumLocal).maxima, std::vector<Pair>{});
    EXPECT_EQ(classifiedBy("sqrt(1-x^2)", ExtremumLocal).maxima, (std::vector<Pair>{{0, 1}}));
    EXPECT_EQ(classifiedBy("x^(2/3)", ExtremumLocal).minima, (std::vector<Pair>{{0, 0}}));
    EXPECT_EQ(classifiedBy("x+1/x", ExtremumLocal).minima, (std::vector<Pair>{{1, 2}}));
    EXPECT_EQ(classifiedBy("x+1/x", ExtremumLocal).maxima, (std::vector<Pair>{{-1, -2}}));
}

TEST(CriticalPointsTest, CriticalNumbersFoundOnceGiveTheSameTurningPointsAndIntervals)
{
    for (const char* function : kAnalysedFunctions) {
        const MExpression f(function);
        const MExpression slope = derivativeOf(f);
        CriticalNumbers numbers;
        MSolutionSet all, zeros, holes, asymptotes;
        const bool listed = criticalNumbers(slope, all, zeros, holes, asymptotes);
        ASSERT_EQ(criticalNumbers(slope, numbers), listed) << function;
        if (!listed)
            continue;
        EXPECT_EQ(valuesOf(numbers.all), valuesOf(all)) << function;
        EXPECT_EQ(valuesOf(numbers.asymptotes), valuesOf(asymptotes)) << function;
        for (const bool keepAll : {false, true}) {
            MSolutionSet once, again;
            collectTurningPoints(f, slope, numbers, once, keepAll);
            ASSERT_TRUE(collectTurningPoints(f, slope, again, keepAll)) << function;
            EXPECT_EQ(valuesOf(once), valuesOf(again)) << function << " keepAll " << keepAll;
        }
        MMathList increasing, decreasing, increasingAgain, decreasingAgain;
        monotonicIntervals(f, slope, numbers, increasing, decreasing, 0.0);
        ASSERT_TRUE(monotonicIntervals(f, slope, increasingAgain, decreasingAgain, 0.0)) << function;
        EXPECT_EQ(pairsOf(increasing), pairsOf(increasingAgain)) << function;
        EXPECT_EQ(pairsOf(decreasing), pairsOf(decreasingAgain)) << function;
    }
}
