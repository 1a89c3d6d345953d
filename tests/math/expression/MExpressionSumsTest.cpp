// Structural tidying and the rewriting of sums, pass by pass on parsed trees
// and through the simplification pass.

#include "ExpressionTestTrees.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace trees;


// --- Structure -------------------------------------------------------------------------------

TEST(MExpressionFlatten, SplicesNestedNodesOfTheSameKind)
{
    auto sum = own(node(ExpressionSum, {var('x'), node(ExpressionSum, {var('y'), var('z')}), num(1)}));
    sum->setSimplifyState(StateSimplified);
    sum->flattenNested();
    EXPECT_EQ(shape(*sum), "sum(x,y,z,1)");
    EXPECT_EQ(sum->simplifyState(), StateNotSimplified);

    // Only the node's own kind is spliced.
    auto product = own(node(ExpressionProduct, {var('x'), node(ExpressionSum, {var('y'), num(2)})}));
    product->setSimplifyState(StateSimplified);
    product->flattenSameKind();
    EXPECT_EQ(shape(*product), "prod(x,sum(y,2))");
    EXPECT_EQ(product->simplifyState(), StateSimplified);
}

TEST(MExpressionFlatten, SplicesEachNestedNodeOneLevelInOrder)
{
    struct Row
    {
        MExpression* tree;
        const char* flat;
    };
    const Row rows[] = {
        {node(ExpressionSum, {node(ExpressionSum, {var('a'), var('b')}), var('c'),
                              node(ExpressionSum, {var('d'), var('e')}), node(ExpressionSum, {var('f'), num(1)})}),
         "sum(a,b,c,d,e,f,1)"},
        // The spliced children are not looked into again.
        {node(ExpressionSum, {var('x'), node(ExpressionSum, {var('y'), node(ExpressionSum, {var('z'), var('w')})})}),
         "sum(x,y,sum(z,w))"},
        {node(ExpressionProduct, {node(ExpressionProduct, {var('x'), var('y')}), node(ExpressionSum, {var('z'), num(2)}),
                                  node(ExpressionProduct, {num(3), var('w')})}),
         "prod(x,y,sum(z,2),3,w)"},
    };
    for (const Row& row : rows) {
        auto tree = own(row.tree);
        tree->flattenSameKind();
        EXPECT_EQ(shape(*tree), row.flat);
    }
}

TEST(MExpressionFlatten, TreeIsFlattenedBottomUpAndSingleChildrenUnwrapped)
{
    auto e = own(node(ExpressionSin,
                      {node(ExpressionProduct, {node(ExpressionProduct, {var('x'), node(ExpressionProduct, {var('y')})}),
                                                node(ExpressionSum, {var('z')})})}));
    e->flattenTree();
    EXPECT_EQ(shape(*e), "sin(prod(x,y,z))");

    // Below an error node nothing is touched.
    auto invalid = own(node(ExpressionSum, {var('x')}));
    invalid->setKind(ExpressionInvalid);
    invalid->flattenTree();
    EXPECT_EQ(invalid->childCount(), 1);
}

TEST(MExpressionTidy, TidiesWithoutAlgebra)
{
    expectRows(
        {
            {"2x-2x", "0"},
            {"2x+3x+y", "sum(5x,y)"},
            {"x*1*y", "xy"},
            {"(x+0)*2", "2x"},
            {"0*x+y", "y"},
            {"x/1", "x"},
            {"0/x", "0"},
            {"x/0", "ERR"},
            {"x^1", "x"},
            {"sin(x*1)+0", "sin(x)"},
            // No algebra: the sum factor stays.
            {"2*(x+1)", "prod(2,sum(x,1))"},
        },
        [](MExpression& e) { e.tidyNode(); });
}

// --- Like summands ----------------------------------------------------------------------------

TEST(MExpressionSumTerms, LikeTermsJoinTheFirst)
{
    expectRows(
        {
            {"2x+3x+y", "sum(5x,y)"},
            {"3x+2y+5x", "sum(8x,2y)"},
            {"2x-2x", "sum(0)"},
            {"2i+3i", "sum(5i)"},
            {"2+3i", "sum(2,3i)"},
            {"x+y", "sum(x,y)"},
            // The same exponents on other variables are not like terms.
            {"xxyyy+xxxyy+yyxxx", "sum(xxyyy,2xxxyy)"},
            {"xyy+xxy+yxx+2", "sum(xyy,2xxy,2)"},
        },
        [](MExpression& e) { e.combineSumTerms(); });
}

// A long sum meets each term only with the later terms of its variables;
// they still join the first of them, in the order the sum had.
TEST(MExpressionSumTerms, LikeTermsOfALongSumJoinTheFirst)
{
    // k·v(k mod 5) for k = 1 … 40, with v = x, y, xy, xxy, xyy.
    const char* variables[] = {"x", "y", "xy", "xxy", "xyy"};
    std::string text;
    for (int k = 1; k <= 40; ++k)
        text += (k > 1 ? "+" : "") + std::to_string(k) + variables[k % 5];
    const ShapeRow row{text.c_str(), "sum(148y,156xy,164xxy,172xyy,180x)"};
    MExpression typed(row.input);
    ASSERT_TRUE(typed.isWellFormed());
    MExpression loaded;
    loadFromBytes(storedBytes(typed), loaded);
    typed.combineSumTerms();
    loaded.combineSumTerms();
    EXPECT_EQ(shape(typed), row.expected);
    EXPECT_EQ(shape(loaded), row.expected);
    EXPECT_EQ(typed.simplifyState(), StateNotSimplified);
}

// Loaded terms keep their lists unnormalised (x·x stays two entries, and
// subscripts unsimplified until a list is normalised); they join exactly as
// the typed ones do, however often a term takes part.
TEST(MExpressionSumTerms, LoadedLikeTermsJoinAsTyped)
{
    const ShapeRow rows[] = {
        {"a_[n+n]b+2ba_[2n]+a_[2n]", "sum(3a_[2n]*b,a_[2n])"},
        {"xyx+2xxy-3yxx+y", "sum(0,y)"},
        {"a_[1+1]-a_2+a_[3]+b_[n]b_[n]+b_[n]b_[n]", "sum(0,a_3,2b_n*b_n)"},
        // An imaginary coefficient joins only its own kind.
        {"2ix+x+3ix+4x", "sum(5ix,5x)"},
    };
    for (const ShapeRow& row : rows) {
        SCOPED_TRACE(row.input);
        MExpression typed(row.input);
        ASSERT_TRUE(typed.isWellFormed());
        MExpression loaded;
        loadFromBytes(storedBytes(typed), loaded);
        typed.combineSumTerms();
        loaded.combineSumTerms();
        EXPECT_EQ(shape(loaded), shape(typed));
        EXPECT_EQ(shape(loaded), row.expected);
    }
}

TEST(MExpressionSumTerms, FunctionSummandsDifferingByAConstantAreAdded)
{
    expectRows(
        {
            {"3sin(x)+5sin(x)", "sum(prod(8,sin(x)))"},
            {"4sin(x)+6sin(x)", "sum(prod(10,sin(x)))"},
            {"sin(x)+sin(x)+y", "sum(prod(2,sin(x)),y)"},
            {"3sin(x)-3sin(x)", "0"},
            {"3sin(x)-3sin(x)+7", "sum(7)"},
            {"2sqrt(x)-2sqrt(x)+y", "sum(y)"},
            {"2x*sin(x)+3sin(x)*x", "sum(prod(5x,sin(x)))"},
            // Different functions or a variable factor: nothing to add.
            {"sin(x)+cos(x)", "sum(sin(x),cos(x))"},
            {"x*sin(x)+2sin(x)", "sum(prod(x,sin(x)),prod(2,sin(x)))"},
            {"2x+3x", "sum(2x,3x)"},
        },
        [](MExpression& e) { e.combineLikeFunctionTerms(); });
}

// --- The sum worker ---------------------------------------------------------------------------

TEST(MExpressionSimplifySum, LikePartsAndFractionsCombine)
{
    expectRows(
        {
            {"2x+3x+y", "sum(5x,y)"},
            {"2x-2x", "0"},
            {"3sin(x)+5sin(x)", "prod(8,sin(x))"},
            {"2sqrt(x)-2sqrt(x)", "0"},
            {"1/2+1/3", "quot(5,6)"},
            {"1/(2x)+1/(3x)", "quot(5,6x)"},
            {"x+1/x", "quot(sum(xx,1),x)"},
            {"1/x+1/y", "quot(sum(y,x),xy)"},
            {"1/x-1/x+y", "y"},
        },
        [](MExpression& e) { e.simplifyNode(); });
}

TEST(MExpressionSimplifySum, InvalidSummandInvalidatesTheSum)
{
    MExpression e("x+1/0");
    e.simplifySum();
    EXPECT_EQ(e.kind(), ExpressionInvalid);
}

TEST(MExpressionSimplifySum, QuotientSummandsAddPairwise)
{
    MExpression e("1/x+y+1/(2x)");
    EXPECT_TRUE(e.addQuotientSummands());
    ASSERT_EQ(e.kind(), ExpressionSum);
    EXPECT_EQ(e.childCount(), 2);
    EXPECT_EQ(e.child(0)->kind(), ExpressionQuotient);
    EXPECT_EQ(e.child(1)->kind(), ExpressionTerm);
    // The denominators share x: the common denominator is 2x, not 2x^2.
    double value = 0;
    ASSERT_TRUE(e.child(0)->evaluate(&value, 'x', 2.0));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_TRUE(e.child(0)->child(1)->containsVariable('x'));
    MExpression denominator(*e.child(0)->child(1));
    denominator.simplifyNode();
    EXPECT_EQ(shape(denominator), "2x");

    MExpression single("1/x+y");
    EXPECT_FALSE(single.addQuotientSummands());
    EXPECT_EQ(shape(single), "sum(quot(1,x),y)");
}

TEST(MExpressionSimplifySum, FractionsInSumGoOverOneDenominator)
{
    MExpression e("x+1/x");
    EXPECT_TRUE(e.addFractionsInSum(MExpression::PassSimplify));
    EXPECT_EQ(shape(e), "quot(sum(xx,1),x)");

    MExpression two("1/x+1/y");
    EXPECT_TRUE(two.addFractionsInSum(MExpression::PassSimplify));
    EXPECT_EQ(shape(two), "quot(sum(y,x),xy)");

    MExpression none("x+y");
    EXPECT_FALSE(none.addFractionsInSum(MExpression::PassSimplify));
    EXPECT_EQ(shape(none), "sum(x,y)");
}

TEST(MExpressionSimplifySum, MergedQuotientKeepsEveryPart)
{
    // The numerators and reduced denominators are moved into the merged
    // quotient: each must land once, in its place, and the summands that
    // are not merged stay as they were.
    struct Case
    {
        const char* text;
        const char* merged;
    };
    const std::vector<Case> cases = {
        {"a/x+b/y", "quot(sum(prod(a,y),prod(b,x)),prod(x,y))"},
        {"a/(xy)+b/(xz)", "quot(sum(prod(a,z),prod(b,y)),prod(xy,z))"},
        {"(a+1)/x+c+(b+2)/x", "sum(quot(sum(prod(sum(a,1),1),prod(sum(b,2),1)),x),c)"},
        {"a/2+b/3", "quot(sum(prod(a,3),prod(b,2)),prod(2,3))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        ASSERT_TRUE(e.addQuotientSummands());
        EXPECT_EQ(shape(e), c.merged);
    }
}

TEST(MExpressionSimplifySum, RestOfSumGoesOverTheDenominator)
{
    // R + p/q -> (R·q + p)/q whatever R is: a product takes q as one more
    // factor, a sum or a single summand becomes a factor itself.
    struct Case
    {
        const char* text;
        const char* combined;
    };
    const std::vector<Case> cases = {
        {"2ab+1/x", "quot(sum(2abx,1),x)"},
        {"a+b+1/x", "quot(sum(xa,xb,1),x)"},
        {"sin(a)+(b+1)/(x+1)", "quot(sum(prod(x,sin(a)),sin(a),b,1),sum(x,1))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        ASSERT_TRUE(e.addFractionsInSum(MExpression::PassSimplify));
        EXPECT_EQ(shape(e), c.combined);
    }
}

// --- Division by a term --------------------------------------------------------------------------

TEST(MExpressionDivideByTerm, DividesOnlyWhenEverySummandHoldsTheVariables)
{
    struct Case
    {
        const char* name;
        std::function<MExpression*()> make;
        const char* divisor;
        bool divides;
        const char* quotient;
    };
    const std::vector<Case> cases = {
        {"sum", [] { return node(ExpressionSum, {term("4xx"), term("2x")}); }, "2x", true, "sum(2x,1)"},
        {"term", [] { return term("6xxxy"); }, "2x", true, "3xxy"},
        {"summand lacks x", [] { return node(ExpressionSum, {var('x'), num(1)}); }, "x", false, "u"},
        {"not a term", [] { return node(ExpressionSum, {node(ExpressionSin, {var('x')}), var('x')}); }, "x", false, "u"},
        {"other kind", [] { return node(ExpressionSin, {var('x')}); }, "x", false, "u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = own(c.make());
        MExpression out(MTerm("u"));
        const std::string before = shape(*e);
        EXPECT_EQ(e->divideByTerm(MTerm(c.divisor), out), c.divides);
        EXPECT_EQ(shape(*e), before);
        EXPECT_EQ(shape(out), c.quotient);
    }
}

// --- Logarithms ---------------------------------------------------------------------------------

TEST(MExpressionLogarithms, CondenseIntoOneLogarithm)
{
    expectRows(
        {
            {"2log(3,x)", "log(3,pow(x,2))"},
            {"log(2,x)+log(2,y)+log(3,z)", "sum(log(2,prod(x,y)),log(3,z))"},
            {"y*log(2,x)+log(2,z)", "log(2,prod(pow(x,y),z))"},
            {"log(2,x)+log(3,y)", "sum(log(2,x),log(3,y))"},
        },
        [](MExpression& e) { e.combineLogarithms(); });

    MExpression unmerged("log(2,x)+log(3,y)");
    EXPECT_FALSE(unmerged.combineLogarithms());
    MExpression plain("x*y");
    EXPECT_FALSE(plain.combineLogarithms());
}
