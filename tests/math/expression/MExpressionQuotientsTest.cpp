// The quotient worker of the simplification pass and the quotient
// rewrites: cancelling, decimal quotients, splitting, nested quotients,
// fraction coefficients and rationalised denominators.

#include "ExpressionTestTrees.h"

#include "math/expression/MExpression.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using trees::ShapeRow;
using trees::shape;

// Runs the whole standard command on parsed text. Tests of a single step call that step on a
// parsed tree instead, since the command would hide what the step leaves unfinished.
MExpression simplified(const char* text, MSimplifyOptions* options = nullptr)
{
    MExpression expression(text);
    expression.applyCommand(MExpression::CommandSimplify, options);
    return expression;
}

// Both evaluate to the same number at a few points for a, b, c, x and y,
// or neither evaluates (imaginary values).
void expectSameValuesWhereDefined(const MExpression& input, const MExpression& result)
{
    // The samples keep the five variables positive and different from one another: 0.7 gives a =
    // 0.7, b = 1.0, c = 1.19, x = 0.85 and y = 1.4. Roots of a variable thus stay real, and
    // differences such as x-y do not vanish.
    static constexpr std::array<double, 3> kSamples = {0.7, 1.9, 3.4};
    for (double s : kSamples) {
        const std::array<MExpression::VariableValue, 5> values = {
            {{'a', s}, {'b', s + 0.3}, {'c', s * 1.7}, {'x', s + 0.15}, {'y', 2.0 * s}}};
        double expected = 0.0;
        double actual = 0.0;
        const bool inputHasValue = input.evaluateWith(&expected, values);
        // A result that gains or loses a value against its input fails here. In a helper, a fatal
        // assertion ends just the helper, and the calling test goes on.
        ASSERT_EQ(inputHasValue, result.evaluateWith(&actual, values)) << "at sample " << s;
        if (inputHasValue) {
            // The tolerance is nearly absolute for small values and relative for large ones: an
            // expected 999 allows an error of 1e-6.
            EXPECT_NEAR(actual, expected, 1e-9 * (1.0 + std::abs(expected))) << "at sample " << s;
        }
    }
}

// --- The standard simplification of quotients --------------------------------------------------

struct SimplifyRow
{
    const char* input;
    const char* expected; // typed text whose simplified form the result must match
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it a failing row would be shown as the raw bytes of two pointers.
void PrintTo(const SimplifyRow& row, std::ostream* os)
{
    *os << row.input;
}

class QuotientSimplifyTest : public testing::TestWithParam<SimplifyRow>
{
};

TEST_P(QuotientSimplifyTest, MatchesTheFlatForm)
{
    const SimplifyRow& row = GetParam();
    // Input and expectation go through the same command, so the second column may be written in
    // whatever form reads best.
    const MExpression result = simplified(row.input);
    const MExpression expected = simplified(row.expected);
    // Equal up to the order of summands, factors and variables.
    EXPECT_EQ(result.kind(), expected.kind()) << row.input << " gave " << typedTextOf(result);
    EXPECT_TRUE(result == expected) << row.input << " gave " << typedTextOf(result) << ", not " << typedTextOf(expected);
    // An error that changed both columns alike would pass the comparison above. The values of the
    // untouched input catch it.
    expectSameValuesWhereDefined(MExpression(row.input), result);
}

// Some rows traced: 1/(2x)+1/(3x) is 3/(6x)+2/(6x). 1/(1+sqrt(3)) times sqrt(3)-1 above and below
// has 3-1 = 2 below. For 1/root(3,4) the multiplier is root(3,2), as the cube root of 8 is 2.
// 1/(1+2i) times 1-2i has 1+4 = 5 below.
INSTANTIATE_TEST_SUITE_P(
    Standard, QuotientSimplifyTest,
    testing::Values(
        // a/(b/c) -> ac/b; (a/b)/c -> a/(bc)
        SimplifyRow{"a/(b/c)", "(ac)/b"}, SimplifyRow{"(a/b)/c", "a/(bc)"},
        // common factors and leading terms cancel
        SimplifyRow{"((x+1)(x+2))/((x+2)(x+3))", "(x+1)/(x+3)"}, SimplifyRow{"(x+2)/(x+2)", "1"},
        SimplifyRow{"(6x^2)/(9x)", "(2x)/3"}, SimplifyRow{"sqrt(8)/sqrt(2)", "2"},
        // sums of fractions meet the worker through the sum's common denominator
        SimplifyRow{"1/2+1/3", "5/6"}, SimplifyRow{"1/(2x)+1/(3x)", "5/(6x)"},
        // a term denominator keeps no negative sign: 3/(-x) -> -3/x
        SimplifyRow{"3/(-x)", "(-3)/x"},
        // roots and i leave the denominator
        SimplifyRow{"1/sqrt(2)", "sqrt(2)/2"}, SimplifyRow{"1/(1+sqrt(3))", "(sqrt(3)-1)/2"},
        SimplifyRow{"1/root(3,4)", "root(3,2)/2"}, SimplifyRow{"1/(sqrt(2)+sqrt(3))", "sqrt(3)-sqrt(2)"},
        SimplifyRow{"1/(2i)", "(-i)/2"}, SimplifyRow{"1/(-2i)", "i/2"}, SimplifyRow{"1/(1+2i)", "(1-2i)/5"},
        // pi is no radical, and three terms have no multiplier
        SimplifyRow{"1/pi", "1/pi"}, SimplifyRow{"1/(sqrt(x)+sqrt(y)+1)", "1/(sqrt(x)+sqrt(y)+1)"}));

TEST(QuotientSimplify, UndefinedQuotientsBecomeIllegal)
{
    // Equal sides do not always cancel to 1: (x-x)/(x-x) is 0/0. The zero in x-x and 2-2 shows up
    // only once the side is simplified, and 2.5/0 checks that a decimal numerator does not get
    // past the test for zero.
    for (const char* text : {"x/0", "(x-x)/(x-x)", "2.5/0", "0/0", "(x+1)/(2-2)"}) {
        const MExpression result = simplified(text);
        EXPECT_EQ(result.kind(), ExpressionInvalid) << text << " gave " << typedTextOf(result);
    }
}

TEST(QuotientSimplify, OptionsSwitchRationalisingOffAndPowerCancellingOn)
{
    // With rationalising off, the root stays in the denominator, where the default gives
    // sqrt(2)/2.
    MSimplifyOptions keepRoots;
    keepRoots.rationalizeDenominators = 0;
    EXPECT_EQ(shape(simplified("1/sqrt(2)", &keepRoots)), "quot(1,root(2,2))");

    // Cancelling gives (x+1)^(5-3). The powers are kept from expanding so that this square stays
    // visible as a power.
    MSimplifyOptions thorough;
    thorough.thoroughQuotients = 1;
    thorough.expandPowers = 0;
    EXPECT_EQ(shape(simplified("((x+1)^5)/((x+1)^3)", &thorough)), "pow(sum(x,1),2)");
    // This should come to 3x^2/(y+1). The test fixes no exact shape: it asks that x has left the
    // denominator and that the values agree with the input.
    const MExpression cancelled = simplified("(3x^5)/(x^3(y+1))", &thorough);
    EXPECT_EQ(cancelled.kind(), ExpressionQuotient);
    EXPECT_FALSE(cancelled.child(1)->containsVariable('x')) << typedTextOf(cancelled);
    expectSameValuesWhereDefined(MExpression("(3x^5)/(x^3(y+1))"), cancelled);
}

// --- Cancelling ---------------------------------------------------------------------------------

TEST(ReduceQuotient, CancelsFactorsAndLeavesOnesForTheDriver)
{
    // A cancelled factor is replaced by 1 in its place, not removed, so both products keep their
    // number of factors. For opposite factors the -1 goes above and the 1 below. Roots share out
    // their radicands: 12 and 3 become 4 and 1, still under their roots. A zero denominator is
    // found before equal sides could cancel.
    const ShapeRow rows[] = {
        {"((x+1)^5(x+2))/((x+1)^2(x+3))", "quot(prod(pow(sum(x,1),3),sum(x,2)),prod(1,sum(x,3)))"},
        {"((x+1)(x+2))/((x+2)(x+3))", "quot(prod(sum(x,1),1),prod(1,sum(x,3)))"},
        {"(x+1)^2/(x+1)^5", "quot(1,pow(sum(x,1),3))"},
        // an exponent left at 1 leaves the base alone
        {"(x+1)^7/(x+1)^6", "quot(sum(x,1),1)"},
        {"(x+2)/(x+2)", "1"},
        {"(x-1)/(1-x)", "-1"},
        {"((x-1)y)/((1-x)z)", "quot(prod(-1,y),prod(1,z))"},
        {"root(2,12)/root(2,3)", "quot(root(2,4),root(2,1))"},
        {"(x-x)/(x-x)", "ERR"},
        // a term side is left to cancelTermFactors
        {"x/(x(y+1))", "quot(x,prod(x,sum(y,1)))"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        expression.reduceQuotient();
        EXPECT_EQ(shape(expression), row.expected) << row.input;
    }

    MSimplifyOptions thorough;
    thorough.thoroughQuotients = 1;
    // With thoroughQuotients set this step stands aside: even equal sides stay as they are.
    MExpression untouched("(x+2)/(x+2)");
    untouched.reduceQuotient(&thorough);
    EXPECT_EQ(shape(untouched), "quot(sum(x,2),sum(x,2))");
}

TEST(ReduceQuotient, SingleFactorSidesCancelAlikeWhetherPendingOrSimplified)
{
    // A side already simplified is compared as it stands, a pending one
    // through its simplified copy; both must reach the same cancellation.
    const ShapeRow rows[] = {
        {"(x+2)/(x+2)", "1"},
        {"(x-1)/(1-x)", "-1"},
        {"(2x+4)/(-2x-4)", "-1"},
        {"(x+1)^7/(x+1)^6", "quot(sum(x,1),1)"},
        {"(x+1)^2/(x+1)^5", "quot(1,pow(sum(x,1),3))"},
        {"(x+1)/(x+2)", "quot(sum(x,1),sum(x,2))"},
    };
    for (const ShapeRow& row : rows) {
        // Both runs parse the text afresh, because the step rewrites the tree it is called on.
        for (const bool settled : {false, true}) {
            MExpression expression(row.input);
            if (settled) {
                // The state is set through the whole of both sides but not on the quotient above
                // them, and it must be set before the step, which chooses its way of comparing by
                // it.
                expression.child(0)->setSimplifyStateTree(StateSimplified);
                expression.child(1)->setSimplifyStateTree(StateSimplified);
            }
            expression.reduceQuotient();
            EXPECT_EQ(shape(expression), row.expected) << row.input << (settled ? " (sides simplified)" : "");
        }
    }
}

// When the sides are lone opposite sums, the whole quotient becomes -1. Inside products the -1
// takes the place of the factor above and 1 that of the factor below, while the other factors
// stay. Rows such as (x-1)/(x+1), or x_2-i_4 against i_4+x_2, differ from an opposite pair in one
// sign and must not cancel.
TEST(ReduceQuotient, OppositeFactorsCancelInEveryKindOfOperand)
{
    // Pairs whose values are compared before -u is simplified (plain and
    // subscripted variables, constants, i, powers, quotients, roots,
    // logarithms, absolute values, trigonometry in radians) and pairs that
    // are not (a bare i, a symbolic power of a complex base, an operand
    // leading with a negative factor):
    // opposite ones cancel to -1 either way, others stay.
    const ShapeRow rows[] = {
        {"(x^2-1)/(1-x^2)", "-1"},
        {"(sin(x)-x)/(x-sin(x))", "-1"},
        {"(tan(x)-cos(x))/(cos(x)-tan(x))", "-1"},
        {"(1/x-x)/(x-1/x)", "-1"},
        {"(x^(-2)-3)/(3-x^(-2))", "-1"},
        {"(pi x-e)/(e-pi x)", "-1"},
        {"(0.5x-1.25)/(1.25-0.5x)", "-1"},
        {"(x-y)/(y-x)", "-1"},
        {"(5^(xy)-2x)/(2x-5^(xy))", "-1"},
        {"(x_1-i)/(i-x_1)", "-1"},
        {"(x_1*y-e_2)/(e_2-x_1*y)", "-1"},
        {"(x_1-x_2)/(x_2-x_1)", "-1"},
        {"((x+3)*(x_2-i_4))/((x+5)*(i_4-x_2))", "quot(prod(sum(x,3),-1),prod(sum(x,5),1))"},
        {"((x+3)*(x_2-i_4))/((x+5)*(i_4+x_2))", "quot(prod(sum(x,3),sum(x_2,-i_4)),prod(sum(x,5),sum(i_4,x_2)))"},
        {"(2i*x-1)/(1-2i*x)", "-1"},
        {"((i*x+1)^y-x)/(x-(i*x+1)^y)", "-1"},
        {"((x+3)*(i*x-y))/((x+5)*(y-i*x))", "quot(prod(sum(x,3),-1),prod(sum(x,5),1))"},
        {"((x+3)*(i*x-y))/((x+5)*(y+i*x))", "quot(prod(sum(x,3),sum(prod(i,x),-y)),prod(sum(x,5),sum(y,prod(i,x))))"},
        {"(sqrt(x)-1)/(1-sqrt(x))", "-1"},
        {"(root(3,x-8)-abs(x-2))/(abs(x-2)-root(3,x-8))", "-1"},
        {"(sqrt(-x)-1)/(1-sqrt(-x))", "-1"},
        {"(ln(x)-2)/(2-ln(x))", "-1"},
        {"(sec(x)^2-cot(x))/(cot(x)-sec(x)^2)", "-1"},
        {"(e^x-x^(1/2))/(x^(1/2)-e^x)", "-1"},
        {"(ln(-x)-1)/(1-ln(-x))", "-1"},
        {"((x^2-1)(x+3))/((1-x^2)(x+5))", "quot(prod(-1,sum(x,3)),prod(1,sum(x,5)))"},
        {"((x+3)(sin(x)-x))/((x+5)(x-sin(x)))", "quot(prod(sum(x,3),-1),prod(sum(x,5),1))"},
        {"((x+3)(x-y))/((x+5)(y-x))", "quot(prod(sum(x,3),-1),prod(sum(x,5),1))"},
        {"(x-1)/(x+1)", "quot(sum(x,-1),sum(x,1))"},
        {"((x+3)(sin(x)-x))/((x+5)(x+sin(x)))", "quot(prod(sum(x,3),sum(sin(x),-x)),prod(sum(x,5),sum(x,sin(x))))"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        expression.reduceQuotient();
        EXPECT_EQ(shape(expression), row.expected) << row.input;
    }
}

TEST(CancelTermFactors, DividesTheLeadingTermsByTheirCommonFactor)
{
    // 6x and 4y share 2. In the second row the leading terms 6x and 4x share 2x, which leaves 3
    // and 2. In the third the 4 leads a product, and just that factor is halved; the sum y+1 is
    // untouched.
    const ShapeRow rows[] = {
        {"(6x)/(4y)", "quot(3x,2y)"},
        {"(6x(x+1))/(4x)", "quot(prod(3,sum(x,1)),2)"},
        {"(6x)/(4(y+1))", "quot(3x,prod(2,sum(y,1)))"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        EXPECT_TRUE(expression.cancelTermFactors()) << row.input;
        EXPECT_EQ(shape(expression), row.expected) << row.input;
    }
    // The x in x+1 is a summand, not a factor of the denominator, so dividing it out would change
    // the value. The step answers false.
    MExpression noTerm("x/(x+1)");
    EXPECT_FALSE(noTerm.cancelTermFactors());
}

TEST(CancelCommonPowers, SubtractsTheExponentTakenFromTheDenominator)
{
    // The operands passed in are the quotient's own two sides, so the call changes the tree they
    // belong to.
    MExpression powers("((x+1)^5)/((x+1)^3)");
    EXPECT_TRUE(powers.cancelCommonPowers(*powers.child(0), *powers.child(1)));
    EXPECT_TRUE(powers.child(1)->equalsInteger(1));
    // The new exponent is left as 5 + (-1)·3 and not worked out to 2. A test of this step has to
    // expect the unfinished sum; the full command above shows the finished square.
    EXPECT_EQ(shape(powers), "quot(pow(sum(x,1),sum(5,prod(-1,3))),1)");

    // 3x^5 / (x^3·(y+1)) -> 3·x^(5-3) / (1·(y+1))
    auto quotient = trees::own(trees::node(
        ExpressionQuotient,
        {trees::var('x', 5, 3), trees::node(ExpressionProduct, {trees::node(ExpressionPower, {trees::var('x'), trees::num(3)}),
                                                                trees::node(ExpressionSum, {trees::var('y'), trees::num(1)})})}));
    // Here x^5 is part of the term 3x^5 while x^3 is a power node below. The term has to be taken
    // apart, so the coefficient 3 becomes a factor of its own in front of the new power.
    EXPECT_TRUE(quotient->cancelCommonPowers(*quotient->child(0), *quotient->child(1)));
    EXPECT_EQ(shape(*quotient), "quot(prod(3,pow(x,sum(5,prod(-1,3)))),prod(1,sum(y,1)))");

    // Different bases have nothing to subtract, even though both sides are powers.
    MExpression unrelated("(x^2)/(y^3)");
    EXPECT_FALSE(unrelated.cancelCommonPowers(*unrelated.child(0), *unrelated.child(1)));
}

TEST(DivideByCommonFactor, DividesBothSidesByTheirGreatestCommonFactor)
{
    MExpression a("2x");
    MExpression b("3x");
    // Both expressions are changed in place: x is the greatest common factor of 2x and 3x, so 2
    // and 3 remain.
    a.divideByCommonFactor(b);
    EXPECT_EQ(shape(a), "2");
    EXPECT_EQ(shape(b), "3");

    MExpression c("(x+1)(x+2)");
    MExpression d("(x+1)(x+3)");
    // The common factor may be a whole sum. After x+1 is divided out, the sums left over stand
    // alone, with no product or factor 1 around them.
    c.cancelCommonFactorWith(d);
    EXPECT_EQ(shape(c), "sum(x,2)");
    EXPECT_EQ(shape(d), "sum(x,3)");
}

// --- Decimal quotients --------------------------------------------------------------------------

TEST(CombineDecimalQuotient, FoldsConstantQuotientsWithADecimal)
{
    // Folding needs a decimal and no variable: 1.5/3 becomes 0.5, and in 2.5pi/pi the constant
    // cancels. 5/2 holds no decimal and stays exact.
    const ShapeRow rows[] = {
        {"1.5/3", "0.5"},
        {"2.5/5", "0.5"},
        {"2.5pi/pi", "2.5"},
        // no decimal, or a variable: left alone
        {"5/2", "quot(5,2)"},
        {"1.5x/3", "quot(1.5x,3)"},
        // a value without a single-term form stays a valid quotient
        {"2.5/pi", "quot(2.5,PI)"},
        {"2.5/0", "ERR"},
    };
    for (const ShapeRow& row : rows) {
        MExpression expression(row.input);
        expression.foldDecimalQuotient();
        EXPECT_EQ(shape(expression), row.expected) << row.input;
    }
}

TEST(CombineDecimalQuotient, DecimalOverPiKeepsItsValueThroughSimplification)
{
    // The quotient must survive the whole command, not just the folding step, and still evaluate
    // without any variable given, to about 0.7958.
    const MExpression result = simplified("2.5/pi");
    ASSERT_EQ(result.kind(), ExpressionQuotient);
    double value = 0.0;
    ASSERT_TRUE(result.evaluate(&value));
    EXPECT_NEAR(value, 2.5 / 3.141592653589793, 1e-12);
}

// --- Splitting and nested quotients -------------------------------------------------------------

TEST(SplitQuotient, SumsOverATermSplitOnlyOverATerm)
{
    // Each summand is divided by the term: 4x^2/(2x) = 2x and 2x/(2x) = 1.
    MExpression overTerm("(4x^2+2x)/(2x)");
    EXPECT_TRUE(overTerm.splitSumOverTerm());
    EXPECT_EQ(shape(overTerm), "sum(2x,1)");

    // splitQuotient must give the same result for a term denominator as the narrower step above.
    MExpression viaSplit("(4x^2+2x)/(2x)");
    EXPECT_TRUE(viaSplit.splitQuotient());
    EXPECT_EQ(shape(viaSplit), "sum(2x,1)");

    // The refusal must leave the tree whole, because the same object goes on to splitQuotient
    // below. There x+1 = 1·(x-1) + 2 gives the quotient 1 and the remainder 2.
    MExpression overSum("(x+1)/(x-1)");
    EXPECT_FALSE(overSum.splitSumOverTerm());
    EXPECT_EQ(shape(overSum), "quot(sum(x,1),sum(x,-1))");
    // Over a sum the quotient is divided out: 1 + 2/(x - 1).
    EXPECT_TRUE(overSum.splitQuotient());
    EXPECT_EQ(shape(overSum), "sum(1,quot(2,sum(x,-1)))");
}

TEST(SplitQuotient, DistributeGivesEverySummandItsOwnQuotient)
{
    // Unlike splitQuotient, which divides this same input out to 1 + 2/(x-1), this step keeps the
    // full denominator under both summands.
    MExpression expression("(x+1)/(x-1)");
    EXPECT_TRUE(expression.splitSumNumerator(MExpression::CommandSimplify));
    EXPECT_EQ(shape(expression), "sum(quot(x,sum(x,-1)),quot(1,sum(x,-1)))");

    // A numerator that is a single term has no summands to share out, so the answer is false.
    MExpression notASum("x/(x-1)");
    EXPECT_FALSE(notASum.distributeQuotient(MExpression::CommandSimplify));
}

TEST(NestedQuotients, AreUntangledWithoutAndWithThePass)
{
    // Dividing by b/c is multiplying by c/b. Without the pass the result stays a product of a and
    // the inverted quotient.
    MExpression inverted("a/(b/c)");
    inverted.invertNestedDenominator(0);
    EXPECT_EQ(shape(inverted), "prod(a,quot(c,b))");

    // The outer denominator joins the inner one: (a/b)/c = a/(b·c), with b·c left as an
    // unmultiplied product.
    MExpression merged("(a/b)/c");
    merged.mergeNestedNumerator(0);
    EXPECT_EQ(shape(merged), "quot(a,prod(b,c))");

    // With the pass the product a·(c/b) is drawn together into one quotient and marked simplified.
    // The values are checked here instead of the exact shape.
    MExpression resimplified("a/(b/c)");
    resimplified.invertNestedDenominator(MExpression::PassSimplify);
    EXPECT_EQ(resimplified.simplifyState(), StateSimplified);
    EXPECT_EQ(resimplified.kind(), ExpressionQuotient);
    expectSameValuesWhereDefined(MExpression("a/(b/c)"), resimplified);
}

// --- Fraction coefficients ----------------------------------------------------------------------

TEST(SplitFractionCoefficients, FractionAndMixedCoefficientsBecomeQuotients)
{
    // (2/3)x^2 -> 2x^2/3; 1 1/2 x^2 -> 3x^2/2; (3/4)i x^2 -> 3ix^2/4
    const MNumber coefficients[] = {MNumber(2, 3, 0, 0), MNumber(-3, 4, 0, 0), MNumber(3, 2, 1, 0),
                                    MNumber(3, 4, 0, 1)};
    for (const MNumber& coefficient : coefficients) {
        SCOPED_TRACE(coefficient.numerator());
        // The leading 5 makes the term the second factor, so the split has to work on a child
        // inside a larger product.
        auto product = trees::own(trees::node(ExpressionProduct, {trees::num(5)}));
        // The term is built directly from the number because a typed fraction such as 2/5 parses
        // as a quotient node, not as the coefficient of a term.
        product->appendChild(new MExpression(MTerm(coefficient, MVariablePower('x', 2))));
        EXPECT_TRUE(product->splitFractionCoefficients());
        ASSERT_EQ(product->child(1)->kind(), ExpressionQuotient);
        const MExpression& numerator = *product->child(1)->child(0);
        const MExpression& denominator = *product->child(1)->child(1);
        // The fraction is divided between the sides: the numerator keeps an integer coefficient,
        // the factor i if there was one, and x^2, while the denominator is the bare number.
        EXPECT_EQ(numerator.term().coefficient().kind(), MNumber::Integer);
        EXPECT_EQ(numerator.term().coefficient().isImaginary(), coefficient.isImaginary());
        EXPECT_EQ(numerator.term().degree(0), 2);
        EXPECT_TRUE(denominator.equalsInteger(coefficient.denominatorNumber().integerValue()));
        double value = 0.0;
        if (!coefficient.isImaginary()) {
            // At x = 2 the power x^2 is 4, so 2/3 must give 8/3. An imaginary coefficient is left
            // out because it has no real value to compare.
            ASSERT_TRUE(product->child(1)->evaluate(&value, 'x', 2.0));
            EXPECT_NEAR(value, 4.0 * double(coefficient), 1e-12);
        }
    }

    // Integer coefficients leave nothing to split, and the answer is false.
    MExpression integers("3x+4");
    EXPECT_FALSE(integers.splitFractionCoefficients());
}

// --- Rationalising ------------------------------------------------------------------------------

TEST(RationalizingFactor, ClearsRootsAndTheImaginaryUnit)
{
    // The factor completes what is under the root: 2x^2 times 4x is 8x^3, a full cube. For two
    // summands it is the conjugate, (1+sqrt(3))(1-sqrt(3)) = -2, and for 2i it is -i, since
    // 2i·(-i) = 2.
    const ShapeRow rows[] = {
        {"sqrt(2)", "root(2,2)"},
        {"root(3,4)", "root(3,2)"},
        {"root(3,2x^2)", "root(3,4x)"},
        {"1+sqrt(3)", "sum(1,prod(-1,root(2,3)))"},
        {"sqrt(2)+sqrt(3)", "sum(root(2,2),prod(-1,root(2,3)))"},
        {"2i", "-i"},
        {"-2i", "i"},
    };
    for (const ShapeRow& row : rows) {
        MExpression denominator(row.input);
        MExpression factor;
        // The factor is handed back through the argument and is used by the lines below, so a
        // failure here has to end the test.
        ASSERT_TRUE(denominator.rationalizingFactor(factor)) << row.input;
        EXPECT_EQ(shape(factor), row.expected) << row.input;
        MExpression product = denominator * factor;
        product.applyCommand(MExpression::CommandSimplify);
        // Besides the exact shape, the purpose is checked: the simplified product must be free of
        // roots and i. The argument 1 lets pi and e count as rational.
        EXPECT_TRUE(product.isRationalForm(1)) << row.input << " times the factor gave " << typedTextOf(product);
    }
    // cbrt(u) is completed by cbrt(u^2)
    MExpression sumUnderRoot("root(3,x+1)");
    MExpression completion;
    // The exponents complete the index: (x+1)^(1/3)·(x+1)^(2/3) = x+1. The square under the root
    // stays a power and is not multiplied out.
    ASSERT_TRUE(sumUnderRoot.rationalizingFactor(completion));
    EXPECT_EQ(shape(completion), "root(3,pow(sum(x,1),2))");

    // pi and x+1 hold no root to clear. With three summands a conjugate does not suffice:
    // (sqrt(x)+sqrt(y)+1)(sqrt(x)+sqrt(y)-1) still contains 2·sqrt(xy).
    for (const char* text : {"pi", "x+1", "sqrt(x)+sqrt(y)+1"}) {
        MExpression denominator(text);
        MExpression factor;
        EXPECT_FALSE(denominator.rationalizingFactor(factor)) << text;
    }
}

TEST(IsRationalForm, RootsAndIAreIrrationalPiAndEOnlyWithoutTheFlag)
{
    struct Row
    {
        const char* input;
        bool withPiAndE;
        bool withoutPiAndE;
    };
    // The value counts, not the notation: sqrt(4) is 2 and passes, while x^(1/2) fails just like a
    // written root. A root below a fraction bar makes the whole expression irrational.
    const Row rows[] = {
        {"x+1", true, true},     {"sqrt(4)", true, true},  {"pi", true, false},       {"e", true, false},
        {"sqrt(2)", false, false}, {"2i", false, false},   {"x^(1/2)", false, false}, {"1/sqrt(x)", false, false},
    };
    for (const Row& row : rows) {
        const MExpression expression(row.input);
        EXPECT_EQ(expression.isRationalForm(1), row.withPiAndE) << row.input;
        EXPECT_EQ(expression.isRationalForm(0), row.withoutPiAndE) << row.input;
    }
}

TEST(RationalizeDenominator, RespectsTheOptionsAndRemovesAbsoluteValues)
{
    // Multiplying both sides by sqrt(2) gives sqrt(2) above and sqrt(2)·sqrt(2) = 2 below.
    MExpression quotient("1/sqrt(2)");
    quotient.rationalizeDenominator(MExpression::PassSimplify);
    EXPECT_EQ(shape(quotient), "quot(root(2,2),2)");

    // The step reads the option itself, so a direct call respects it as much as the full command
    // does.
    MSimplifyOptions keepRoots;
    keepRoots.rationalizeDenominators = 0;
    MExpression kept("1/sqrt(2)");
    kept.rationalizeDenominator(MExpression::PassSimplify, &keepRoots);
    EXPECT_EQ(shape(kept), "quot(1,root(2,2))");

    // Without a multiplier the quotient stays as parsed, with the three summands in their order.
    MExpression noFactor("1/(sqrt(x)+sqrt(y)+1)");
    noFactor.rationalizeDenominator(MExpression::PassSimplify);
    EXPECT_EQ(shape(noFactor), "quot(1,sum(root(2,x),root(2,y),1))");

    // When the multiplied denominator still holds a root, the quotient is
    // kept as it was rather than declared illegal.
    for (const char* text : {"1/root(3,x+1)", "x/root(3,x^2+1)"}) {
        const MExpression result = simplified(text);
        EXPECT_NE(result.kind(), ExpressionInvalid) << text;
        expectSameValuesWhereDefined(MExpression(text), result);
    }

    // The power rules of 607 turn the multiplier into powers, which do not
    // merge with a root below: the plain multiplication still clears it.
    MExpression powerRules("1/sqrt(2)");
    powerRules.applyCommand(MExpression::CommandPowerRules);
    EXPECT_EQ(shape(powerRules), "quot(root(2,2),2)");

    // The bars are replaced by their content wherever they stand among the summands, and the inner
    // sum is not flattened. This keeps the value only where the content is not negative: at y = 0,
    // abs(y-1) is 1 but y-1 is -1.
    MExpression withBars("abs(x)+abs(y-1)");
    withBars.removeAbsoluteValues();
    EXPECT_EQ(shape(withBars), "sum(x,sum(y,-1))");
    // The state has to be reset, since the nested sum left behind is not in simplified form.
    EXPECT_EQ(withBars.simplifyState(), StateNotSimplified);
}

} // namespace
