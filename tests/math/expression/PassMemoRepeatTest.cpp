// A large subtree met again and again in one command: its first meetings
// are rewritten and its later ones may take a remembered result. Every
// meeting must end as the subtree simplified in a command of its own.

#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int nodeCount(const MExpression& tree)
{
    int count = 1;
    for (const MExpression* child : tree.childArray())
        count += nodeCount(*child);
    return count;
}

TEST(PassMemoRepeat, EveryMeetingOfALargeSubtreeEndsAlike)
{
    // Arguments of 24 nodes and more, some rewritten with few passes
    // (a long sum of like terms), some with many (quotients, powers).
    const char* const arguments[] = {
        "a+2b+3c+4d+5e+6f+7g+8h+9j+a+b+c+d+e+f+g+h+j+k+m+n+p+q+r",
        "(x^2-1)/(x-1)+(y^2-4)/(y+2)+(z^3-8)/(z-2)+w/w^2",
        "(a+b)^3-(a-b)^3+(2a+b)*(2a-b)+3(a+1)(b+1)-ab",
        "x_[1]+2x_[1]+y_[2]^2*y_[2]+(u+v)(u-v)+u^2+v^2+t+t+t",
    };
    // The functions the argument appears under: one meeting each, in order.
    const char* const functions[] = {"sin", "cos", "tan", "abs", "sin"};
    for (const char* const argument : arguments) {
        SCOPED_TRACE(argument);
        const std::string a = std::string("(") + argument + ")";
        MExpression alone(("sin" + a).c_str());
        ASSERT_TRUE(alone.isValid());
        alone.applyCommand(MExpression::CommandSimplify);
        ASSERT_EQ(alone.childCount(), 1);
        ASSERT_GE(nodeCount(MExpression(argument)), 24);

        std::string text;
        for (const char* const function : functions)
            text += (text.empty() ? "" : "*") + std::string(function) + a;
        MExpression tree(text.c_str());
        ASSERT_TRUE(tree.isValid());
        tree.applyCommand(MExpression::CommandSimplify);
        // A product of the functions (the two sines may join as a square).
        ASSERT_EQ(tree.kind(), ExpressionProduct);
        int found = 0;
        for (int i = 0; i < tree.childCount(); ++i) {
            const MExpression* factor = tree.child(i);
            if (factor->kind() == ExpressionPower)
                factor = factor->child(0);
            ASSERT_EQ(factor->childCount(), 1) << i;
            EXPECT_TRUE(MExpression::isSameTree(*factor->child(0), *alone.child(0))) << i;
            ++found;
        }
        EXPECT_GE(found, 4);
    }
}

// Twins: large trees alike but for one field the memo's key must hold.
// Each meets its twin's remembered result; each must end as on its own.
TEST(PassMemoRepeat, TwinsApartInOneFieldKeepTheirOwnResults)
{
    struct Twins
    {
        const char* field;
        const char* a;
        const char* b;
    };
    const Twins rows[] = {
        {"exponent", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w", "x^2+2x^2+y+y+z*z+(x+1)(x-1)+w+w+w"},
        {"negative exponent", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w", "x^(-3)+2x^(-3)+y+y+z*z+(x+1)(x-1)+w+w+w"},
        {"letter", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+v+v+v"},
        {"coefficient", "5x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w", "-5x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w"},
        {"summand count", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w+w"},
        {"kind", "x^3+2x^3+y+y+z*z+(x+1)/(x-1)+w+w+w", "x^3+2x^3+y+y+z*z+(x+1)(x-1)+w+w+w"},
    };
    for (const Twins& row : rows) {
        SCOPED_TRACE(row.field);
        ASSERT_GE(nodeCount(MExpression(row.a)), 24);
        const std::string a = std::string("(") + row.a + ")";
        const std::string b = std::string("(") + row.b + ")";
        MExpression aloneA(("sin" + a).c_str());
        MExpression aloneB(("cos" + b).c_str());
        aloneA.applyCommand(MExpression::CommandSimplify);
        aloneB.applyCommand(MExpression::CommandSimplify);
        ASSERT_EQ(aloneA.childCount(), 1);
        ASSERT_EQ(aloneB.childCount(), 1);
        ASSERT_FALSE(MExpression::isSameTree(*aloneA.child(0), *aloneB.child(0)));

        std::string text;
        for (int i = 0; i < 3; ++i)
            text += (text.empty() ? "" : "*") + ("sin" + a) + "*cos" + b;
        MExpression tree(text.c_str());
        ASSERT_TRUE(tree.isValid());
        tree.applyCommand(MExpression::CommandSimplify);
        ASSERT_EQ(tree.kind(), ExpressionProduct);
        int sines = 0;
        int cosines = 0;
        for (int i = 0; i < tree.childCount(); ++i) {
            const MExpression* factor = tree.child(i);
            if (factor->kind() == ExpressionPower)
                factor = factor->child(0);
            ASSERT_EQ(factor->childCount(), 1) << i;
            const bool sine = factor->kind() == ExpressionSin;
            ASSERT_TRUE(sine || factor->kind() == ExpressionCos) << i;
            EXPECT_TRUE(MExpression::isSameTree(*factor->child(0), *(sine ? aloneA : aloneB).child(0))) << i;
            ++(sine ? sines : cosines);
        }
        EXPECT_GE(sines, 1);
        EXPECT_GE(cosines, 1);
    }
}

// Sums whose common factor search meets the same pairs of factors again:
// the first sum works each pair out, the later ones may take the common
// factors the command remembered. Each must end as its normal form alone.
TEST(PassMemoRepeat, SumsMeetingTheSamePairsEndAsTheirOwnNormalForms)
{
    const std::string sums[] = {
        // Common factor 2xy(1-x), equal up to sign only.
        "6x^2*y*(x-1)^2 + 4x*y^2*(1-x) + 10x^3*y*(x-1)",
        // The same but for one summand: the chain meets the same pairs
        // and ends at another factor, 2x(1-x).
        "6x^2*y*(x-1)^2 + 4x*y^2*(1-x) + 10x^3*(x-1)",
        // The first two summands swapped: the pairs meet in another order.
        "4x*y^2*(1-x) + 6x^2*y*(x-1)^2 + 10x^3*y*(x-1)",
    };
    const char* const functions[] = {"sin", "cos"};
    std::vector<MExpression> alone;
    std::string text;
    for (const std::string& sum : sums) {
        for (const char* const function : functions) {
            const std::string factor = function + ("(" + sum + ")");
            MExpression own(factor.c_str());
            own.applyCommand(MExpression::CommandNormalForm);
            ASSERT_EQ(own.childCount(), 1) << factor;
            ASSERT_EQ(own.child(0)->kind(), ExpressionProduct) << factor;
            alone.push_back(own);
            text += (text.empty() ? "" : "*") + factor;
        }
    }
    MExpression tree(text.c_str());
    ASSERT_TRUE(tree.isValid());
    tree.applyCommand(MExpression::CommandNormalForm);
    ASSERT_EQ(tree.kind(), ExpressionProduct);
    // Every factor of the product is one of the factors normalised alone.
    // The first and the third sum have one normal form, so their sines
    // and their cosines join as squares.
    ASSERT_EQ(tree.childCount(), 4);
    for (int i = 0; i < tree.childCount(); ++i) {
        const MExpression* power = tree.child(i);
        const MExpression& factor = power->kind() == ExpressionPower ? *power->child(0) : *power;
        ASSERT_EQ(factor.childCount(), 1) << i;
        const bool found = std::any_of(alone.begin(), alone.end(), [&factor](const MExpression& own) {
            return own.kind() == factor.kind() && MExpression::isSameTree(*own.child(0), *factor.child(0));
        });
        EXPECT_TRUE(found) << i;
    }
}

} // namespace
