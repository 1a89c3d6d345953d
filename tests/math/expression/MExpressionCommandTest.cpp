// The command dispatcher: what each code does beyond the passes it runs,
// the choice of the simplest form, the options it writes back, and the
// light passes of the lighter codes.

#include "ExpressionTestTrees.h"

#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using trees::node;
using trees::num;
using trees::own;
using trees::var;

// (3/4)·x as one term.
MExpression threeQuartersX()
{
    // Put together from its parts so that the fraction sits in the term's coefficient; a typed
    // fraction such as 1/x is read as a quotient node instead.
    return MExpression(MTerm(MNumber(3, 4, 0, 0), MVariablePower('x', 1)));
}

// Tests a node before its children and stops at the first failure. Child pointers are dereferenced
// unchecked, so the tree must hold no null slots.
bool everyNode(const MExpression& expression, const std::function<bool(const MExpression&)>& test)
{
    if (!test(expression))
        return false;
    for (const MExpression* child : expression.childArray()) {
        if (!everyNode(*child, test))
            return false;
    }
    return true;
}

TEST(MExpressionCommand, Complexity)
{
    // A term counts one for each variable and one for a coefficient other than 1; a bare constant
    // counts one, even 0. A sum or product adds one for each join, so x+1 is 1 + 1 + 1 = 3, and a
    // quotient adds one for its bar. The sine adds nothing to its argument.
    const struct
    {
        MExpression expression;
        int measure;
    } cases[] = {
        {MExpression("x+1"), 3},
        {MExpression(MTerm("2x")), 2},
        {MExpression(1), 1},
        {MExpression(0), 1},
        {MExpression(MTerm("xy")), 2},
        {MExpression(MTerm("3xy")), 3},
        {MExpression("sin(x)"), 1},
        {MExpression("(x+1)/2"), 3 + 1 + 1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.expression.complexity(), row.measure);

    // A node without children, such as a bare matrix node, measures -1.
    auto bare = own(node(ExpressionMatrix, {}));
    EXPECT_EQ(bare->complexity(), -1);
}

TEST(MExpressionCommand, FractionCoefficientsAreSplitExceptByTheLightAndArrangingCodes)
{
    // Starting from one term with the coefficient 3/4, the kind tells whether the command split it
    // into 3x over 4. The codes 645, 602 and 999 split it too, although they do nothing more.
    const struct
    {
        int command;
        int kind;
    } cases[] = {
        {MExpression::CommandNormalizeTerms, ExpressionTerm},
        {MExpression::CommandArrangeProducts, ExpressionTerm},
        {MExpression::CommandFoldLeadingMinusOne, ExpressionTerm},
        {645, ExpressionQuotient},
        {602, ExpressionQuotient},
        {999, ExpressionQuotient},
        {MExpression::CommandTermNormalForms, ExpressionQuotient},
        {MExpression::CommandDropNeutralElements, ExpressionQuotient},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        MExpression e = threeQuartersX();
        e.applyCommand(row.command);
        // Must stop the test on failure, since the lines below reach into two children that a term
        // does not have.
        ASSERT_EQ(e.kind(), row.kind);
        if (row.kind == ExpressionQuotient) {
            EXPECT_TRUE(e.child(1)->equalsInteger(4));
            EXPECT_EQ(e.child(0)->term(), MTerm("3x"));
        }
    }
}

TEST(MExpressionCommand, MeaninglessCodesChangeNothingElse)
{
    for (int command : {602, 645, 999}) {
        SCOPED_TRACE(command);
        // x + x is the simplest thing a real simplification would merge into 2x, so two remaining
        // children show that no such pass ran.
        auto sum = own(node(ExpressionSum, {var('x'), var('x')}));
        sum->applyCommand(command);
        ASSERT_EQ(sum->kind(), ExpressionSum);
        EXPECT_EQ(sum->childCount(), 2);
    }
}

TEST(MExpressionCommand, StandardSimplificationCarriesTheAngleUnitToNewNodes)
{
    MExpression e("(x+1)(x+2)");
    e.setDisplayCode(AngleRadians);
    e.applyCommand(MExpression::CommandSimplify);
    // Confirms that the product was really expanded. If the tree had come back unchanged, the
    // check on the angle unit would pass without a new node having been made.
    EXPECT_NE(e.kind(), ExpressionProduct);
    EXPECT_TRUE(everyNode(e, [](const MExpression& n) { return n.angleUnit() == AngleRadians; }));
}

TEST(MExpressionCommand, PowerRulesWriteTheirOptionsBack)
{
    MSimplifyOptions options;
    // Set to 0 beforehand so that the 1 read back further down can only have been written by the
    // command.
    options.rationalizeDenominators = 0;
    MExpression e("x^2*x");
    e.applyCommand(MExpression::CommandPowerRules, &options);
    EXPECT_EQ(options.rootsForRationalExponents, 0);
    EXPECT_EQ(options.powerOfProductRule, 1);
    EXPECT_EQ(options.powerOfTermRule, 1);
    EXPECT_EQ(options.thoroughQuotients, 1);
    EXPECT_EQ(options.rationalizeDenominators, 1);
    EXPECT_EQ(options.subCommand, MExpression::CommandSimplify);
    // Untouched fields and the budget come back as they went in.
    EXPECT_EQ(options.expandPowers, 1);
    EXPECT_EQ(options.depthBudget, -1);

    MSimplifyOptions plain;
    MExpression f("x+x");
    f.applyCommand(MExpression::CommandNormalFormPlain, &plain);
    EXPECT_EQ(plain.rationalizeDenominators, 0);
    EXPECT_EQ(plain.absForEvenRoots, 0);
    EXPECT_EQ(plain.integerFactoringMode, 0);
    // The same field ends as 0 under the power rules above, so the two commands leave opposite
    // settings in the caller's record.
    EXPECT_EQ(plain.rootsForRationalExponents, 1);
}

TEST(MExpressionCommand, SimplestFormPrefersTheEarlierFormOnTies)
{
    // 2x+2y (600) and 2·(x+y) (601) both measure 5: the 600 form stays.
    MExpression tie("2(x+y)");
    tie.applyCommand(MExpression::CommandSimplest);
    // The 600 form is computed separately as a reference, so the comparison shows which candidate
    // was kept and not merely that some sum came out.
    MExpression standard("2(x+y)");
    standard.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(tie.kind(), ExpressionSum);
    EXPECT_EQ(typedOf(tie), typedOf(standard));

    // xy+x+y+1 measures 8, (x+1)·(y+1) only 7: the normal form wins.
    MExpression product("(x+1)(y+1)");
    product.applyCommand(MExpression::CommandSimplest);
    EXPECT_EQ(product.kind(), ExpressionProduct);

    // The caller's record is the one each candidate starts from.
    MSimplifyOptions options;
    // A value other than the default -1, so that a reset would show. It must read 50 again
    // afterwards: whatever the candidates use up is not charged to the caller.
    options.depthBudget = 50;
    MExpression budgeted("(x+1)(y+1)");
    budgeted.applyCommand(MExpression::CommandSimplest, &options);
    EXPECT_EQ(options.depthBudget, 50);
    EXPECT_EQ(budgeted.kind(), ExpressionProduct);
}

// A sum whose summands share a product of equal exponential powers (the
// derivative of e^P/e^Q has this form) once sent the common-factor step and
// the normalising pass into each other without end.
TEST(MExpressionCommand, SharedPowersOfOneBaseFactorOutOnce)
{
    // Two equal powers in each summand are the basic case. In the third input the exponents -1-x
    // and x+1 cancel, so the powers multiply to 1 and x + 1 remains. In the fourth the summands
    // hold three and two powers, so only two are common to both.
    const char* inputs[] = {
        "e^(x+1) e^(x+1) x + e^(x+1) e^(x+1)",
        "2^(x+1) 2^(x+1) x + 2^(x+1) 2^(x+1)",
        "x 2^(-1-x) 2^(x+1) + 2^(-1-x) 2^(x+1)",
        "e^(x+1) e^(x+1) e^(x+1) x + e^(x+1) e^(x+1)",
    };
    const int commands[] = {MExpression::CommandSimplify, MExpression::CommandNormalForm,
                            MExpression::CommandSimplest};
    for (const char* input : inputs) {
        for (int command : commands) {
            MExpression result(input);
            ASSERT_TRUE(result.isValid()) << input;
            result.applyCommand(command);
            SCOPED_TRACE(std::string(input) + " under " + std::to_string(command) + " -> " + typedOf(result));
            ASSERT_TRUE(result.isValid());
            // The points lie on both sides of x = -1 and avoid it: there x + 1 is zero, which
            // would hide a wrong shared power in the first three inputs.
            for (double x : {-1.7, 0.3, 1.9}) {
                double expected = 0;
                double actual = 0;
                ASSERT_TRUE(MExpression(input).evaluate(&expected, 'x', x));
                ASSERT_TRUE(result.evaluate(&actual, 'x', x));
                // The tolerance grows with the expected value, because these powers become large,
                // and the added 1 keeps it from shrinking to nothing near zero.
                EXPECT_NEAR(actual, expected, 1e-9 * (1 + std::abs(expected))) << "x = " << x;
            }
        }
    }
    // The normal form takes the shared power out once.
    MExpression normal("e^(x+1) e^(x+1) x + e^(x+1) e^(x+1)");
    normal.applyCommand(MExpression::CommandNormalForm);
    // The two powers e^(x+1) join to e^(2x+2), and what is left of the summands is x and 1.
    EXPECT_EQ(typedOf(normal), expectedTyped("e^(2x+2) (x+1)"));
}

TEST(MExpressionCommand, ExponentFormsLeaveTheTreeUnsimplified)
{
    MExpression e("x^2*x^(-3)+1/x");
    e.applyCommand(MExpression::CommandPositiveExponentsJoined);
    EXPECT_TRUE(everyNode(e, [](const MExpression& n) { return n.simplifyState() == StateNotSimplified; }));
    // A following simplification reconsiders every node.
    e.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(e.simplifyState(), StateSimplified);
}

TEST(MExpressionCommand, ArrangeNumeratorLeavesOtherKindsUntouched)
{
    auto product = own(node(ExpressionProduct, {var('x'), num(3)}));
    product->applyCommand(MExpression::CommandArrangeNumerator);
    ASSERT_EQ(product->childCount(), 2);
    // x is still ahead of 3. The command acts on the numerator of a quotient, so a bare product
    // must not even have its number moved to the front.
    EXPECT_TRUE(product->child(0)->isSimpleVariable(false, false));
}

TEST(MExpressionCommand, DropNeutralElements)
{
    struct Case
    {
        MExpression* tree;
        const char* expected;
    };
    const Case cases[] = {
        // x + 0 + 0 -> x
        {node(ExpressionSum, {var('x'), num(0), num(0)}), "x"},
        // 1·1·x -> x
        {node(ExpressionProduct, {num(1), var('x'), num(1)}), "x"},
        // 3·x -> 3x
        {node(ExpressionProduct, {num(3), var('x')}), "3x"},
        // 3·(2x) stays two factors: the second coefficient is not 1
        {node(ExpressionProduct, {num(3), var('x', 1, 2)}), "3 * 2x"},
        // x/1 -> x
        {node(ExpressionQuotient, {var('x'), num(1)}), "x"},
        // x^1 -> x, also inside other nodes
        {node(ExpressionSin, {node(ExpressionPower, {var('x'), num(1)})}), "sin(x)"},
    };
    for (const Case& row : cases) {
        // Takes over a tree that was allocated when the table was built. The loop uses only EXPECT
        // checks, so a failing row does not leave before the later trees have found an owner.
        auto tree = own(row.tree);
        SCOPED_TRACE(row.expected);
        tree->applyCommand(MExpression::CommandDropNeutralElements);
        EXPECT_EQ(typedOf(*tree), row.expected);
    }
}

TEST(MExpressionCommand, OrderProductFactorsPutsTheTermFirst)
{
    // The sine stands first on purpose, so the factors have to move for the check on child 0 to
    // pass.
    auto product = own(node(ExpressionProduct, {node(ExpressionSin, {var('x')}), num(3), var('y')}));
    const std::vector<MExpression::VariableValue> point{{'x', 0.5}, {'y', 2}};
    double before = 0;
    ASSERT_TRUE(product->evaluateWith(&before, point));
    product->applyCommand(MExpression::CommandOrderFactors);
    ASSERT_EQ(product->kind(), ExpressionProduct);
    EXPECT_EQ(product->child(0)->kind(), ExpressionTerm);
    double after = 0;
    ASSERT_TRUE(product->evaluateWith(&after, point));
    // Reordering may change the rounding of the multiplications, so the values are compared to
    // within a few units in the last place and not bit for bit.
    EXPECT_DOUBLE_EQ(after, before);
}

TEST(MExpressionCommand, TermNormalFormsAndStatesOfTheWholeTree)
{
    auto* cube = new MExpression(MTerm("yyy"));
    // The terms hold xx and yyy as repeated variables, which the command must join into x^2 and
    // y^3. The second one sits inside a sine, so the pass has to go down the whole tree.
    auto tree = own(node(ExpressionSum, {new MExpression(MTerm("xx")), node(ExpressionSin, {cube})}));
    tree->applyCommand(MExpression::CommandTermNormalForms);
    EXPECT_EQ(tree->child(0)->term(), MTerm('x', 2));
    EXPECT_TRUE(tree->child(0)->term().isNormal());
    EXPECT_EQ(tree->child(1)->child(0)->term(), MTerm('y', 3));

    tree->setSimplifyStateTree(StateSimplified, 1);
    EXPECT_TRUE(everyNode(*tree, [](const MExpression& n) { return n.simplifyState() == StateSimplified; }));
    tree->setSimplifyStateTree(StateNotSimplified, 1);
    // Marking the tree unsimplified also withdraws the normal mark from its terms, which was set
    // when checked above. Code that trusts isNormal would otherwise skip terms that need another
    // look.
    EXPECT_FALSE(tree->child(0)->term().isNormal());
}

TEST(MExpressionCommand, VariablesOrImaginary)
{
    EXPECT_TRUE(MExpression("sqrt(x+1)").hasVariablesOrImaginary(0));
    EXPECT_FALSE(MExpression("sqrt(2)+3").hasVariablesOrImaginary(1));
    // The radicand has an imaginary part but no variable, so the answer depends on the argument
    // alone: 0 looks for variables only, 1 counts imaginary parts as well.
    auto imaginary = own(node(ExpressionRoot, {num(2), new MExpression(MNumber(2, 1))}));
    EXPECT_FALSE(imaginary->hasVariablesOrImaginary(0));
    EXPECT_TRUE(imaginary->hasVariablesOrImaginary(1));
}

// A product whose coefficient passes the range of a double has no value to
// show: the command's result is invalid, never a term reading "inf".
TEST(MExpressionCommand, CoefficientsBeyondADoubleMakeTheResultInvalid)
{
    // 200 nines are just under 1e200, which a double can hold. The product of two is near 1e400,
    // past the limit of about 1.8e308. The three texts reach that in a numerator, in a denominator
    // and by squaring a coefficient.
    const std::string huge(200, '9');
    for (const std::string& text : {huge + "*" + huge + "x", "x/(" + huge + "*" + huge + ")",
                                     "(" + huge + "x)^2 + 1"}) {
        for (int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
            MExpression expression(text.c_str());
            // The text itself parses to a valid expression, so the invalid result below comes from
            // the command that multiplies the numbers.
            ASSERT_TRUE(expression.isValid()) << text;
            expression.applyCommand(command);
            EXPECT_FALSE(expression.isValid()) << text << " under " << command;
        }
    }
    // Large but finite stays.
    MExpression large((huge + "x + 2").c_str());
    large.applyCommand(MExpression::CommandSimplify);
    EXPECT_TRUE(large.isValid());
}

} // namespace
