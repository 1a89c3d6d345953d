/*
 * Checks the text forms of an expression tree: the typed text that the parser can read back, the
 * plain text, the debug text and, for decimals, the LaTeX and AsciiMath markup. Trees are built by
 * hand or parsed, written, and compared with exact strings. The round-trip tests parse the written
 * text again and require both the same tree and the same text. Writing typed text may rewrite the
 * tree, turning a fractional coefficient into a quotient node, whereas debug and plain text leave
 * it as it is. The last tests cover the lookup of inverse trigonometric kinds and the detection of
 * long decimals.
 */
#include "math/expression/MExpression.h"

#include "ExpressionTestTrees.h"
#include "core/AngleUtilities.h"
#include "math/values/MVariablePower.h"
#include "support/MathTestSupport.h"
#include "support/TypedRoundTrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using trees::node;
using trees::num;
using trees::own;
using trees::shape;
using trees::var;

namespace {

// Takes a non-const node because typedText may rewrite it. The returned string is built before the
// local buffer goes away. A bracketed value of 1 puts the whole text in "[ ]".
std::string typed(MExpression& e, int bracketed = 0)
{
    CString out;
    return e.typedText(out, bracketed, 0).c_str();
}

std::string debug(const MExpression& e)
{
    CString out;
    return e.debugText(out).c_str();
}

// Builds one normalized term from text, so "xx" is a single term with x squared, not a power or
// product node. The caller takes ownership of the new node.
MExpression* termNode(const char* text)
{
    MTerm term;
    term.parse(text);
    term.normalize();
    return new MExpression(term);
}

// --- Typed text --------------------------------------------------------------------------------

TEST(TypedText, PowersAndTidying)
{
    // The base gets parentheses even when it is a lone letter, and a power inside a sum gets
    // another pair around it.
    auto square = own(node(ExpressionPower, {var('x'), num(2)}));
    EXPECT_EQ(typed(*square), "(x) ^ 2");
    auto squarePlusOne = own(node(ExpressionSum, {node(ExpressionPower, {var('x'), num(2)}), num(1)}));
    EXPECT_EQ(typed(*squarePlusOne), "((x) ^ 2) + 1");

    auto difference = own(node(ExpressionSum, {var('a'), num(-3)}));
    EXPECT_EQ(typed(*difference), "a - 3");
    EXPECT_EQ(typed(*difference, 1), "[ a - 3 ]");
    // The doubled parentheses come from two places: abs writes one pair for its argument, and the
    // nested sum writes its own.
    auto nested = own(node(ExpressionAbs, {node(ExpressionSum, {var('a'), num(-3)})}));
    EXPECT_EQ(typed(*nested), "abs((a - 3))");

    auto product = own(node(ExpressionProduct, {num(2), node(ExpressionSum, {var('x'), num(1)})}));
    EXPECT_EQ(typed(*product), "2 (x + 1)");

    // An invalid operand is written as an error note in its place, and the rest of the sum is
    // still written.
    auto broken = own(node(ExpressionSum, {var('a'), node(ExpressionInvalid, {})}));
    EXPECT_EQ(typed(*broken), "a + # Illegal expression-Error 86 # ");

    // An empty sum writes nothing at the top level, but as an operand it still gets its
    // parentheses.
    auto empty = own(node(ExpressionSum, {}));
    EXPECT_EQ(typed(*empty), "");
    auto emptyInside = own(node(ExpressionAbs, {node(ExpressionSum, {})}));
    EXPECT_EQ(typed(*emptyInside), "abs(())");
}

TEST(TypedText, FunctionsAndLimits)
{
    auto arcSecant = own(node(ExpressionArcSec, {var('x')}));
    EXPECT_EQ(typed(*arcSecant), "asec(x)");
    auto cosecant = own(node(ExpressionCsc, {var('x')}));
    EXPECT_EQ(typed(*cosecant), "csc(x)");
    auto floor = own(node(ExpressionGreatestInteger, {var('x')}));
    EXPECT_EQ(typed(*floor), "int(x)");
    auto logarithm = own(node(ExpressionLog, {num(2), var('x')}));
    EXPECT_EQ(typed(*logarithm), "log(2, x)");

    // The children are the variable, the value approached, the function and an optional direction.
    // A direction of 1 reads "from the right" and -1 "from the left".
    auto fromRight = own(node(ExpressionLimit, {var('x'), num(0), var('x'), num(1)}));
    EXPECT_EQ(typed(*fromRight), "lim(as [ x ] approaches [ 0 ] from the right of [ x ])");
    // The parts are bracketed at any depth.
    auto inside = own(node(ExpressionSum, {num(1), node(ExpressionLimit, {var('x'), num(0), var('x'), num(-1)})}));
    EXPECT_EQ(typed(*inside), "1 + lim(as [ x ] approaches [ 0 ] from the left of [ x ])");
}

TEST(TypedText, FractionCoefficientsBecomeQuotientsOnce)
{
    // The first writing turns the second operand, the term 1/2, into a quotient node inside the
    // tree. The second writing starts from that changed tree and must give the same text.
    auto half = own(node(ExpressionSum, {termNode("x"), new MExpression(MTerm(MNumber(1, 2, 0, 0)))}));
    EXPECT_EQ(typed(*half), "x + (1 / 2)");
    EXPECT_EQ(half->child(1)->kind(), ExpressionQuotient);
    EXPECT_EQ(typed(*half), "x + (1 / 2)");

    auto threeQuartersX = own(new MExpression(MTerm(MNumber(3, 4, 0, 0), MVariablePower('x', 1))));
    EXPECT_EQ(typed(*threeQuartersX), "3x / 4");
}

// The sign before a group is dropped only where the reader puts it back.
TEST(TypedText, KeepsTheSignWhereJuxtapositionWouldMisread)
{
    // Without the sign this would be "ln (x + 1)", which reads as the logarithm of x + 1 instead
    // of a product. The letters a and b form no function name, so the sign can go there.
    auto afterLn = own(node(ExpressionProduct, {termNode("ln"), node(ExpressionSum, {var('x'), num(1)})}));
    EXPECT_EQ(typed(*afterLn), "ln * (x + 1)");
    auto afterLetters = own(node(ExpressionProduct, {termNode("ab"), node(ExpressionSum, {var('x'), num(1)})}));
    EXPECT_EQ(typed(*afterLetters), "ab (x + 1)");
}

TEST(TypedText, ConstantBasesAndExponentFormNumbers)
{
    auto ePower = own(node(ExpressionPower, {new MExpression(expressionE), var('x')}));
    EXPECT_EQ(typed(*ePower), "(e) ^ x");
    auto tiny = own(new MExpression(0.00001));
    EXPECT_EQ(typed(*tiny), "0.00001");
    auto huge = own(new MExpression(-1.5e20));
    EXPECT_EQ(typed(*huge), "-150000000000000000000");
    auto small = own(new MExpression(2.5e-7));
    EXPECT_EQ(typed(*small), "0.00000025");
}

// --- Round trip: written typed text reads back into the same tree -------------------------------

void expectRoundTrip(MExpression& original, const std::string& label)
{
    // Written before either shape is taken, so the parsed text is compared with the tree as
    // typedText left it, with fractions already turned into quotients.
    const std::string text = typed(original);
    MExpression reread(text.c_str());
    EXPECT_EQ(shape(reread), shape(original)) << label << " written as '" << text << "'";
    EXPECT_EQ(typed(reread), text) << label;
}

class TypedRoundTripTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TypedRoundTripTest, ReadsBackTheSameTree)
{
    MExpression original(GetParam());
    // Stops here if the input does not parse, since comparing two error nodes would say nothing
    // about the round trip.
    ASSERT_TRUE(original.isValid()) << GetParam();
    expectRoundTrip(original, GetParam());
}

// Each entry is compared with its own first parse, not with a fixed tree. For input such as
// "2^3^2" or "-x^2" this shows that reader and writer agree on the grouping, but not which
// grouping they use.
INSTANTIATE_TEST_SUITE_P(
    Corpus, TypedRoundTripTest,
    ::testing::Values("3x^2 - 5x + 2", "a-b-c", "a/b/c", "2x^2", "-(x+1)", "2^3^2", "2^-1", "x^2y", "(x+1)(x-1)",
                      "2(x)", "a*b/c", "a/b*c", "sqrt(x+1)", "log(2, x)", "ln(x)", "Sin(x)", "-sin(x)",
                      "f(x)", "lim(x, 0, sin(x)/x)", "lim(x, 0, 1/x, -1)", "lim(x,0,f,1)", "2^-(x)",
                      "abs(x - 3)^2", "root(3, x)^(1/2)", "compose(f, g)", "perm(5, 2) + comb(5, 2)",
                      "factorial(n)^2", "leibniz(2, f, x)", "lagrange(1, f, 2)", "norm(v)", "int(x/2)",
                      "acot(x) - arcsin(2x)", "(a+b)^(c+d)", "-x^2", "(-2)^x", "x^(-2)", "1.5^x", "12^x",
                      "3x/4", "x_\"max\" + 1", "PI r^2", "2^(x^2)", "((x^2)^3)^4", "ab(x-1)", "-(-(x))"));

TEST(TypedRoundTrip, ConstantBasesDecimalsAndPoweredTerms)
{
    const MTerm pi(SymbolCodePi, 1, 1);
    // The arguments are the symbol, the exponent and the coefficient, so this is 3 times pi to the
    // first power.
    const MTerm threePi(SymbolCodePi, 1, 3);
    struct Case
    {
        const char* label;
        MExpression* tree;
    } cases[] = {
        {"e^2", node(ExpressionPower, {new MExpression(expressionE), num(2)})},
        {"pi^2", node(ExpressionPower, {new MExpression(pi), num(2)})},
        {"(3pi)^x", node(ExpressionPower, {new MExpression(threePi), var('x')})},
        {"2e^x", node(ExpressionPower, {termNode("2e"), var('x')})},
        {"1e-05", new MExpression(0.00001)},
        {"-2.5e-08 x", termNode("-0.000000025x")},
        {"1.5e+20", new MExpression(1.5e20)},
        {"x^2 + 1e-05", node(ExpressionSum, {node(ExpressionPower, {var('x'), num(2)}), new MExpression(1e-5)})},
        {"x^2 term", termNode("xx")},
        {"ln(y) * (x + 1)", node(ExpressionProduct, {termNode("ln"), node(ExpressionSum, {var('x'), num(1)})})},
        {"lim", node(ExpressionLimit, {var('x'), num(0), node(ExpressionSum, {var('x'), num(-1)}), num(1)})},
    };
    for (const Case& c : cases) {
        // The table allocates all its trees up front as raw pointers, and each is owned from here
        // on. A failed round trip does not end the loop, so the later trees are still taken over
        // and freed.
        auto tree = own(c.tree);
        expectRoundTrip(*tree, c.label);
    }
}

// --- Decimals -----------------------------------------------------------------------------------
//
// Decimals are printed as the decimals they stand for, in every text form:
// the binary noise of decimal arithmetic (8.3 - 0.7 is 7.6000000000000005
// as a double) is not written, a decimal is never written in exponent form,
// and a long decimal keeps its digits. Typed text still reads back to the
// tree it was written from, and writes that tree the same way again.

std::string typedOfDecimal(MExpression& expression)
{
    CString out;
    return expression.typedText(out).c_str();
}

// The typed text reads back to the same tree, whose typed text is the same.
void expectStableRoundTrip(MExpression& written, const std::string& text)
{
    MExpression reread(text.c_str());
    ASSERT_TRUE(reread.isValid()) << text;
    EXPECT_TRUE(roundtrip::readsBackAsWritten(reread, written)) << text;
    EXPECT_EQ(typedOfDecimal(reread), text);
}

// Typed mathematics of decimal arithmetic, simplified, then written.
TEST(DecimalText, ResultsOfDecimalArithmeticAreWrittenAsTheDecimalsTheyStandFor)
{
    // Binary arithmetic misses many of these results: as doubles, 1.1 * 1.1 is 1.2100000000000002
    // and 3 * 0.1 is 0.30000000000000004. The expected texts are the decimals meant, and a whole
    // result such as 115 has no decimal point.
    const struct
    {
        const char* input;
        const char* typed;
    } cases[] = {
        {"-8.3+0.7", "-7.6"},
        {"0.1+0.2", "0.3"},
        {"0.3-0.1", "0.2"},
        {"1.1*1.1", "1.21"},
        {"3*0.1", "0.3"},
        {"1.15*100", "115"},
        {"0.7+0.1+1.2", "2"},
        {"0.00001*3", "0.00003"},
        {"x+0.1+0.2", "x + 0.3"},
        {"1.2x*0.7", "0.84x"},
        {"4.35-2.1-0.05", "2.2"},
        // Long decimals keep their digits: no short decimal is meant.
        {"0.1234567890123456", "0.1234567890123456"},
        {"2.123456789012", "2.123456789012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        MExpression expression(c.input);
        ASSERT_TRUE(expression.isValid());
        expression.applyCommand(MExpression::CommandSimplify);
        const std::string text = typedOfDecimal(expression);
        EXPECT_EQ(text, c.typed);
        expectStableRoundTrip(expression, text);
    }
}

// Decimals of every size, as the engine holds them, in each text form.
TEST(DecimalText, EveryFormWritesDecimalsInPositionalForm)
{
    const struct
    {
        double value;
        const char* typed;
        const char* shown; // plain text, LaTeX and AsciiMath alike
    } cases[] = {
        {-8.3 + 0.7, "-7.6", "-7.6"},
        {0.1 + 0.2, "0.3", "0.3"},
        {1e-05, "0.00001", "0.00001"},
        {-2.5e-08, "-0.000000025", "-0.000000025"},
        {1.25e-12, "0.00000000000125", "0.00000000000125"},
        {1.5e20, "150000000000000000000", "150000000000000000000"},
        {-3.25e15, "-3250000000000000", "-3250000000000000"},
        // Long decimals: typed text keeps every digit the reader needs, the
        // shown forms twelve significant digits.
        {1.0 / 3, "0.3333333333333333", "0.333333333333"},
        {123456.789012345, "123456.789012345", "123456.789012"},
        {1.2345678901234567e-7, "0.00000012345678901234566", "0.000000123456789012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MExpression expression{MTerm(MNumber(c.value))};
        const std::string text = typedOfDecimal(expression);
        EXPECT_EQ(text, c.typed);
        // Typed text must read back even where its digits are many. The shown forms below are not
        // read back, so they can stop at twelve digits.
        expectStableRoundTrip(expression, text);
        CString plain;
        EXPECT_STREQ(expression.toText(plain).c_str(), c.shown);
        EXPECT_STREQ(expression.markup(MarkupLatex).c_str(), c.shown);
        EXPECT_STREQ(expression.markup(MarkupAsciiMath).c_str(), c.shown);
    }
}

// A value a few units in the last place from a short decimal is that
// decimal; one farther from any decimal of fifteen digits keeps all of its.
TEST(DecimalText, OnlyNoiseWithinAFewUnitsInTheLastPlaceIsDropped)
{
    const double meant = 7.6;
    double noisy = meant;
    // Each pass moves one representable double upwards. Between 4 and 8 these lie 2^-50 apart,
    // about 8.9e-16, so the fourth step is roughly 3.6e-15 above the start and is still written as
    // 7.6.
    for (int units = 1; units <= 4; ++units) {
        noisy = std::nextafter(noisy, 8.0);
        // The braces matter: with parentheses this line would declare a function instead of an
        // object.
        MExpression expression{MTerm(MNumber(noisy))};
        EXPECT_EQ(typedOfDecimal(expression), "7.6") << units;
    }
    // After the loop noisy is four steps up, so this is the fifth, about 4.4e-15 above the start
    // and the first to be written with all its digits.
    const double far = std::nextafter(noisy, 8.0);
    MExpression expression{MTerm(MNumber(far))};
    const std::string text = typedOfDecimal(expression);
    EXPECT_EQ(text, "7.600000000000004");
    MExpression reread(text.c_str());
    ASSERT_EQ(reread.kind(), ExpressionTerm);
    // Compared exactly, because the digits written must lead back to the very same double.
    EXPECT_EQ(static_cast<double>(reread.term().coefficient()), far);
}

// --- Debug and plain text ----------------------------------------------------------------------------

TEST(DebugText, ShapesAndMarkers)
{
    auto tree = own(node(ExpressionSum,
                         {node(ExpressionAbs, {var('x')}), node(ExpressionPower, {var('x'), num(2)}), num(-3),
                          node(ExpressionProduct, {num(2), node(ExpressionSum, {var('y'), num(1)})})}));
    // The two forms differ in tidying: debug text keeps "+ -3" and the "*" before a group, while
    // plain text writes "- 3" and drops the sign.
    EXPECT_EQ(debug(*tree), "(|x| + ((x) ^ 2) + -3 + (2 * (y + 1)))");
    EXPECT_EQ(plain(*tree), "|x| + ((x) ^ 2) - 3 + (2 (y + 1))");

    auto limit = own(node(ExpressionLimit, {var('x'), num(0), node(ExpressionSin, {var('x')}), num(-1)}));
    EXPECT_EQ(debug(*limit), "lim(x --> 0 from the left of sin(x))");

    auto ePower = own(node(ExpressionPower, {new MExpression(expressionE), var('x')}));
    EXPECT_EQ(debug(*ePower), "(e ^ x)");

    // An abs without an argument parses to an invalid node, which has its own message. A bracket
    // error node falls through to the text for unknown kinds.
    EXPECT_EQ(debug(MExpression("abs()")), "Illegal expression 62.7");
    auto unknown = own(node(ExpressionBracketError, {}));
    EXPECT_EQ(debug(*unknown), "UNKNOWN TYPE OF NODE.  E6656.");
    EXPECT_EQ(plain(MExpression("(x+1)")), "x + 1");
}

TEST(DebugText, DoesNotChangeTheTree)
{
    auto half = own(new MExpression(MTerm(MNumber(1, 2, 0, 0), MVariablePower('x', 1))));
    // The results are dropped on purpose, since only the effect on the tree counts. Typed text
    // would have made a quotient of this term with coefficient 1/2.
    debug(*half);
    plain(*half);
    EXPECT_EQ(half->kind(), ExpressionTerm);
}

// --- Kind tables and decimals --------------------------------------------------------------------------

TEST(TextKindTables, TrigPairsAndCodes)
{
    struct Case
    {
        int kind;
        int inverse;
        int code;
    };
    // The lookup works in both directions, and a function shares its code with its inverse, as
    // secant and arcsecant do. A kind that is not trigonometric gives 0 as its inverse and -1 as
    // its code.
    const Case cases[] = {
        {ExpressionSin, ExpressionArcSin, TrigSine},     {ExpressionCos, ExpressionArcCos, TrigCosine},
        {ExpressionTan, ExpressionArcTan, TrigTangent},  {ExpressionSec, ExpressionArcSec, TrigSecant},
        {ExpressionCsc, ExpressionArcCsc, TrigCosecant}, {ExpressionCot, ExpressionArcCot, TrigCotangent},
        {ExpressionArcSec, ExpressionSec, TrigSecant},   {ExpressionArcCsc, ExpressionCsc, TrigCosecant},
        {ExpressionSum, 0, -1},                          {ExpressionAbs, 0, -1},
    };
    // The kind is passed as an argument, so any node can answer and a default one will do. Without
    // an argument, as below, the node's own kind is used.
    const MExpression probe;
    for (const Case& c : cases) {
        EXPECT_EQ(probe.inverseTrigKind(c.kind), c.inverse) << c.kind;
        EXPECT_EQ(trigFunctionCode(c.kind), c.code) << c.kind;
    }
    auto cosine = own(node(ExpressionCos, {var('x')}));
    EXPECT_EQ(cosine->inverseTrigKind(), ExpressionArcCos);
}

TEST(TextKindTables, LongDecimals)
{
    // The length of a number is not what counts: a nine-digit integer and the exact fraction 1/3
    // are not long decimals, but the double nearest 1/3 is. The decimal 0.1 is short, although its
    // double is not exact.
    EXPECT_FALSE(MExpression(123456789).isLongDecimal());
    EXPECT_FALSE(MExpression(MNumber(1, 3, 0, 0)).isLongDecimal());
    EXPECT_FALSE(MExpression(0.1).isLongDecimal());
    EXPECT_TRUE(MExpression(1.0 / 3.0).isLongDecimal());
    EXPECT_FALSE(MExpression("x").isLongDecimal());
}

} // namespace
