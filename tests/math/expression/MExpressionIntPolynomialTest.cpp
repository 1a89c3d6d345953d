/*
 * Converts integer polynomials to expression trees and back, checking the written shape, the value
 * at sample points and the coefficients read back. Further tables cover the signs of factor lists,
 * the sign changes of a polynomial and the number of its rational root candidates. Polynomials
 * appear in the tables as plain coefficient vectors, which two helpers translate to and from
 * MIntPolynomial, so a failure can be read entry by entry. Factor lists hold heap objects that the
 * test allocates and must free itself.
 */
#include "math/expression/MExpression.h"

#include "core/CPtrList.h"
#include "math/expression/ExpressionTestTrees.h"
#include "math/values/MIntPolynomial.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using trees::shape;
using Coefficients = std::vector<int32_t>; // lowest power first

// The index is the power: {3, 0, -2} becomes 3 - 2x^2.
MIntPolynomial fromLowest(const Coefficients& coefficients)
{
    MIntPolynomial result(uint32_t(coefficients.size()));
    for (size_t i = 0; i < coefficients.size(); ++i)
        result.setCoefficient(uint32_t(i), coefficients[i]);
    return result;
}

Coefficients entriesOf(const MIntPolynomial& polynomial)
{
    Coefficients result;
    // The bound is inclusive because a polynomial of degree d has d+1 coefficients. The index is
    // signed to match degree(), so a negative degree would give an empty vector instead of
    // wrapping around.
    for (int32_t i = 0; i <= polynomial.degree(); ++i)
        result.push_back(polynomial[uint32_t(i)]);
    return result;
}

// One node in another state, however deep, fails the whole tree; a leaf is judged by its own state
// alone.
bool allSimplified(const MExpression& e)
{
    if (e.simplifyState() != StateSimplified)
        return false;
    for (int i = 0; i < e.childCount(); ++i) {
        if (!allSimplified(*e.child(i)))
            return false;
    }
    return true;
}

TEST(MExpressionIntPolynomialTest, WritesThePolynomialInEitherOrder)
{
    struct Row
    {
        Coefficients coefficients;
        int symbol;
        int ascending;
        const char* shape;
    };
    // Zero coefficients leave no summand, and a coefficient of 1 or -1 is written without its
    // digit. A single remaining term stands alone instead of in a sum, and the zero polynomial
    // still yields a tree, the number 0.
    const Row rows[] = {
        {{3, 0, -2}, 'x', 1, "sum(3,-2xx)"},
        {{3, 0, -2}, 'x', 0, "sum(-2xx,3)"},
        {{0, 1, 4, -1}, 't', 1, "sum(t,4tt,-ttt)"},
        {{0, 1, 4, -1}, 't', 0, "sum(-ttt,4tt,t)"},
        {{0, 0, 5}, 'x', 0, "5xx"},
        {{-7}, 'x', 1, "-7"},
        {{0, 0, 0}, 'x', 1, "0"},
    };
    for (const Row& row : rows) {
        const MIntPolynomial polynomial = fromLowest(row.coefficients);
        const MExpression e(polynomial, row.symbol, row.ascending);
        EXPECT_EQ(shape(e), row.shape);
        EXPECT_TRUE(allSimplified(e)) << row.shape;
        // The negative point exposes a wrong sign on odd powers: t+4t^2-t^3 at -2 is -2+16+8 = 22.
        for (int32_t x : {-2, 1, 3}) {
            double value = 0.0;
            int32_t expected = 0;
            ASSERT_TRUE(e.evaluate(&value, row.symbol, x)) << row.shape;
            ASSERT_TRUE(polynomial.evaluateAt(x, expected));
            EXPECT_DOUBLE_EQ(value, expected) << row.shape << " at " << x;
        }
        // Read back as a polynomial, the tree gives the same coefficients.
        const MIntPolynomial back(e, 1);
        Coefficients expected = entriesOf(polynomial);
        // Trailing zeros are the highest powers and are not expected back from the tree. The size
        // check keeps one entry, so {0, 0, 0} is compared as {0}.
        while (expected.size() > 1 && expected.back() == 0)
            expected.pop_back();
        EXPECT_EQ(entriesOf(back), expected) << row.shape;
    }
}

TEST(MExpressionIntPolynomialTest, NormalizeFactorSignsKeepsTheProduct)
{
    struct Row
    {
        std::vector<Coefficients> factors;
        int byConstant;
        std::vector<Coefficients> expected;
    };
    // With byConstant 0 the leading coefficient decides which factors count as negative, with 1
    // the constant one. Negating an even number of factors keeps the product, so two negative ones
    // are both flipped, even with others between them. For an odd number, such as one or three,
    // the list stays as it was.
    const Row rows[] = {
        {{{1, -1}, {2, -1}}, 0, {{-1, 1}, {-2, 1}}},
        {{{1, -1}, {2, 1}, {3, -1}, {-4, 1}}, 0, {{-1, 1}, {2, 1}, {-3, 1}, {-4, 1}}},
        {{{1, -1}}, 0, {{1, -1}}},                  // one negative factor: the sign must stay
        {{{1, -1}, {2, -1}, {3, -1}}, 0, {{1, -1}, {2, -1}, {3, -1}}},
        {{{-1, 1}, {-2, 1}}, 1, {{1, -1}, {2, -1}}}, // by the constant coefficient
        {{{-1, 1}, {2, -1}}, 1, {{-1, 1}, {2, -1}}},
        {{{1, 1}, {2, 1}}, 0, {{1, 1}, {2, 1}}},     // none negative: nothing to do
        // An entry of -2^31 has no negation: the whole list stays.
        {{{INT32_MIN, -1}, {2, -1}}, 0, {{INT32_MIN, -1}, {2, -1}}},
    };
    for (const Row& row : rows) {
        CPtrList list;
        for (const Coefficients& factor : row.factors)
            list.addTail(new MIntPolynomial(fromLowest(factor)));
        MExpression::normalizeFactorSigns(list, row.byConstant);
        std::vector<Coefficients> result;
        // getNextValue moves the position on as it returns the entry, and a null position ends the
        // loop. The list stores untyped pointers, hence the cast.
        for (POSITION position = list.getHeadPosition(); position;)
            result.push_back(entriesOf(*static_cast<const MIntPolynomial*>(list.getNextValue(position))));
        EXPECT_EQ(result, row.expected) << ::testing::PrintToString(row.factors);
        // The coefficients were copied into result beforehand; the polynomials must not be read
        // after this.
        MIntPolynomial::deleteFactors(list);
    }
}

TEST(MExpressionIntPolynomialTest, DescartesRuleOfSigns)
{
    struct Row
    {
        const char* text;
        int positive;
        int negative;
    };
    // The second count is for the polynomial at -x. For x^3-2x^2-x+2 the signs + - - + change
    // twice, and at -x they are - - + +, changing once. With fractions, x^2/2-3x+1/3 has the signs
    // of 3x^2-18x+2, so two changes and none at -x.
    const Row rows[] = {
        {"x^3-2x^2-x+2", 2, 1},
        {"x^4-1", 1, 1},  // zero coefficients in between do not count
        {"x^2+2x+1", 0, 2},
        {"-x^5+x", 1, 1},
        {"x^2/2-3x+1/3", 2, 0}, // fraction coefficients gather over one denominator
        {"-x^3/3+x/2-5", 2, 1},
        {"7", 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(signChangesPositive(MExpression(row.text)), row.positive) << row.text;
        EXPECT_EQ(signChangesNegative(MExpression(row.text)), row.negative) << row.text;
    }
}

TEST(MExpressionIntPolynomialTest, RationalCandidatesOfAnExpression)
{
    struct Row
    {
        const char* text;
        int count;
    };
    // Candidates are ± a divisor of the constant over a divisor of the leading coefficient, each
    // value counted once. For 2x^2+3x+6 the divisors 1, 2, 3, 6 over 1 and 2 give eight quotients;
    // 2/2 and 6/2 repeat 1 and 3, leaving six, or 12 with both signs.
    const Row rows[] = {
        {"2x^2+3x+6", 12},   // ±{1, 2, 3, 6, 1/2, 3/2}
        {"x^3+2x", 4},       // no constant: the lowest non-zero coefficient, 2
        {"-x^2+4", 6},       // ±{1, 2, 4}
        {"x^3", 1},          // no non-zero coefficient below the leading one
        {"x^2/2+3/2", 4},    // candidates of x^2 + 3: ±{1, 3}
        {"(2x+3)(x-2)", 12}, // 2x^2 - x - 6 once expanded: ±{1, 2, 3, 6, 1/2, 3/2}
    };
    for (const Row& row : rows) {
        EXPECT_EQ(rationalCandidateCountOf(MExpression(row.text)), row.count) << row.text;
        // A caller that simplified the expression already counts the same.
        MExpression simplified(row.text);
        simplified.simplify(MExpression::CommandSimplify);
        EXPECT_EQ(rationalCandidateCountOfSimplified(simplified), row.count) << row.text;
    }
}

} // namespace
