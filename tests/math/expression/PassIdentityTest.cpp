/*
 * Pins down which trees identicalForPasses takes as the same, and what greatestCommonFactor finds
 * when factors repeat. The first test compares hand-picked pairs, with simplify states set through
 * withState or left behind by a simplify command. The second simplifies both products before the
 * search and compares its output with a factor parsed from text.
 */
#include "math/expression/PassIdentity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

MExpression simplifiedOnce(const char* text)
{
    MExpression e(text);
    e.applyCommand(MExpression::CommandSimplify);
    return e;
}

// Takes its tree by value, so the state is set on a copy and no simplification runs.
MExpression withState(MExpression e, int state)
{
    e.setSimplifyState(state);
    return e;
}

TEST(PassIdentity, IdenticalOnlyWhenEveryFieldAPassReadsAgrees)
{
    struct Case
    {
        const char* label;
        MExpression a;
        MExpression b;
        bool identical;
    };
    // Identity is stricter than equal value: 2 against 2.0, swapped summands and a differing
    // simplify state each make a pair not identical.
    const std::vector<Case> cases = {
        {"same sum", MExpression("x+2y"), MExpression("x+2y"), true},
        {"same term", MExpression(MTerm("3x")), MExpression(MTerm("3x")), true},
        {"summands swapped", MExpression("x+2y"), MExpression("2y+x"), false},
        {"other exponent", MExpression(MTerm(MNumber(1), MVariablePower('x', 2))),
         MExpression(MTerm(MNumber(1), MVariablePower('x', 3))), false},
        {"integer and decimal of equal value", MExpression(2), MExpression(2.0), false},
        {"other simplify state", withState(MExpression("x+1"), StateSimplified),
         withState(MExpression("x+1"), StateNotSimplified), false},
        {"state differs below the root", simplifiedOnce("(x+1)(x-1)"), MExpression("(x+1)(x-1)"), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(identicalForPasses(row.a, row.b), row.identical);
        // The swapped call catches an answer that depends on argument order.
        EXPECT_EQ(identicalForPasses(row.b, row.a), row.identical);
    }
}

// A common factor search shares the copies of equal terms among the
// factors it lists; what it finds must be what each factor has in common.
TEST(PassIdentity, CommonFactorsOfRepeatedTermFactors)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* common;
    };
    // Each shared factor counts with its lower power: x^5 and x^3 give x^3, (x+1) and (x+1)^2 give
    // (x+1), and y drops out because the second product lacks it.
    const Case cases[] = {
        {"x^5*y*(x+1)", "x^3*(x+1)^2", "x^3*(x+1)"},
        {"6(a-b)^3", "4(b-a)^2*c", "2(a-b)^2"},
        {"x^4*sqrt(y)", "x^2*y*sqrt(y)", "x^2*sqrt(y)"},
        {"x*x*x*(y-1)", "(1-y)x^2", "x^2(y-1)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.a);
        MExpression common;
        MExpression::greatestCommonFactor(common, simplifiedOnce(row.a), simplifiedOnce(row.b));
        MExpression expected(row.common);
        // Either sign passes, since (b-a)^2 equals (a-b)^2 and 1-y is -(y-1), so a common factor
        // is fixed only up to sign.
        EXPECT_TRUE(common == expected || common == -expected);
    }
}

} // namespace
