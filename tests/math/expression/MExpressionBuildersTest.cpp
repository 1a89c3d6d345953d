/*
 * Checks the static functions that build expression nodes and the methods that rewrite an existing
 * tree. The tests are mainly tables: a row holds a finished node or a text to parse, and the loop
 * compares the tree, written out by shape as nested text such as sum(x,1), with an expected
 * string. Comparing structure instead of value exposes swapped operands, a missing child or a
 * simplification that ran too early. Where the number matters as well, as for the natural
 * logarithm and negation, the tree is also evaluated at a point.
 */
#include "ExpressionTestTrees.h"

#include "math/expression/MExpression.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace {

using trees::shape;

// --- Builders ---------------------------------------------------------------------------------

TEST(ExpressionBuildersTest, UnaryBuildersWrapACopy)
{
    using Builder = MExpression (*)(const MExpression&);
    const struct
    {
        // A plain function pointer forces every entry to be a static function with this exact
        // signature; where a name is overloaded, the pointer type picks the one-operand form.
        Builder build;
        int kind;
    } cases[] = {
        {&MExpression::abs, ExpressionAbs},       {&MExpression::sin, ExpressionSin},
        {&MExpression::cos, ExpressionCos},       {&MExpression::tan, ExpressionTan},
        {&MExpression::sec, ExpressionSec},       {&MExpression::csc, ExpressionCsc},
        {&MExpression::cot, ExpressionCot},       {&MExpression::asin, ExpressionArcSin},
        {&MExpression::acos, ExpressionArcCos},   {&MExpression::atan, ExpressionArcTan},
        {&MExpression::asec, ExpressionArcSec},   {&MExpression::acsc, ExpressionArcCsc},
        {&MExpression::acot, ExpressionArcCot},   {&MExpression::floor, ExpressionGreatestInteger},
        {&MExpression::norm, ExpressionNorm},
    };
    MExpression argument("x+1");
    for (const auto& c : cases) {
        MExpression node = c.build(argument);
        EXPECT_EQ(node.kind(), c.kind);
        ASSERT_EQ(node.childCount(), 1) << c.kind;
        EXPECT_TRUE(MExpression::isSameTree(*node.child(0), argument)) << c.kind;
        // Equal in structure but at another address: the node holds its own clone, not a pointer
        // to the caller's object.
        EXPECT_NE(node.child(0), &argument);
        EXPECT_EQ(node.simplifyState(), StateNotSimplified);
    }
    // The argument is the caller's own still.
    EXPECT_EQ(shape(argument), "sum(x,1)");
}

TEST(ExpressionBuildersTest, BinaryBuildersKeepTheirOrder)
{
    const MExpression f("sin(x)");
    const MExpression g("x^2");
    const MExpression n(5);
    const MExpression r(2);
    // The operands differ in each row, so an exchange would show. The function applied last comes
    // first in compose, the index comes before the radicand in root, and the base comes before the
    // argument in log.
    const struct
    {
        MExpression node;
        const char* expected;
    } cases[] = {
        {MExpression::compose(f, g), "compose(sin(x),pow(x,2))"},
        {MExpression::compose(g, f), "compose(pow(x,2),sin(x))"},
        {MExpression::comb(n, r), "comb(5,2)"},
        {MExpression::root(MExpression(3), g), "root(3,pow(x,2))"},
        {MExpression::sqrt(g), "root(2,pow(x,2))"},
        {MExpression::makeBinaryFunction(ExpressionLog, r, g), "log(2,pow(x,2))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.node), c.expected);
}

TEST(ExpressionBuildersTest, DerivativeNotations)
{
    const MExpression f("x^3");
    const MExpression x("x");
    // The shape lists the order of the derivative first, then the function, then the point or
    // variable. The order may be an integer or an expression such as n. The point is judged by its
    // value, so "2-2" is left out just like 0, while 3 or x is kept as a third child.
    const struct
    {
        MExpression node;
        const char* expected;
    } cases[] = {
        // f'(x) at 0 is written without the point.
        {MExpression::makeLagrange(f, MExpression(0), 1), "lagrange(1,pow(x,3))"},
        {MExpression::makeLagrange(f, MExpression("2-2"), 1), "lagrange(1,pow(x,3))"},
        {MExpression::makeLagrange(f, MExpression(3), 2), "lagrange(2,pow(x,3),3)"},
        {MExpression::makeLagrange(f, x, MExpression("n")), "lagrange(n,pow(x,3),x)"},
        {MExpression::makeLeibniz(f, x, 2), "leibniz(2,pow(x,3),x)"},
        {MExpression::makeLeibniz(f, x, MExpression("k")), "leibniz(k,pow(x,3),x)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape(c.node), c.expected);
        EXPECT_EQ(c.node.simplifyState(), StateNotSimplified);
    }
}

TEST(ExpressionBuildersTest, FunctionNumbersPickTheFunction)
{
    // Small numbers put the cosecant (3) before the secant (4); kinds of
    // the table stand for themselves; anything else gives the constant 0.
    const struct
    {
        int function;
        int trigKind;
        int inverseKind;
    } cases[] = {
        {0, ExpressionSin, ExpressionArcSin},
        {1, ExpressionCos, ExpressionArcCos},
        {2, ExpressionTan, ExpressionArcTan},
        {3, ExpressionCsc, ExpressionArcCsc},
        {4, ExpressionSec, ExpressionArcSec},
        {5, ExpressionCot, ExpressionArcCot},
        {ExpressionSin, ExpressionSin, 0},
        {ExpressionTan, ExpressionTan, 0},
        {ExpressionSec, ExpressionSec, 0},
        {ExpressionCsc, ExpressionCsc, 0},
        {ExpressionCot, ExpressionCot, 0},
        {ExpressionArcSin, 0, ExpressionArcSin},
        {ExpressionArcTan, 0, ExpressionArcTan},
        {ExpressionArcSec, 0, ExpressionArcSec},
        {ExpressionArcCsc, 0, ExpressionArcCsc},
        {ExpressionArcCot, 0, ExpressionArcCot},
        {6, 0, 0},
        {-1, 0, 0},
        {ExpressionLimit, 0, 0},
    };
    const MExpression argument("2x");
    for (const auto& c : cases) {
        // Both builders run for every row, so each number is also tried on the one that should
        // refuse it.
        const std::pair<MExpression, int> built[] = {
            {MExpression::trigFunction(c.function, argument), c.trigKind},
            {MExpression::inverseTrigFunction(c.function, argument), c.inverseKind},
        };
        for (const auto& [node, kind] : built) {
            if (kind == 0) {
                EXPECT_EQ(node.kind(), ExpressionTerm) << c.function;
                EXPECT_TRUE(node.equalsInteger(0)) << c.function;
                // The fallback is a plain term that has no operand, so the child checks below do
                // not apply to it.
                continue;
            }
            EXPECT_EQ(node.kind(), kind) << c.function;
            ASSERT_EQ(node.childCount(), 1) << c.function;
            EXPECT_TRUE(MExpression::isSameTree(*node.child(0), argument)) << c.function;
            EXPECT_EQ(node.simplifyState(), StateNotSimplified);
        }
    }
}

TEST(ExpressionBuildersTest, LogarithmsRootsAndLimits)
{
    const MExpression x("x");
    const MExpression f("1/x");
    const MExpression target(0);
    // The children of a limit are variable, target, function and, if one-sided, the side. Only the
    // two named constants add that fourth child; 0, 2 and -2 all give the two-sided form instead
    // of an error.
    const struct
    {
        MExpression node;
        const char* expected;
    } cases[] = {
        {MExpression::sqrt(x), "root(2,x)"},
        {MExpression::log(MExpression(10), x), "log(10,x)"},
        {MExpression::log(x, MExpression(8)), "log(x,8)"},
        {MExpression::ln(x), "log(e,x)"},
        // A one-sided limit carries its side as a fourth child.
        {MExpression::makeLimit(x, target, f, MExpression::kLimitFromLeft), "lim(x,0,quot(1,x),-1)"},
        {MExpression::makeLimit(x, target, f, MExpression::kLimitFromRight), "lim(x,0,quot(1,x),1)"},
        {MExpression::makeLimit(x, target, f, 0), "lim(x,0,quot(1,x))"},
        {MExpression::makeLimit(x, target, f, 2), "lim(x,0,quot(1,x))"},
        {MExpression::makeLimit(x, target, f, -2), "lim(x,0,quot(1,x))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape(c.node), c.expected);
        EXPECT_EQ(c.node.simplifyState(), StateNotSimplified) << c.expected;
    }
    // sqrt: the index is the integer 2; ln: the base reads as typed "e".
    const MExpression root = MExpression::sqrt(x);
    EXPECT_TRUE(root.child(0)->isInteger());
    EXPECT_TRUE(root.child(0)->equalsInteger(2));
    EXPECT_TRUE(MExpression::isSameTree(*MExpression::ln(x).child(0), MExpression("e")));
    double value = 0.0;
    // Only x receives a value, so this succeeds only if the base e is understood as Euler's number
    // and not as an unbound variable.
    ASSERT_TRUE(MExpression::ln(x).evaluate(&value, 'x', 2.0));
    EXPECT_DOUBLE_EQ(value, std::log(2.0));
    // The limit reads back from its typed text.
    for (int side : {MExpression::kLimitFromLeft, MExpression::kLimitFromRight, 0}) {
        // Build, write as typed text, parse again and compare: the side has to survive the text
        // form in both directions, and its absence must not turn into a side.
        MExpression limit = MExpression::makeLimit(x, target, f, side);
        EXPECT_TRUE(MExpression::isSameTree(MExpression(typedTextOf(limit).c_str()), limit)) << side;
    }
}

TEST(ExpressionBuildersTest, BuiltNodesOwnCopiesOfTheirOperands)
{
    MExpression a("x+1");
    MExpression b("y");
    // The nodes are built while the table is initialised, before the operands change below. The
    // limit row passes a twice and must end up with two separate copies.
    const struct
    {
        MExpression node;
        int kind;
        const char* expected; // the children's shapes
    } cases[] = {
        {MExpression::trigFunction(3, a), ExpressionCsc, "sum(x,1)"},
        {MExpression::inverseTrigFunction(4, a), ExpressionArcSec, "sum(x,1)"},
        {MExpression::log(b, a), ExpressionLog, "y sum(x,1)"},
        {MExpression::ln(a), ExpressionLog, "e sum(x,1)"},
        {MExpression::sqrt(a), ExpressionRoot, "2 sum(x,1)"},
        {MExpression::makeLimit(b, a, a, MExpression::kLimitFromRight), ExpressionLimit, "y sum(x,1) sum(x,1) 1"},
        {MExpression::withDegreeSigns(a), ExpressionSum, "x DEGREES"},
    };
    // The caller changes its operands afterwards.
    a = MExpression("z");
    // Changes b's term in place, where the line above replaces the whole of a. A node that shared
    // either operand would now read 7y or z instead of y or sum(x,1).
    b.term().setCoefficient(MNumber(7));
    for (const auto& c : cases) {
        EXPECT_EQ(c.node.kind(), c.kind);
        std::string children;
        for (int i = 0; i < c.node.childCount(); ++i)
            children += (i ? " " : "") + shape(*c.node.child(i));
        EXPECT_EQ(children, c.expected);
    }
}

TEST(ExpressionBuildersTest, WithDegreeSignsLeavesTheSourceAlone)
{
    const MExpression source("sin(45) + 2x");
    const MExpression marked = MExpression::withDegreeSigns(source);
    // The 45 is a constant and is marked; the 2 in 2x is a coefficient and is not.
    EXPECT_EQ(shape(marked), "sum(sin(45DEGREES),2x)");
    EXPECT_EQ(shape(source), "sum(sin(45),2x)");
}

// --- Transforms ----------------------------------------------------------------------------------

TEST(ExpressionBuildersTest, AddDegreeSignsMarksRealConstants)
{
    // Only real constants standing alone are marked, and the return value tells whether there was
    // one. 3i is left alone as imaginary, while 2ii counts as real because i times i makes it -2.
    // A quotient has both parts marked, so 15/2 becomes -15 degrees over 2 degrees after the minus
    // sign.
    const struct
    {
        const char* text;
        bool changed;
        const char* expected;
    } cases[] = {
        {"2x+30", true, "sum(2x,30DEGREES)"},
        {"sin(45)", true, "sin(45DEGREES)"},
        {"3i", false, "3i"},
        {"2ii", true, "-2DEGREES"},
        {"x*y", false, "prod(x,y)"},
        {"30-15/2", true, "sum(30DEGREES,quot(-15DEGREES,2DEGREES))"},
    };
    for (const auto& c : cases) {
        MExpression e(c.text);
        EXPECT_EQ(e.addDegreeSigns(), c.changed) << c.text;
        EXPECT_EQ(shape(e), c.expected) << c.text;
    }
}

TEST(ExpressionBuildersTest, NegateRunsTheCommand)
{
    MExpression e("x+1");
    // Negation multiplies by -1 and then runs the given command, so the result must match the
    // typed product put through the same command. At x = 2 both stand for -(2 + 1) = -3.
    e.negate(MExpression::CommandSimplify);
    MExpression expected("(x+1)*(-1)");
    expected.applyCommand(MExpression::CommandSimplify);
    EXPECT_TRUE(MExpression::isSameTree(e, expected)) << typedTextOf(e) << " vs " << typedTextOf(expected);
    double value = 0;
    ASSERT_TRUE(e.evaluate(&value, 'x', 2.0));
    EXPECT_DOUBLE_EQ(value, -3.0);
}

// --- Substitution and replacement ---------------------------------------------------------------

TEST(ExpressionBuildersTest, SubstituteEveryOccurrence)
{
    const struct
    {
        const char* text;
        const char* replacement;
        // Decides what happens to a coefficient of 1 on the replaced term: with false it is
        // written out as a factor, so x becomes prod(1,2); with true it is dropped and x becomes
        // 2.
        bool unitFlag;
        const char* expected;
    } cases[] = {
        // A power node: its base x is a term of its own.
        {"3x^2", "2", false, "prod(3,pow(prod(1,2),2))"},
        {"3xx", "2", false, "prod(3,pow(2,2))"},
        {"x", "2", true, "2"},
        {"x", "2", false, "prod(1,2)"},
        {"xx+x-y", "y+1", true, "sum(pow(sum(y,1),2),sum(y,1),-y)"},
        {"sin(2x)", "t", true, "sin(prod(2,t))"},
        {"1/x", "z", true, "quot(1,z)"},
    };
    for (const auto& c : cases) {
        MExpression e(c.text);
        // 3x^2 and 3xx take different paths. In the first the base x is a separate term and gets
        // its own factor 1; in the second the square belongs to the term, so the power is built
        // directly around the replacement. The replacement y+1 may contain a variable of the
        // original without disturbing the y already there.
        e.substitute('x', MExpression(c.replacement), c.unitFlag);
        EXPECT_EQ(shape(e), c.expected) << c.text;
        // The tree must be marked unsimplified, even when the replacement is a single number, so
        // that a later command works on the new nodes.
        EXPECT_EQ(e.simplifyState(), StateNotSimplified) << c.text;
    }
}

TEST(ExpressionBuildersTest, SubstituteAPartOfItself)
{
    // The replacement may live inside the tree being rewritten.
    MExpression e("x+y");
    // The replacement is a reference to the x node inside e. It has to be copied before the tree
    // is rewritten, or it could change or vanish halfway through.
    e.substitute('y', *e.child(0), true);
    EXPECT_EQ(shape(e), "sum(x,x)");
}

TEST(ExpressionBuildersTest, ReplaceAll)
{
    // Matching works on whole subtrees and on factors. In (x+1)^2+x the pattern x+1 takes the base
    // and leaves the lone x. In 3xx the pattern x is divided out twice, giving two factors y.
    // Numbers count as factors too: 6 is 3 times 2, so the pattern 2 gives prod(3,u). Where the
    // return value is false, the tree keeps its form.
    const struct
    {
        const char* text;
        const char* pattern;
        const char* replacement;
        bool replaced;
        const char* expected;
    } cases[] = {
        {"3xx", "x", "y", true, "prod(3,y,y)"},
        {"(x+1)^2+x", "x+1", "t", true, "sum(pow(t,2),x)"},
        {"2(x+1)", "x+1", "t", true, "prod(2,t)"},
        {"sin(6)", "2", "u", true, "sin(prod(3,u))"},
        {"x+2", "1", "u", false, "sum(x,2)"},
        {"x+2", "-1", "u", false, "sum(x,2)"},
        // Units and constant decimals would divide without end.
        {"5i", "i", "u", false, "5i"},
        {"3x", "0.5", "u", false, "3x"},
        {"y", "x", "u", false, "y"},
    };
    for (const auto& c : cases) {
        MExpression e(c.text);
        EXPECT_EQ(e.replaceAll(MExpression(c.pattern), MExpression(c.replacement)), c.replaced) << c.text;
        EXPECT_EQ(shape(e), c.expected) << c.text;
    }
}

TEST(ExpressionBuildersTest, ReplaceAndValidate)
{
    const MExpression e("1/(x-2)");
    MExpression out;
    // With x = 3 the denominator is 3 - 2 = 1 and the result is accepted. With x = 2 below it is
    // 0, and that, not a failed match, makes the call return false. Since out is filled in both
    // cases, a caller has to look at the return value.
    EXPECT_TRUE(e.replaceAndValidate(MExpression("x"), MExpression(3), out));
    EXPECT_EQ(shape(out), "quot(1,sum(3,-2))");
    EXPECT_FALSE(e.replaceAndValidate(MExpression("x"), MExpression(2), out));
    // out keeps the replacement unsimplified; the original is untouched.
    EXPECT_EQ(shape(out), "quot(1,sum(2,-2))");
    EXPECT_EQ(shape(e), "quot(1,sum(x,-2))");
}

} // namespace
