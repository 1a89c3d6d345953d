/*
 * Checks the exact trigonometric values, their inverses, the ratio conversions and the general
 * solutions of basic equations against numeric evaluation and hand-written results. Functions are
 * passed as codes 0 to 5, and the same codes index the tables of names, inverse node kinds and
 * principal ranges, so these must keep one order. Most calls report success by their return value
 * and hand the result back through a reference, which the tests then evaluate or compare as a
 * tree. Out parameters are often preset to the opposite of the expected answer, so a call that
 * forgets to write them is noticed.
 */
#include "core/ExactTrigValues.h"

#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Serves for function values and for general solutions; inverse angles in degrees are compared
// with the wider 1e-9.
constexpr double kValueTolerance = 1e-12;
constexpr int kFunctionCount = 6;
// Indexed by function code: entry 0 is the inverse of entry 0 in kFunctionNames, and so on.
// Reordering one table alone would pair a function with the wrong inverse.
constexpr int kInverseKinds[kFunctionCount] = {ExpressionArcSin, ExpressionArcCos, ExpressionArcTan,
                                               ExpressionArcCsc, ExpressionArcSec, ExpressionArcCot};

const char* const kFunctionNames[kFunctionCount] = {"sin", "cos", "tan", "csc", "sec", "cot"};

// The code indexes the name table directly, so callers must pass 0 to 5. Tests that use other
// codes trace something else or reduce the code first.
std::string describe(int function, double angle)
{
    return std::string(kFunctionNames[function]) + " " + std::to_string(angle);
}

// Every angle the exact tables know in one turn: the multiples of 15 degrees
// and the odd multiples of 22.5 degrees.
std::vector<double> specialAngles()
{
    std::vector<double> angles;
    // Gives 0, 15, ... 345; a full turn is left out because it repeats 0.
    for (int k = 0; k < 24; ++k)
        angles.push_back(15.0 * k);
    // Gives 22.5, 67.5, ... 337.5. None of these is a multiple of 15, so the list has 32 distinct
    // angles.
    for (int k = 0; k < 8; ++k)
        angles.push_back(22.5 + 45.0 * k);
    return angles;
}

// Every exact value is checked against numeric evaluation of the expression
// handed back; where the function is undefined the value has none.
TEST(ExactTrigValuesTest, ExactValuesMatchNumericValuesAtEverySpecialAngle)
{
    for (double angle : specialAngles()) {
        for (int function = 0; function < kFunctionCount; ++function) {
            SCOPED_TRACE(describe(function, angle));
            MExpression value;
            // The call succeeds at undefined angles too: tan 90 yields a tree that cannot be
            // evaluated, not a refusal.
            ASSERT_TRUE(exactTrigValue(function, value, angle, true));
            double expected = 0.0;
            double actual = 0.0;
            // The numeric function decides which outcome is expected. The exact value must
            // evaluate where it answers true and must fail to evaluate where it answers false.
            if (numericTrigValue(function, expected, angle, true)) {
                ASSERT_TRUE(value.evaluate(&actual));
                EXPECT_NEAR(actual, expected, kValueTolerance);
            } else {
                EXPECT_FALSE(value.evaluate(&actual));
            }
            // The same value a full turn back, and given in radians.
            MExpression turnedBack;
            // Reaches the negative angles from -360 to -15, for example 345 becomes -15. The tree
            // itself must match, not just its number.
            ASSERT_TRUE(exactTrigValue(function, turnedBack, angle - 360.0, true));
            EXPECT_TRUE(MExpression::isSameTree(turnedBack, value));
            MExpression inRadians;
            // The conversion to radians rounds, yet the result must be the same tree as the one
            // from degrees.
            ASSERT_TRUE(exactTrigValue(function, inRadians, angle * std::numbers::pi / 180.0, false));
            EXPECT_TRUE(MExpression::isSameTree(inRadians, value));
        }
    }
}

TEST(ExactTrigValuesTest, NamedValues)
{
    struct Case
    {
        int function;
        double degrees;
        const char* expected;
    };
    // The expected forms fix how a result is written as well as its size. For sin(-15) the two
    // roots change places, which gives (sqrt(2)-sqrt(6))/4, about -0.2588, with no minus sign in
    // front.
    const Case cases[] = {
        {TrigSine, 15, "(sqrt(6)-sqrt(2))/4"},
        {TrigSine, 150, "1/2"},
        {TrigCosine, 150, "-sqrt(3)/2"},
        {TrigSecant, 180, "-1"},
        {TrigCotangent, 105, "-2+sqrt(3)"},
        {TrigCosine, 22.5, "sqrt(2+sqrt(2))/2"},
        {TrigTangent, 157.5, "-sqrt(3-2sqrt(2))"},
        {TrigSine, -15, "(sqrt(2)-sqrt(6))/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.function, c.degrees));
        MExpression value;
        ASSERT_TRUE(exactTrigValue(c.function, value, c.degrees, true));
        EXPECT_TRUE(value == MExpression(c.expected));
    }
}

TEST(ExactTrigValuesTest, UndefinedValuesAreOneOverZero)
{
    MExpression value;
    ASSERT_TRUE(exactTrigValue(TrigTangent, value, 90, true));
    // The children are dereferenced below, so a result of another kind has to stop the test here.
    ASSERT_EQ(value.kind(), ExpressionQuotient);
    EXPECT_TRUE(value.child(0)->equalsInteger(1));
    EXPECT_TRUE(value.child(1)->equalsInteger(0));
}

TEST(ExactTrigValuesTest, AnglesOutsideTheTablesAreRefused)
{
    // A recognisable value that a refused call must leave in place.
    const MExpression untouched("7");
    struct Case
    {
        int function;
        double degrees;
    };
    // 22.5 degrees is matched without tolerance; 10 and 100 are not special.
    const Case cases[] = {{TrigSine, 10}, {TrigCosine, 100}, {TrigSine, 22.50000001}, {6, 30}, {-1, 30}};
    // Codes 6 and -1 come with 30 degrees, an angle the tables hold, so the function code alone
    // causes those refusals. The trace prints only the angle, because such codes cannot index the
    // name table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        MExpression value(untouched);
        EXPECT_FALSE(exactTrigValue(c.function, value, c.degrees, true));
        EXPECT_TRUE(MExpression::isSameTree(value, untouched));
    }
    // The 15-degree family allows the integer tolerance.
    MExpression value;
    // The angle is 1e-13 degrees away from 15 and still finds the entry, whose value is
    // sin(pi/12), about 0.2588.
    ASSERT_TRUE(exactTrigValue(TrigSine, value, 15.0000000000001, true));
    double actual = 0.0;
    ASSERT_TRUE(value.evaluate(&actual));
    EXPECT_NEAR(actual, std::sin(std::numbers::pi / 12), kValueTolerance);
}

// Over each principal range in steps of 15 degrees: the exact value at a
// multiple of 30 or 45 degrees leads back to the angle, which agrees with
// numeric evaluation of the inverse function node and with
// inverseTrigDegrees; the values at 15, 75, ... have no entry.
TEST(ExactTrigValuesTest, InverseValuesMatchNumericEvaluation)
{
    struct Range
    {
        double low;
        double high;
    };
    // One row per function code, in degrees. The tangent row ends at 60 on either side and the
    // cotangent row runs from 30 to 150, since tan has no value at 90 and cot none at 0 and 180.
    // The cosecant and secant rows do cross an undefined angle, which the loop skips.
    const Range ranges[kFunctionCount] = {{-90, 90}, {0, 180}, {-60, 60}, {-90, 90}, {0, 180}, {30, 150}};
    for (int function = 0; function < kFunctionCount; ++function) {
        // Multiples of 15 this small are exact in a double, so the sum does not drift and the
        // upper end is reached.
        for (double angle = ranges[function].low; angle <= ranges[function].high; angle += 15.0) {
            SCOPED_TRACE(describe(function, angle));
            double numeric = 0.0;
            if (!numericTrigValue(function, numeric, angle, true))
                continue; // csc 0, sec 90
            MExpression value;
            ASSERT_TRUE(exactTrigValue(function, value, angle, true));
            double degrees = 0.0;
            // For a negative angle fmod gives a negative remainder or -0, and -0 == 0 holds. So
            // -45 counts as special, while -75 leaves -15 and -30 and does not.
            const bool special = std::fmod(angle, 30.0) == 0 || std::fmod(angle, 45.0) == 0;
            // Compares in both directions: a special angle must be found, and a value such as sin
            // 15 must be reported as missing.
            ASSERT_EQ(exactInverseTrigDegrees(function, degrees, value), special);
            if (!special)
                continue;
            // Exact equality is meant here, while the two numeric routes below get a tolerance.
            EXPECT_EQ(degrees, angle);
            // Evaluating an inverse node gives degrees, which is why the result is compared with
            // the angle without conversion.
            MExpression inverse(kInverseKinds[function], new MExpression(value));
            double evaluated = 0.0;
            ASSERT_TRUE(inverse.evaluate(&evaluated));
            EXPECT_NEAR(evaluated, angle, 1e-9);
            double approximate = 0.0;
            ASSERT_TRUE(inverseTrigDegrees(function, approximate, value));
            EXPECT_NEAR(approximate, angle, 1e-9);
        }
    }
}

TEST(ExactTrigValuesTest, InverseOfNamedValues)
{
    struct Case
    {
        int function;
        const char* value;
        bool found;
        double degrees;
    };
    // The angles follow the principal ranges: cot = -1 gives 135 and not -45, while csc = -sqrt(2)
    // gives -45 and not 225.
    const Case cases[] = {
        {TrigCosine, "-1/2", true, 120},
        {TrigCotangent, "-1", true, 135},
        {TrigCotangent, "0", true, 90},
        {TrigSecant, "-2", true, 120},
        {TrigCosecant, "-sqrt(2)", true, -45},
        {TrigTangent, "-sqrt(3)/3", true, -30},
        {TrigTangent, "2", false, 0},
        {TrigSine, "x", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double degrees = -1.0;
        // Preset to true, so the call has to clear it. A value that is absent, such as tan = 2, or
        // that has no number, such as x, does not count as an unknown code.
        bool unknownCode = true;
        EXPECT_EQ(exactInverseTrigDegrees(c.function, degrees, MExpression(c.value), &unknownCode), c.found);
        EXPECT_FALSE(unknownCode);
        if (c.found) {
            EXPECT_EQ(degrees, c.degrees);
        }
    }
    bool unknownCode = false;
    double degrees = 0.0;
    // The flag starts as false here, so only the call can set it. The value 1 is an ordinary sine
    // value, which leaves code 6 as the cause.
    EXPECT_FALSE(exactInverseTrigDegrees(6, degrees, MExpression("1"), &unknownCode));
    EXPECT_TRUE(unknownCode);
}

TEST(ExactTrigValuesTest, NumericInverseValues)
{
    struct Case
    {
        int function;
        const char* value;
        bool found;
        // Kept apart from found: sin = 2 and sec = 0.5 have no angle but are no error, whereas x
        // has no number and 7 is no function, and both report one.
        bool error;
        double degrees;
    };
    const Case cases[] = {
        // arccot has the range (0, 180), as evaluation has.
        {TrigCotangent, "-1", true, false, 135},
        {TrigCotangent, "0", true, false, 90},
        {TrigCotangent, "1", true, false, 45},
        {TrigSecant, "0.5", false, false, 0},
        {TrigSine, "2", false, false, 0},
        {TrigCosecant, "-2", true, false, -30},
        {TrigSine, "x", false, true, 0},
        {7, "1", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double degrees = 0.0;
        // Starts as the opposite of the expected flag, so both outcomes prove that the call wrote
        // it.
        bool error = !c.error;
        EXPECT_EQ(inverseTrigDegrees(c.function, degrees, MExpression(c.value), &error), c.found);
        EXPECT_EQ(error, c.error);
        if (c.found) {
            EXPECT_NEAR(degrees, c.degrees, 1e-9);
        }
    }
}

TEST(ExactTrigValuesTest, NumericValuesWhereFunctionsAreUndefined)
{
    struct Case
    {
        int function;
        double angle;
        bool inDegrees;
        bool defined;
        double expected;
    };
    // cot 90 must be 0 although tan 90 has no value, so taking the reciprocal of the tangent is
    // not enough. The radian rows need a tolerance at the poles: the double nearest pi has a sine
    // of about 1.2e-16, not 0, and must still count as undefined for the cosecant.
    const Case cases[] = {
        {TrigCotangent, 90, true, true, 0},
        {TrigCotangent, 270, true, true, 0},
        {TrigTangent, 270, true, false, 0},
        {TrigTangent, std::numbers::pi / 2, false, false, 0},
        {TrigCosecant, std::numbers::pi, false, false, 0},
        {TrigSecant, 90, true, false, 0},
        {TrigCotangent, 180, true, false, 0},
        {TrigSecant, 60, true, true, 2},
        {TrigSine, -30, true, true, -0.5},
        {6, 30, true, false, 0},
    };
    for (const Case& c : cases) {
        // Maps code 6 to 0 to keep the name lookup in bounds, so that case is traced as "sin".
        SCOPED_TRACE(describe(c.function % kFunctionCount, c.angle));
        double value = 0.0;
        ASSERT_EQ(numericTrigValue(c.function, value, c.angle, c.inDegrees), c.defined);
        if (c.defined) {
            EXPECT_NEAR(value, c.expected, kValueTolerance);
        }
    }
    double value = 0.0;
    // The angle may be an expression if it has a number: pi/3 in radians gives 0.5, while x is
    // refused.
    EXPECT_TRUE(numericTrigValueOf(TrigCosine, value, MExpression("pi/3"), false));
    EXPECT_NEAR(value, 0.5, kValueTolerance);
    EXPECT_FALSE(numericTrigValueOf(TrigCosine, value, MExpression("x"), true));
}

TEST(ExactTrigValuesTest, RatiosOfRightTriangles)
{
    struct Case
    {
        int wanted;
        int given;
        const char* ratio;
        double expected;
    };
    // Each result follows from a right triangle. With sin = 3/5 the sides are 3, 4 and 5, so cos =
    // 0.8; with tan = 3/4 the hypotenuse is again 5, so sec = 5/4.
    const Case cases[] = {
        {TrigCosine, TrigSine, "3/5", 0.8},
        {TrigTangent, TrigCosine, "1/2", std::sqrt(3.0)},
        {TrigSecant, TrigTangent, "3/4", 1.25},
        {TrigSine, TrigCotangent, "4/3", 0.6},
        {TrigCosecant, TrigSecant, "2", 2 / std::sqrt(3.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        MExpression out;
        trigRatioFromRatio(c.wanted, out, c.given, MExpression(c.ratio));
        double value = 0.0;
        ASSERT_TRUE(out.evaluate(&value));
        EXPECT_NEAR(value, c.expected, kValueTolerance);
    }
    MExpression out;
    // Code 9 is no function. The failure shows only in the expression handed back, which cannot be
    // evaluated.
    trigRatioFromRatio(TrigSine, out, 9, MExpression("1/2"));
    double value = 0.0;
    EXPECT_FALSE(out.evaluate(&value));
    // Reuses the failed result, which must be overwritten in full. The sides come as opposite,
    // adjacent, hypotenuse, so the tangent is 5/12.
    trigRatioFromSides(out, TrigTangent, MExpression("5"), MExpression("12"), MExpression("13"));
    ASSERT_TRUE(out.evaluate(&value));
    EXPECT_NEAR(value, 5.0 / 12.0, kValueTolerance);
}

// Draws are the calling thread's: a fixed seed gives a reproducible run.
TEST(ExactTrigValuesTest, RandomValuesAreExactValuesOfTheFunction)
{
    constexpr int kDraws = 200;
    // Seeded once for all twelve runs below, so a change to the number of draws, or to the order
    // of the loops, also changes the values that later runs see.
    threadSrand(20261213);
    for (int function = 0; function < kFunctionCount; ++function) {
        for (bool allowUndefined : {false, true}) {
            int undefinedCount = 0;
            int negativeCount = 0;
            for (int i = 0; i < kDraws; ++i) {
                MExpression value;
                randomExactTrigValue(value, function, 50, allowUndefined);
                double v = 0.0;
                // An undefined draw is recognised by its form and is counted, not evaluated. A
                // well-formed value must evaluate.
                if (!value.isWellFormed()) {
                    ++undefinedCount;
                    continue;
                }
                ASSERT_TRUE(value.evaluate(&v));
                negativeCount += v < 0;
                // |v| is the function's value at 0, 30, 45, 60 or 90 degrees.
                bool special = false;
                // Signs are dropped from v, because the first quadrant already holds each possible
                // size. At an undefined angle the numeric call answers false, so its output is not
                // compared.
                for (double angle : {0.0, 30.0, 45.0, 60.0, 90.0}) {
                    double expected = 0.0;
                    special = special
                        || (numericTrigValue(function, expected, angle, true)
                            && std::fabs(std::fabs(v) - expected) < kValueTolerance);
                }
                EXPECT_TRUE(special) << describe(function, v);
            }
            // Sine and cosine have a value at each angle, so they may not yield undefined draws
            // even when these are allowed. The comparison needs their codes to lie below
            // TrigTangent.
            const bool mayBeUndefined = allowUndefined && function >= TrigTangent;
            EXPECT_EQ(undefinedCount > 0, mayBeUndefined) << kFunctionNames[function];
            EXPECT_GT(negativeCount, 0);
        }
    }
}

TEST(ExactTrigValuesTest, DegreesToRadians)
{
    const MExpression thirty = degreesToRadiansExpression(30);
    // A difference of 1e-14 degrees must still give the exact fraction of pi, not a decimal.
    EXPECT_TRUE(MExpression::isSameTree(degreesToRadiansExpression(29.99999999999999), thirty));
    struct Case
    {
        MExpression radians;
        double expected;
    };
    // The last row has no number to convert, so its result still depends on x and becomes 0 at x =
    // 0. The other rows contain no x.
    const Case cases[] = {
        {thirty, std::numbers::pi / 6},
        {degreesToRadiansExpression(22.5), std::numbers::pi / 8},
        {degreesToRadiansExpression(-135), -3 * std::numbers::pi / 4},
        {degreesExpressionToRadians(MExpression("45")), std::numbers::pi / 4},
        {degreesExpressionToRadians(MExpression("x")), 0},
    };
    for (const Case& c : cases) {
        double value = 0.0;
        ASSERT_TRUE(c.radians.evaluate(&value, 'x', 0.0));
        EXPECT_NEAR(value, c.expected, kValueTolerance);
    }
}

// A general solution angle + period·k read back at k = 0 and k = 1.
struct ExpectedFamily
{
    // In degrees or radians, as inDegrees of the case says.
    double angle;
    double period;
};

struct TrigEquationCase
{
    const char* name;
    int function;
    MExpression value;
    bool inDegrees;
    // Applies to angles without an exact form: arcsin 0.3 is about 17.4576 and becomes 17.46 with
    // two places. Exact angles are not rounded, so pi/4 survives a setting of 0.
    int decimals;
    std::vector<ExpectedFamily> families;
};

TEST(ExactTrigValuesTest, GeneralSolutionsOfBasicEquations)
{
    constexpr double pi = std::numbers::pi;
    // Families half a turn apart are merged: sin x = 0 has 0 and 180, written as 0 with period
    // 180. At sin x = 1 both angles are 90, so one family with the full period remains. Angles are
    // given from 0 upward, so tan x = -1 starts at 315 and not at -45.
    const TrigEquationCase cases[] = {
        {"sin x = 1/2", TrigSine, MExpression("1/2"), true, 0, {{30, 360}, {150, 360}}},
        {"sin x = 0", TrigSine, MExpression(0), true, 0, {{0, 180}}},
        {"sin x = 1", TrigSine, MExpression(1), true, 0, {{90, 360}}},
        {"cos x = 0", TrigCosine, MExpression(0), true, 0, {{90, 180}}},
        {"cos x = 1", TrigCosine, MExpression(1), true, 0, {{0, 360}}},
        {"cos x = -1", TrigCosine, MExpression(-1), true, 0, {{180, 360}}},
        {"tan x = -1", TrigTangent, MExpression(-1), true, 0, {{315, 180}}},
        {"sec x = 2", TrigSecant, MExpression(2), true, 0, {{60, 360}, {300, 360}}},
        {"sin x = 0.3", TrigSine, MExpression(0.3), true, 2, {{17.46, 360}, {162.54, 360}}},
        {"cot x = 1 (radians)", TrigCotangent, MExpression(1), false, 0, {{pi / 4, pi}}},
        {"sin x = sqrt(2)/2 (radians)", TrigSine, MExpression::sqrt(MExpression(2)) / MExpression(2), false, 0,
         {{pi / 4, 2 * pi}, {3 * pi / 4, 2 * pi}}},
    };
    for (const TrigEquationCase& c : cases) {
        SCOPED_TRACE(c.name);
        MSolutionSet set;
        set.addSolution(MExpression(7)); // cleared by the solver
        bool error = true;
        ASSERT_TRUE(solveBasicTrigEquation(c.function, c.value, set, c.inDegrees, c.decimals, 'k', &error));
        EXPECT_FALSE(error);
        EXPECT_EQ(set.kind(), MSolutionSet::FiniteList);
        // Must hold before the loop, which uses the same index for the expected families. The
        // order of the solutions therefore matters too.
        ASSERT_EQ(set.count(), int(c.families.size()));
        for (int i = 0; i < set.count(); ++i) {
            MExpression solution;
            ASSERT_TRUE(set.solutionAt(i, solution));
            double atZero = 0.0;
            double atOne = 0.0;
            ASSERT_TRUE(solution.evaluate(&atZero, 'k', 0.0));
            ASSERT_TRUE(solution.evaluate(&atOne, 'k', 1.0));
            EXPECT_NEAR(atZero, c.families[i].angle, kValueTolerance);
            // Subtracting the value at k = 0 leaves the period alone.
            EXPECT_NEAR(atOne - atZero, c.families[i].period, kValueTolerance);
        }
    }
}

TEST(ExactTrigValuesTest, GeneralSolutionsAreWrittenExactly)
{
    MSolutionSet set;
    ASSERT_TRUE(solveBasicTrigEquation(TrigSine, MExpression("1/2"), set, false, 0, 'k'));
    MExpression first;
    ASSERT_TRUE(set.solutionAt(0, first));
    // An exact multiple of pi, not a decimal, plus the period term.
    ASSERT_EQ(first.kind(), ExpressionSum);
    // The angle is the first term of the sum: 30 degrees, written as the matching fraction of pi.
    EXPECT_TRUE(MExpression::isSameTree(*first.child(0), degreesToRadiansExpression(30)));

    // The angle 0 contributes the period term alone.
    ASSERT_TRUE(solveBasicTrigEquation(TrigSine, MExpression(0), set, true, 0, 'k'));
    ASSERT_TRUE(set.solutionAt(0, first));
    EXPECT_NE(first.kind(), ExpressionSum);
    EXPECT_TRUE(first.containsVariable('k'));
}

TEST(ExactTrigValuesTest, EquationsWithoutSolutions)
{
    MSolutionSet set;
    set.addSolution(MExpression(7));
    bool error = true;
    // Outside the range: no angle, set untouched, no error.
    EXPECT_FALSE(solveBasicTrigEquation(TrigSine, MExpression(2), set, true, 2, 'k', &error));
    EXPECT_FALSE(error);
    EXPECT_EQ(set.count(), 1);
    // A secant is never between -1 and 1, so 1/2 has no angle.
    EXPECT_FALSE(solveBasicTrigEquation(TrigSecant, MExpression("1/2"), set, true, 2, 'k', &error));
    EXPECT_FALSE(error);
    // A value without a number, or an unknown function: an error.
    EXPECT_FALSE(solveBasicTrigEquation(TrigSine, MExpression("y"), set, true, 2, 'k', &error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(solveBasicTrigEquation(6, MExpression(0), set, true, 2, 'k', &error));
    EXPECT_TRUE(error);
    // The 7 added at the start has outlived all four failed calls.
    EXPECT_EQ(set.count(), 1);
}

} // namespace
