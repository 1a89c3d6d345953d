/*
 * Tests the reading of typed text into expression trees, together with the text passes and helpers
 * around it. Tables pair a text with the expected shape() of its tree, or with the rewritten text
 * after normalisation or preparation. Further tests cover bounds on length and nesting, exact
 * coefficients, and the comma, call and list helpers with their error messages and counts. The
 * last ones feed odd and pseudo-random texts through reading and writing, and compare a built
 * permutation node with a typed one.
 */
#include "math/expression/MExpressionParse.h"

#include "ExpressionTestTrees.h"
#include "core/CStringArray.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <string>

using trees::shape;

namespace {

// Makes the long chains and deep nestings of the bounds test.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// --- Reading: grouping, the function table, failures ------------------------------------------

struct ReadCase
{
    const char* text;
    // Node kinds are written as names with their children in parentheses. ERR stands for an
    // ExpressionInvalid node and BRK for an ExpressionBracketError node.
    const char* shape;
};

class ReadTypedTextTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadTypedTextTest, BuildsTheTree)
{
    const ReadCase& c = GetParam();
    const MExpression expression(c.text);
    EXPECT_EQ(shape(expression), c.shape) << c.text;
    // An invalid root is exempt from the state check; a bracket error is a different kind and is
    // still checked.
    if (expression.kind() != ExpressionInvalid) {
        EXPECT_EQ(expression.simplifyState(), StateNotSimplified) << c.text;
    }
}

// Subtraction becomes a sum of signed terms, and nested sums are merged, so (a+b)+c has three
// children. Division groups to the left and powers to the right: 2^3^2 is 2^(3^2). A coefficient
// stays outside the base in 2x^2, but an exponent takes the whole term after it, so x^2y is
// x^(2y). A name that is no known function, like f, is a factor.
INSTANTIATE_TEST_SUITE_P(Grouping, ReadTypedTextTest,
                         ::testing::Values(ReadCase{"a-b-c", "sum(a,-b,-c)"},
                                           ReadCase{"a/b/c", "quot(quot(a,b),c)"},
                                           ReadCase{"2x^2", "prod(2,pow(x,2))"},
                                           ReadCase{"-(x+1)", "prod(-1,sum(x,1))"},
                                           ReadCase{"-x", "-x"},
                                           ReadCase{"2^3^2", "pow(2,pow(3,2))"},
                                           ReadCase{"a^b^c^d", "pow(a,pow(b,pow(c,d)))"},
                                           ReadCase{"3x^2 - 5x + 2", "sum(prod(3,pow(x,2)),-5x,2)"},
                                           ReadCase{"2^-1", "pow(2,-1)"},
                                           ReadCase{"x^2y", "pow(x,2y)"},
                                           ReadCase{"(x+1)(x-1)", "prod(sum(x,1),sum(x,-1))"},
                                           ReadCase{"2(x)", "prod(2,x)"},
                                           ReadCase{"x(y+1)", "prod(x,sum(y,1))"},
                                           ReadCase{"(x+1)y", "prod(sum(x,1),y)"},
                                           ReadCase{"ab^2", "prod(a,pow(b,2))"},
                                           ReadCase{"a+12^3", "sum(a,pow(12,3))"},
                                           ReadCase{"a*b/c", "prod(a,quot(b,c))"},
                                           ReadCase{"a/b*c", "prod(quot(a,b),c)"},
                                           ReadCase{"(a+b)+c", "sum(a,b,c)"},
                                           ReadCase{"a---b", "sum(a,-b)"},
                                           ReadCase{"((x))", "x"},
                                           ReadCase{"2^-(x)", "pow(2,prod(-1,x))"},
                                           ReadCase{"f(x)", "prod(f,x)"}));

// A named symbol before "^" is the base as a whole; other letters stay
// factors of their own, as they do without the exponent.
INSTANTIATE_TEST_SUITE_P(NamedSymbolBases, ReadTypedTextTest,
                         ::testing::Values(ReadCase{"pi^x", "pow(PI,x)"},
                                           ReadCase{"PI^x", "pow(PI,x)"},
                                           ReadCase{"2pi^2", "prod(2,pow(PI,2))"},
                                           ReadCase{"theta^2", "pow(THETA,2)"},
                                           ReadCase{"api^2", "prod(ap,pow(i,2))"}));

// Function names are read in any mix of cases. ln, sqrt and int produce no kind of their own: they
// become a logarithm to base e, a root of index 2 and a floor. The optional fourth part of a limit
// gives the side, and "from the right" in the worded form yields the same 1 as typing it.
INSTANTIATE_TEST_SUITE_P(Functions, ReadTypedTextTest,
                         ::testing::Values(ReadCase{"ln(x)", "log(e,x)"},
                                           ReadCase{"sqrt(9)", "root(2,9)"},
                                           ReadCase{"log(2, x)", "log(2,x)"},
                                           ReadCase{"Sin(x)", "sin(x)"},
                                           ReadCase{"SIN(x)", "sin(x)"},
                                           ReadCase{"2sin(x)", "prod(2,sin(x))"},
                                           ReadCase{"-sin(x)", "prod(-1,sin(x))"},
                                           ReadCase{"int(x)", "floor(x)"},
                                           ReadCase{"floor(x)", "floor(x)"},
                                           ReadCase{"perm(5, 2)", "perm(5,2)"},
                                           ReadCase{"compose(f, g, h)", "compose(f,g,h)"},
                                           ReadCase{"leibniz(1, f)", "leibniz(1,f)"},
                                           ReadCase{"lim(x, 0, sin(x)/x)", "lim(x,0,quot(sin(x),x))"},
                                           ReadCase{"lim(x,0,f,1)", "lim(x,0,f,1)"},
                                           ReadCase{"lim(x, 0, 1/x, -1)", "lim(x,0,quot(1,x),-1)"},
                                           ReadCase{"lim(as [x] approaches [0] from the right of [x])",
                                                    "lim(x,0,x,1)"},
                                           ReadCase{"lim(as [ x ] approaches [ 2 ] of [ x ^ 2 ])",
                                                    "lim(x,2,pow(x,2))"}));

// The failures include a wrong number of arguments, unbalanced parentheses, characters such as |
// and !, and a letter run into a function name, as in xsin(x). A bracket text that cannot be read
// has its own error kind, so its shape is BRK and not ERR.
INSTANTIATE_TEST_SUITE_P(Failures, ReadTypedTextTest,
                         ::testing::Values(ReadCase{"log(x)", "ERR"},
                                           ReadCase{"abs()", "ERR"},
                                           ReadCase{"perm(5,,2)", "ERR"},
                                           ReadCase{"compose(f)", "ERR"},
                                           ReadCase{"xsin(x)", "ERR"},
                                           ReadCase{"abs(x", "ERR"},
                                           ReadCase{"x)", "ERR"},
                                           ReadCase{"|x|", "ERR"},
                                           ReadCase{"5!", "ERR"},
                                           ReadCase{"x\ty", "ERR"},
                                           ReadCase{"lim(as [x] of [x])", "ERR"},
                                           // Two or three components, or one name.
                                           ReadCase{"vector(1, 2, 3, 4)", "ERR"},
                                           ReadCase{"eval(f)", "ERR"},
                                           // No bracket object reads it.
                                           ReadCase{"[foo [1]]", "BRK"}));

// An operator with nothing on one side misses an operand; read as the zero
// of an empty text it made x/ the quotient x/0 and x^ the power x^0. A plus
// sign with nothing before it is a sign, not a missing summand.
INSTANTIATE_TEST_SUITE_P(MissingOperands, ReadTypedTextTest,
                         ::testing::Values(ReadCase{"x/", "ERR"},
                                           ReadCase{"/x", "ERR"},
                                           ReadCase{"x*", "ERR"},
                                           ReadCase{"*x", "ERR"},
                                           ReadCase{"x^", "ERR"},
                                           ReadCase{"^x", "ERR"},
                                           ReadCase{"x+", "ERR"},
                                           ReadCase{"a^^b", "ERR"},
                                           ReadCase{"a**b", "ERR"},
                                           ReadCase{"a//b", "ERR"},
                                           ReadCase{"log(2, ^3)", "ERR"},
                                           ReadCase{"(x/)", "ERR"},
                                           ReadCase{"+x", "x"},
                                           ReadCase{"(+3)", "sum(0,3)"},
                                           ReadCase{"2*+3", "prod(2,3)"},
                                           ReadCase{"2^+x", "pow(2,x)"}));

// The prefix may be written as a or arc, and either spelling must give the same node kind.
TEST(ReadTypedText, ArcFunctionsHaveBothSpellings)
{
    EXPECT_EQ(MExpression("asin(x)").kind(), ExpressionArcSin);
    EXPECT_EQ(MExpression("arcsin(x)").kind(), ExpressionArcSin);
    EXPECT_EQ(MExpression("ARCCOT(x)").kind(), ExpressionArcCot);
    EXPECT_EQ(MExpression("acsc(x)").kind(), ExpressionArcCsc);
}

// Empty text is a valid zero and not a failure. Unlike the trees of the tables above, it starts
// out simplified.
TEST(ReadTypedText, EmptyTextIsTheSimpleZeroTerm)
{
    const MExpression expression("");
    EXPECT_EQ(expression.kind(), ExpressionTerm);
    EXPECT_TRUE(expression.term().equalsInteger(0));
    EXPECT_EQ(expression.simplifyState(), StateSimplified);
}

// The sine takes one argument. An invalid node must hold no partly read arguments, so code that
// walks its children finds none.
TEST(ReadTypedText, FailedArgumentLeavesNoChildren)
{
    const MExpression expression("sin(x, y)");
    EXPECT_EQ(expression.kind(), ExpressionInvalid);
    EXPECT_EQ(expression.childCount(), 0);
}

// A failure in one summand stays in that child, so the root's kind() alone does not show it;
// isValid() looks at the whole tree.
TEST(ReadTypedText, IllegalOperandKeepsTheSumButMakesItInvalid)
{
    const MExpression expression("a+abs()");
    EXPECT_EQ(shape(expression), "sum(a,ERR)");
    EXPECT_FALSE(expression.isValid());
}

// Long chains are cut in one step; real nesting is bounded, and text over
// the length bound is refused without being read.
TEST(ReadTypedText, BoundsLengthAndNesting)
{
    // 1999 copies of "1+" and a last 1 make 2000 summands in one flat node, so a long sum does not
    // count as nesting, and reading adds no constants together.
    const MExpression longSum((repeated("1+", 1999) + "1").c_str());
    ASSERT_EQ(longSum.kind(), ExpressionSum);
    EXPECT_EQ(longSum.childCount(), 2000);

    // Well past the limit, so the outcome does not hang on where exactly the counting starts.
    const int deep = kMaxTypedNestingDepth + 50;
    EXPECT_EQ(MExpression((repeated("sin(", deep) + "x" + repeated(")", deep)).c_str()).kind(), ExpressionInvalid);
    EXPECT_EQ(MExpression((repeated("sin(", 40) + "x" + repeated(")", 40)).c_str()).kind(), ExpressionSin);
    // Powers nest to the right and quotients to the left, so these chains become as deep as they
    // are long. isValid() is asked because the failure may sit below a root that keeps its own
    // kind.
    EXPECT_FALSE(MExpression((repeated("2^", deep) + "2").c_str()).isValid());
    EXPECT_FALSE(MExpression((repeated("a/", deep) + "b").c_str()).isValid());
    // Redundant parentheses add no level to the tree, so even this many around x leave a plain
    // term.
    EXPECT_EQ(MExpression((repeated("(", deep) + "x" + repeated(")", deep)).c_str()).kind(), ExpressionTerm);

    // One character over the bound. The text has no operator or bracket that could be the reason
    // for the refusal.
    EXPECT_EQ(MExpression(std::string(kMaxTypedTextLength + 1, 'x').c_str()).kind(), ExpressionInvalid);
}

// Typed text writes a coefficient in all its digits, and reading it gives
// back the very same double: a reader that adds the digits up one at a time
// drifts a unit in the last place on long numerals and on some decimals.
// (0.1 + 0.2 is not here: it is written as the 0.3 it stands for, which the
// reader takes back as the double 0.3, exactly.)
TEST(ReadTypedText, WrittenCoefficientsReadBackExactly)
{
    // The values mix very large numbers, short decimals and 1/3, which has no finite decimal form,
    // so the written digits must be enough to pick out one double.
    const double values[] = {3.5555555555555553e128, -1.0666666666666666e129, 4.74074074074074e254, 1.15, 0.3,
                             123456.789, 9.999999999999999e22, 1e200, 1.0 / 3};
    for (const double value : values) {
        MExpression written{MTerm(MNumber(value), MVariablePower('x', 1))};
        CString text;
        written.typedText(text);
        const MExpression read(text.c_str());
        ASSERT_TRUE(read.isValid()) << text.c_str();
        ASSERT_EQ(read.kind(), ExpressionTerm) << text.c_str();
        // The comparison is exact on purpose: a tolerance would hide the drift in the last place
        // that this test looks for.
        EXPECT_EQ(static_cast<double>(read.term().coefficient()), value) << text.c_str();
    }
}

TEST(ReadTypedText, SplitReportsFailedCallsAndBrackets)
{
    // The same node takes all three texts. The return value tells success from failure, the kind
    // tells the two failures apart, and the last text must replace the error left by the one
    // before.
    MExpression node;
    QByteArray call("abs()");
    EXPECT_FALSE(node.splitTypedText(call));
    EXPECT_EQ(node.kind(), ExpressionInvalid);

    QByteArray bracket("[foo [1]]");
    EXPECT_FALSE(node.splitTypedText(bracket));
    EXPECT_EQ(node.kind(), ExpressionBracketError);

    QByteArray term("xy");
    EXPECT_TRUE(node.splitTypedText(term));
    EXPECT_EQ(node.kind(), ExpressionTerm);
}

// --- Normalisation and preparation ------------------------------------------------------------------

struct ParseRewriteCase
{
    // Used by both rewrite suites, for normalizeTypedText() and for prepareTextForSplit().
    const char* input;
    const char* output;
};

class NormalizeTypedTextTest : public ::testing::TestWithParam<ParseRewriteCase>
{
};

TEST_P(NormalizeTypedTextTest, Rewrites)
{
    // The pass edits its argument in place, so each row starts from its own copy.
    QByteArray text(GetParam().input);
    normalizeTypedText(text);
    EXPECT_EQ(text, QByteArray(GetParam().output)) << GetParam().input;
}

// Spaces go, except inside quotes and brackets. A run of signs shrinks to one, and a minus between
// summands becomes "+-", which leaves + as the separator and the minus with its summand. Omitted
// products get a "*", and a base that follows something else is put in parentheses: 2x^2 becomes
// 2*(x)^2, while x^2 is left alone. xsin(x) gets no "*", which fits its refusal by the reader.
INSTANTIATE_TEST_SUITE_P(Steps, NormalizeTypedTextTest,
                         ::testing::Values(ParseRewriteCase{"a + b", "a+b"},
                                           ParseRewriteCase{"[a b] c", "[a b]c"},
                                           ParseRewriteCase{"x_\"a b\" + 1", "x_\"a b\"+1"},
                                           ParseRewriteCase{"a---b", "a+-b"},
                                           ParseRewriteCase{"a+++b", "a+b"},
                                           ParseRewriteCase{"+x*+y", "x*y"},
                                           ParseRewriteCase{"x^2", "x^2"},
                                           ParseRewriteCase{"2x^2", "2*(x)^2"},
                                           ParseRewriteCase{"a+12.5^3", "a+(12.5)^3"},
                                           ParseRewriteCase{"2sin(x)", "2*sin(x)"},
                                           ParseRewriteCase{"(a)(b)", "(a)*(b)"},
                                           ParseRewriteCase{"x(y+1)", "x*(y+1)"},
                                           ParseRewriteCase{"ab(x)", "ab*(x)"},
                                           ParseRewriteCase{"sin(x)", "sin(x)"},
                                           ParseRewriteCase{"xsin(x)", "xsin(x)"},
                                           ParseRewriteCase{"(x+1)y", "(x+1)*y"},
                                           ParseRewriteCase{"a-b", "a+-b"},
                                           ParseRewriteCase{"2^-x", "2^-x"},
                                           ParseRewriteCase{"3*-x", "3*-x"},
                                           ParseRewriteCase{"(-x)", "(-x)"},
                                           ParseRewriteCase{"x_\"a(b)-c\"", "x_\"a(b)-c\""},
                                           // A subscripted variable is the base with its subscript.
                                           ParseRewriteCase{"2x_1^3", "2*(x_1)^3"},
                                           ParseRewriteCase{"3ab_12^2", "3a*(b_12)^2"},
                                           ParseRewriteCase{"2x_(n+1)^2", "2*(x_(n+1))^2"},
                                           ParseRewriteCase{"2x_[n+1]^2", "2*(x_[n+1])^2"},
                                           ParseRewriteCase{"2x_\"k\"^2", "2*(x_\"k\")^2"},
                                           ParseRewriteCase{"2theta_1^2", "2*(theta_1)^2"},
                                           ParseRewriteCase{"2(n+1)^2", "2*(n+1)^2"}));

class PrepareTextForSplitTest : public ::testing::TestWithParam<ParseRewriteCase>
{
};

TEST_P(PrepareTextForSplitTest, Rewrites)
{
    QByteArray text(GetParam().input);
    prepareTextForSplit(text);
    EXPECT_EQ(text, QByteArray(GetParam().output)) << GetParam().input;
}

// A leading minus before a group, function call or bracket becomes the factor -1, since there is
// no coefficient to carry the sign. Outer parentheses are removed layer by layer, but (a)+(b)
// keeps its own because the first one closes before the end. In 2^-(x) the minus does not lead the
// text, so it stays.
INSTANTIATE_TEST_SUITE_P(Steps, PrepareTextForSplitTest,
                         ::testing::Values(ParseRewriteCase{"-(x+1)", "-1*(x+1)"},
                                           ParseRewriteCase{"-sin(x)", "-1*sin(x)"},
                                           ParseRewriteCase{"-[[1]]", "-1*[[1]]"},
                                           ParseRewriteCase{"((a+b))", "a+b"},
                                           ParseRewriteCase{"(a)+(b)", "(a)+(b)"},
                                           ParseRewriteCase{"2^-(x)", "2^-(x)"},
                                           ParseRewriteCase{"-xsin(x)", "-xsin(x)"},
                                           ParseRewriteCase{"x-", "x-"}));

// --- Text helpers -------------------------------------------------------------------------------------

TEST(TypedTextHelpers, BracketsAndAlphabet)
{
    EXPECT_TRUE(bracketsBalanced(""));
    EXPECT_TRUE(bracketsBalanced("[a(b)]<=>,._\"\""));
    EXPECT_FALSE(bracketsBalanced(")("));
    EXPECT_FALSE(bracketsBalanced("]["));
    EXPECT_FALSE(bracketsBalanced("(a"));
    // The check covers the alphabet as well as the nesting: this text has no brackets at all and
    // still fails because of the semicolon.
    EXPECT_FALSE(bracketsBalanced("a;b"));
    // Bytes outside ASCII are refused too.
    EXPECT_FALSE(bracketsBalanced("x\xC2\xB2"));

    EXPECT_EQ(matchingBracketIndex("(a(b))", 0), 5);
    EXPECT_EQ(matchingBracketIndex("(a(b))", 2), 4);
    // Index 1 holds a letter and not a bracket, so there is no partner and the result is 0.
    EXPECT_EQ(matchingBracketIndex("(a(b))", 1), 0);
    EXPECT_EQ(matchingBracketIndex("{[x]}", 0), 4);
    // An unclosed bracket also gives 0. The partner of an opening bracket lies to its right, so 0
    // cannot be mistaken for a real match.
    EXPECT_EQ(matchingBracketIndex("(a", 0), 0);

    EXPECT_TRUE(isWrappedInParens("(a+b)"));
    EXPECT_FALSE(isWrappedInParens("(a)+(b)"));
    // An unclosed parenthesis counts as wrapping, so the answer is meaningful only for text whose
    // brackets balance.
    EXPECT_TRUE(isWrappedInParens("(a"));
    EXPECT_FALSE(isWrappedInParens("a"));

    EXPECT_TRUE(isFunctionName(CString("ArcSin")));
    EXPECT_TRUE(isFunctionName(CString("norm")));
    // Only the listed names count: norm is one of them, magnitude is not.
    EXPECT_FALSE(isFunctionName(CString("magnitude")));
    EXPECT_FALSE(isFunctionName(CString("f")));
}

struct CallCase
{
    const char* text;
    // The function name that is returned, without surrounding spaces; empty when the call is
    // refused.
    const char* name;
    // Empty on success, otherwise the exact text of the error.
    const char* message;
};

TEST(TypedTextHelpers, CheckFunctionCall)
{
    // The order of the checks matters for the message: f(x)(y) does end with a parenthesis, but
    // the one opened after f closes earlier, so it gets a message of its own.
    const CallCase cases[] = {
        {"f()", "f", ""},
        {"  line(1, 2)  ", "line", ""},
        {"x", "", "No open paren"},
        {"(x)", "", "No function name"},
        {"f(x", "", "Function call must end with ')'"},
        {"f(x)(y)", "", "Last character does not close function call"},
        {"1f(x)", "", "First character in function name must be a letter"},
        {"f-g(x)", "", "Function name 'f-g' cannot contain the character '-'"},
    };
    for (const CallCase& c : cases) {
        CString message;
        EXPECT_EQ(checkFunctionCall(CString(c.text), message), c.name) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
}

TEST(TypedTextHelpers, SplitTopLevelCommas)
{
    CStringArray pieces;
    CString message;
    // Commas inside brackets or parentheses do not split. The pieces are not trimmed, which is why
    // the second and third begin with a space.
    EXPECT_TRUE(splitTopLevelCommas(CString("f(a, [b, c], (d, e))"), pieces, message));
    ASSERT_EQ(pieces.count(), 3);
    EXPECT_EQ(pieces.at(0), "a");
    EXPECT_EQ(pieces.at(1), " [b, c]");
    EXPECT_EQ(pieces.at(2), " (d, e)");
    EXPECT_TRUE(message.isEmpty());

    EXPECT_TRUE(splitTopLevelCommas(CString("f(x_\"a,b\", c)"), pieces, message));
    // The quoted comma does not split either. A count of 2, after 3 pieces from the previous call,
    // shows that the list is replaced and not added to.
    EXPECT_EQ(pieces.count(), 2);

    for (const char* text : {"f()", "f(1,,2)", "f(,1)"}) {
        EXPECT_FALSE(splitTopLevelCommas(CString(text), pieces, message)) << text;
        // A failure must also clear the pieces that an earlier call left behind.
        EXPECT_TRUE(pieces.isEmpty()) << text;
        // An empty argument list and an empty first argument are reported with the same words as a
        // doubled comma.
        EXPECT_EQ(message, "Two commas with nothing between them") << text;
    }
}

// --- Lists --------------------------------------------------------------------------------------------

TEST(TypedLists, ExpressionListParsesEveryPieceWithTheDisplayCode)
{
    // An impossible starting value, so a count that is never written would be noticed.
    int count = -1;
    CString message;
    const auto expressions = parseExpressionList(CString("(x+1, sin(x), 3)"), count, message, AngleRadians);
    ASSERT_TRUE(expressions);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(shape(expressions[0]), "sum(x,1)");
    EXPECT_EQ(shape(expressions[1]), "sin(x)");
    EXPECT_EQ(expressions[1].angleUnit(), AngleRadians);
    // The angle unit must reach the children as well as the root of each expression.
    EXPECT_EQ(expressions[1].child(0)->angleUnit(), AngleRadians);
}

TEST(TypedLists, ListMessages)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"(1,abs(),3)", "Invalid expression 'abs()'"},
        {"(1,[foo [1]],3)", "Invalid expression '[foo [1]]'"},
        {"()", "Function parameter required"},
        {"(1,,2)", "Function parameter required"},
    };
    // A piece that cannot be read is quoted in the message, whereas an empty piece or an empty
    // list gets the general one. Either way the count is set to 0.
    for (const Case& c : cases) {
        int count = -1;
        CString message;
        EXPECT_FALSE(parseExpressionList(CString(c.text), count, message, AngleDegrees)) << c.text;
        EXPECT_EQ(count, 0) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
}

TEST(TypedLists, NumberList)
{
    int count = 0;
    CString message;
    // Each piece is read as an expression and evaluated, so 2+3 gives 5, 2^3 gives 8 and -(4)
    // gives -4.
    const auto values = parseNumberList(CString("(1, 2+3, 2^3, -(4))"), count, message, AngleDegrees);
    ASSERT_TRUE(values);
    ASSERT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(values[0], 1.0);
    EXPECT_DOUBLE_EQ(values[1], 5.0);
    EXPECT_DOUBLE_EQ(values[2], 8.0);
    EXPECT_DOUBLE_EQ(values[3], -4.0);

    EXPECT_FALSE(parseNumberList(CString("(1,x,3)"), count, message, AngleDegrees));
    EXPECT_EQ(message, "Could not approximate x");
    // Here the pieces were read and only the value of x is lacking, so the count stays at 3. It is
    // therefore no sign of success; the returned list has to be tested.
    EXPECT_EQ(count, 3);
}

TEST(TypedLists, NumericFunctionCall)
{
    int count = 0;
    CString name;
    CString message;
    const auto values = parseNumericFunctionCall(CString("line(1, 2, 3, 4)"), name, count, message, AngleDegrees);
    ASSERT_TRUE(values);
    EXPECT_EQ(name, "line");
    EXPECT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(values[3], 4.0);

    EXPECT_FALSE(parseNumericFunctionCall(CString("line 1, 2"), name, count, message, AngleDegrees));
    // The name still held "line" from the call before, so a refused call must clear it.
    EXPECT_TRUE(name.isEmpty());
    // The message is the one checkFunctionCall() gives for a text without a parenthesis.
    EXPECT_EQ(message, "No open paren");
}

TEST(TypedLists, ApproximateValue)
{
    double value = 0.0;
    CString message;
    EXPECT_TRUE(approximateValue(CString("2^3 + 1"), value, message, AngleDegrees));
    EXPECT_DOUBLE_EQ(value, 9.0);

    EXPECT_FALSE(approximateValue(CString("|x|"), value, message, AngleDegrees));
    // Text that cannot be read is quoted as it was typed.
    EXPECT_EQ(message, "Invalid expression '|x|'");
    EXPECT_FALSE(approximateValue(CString("x+1"), value, message, AngleDegrees));
    // Text that can be read but has no value is quoted as the tree is written, so x+1 appears with
    // spaces.
    EXPECT_EQ(message, "Could not approximate 'x + 1'");
}

} // namespace

namespace {

// Odd and random texts over the typed alphabet: reading never crashes, and a
// tree that reads as valid is written as typed text that reads back valid.
TEST(ReadTypedText, OddTextsReadAndWriteBackSafely)
{
    // Stray operators, unclosed brackets and quotes, empty calls and cut-off limits. None is
    // required to fail; the only demand is that what reads as valid can be written and read again.
    const char* odd[] = {"",      "\"",    "x_\"a",  "()",    "(,)",   "[]",    "lim()", "sqrt()", "ln()",
                         "-",     "+",     "^",      "/",     "*",     "x^",    "^x",    "-(x)",   "((",
                         "f(,)",  "a,b",   "x<y",    "x=1",   "_",     "x_",    "..",    "1.2.3",  "sin()x",
                         "-[x]",  "[x]^2", "2-(-(", "lim(as[x]approaches[1]of[", "compose(f,)"};
    for (const char* text : odd) {
        MExpression expression(text);
        if (expression.isValid()) {
            CString written;
            expression.typedText(written);
            // Only validity is compared, not the shape, so the written text may group differently
            // from the typed one.
            EXPECT_TRUE(MExpression(written).isValid()) << "'" << text << "' written as '" << written.c_str() << "'";
        }
    }

    // Subscripts ("_") belong to the term reader and are left out here.
    constexpr char kAlphabet[] = "xy2.5+-*/^()[],\" eabsinlog";
    constexpr int kSamples = 3000;
    constexpr int kMaxLength = 24;
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    quint32 state = 12345;
    auto next = [&state](quint32 bound) {
        // The unsigned arithmetic wraps around at 32 bits, which this generator relies on.
        state = state * 1103515245u + 12345u;
        // The upper half is used because the low bits of such a generator repeat after short
        // periods. The result lies from 0 to bound - 1, so bound must not be 0.
        return (state >> 16) % bound;
    };
    for (int sample = 0; sample < kSamples; ++sample) {
        std::string text;
        // Lengths run from 0 to 23, so empty text occurs as well.
        const quint32 length = next(kMaxLength);
        // The size of the alphabet includes its terminating null; one is subtracted so that no
        // null is drawn, which would cut the text short at c_str().
        for (quint32 i = 0; i < length; ++i)
            text += kAlphabet[next(sizeof(kAlphabet) - 1)];
        MExpression expression(text.c_str());
        // Most rules of the reader are not checked here: a refused text passes as long as reading
        // it returns.
        if (!expression.isValid())
            continue;
        CString written;
        expression.typedText(written);
        EXPECT_TRUE(MExpression(written).isValid()) << "'" << text << "' written as '" << written.c_str() << "'";
    }
}

} // namespace

namespace {

TEST(ReadTypedText, PermBuilderMakesTheTypedNode)
{
    const MExpression typedNode("perm(n, 2)");
    // Starts as an unrelated constant, to show that the builder replaces whatever the result held
    // before.
    MExpression built(7);
    MExpression::perm(built, MExpression("n"), MExpression(2));
    EXPECT_EQ(shape(built), shape(typedNode));
    EXPECT_EQ(built.simplifyState(), StateNotSimplified);

    // The operands may come from the result itself.
    MExpression::perm(built, *built.child(1), *built.child(0));
    // The operands were children of the node being overwritten, passed in swapped order. The
    // builder must take both before it lets go of the old children, or this shape would not come
    // out.
    EXPECT_EQ(shape(built), "perm(2,n)");
}

} // namespace
