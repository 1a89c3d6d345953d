/*
 * Tests how expressions are built by operators, compared for equality and searched for common
 * factors. Trees come from three sources: single terms, operators applied to them, and parsed
 * text, which stays unsimplified until a command or a comparison simplifies it. Two comparisons
 * are used throughout: isSameTree, which asks for the same structure, and ==, which also accepts
 * reordered operands and forms that simplify alike. Which of them a test picks tells whether it
 * fixes the form of a result or only its meaning.
 */
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Made from a term without the parser, so the trees below have just the shape that the operators
// give them.
MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

TEST(MExpressionArithmetic, BuildersCopyTheirOperandsIntoOneNode)
{
    const MExpression x = letter('x');
    const MExpression y = letter('y');

    // Subtraction has no node kind of its own: x - y is stored as sum(x, prod(-1, y)), which the
    // next checks take apart.
    const MExpression difference = x - y;
    ASSERT_EQ(difference.kind(), ExpressionSum);
    ASSERT_EQ(difference.childCount(), 2);
    EXPECT_TRUE(MExpression::isSameTree(*difference.child(0), x));
    const MExpression& negation = *difference.child(1);
    ASSERT_EQ(negation.kind(), ExpressionProduct);
    ASSERT_EQ(negation.childCount(), 2);
    EXPECT_TRUE(negation.child(0)->equalsInteger(-1));
    // The -1 made by the operator is already marked simplified, while the sum around it is still
    // pending.
    EXPECT_EQ(negation.child(0)->simplifyState(), StateSimplified);
    EXPECT_TRUE(MExpression::isSameTree(*negation.child(1), y));
    EXPECT_EQ(difference.simplifyState(), StateNotSimplified);

    struct Case
    {
        MExpression built;
        int kind;
    };
    const Case cases[] = {{x + y, ExpressionSum}, {x * y, ExpressionProduct}, {x / y, ExpressionQuotient},
                          {x ^ y, ExpressionPower}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        ASSERT_EQ(row.built.kind(), row.kind);
        ASSERT_EQ(row.built.childCount(), 2);
        EXPECT_TRUE(MExpression::isSameTree(*row.built.child(0), x));
        EXPECT_TRUE(MExpression::isSameTree(*row.built.child(1), y));
        // Style and angle unit are checked for each kind, not just for the quotient, so every
        // builder has to leave the defaults in place.
        EXPECT_EQ(row.built.quotientStyle(), QuotientBuiltUp);
        EXPECT_EQ(row.built.angleUnit(), AngleDegrees);
    }
}

// The two compound operators differ on a node of their own kind. *= appends to an existing
// product, so x, y, z become three children; += wraps what is there, giving sum(sum(x,y),z) with
// two.
TEST(MExpressionArithmetic, CompoundProductGrowsButCompoundSumNests)
{
    MExpression product = letter('x');
    product *= letter('y');
    product *= letter('z');
    ASSERT_EQ(product.kind(), ExpressionProduct);
    ASSERT_EQ(product.childCount(), 3);
    EXPECT_TRUE(MExpression::isSameTree(*product.child(2), letter('z')));

    MExpression sum = letter('x');
    sum += letter('y');
    sum += letter('z');
    ASSERT_EQ(sum.kind(), ExpressionSum);
    ASSERT_EQ(sum.childCount(), 2);
    EXPECT_TRUE(MExpression::isSameTree(*sum.child(0), letter('x') + letter('y')));

    // Each step takes the whole previous tree as its left operand, giving (x/2)^3 and not x/(2^3).
    // At x = 4 that is 2^3 = 8, where the other reading would give 4/8.
    MExpression quotient = letter('x');
    quotient /= MExpression(2);
    quotient ^= MExpression(3);
    ASSERT_EQ(quotient.kind(), ExpressionPower);
    EXPECT_EQ(quotient.child(0)->kind(), ExpressionQuotient);
    double value = 0;
    ASSERT_TRUE(quotient.evaluate(&value, 'x', 4));
    EXPECT_DOUBLE_EQ(value, 8);

    MExpression difference = letter('x');
    difference -= MExpression(1);
    ASSERT_TRUE(difference.evaluate(&value, 'x', 4));
    EXPECT_DOUBLE_EQ(value, 3);
}

TEST(MExpressionArithmetic, EqualityLooksThroughOrderAndConstantPowers)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    // Operand order is free in sums and products but not in quotients. In x+x+1 against x+1+1 the
    // same summands occur, but in different numbers, so a summand must not be matched twice.
    // Constants compare by result: comb(5,2) and comb(5,3) are both 10, while comb(5,1) is 5.
    const Case cases[] = {
        {"2x+1", "1+2x", true},
        {"x(x+1)", "(x+1)x", true},
        {"x+x+1", "x+1+1", false},
        {"4^(1/2)", "2^1", true},
        {"2^3", "3^2", false},
        {"perm(5,2)", "perm(5,3)", false},
        {"comb(5,2)", "comb(5,2)", true},
        {"sin(x)", "sin(x)", true},
        {"sin(x)", "cos(x)", false},
        {"x/y", "y/x", false},
        {"lim(x,0,sin(x)/x)", "lim(x,0,sin(x)/x)", true},
        {"xy", "yx", true},
        // Operands not yet simplified are compared in simplified form.
        {"2^3", "8", true},
        {"comb(5,2)", "comb(5,3)", true},
        {"comb(5,2)", "comb(5,1)", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        const MExpression a(row.a);
        const MExpression b(row.b);
        // Asked both ways round, because a matching that walks one side's children could accept a
        // pair in one order and refuse it in the other.
        EXPECT_EQ(a == b, row.equal);
        EXPECT_EQ(b == a, row.equal);
        EXPECT_EQ(a != b, !row.equal);
    }
}

// A sum or product taken as simplified whose children are not: each child
// is matched, through its simplified copy, by a different child of the
// other, whatever their order, and a child matched once is not matched
// again.
TEST(MExpressionArithmetic, PendingChildrenMatchOnceInAnyOrder)
{
    struct Case
    {
        std::vector<const char*> a;
        std::vector<const char*> b;
        bool equal;
    };
    // In the third row one 2^3 pairs with 8 and the second is left with only x, so the result is
    // false. Reusing the 8 would wrongly give true.
    const Case cases[] = {
        {{"2^3", "x"}, {"x", "8"}, true},
        {{"2^3", "2^3"}, {"8", "2^3"}, true},
        {{"2^3", "2^3"}, {"8", "x"}, false},
        {{"2^3", "x"}, {"x", "9"}, false},
        {{"comb(5,2)", "x+x", "y"}, {"y", "2x", "comb(5,3)"}, true},
        {{"comb(5,2)", "x+x", "y"}, {"y", "2x", "comb(5,1)"}, false},
    };
    // Builds a node whose own mark says simplified while its children are as parsed. The mark is
    // set by hand and no simplification runs, so 2^3 stays a power beside its match 8.
    const auto node = [](int kind, const std::vector<const char*>& texts) {
        MExpression built;
        built.clear();
        built.setKind(kind);
        for (const char* text : texts)
            built.appendChild(new MExpression(text));
        built.setSimplifyState(StateSimplified);
        return built;
    };
    for (const int kind : {ExpressionSum, ExpressionProduct}) {
        for (const Case& row : cases) {
            const MExpression a = node(kind, row.a);
            const MExpression b = node(kind, row.b);
            SCOPED_TRACE(kind);
            SCOPED_TRACE(std::string(row.a.front()) + " ... vs " + row.b.front() + " ...");
            // Guards the setup: if the first child were already simplified, the rows would no
            // longer reach the matching of pending children.
            ASSERT_NE(a.child(0)->simplifyState(), StateSimplified);
            EXPECT_EQ(a == b, row.equal);
            EXPECT_EQ(b == a, row.equal);
        }
    }
}

TEST(MExpressionArithmetic, ComparisonCopyOfATemporaryIsTheCopyOfTheSameTree)
{
    // The operand handed over as a temporary becomes the copy; the result
    // must be what copying it gives, pending or simplified, negated or not.
    const char* texts[] = {"2x+1-x", "(x+1)(x-1)", "-(x+2)^2", "sin(x)^2+cos(x)^2", "(x^2-1)/(x+1)", "3"};
    for (const char* text : texts) {
        for (const bool settled : {false, true}) {
            MExpression original(text);
            if (settled)
                original.applyCommand(MExpression::CommandSimplify);
            // Negating wraps the tree in a new node, so a settled original also yields an operand
            // whose root has not been simplified.
            for (const MExpression& operand : {original, -original}) {
                const std::shared_ptr<const MExpression> copied = MExpression::sharedComparisonCopy(operand);
                // A second copy is given away here, so that `operand` stays intact for the final
                // comparison.
                MExpression temporary(operand);
                const std::shared_ptr<const MExpression> moved =
                    MExpression::sharedComparisonCopy(std::move(temporary));
                ASSERT_TRUE(copied && moved) << text;
                EXPECT_TRUE(MExpression::isSameTree(*copied, *moved)) << text;
                EXPECT_EQ(moved->simplifyState(), copied->simplifyState()) << text;
                EXPECT_TRUE(*moved == operand) << text;
            }
        }
    }
}

TEST(MExpressionArithmetic, LimitDirectionsAndErrorsNeverMatch)
{
    // A body that substitution cannot settle, so the limits stay limits
    // once simplified for the comparison.
    const MExpression body("1/x");
    // The children are the variable, the point 0, the body and, if given, the direction. Direction
    // 0 adds no fourth child, so limit(0) differs from limit(-1) in its number of children.
    auto limit = [&](int direction) {
        MExpression node(ExpressionLimit, new MExpression(letter('x')), new MExpression(0));
        node.appendChild(new MExpression(body));
        if (direction != 0)
            node.appendChild(new MExpression(direction));
        return node;
    };
    EXPECT_TRUE(limit(-1) == limit(-1));
    EXPECT_FALSE(limit(-1) == limit(1));
    EXPECT_FALSE(limit(-1) == limit(0));

    // A cleared node is an error and equals nothing, not even itself, so == is not reflexive for
    // such trees.
    MExpression broken;
    broken.clear();
    EXPECT_FALSE(broken == broken);
    EXPECT_FALSE(MExpression::isSameTree(broken, broken));
}

TEST(MExpressionArithmetic, GreatestCommonFactor)
{
    struct Case
    {
        MExpression a;
        MExpression b;
        MExpression expected;
    };
    // Where the shared factors differ in sign, the result takes the sign found in `a`: (x-1)(x+2)
    // and (1-x)(x+5) give x-1, not 1-x. For 1/x-3, which is (1-3x)/x, the factor that counts is
    // the numerator 1-3x.
    const Case cases[] = {
        // Typed "6x^2" is a product until simplified; the term nodes here
        // stand for its simplified form.
        {MExpression(MTerm("6xx")), MExpression(MTerm("4x")), MExpression(MTerm("2x"))},
        {MExpression(3), MExpression("x+1"), MExpression(1)},
        {letter('x'), MExpression("x^2"), letter('x')},
        {MExpression("(x+1)(x+2)"), MExpression("3(x+1)"), MExpression("x+1")},
        {MExpression("sin(x)"), MExpression("sin(x)"), MExpression("sin(x)")},
        // Powers of one base share the common part of their exponents.
        {MExpression("x^(2n)"), MExpression("x^(3n)"), MExpression("x^(2n)")},
        {MExpression("x^(3n)"), MExpression("5x^(2n)"), MExpression("x^(2n)")},
        // Factors equal up to sign are common, whether or not their values
        // are sampled before the negation is made; others are not.
        {MExpression("(x-1)(x+2)"), MExpression("(1-x)(x+5)"), MExpression("x-1")},
        {MExpression("(sin(x)-x^2)(x+2)"), MExpression("(x^2-sin(x))(x+5)"), MExpression("sin(x)-x^2")},
        // A quotient lists the factors of its numerator.
        {MExpression("(1/x-3)(x+2)"), MExpression("(3-1/x)(x+5)"), MExpression("1-3x")},
        {MExpression("(x-y)(x+2)"), MExpression("(y-x)(x+5)"), MExpression("x-y")},
        {MExpression("(x-1)(x+2)"), MExpression("(x+1)(x+5)"), MExpression(1)},
        // A matrix is common only with an equal matrix; beside it, the
        // other factors are matched as ever.
        {MExpression("[[x]]*(x-1)"), MExpression("(1-x)*(x+5)"), MExpression("x-1")},
        {MExpression("[[x]]*(x-1)"), MExpression("[[x]]*(x+5)"), MExpression("[[x]]")},
        {MExpression("[[x]]*(x-1)"), MExpression("[[y]]*(x-1)"), MExpression("x-1")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.expected.kind());
        // Starts at 7, a value that no row expects, so a search that leaves its output untouched
        // fails even where the answer is 1.
        MExpression result(7);
        MExpression::greatestCommonFactor(result, row.a, row.b);
        // Compared with ==, so the order and form of the factor are left open, but its sign and
        // coefficient are not.
        EXPECT_TRUE(result == row.expected);
    }
}

TEST(MExpressionArithmetic, LeastCommonMultipleHasTheValueOfTheProductOverTheFactor)
{
    MExpression result;
    // 4 and 6 share the factor 2, so the multiple is 4*6/2 = 12. The value is checked first
    // because the result need not be a single term until it is simplified.
    MExpression::leastCommonMultiple(result, MExpression(4), MExpression(6));
    double value = 0;
    ASSERT_TRUE(result.evaluate(&value));
    EXPECT_DOUBLE_EQ(value, 12);
    // Simplified, it is the term 12.
    result.applyCommand(MExpression::CommandSimplify);
    EXPECT_TRUE(result.equalsInteger(12));
}

TEST(MExpressionArithmetic, GreatestCommonFactorOfTypedTerms)
{
    MExpression a("6x^2");
    MExpression b("4x");
    // Typed 6x^2 is parsed as a product; simplifying turns it into a single term, the form this
    // search is meant to meet here.
    a.applyCommand(MExpression::CommandSimplify);
    b.applyCommand(MExpression::CommandSimplify);
    MExpression result;
    MExpression::greatestCommonFactor(result, a, b);
    EXPECT_TRUE(result == MExpression(MTerm("2x")));
    // Shows that the numeric part counts: 6 and 4 share 2, so a plain x would be too small a
    // factor.
    EXPECT_FALSE(result == MExpression(MTerm("x")));
}

TEST(MExpressionArithmetic, Complexity)
{
    const MExpression x = letter('x');
    // Division by 1 adds nothing. Division by 2 adds two: one for the divisor and one for being a
    // second child, as in the sum below.
    EXPECT_EQ(MExpression::quotientComplexity(x, MExpression(1)), x.complexity());
    EXPECT_EQ(MExpression::quotientComplexity(x, MExpression(2)), x.complexity() + 2);
    EXPECT_EQ(MExpression(1).complexity(), 1);
    EXPECT_EQ(MExpression("3xy").complexity(), 3);
    // Two terms of 1 each, plus one for the sum's second child.
    EXPECT_EQ((x + MExpression(1)).complexity(), 3);
}

} // namespace
