/*
 * Tests the scoped store of comparison copies: which trees may stand in for each other, how scopes
 * nest, and whether sharing copies alters a common factor. The first test compares pairs of trees
 * directly. The second follows an outer and an inner scope through construction and destruction,
 * and the third runs one search outside and then inside a scope. A scope is in force from the
 * construction of its local object to its destruction, so the position of each declaration is part
 * of the test.
 */
#include "math/expression/FactorComparisonCopies.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

MExpression simplified(const char* text)
{
    MExpression e(text);
    e.applyCommand(MExpression::CommandSimplify);
    return e;
}

// Taken by value, so the mark lands on this copy and the caller's tree keeps its own state.
MExpression withState(MExpression e, int state)
{
    e.setSimplifyState(state);
    return e;
}

TEST(FactorComparisonCopies, IdenticalOnlyWhenEveryFieldAPassReadsAgrees)
{
    struct Case
    {
        const char* label;
        MExpression a;
        MExpression b;
        bool identical;
    };
    // Agreement in value is not enough: 2 and 2.0 are equal numbers, yet one is an integer and the
    // other a decimal, so that row expects false.
    const std::vector<Case> cases = {
        {"same sum", MExpression("x+2y"), MExpression("x+2y"), true},
        {"same term", MExpression(MTerm("3x")), MExpression(MTerm("3x")), true},
        {"summands swapped", MExpression("x+2y"), MExpression("2y+x"), false},
        {"other exponent", MExpression(MTerm(MNumber(1), MVariablePower('x', 2))),
         MExpression(MTerm(MNumber(1), MVariablePower('x', 3))), false},
        {"integer and decimal of equal value", MExpression(2), MExpression(2.0), false},
        {"other simplify state", withState(MExpression("x+1"), StateSimplified),
         withState(MExpression("x+1"), StateNotSimplified), false},
        {"state differs below the root", simplified("(x+1)(x-1)"), MExpression("(x+1)(x-1)"), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(FactorComparisonCopies::identicalForPasses(row.a, row.b), row.identical);
        EXPECT_EQ(FactorComparisonCopies::identicalForPasses(row.b, row.a), row.identical);
    }
}

TEST(FactorComparisonCopies, ScopesNestAndEqualFactorsShareOneCopy)
{
    EXPECT_EQ(FactorComparisonCopies::current(), nullptr);
    FactorComparisonCopies outer;
    EXPECT_EQ(FactorComparisonCopies::current(), &outer);

    const MExpression factor("(x+1)^2*3");
    const std::shared_ptr<const MExpression> first = outer.copyOf(factor);
    // The argument is a separate temporary with the same tree, so getting the same pointer back
    // shows that lookup goes by content, not by address.
    const std::shared_ptr<const MExpression> again = outer.copyOf(MExpression(factor));
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->simplifyState(), StateSimplified);
    EXPECT_TRUE(*first == factor);
    // Equal in value but not alike for a pass: a copy of its own.
    EXPECT_NE(outer.copyOf(MExpression("3*(x+1)^2")), first);

    const std::shared_ptr<const MExpression> negation = outer.negationOf(first);
    EXPECT_EQ(outer.negationOf(first), negation);
    EXPECT_TRUE(*negation == -factor);
    {
        FactorComparisonCopies inner;
        EXPECT_EQ(FactorComparisonCopies::current(), &inner);
        // The inner scope does not see the outer one's copies. Since `first` is still held here,
        // its address cannot be reused, and the pointers differ only if the copies do.
        EXPECT_NE(inner.copyOf(factor), first);
    }
    EXPECT_EQ(FactorComparisonCopies::current(), &outer);
}

// Shared copies leave the common factor as it was: the same searches, in a
// scope that has seen the factors before and outside any scope, agree.
TEST(FactorComparisonCopies, CommonFactorsAgreeWithAndWithoutAScope)
{
    struct Case
    {
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"x^5*y*(x+1)", "x^3*(x+1)^2"},
        {"6(a-b)^3", "4(b-a)^2*c"},
        {"2x*x*x*(y-1)", "(1-y)x^2"},
        {"(2x+2)(x+3)", "(x+1)^2"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.a);
        const MExpression a = simplified(row.a);
        const MExpression b = simplified(row.b);
        // Must run before `copies` is declared, as this is the result found with no scope in
        // force.
        MExpression alone;
        MExpression::greatestCommonFactor(alone, a, b);
        FactorComparisonCopies copies;
        MExpression warm;
        // Run only to fill the scope, with the operands swapped; its result is not compared.
        MExpression::greatestCommonFactor(warm, b, a);
        MExpression shared;
        MExpression::greatestCommonFactor(shared, a, b);
        EXPECT_TRUE(MExpression::isSameTree(shared, alone));
        // Without this, a search that found nothing both times would pass, as 1 agrees with 1.
        EXPECT_FALSE(alone.equalsInteger(1));
    }
}

} // namespace
