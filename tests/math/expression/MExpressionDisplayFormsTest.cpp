/*
 * Builds small expression trees by hand, runs one display rewrite on a tree and compares the
 * printed shape with a table row. Most tests hand their rows to expectRewrites, which takes the
 * rewrite as a callback returning whether the tree changed; where the rewrite's own result is no
 * such flag, a lambda compares the shape before and after. Two tests go another way: one runs the
 * sign fold as a command on typed text, the other plants cached extents and checks which nodes
 * lose them.
 */
#include "math/expression/MExpression.h"

#include "ExpressionTestTrees.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace trees;

// shape prints pi(2) as 2PI, so the row x/(2pi) has a denominator that carries a symbol but no
// variable.
MExpression* pi(int coefficient)
{
    return new MExpression(MTerm(SymbolCodePi, 1, coefficient));
}

// Multiplying the terms puts x and y in a single term node instead of a product of two nodes. A
// quotient with xy(3) on top therefore takes the term path of a rewrite, not the product path.
MExpression* xy(int coefficient)
{
    MTerm term(MNumber(coefficient), MVariablePower('x', 1));
    term *= MTerm('y', 1);
    return new MExpression(term);
}

struct RewriteCase
{
    // The tree comes from a function, so it is built when its row runs and nothing is allocated
    // for the table itself. Rows that must stay as they are set changed to false.
    const char* name;
    std::function<MExpression*()> build;
    const char* expected;
    bool changed = true;
};

// own holds the raw tree for one pass of the loop. Both checks are EXPECT, so a failing row is
// reported under its name and the remaining rows still run.
void expectRewrites(const std::vector<RewriteCase>& cases, const std::function<bool(MExpression&)>& rewrite)
{
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = own(c.build());
        const bool changed = rewrite(*e);
        EXPECT_EQ(shape(*e), c.expected);
        EXPECT_EQ(changed, c.changed);
    }
}

TEST(MExpressionDisplayFormsTest, SplitCoefficientFractions)
{
    // The numerator's coefficient moves into a number quotient in front and the variable part
    // keeps coefficient 1: 3x/4 gives 3/4 and x, x/4 gives 1/4 and x. The numbers are moved as
    // they stand, so 6/4 stays 6/4.
    const std::vector<RewriteCase> cases = {
        {"3x/4", [] { return node(ExpressionQuotient, {var('x', 1, 3), num(4)}); }, "prod(quot(3,4),x)"},
        {"6x/4 is not reduced", [] { return node(ExpressionQuotient, {var('x', 1, 6), num(4)}); },
         "prod(quot(6,4),x)"},
        {"x/4", [] { return node(ExpressionQuotient, {var('x'), num(4)}); }, "prod(quot(1,4),x)"},
        {"x/(2pi)", [] { return node(ExpressionQuotient, {var('x'), pi(2)}); }, "prod(quot(1,2PI),x)"},
        {"3/4 has no variable", [] { return node(ExpressionQuotient, {num(3), num(4)}); }, "quot(3,4)", false},
        {"3x/(4y) has a variable below", [] { return node(ExpressionQuotient, {var('x', 1, 3), var('y', 1, 4)}); },
         "quot(3x,4y)", false},
        {"inside a sum", [] { return node(ExpressionSum, {node(ExpressionQuotient, {var('x', 1, 3), num(4)}), num(1)}); },
         "sum(prod(quot(3,4),x),1)"},
        {"products only with the flag",
         [] { return node(ExpressionQuotient, {node(ExpressionProduct, {num(2), node(ExpressionSin, {var('x')})}), num(3)}); },
         "quot(prod(2,sin(x)),3)", false},
    };
    expectRewrites(cases, [](MExpression& e) {
        const std::string before = shape(e);
        // The result is 1 for rows that change and for rows that don't, so it can't serve as the
        // changed flag.
        EXPECT_EQ(e.splitCoefficientFractions(false), 1);
        return shape(e) != before;
    });
}

TEST(MExpressionDisplayFormsTest, SplitCoefficientFractionsOfProducts)
{
    // With the flag true a product numerator is split too, provided its first factor and the
    // denominator are integers. In (2xy)/3 the 2 moves out, and x and y become direct neighbours
    // of 2/3 instead of a nested product.
    const std::vector<RewriteCase> cases = {
        {"(2 sin x)/3",
         [] { return node(ExpressionQuotient, {node(ExpressionProduct, {num(2), node(ExpressionSin, {var('x')})}), num(3)}); },
         "prod(quot(2,3),sin(x))"},
        {"(2xy)/3 keeps the later factors in order",
         [] { return node(ExpressionQuotient, {node(ExpressionProduct, {num(2), var('x'), var('y')}), num(3)}); },
         "prod(quot(2,3),x,y)"},
        {"(sin x 2)/3: the first factor is not an integer",
         [] { return node(ExpressionQuotient, {node(ExpressionProduct, {node(ExpressionSin, {var('x')}), num(2)}), num(3)}); },
         "quot(prod(sin(x),2),3)", false},
        {"(2 sin x)/y: the denominator is not an integer",
         [] { return node(ExpressionQuotient, {node(ExpressionProduct, {num(2), node(ExpressionSin, {var('x')})}), var('y')}); },
         "quot(prod(2,sin(x)),y)", false},
        {"terms first", [] { return node(ExpressionQuotient, {var('x', 1, 3), num(4)}); }, "prod(quot(3,4),x)"},
    };
    expectRewrites(cases, [](MExpression& e) {
        const std::string before = shape(e);
        e.splitCoefficientFractions(true);
        return shape(e) != before;
    });
}

TEST(MExpressionDisplayFormsTest, FoldLeadingMinusOne)
{
    // The fold drops the -1 and flips the sign of the factor after it, reaching into a quotient's
    // numerator or a nested product's first factor. The product node stays even with one factor
    // left, hence prod(2x).
    const std::vector<RewriteCase> cases = {
        {"-1(-2x)", [] { return node(ExpressionProduct, {num(-1), var('x', 1, -2)}); }, "prod(2x)"},
        {"-1(-2x)y", [] { return node(ExpressionProduct, {num(-1), var('x', 1, -2), var('y')}); }, "prod(2x,y)"},
        {"-1(3x) stays", [] { return node(ExpressionProduct, {num(-1), var('x', 1, 3)}); }, "prod(-1,3x)", false},
        {"-1(-x/y)", [] { return node(ExpressionProduct, {num(-1), node(ExpressionQuotient, {var('x', 1, -1), var('y')})}); },
         "prod(quot(x,y))"},
        {"-1(-2·x)", [] { return node(ExpressionProduct, {num(-1), node(ExpressionProduct, {num(-2), var('x')})}); },
         "prod(prod(2,x))"},
        {"2(-x) stays: the first factor is not -1", [] { return node(ExpressionProduct, {num(2), var('x', 1, -1)}); },
         "prod(2,-x)", false},
        {"inside a sum", [] { return node(ExpressionSum, {node(ExpressionProduct, {num(-1), var('x', 1, -2)}), num(1)}); },
         "sum(prod(2x),1)"},
        {"a term", [] { return var('x', 1, -1); }, "-x", false},
    };
    // The fold reports for itself whether it changed the tree, so its result is checked directly
    // against the row.
    expectRewrites(cases, [](MExpression& e) { return e.foldLeadingMinusOne(); });
}

TEST(MExpressionDisplayFormsTest, SplitLeadingFraction)
{
    // A sum on top is accepted here: with no coefficient to take, (x+1)/5 puts 1/5 in front of the
    // whole sum.
    const std::vector<RewriteCase> cases = {
        {"(x+1)/5", [] { return node(ExpressionQuotient, {node(ExpressionSum, {var('x'), num(1)}), num(5)}); },
         "prod(quot(1,5),sum(x,1))"},
        {"(3xy)/5", [] { return node(ExpressionQuotient, {xy(3), num(5)}); }, "prod(quot(3,5),xy)"},
        {"(2 sin x)/3",
         [] { return node(ExpressionQuotient, {node(ExpressionProduct, {num(2), node(ExpressionSin, {var('x')})}), num(3)}); },
         "prod(quot(2,3),sin(x))"},
        {"(3x(x+1))/5",
         [] {
             // The 3 comes out of the first factor, 3x, which is replaced in place by the nested
             // product of 3/5 and x; the sum stays behind it.
             return node(ExpressionQuotient,
                         {node(ExpressionProduct, {var('x', 1, 3), node(ExpressionSum, {var('x'), num(1)})}), num(5)});
         },
         "prod(prod(quot(3,5),x),sum(x,1))"},
        {"((x+1)y)/5 is flattened",
         [] {
             return node(ExpressionQuotient,
                         {node(ExpressionProduct, {node(ExpressionSum, {var('x'), num(1)}), var('y')}), num(5)});
         },
         "prod(quot(1,5),sum(x,1),y)"},
        {"not a quotient", [] { return node(ExpressionSum, {var('x'), num(1)}); }, "sum(x,1)", false},
    };
    expectRewrites(cases, [](MExpression& e) {
        const std::string before = shape(e);
        e.splitLeadingFraction();
        return shape(e) != before;
    });
}

// Command 660 runs the sign fold alone and unwraps what it leaves.
TEST(MExpressionDisplayFormsTest, CommandFoldsLeadingMinusOne)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {{"-1*(-2x)", "2x"}, {"-1*(-2x)*y", "2x * y"}, {"-1*(-x/y)", "x / y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        e.applyCommand(MExpression::CommandFoldLeadingMinusOne);
        CString text;
        EXPECT_EQ(std::string(e.typedText(text).data()), c.expected);
    }
}

// A rewrite deep in the tree makes the measured layout of every node above
// it stale; an untouched subtree keeps its own.
TEST(MExpressionDisplayFormsTest, RewritesDropTheLayoutAbove)
{
    // The first rewrite can change just the quotient 3x/4 under child 0, the second just the
    // product -1(-2x) under child 1. Child 2 holds a plain y that neither touches.
    const std::vector<std::function<void(MExpression&)>> rewrites = {
        [](MExpression& e) { e.splitCoefficientFractions(false); },
        [](MExpression& e) { e.foldLeadingMinusOne(); },
    };
    for (const auto& rewrite : rewrites) {
        auto e = own(node(ExpressionSum, {node(ExpressionAbs, {node(ExpressionQuotient, {var('x', 1, 3), num(4)})}),
                                          node(ExpressionAbs, {node(ExpressionProduct, {num(-1), var('x', 1, -2)})}),
                                          node(ExpressionAbs, {var('y')})}));
        // Planting an empty extent marks these four nodes as laid out without measuring them.
        for (MExpression* n : {e.get(), e->child(0), e->child(1), e->child(2)})
            n->setCachedExtent(MExtent());
        rewrite(*e);
        EXPECT_FALSE(e->layoutCached());
        EXPECT_TRUE(e->child(2)->layoutCached());
        // Which of the two children went stale depends on the rewrite, so the check asks that they
        // are not both still cached.
        EXPECT_FALSE(e->child(0)->layoutCached() && e->child(1)->layoutCached());
    }
}

} // namespace
