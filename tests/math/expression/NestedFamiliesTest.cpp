// Deep and wide trees of the kinds question builders make (nested
// quotients, reciprocals, radicals and powers, sums of fractions, products
// of many factors): their forms at a moderate size, which the pass memo must
// leave as they are, and the size bounds that stop the trees that grow
// exponentially.

#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace {

// The typed text of the expected side, written with x^n for the term the
// typed form spells as n letters (a power node would be another tree).
std::string expectedTypedSpelled(const char* text)
{
    std::string letters;
    std::smatch match;
    std::string rest = text;
    static const std::regex power("x\\^([0-9]+)");
    while (std::regex_search(rest, match, power)) {
        letters += match.prefix().str() + std::string(size_t(std::stoi(match[1].str())), 'x');
        rest = match.suffix().str();
    }
    letters += rest;
    MExpression expected(letters.c_str());
    return typedOf(expected);
}

// x + 1/(x + 2/(... (x + k/x)))
std::string nestedQuotient(int depth)
{
    std::string text = "x+" + std::to_string(depth) + "/x";
    for (int k = depth - 1; k >= 1; --k)
        text = "x+" + std::to_string(k) + "/(" + text + ")";
    return text;
}

// 1/(1/(... 1/(1)+1 ...)+2)+1 ... with the added constants alternating 1, 2
std::string nestedReciprocal(int depth)
{
    std::string text = "1";
    for (int i = 0; i < depth; ++i)
        text = "1/(" + text + ")+" + std::to_string(i % 2 + 1);
    return text;
}

// x+1 wrapped `depth` times in before ... after
std::string nested(int depth, const std::string& before, const std::string& after)
{
    std::string text = "x+1";
    for (int i = 0; i < depth; ++i)
        text = before + text + after;
    return text;
}

std::string linearFactors(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += (k > 1 ? "*" : "") + std::string("(x+") + std::to_string(k) + ")";
    return text;
}

struct FamilyCase
{
    const char* name;
    std::string input;
    int command;
    const char* expected;
};

class NestedFamilies : public ::testing::TestWithParam<FamilyCase>
{
};

TEST_P(NestedFamilies, KeepTheirFormsAndValues)
{
    const FamilyCase& row = GetParam();
    MExpression expression(row.input.c_str());
    ASSERT_TRUE(expression.isValid()) << row.input;
    const MExpression original(expression);
    expression.applyCommand(row.command);
    EXPECT_EQ(typedOf(expression), expectedTypedSpelled(row.expected)) << row.input;

    // The form is the same value, wherever the input has one.
    for (const double x : {0.7, 2.5}) {
        double before = 0.0;
        double after = 0.0;
        ASSERT_TRUE(original.evaluate(&before, 'x', x));
        ASSERT_TRUE(expression.evaluate(&after, 'x', x));
        EXPECT_NEAR(after, before, 1e-9 * std::max(1.0, std::abs(before))) << row.input << " at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModerateSizes, NestedFamilies,
    ::testing::Values(
        FamilyCase{"QuotientsSimplified", nestedQuotient(5), 600,
                   "(x^6 + 15x^4 + 45x^2 + 15)/(x^5 + 14x^3 + 33x)"},
        FamilyCase{"QuotientsNormalised", nestedQuotient(5), 601,
                   "(x^6 + 15x^4 + 45x^2 + 15)/(x(x^2 + 11)(x^2 + 3))"},
        FamilyCase{"ReciprocalsSimplified", nestedReciprocal(8), 600, "265/97"},
        FamilyCase{"ReciprocalsNormalised", nestedReciprocal(8), 601, "265/97"},
        FamilyCase{"SquareRoots", nested(4, "sqrt(", ")+1"), 600,
                   "root(2, root(2, root(2, root(2, x + 1) + 1) + 1) + 1) + 1"},
        FamilyCase{"CubeRoots", nested(4, "root(3, ", ")+1"), 600,
                   "root(3, root(3, root(3, root(3, x + 1) + 1) + 1) + 1) + 1"},
        FamilyCase{"SquaresOfSums", nested(4, "(", ")^2+1"), 600,
                   "x^16 + 16x^15 + 128x^14 + 672x^13 + 2580x^12 + 7664x^11 + 18208x^10 + 35296x^9 + 56472x^8"
                   " + 74944x^7 + 82432x^6 + 74624x^5 + 54792x^4 + 31776x^3 + 13888x^2 + 4160x + 677"},
        FamilyCase{"SumOfFractionsSimplified", "1/(x+1)+1/(x+2)+1/(x+3)+1/(x+4)+1/(x+5)", 600,
                   "(5x^4 + 60x^3 + 255x^2 + 450x + 274)/(x^5 + 15x^4 + 85x^3 + 225x^2 + 274x + 120)"},
        FamilyCase{"SumOfFractionsNormalised", "1/(x+1)+1/(x+2)+1/(x+3)+1/(x+4)+1/(x+5)", 601,
                   "(5x^4 + 60x^3 + 255x^2 + 450x + 274)/((x + 1)(x + 2)(x + 3)(x + 4)(x + 5))"}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

TEST(NestedFamilies, DifferentiatedProductIsMultipliedOut)
{
    MExpression expression(linearFactors(6).c_str());
    ASSERT_EQ(expression.differentiate('x', MExpression::DerivativeCorrect), 1);
    expression.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(typedOf(expression), expectedTypedSpelled("6x^5 + 105x^4 + 700x^3 + 2205x^2 + 3248x + 1764"));
}

TEST(NestedFamilies, DifferentiatedProductPastTheMultiplyingOutBoundKeepsItsForm)
{
    // The coefficients outgrow whole numbers and the last summand has too
    // many sum factors to multiply out: like summands are collected among
    // products that differ in one factor.
    const char* expected =
        "13x^13 + 1261x^12 + 55159x^11 + 1438151x^10 + 24886147x^9 + 301109523x^8 + 2613582257x^7"
        " + 16422433313x^6 + 74394357752x^5 + 238715046856x^4 + 523766603984x^3 + 737098339536x^2"
        " + 588026239488x + 196287356160 + (x + 2)(x + 3)(x + 4)(x + 5)(x + 6)(x + 7)(x + 8)(x + 9)(x + 10)"
        "(x + 11)(x + 12)(x + 13)(x + 14)";
    for (const int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
        MExpression expression(linearFactors(14).c_str());
        ASSERT_EQ(expression.differentiate('x', MExpression::DerivativeCorrect), 1);
        expression.applyCommand(command);
        EXPECT_EQ(typedOf(expression), expectedTypedSpelled(expected)) << command;
    }
}

TEST(NestedFamilies, ProductRuleOverFortyFactorsKeepsItsValue)
{
    // At x = -1 only the summand without (x + 1) survives: 1·2·...·39.
    MExpression expression(linearFactors(40).c_str());
    ASSERT_EQ(expression.differentiate('x', MExpression::DerivativeCorrect), 1);
    ASSERT_TRUE(expression.isValid());
    double value = 0.0;
    ASSERT_TRUE(expression.evaluate(&value, 'x', -1.0));
    EXPECT_NEAR(value / std::tgamma(40.0), 1.0, 1e-9);
}

TEST(NestedFamilies, ProductRuleOverTwentyFactorsKeepsItsValueInNormalForm)
{
    // The normal form of this derivative recalls many remembered results:
    // the recalled ones must be right.
    // At x = -k only the summand without (x + k) survives.
    MExpression expression(linearFactors(20).c_str());
    ASSERT_EQ(expression.differentiate('x', MExpression::DerivativeCorrect), 1);
    expression.applyCommand(MExpression::CommandNormalForm);
    ASSERT_TRUE(expression.isValid());
    struct Point
    {
        double x;
        double expected;
    };
    const Point points[] = {
        {-1.0, std::tgamma(20.0)},
        {-2.0, -std::tgamma(19.0)},
        {-3.0, 2.0 * std::tgamma(18.0)},
    };
    for (const Point& point : points) {
        double value = 0.0;
        ASSERT_TRUE(expression.evaluate(&value, 'x', point.x));
        EXPECT_NEAR(value / point.expected, 1.0, 1e-9) << point.x;
    }
}

// --- Size bounds ---------------------------------------------------------------------------

TEST(NestedFamilies, SquaresOfSumsNestedDeepAreInvalidNotSlow)
{
    // Ten levels multiply out to a polynomial in a polynomial; sixteen
    // double that form six more times and end at a bound.
    for (const int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
        MExpression moderate(nested(10, "(", ")^2+1").c_str());
        moderate.applyCommand(command);
        EXPECT_TRUE(moderate.isValid()) << command;

        MExpression deep(nested(16, "(", ")^2+1").c_str());
        ASSERT_TRUE(deep.isValid());
        deep.applyCommand(command);
        EXPECT_EQ(deep.kind(), ExpressionInvalid) << command;
    }
}

// (w_1·v^1 + … + w_20·v^20), each w_k a run of `letters` distinct letters
// (none of them shared by every summand), or with no letters at all.
std::string sumOfLetteredPowers(char variable, int shift, int letters)
{
    const std::string alphabet = "ABCDFGHJKLMNOPQRSTUVWXZabcdfghjkmnpqrstuvw";
    std::string text = "(";
    for (int k = 1; k <= 20; ++k) {
        if (k > 1)
            text += "+";
        for (int j = 0; j < letters; ++j)
            text += alphabet[size_t(shift + 3 * k + j) % alphabet.size()];
        text += variable + std::string("^") + std::to_string(k);
    }
    return text + ")";
}

TEST(NestedFamilies, MultipliedOutSumsAreBoundedByTheLettersOfTheirTerms)
{
    // Both products multiply out into 400 summands. Without letters the
    // result is small; with a dozen letters in every factor each summand
    // holds about two dozen variables, and every step over the result pays
    // for each of them.
    MExpression plain((sumOfLetteredPowers('x', 0, 0) + sumOfLetteredPowers('y', 17, 0)).c_str());
    plain.applyCommand(MExpression::CommandSimplify);
    ASSERT_TRUE(plain.isValid());
    EXPECT_EQ(plain.kind(), ExpressionSum);
    EXPECT_EQ(plain.childCount(), 400);

    MExpression lettered((sumOfLetteredPowers('x', 0, 12) + sumOfLetteredPowers('y', 17, 12)).c_str());
    ASSERT_TRUE(lettered.isValid());
    lettered.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(lettered.kind(), ExpressionInvalid);
}

TEST(NestedFamilies, ProductRuleOverTooManyFactorsIsRefused)
{
    MExpression expression(linearFactors(300).c_str());
    ASSERT_TRUE(expression.isValid());
    EXPECT_EQ(expression.differentiate('x', MExpression::DerivativeCorrect), 0);
    EXPECT_EQ(expression.kind(), ExpressionInvalid);

    // Inside the bound the rule still applies.
    MExpression smaller(linearFactors(150).c_str());
    EXPECT_EQ(smaller.differentiate('x', MExpression::DerivativeCorrect), 1);
    EXPECT_TRUE(smaller.isValid());
}

} // namespace
