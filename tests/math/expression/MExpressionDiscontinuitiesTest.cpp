// Holes and vertical asymptotes, horizontal asymptotes and the sample hash
// of functions of one variable.

#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUntouchedMessage = "untouched";
constexpr const char* kNoneMessage = "None";

// The listed values in order, as typed text of their simplified forms.
std::vector<std::string> values(const MSolutionSet& set)
{
    std::vector<std::string> result;
    MExpression value;
    for (int i = 0; set.solutionAt(i, value); ++i) {
        value.applyCommand(MExpression::CommandSimplify);
        result.push_back(typedTextOf(value));
    }
    return result;
}

std::vector<std::string> typedValues(std::initializer_list<const char*> texts)
{
    std::vector<std::string> result;
    for (const char* text : texts) {
        MExpression value(text);
        value.applyCommand(MExpression::CommandSimplify);
        result.push_back(typedTextOf(value));
    }
    return result;
}

// A set that any write would change: one listed value and its own message.
MSolutionSet markedSet()
{
    MSolutionSet set;
    set.addSolution(MExpression(42), 1);
    set.setMessage(kUntouchedMessage);
    return set;
}

void expectUntouched(const MSolutionSet& set, const char* function)
{
    EXPECT_EQ(set.kind(), MSolutionSet::FiniteList) << function;
    EXPECT_EQ(values(set), typedValues({"42"})) << function;
    EXPECT_STREQ(set.message().data(), kUntouchedMessage) << function;
}

} // namespace

// --- Discontinuities ------------------------------------------------------------------------------

TEST(MExpressionDiscontinuities, HolesAndVerticalAsymptotes)
{
    struct Row
    {
        const char* function;
        std::vector<std::string> holes;
        std::vector<std::string> asymptotes;
    };
    const std::vector<Row> rows = {
        // The normal form cancels x - 1: a hole there, an asymptote at -2.
        {"(x-1)/((x-1)(x+2))", typedValues({"1"}), typedValues({"-2"})},
        {"1/x", {}, typedValues({"0"})},
        {"(x^2-1)/(x-1)", typedValues({"1"}), {}},
        {"(x+3)/(x^2-9)", typedValues({"-3"}), typedValues({"3"})},
        {"(x^2-4)/(x^2-5x+6)", typedValues({"2"}), typedValues({"3"})},
        // Undefined only where the quotient is, though the root is fine:
        // x/root(x) tends to 0 there, while root(x)/x, which is 1/root(x),
        // runs off to infinity though its normal form has the root's zero
        // in the numerator.
        {"x/sqrt(x)", typedValues({"0"}), {}},
        {"sqrt(x)/x", {}, typedValues({"0"})},
        // pi is a number: the asymptote stands at x = pi.
        {"1/(x-pi)", {}, typedValues({"pi"})},
        {"(2x+1)/(x^2+x-6)", {}, typedValues({"2", "-3"})},
        // A numerator without exact zeros is tested at the candidates.
        {"(x^3+x+1)/x", {}, typedValues({"0"})},
        {"(x^4+x-2)/(x-1)", typedValues({"1"}), {}},
        // The denominator's zeros are complex: nothing real is left of them.
        {"x/(x^2+1)", {}, {}},
        {"1/((x-2)(x^2+x+1))", {}, typedValues({"2"})},
        // Quadratics in x^2: values of x^2 that are negative give complex
        // zeros, none of them a hole.
        {"1/(x^4+8x^2+5)", {}, {}},
        {"x/(x^4-2x^2-5)", {}, typedValues({"root(2, 1 + root(2, 6))", "-root(2, 1 + root(2, 6))"})},
    };
    for (const Row& row : rows) {
        MSolutionSet holes = markedSet();
        MSolutionSet asymptotes = markedSet();
        ASSERT_TRUE(MExpression(row.function).discontinuities(holes, asymptotes, nullptr)) << row.function;
        EXPECT_EQ(values(holes), row.holes) << row.function;
        EXPECT_EQ(values(asymptotes), row.asymptotes) << row.function;
        for (const MSolutionSet* set : {&holes, &asymptotes}) {
            EXPECT_EQ(set->kind(), MSolutionSet::FiniteList) << row.function;
            EXPECT_STREQ(set->message().data(), kNoneMessage) << row.function;
        }
    }
}

TEST(MExpressionDiscontinuities, SignChartListsHolesThenAsymptotes)
{
    struct Row
    {
        const char* function;
        std::vector<std::string> holes;
        std::vector<std::string> asymptotes;
    };
    const std::vector<Row> rows = {
        {"(x-1)/((x-1)(x-2))", typedValues({"1"}), typedValues({"2"})},
        {"(x+3)/(x^2-9)", typedValues({"-3"}), typedValues({"3"})},
        {"x/(x^2+1)", {}, {}},
    };
    for (const Row& row : rows) {
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(MExpression(row.function).signChart(holes, asymptotes)) << row.function;
        EXPECT_EQ(values(holes), row.holes) << row.function;
        EXPECT_EQ(values(asymptotes), row.asymptotes) << row.function;
    }
}

TEST(MExpressionDiscontinuities, LogarithmsOfConstantsAreNumbers)
{
    struct Row
    {
        const char* function;
        double asymptote;
    };
    const Row rows[] = {
        {"1/(x-ln(2))", std::log(2.0)},
        {"1/(e^x-5)", std::log(5.0)},
        {"x/(x-log(pi,5))", std::log(5.0) / std::log(M_PI)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.function);
        MSolutionSet holes = markedSet();
        MSolutionSet asymptotes = markedSet();
        ASSERT_TRUE(MExpression(row.function).discontinuities(holes, asymptotes, nullptr));
        EXPECT_EQ(holes.count(), 0);
        ASSERT_EQ(asymptotes.count(), 1);
        MExpression value;
        ASSERT_TRUE(asymptotes.solutionAt(0, value));
        double number = 0.0;
        ASSERT_TRUE(value.evaluate(&number)) << typedTextOf(value);
        EXPECT_NEAR(number, row.asymptote, 1e-9);
    }
}

TEST(MExpressionDiscontinuities, TheEdgeOfALogarithmsDomainIsAnAsymptote)
{
    struct Row
    {
        const char* function;
        std::vector<std::string> holes;
        std::vector<std::string> asymptotes;
    };
    const std::vector<Row> rows = {
        {"log(10,x+5)-3", {}, typedValues({"-5"})},
        {"log(1/2,3x-2)", {}, typedValues({"2/3"})},
        {"ln(4x+13)+2", {}, typedValues({"-13/4"})},
        // Beside a pole of the quotient as well.
        {"ln(x)/(x-2)", {}, typedValues({"2", "0"})},
        // x ln x tends to 0 at the edge: no asymptote there.
        {"x*ln(x)", {}, {}},
    };
    for (const Row& row : rows) {
        MSolutionSet holes;
        MSolutionSet asymptotes;
        ASSERT_TRUE(MExpression(row.function).discontinuities(holes, asymptotes, nullptr)) << row.function;
        EXPECT_EQ(values(holes), row.holes) << row.function;
        EXPECT_EQ(values(asymptotes), row.asymptotes) << row.function;
    }
}

TEST(MExpressionDiscontinuities, NothingToFindLeavesTheSetsUntouched)
{
    // Constants and polynomials.
    for (const char* function : {"5", "pi", "x+1", "x^3-2x"}) {
        MSolutionSet holes = markedSet();
        MSolutionSet asymptotes = markedSet();
        EXPECT_TRUE(MExpression(function).discontinuities(holes, asymptotes, nullptr)) << function;
        expectUntouched(holes, function);
        expectUntouched(asymptotes, function);
    }
}

TEST(MExpressionDiscontinuities, ADenominatorThatCannotBeSolvedIsAFailure)
{
    // x^3 + x + 1 has one real zero that no exact method finds: reporting
    // "no asymptotes" would be wrong.
    MSolutionSet holes = markedSet();
    MSolutionSet asymptotes = markedSet();
    EXPECT_FALSE(MExpression("1/(x^3+x+1)").discontinuities(holes, asymptotes, nullptr));
    expectUntouched(holes, "1/(x^3+x+1)");
    expectUntouched(asymptotes, "1/(x^3+x+1)");
}

TEST(MExpressionDiscontinuities, RangeRestrictsTheSolves)
{
    // 1/sin x in degrees on [0, 360]: asymptotes at 0, 180 and 360.
    const MSolveRange range(0.0, 1, 360.0, 1);
    MSolutionSet holes = markedSet();
    MSolutionSet asymptotes = markedSet();
    ASSERT_TRUE(MExpression("1/sin(x)").discontinuities(holes, asymptotes, &range));
    EXPECT_EQ(values(asymptotes), typedValues({"0", "180", "360"}));
    EXPECT_TRUE(values(holes).empty());
}

// A place the algebra may take for a pole has a limit only where the
// function settles toward one value from both sides.
TEST(MExpressionDiscontinuities, ALimitIsFoundAtAHoleAndAtNoPoleOrStep)
{
    struct Row
    {
        const char* text;
        double at;
        std::optional<double> limit;
    };
    const Row rows[] = {
        {"(x^2-2.25)/(x-1.5)", 1.5, 3.0},
        {"(x-1.5)/(x^2-2x+0.75)", 1.5, 1.0},
        {"sin(x)/x", 0.0, 1.0},
        // Poles, the weakest among them, a logarithm's edge and a step.
        {"1/(x-1)", 1.0, std::nullopt},
        {"abs(x)^(-1/8)", 0.0, std::nullopt},
        {"ln(abs(x))", 0.0, std::nullopt},
        {"e^(1/x)", 0.0, std::nullopt},
        {"abs(x)/x", 0.0, std::nullopt},
    };
    for (const Row& row : rows) {
        MExpression f(row.text);
        f.setDisplayCodeTree(AngleRadians);
        double limit = 0.0;
        EXPECT_EQ(f.hasLimitAt(row.at, limit), row.limit.has_value()) << row.text;
        if (row.limit) {
            EXPECT_NEAR(limit, *row.limit, 1e-9) << row.text;
        }
    }
}

// --- Horizontal asymptote ------------------------------------------------------------------------

TEST(MExpressionHorizontalAsymptote, FromDegreesAndLeadingCoefficients)
{
    struct Row
    {
        const char* function;
        int result;
        std::optional<const char*> asymptote; // none: `out` stays as it was
    };
    const std::vector<Row> rows = {
        {"(2x+1)/(3x-4)", MExpression::AsymptoteFound, "2/3"},
        {"(3x^2-x)/(6x^2+1)", MExpression::AsymptoteFound, "1/2"},
        {"x/(x^2+1)", MExpression::AsymptoteFound, "0"},
        // pi and e are numbers, not a second variable.
        {"(pi*x+1)/(x+1)", MExpression::AsymptoteFound, "pi"},
        {"(pi*x^2+x)/(2x^2)", MExpression::AsymptoteFound, "pi/2"},
        {"(e*x+pi)/(x-1)", MExpression::AsymptoteFound, "e"},
        {"x^2/(x+1)", MExpression::AsymptoteNone, std::nullopt},
        {"5", MExpression::AsymptoteNone, std::nullopt},
        {"pi", MExpression::AsymptoteNone, std::nullopt},
        {"x^2", MExpression::AsymptoteNone, std::nullopt},
        {"pi*x", MExpression::AsymptoteNone, std::nullopt},
        {"sin(x)/x", MExpression::AsymptoteNotRational, std::nullopt},
        {"1/sqrt(x)", MExpression::AsymptoteNotRational, std::nullopt},
    };
    const MExpression marker(77);
    for (const Row& row : rows) {
        MExpression out = marker;
        EXPECT_EQ(MExpression(row.function).horizontalAsymptote(out), row.result) << row.function;
        MExpression expected = row.asymptote ? MExpression(*row.asymptote) : marker;
        expected.applyCommand(MExpression::CommandSimplify);
        EXPECT_TRUE(MExpression::isSameTree(out, expected)) << row.function << ": " << typedTextOf(out);
    }
}

TEST(MExpressionHorizontalAsymptote, LogarithmsOfConstantsAreCoefficients)
{
    struct Row
    {
        const char* function;
        double asymptote;
    };
    const Row rows[] = {
        {"(ln(2)x+1)/(x+1)", std::log(2.0)},
        {"(x^2+x)/(log(pi,5)x^2-1)", std::log(M_PI) / std::log(5.0)},
        {"(x-ln(3))/(2x+ln(3))", 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.function);
        MExpression out(77);
        ASSERT_EQ(MExpression(row.function).horizontalAsymptote(out), MExpression::AsymptoteFound);
        double value = 0.0;
        ASSERT_TRUE(out.evaluate(&value)) << typedTextOf(out);
        EXPECT_NEAR(value, row.asymptote, 1e-9);
    }
}

// a·b^x + k levels off at y = k towards the end where b^x dies out; forms
// whose parts die out at opposite ends, or that hold the variable outside
// an exponent, have none.
TEST(MExpressionHorizontalAsymptote, ExponentialFormsLevelOffAtTheirConstant)
{
    struct Row
    {
        const char* function;
        int result;
        double asymptote;
    };
    const Row rows[] = {
        {"2^x+3", MExpression::AsymptoteFound, 3.0},
        {"2*(1/3)^x", MExpression::AsymptoteFound, 0.0},
        {"-3*2^(x-1)+4", MExpression::AsymptoteFound, 4.0},
        {"e^(-x)-5", MExpression::AsymptoteFound, -5.0},
        {"1/(2^(x+7))", MExpression::AsymptoteFound, 0.0},
        {"(6^x)/4+1/2", MExpression::AsymptoteFound, 0.5},
        {"2^x+3^x-pi", MExpression::AsymptoteFound, -M_PI},
        {"2^x+2^(-x)", MExpression::AsymptoteNotRational, 77.0},
        {"2^x+x", MExpression::AsymptoteNotRational, 77.0},
        {"x*2^x", MExpression::AsymptoteNotRational, 77.0},
        {"2^(x^2)+1", MExpression::AsymptoteNotRational, 77.0},
        {"log(2,x)+1", MExpression::AsymptoteNotRational, 77.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.function);
        MExpression out(77);
        ASSERT_EQ(MExpression(row.function).horizontalAsymptote(out), row.result);
        double value = 0.0;
        ASSERT_TRUE(out.evaluate(&value)) << typedTextOf(out);
        EXPECT_NEAR(value, row.asymptote, 1e-9);
    }
}

// --- Sample hash -----------------------------------------------------------------------------------

TEST(MExpressionSampleHash, MatchesTheFoldOfRoundedSamples)
{
    // Computed outside: samples value·1000 rounded half away from zero, -100
    // where undefined, folded as h = s ^ (s >= 0 ? 2h : 4h) in 32 bits.
    struct Row
    {
        const char* function;
        int hash;
    };
    const std::vector<Row> rows = {
        {"x", 68537608},
        {"x^2", 756053480},
        {"sqrt(x)", 2559968}, // -100 at the four negative points
        {"1/x", 28389},       // no sample point is 0
        {"1", 88408},
        {"0.0039995", 1020},  // 3.9995 rounds to 4
        {"-0.0005", 13107},   // -0.5 rounds to -1
        {"pi*x", 207055542},  // pi is a constant, x the variable
        {"0", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MExpression(row.function).sampleHash(), row.hash) << row.function;
}

TEST(MExpressionSampleHash, SameValuesSameHash)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool same;
    };
    const std::vector<Row> rows = {
        {"x^2", "x*x", true},
        {"(x+1)^2", "x^2+2x+1", true},
        {"t^2", "x^2", true},          // the variable's name does not matter
        {"sin(x)^2+cos(x)^2", "1", true},
        {"x^2", "x^2+1", false},
        {"sqrt(x)", "sqrt(abs(x))", false}, // undefined points leave their mark
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MExpression(row.a).sampleHash() == MExpression(row.b).sampleHash(), row.same)
            << row.a << " vs " << row.b;
    }
}

TEST(MExpressionSampleHash, TwoVariablesGiveZero)
{
    EXPECT_EQ(MExpression("x*y").sampleHash(), 0);
    EXPECT_EQ(MExpression("x+y^2").sampleHash(), 0);
    EXPECT_NE(MExpression("x+e").sampleHash(), 0);
}
