// The two recursive passes: their state protocol and depth budget, the
// rules of the small node kinds, the predicates they rely on and the sign
// placement of the normalising pass.

#include "ExpressionTestTrees.h"

#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "support/ExpressionFamilies.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using trees::node;
using trees::num;
using trees::own;
using trees::shape;
using trees::var;

int countKind(const MExpression& expression, int kind)
{
    int count = expression.kind() == kind ? 1 : 0;
    for (const MExpression* child : expression.childArray())
        count += countKind(*child, kind);
    return count;
}

// --- State protocol and budget ------------------------------------------------------------

TEST(MExpressionSimplify, SimplifiedNodeIsLeftAloneWhateverTheBudget)
{
    auto sum = own(node(ExpressionSum, {var('x'), var('x')}));
    sum->setSimplifyState(StateSimplified);
    MSimplifyOptions options;
    options.depthBudget = 0;
    sum->simplifyNode(&options);
    EXPECT_EQ(sum->kind(), ExpressionSum);
    EXPECT_EQ(sum->childCount(), 2);
    EXPECT_EQ(options.depthBudget, 0);
}

TEST(MExpressionSimplify, EachPassSkipsOnlyItsOwnMark)
{
    // A normalised node is simplified again, and a simplified one normalised.
    auto product = own(node(ExpressionProduct, {num(2), num(3)}));
    product->setSimplifyState(StateNormalized);
    product->simplifyNode();
    ASSERT_EQ(product->kind(), ExpressionTerm);
    EXPECT_TRUE(product->equalsInteger(6));
    EXPECT_EQ(product->simplifyState(), StateSimplified);

    // Limits and compositions are marked without their children being
    // normalised.
    for (int kind : {int(ExpressionLimit), int(ExpressionComposition)}) {
        SCOPED_TRACE(kind);
        auto tree = own(node(kind, {var('x'), num(0), node(ExpressionProduct, {num(2), num(3)})}));
        tree->setSimplifyState(StateSimplified);
        tree->normalizeNode();
        EXPECT_EQ(tree->simplifyState(), StateNormalized);
        EXPECT_EQ(tree->child(2)->kind(), ExpressionProduct);
        EXPECT_EQ(tree->child(2)->simplifyState(), StateNotSimplified);
    }
}

TEST(MExpressionSimplify, ExhaustedBudgetMakesTheNodeInvalid)
{
    MSimplifyOptions options;
    options.depthBudget = 0;
    auto root = own(node(ExpressionSum, {var('x'), var('x')}));
    root->simplifyNode(&options);
    EXPECT_EQ(root->kind(), ExpressionInvalid);
    EXPECT_EQ(root->simplifyState(), StateNotSimplified);
    EXPECT_EQ(options.depthBudget, 0);

    // The children of a product exhaust a budget of 1; the invalid child
    // makes its parent invalid, and the budget is given back.
    options.depthBudget = 1;
    auto product = own(node(ExpressionProduct, {node(ExpressionSum, {var('x'), var('x')}), var('y')}));
    product->simplifyNode(&options);
    EXPECT_EQ(product->kind(), ExpressionInvalid);
    EXPECT_EQ(options.depthBudget, 1);

    for (bool normalizing : {false, true}) {
        SCOPED_TRACE(normalizing);
        options.depthBudget = 0;
        auto other = own(node(ExpressionProduct, {num(2), var('y')}));
        normalizing ? other->normalizeNode(&options) : other->simplifyNode(&options);
        EXPECT_EQ(other->kind(), ExpressionInvalid);
    }
}

TEST(MExpressionSimplify, BudgetLimitsNestingNotTotalWork)
{
    // A wide sum of products needs only a few levels however many summands.
    MSimplifyOptions options;
    options.depthBudget = 6;
    MExpression wide("2*3+4*5+6*7+8*9+10*11+12*13");
    wide.simplifyNode(&options);
    ASSERT_TRUE(wide.isValid());
    EXPECT_TRUE(wide.equalsInteger(6 + 20 + 42 + 72 + 110 + 156));
    EXPECT_EQ(options.depthBudget, 6);
}

// A depth of nested sines whose commands stay within the bound on their
// work.
constexpr int kDeepWithinWork = 1000;

// sin(sin(...sin(x)...)), each level one nested pass.
std::unique_ptr<MExpression> nestedSines(int depth)
{
    MExpression* tree = var('x');
    for (int i = 0; i < depth; ++i)
        tree = node(ExpressionSin, {tree});
    return own(tree);
}

TEST(MExpressionSimplify, PassNestingIsCappedPerThreadWhateverTheRecord)
{
    // Nested commands that pass no record start an unlimited budget of their
    // own, so a rewrite and its undoing calling each other would nest until
    // the stack runs out; the count per thread stops them all.
    const int tooDeep = MExpression::kMaxPassNesting + 10;
    MSimplifyOptions unlimited;
    MSimplifyOptions generous;
    generous.depthBudget = 10 * MExpression::kMaxPassNesting;
    const struct
    {
        const char* name;
        std::function<void(MExpression&)> run;
    } runs[] = {
        {"600 without a record", [](MExpression& e) { e.applyCommand(MExpression::CommandSimplify); }},
        {"601 without a record", [](MExpression& e) { e.applyCommand(MExpression::CommandNormalForm); }},
        {"simplifyNode, budget -1", [&](MExpression& e) { e.simplifyNode(&unlimited); }},
        {"normalizeNode, large budget", [&](MExpression& e) { e.normalizeNode(&generous); }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        auto deep = nestedSines(tooDeep);
        run.run(*deep);
        EXPECT_EQ(deep->kind(), ExpressionInvalid);
        EXPECT_EQ(unlimited.depthBudget, -1);
        EXPECT_EQ(generous.depthBudget, 10 * MExpression::kMaxPassNesting);

        // Every level was given back, and a deep tree passes again. (Much
        // deeper trees end at the bound on a command's work instead: each
        // level pays for the levels below it.)
        EXPECT_TRUE(MExpression::passLevelsLeft(nullptr, MExpression::kMaxPassNesting));
        auto within = nestedSines(kDeepWithinWork);
        run.run(*within);
        EXPECT_TRUE(within->isValid());
    }
}

TEST(MExpressionSimplify, SumsWhoseCommonFactorsUndoEachOtherStayValidAndLeaveNothingOpen)
{
    // Taking x^(-c) out of these sums leaves summands sharing x^c, and
    // taking that out gives the sum back: the normal form once took them
    // out in turn until the pass reopened inside itself and ended invalid.
    // Both forms are now valid and keep the sum's value, and every pass
    // closes its record: afterwards the same trees and a deep tree pass as
    // they did before.
    const char* const reopening[] = {
        "x^(b-c)*x^c + x^e*x^(1-c)",
        "a*x^(b-c)*x^c + d*x^e*x^(1-c)",
        "x^(b-c)*x^c*y^2 + x^e*x^(1-c)*y",
    };
    for (const char* text : reopening) {
        SCOPED_TRACE(text);
        for (int round = 0; round < 2; ++round) {
            const MExpression original(text);
            for (const int command : {MExpression::CommandNormalForm, MExpression::CommandSimplify}) {
                MExpression result(text);
                ASSERT_TRUE(result.isValid());
                result.applyCommand(command);
                ASSERT_TRUE(result.isValid()) << command;
                for (double x : {0.5, 1.7}) {
                    const std::vector<MExpression::VariableValue> point{{'x', x},  {'y', -1.5}, {'a', 2}, {'b', 3},
                                                                        {'c', 0.5}, {'d', -1},  {'e', 1.5}};
                    double expected = 0;
                    double value = 0;
                    ASSERT_TRUE(original.evaluateWith(&expected, point));
                    ASSERT_TRUE(result.evaluateWith(&value, point));
                    EXPECT_NEAR(value, expected, 1e-9 * std::max(1.0, std::abs(expected))) << command;
                }
            }
        }
    }
    // A sum one exponent away from those factors as usual.
    MExpression settled("x^(b-c)*x^c + x^e");
    settled.applyCommand(MExpression::CommandNormalForm);
    ASSERT_TRUE(settled.isValid());
    EXPECT_EQ(settled, MExpression("x^b + x^e"));

    EXPECT_TRUE(MExpression::passLevelsLeft(nullptr, MExpression::kMaxPassNesting));
    auto within = nestedSines(kDeepWithinWork);
    within->applyCommand(MExpression::CommandNormalForm);
    EXPECT_TRUE(within->isValid());
}

TEST(MExpressionSimplify, PowersOfMinusOneKeepTheirExponentPassAfterPass)
{
    // Taking a common factor out of these numerators divides the power by
    // a unit factor; that once counted as cancelling against the negated
    // base, so every pass wrote -(-1)^(x-2), then (-1)^(x-3) and on.
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"(S + S(-1)^(x-1))/2", "(S + (S ((-1) ^ (x - 1)))) / 2"},
        {"(S + SQ(-1)^(x-1))/Q", "(S + (SQ ((-1) ^ (x - 1)))) / Q"},
        {"(S + S(-1)^x)/2", "(S + (S ((-1) ^ x))) / 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        MExpression once(row.text);
        once.applyCommand(MExpression::CommandSimplify);
        ASSERT_TRUE(once.isValid());
        CString text;
        once.typedText(text);
        EXPECT_STREQ(text.c_str(), row.expected);
        MExpression twice(text.c_str());
        twice.applyCommand(MExpression::CommandSimplify);
        twice.typedText(text);
        EXPECT_STREQ(text.c_str(), row.expected);
    }
}

TEST(MExpressionSimplify, CommandPastTheWorkBoundIsInvalidAndTheNextStartsAfresh)
{
    MExpression heavy(families::productsOverSharedPowers(40).c_str());
    ASSERT_TRUE(heavy.isValid());
    heavy.applyCommand(MExpression::CommandNormalForm);
    EXPECT_EQ(heavy.kind(), ExpressionInvalid);

    // Each command counts its own work: right after the heavy one, a
    // lighter one of the family is as it was, value and all.
    const MExpression original(families::productsOverSharedPowers(5).c_str());
    MExpression light(original);
    light.applyCommand(MExpression::CommandNormalForm);
    ASSERT_TRUE(light.isValid());
    for (double x : {0.7, 1.3, 2.2}) {
        const std::vector<MExpression::VariableValue> point{{'x', x}};
        double expected = 0;
        double value = 0;
        ASSERT_TRUE(original.evaluateWith(&expected, point));
        ASSERT_TRUE(light.evaluateWith(&value, point));
        EXPECT_NEAR(value, expected, 1e-9 * std::max(1.0, std::abs(expected))) << x;
    }
}

TEST(MExpressionSimplify, StalePrintOfAChangedSettledNodeNeverDecidesAResult)
{
    // A settled node keeps the memo's fingerprint of its subtree. Changed in
    // place with its state left as it was, it still carries the print of
    // what it held, so within one pass a parent over it shares its print
    // with parents over a node holding the old content, one of which the
    // memo remembers first. The changed one must still get its own result:
    // the same as on a tree whose prints were never kept.
    MExpression held("x^2+2x+1");
    held.setSimplifyStateTree(StateSimplified);
    auto keeper = own(node(ExpressionSin, {new MExpression(held)}));
    keeper->applyCommand(MExpression::CommandSimplify);
    ASSERT_EQ(keeper->kind(), ExpressionSin);
    const MExpression& settled = *keeper->child(0);
    ASSERT_GT(settled.keptSightPrint().nodes, 0);

    MExpression changed(settled);
    ASSERT_EQ(changed.kind(), ExpressionSum);
    changed.child(changed.childCount() - 1)->term() = MTerm(7);
    ASSERT_EQ(changed.simplifyState(), StateSimplified);
    MExpression cleared(changed);
    cleared.setSimplifyState(cleared.simplifyState());
    ASSERT_EQ(cleared.keptSightPrint().nodes, 0);

    const auto sumOfSines = [&settled](const MExpression& last) {
        return own(node(ExpressionSum, {node(ExpressionSin, {new MExpression(settled)}),
                                        node(ExpressionSin, {new MExpression(settled)}),
                                        node(ExpressionSin, {new MExpression(last)})}));
    };
    auto withStalePrint = sumOfSines(changed);
    auto withoutPrints = sumOfSines(cleared);
    withStalePrint->applyCommand(MExpression::CommandSimplify);
    withoutPrints->applyCommand(MExpression::CommandSimplify);
    EXPECT_TRUE(MExpression::isSameTree(*withStalePrint, *withoutPrints)) << shape(*withStalePrint);
    EXPECT_NE(shape(*withStalePrint).find('7'), std::string::npos) << shape(*withStalePrint);
}

TEST(MExpressionSimplify, InvalidChildMakesEveryAncestorInvalid)
{
    auto quotient = node(ExpressionQuotient, {num(1), num(0)});
    auto tree = own(node(ExpressionSum, {var('x'), node(ExpressionProduct, {num(3), quotient})}));
    tree->simplifyNode();
    EXPECT_EQ(tree->kind(), ExpressionInvalid);
}

// --- Small kinds ------------------------------------------------------------------------------

struct SmallKindCase
{
    const char* input;
    const char* expected; // typed text; nullptr when the kind below stays
    int keptKind;
};

TEST(MExpressionSimplify, SmallKinds)
{
    const SmallKindCase cases[] = {
        // 0! -> 1, n! -> value while it fits an int
        {"factorial(0)", "1", 0},
        {"factorial(5)", "120", 0},
        {"factorial(12)", "479001600", 0},
        {"factorial(13)", nullptr, ExpressionFactorial},
        {"factorial(-1)", nullptr, ExpressionFactorial},
        {"factorial(x)", nullptr, ExpressionFactorial},
        // perm(n, k) = n!/(n-k)!, comb(n, k)
        {"perm(5,2)", "20", 0},
        {"perm(0,0)", nullptr, ExpressionPermutations},
        {"perm(2,5)", nullptr, ExpressionPermutations},
        {"comb(5,2)", "10", 0},
        {"comb(5,0)", "1", 0},
        {"comb(0,0)", nullptr, ExpressionCombinations},
        {"comb(40,20)", nullptr, ExpressionCombinations}, // passes the int range
        // operands that become numbers once simplified
        {"comb(2+3,2)", "10", 0},
        // |-3| -> 3; a value below 0 changes sign
        {"abs(-3)", "3", 0},
        {"abs(2-7)", "5", 0},
        {"abs(x)", nullptr, ExpressionAbs},
        // ||x|| -> |x|
        {"abs(abs(x))", "abs(x)", 0},
        // floor(floor(x)) -> floor(x); floor of a number -> its integer
        {"floor(floor(x))", "floor(x)", 0},
        {"floor(3.7)", "3", 0},
        {"floor(comb(5,2))", "10", 0},
        {"floor(x)", nullptr, ExpressionGreatestInteger},
    };
    for (const SmallKindCase& row : cases) {
        SCOPED_TRACE(row.input);
        MExpression e(row.input);
        e.simplifyNode();
        ASSERT_TRUE(e.isValid());
        if (row.expected == nullptr) {
            EXPECT_EQ(e.kind(), row.keptKind);
            continue;
        }
        EXPECT_EQ(typedOf(e), expectedTyped(row.expected));
    }
}

TEST(MExpressionSimplify, AbsOfKnownNonNegativeArgumentIsDropped)
{
    MExpression square("abs((x+1)^2)");
    square.simplifyNode();
    EXPECT_EQ(countKind(square, ExpressionAbs), 0);
    double value = 0;
    ASSERT_TRUE(square.evaluate(&value, 'x', -3));
    EXPECT_DOUBLE_EQ(value, 4);
}

TEST(MExpressionSimplify, LimitBySubstitution)
{
    MExpression square("lim(x,2,x^2)");
    square.simplifyNode();
    EXPECT_TRUE(square.equalsInteger(4));

    // No substitution at an infinite point or across a floor's jumps.
    for (const char* kept : {"lim(x,INFINITY,1/x)", "lim(x,2,floor(x))"}) {
        SCOPED_TRACE(kept);
        MExpression e(kept);
        e.simplifyNode();
        EXPECT_EQ(e.kind(), ExpressionLimit);
    }
    // A substitution that meets a zero denominator keeps the limit.
    MExpression hole("lim(x,0,1/x)");
    hole.simplifyNode();
    EXPECT_EQ(hole.kind(), ExpressionLimit);
}

TEST(MExpressionSimplify, OneSidedLimitResolvesAbsoluteValues)
{
    const struct
    {
        const char* input;
        int expected;
    } cases[] = {{"lim(x,0,abs(x)/x,-1)", -1}, {"lim(x,0,abs(x)/x,1)", 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.input);
        MExpression e(row.input);
        e.simplifyNode();
        EXPECT_TRUE(e.equalsInteger(row.expected));
    }
}

TEST(MExpressionSimplify, ResolveAbsAtPointUsesTheSignThere)
{
    MExpression e("abs(x-1)+abs(abs(x)-5)");
    ASSERT_TRUE(MExpression::resolveAbsAtPoint(e, 'x', 0.5));
    // Both outer absolute values are gone; the one nested in a resolved
    // value is not visited.
    EXPECT_EQ(countKind(e, ExpressionAbs), 1);
    for (double x : {0.5, 2.0, -3.0}) {
        double value = 0;
        ASSERT_TRUE(e.evaluate(&value, 'x', x));
        EXPECT_DOUBLE_EQ(value, (1 - x) + (5 - std::abs(x)));
    }
    MExpression plain("x+1");
    EXPECT_FALSE(MExpression::resolveAbsAtPoint(plain, 'x', 1));
    // Another variable gives no value: nothing changes.
    MExpression other("abs(y)");
    EXPECT_FALSE(MExpression::resolveAbsAtPoint(other, 'x', 1));
}

TEST(MExpressionSimplify, NestedLeibnizNodesMergeOrders)
{
    MExpression nested("leibniz(2,leibniz(3,f,x),x)");
    ASSERT_EQ(nested.kind(), ExpressionLeibnizDerivative);
    ASSERT_TRUE(nested.mergeNestedLeibniz());
    EXPECT_TRUE(nested.child(0)->equalsInteger(5));
    EXPECT_EQ(nested.child(1)->kind(), ExpressionTerm);

    MExpression otherVariable("leibniz(2,leibniz(3,f,y),x)");
    EXPECT_FALSE(otherVariable.mergeNestedLeibniz());
    EXPECT_EQ(otherVariable.child(1)->kind(), ExpressionLeibnizDerivative);

    // Order 10 is beyond the worked-out orders: the node stays.
    MExpression high("leibniz(10,sin(x),x)");
    high.simplifyNode();
    EXPECT_EQ(high.kind(), ExpressionLeibnizDerivative);
}

// --- Predicates --------------------------------------------------------------------------------

TEST(MExpressionSimplify, IntegerValuedAndKnownNonNegative)
{
    const struct
    {
        const char* input;
        bool integerValued;
        bool nonNegative;
    } cases[] = {
        {"7", true, true},
        {"-2", true, false},
        {"x", false, false},
        {"x^2", false, true},
        {"floor(x)", true, false},
        {"floor(x^2)", true, true},
        {"comb(n,2)", true, true},
        {"2+floor(x)", true, false},
        {"sqrt(4)", true, true},
        {"sqrt(2)", false, true},
        {"root(3,x)", false, false},
        {"root(4,x)", false, true},
        {"abs(x)", false, true},
        {"log(2,8)", true, true},
        {"log(2,1/3)", false, false},
        {"log(2,3)", false, true},
        {"(x+1)^2/abs(y)", false, true},
        {"sin(x)", false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.input);
        const MExpression e(row.input);
        EXPECT_EQ(e.isIntegerValued(), row.integerValued);
        EXPECT_EQ(e.isKnownNonNegative(), row.nonNegative);
    }
}

// --- Sign placement of the normalising pass -------------------------------------------------------

TEST(MExpressionNormalize, TidyProductSigns)
{
    struct Case
    {
        MExpression* product;
        bool changed;
        const char* expected; // typed text of the result
    };
    const Case cases[] = {
        // (-1)·(-1)·x -> x, still a product of one factor
        {node(ExpressionProduct, {num(-1), num(-1), var('x')}), true, "x"},
        // x·(-1)·y -> (-1)·x·y
        {node(ExpressionProduct, {var('x'), num(-1), var('y')}), true, "-1*x*y"},
        // (-1)·(a+b) -> -a-b
        {node(ExpressionProduct, {num(-1), node(ExpressionSum, {var('a'), var('b')})}), true, "-a-b"},
        // (-1)·(-1) -> 1
        {node(ExpressionProduct, {num(-1), num(-1)}), true, "1"},
        // a single -1 in front stays
        {node(ExpressionProduct, {num(-1), var('x'), var('y')}), false, "-1*x*y"},
        // x·(-1) -> (-1)·x
        {node(ExpressionProduct, {var('x'), num(-1)}), true, "-1*x"},
    };
    for (const Case& row : cases) {
        auto product = own(row.product);
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(MExpression::tidyProductSigns(*product), row.changed);
        if (std::string(row.expected) == "x") {
            ASSERT_EQ(product->kind(), ExpressionProduct);
            ASSERT_EQ(product->childCount(), 1);
            EXPECT_TRUE(product->child(0)->isSimpleVariable(false, false));
            continue;
        }
        if (std::string(row.expected) == "1") {
            EXPECT_TRUE(product->equalsInteger(1));
            EXPECT_EQ(product->simplifyState(), StateSimplified);
            continue;
        }
        if (product->kind() == ExpressionProduct) {
            EXPECT_TRUE(product->child(0)->equalsInteger(-1));
        }
        double value = 0;
        double expected = 0;
        const MExpression::VariableValue values[] = {{'x', 2}, {'y', 3}, {'a', 5}, {'b', 7}};
        ASSERT_TRUE(product->evaluateWith(&value, values));
        ASSERT_TRUE(MExpression(row.expected).evaluateWith(&expected, values));
        EXPECT_DOUBLE_EQ(value, expected);
    }
    MExpression notProduct("x+1");
    EXPECT_FALSE(MExpression::tidyProductSigns(notProduct));
}

TEST(MExpressionNormalize, MoveDenominatorSign)
{
    auto quotient = own(node(ExpressionQuotient, {num(3), var('x', 1, -2)}));
    quotient->moveDenominatorSign();
    ASSERT_EQ(quotient->kind(), ExpressionQuotient);
    EXPECT_FALSE(quotient->child(1)->startsNegative());
    EXPECT_TRUE(quotient->child(0)->equalsInteger(-3));
    double value = 0;
    ASSERT_TRUE(quotient->evaluate(&value, 'x', 1));
    EXPECT_DOUBLE_EQ(value, -1.5);

    // A denominator that is not a term is left alone.
    auto other = own(node(ExpressionQuotient, {num(3), node(ExpressionSum, {var('x', 1, -2), num(1)})}));
    other->moveDenominatorSign();
    EXPECT_TRUE(other->child(0)->equalsInteger(3));
}

TEST(MExpressionNormalize, ProductOverSum)
{
    EXPECT_TRUE(MExpression("2(x+1)+3").hasProductOverSum());
    EXPECT_FALSE(MExpression("2x+3").hasProductOverSum());
    EXPECT_FALSE(MExpression("2(x+1)").hasProductOverSum());
}

} // namespace
