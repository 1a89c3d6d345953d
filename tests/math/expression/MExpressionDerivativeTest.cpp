/*
 * Pins down symbolic differentiation and the numerical zero finding built on it. An expression is
 * parsed from text, copied, differentiated in place, and the resulting tree is compared as typed
 * text, which fixes its exact unsimplified shape. The correct rules are also checked against a
 * central difference of the original, so a wrong expected string cannot pass on its own. Mistake
 * codes go through the same call and must give particular wrong forms, random integers or the true
 * derivative. The later tests cover refused variables, error nodes, angle units, Leibniz nodes and
 * Newton refinement, which takes the function together with its derivative.
 */
#include "math/expression/MExpression.h"

#include "math/display/MSolutionSet.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Expressions built from text start in degrees, as the angle unit test asserts. Rows that expect
// plain results such as cos(x) * 1 need this switch first, or the derivative gains the factor PI /
// 180.
MExpression inRadians(const char* text)
{
    MExpression e(text);
    e.setDisplayCode(AngleRadians);
    return e;
}

// A differentiated copy (variable 0: the only one); the call must succeed.
MExpression derivativeOf(const MExpression& f, char variable = 0, int mistake = MExpression::DerivativeCorrect)
{
    // differentiate() rewrites the tree it is called on, so the work is done on a copy and f stays
    // available for slope checks and messages. EXPECT is used because a gtest ASSERT cannot return
    // from a function that has a result.
    MExpression d(f);
    EXPECT_EQ(d.differentiate(variable, mistake), 1) << typedTextOf(f);
    return d;
}

// f'(x) against the central difference of f.
void expectSlopeMatches(const MExpression& f, const MExpression& d, double x, const std::string& label)
{
    // The central difference has an error of order h squared, about 1e-10 here, and rounding adds
    // roughly 1e-16 / h = 1e-11. Both stay far below the tolerance used at the end for functions
    // of moderate size.
    constexpr double h = 1e-5;
    double above = 0.0;
    double below = 0.0;
    double slope = 0.0;
    ASSERT_TRUE(f.evaluate(&above, 'x', x + h)) << label;
    ASSERT_TRUE(f.evaluate(&below, 'x', x - h)) << label;
    ASSERT_TRUE(d.evaluate(&slope, 'x', x)) << label << " -> " << typedTextOf(d);
    const double expected = (above - below) / (2 * h);
    // The tolerance is absolute for slopes up to 1 and relative above that: a slope of 40 may be
    // off by 4e-4, a slope of 0.01 by 1e-5.
    EXPECT_NEAR(slope, expected, 1e-5 * std::max(1.0, std::fabs(expected))) << label << " at " << x;
}

// --- Correct derivatives -------------------------------------------------------------------------

struct DerivativeGoldenRow
{
    const char* text;
    const char* derivative;
    double point; // checked here and a little to the right
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the row type. Failures then show the expression instead of the raw bytes of the struct.
void PrintTo(const DerivativeGoldenRow& row, std::ostream* out)
{
    *out << row.text;
}

class DerivativeGoldenTest : public ::testing::TestWithParam<DerivativeGoldenRow>
{
};

TEST_P(DerivativeGoldenTest, TypedTextAndSlope)
{
    const DerivativeGoldenRow& row = GetParam();
    const MExpression f = inRadians(row.text);
    const MExpression d = derivativeOf(f, 'x');
    // The comparison is on text, not on value, so a rule that builds an equal but differently
    // arranged tree fails here. The factor * 1 in many rows is the inner derivative of x, kept
    // because nothing has been simplified yet.
    EXPECT_EQ(typedTextOf(d), row.derivative) << row.text;
    EXPECT_EQ(d.simplifyState(), StateNotSimplified) << row.text;
    // A row's point has to keep all three samples inside the domain and off any pole. acos(2x)
    // starts at 0.05, so its last sample is 0.45 and the argument 0.9; acsc(x) starts at -2.5 and
    // ends at -2.1, still below -1.
    for (const double offset : {0.0, 0.15, 0.4})
        expectSlopeMatches(f, d, row.point + offset, row.text);
}

// In the typed text the first argument of log is the base, so log(e, 2) is the natural logarithm
// of 2. Example for a root: sqrt(x^3) is treated as the power 3/2, and 3/2 - 1 leaves (3 / 2)
// times x to the 1/2. In 3x^2+5 the constant summand disappears, the 3 stays in front and x^2
// becomes 2 * x.
INSTANTIATE_TEST_SUITE_P(
    Rules, DerivativeGoldenTest,
    ::testing::Values(
        // terms, sums, products
        DerivativeGoldenRow{"3x^2+5", "3 (2 * x)", 0.5},
        DerivativeGoldenRow{"4x^3-x", "(4 (3 ((x) ^ 2))) - 1", 0.5},
        DerivativeGoldenRow{"x*sin(x)", "(x (cos(x) * 1)) + sin(x)", 0.5},
        DerivativeGoldenRow{"x*(x+1)*(x-2)", "(x ((x + 1) + (x - 2))) + ((x + 1) (x - 2))", 0.5},
        // quotients: both vary, constant numerator, constant denominator
        DerivativeGoldenRow{"(x^2+1)/(x-1)", "(((x - 1) (2 * x)) + (-1 (((x) ^ 2) + 1))) / ((x - 1) ^ 2)", 1.5},
        DerivativeGoldenRow{"x/(x+1)", "((x + 1) + (-1 (x * 1))) / ((x + 1) ^ 2)", 0.5},
        DerivativeGoldenRow{"1/(x+1)", "(-1 * 1) / ((x + 1) ^ 2)", 0.5},
        DerivativeGoldenRow{"3/(x+1)", "(-1 * 3) / ((x + 1) ^ 2)", 0.5},
        DerivativeGoldenRow{"1/x^2", "(-1 * 2) ((x) ^ -3)", 0.5},
        DerivativeGoldenRow{"5/(2x^3)", "(5 ((-1 * 3) ((x) ^ -4))) / 2", 0.5},
        DerivativeGoldenRow{"1/(3x)", "(-1 ((x) ^ -2)) / 3", 0.5},
        DerivativeGoldenRow{"2/e^x", "2 (((e) ^ ((-1 * x))) * -1)", 0.5},
        DerivativeGoldenRow{"(x^2+1)/4", "(2 * x) / 4", 0.5},
        // powers, roots, logarithms
        DerivativeGoldenRow{"(x^2+1)^3", "(3 ((((x) ^ 2) + 1) ^ 2)) (2 * x)", 0.5},
        DerivativeGoldenRow{"x^x", "((x) ^ x) ((1 * log(e, x)) + (x / x))", 0.5},
        DerivativeGoldenRow{"e^(2x)", "((e) ^ 2x) * 2", 0.5},
        DerivativeGoldenRow{"2^x", "((2 ^ x) * log(e, 2)) * 1", 0.5},
        DerivativeGoldenRow{"sqrt(x^3)", "(3 / 2) ((x) ^ ((1 / 2)))", 0.5},
        DerivativeGoldenRow{"root(3,x+1)", "(1 / 3) ((x + 1) ^ ((-2 / 3)))", 0.5},
        DerivativeGoldenRow{"sqrt(4x^3)", "((1 / 2) (((4 ((x) ^ 3))) ^ ((-1 / 2)))) (4 (3 ((x) ^ 2)))", 0.5},
        DerivativeGoldenRow{"log(2,x)", "(1 / (x * log(e, 2))) * 1", 0.5},
        DerivativeGoldenRow{"ln(x^2+1)", "(1 / (((x) ^ 2) + 1)) (2 * x)", 0.5},
        DerivativeGoldenRow{"log(x,3)", "((-1 * 1) * log(e, 3)) / (x (log(e, x) ^ 2))", 1.5},
        // a base that is e only once simplified, and one that holds e without being it
        DerivativeGoldenRow{"(2e-e)^x", "((2e - e) ^ x) * 1", 0.5},
        DerivativeGoldenRow{"log(2e-e,x)", "(1 / x) * 1", 0.5},
        DerivativeGoldenRow{"(2e)^x", "(((2e) ^ x) * log(e, 2e)) * 1", 0.5},
        // trigonometric functions and their inverses
        DerivativeGoldenRow{"sin(2x)", "cos(2x) * 2", 0.5},
        DerivativeGoldenRow{"cos(x^2)", "(-1 * sin(((x) ^ 2))) (2 * x)", 0.5},
        DerivativeGoldenRow{"tan(3x)", "((sec(3x)) ^ 2) * 3", 0.2},
        DerivativeGoldenRow{"cot(x)", "(-1 ((csc(x)) ^ 2)) * 1", 0.5},
        DerivativeGoldenRow{"sec(x)", "(sec(x) * tan(x)) * 1", 0.5},
        DerivativeGoldenRow{"csc(x)", "((-1 * csc(x)) * cot(x)) * 1", 0.5},
        DerivativeGoldenRow{"asin(x)", "(1 / root(2, (1 + (-1 ((x) ^ 2))))) * 1", 0.2},
        DerivativeGoldenRow{"acos(2x)", "((-1 * 1) / root(2, (1 + (-1 ((2x) ^ 2))))) * 2", 0.05},
        DerivativeGoldenRow{"atan(x)", "(1 / (((x) ^ 2) + 1)) * 1", 0.5},
        DerivativeGoldenRow{"acot(x)", "((-1 * 1) / (((x) ^ 2) + 1)) * 1", 0.5},
        DerivativeGoldenRow{"asec(x)", "(1 / (abs(x) * root(2, (((x) ^ 2) + (-1 * 1))))) * 1", 1.5},
        DerivativeGoldenRow{"acsc(x)", "((-1 * 1) / (abs(x) * root(2, (((x) ^ 2) + (-1 * 1))))) * 1", -2.5}));

// --- Mistake codes -------------------------------------------------------------------------------

struct MistakeRow
{
    const char* text;
    // A code has no meaning by itself; the rule that meets it decides. 301 keeps the old exponent
    // on a power but turns the cosine into a secant when sin is differentiated.
    int mistake;
    const char* derivative;
};

TEST(DerivativeMistakeTest, EachFamilyBuildsItsWrongForm)
{
    // For 3x^4 the true result is 3 (4 x^3). Code 301 leaves the exponent at 4, 302 loses it, 303
    // loses the factor 4 and 304 takes the lowered exponent 3 as the factor. A code the product
    // rule does not use itself is passed on to the factors: x*sin(x) with 301 keeps the sum of two
    // products, but sin gives sec and x gives x.
    const MistakeRow rows[] = {
        // terms
        {"3x^4", 301, "3 (4 ((x) ^ 4))"},
        {"3x^4", 302, "3 (4 * x)"},
        {"3x^4", 303, "3 ((x) ^ 3)"},
        {"3x^4", 304, "3 (3 ((x) ^ 3))"},
        // products
        {"x*sin(x)", 201, "(cos(x) * 1) + (cos(x) * 1)"},
        {"x*sin(x)", 202, "x (cos(x) * 1)"},
        {"x*sin(x)", 203, "1 + (cos(x) * 1)"},
        {"x*sin(x)", 204, "sin(x)"},
        {"x*sin(x)", 205, "5"},
        {"x*sin(x)", 206, "6"},
        {"x*sin(x)", 301, "(x (sec(x) * 1)) + (sin(x) * x)"},
        // quotients
        {"x/(x+1)", 101, "((x + 1) + (-1 * x)) / ((x) ^ 2)"},
        {"x/(x+1)", 102, "(x + 1) + (-1 * x)"},
        {"x/(x+1)", 103, "((x + 1) + (-1 * x)) / (x + 1)"},
        {"x/(x+1)", 104, "(1 + (-1 * 1)) / ((x + 1) ^ 2)"},
        {"2/(x+1)", 101, "(-1 * 2) / (2 ^ 2)"},
        {"2/(x+1)", 104, "1 / ((x + 1) ^ 2)"},
        {"(x^2)/3", 102, "3 (2 * x)"},
        // powers
        {"(x+1)^3", 301, "3 ((x + 1) ^ 3)"},
        {"(x+1)^3", 302, "3 (x + 1)"},
        {"(x+1)^3", 303, "(x + 1) ^ 2"},
        {"(x+1)^3", 304, "2 ((x + 1) ^ 2)"},
        {"(x+1)^3", 305, "3 ((x + 1) ^ 2)"},
        {"(x+1)^3", 306, "1"},
        {"e^(2x)", 301, "(e) ^ 2x"},
        {"2^x", 302, "1"},
        // logarithms
        {"ln(x^2)", 301, "1 / (2 * x)"},
        {"log(2,x^2)", 303, "log(e, 2) / ((x) ^ 2)"},
        {"ln(x^2)", 304, "2 * x"},
        // trigonometric functions
        {"sin(2x)", 301, "sec(2x) * 2"},
        {"sin(2x)", 302, "tan(2x) * 2"},
        {"sin(2x)", 303, "(-1 * cos(2x)) * 2"},
        {"sin(2x)", 304, "-1 * cos(2x)"},
        {"cos(2x)", 305, "(-1 * sec(2x)) * 2"},
        {"tan(3x)", 302, "((sin(3x)) ^ 2) * 3"},
        {"csc(x)", 301, "((-1 * csc(x)) * tan(x)) * 1"},
        {"asin(x)", 301, "cos(x) * 1"},
        {"asin(x)", 302, "(1 / (1 + (-1 ((x) ^ 2)))) * 1"},
        {"asin(x)", 303, "(1 / root(2, (1 + (-1 * x)))) * 1"},
        {"atan(x)", 302, "(1 / root(2, (((x) ^ 2) + 1))) * 1"},
        {"asec(x)", 304, "(1 / (abs(x) * root(2, ((x) ^ 2)))) * 1"},
        {"acsc(x)", 301, "((-1 * acsc(x)) * tan(x)) * 1"},
    };
    for (const MistakeRow& row : rows) {
        // There is no slope check here because the forms are wrong on purpose: sin(2x) with 301
        // yields sec(2x) * 2, which a numerical comparison would reject.
        const MExpression d = derivativeOf(inRadians(row.text), 'x', row.mistake);
        EXPECT_EQ(typedTextOf(d), row.derivative) << row.text << " with " << row.mistake;
    }
}

TEST(DerivativeMistakeTest, FillersAreRandomIntegersInTheirRange)
{
    const struct
    {
        const char* text;
        int mistake;
        // Both bounds are inclusive. The logarithm rows draw from 1 to 10, the others from -10 to
        // 10.
        int low;
        int high;
    } rows[] = {
        {"x*sin(x)", 250, -10, 10}, {"x*sin(x)", 350, -10, 10}, {"x/(x+1)", 150, -10, 10},
        {"x/(x+1)", 650, -10, 10},  {"(x+1)^3", 307, -10, 10},  {"log(2,x)", 150, 1, 10},
        {"log(2,x)", 305, 1, 10},   {"asin(x)", 305, -10, 10},  {"cot(x)", 350, -10, 10},
        {"sqrt(2)", 306, -10, 10},  {"7", 310, -10, 10},
    };
    // A fixed seed makes the draws repeatable, so a failing value shows up again on the next run.
    threadSrand(7);
    for (const auto& row : rows) {
        for (int draw = 0; draw < 20; ++draw) {
            // Differentiating again for each draw produces a new filler. The constants sqrt(2) and
            // 7 are accepted here because the variable is named; with variable 0 the expression 7
            // is refused.
            const MExpression d = derivativeOf(inRadians(row.text), 'x', row.mistake);
            int value = 0;
            // toInt() has to succeed, which shows that the whole derivative was replaced by one
            // integer. The test stops otherwise, since value would say nothing about the range.
            ASSERT_TRUE(d.toInt(value)) << row.text << " with " << row.mistake << ": " << typedTextOf(d);
            EXPECT_GE(value, row.low) << row.text << " with " << row.mistake;
            EXPECT_LE(value, row.high) << row.text << " with " << row.mistake;
        }
    }
}

// Whether a code acts depends on the rule: 150 replaces x/(x+1) by a random integer but leaves
// cot(x) correct, while cot(x) does react to 350. The expected text comes from a second, correct
// differentiation, so these rows need no change when the shape of a true derivative changes.
TEST(DerivativeMistakeTest, CodesARuleDoesNotActOnGiveTheTrueDerivative)
{
    const struct
    {
        const char* text;
        int mistake;
    } rows[] = {
        {"cot(x)", 150}, {"cot(x)", 650}, {"sin(2x)", 201}, {"(x+1)^3", 101},
        {"x*sin(x)", 104}, {"x^2/(x+1)", 201}, {"x*sin(x)", 601},
    };
    for (const auto& row : rows) {
        const MExpression f = inRadians(row.text);
        EXPECT_EQ(typedTextOf(derivativeOf(f, 'x', row.mistake)), typedTextOf(derivativeOf(f, 'x')))
            << row.text << " with " << row.mistake;
    }
}

// --- Refusals and error nodes ----------------------------------------------------------------------

TEST(DerivativeRefusalTest, VariableCodesThatCannotBeDifferentiated)
{
    const struct
    {
        const char* text;
        // 0 asks for the only variable, which fails for x*y with two and for 7 or pi+e with none.
        // The letters e and i are refused even when named, and e^x shows that this holds where e
        // occurs in the expression.
        char variable;
    } rows[] = {
        {"x*y", 0}, {"7", 0}, {"pi+e", 0}, {"x^2", 'e'}, {"x^2", 'i'}, {"e^x", 'e'},
    };
    for (const auto& row : rows) {
        MExpression e(row.text);
        const std::string before = typedTextOf(e);
        EXPECT_EQ(e.differentiate(row.variable, MExpression::DerivativeCorrect), 0) << row.text;
        // A refused variable leaves the tree as it was. A return value of 0 alone does not promise
        // that: abs(x) also returns 0, but its node becomes invalid.
        EXPECT_EQ(typedTextOf(e), before) << row.text;
    }
}

TEST(DerivativeRefusalTest, OtherVariablesAreConstants)
{
    // By x this gives 2xy, with y^3 contributing nothing. At x = 1.5 and y = 2 the expected value
    // is 6.
    const MExpression f("x^2*y+y^3");
    const MExpression d = derivativeOf(f, 'x');
    for (const double y : {-1.5, 2.0}) {
        for (const double x : {0.5, 1.5}) {
            double value = 0.0;
            const MExpression::VariableValue at[] = {{'x', x}, {'y', y}};
            ASSERT_TRUE(d.evaluateWith(&value, at));
            EXPECT_NEAR(value, 2 * x * y, 1e-12);
        }
    }
}

TEST(DerivativeRefusalTest, KindsWithoutRuleBecomeErrorNodes)
{
    MExpression top("abs(x)");
    EXPECT_EQ(top.differentiate('x', MExpression::DerivativeCorrect), 0);
    EXPECT_EQ(top.kind(), ExpressionInvalid);

    MExpression inSum("x^2+abs(x)");
    // A part without a rule does not make the call fail when it sits inside a sum. The return
    // value is 1 although the tree now holds an error node, so callers have to ask isValid() as
    // well.
    EXPECT_EQ(inSum.differentiate('x', MExpression::DerivativeCorrect), 1);
    EXPECT_FALSE(inSum.isValid());

    MExpression zeroDenominator(ExpressionQuotient, new MExpression(3), new MExpression(0));
    // A quotient with denominator 0 also reports 1 while the node itself turns invalid, unlike
    // abs(x) at the top, which reports 0.
    EXPECT_EQ(zeroDenominator.differentiate('x', MExpression::DerivativeCorrect), 1);
    EXPECT_EQ(zeroDenominator.kind(), ExpressionInvalid);

    // Only one of several constant summands is dropped.
    MExpression constants("2+3+4");
    EXPECT_EQ(constants.differentiate('x', MExpression::DerivativeCorrect), 1);
    EXPECT_EQ(typedTextOf(constants), "0 + 0");
}

TEST(DerivativeRefusalTest, LeibnizNodeGainsAnOrderForItsOwnVariable)
{
    MExpression byX("leibniz(2,x^3,x)");
    EXPECT_EQ(byX.differentiate('x', MExpression::DerivativeCorrect), 1);
    int order = 0;
    ASSERT_EQ(byX.kind(), ExpressionLeibnizDerivative);
    // Child 0 holds the order of the derivative. It is simplified first so that toInt() can read
    // it as a plain integer, here 2 raised to 3.
    byX.child(0)->simplifyNode();
    ASSERT_TRUE(byX.child(0)->toInt(order));
    EXPECT_EQ(order, 3);

    MExpression byT("leibniz(2,x^3,x)");
    const std::string before = typedTextOf(byT);
    EXPECT_EQ(byT.differentiate('t', MExpression::DerivativeCorrect), 1);
    EXPECT_EQ(typedTextOf(byT), before);
}

// --- Angle units -----------------------------------------------------------------------------------

TEST(DerivativeAngleUnitTest, DegreesCarryTheUnitFactor)
{
    for (const char* text : {"sin(x)", "cos(3x)", "tan(x)", "sec(x)", "csc(x)", "cot(x)", "x*sin(x^2)", "asin(x)",
                             "acos(x)", "atan(x)", "acot(x)"}) {
        const MExpression degrees(text);
        // The rest of the loop depends on degrees being the default, so a changed default stops
        // the test here instead of producing confusing slope failures.
        ASSERT_EQ(degrees.angleUnit(), AngleDegrees);
        const MExpression inDegrees = derivativeOf(degrees, 'x');
        const MExpression inRadiansDerivative = derivativeOf(inRadians(text), 'x');
        for (const double x : {0.3, 0.6})
            expectSlopeMatches(degrees, inDegrees, x, text);
        double slopeDegrees = 0.0;
        double slopeRadians = 0.0;
        ASSERT_TRUE(inDegrees.evaluate(&slopeDegrees, 'x', 0.3));
        ASSERT_TRUE(inRadiansDerivative.evaluate(&slopeRadians, 'x', 0.3));
        // Guards against a derivative that ignores the unit. For sin(x) at 0.3 the degree slope is
        // about 0.01745 and the radian slope about 0.955; for asin(x) the factor is inverted,
        // giving about 60 against 1.05.
        EXPECT_NE(slopeDegrees, slopeRadians) << text;
    }
    // The degree form of sin x: cos x times pi/180.
    EXPECT_EQ(typedTextOf(derivativeOf(MExpression("sin(x)"), 'x')), "(cos(x) * 1) (PI / 180)");
    EXPECT_EQ(typedTextOf(derivativeOf(inRadians("sin(x)"), 'x')), "cos(x) * 1");
}

// --- The Leibniz step of the simplification ------------------------------------------------------

TEST(DerivativeLeibnizTest, SimplificationWorksOutLowOrders)
{
    MExpression third = inRadians("leibniz(3,sin(x),x)");
    third.applyCommand(MExpression::CommandSimplify);
    // The expected text is made by simplifying -cos(x) in the same way, so the test does not
    // depend on how the simplification arranges a negative cosine. The evaluation below then
    // checks the value independently.
    EXPECT_EQ(typedTextOf(third), typedTextOf([] {
                  MExpression minusCos = inRadians("-cos(x)");
                  minusCos.applyCommand(MExpression::CommandSimplify);
                  return minusCos;
              }()));
    for (const double x : {0.2, 1.1}) {
        double value = 0.0;
        ASSERT_TRUE(third.evaluate(&value, 'x', x));
        EXPECT_NEAR(value, -std::cos(x), 1e-12);
    }

    MExpression tenth = inRadians("leibniz(10,sin(x),x)");
    tenth.applyCommand(MExpression::CommandSimplify);
    // Order 10 stays a Leibniz node while order 3 is worked out; the test does not fix where
    // between them the limit lies.
    EXPECT_EQ(tenth.kind(), ExpressionLeibnizDerivative);

    // A part without a rule leaves the node as it is.
    MExpression withAbs("leibniz(1,x^2+abs(x),x)");
    withAbs.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(withAbs.kind(), ExpressionLeibnizDerivative);
    // Differentiating x^2+abs(x) directly leaves an error node in the tree. The simplification
    // must not let that result through to the expression.
    EXPECT_TRUE(withAbs.isValid());
}

// --- Newton's method -------------------------------------------------------------------------------

std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        double number = 0.0;
        EXPECT_TRUE(set.solutionAt(i, value));
        EXPECT_TRUE(value.evaluate(&number));
        values.push_back(number);
    }
    // Sorting makes the result independent of the order in which the set lists its solutions, so
    // the tests can compare by index with zeros written in ascending order.
    std::sort(values.begin(), values.end());
    return values;
}

constexpr double kScanStep = 0.01;
constexpr double kCloseness = 5.0;
// Found zeros are rounded to four decimals, which is why the rows expect 1.4142 and 3.1416 and can
// still be compared to within 1e-9.
constexpr double kRounding = 0.0001;

TEST(NewtonZerosTest, ZerosOfOneVariableExpressions)
{
    const struct
    {
        const char* text;
        bool radians;
        double start;
        double end;
        std::vector<double> zeros;
    } rows[] = {
        {"x^2-2", true, -5, 5, {-1.4142, 1.4142}},
        {"2x-1", true, -5, 5, {0.5}},
        {"x^3-x", true, -2, 2, {-1, 0, 1}},
        {"x^2+1", true, -5, 5, {}},
        {"sin(x)", true, 2.5, 3.5, {3.1416}},
        // in degrees the zero is 180, not 180 times some misread factor
        {"sin(x)", false, 170, 190, {180}},
        {"cos(x)-1/2", false, 50, 70, {60}},
        {"x^2-2", true, 5, -5, {}},
    };
    for (const auto& row : rows) {
        const MExpression f = row.radians ? inRadians(row.text) : MExpression(row.text);
        MSolutionSet set;
        // The return value 1 means that the search ran, not that it found something: x^2+1 and the
        // reversed range from 5 to -5 both return 1 with an empty set.
        EXPECT_EQ(f.findZerosNumerically(set, row.start, row.end, kRounding, kScanStep, kCloseness), 1) << row.text;
        const std::vector<double> found = valuesOf(set);
        // The sizes must agree before the loop below, which uses the index of a found value to
        // read row.zeros.
        ASSERT_EQ(found.size(), row.zeros.size()) << row.text;
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], row.zeros[i], 1e-9) << row.text;
    }
}

TEST(NewtonZerosTest, ConstantExpressionLeavesTheSetAlone)
{
    MSolutionSet set;
    // The entry 3 is there to be preserved: a search that cleared the set or added to it before
    // noticing the constant would change the list.
    set.addSolution(MExpression(3));
    EXPECT_EQ(MExpression("5").findZerosNumerically(set, -5, 5, kRounding, kScanStep, kCloseness), 0);
    EXPECT_EQ(valuesOf(set), std::vector<double>{3.0});
}

TEST(NewtonZerosTest, UnroundedZerosAreAccurate)
{
    MSolutionSet set;
    // A rounding of 0.0 leaves the values unrounded, so they can be held against sqrt(2) itself.
    // The range from 0 to 3 keeps the negative zero out.
    EXPECT_EQ(MExpression("x^2-2").findZerosNumerically(set, 0, 3, 0.0, 0.5, kCloseness), 1);
    const std::vector<double> found = valuesOf(set);
    // The number of entries is left open and the loop checks whatever is listed, so an empty set
    // has to be ruled out or the test would pass without checking anything.
    ASSERT_FALSE(found.empty());
    for (const double zero : found)
        EXPECT_NEAR(zero, std::sqrt(2.0), 1e-9);
}

TEST(NewtonZerosTest, RefineWithStepCountAndFailures)
{
    const MExpression f("x^2-2");
    const MExpression d = derivativeOf(f, 'x');

    // Three steps from 1: 1.5, 1.41667, 1.414216 and success, converged or not.
    double x = 1.0;
    EXPECT_EQ(f.newtonRefine(d, &x, MExpression::kNewtonTolerance, 3), 1);
    // The third iterate is exactly 17/12 - 1/408 = 577/408. It lies about 2e-6 away from sqrt(2),
    // so the tight tolerance also proves that the iteration stopped after three steps.
    EXPECT_NEAR(x, 577.0 / 408.0, 1e-12);

    // A flat start fails.
    x = 0.0;
    // With a step count of 0 the iteration runs until it converges or gives up. The derivative 2x
    // is 0 at this start, so there is no Newton step to take.
    EXPECT_EQ(f.newtonRefine(d, &x, MExpression::kNewtonTolerance, 0), 0);

    // A first step of 5 or more fails: from 0.1 the step is about 9.95.
    x = 0.1;
    EXPECT_EQ(f.newtonRefine(d, &x, MExpression::kNewtonTolerance, 0), 0);

    // No zero: the iteration gives up within its bound.
    const MExpression g("x^2+1");
    const MExpression dg = derivativeOf(g, 'x');
    x = 0.5;
    // The iterates jump about, 0.5, -0.75, 0.2917, without settling. The first step is only 1.25,
    // so the limit on its size does not end this case.
    EXPECT_EQ(g.newtonRefine(dg, &x, MExpression::kNewtonTolerance, 0), 0);
}

} // namespace
