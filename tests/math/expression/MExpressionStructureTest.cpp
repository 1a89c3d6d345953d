/*
 * Tests how MExpression trees are changed in place and what their queries answer. Two tables drive
 * the parameterized tests: each row builds a fresh tree with a lambda, the test hands it to own(),
 * runs the row's operation and compares the result, and for changes also the text that shape()
 * gives for the tree. The plain tests cover what a row cannot hold, such as pointer identity,
 * cache marks, lifetimes and several questions put to one tree. Trees come from the builders as
 * raw pointers, so each has to end up with an owner. The last test changes preferences that are
 * shared across the process and has to put them back.
 */
#include "ExpressionTestTrees.h"

#include "model/MPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace trees;

namespace {

// Hands back the node it was given, so a row's lambda can build a node, set its display code and
// return it in one expression. Ownership passes through unchanged to whoever takes the result.
MExpression* withCode(MExpression* e, int code)
{
    e->setDisplayCode(code, true);
    return e;
}

// Serves as the numerator in a style 103 row: it is a single term, like the x of the stacked x/3,
// yet its number keeps the quotient from being stacked.
MExpression* mixedNumberTerm()
{
    return new MExpression(MTerm(MNumber(7, 2, 1, 0)));
}

// --- Node helpers -------------------------------------------------------------------------------

struct HelperCase
{
    // Describes the row to a reader of the table. The names hold spaces and signs, which
    // GoogleTest does not allow in test names, so the tests are named by index instead: the first
    // row is case0.
    const char* name;
    // A factory rather than a finished tree: the rows are created and copied long before the tests
    // run, and each test needs a tree of its own that it may change.
    std::function<MExpression*()> make;
    // Returns int so that one signature serves bool results, counts and sums of both. The argument
    // is not const because the operation is expected to edit the tree.
    std::function<int(MExpression&)> run;
    int result;
    // Expected shape() text once run has finished. Rows in which the operation declines give it
    // too, which proves that a result of 0 also left the tree as it was.
    const char* after;
};

// Carries only the parameter type. The plain tests below use the same suite name but not this
// fixture; the prefix Table/ from the instantiation keeps the two suites apart.
class MExpressionNodeHelpers : public ::testing::TestWithParam<HelperCase>
{
};

TEST_P(MExpressionNodeHelpers, ChangeTheNodeAsDescribed)
{
    const HelperCase& c = GetParam();
    auto e = own(c.make());
    // The operation has to run before shape() is read, since the text describes the tree after the
    // change.
    EXPECT_EQ(c.run(*e), c.result);
    EXPECT_EQ(shape(*e), c.after);
}

// In the rows using this and the next two helpers, 1 means that the node was changed and 0 that it
// was left alone.
const auto removeUnit = [](MExpression& e) { return int(e.removeUnitFactor()); };
const auto removeZero = [](MExpression& e) { return int(e.removeZero()); };
const auto negateLeading = [](MExpression& e) { return int(e.negateLeadingTerm()); };
// Always gives 0, so the unwrap rows are decided by the shape alone.
const auto unwrap = [](MExpression& e) {
    e.unwrapSingleChild();
    return 0;
};

// The rows come in pairs that mark where a rule stops. One call drops one unit factor, the last:
// 1·x·1 becomes prod(1,x). A 1 goes from below a quotient but not from above it, and stays in a
// sum. A zero empties a product to 0, except beside a matrix, and below a quotient it gives an
// error. A lone zero summand stays, so the sum is not left empty. Negation follows first children
// down to a term: (2/x)·y becomes (-2/x)·y, and it gives up at a node with no children.
INSTANTIATE_TEST_SUITE_P(
    Table, MExpressionNodeHelpers,
    ::testing::Values(
        HelperCase{"clear", [] { return node(ExpressionSum, {var('x'), num(1)}); },
                   [](MExpression& e) { return int(e.clear()) + e.simplifyState(); }, 1 + StateNotSimplified, "ERR"},
        HelperCase{"replaceByChild", [] { return node(ExpressionQuotient, {var('x'), node(ExpressionPower, {var('y'), num(2)})}); },
                   [](MExpression& e) { e.replaceByChild(1); return e.childCount(); }, 2, "pow(y,2)"},
        HelperCase{"replaceByChild bad index", [] { return node(ExpressionAbs, {var('x')}); },
                   [](MExpression& e) { e.replaceByChild(1); return 0; }, 0, "abs(x)"},
        HelperCase{"unwrap sum of one", [] { return node(ExpressionSum, {node(ExpressionSin, {var('x')})}); }, unwrap, 0, "sin(x)"},
        HelperCase{"unwrap product of one", [] { return node(ExpressionProduct, {var('x')}); }, unwrap, 0, "x"},
        HelperCase{"no unwrap of abs", [] { return node(ExpressionAbs, {var('x')}); }, unwrap, 0, "abs(x)"},
        HelperCase{"no unwrap of two", [] { return node(ExpressionSum, {var('x'), var('y')}); }, unwrap, 0, "sum(x,y)"},
        HelperCase{"1·x·1 drops the last 1", [] { return node(ExpressionProduct, {num(1), var('x'), num(1)}); }, removeUnit, 1, "prod(1,x)"},
        HelperCase{"x/1", [] { return node(ExpressionQuotient, {var('x'), num(1)}); }, removeUnit, 1, "x"},
        HelperCase{"1/x", [] { return node(ExpressionQuotient, {num(1), var('x')}); }, removeUnit, 0, "quot(1,x)"},
        HelperCase{"x + 1 keeps 1", [] { return node(ExpressionSum, {var('x'), num(1)}); }, removeUnit, 0, "sum(x,1)"},
        HelperCase{"x + 0 + y", [] { return node(ExpressionSum, {var('x'), num(0), var('y')}); }, removeZero, 1, "sum(x,y)"},
        HelperCase{"0·x", [] { return node(ExpressionProduct, {num(0), var('x')}); }, removeZero, 1, "0"},
        HelperCase{"x/0", [] { return node(ExpressionQuotient, {var('x'), num(0)}); }, removeZero, 1, "ERR"},
        HelperCase{"0/x", [] { return node(ExpressionQuotient, {num(0), var('x')}); }, removeZero, 1, "0"},
        HelperCase{"0·M keeps a matrix", [] { return node(ExpressionProduct, {num(0), node(ExpressionMatrix, {})}); },
                   removeZero, 0, "prod(0,matrix)"},
        HelperCase{"single child", [] { return node(ExpressionSum, {num(0)}); }, removeZero, 0, "sum(0)"},
        HelperCase{"no zero", [] { return node(ExpressionSum, {var('x'), num(2)}); }, removeZero, 0, "sum(x,2)"},
        HelperCase{"negate through first children",
                   [] { return node(ExpressionProduct, {node(ExpressionQuotient, {num(2), var('x')}), var('y')}); },
                   negateLeading, 1, "prod(quot(-2,x),y)"},
        HelperCase{"negate a sum's first summand", [] { return node(ExpressionSum, {var('x'), num(1)}); }, negateLeading, 1,
                   "sum(-x,1)"},
        HelperCase{"negate meets a childless node", [] { return node(ExpressionProduct, {node(ExpressionAbs, {}), var('x')}); },
                   negateLeading, 0, "prod(abs,x)"}),
    [](const ::testing::TestParamInfo<HelperCase>& info) { return "case" + std::to_string(info.index); });

TEST(MExpressionNodeHelpers, StructuralChangesMarkTheNode)
{
    auto product = own(node(ExpressionProduct, {num(1), var('x')}));
    // Both marks are set by hand first; without that, the checks below could pass on a node that
    // had never been simplified or laid out.
    product->setSimplifyState(StateSimplified);
    product->setCachedExtent(MExtent(5, 5, 1));
    // An assertion that ends the test, because the marks say nothing about structural changes if
    // no factor was removed.
    ASSERT_TRUE(product->removeUnitFactor());
    EXPECT_EQ(product->simplifyState(), StateNotSimplified);
    EXPECT_FALSE(product->layoutCached());
}

// The descent does reach a term here, but its coefficient is an error. The call has to report
// false, and the number must still be an error afterwards.
TEST(MExpressionNodeHelpers, AnErrorNumberIsNotNegated)
{
    auto product = own(node(ExpressionProduct, {new MExpression(MNumber(1, 0, 0, 0)), var('x')}));
    EXPECT_FALSE(product->negateLeadingTerm());
    EXPECT_EQ(product->child(0)->term().coefficient().kind(), MNumber::Error);
}

// copyTo adds to the target's children but replaces its kind: a product holding a, given the sum x
// + 1, becomes sum(a,x,1). The display code comes along as well.
TEST(MExpressionNodeHelpers, CopyToAppendsAfterTheTargetsChildren)
{
    const auto source = own(node(ExpressionSum, {var('x'), num(1)}));
    source->setDisplayCode(AngleRadians);
    auto target = own(node(ExpressionProduct, {var('a')}));
    source->copyTo(*target);
    EXPECT_EQ(shape(*target), "sum(a,x,1)");
    EXPECT_EQ(target->angleUnit(), AngleRadians);
    // Index 1 is the copied x, since a keeps index 0. Different addresses show that the child was
    // duplicated and not shared, so that each tree can delete its own.
    EXPECT_NE(target->child(1), source->child(0));

    // The usual replacement: clear, then copy in.
    target->clear();
    // Without the clear before it, this second copy would append again and give sum(a,x,1,x,1).
    source->copyTo(*target);
    EXPECT_EQ(shape(*target), "sum(x,1)");
    EXPECT_EQ(shape(*source), "sum(x,1)");
}

// Unlike copyTo, absorb drops the target's old children and moves the source's nodes over without
// copying them.
TEST(MExpressionNodeHelpers, AbsorbTakesOverTheSourcesChildren)
{
    auto source = std::make_unique<MExpression>(ExpressionPower, var('y'), num(3));
    source->setDisplayCode(ProductTimes);
    // Remembered before the move, because afterwards the source has no children left to ask.
    MExpression* base = source->child(0);
    auto target = own(node(ExpressionSum, {var('a'), var('b')}));
    target->absorb(*source);
    EXPECT_EQ(shape(*target), "pow(y,3)");
    EXPECT_EQ(target->child(0), base);
    EXPECT_EQ(target->productStyle(), ProductTimes);
    EXPECT_EQ(source->childCount(), 0);
    // Destroys the source while the target is still in use. If the source still owned the moved
    // nodes, the next check would read freed memory.
    source.reset();
    EXPECT_EQ(shape(*target), "pow(y,3)");
}

// --- Queries ----------------------------------------------------------------------------------

struct QueryCase
{
    const char* name;
    std::function<MExpression*()> make;
    // Takes a const tree, so a query cannot edit it through this reference, and the rows need no
    // expected shape afterwards.
    std::function<bool(const MExpression&)> query;
    bool expected;
};

class MExpressionQueries : public ::testing::TestWithParam<QueryCase>
{
};

TEST_P(MExpressionQueries, AnswerAsDescribed)
{
    const QueryCase& c = GetParam();
    const auto e = own(c.make());
    EXPECT_EQ(c.query(*e), c.expected);
}

// These wrappers give the member functions one common signature, so a row can name its query
// instead of spelling out a lambda.
const auto startsNegative = [](const MExpression& e) { return e.startsNegative(); };
const auto bareVariable = [](const MExpression& e) { return e.startsWithBareVariable(); };
const auto squareRoots = [](const MExpression& e) { return e.onlySquareRoots(); };
const auto flat = [](const MExpression& e) { return e.isFlat(); };
const auto stacked = [](const MExpression& e) { return e.isStackedQuotient(); };
const auto isValidNode = [](const MExpression& e) { return e.isValid(); };
const auto hasSin = [](const MExpression& e) { return e.containsKind(ExpressionSin); };
const auto trig = [](const MExpression& e) { return e.containsTrig(); };
const auto tanSecCscCot = [](const MExpression& e) { return e.containsTanSecCscCot(); };
// The bracket style is passed as an argument here, 3 in the floor rows and 2 in the hollow bracket
// rows; the last test sets it through the preferences instead.
const auto ascii = [](const MExpression& e) { return e.supportsMarkupWithStyles(MarkupAsciiMath, 3, 0); };
const auto asciiHollow = [](const MExpression& e) { return e.supportsMarkupWithStyles(MarkupAsciiMath, 2, 0); };
const auto latexHollow = [](const MExpression& e) { return e.supportsMarkupWithStyles(MarkupLatex, 2, 0); };

// Many rows differ from a neighbour in one respect, to show what decides the answer. A leading
// minus is seen through a product or a numerator, but not through a sum or absolute value bars.
// Under style 103, x/3 is stacked while (x + 1)/3 is not. Searches and validity checks go below
// the top node, and the search for sin also looks into a subscript. An error node answers false to
// the square root and markup questions as well, so false need not mean that a cube root or a
// bracket was found.
INSTANTIATE_TEST_SUITE_P(
    Table, MExpressionQueries,
    ::testing::Values(
        QueryCase{"(-2x)·y starts negative", [] { return node(ExpressionProduct, {var('x', 1, -2), var('y')}); }, startsNegative, true},
        QueryCase{"(-3)/x starts negative", [] { return node(ExpressionQuotient, {num(-3), var('x')}); }, startsNegative, true},
        QueryCase{"a sum never starts negative", [] { return node(ExpressionSum, {num(-1), var('x')}); }, startsNegative, false},
        QueryCase{"|-5| does not", [] { return node(ExpressionAbs, {num(-5)}); }, startsNegative, false},
        QueryCase{"x·2 starts bare", [] { return node(ExpressionProduct, {var('x'), num(2)}); }, bareVariable, true},
        QueryCase{"e counts as a variable", [] { return new MExpression(expressionE); }, bareVariable, true},
        QueryCase{"2x does not", [] { return var('x', 1, 2); }, bareVariable, false},
        QueryCase{"ix does not", [] { return new MExpression(MTerm(MNumber(1, 1), MVariablePower('x', 1))); }, bareVariable, false},
        QueryCase{"a constant does not", [] { return num(1); }, bareVariable, false},
        QueryCase{"x/2 does not", [] { return node(ExpressionQuotient, {var('x'), num(2)}); }, bareVariable, false},
        QueryCase{"root(2, root(3, x))", [] { return node(ExpressionRoot, {num(2), node(ExpressionRoot, {num(3), var('x')})}); },
                  squareRoots, true},
        QueryCase{"root(3, x)", [] { return node(ExpressionRoot, {num(3), var('x')}); }, squareRoots, false},
        QueryCase{"sum with a cube root", [] { return node(ExpressionSum, {num(1), node(ExpressionRoot, {num(3), var('x')})}); },
                  squareRoots, false},
        QueryCase{"an error", [] { return node(ExpressionInvalid, {}); }, squareRoots, false},
        QueryCase{"sin(x + 1) is flat", [] { return node(ExpressionSin, {node(ExpressionSum, {var('x'), num(1)})}); }, flat, true},
        QueryCase{"x/2 is built up", [] { return node(ExpressionQuotient, {var('x'), num(2)}); }, flat, false},
        QueryCase{"x/2 on one line", [] { return withCode(node(ExpressionQuotient, {var('x'), num(2)}), QuotientOnOneLine); }, flat, true},
        QueryCase{"x^2 as a power node", [] { return node(ExpressionPower, {var('x'), num(2)}); }, flat, false},
        QueryCase{"x^2 as a term", [] { return var('x', 2); }, flat, false},
        QueryCase{"|x|", [] { return node(ExpressionAbs, {var('x')}); }, flat, false},
        QueryCase{"perm of flat parts", [] { return node(ExpressionPermutations, {num(5), var('k')}); }, flat, true},
        QueryCase{"log with a power inside", [] { return node(ExpressionLog, {num(2), node(ExpressionPower, {var('x'), num(2)})}); },
                  flat, false},
        QueryCase{"style 101 stacks", [] { return node(ExpressionQuotient, {var('x'), var('y')}); }, stacked, true},
        QueryCase{"style 102 does not", [] { return withCode(node(ExpressionQuotient, {var('x'), var('y')}), QuotientOnOneLine); },
                  stacked, false},
        QueryCase{"style 103, two terms",
                  [] { return withCode(node(ExpressionQuotient, {var('x'), num(3)}), QuotientBuiltUpForTerms); }, stacked, true},
        QueryCase{"style 103, a sum above",
                  [] { return withCode(node(ExpressionQuotient, {node(ExpressionSum, {var('x'), num(1)}), num(3)}),
                                       QuotientBuiltUpForTerms); },
                  stacked, false},
        QueryCase{"style 103, a mixed number",
                  [] { return withCode(node(ExpressionQuotient, {mixedNumberTerm(), num(3)}), QuotientBuiltUpForTerms); },
                  stacked, false},
        QueryCase{"not a quotient", [] { return node(ExpressionSum, {var('x'), num(1)}); }, stacked, false},
        QueryCase{"a sound tree is isValidNode", [] { return node(ExpressionSum, {var('x'), node(ExpressionSin, {num(1)})}); }, isValidNode, true},
        QueryCase{"an error deep inside", [] { return node(ExpressionSum, {var('x'), node(ExpressionSin, {node(ExpressionInvalid, {})})}); },
                  isValidNode, false},
        QueryCase{"a failed bracket object", [] { return node(ExpressionBracketError, {}); }, isValidNode, false},
        QueryCase{"a payload kind without its payload", [] { return node(ExpressionIntegral, {}); }, isValidNode, false},
        QueryCase{"sin found below", [] { return node(ExpressionSum, {var('x'), node(ExpressionSin, {var('y')})}); }, hasSin, true},
        QueryCase{"no sin", [] { return node(ExpressionSum, {var('x'), node(ExpressionCos, {var('y')})}); }, hasSin, false},
        QueryCase{"sin in a subscript",
                  [] { return new MExpression('a', MExpression(ExpressionSin, var('n')), 1); }, hasSin, true},
        QueryCase{"csc is trigonometric", [] { return node(ExpressionProduct, {num(2), node(ExpressionCsc, {var('x')})}); }, trig, true},
        QueryCase{"asin is not", [] { return node(ExpressionArcSin, {var('x')}); }, trig, false},
        QueryCase{"sin is not tan-sec-csc-cot", [] { return node(ExpressionSin, {var('x')}); }, tanSecCscCot, false},
        QueryCase{"cot below", [] { return node(ExpressionAbs, {node(ExpressionCot, {var('x')})}); }, tanSecCscCot, true},
        QueryCase{"floor under floor style", [] { return node(ExpressionGreatestInteger, {var('x')}); }, ascii, true},
        QueryCase{"floor under hollow brackets", [] { return node(ExpressionGreatestInteger, {var('x')}); }, asciiHollow, false},
        QueryCase{"hollow brackets in LaTeX", [] { return node(ExpressionGreatestInteger, {var('x')}); }, latexHollow, true},
        QueryCase{"hollow brackets further down",
                  [] { return node(ExpressionSum, {num(1), node(ExpressionGreatestInteger, {var('x')})}); }, asciiHollow, false},
        QueryCase{"an error has no markup", [] { return node(ExpressionInvalid, {}); }, latexHollow, false},
        QueryCase{"an ordinary tree", [] { return node(ExpressionQuotient, {var('x'), node(ExpressionRoot, {num(2), var('y')})}); },
                  ascii, true}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return "case" + std::to_string(info.index); });

TEST(MExpressionQueries, CountsAndBounds)
{
    const auto tree = own(node(ExpressionSum, {var('x', 2, 3), node(ExpressionProduct, {var('x', 1, -7), var('y')}),
                                               new MExpression(expressionE), var('z', 1, 0)}));
    // The tree is 3x^2 + (-7x)·y + e + 0z. The letter x is met in two terms, one of them inside
    // the product. z counts here in spite of its zero coefficient, unlike in variableCount below.
    EXPECT_EQ(tree->countTermsWithSymbol('x'), 2);
    EXPECT_EQ(tree->countTermsWithSymbol('z'), 1);
    EXPECT_EQ(tree->countTermsWithSymbol('w'), 0);
    // z has a zero coefficient and does not count.
    EXPECT_EQ(tree->variableCount(0, 0), 3);
    EXPECT_EQ(tree->variableCount(1, 0), 2);

    double largest = 0.0;
    // Size is judged without the sign: the coefficients include 3 and -7, and the answer is 7.
    ASSERT_TRUE(tree->largestNumber(largest));
    EXPECT_DOUBLE_EQ(largest, 7.0);
    EXPECT_TRUE(tree->exceeds(6.5));
    // The comparison is strict, so a largest number of 7 does not exceed 7.
    EXPECT_FALSE(tree->exceeds(7.0));
    // Any magnitude would be above -1, so false here can only come from the error inside the tree.
    EXPECT_FALSE(MExpression(ExpressionAbs, node(ExpressionInvalid, {})).exceeds(-1.0));

    // Only a plain term with the number 4 equals 4. A term that still names x to the power 0, a
    // number with a second part, and a sum that merely wraps a 4 do not.
    const auto equalsTable = {std::pair{num(4), true}, std::pair{var('x', 0, 4), false},
                              std::pair{new MExpression(MNumber(4, 1)), false}, std::pair{node(ExpressionSum, {num(4)}), false}};
    // Despite its name, make holds a finished tree and not a factory. The loop therefore has to
    // take ownership of each entry exactly once.
    for (const auto& [make, expected] : equalsTable) {
        const auto e = own(make);
        EXPECT_EQ(e->equalsInteger(4), expected) << shape(*e);
    }
}

// boundedSize gives the exact size up to the limit and limit + 1 beyond it. For the tree of size
// 12, limit 100 gives 12, limit 7 gives 8 and limit 0 gives 1. With limit 11 the answer is 12 too,
// which is both the true size and one past the limit.
TEST(MExpressionQueries, SizeStopsOnePastTheLimit)
{
    // Seven nodes: the sum, the product and five terms of one letter each,
    // so twelve in size.
    const auto tree = own(node(ExpressionSum, {var('x', 2, 3), node(ExpressionProduct, {var('x', 1, -7), var('y')}),
                                               new MExpression(expressionE), var('z', 1, 0)}));
    const auto leaf = own(num(4));
    // One node and six letters make 7; the coefficient 2 adds nothing.
    const auto letters = std::make_unique<MExpression>("2abcxyz");
    struct CountCase
    {
        // Borrowed from the owners declared above, which outlive the table.
        const MExpression* tree;
        int limit;
        int size;
    };
    const CountCase cases[] = {{tree.get(), 100, 12}, {tree.get(), 12, 12},  {tree.get(), 11, 12},
                               {tree.get(), 7, 8},    {tree.get(), 0, 1},    {leaf.get(), 1, 1},
                               {leaf.get(), 0, 1},    {letters.get(), 10, 7}, {letters.get(), 6, 7}};
    for (const CountCase& c : cases) {
        EXPECT_EQ(c.tree->boundedSize(c.limit), c.size) << shape(*c.tree) << " limit " << c.limit;
        // Ties the two functions together: one must say yes exactly when the other returns more
        // than the limit.
        EXPECT_EQ(c.tree->exceedsSize(c.limit), c.size > c.limit) << shape(*c.tree) << " limit " << c.limit;
    }
}

TEST(MExpressionQueries, ContainedExpressionsAndChildren)
{
    const auto fiveXCubed = own(var('x', 3, 5));
    // A term contains a lower power of the same letter whatever its coefficient: x^2 is found in
    // 5x^3, but 5x^3 is not found in x^2.
    EXPECT_TRUE(fiveXCubed->containsExpression(*own(var('x', 2))));
    EXPECT_FALSE(own(var('x', 2))->containsExpression(*fiveXCubed));
    const auto sum = own(node(ExpressionSum, {node(ExpressionSin, {var('x')}), num(1)}));
    EXPECT_TRUE(sum->containsExpression(MExpression(ExpressionSin, var('x'))));
    EXPECT_FALSE(sum->containsExpression(MExpression(ExpressionCos, var('x'))));

    // Children are compared by position and by number, so the same summands in another order, or
    // with one left out, do not match.
    const auto same = own(node(ExpressionSum, {node(ExpressionSin, {var('x')}), num(1)}));
    const auto swapped = own(node(ExpressionSum, {num(1), node(ExpressionSin, {var('x')})}));
    const auto shorter = own(node(ExpressionSum, {node(ExpressionSin, {var('x')})}));
    EXPECT_TRUE(sum->childrenEqual(*same));
    EXPECT_FALSE(sum->childrenEqual(*swapped));
    EXPECT_FALSE(sum->childrenEqual(*shorter));
}

TEST(MExpressionQueries, EqualIgnoringCoefficients)
{
    const auto threeSin = [] { return MExpression(ExpressionProduct, num(3), new MExpression(ExpressionSin, var('x'))); };
    const MExpression fiveSin(ExpressionProduct, num(5), new MExpression(ExpressionSin, var('x')));
    const MExpression threeCos(ExpressionProduct, num(3), new MExpression(ExpressionCos, var('x')));
    // With 3 and 5 set aside, both sides are sin(x); in the next check sin(x) and cos(x) still
    // differ.
    EXPECT_TRUE(MExpression::equalIgnoringCoefficients(threeSin(), fiveSin));
    EXPECT_FALSE(MExpression::equalIgnoringCoefficients(threeSin(), threeCos));
    EXPECT_TRUE(MExpression::equalIgnoringCoefficients(*own(var('x', 2, 3)), *own(var('x', 2, -8))));
    // Only terms reached through products and quotients lose their coefficient.
    EXPECT_FALSE(MExpression::equalIgnoringCoefficients(MExpression(ExpressionSin, var('x', 1, 2)),
                                                        MExpression(ExpressionSin, var('x', 1, 3))));
}

TEST(MExpressionQueries, PayloadChildrenOfATerm)
{
    const auto term = own(var('x', 2, 3));
    QList<MPrintable*> list;
    term->payloadChildren(list);
    // Compares the pointers themselves: the list must hold the very objects that the term reports,
    // in the same order.
    EXPECT_EQ(list, term->term().children());
    QList<MPrintable*> none;
    // The summands are ordinary child nodes, not payload, so nothing is added to the list.
    own(node(ExpressionSum, {var('x'), num(1)}))->payloadChildren(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(MExpressionQueries, ExpandedFactorCount)
{
    // A whole-number exponent counts as that many factors, so (x+1)^2*(x-1) gives 2 + 1 = 3. The
    // exponent x has no such count, and its power is one factor, giving 1 + 1 = 2. A sum or a
    // number standing alone counts as 1.
    const std::pair<const char*, int> cases[] = {
        {"(x+1)^2*(x-1)", 3}, {"(x+1)*(x-1)", 2}, {"(x+1)^3", 3}, {"x+1", 1}, {"5", 1}, {"(x+1)^x*(x-1)", 2},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MExpression(text).expandedFactorCount(), expected) << text;
}

TEST(MExpressionQueries, StartsWithFunctionName)
{
    // The name must stand at the very start and be followed by an opening bracket, in whatever
    // letter case. That is why "norm(" passes without its closing bracket, while "sinx" and "sqrt"
    // fail.
    const std::pair<const char*, bool> cases[] = {
        {"SIN(x)", true},  {"Arccot(y)", true}, {"sinx", false},   {"si", false},     {"", false},
        {"norm(", true},   {"sqrt", false},     {"factorial(3)", true}, {"x*sin(x)", false}, {"LN(e)", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(startsWithFunctionName(text), expected) << text;
    // A null pointer is accepted input and answers false, just as the empty text does.
    EXPECT_FALSE(startsWithFunctionName(nullptr));
}

} // namespace

TEST(MExpressionMarkupSupport, FollowsTheLiveNotationPreference)
{
    // Has to be a reference: the assignments below must reach the object that supportsMarkup
    // consults, which a copy would not do.
    MPreferences& preferences = livePreferencesForTesting();
    const MPreferences saved = preferences;
    const std::unique_ptr<MExpression> floorOfXNode(node(ExpressionGreatestInteger, {var('x')}));
    const MExpression& floorOfX = *floorOfXNode;

    // One tree is asked under both settings without being rebuilt, so the answer has to follow the
    // preference at the time of the call. LaTeX accepts the hollow brackets that AsciiMath
    // refuses.
    preferences.greatIntStyle = MPreferences::kGreatIntFloor;
    EXPECT_TRUE(floorOfX.supportsMarkup(MarkupAsciiMath));
    preferences.greatIntStyle = MPreferences::kGreatIntHollowBracket;
    EXPECT_FALSE(floorOfX.supportsMarkup(MarkupAsciiMath));
    EXPECT_TRUE(floorOfX.supportsMarkup(MarkupLatex));
    // Restores every preference for the tests that run later in this process. The checks above are
    // EXPECT and not ASSERT, so a failed one does not skip this line.
    preferences = saved;
}
