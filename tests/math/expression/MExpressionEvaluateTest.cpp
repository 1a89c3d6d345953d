/*
 * Exercises numeric evaluation of parsed expression trees, along with the sampling code tested
 * beside it: equivalence tests, band counts and floor jumps. Most tests walk a table of rows:
 * parse a text, call one method, then compare both the returned flag and the output arguments.
 * Outputs are preloaded with marker numbers, so a row that has no value can also show that nothing
 * was written. The later tests take evaluate() as the reference and hold PointEvaluator to it
 * point by point.
 */
#include "math/expression/MExpression.h"

#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// Preloaded into outputs before a call. It differs from every expected value in the tables, so
// finding it afterwards means the call wrote nothing.
constexpr double kUntouched = -12345.0;

// One formula with its input and result. Rows without a variable pass 0 as the letter, and a NaN
// in expected marks a formula that must yield no value.
struct ValueCase
{
    const char* text;
    char variable;
    double x;
    double expected;
};

// Texts read in the default angle unit, degrees.
const ValueCase kValueCases[] = {
    {"3x^2-5x+2", 'x', 2, 4},
    {"2^3^2", 0, 0, 512},
    {"(-8)^(1/3)", 0, 0, -2},
    {"(-8)^(2/3)", 0, 0, 4},
    {"(-2)^3", 0, 0, -8},
    {"0/5", 0, 0, 0},
    {"0^2", 0, 0, 0},
    {"5^1", 0, 0, 5},
    {"2^-2", 0, 0, 0.25},
    {"root(3,-27)", 0, 0, -3},
    {"root(2.5,2)", 0, 0, 1.3195079107728942},
    {"sqrt(x)", 'x', 16, 4},
    {"log(2,8)", 0, 0, 3},
    {"ln(e^2)", 0, 0, 2},
    {"abs(x-5)", 'x', 2, 3},
    {"sin(30)", 0, 0, 0.5},
    {"cos(60)+tan(45)", 0, 0, 1.5},
    {"asin(1)", 0, 0, 90},
    {"acot(-1)", 0, 0, 135},
    {"floor(-1.5)", 0, 0, -2},
    {"floor(x/2)", 'x', 7, 3},
    {"factorial(12)", 0, 0, 479001600},
    {"factorial(0)", 0, 0, 1},
    {"comb(5,2)", 0, 0, 10},
    {"perm(5,2)", 0, 0, 20},
    {"2pi", 0, 0, 2 * std::numbers::pi},
    {"xy", 'x', 3, std::nan("")}, // y stays: no value (checked below)
};

TEST(MExpressionEvaluate, ValuesOfTypedFormulas)
{
    for (const ValueCase& row : kValueCases) {
        SCOPED_TRACE(row.text);
        const MExpression expression(row.text);
        ASSERT_TRUE(expression.isValid());
        double value = kUntouched;
        const bool has = expression.evaluate(&value, row.variable, row.x);
        // NaN compares unequal even to itself, so the marker has to be detected with isnan. The
        // continue keeps such a row away from the ASSERT_TRUE below, which would end the whole
        // test.
        if (std::isnan(row.expected)) {
            EXPECT_FALSE(has);
            EXPECT_EQ(value, kUntouched);
            continue;
        }
        ASSERT_TRUE(has);
        // The tolerance is relative for results above 1 and absolute below: 0.25 is allowed 1e-9,
        // while 479001600 is allowed about 0.48.
        EXPECT_NEAR(value, row.expected, 1e-9 * std::max(1.0, std::fabs(row.expected)));
    }
}

TEST(MExpressionEvaluate, FormulasWithoutValueLeaveTheOutputAlone)
{
    // The rows fail for different reasons: poles, arguments outside a domain, x with no value
    // supplied, and 10^400, which exceeds the largest double (about 1.8e308). factorial(13) marks
    // the upper limit, since factorial(12) has a value in the table above.
    const char* const texts[] = {
        "1/0",        "1/(2-2)",   "0^0",          "0^-1",          "(-8)^(1/2)",    "(-2)^0.5",
        "root(2,-4)", "root(0,5)", "root(-2,4)",   "log(1,5)",      "log(0,5)",      "log(-2,5)",
        "log(2,0)",   "tan(90)",   "sec(90)",      "csc(180)",      "cot(0)",        "asin(2)",
        "acos(-1.5)", "asec(0.5)", "factorial(13)", "factorial(-1)", "factorial(2.5)", "comb(2,5)",
        "perm(2.5,1)", "x+1",      "10^400",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const MExpression expression(text);
        double value = kUntouched;
        EXPECT_FALSE(expression.evaluate(&value));
        EXPECT_EQ(value, kUntouched);
    }
}

TEST(MExpressionEvaluate, RadiansFollowTheNodesAngleUnit)
{
    struct Case
    {
        const char* text;
        bool has;
        double expected;
    };
    // asin(1.0000001) lies just outside the domain, so a tolerance around 1 must not let it
    // through. tan(pi/2) needs care because the double nearest pi/2 is not exactly the pole: a
    // plain library tangent returns a huge finite number there instead of failing.
    const Case cases[] = {
        {"acot(0)", true, std::numbers::pi / 2},
        {"asin(1.0000001)", false, 0},
        {"asec(0.5)", false, 0},
        {"asec(1)", true, 0},
        {"sin(pi/6)", true, 0.5},
        {"tan(pi/2)", false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        MExpression expression(row.text);
        // The unit must be set before evaluating. In the default degrees, sin(pi/6) would be the
        // sine of about 0.52 degrees, roughly 0.009 instead of 0.5.
        expression.setDisplayCode(AngleRadians);
        double value = kUntouched;
        ASSERT_EQ(expression.evaluate(&value), row.has);
        if (row.has) {
            EXPECT_NEAR(value, row.expected, 1e-12);
        }
    }
}

TEST(MExpressionEvaluate, SeveralVariablesAtOnce)
{
    // The exponent takes in the whole 2y, so x = 2 and y = 3 give 2^(2*3) = 64. Reading it as
    // (x^2)y would give 12.
    const MExpression expression("x^2y");
    const MExpression::VariableValue values[] = {{'x', 2}, {'y', 3}};
    double value = kUntouched;
    ASSERT_TRUE(expression.evaluateWith(&value, values));
    EXPECT_DOUBLE_EQ(value, 64);
    // One of the two alone leaves the other without a value.
    EXPECT_FALSE(expression.evaluate(&value, 'x', 2));
}

TEST(MExpressionEvaluate, FloorKeepsANearIntegerArgumentUnrounded)
{
    // The literal is the largest double below 3. The result must be that number itself, neither 2
    // nor 3, so an argument this close to an integer passes through floor unchanged.
    MExpression floor(ExpressionGreatestInteger, new MExpression(2.9999999999999996));
    double argument = 0;
    // The expected value is read back from the child instead of repeating the literal, so the
    // exact comparison below is against what the child node really evaluates to.
    ASSERT_TRUE(floor.child(0)->evaluate(&argument));
    double value = 0;
    ASSERT_TRUE(floor.evaluate(&value));
    EXPECT_EQ(value, argument);
}

TEST(MExpressionEvaluate, EmptySumAndProductAndKindsWithoutValue)
{
    // Clearing and then setting the kind gives a node without operands. Such a node still has a
    // value, the neutral element of its operation: 0 for a sum, 1 for a product.
    MExpression sum;
    sum.clear();
    sum.setKind(ExpressionSum);
    MExpression product;
    product.clear();
    product.setKind(ExpressionProduct);
    double value = kUntouched;
    ASSERT_TRUE(sum.evaluate(&value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(product.evaluate(&value));
    EXPECT_EQ(value, 1);

    // x is supplied here, so the failure comes from the limit and the composition themselves and
    // not from a missing variable.
    for (const char* text : {"lim(x,0,x)", "compose(sin(x),x^2)"}) {
        SCOPED_TRACE(text);
        const MExpression expression(text);
        EXPECT_FALSE(expression.evaluate(&value, 'x', 1));
    }
}

TEST(MExpressionEvaluate, LeavesTheTreeUnchanged)
{
    const MExpression expression("3xx+2/x");
    // The copy has to be taken before evaluating, as it is the reference for the tree comparison
    // at the end. The value is 3*2*2 + 2/2 = 13.
    const MExpression before(expression);
    double value = 0;
    ASSERT_TRUE(expression.evaluate(&value, 'x', 2));
    EXPECT_DOUBLE_EQ(value, 13);
    EXPECT_TRUE(MExpression::isSameTree(expression, before));
}

TEST(MExpressionEvaluate, NumericalEquivalenceBySampling)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equivalent;
    };
    // sqrt(x^2) and x agree for x >= 0 and part only at negative x, where -3 gives 3 against -3,
    // so sampling must reach negative points. The last row shows that a true answer can also mean
    // that no sample could be compared.
    const Case cases[] = {
        {"(x+1)^2", "x^2+2x+1", true},
        {"x", "x+1", false},
        {"sqrt(x^2)", "x", false},
        {"1/x", "1/x", true},
        {"2t", "t+t", true},
        {"x+y", "y+x", true}, // two variables: no sample has a value
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        // Reseeding for each row makes its random samples repeatable and independent of how many
        // numbers earlier rows drew.
        threadSrand(7);
        EXPECT_EQ(MExpression::numericallyEquivalent(MExpression(row.a), MExpression(row.b)), row.equivalent);
    }
}

TEST(MExpressionEvaluate, BandCrossings)
{
    // Starts at -1, which no count can be, so the first expectations cannot pass on leftover
    // values.
    int entries = -1;
    int exits = -1;
    // y = x enters [2, 4] once and leaves it once.
    ASSERT_TRUE(MExpression("x").countBandCrossings(entries, exits, 0, 10, 2, 4, 1));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
    // Still inside at the end: the last point counts as an exit.
    ASSERT_TRUE(MExpression("x").countBandCrossings(entries, exits, 0, 3, 2, 4, 1));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
    // 1/x skips 0 and keeps its state there.
    ASSERT_TRUE(MExpression("1/x").countBandCrossings(entries, exits, -3, 3, -0.5, 0.5, 1));
    // Starting inside the band counts as an entry: -3 gives -0.33, and -1 gives -1, the first
    // exit. After the skipped 0, x = 1 is still outside, 2 enters with exactly 0.5 because the
    // limits belong to the band, and the end at 3 supplies the second exit.
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(exits, 2);
    // sin in degrees crosses [-0.1, 0.1] at 0, 180 and 360.
    ASSERT_TRUE(MExpression("sin(x)").countBandCrossings(entries, exits, 0, 360, -0.1, 0.1, 1));
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(exits, 3);

    // All three calls below must refuse and leave both counts at 42: the first has a second
    // variable, the others a step of 0 or -1, with which a walk from 0 would never arrive at 1.
    entries = exits = 42;
    EXPECT_FALSE(MExpression("x+y").countBandCrossings(entries, exits, 0, 1, 0, 1, 0.5));
    EXPECT_FALSE(MExpression("x").countBandCrossings(entries, exits, 0, 1, 0, 1, 0));
    EXPECT_FALSE(MExpression("x").countBandCrossings(entries, exits, 0, 1, 0, 1, -1));
    EXPECT_EQ(entries, 42);
    EXPECT_EQ(exits, 42);
}

TEST(MExpressionEvaluate, WindowPassesAreTheBandCrossingsOfTheWindow)
{
    struct Row
    {
        const char* function;
        bool counted;
        int entries;
        int exits;
    };
    // The window of a polynomial graph: x and y from -8 to 8, step 0.1.
    const Row rows[] = {
        {"x^2 - 3", true, 1, 1},
        {"x^3 - 4x", true, 1, 1},
        // Dips below the window on either side of 0.
        {"x^4/4 - 5x^2", true, 3, 3},
        {"1/x", true, 2, 2},
        {"x + y", false, 42, 42},
    };
    for (const Row& row : rows) {
        int entries = 42;
        int exits = 42;
        EXPECT_EQ(MExpression(row.function).countWindowPasses(entries, exits, -8, 8, -8, 8, 0.1), row.counted)
            << row.function;
        EXPECT_EQ(entries, row.entries) << row.function;
        EXPECT_EQ(exits, row.exits) << row.function;
    }
}

TEST(MExpressionEvaluate, FloorJumpEnds)
{
    struct Case
    {
        const char* text;
        double a;
        double b;
        bool answer;
        int left;
        int right;
    };
    // The first two rows both span the jump at x = 1, yet the flags swap when the interval ends
    // move. Between 0.2 and 0.8 floor stays at 0, and x+1 has no floor, so both rows answer false
    // and keep the preset -1.
    const Case cases[] = {
        {"floor(x)", 0.1, 1.9, true, 1, 0},
        {"floor(x)", 0.5, 1.01, true, 0, 1},
        {"2floor(x)+1", 0.1, 1.9, true, 1, 0},
        {"floor(x)", 0.2, 0.8, false, -1, -1},
        {"x+1", 0.1, 1.9, false, -1, -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        int left = -1;
        int right = -1;
        EXPECT_EQ(MExpression(row.text).classifyFloorJump(row.a, row.b, 'x', left, right), row.answer);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(right, row.right);
    }
}

TEST(MExpressionEvaluate, MixedNumberOfAnImproperQuotient)
{
    // Starts as 5 so that success must replace it: 7/2 becomes 3 and 1/2, that is 3.5.
    MExpression out(5);
    ASSERT_TRUE(MExpression(ExpressionQuotient, new MExpression(7), new MExpression(2)).toMixedNumber(out));
    ASSERT_EQ(out.kind(), ExpressionTerm);
    EXPECT_EQ(out.term().coefficient().kind(), MNumber::Mixed);
    double value = 0;
    ASSERT_TRUE(out.evaluate(&value));
    EXPECT_DOUBLE_EQ(value, 3.5);

    // A proper fraction, a quotient containing a variable and a plain integer are all declined,
    // and the output argument keeps its 5.
    for (const char* text : {"1/2", "x/2", "7"}) {
        SCOPED_TRACE(text);
        MExpression untouched(5);
        EXPECT_FALSE(MExpression(text).toMixedNumber(untouched));
        EXPECT_TRUE(untouched.equalsInteger(5));
    }
}

} // namespace

// The evaluator that reads the tree once gives what evaluate() gives, to the
// bit, and fails where it fails: every kind of node, terms with e, pi and
// other letters, poles, roots of negatives, both angle units, and points on
// integers, halves and thirds where floors step and quotients break.
TEST(MExpressionEvaluate, APointEvaluatorGivesWhatEvaluateGives)
{
    const char* const texts[] = {
        "3x^2-5x+2", "x^3/(x^2-4)", "-1/(x-3)+2", "(x^2-1)/(x-1)", "root(3,x)", "sqrt(x-2)", "x^(2/3)",
        "(2x-1)^(-5/3)", "(-x)^(1/2)", "2^x", "e^(2x)", "3pi x^2", "log(2,x)", "ln(x+4)", "log(x,8)",
        "abs(x-5)-abs(x)", "sin(x)+cos(2x)", "tan(x)", "sec(x)csc(x)", "cot(x)", "asin(x/10)", "acos(x)",
        "atan(x)", "asec(x)", "acsc(x)", "acot(x)", "int(x)", "int(x/3)+1", "perm(x,2)", "comb(5,x)",
        "0^x", "x^0", "x^x", "5", "y^2", "x y", "lim(x,0,x)", "(1/2)x^5-(4/3)x^2+7/9",
    };
    // Sixths from -10 to 10 hit integers, halves and thirds; the second point, 0.001 further on,
    // samples just beside each of them.
    std::vector<double> points;
    for (int i = -60; i <= 60; ++i) {
        points.push_back(i / 6.0);
        points.push_back(i / 6.0 + 1e-3);
    }
    std::vector<MExpression> expressions;
    for (const char* text : texts)
        expressions.emplace_back(text);
    // A factorial has no typed form of its own.
    expressions.emplace_back(ExpressionFactorial, new MExpression("x+3"));
    // The factorial was appended last, so its index equals the size of texts and the trace message
    // must supply its label instead of reading past the array.
    for (size_t i = 0; i < expressions.size(); ++i) {
        const MExpression& original = expressions[i];
        for (int unit : {AngleDegrees, AngleRadians}) {
            SCOPED_TRACE(testing::Message() << (i < std::size(texts) ? texts[i] : "(x+3)!") << " unit " << unit);
            ASSERT_TRUE(original.isValid());
            // Each unit gets its own copy, and the unit is set before the evaluator is built,
            // because the evaluator reads the tree once and is then reused for every point.
            MExpression expression(original);
            expression.setDisplayCode(unit);
            const MExpression::PointEvaluator evaluator(expression, 'x');
            EXPECT_TRUE(evaluator.readsAhead());
            for (double x : points) {
                double expected = kUntouched;
                const bool has = expression.evaluate(&expected, 'x', x);
                double value = kUntouched;
                ASSERT_EQ(evaluator(x, value), has) << "at " << x;
                if (has) {
                    // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal.
                    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << "at " << x << ": " << value
                                                                               << " against " << expected;
                } else {
                    EXPECT_EQ(value, kUntouched) << "at " << x;
                }
            }
        }
    }
}

// A sum too long to keep its values waiting on the machine stack, and a
// call of a defined function, are left to evaluate(), with the same values.
TEST(MExpressionEvaluate, APointEvaluatorLeavesWhatItCannotReadToEvaluate)
{
    // Builds x plus 399 further terms, with exponents cycling through 0 to 4.
    std::string longSum = "x";
    for (int i = 1; i < 400; ++i)
        longSum += "+" + std::to_string(i) + "x^" + std::to_string(i % 5);
    const std::vector<std::pair<std::string, MExpression>> cases = {
        {"a long sum", MExpression(longSum.c_str())},
        {"f(x) + 1", MExpression::makeEvaluation(MExpression("f"), MExpression("x")) + MExpression("1")},
    };
    for (const auto& [name, expression] : cases) {
        SCOPED_TRACE(name);
        const MExpression::PointEvaluator evaluator(expression, 'x');
        EXPECT_FALSE(evaluator.readsAhead());
        for (double x : {-2.0, 0.5, 3.0}) {
            double expected = kUntouched;
            const bool has = expression.evaluate(&expected, 'x', x);
            double value = kUntouched;
            ASSERT_EQ(evaluator(x, value), has);
            // Holds without checking the flag: when neither call has a value, both variables still
            // contain the same preset number.
            EXPECT_EQ(value, expected);
        }
    }
}
