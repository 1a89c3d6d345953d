// LaTeX and AsciiMath of expression trees, and the layout rules that
// markup and drawing share.

#include "ExpressionTestTrees.h"
#include "MarkupGoldenRows.h"

#include "math/expression/MExpression.h"
#include "math/values/MPrintable.h"
#include "model/MPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using namespace trees;

// Sets the two notation preferences for one test and restores them.
class NotationScope
{
public:
    NotationScope(int greatIntStyle, int combinatoricsStyle) : m_saved(livePreferencesForTesting())
    {
        livePreferencesForTesting().greatIntStyle = greatIntStyle;
        livePreferencesForTesting().combinatoricsStyle = combinatoricsStyle;
    }
    ~NotationScope() { livePreferencesForTesting() = m_saved; }
    NotationScope(const NotationScope&) = delete;
    NotationScope& operator=(const NotationScope&) = delete;

private:
    MPreferences m_saved;
};

MExpression readRow(const MarkupGoldenRow& row)
{
    MExpression expression(row.typed);
    for (int code : row.displayCodes) {
        if (code != 0)
            expression.setDisplayCodeTree(code);
    }
    return expression;
}

std::string text(const CString& markup)
{
    return markup.c_str();
}

TEST(MExpressionMarkupTest, GoldenRows)
{
    for (const MarkupGoldenRow& row : kMarkupGoldenRows) {
        SCOPED_TRACE(row.typed);
        const NotationScope notation(row.greatIntStyle, row.combinatoricsStyle);
        const MExpression expression = readRow(row);
        ASSERT_TRUE(expression.isValid());
        ASSERT_TRUE(expression.supportsMarkup(MarkupLatex));
        EXPECT_EQ(text(expression.markup(MarkupLatex)), row.latex);
        if (row.asciiMath) {
            ASSERT_TRUE(expression.supportsMarkup(MarkupAsciiMath));
            EXPECT_EQ(text(expression.markup(MarkupAsciiMath)), row.asciiMath);
        } else {
            EXPECT_FALSE(expression.supportsMarkup(MarkupAsciiMath));
        }
    }
}

TEST(MExpressionMarkupTest, FlagsOfTheCaller)
{
    const MExpression half("1/2");
    MExpression::MarkupFlags fracForm;
    fracForm.fracForm = true;
    EXPECT_EQ(text(half.toMarkup(MarkupAsciiMath, fracForm)), "frac(1)(2)");
    EXPECT_EQ(text(half.toMarkup(MarkupLatex, fracForm)), "\\frac12");

    // The caller writes the sign: the leading minus is left out.
    const MExpression negative("-x/2");
    MExpression::MarkupFlags dropSign;
    dropSign.dropSign = true;
    EXPECT_EQ(text(negative.toMarkup(MarkupLatex, dropSign)), "\\frac x2");

    // Enclosing a node that spans lines stretches the parentheses in LaTeX.
    MExpression::MarkupFlags wrap;
    wrap.wrap = true;
    EXPECT_EQ(text(half.toMarkup(MarkupLatex, wrap)), "\\left(\\frac12\\right)");
    EXPECT_EQ(text(MExpression("x+1").toMarkup(MarkupLatex, wrap)), "(x+1)");
    EXPECT_EQ(text(half.toMarkup(MarkupAsciiMath, wrap)), "(1/2)");

    // A unit coefficient is left out only when asked.
    MExpression::MarkupFlags omitUnit;
    omitUnit.omitUnit = true;
    EXPECT_EQ(text(MExpression(-1).toMarkup(MarkupLatex, omitUnit)), "-");
    EXPECT_EQ(text(MExpression(-1).toMarkup(MarkupLatex)), "-1");

    // Inside a stacked fraction a negative constant keeps no parentheses.
    MExpression three(-3);
    three.setDisplayCodeTree(NegativeParentheses);
    MExpression::MarkupFlags stacked;
    stacked.inStackedFraction = true;
    EXPECT_EQ(text(three.toMarkup(MarkupLatex)), "(-3)");
    EXPECT_EQ(text(three.toMarkup(MarkupLatex, stacked)), "-3");
}

TEST(MExpressionMarkupTest, NodesWithoutMarkupOfTheirOwn)
{
    const MExpression illegal = MExpression::makeParseError();
    EXPECT_EQ(text(illegal.markup(MarkupLatex)), "\\text{Illegal Expression}");
    EXPECT_EQ(text(illegal.markup(MarkupAsciiMath)), "text(Illegal Expression)");

    // A limit without its parts says so in red; derivatives without their
    // parts write nothing, as they draw nothing.
    auto limit = own(node(ExpressionLimit, {var('x'), num(0)}));
    EXPECT_EQ(text(limit->markup(MarkupLatex)), "\\textcolor{red}{\\text{Invalid Limit}}");
    EXPECT_EQ(text(limit->markup(MarkupAsciiMath)), "color(red)(text(Invalid Limit))");
    auto leibniz = own(node(ExpressionLeibnizDerivative, {num(1), var('f')}));
    EXPECT_TRUE(leibniz->markup(MarkupLatex).isEmpty());
    auto lagrange = own(node(ExpressionPrimeDerivative, {var('f')}));
    EXPECT_TRUE(lagrange->markup(MarkupAsciiMath).isEmpty());

    // Each writer answers for its own kind only.
    const MExpression sum("x+1");
    EXPECT_TRUE(sum.productMarkup(MarkupLatex, false).isEmpty());
    EXPECT_TRUE(sum.quotientMarkup(MarkupLatex, false, false).isEmpty());
    EXPECT_TRUE(sum.trigMarkup(MarkupLatex).isEmpty());
    EXPECT_TRUE(MExpression("x").sumMarkup(MarkupLatex).isEmpty());
    EXPECT_EQ(text(sum.sumMarkup(MarkupLatex)), "x+1");
}

TEST(MExpressionMarkupTest, CommandWordsNeverRunIntoLetters)
{
    // The limit at infinity of x, pi times a variable, theta in a sine.
    const char* typed[] = {"lim(x, INFINITY, x)", "2PI*x", "sin(THETA)*x", "log(PI, x)", "perm(PI, r)", "INFINITY*x"};
    for (const char* row : typed) {
        SCOPED_TRACE(row);
        const MExpression expression(row);
        ASSERT_TRUE(expression.isValid());
        const std::string latex = text(expression.markup(MarkupLatex));
        for (const char* word : {"\\infty", "\\pi", "\\theta"}) {
            const std::string command(word);
            for (size_t at = latex.find(command); at != std::string::npos; at = latex.find(command, at + 1)) {
                const size_t after = at + command.size();
                EXPECT_FALSE(after < latex.size() && std::isalpha(static_cast<unsigned char>(latex[after])))
                    << latex;
            }
        }
    }
    EXPECT_EQ(text(MExpression("lim(x, INFINITY, x)").markup(MarkupLatex)), "\\lim_{x\\to\\infty}x");
    EXPECT_EQ(text(MExpression("perm(PI, r)").markup(MarkupLatex)), "{_\\pi P_r}");
    EXPECT_EQ(text(MExpression("2PI*x").markup(MarkupLatex)), "2\\pi x");
}

TEST(MExpressionMarkupTest, FractionConstantBasesAreEnclosed)
{
    // 1/2 as one coefficient: "\frac12^x" would raise only the 2.
    auto power = own(node(ExpressionPower, {new MExpression(MNumber(1, 2, 0, 0)), var('x')}));
    EXPECT_EQ(text(power->markup(MarkupLatex)), "(\\frac12)^x");
    EXPECT_EQ(text(power->markup(MarkupAsciiMath)), "(1/2)^x");
    // The drawing needs no parentheses there.
    EXPECT_FALSE(MExpression::needsParenthesesAsOperand(*power->child(0)));
}

// --- Layout rules ------------------------------------------------------------------------------

TEST(MExpressionLayoutRulesTest, OperandsThatNeedParentheses)
{
    const struct
    {
        const char* typed;
        bool needs;
    } cases[] = {
        {"x", false}, {"3", false}, {"2.5", false}, {"i", false}, {"abs(x)", false}, {"floor(x)", false},
        {"norm(x)", false}, {"e", false},  {"-3", true},   {"2x", true}, {"x^2", true}, {"2i", true},
        {"x+1", true},  {"sin(x)", true}, {"sqrt(x)", true}, {"xy", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MExpression::needsParenthesesAsOperand(MExpression(c.typed)), c.needs) << c.typed;
}

TEST(MExpressionLayoutRulesTest, MultiplicationSigns)
{
    // The product of the two typed factors, and whether a sign stands
    // between them (the left factor first, not a hidden unit).
    const struct
    {
        const char* left;
        const char* right;
        bool sign;
    } cases[] = {
        {"3", "sin(x)^2", false},    // a number before sin^2 x
        {"3", "(x+1)^2", false},     // ... before a power of a sum
        {"3", "x^y", false},         // ... before a power of a variable
        {"x^2", "y^3", false},       // powers of variables
        {"1/2", "x+1", false},       // a fraction before a sum
        {"1/2", "sqrt(2)", false},   // ... before a root
        {"factorial(n)", "factorial(k)", false},
        {"sin(x)", "cos(x)", false}, // sin x cos x
        {"(sin(x))^(x)", "cos(x)", true}, // a sine to a variable power
        {"x^2", "3", true},          // a power before a number
        {"2", "1/3", true},          // a number before a fraction
        {"2", "3", true},            // two numbers
        {"2", "x", false},           // a constant before a plain variable
        {"x", "2", true},            // a variable before a number
        {"1/2", "x", false},         // a constant fraction before a variable
        {"x/2", "y", true},          // ... but not when the fraction has variables
        {"x+1", "2", true},          // a sum before a number
        {"x+1", "x", false},         // ... but not before a plain variable
        {"abs(x)", "abs(y)", true},
        {"sqrt(2)", "sqrt(3)", true},
        {"log(2, x)", "y", true},    // after a function
        {"floor(x)", "2", true},
        {"factorial(n)", "x", true},
        {"perm(5, 2)", "x", true},
        {"x", "abs(y)", false},      // no rule asks for one
    };
    for (const auto& c : cases) {
        const MExpression left(c.left);
        const MExpression right(c.right);
        const MExpression product = left * right;
        EXPECT_EQ(MExpression::needsMultiplicationSign(product, left, right, 0, false), c.sign)
            << c.left << " | " << c.right;
    }
    // A hidden unit first factor takes no sign before a term.
    EXPECT_FALSE(
        MExpression::needsMultiplicationSign(MExpression("x"), MExpression(-1), MExpression("3"), 0, true));
}

TEST(MExpressionLayoutRulesTest, FactorsThatNeedParentheses)
{
    EXPECT_TRUE(MExpression::needsParenthesesAsFactor(MExpression("x+1"), false, false, ProductDot));
    EXPECT_TRUE(MExpression::needsParenthesesAsFactor(MExpression("compose(f, g)"), true, false, ProductTimes));
    EXPECT_FALSE(MExpression::needsParenthesesAsFactor(MExpression("x^2"), false, false, ProductDot));
    // Style 203 encloses everything but a power whose base has its own.
    EXPECT_TRUE(MExpression::needsParenthesesAsFactor(MExpression("x^2"), false, false, ProductParentheses));
    EXPECT_FALSE(MExpression::needsParenthesesAsFactor(MExpression("(x+1)^2"), false, false, ProductParentheses));
    EXPECT_TRUE(MExpression::needsParenthesesAsFactor(MExpression("sin(x)^2"), false, false, ProductParentheses));

    // With style 301 a negative constant fraction is enclosed, unless it
    // leads a product whose sign the caller writes.
    MExpression fraction("-1/2");
    fraction.setDisplayCodeTree(NegativeParentheses);
    EXPECT_TRUE(fraction.isSignedConstantFraction());
    EXPECT_TRUE(MExpression::needsParenthesesAsFactor(fraction, false, false, ProductDot));
    EXPECT_FALSE(MExpression::needsParenthesesAsFactor(fraction, true, true, ProductDot));
}

TEST(MExpressionLayoutRulesTest, SmallPredicates)
{
    EXPECT_TRUE(MExpression("sin(x)^2").isTrigPowerForm());
    EXPECT_FALSE(MExpression("sin(x)^(1/2)").isTrigPowerForm());
    EXPECT_FALSE(MExpression("sin(x)^n").isTrigPowerForm());
    EXPECT_FALSE(MExpression("asin(x)^2").isTrigPowerForm());

    EXPECT_TRUE(MExpression("2/3").isSignedConstantFraction());
    EXPECT_FALSE(MExpression("x/3").isSignedConstantFraction());

    EXPECT_TRUE(MExpression("1 + lim(x, 0, x)").containsBigOperator());
    EXPECT_FALSE(MExpression("sin(x) + 1").containsBigOperator());

    EXPECT_TRUE(MExpression("2 PI").endsWithConstant());
    EXPECT_FALSE(MExpression("3x").endsWithConstant());
    EXPECT_FALSE(MExpression("2i").endsWithConstant());

    MVariablePower variable;
    EXPECT_TRUE(MExpression("3y^2 + y").soleVariablePower(variable));
    EXPECT_EQ(variable.symbol(), 'y');
    EXPECT_EQ(variable.exponent(), 1);
    EXPECT_FALSE(MExpression("x + y").soleVariablePower(variable));
    EXPECT_EQ(variable.symbol(), 'y');

    MExpression stacked("x/y");
    EXPECT_TRUE(stacked.isStackedFraction());
    stacked.setDisplayCodeTree(QuotientOnOneLine);
    EXPECT_FALSE(stacked.isStackedFraction());
}

TEST(MExpressionMarkupTest, DeepTreesAreWrittenWithinTheirDepth)
{
    // A long chain of nested square roots, as deep as the reader accepts.
    std::string typed = "x";
    for (int i = 0; i < 40; ++i)
        typed = "sqrt(" + typed + ")";
    const MExpression expression(typed.c_str());
    if (!expression.isValid())
        GTEST_SKIP() << "the reader refuses this depth";
    const std::string latex = text(expression.markup(MarkupLatex));
    EXPECT_EQ(latex.substr(0, 6), "\\sqrt{");
    EXPECT_EQ(std::count(latex.begin(), latex.end(), '{'), std::count(latex.begin(), latex.end(), '}'));
}

} // namespace
