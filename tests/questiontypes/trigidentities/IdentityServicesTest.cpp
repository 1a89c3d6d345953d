// The expression and table operations the identity engine leans on, held to
// what the engine relies on: measures, hashes that meet for equal forms,
// common factors and terms of trigonometric fractions, rewriting in sine and
// cosine, the normal form of command 601, numeric equality, replacement and
// search, and the table's paddings and cells.

#include "math/display/MMathList.h"
#include "geometry/MShape.h"
#include "math/display/MTable.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

namespace identityservicestest {

MExpression normal(const char* text)
{
    MExpression e(text);
    e.simplify(MExpression::CommandNormalForm);
    return e;
}

bool sameFunction(const MExpression& a, const MExpression& b)
{
    return MExpression::numericallyEquivalent(a, b);
}

} // namespace identityservicestest

using namespace identityservicestest;

TEST(IdentityServicesTest, ComplexityCountsTermsAndJoints)
{
    struct Case
    {
        const char* text;
        int complexity;
    };
    const Case cases[] = {
        {"1", 1},                     // a term of no variable
        {"x", 1},
        {"2x", 2},                    // the variable and a coefficient other than 1
        {"sin(x)", 1},                // one child, no joint
        {"sin(x)^2", 3},              // base, exponent 2 (a coefficient) and one joint
        {"2*sin(x)*cos(x)", 5},       // three factors, two joints
        {"sin(x)^2 + cos(x)^2", 7},   // two powers and one joint
    };
    for (const Case& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.complexity(), c.complexity) << c.text;
    }
    // A fraction's size: the numerator alone over 1, else both and the bar.
    EXPECT_EQ(MExpression::quotientComplexity(MExpression("sin(x)"), MExpression(1)), 1);
    EXPECT_EQ(MExpression::quotientComplexity(MExpression("sin(x)"), MExpression("cos(x)^2")), 5);
}

TEST(IdentityServicesTest, HashValueMeetsForEqualFormsInAnyOrderAndSeparatesOthers)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"sin(x)*cos(x)", "cos(x)*sin(x)", true},
        {"tan(x)^2 + 1", "1 + tan(x)^2", true},
        {"sin(x) + sin(x)", "2*sin(x)", true},
        {"sin(x)*sin(x)", "sin(x)^2", true},
        {"2*cos(x)*cos(x) - 1", "-1 + 2*cos(x)^2", true},
        {"sin(x)", "cos(x)", false},
        {"sin(x)^2", "sin(x)", false},
        {"tan(x)", "sin(x)/cos(x)", false}, // equal functions, different forms
    };
    for (const Case& c : cases) {
        const MExpression a = normal(c.a);
        const MExpression b = normal(c.b);
        EXPECT_EQ(a.hashValue() == b.hashValue(), c.equal) << c.a << " | " << c.b;
    }
    EXPECT_EQ(MExpression::makeParseError().hashValue(), MExpression::kInvalidHash);
}

TEST(IdentityServicesTest, NormalFormOfEqualFormsIsOneTree)
{
    // The search recognises a form met again by its hash; a form reached in
    // two ways must come out of 601 as one tree.
    const std::pair<const char*, const char*> pairs[] = {
        {"sin(x)*(1 + cos(x))", "(cos(x) + 1)*sin(x)"},
        {"(sin(x)*cos(x))/cos(x)^2", "(cos(x)*sin(x))/(cos(x)*cos(x))"},
        {"sec(x)^2 - 1", "-1 + sec(x)^2"},
    };
    for (const auto& [a, b] : pairs) {
        const MExpression na = normal(a);
        const MExpression nb = normal(b);
        EXPECT_EQ(na.hashValue(), nb.hashValue()) << a << " | " << b;
        EXPECT_TRUE(sameFunction(na, MExpression(a))) << a;
    }
}

TEST(IdentityServicesTest, NormalFormFactorsTrigSums)
{
    // Command 601 takes a common factor out of a sum, so that the rules find
    // it as a factor of the whole.
    struct Case
    {
        const char* sum;
        const char* factor;
    };
    const Case cases[] = {
        {"sin(x)^2 + sin(x)*cos(x)", "sin(x)"},
        {"2*sin(x)*cos(x) + 2*cos(x)^2", "2*cos(x)"},
        {"tan(x)^2*sin(x) - tan(x)^2", "tan(x)^2"},
    };
    for (const Case& c : cases) {
        const MExpression e = normal(c.sum);
        EXPECT_EQ(e.kind(), ExpressionProduct) << c.sum;
        EXPECT_TRUE(normal(c.factor).isFactorOf(e)) << c.sum;
        EXPECT_TRUE(sameFunction(e, MExpression(c.sum))) << c.sum;
    }
}

TEST(IdentityServicesTest, SampleHashMeetsForEqualFunctionsOnly)
{
    const std::pair<const char*, const char*> equal[] = {
        {"tan(x)", "sin(x)/cos(x)"},
        {"sin(x)^2 + cos(x)^2", "1"},
        {"sec(x)^2 - 1", "tan(x)^2"},
        {"sin(2x)", "2*sin(x)*cos(x)"},
        {"cos(x)^2", "(1 + cos(2x))/2"},
    };
    for (const auto& [a, b] : equal)
        EXPECT_EQ(normal(a).sampleHash(), normal(b).sampleHash()) << a << " | " << b;
    const std::pair<const char*, const char*> different[] = {
        {"sin(x)", "cos(x)"},
        {"tan(x)", "cot(x)"},
        {"sin(x)^2", "cos(x)^2"},
        {"2", "1"},
    };
    for (const auto& [a, b] : different)
        EXPECT_NE(normal(a).sampleHash(), normal(b).sampleHash()) << a << " | " << b;
}

TEST(IdentityServicesTest, GreatestCommonFactorOfTrigFractions)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* factor;
    };
    const Case cases[] = {
        {"2*tan(x)", "2*sin(x)/cos(x)", "2"},
        {"sin(x)*cos(x)", "sin(x)^2", "sin(x)"},
        {"sin(x)^2*cos(x)", "sin(x)^3", "sin(x)^2"},
        {"sin(x)", "cos(x)", "1"},
        {"tan(x)", "tan(x)", "tan(x)"},
    };
    for (const Case& c : cases) {
        MExpression g;
        MExpression::greatestCommonFactor(g, normal(c.a), normal(c.b));
        EXPECT_TRUE(g == normal(c.factor)) << c.a << " | " << c.b;
    }
    // The quotient test of the rules: sin(x) divides sin(x)·cos(x) but not
    // cos(x); a fraction divides when both its parts do.
    EXPECT_TRUE(normal("sin(x)").isFactorOf(normal("sin(x)*cos(x)")));
    EXPECT_FALSE(normal("sin(x)").isFactorOf(normal("cos(x)")));
    EXPECT_TRUE(normal("sin(x)/cos(x)").isFactorOf(normal("(sin(x)*tan(x))/(cos(x)*sec(x))")));
    EXPECT_FALSE(normal("sin(x)/cos(x)").isFactorOf(normal("sin(x)/sec(x)")));
    // Cancelling divides both by their common factor.
    MExpression numerator = normal("sin(x)*cos(x)");
    MExpression denominator = normal("sin(x)^2");
    numerator.divideByCommonFactor(denominator);
    numerator.simplify(MExpression::CommandNormalForm);
    denominator.simplify(MExpression::CommandNormalForm);
    EXPECT_TRUE(numerator == normal("cos(x)"));
    EXPECT_TRUE(denominator == normal("sin(x)"));
}

TEST(IdentityServicesTest, CommonAdditivePartTakesTheSmallerOfLikeTerms)
{
    MExpression common;
    ASSERT_TRUE(MExpression::commonLikeTerms(normal("tan(x)^2 + sin(x)"), normal("sec(x)^2 - 1 + sin(x)"), common));
    EXPECT_TRUE(sameFunction(common, MExpression("sin(x)")));
    ASSERT_TRUE(MExpression::commonLikeTerms(normal("3*sin(x) + 5"), normal("2*sin(x) + 7"), common));
    EXPECT_TRUE(sameFunction(common, MExpression("2*sin(x) + 5")));
    MExpression untouched(7);
    EXPECT_FALSE(MExpression::commonLikeTerms(normal("tan(x)"), normal("sin(x)/cos(x)"), untouched));
    EXPECT_TRUE(untouched.equalsInteger(7));
}

TEST(IdentityServicesTest, RewriteInSineCosineLeavesNoOtherFunction)
{
    const char* texts[] = {"tan(x)", "cot(x)*sec(x)", "csc(2x) + tan(x/2)", "sec(x)^2 - 1"};
    for (const char* text : texts) {
        MExpression e(text);
        EXPECT_TRUE(e.containsTanSecCscCot()) << text;
        EXPECT_TRUE(e.trigToSinCos()) << text;
        EXPECT_FALSE(e.containsTanSecCscCot()) << text;
        EXPECT_EQ(e.trigFunctionsUsed() & ~3, 0) << text;
        EXPECT_TRUE(sameFunction(e, MExpression(text))) << text;
    }
    MExpression plain("sin(x)*cos(x)");
    EXPECT_FALSE(plain.trigToSinCos());
    EXPECT_EQ(MExpression("sin(x)*tan(x)+csc(x)").trigFunctionsUsed(), 1 | 4 | 8);
}

TEST(IdentityServicesTest, NumericEqualityAndTheConstantTest)
{
    threadSrand(11);
    EXPECT_TRUE(MExpression::numericallyEquivalent(MExpression("sec(x)^2"), MExpression("tan(x)^2 + 1")));
    EXPECT_FALSE(MExpression::numericallyEquivalent(MExpression("sec(x)^2"), MExpression("tan(x)^2")));
    EXPECT_TRUE(MExpression("sin(x)^2 + cos(x)^2").isNumericallyConstant());
    EXPECT_TRUE(MExpression("sec(x)^2 - tan(x)^2").isNumericallyConstant());
    EXPECT_FALSE(MExpression("sin(x)^2").isNumericallyConstant());
}

TEST(IdentityServicesTest, ReplaceAllAndSubexpressionSearch)
{
    MExpression e = normal("sec(x)*tan(x) + sec(x)");
    const MExpression original(e);
    EXPECT_TRUE(e.replaceAll(normal("sec(x)"), normal("1/cos(x)")));
    e.simplify(MExpression::CommandNormalForm);
    EXPECT_EQ(e.trigFunctionsUsed() & 16, 0);
    EXPECT_TRUE(sameFunction(e, original));
    MExpression none = normal("sin(x)");
    EXPECT_FALSE(none.replaceAll(normal("cos(x)"), normal("1")));

    const MExpression sum = normal("sin(x)^2 + cos(x)^2 + 3");
    EXPECT_TRUE(sum.containsSubexpression(normal("sin(x)^2")));
    EXPECT_TRUE(sum.containsSubexpression(normal("cos(x)")));
    EXPECT_FALSE(sum.containsSubexpression(normal("tan(x)")));
    EXPECT_TRUE(normal("sin(2x)").containsSubexpression(MExpression("2x")));
    EXPECT_FALSE(normal("sin(x)").containsSubexpression(MExpression("2x")));
    // A term pattern other than 1 and -1 is found in the terms it divides.
    EXPECT_TRUE(MExpression("6x").containsSubexpression(MExpression("3x")));
    EXPECT_FALSE(MExpression("6x").containsSubexpression(MExpression("1")));
}

TEST(IdentityServicesTest, TableKeepsPaddingAlignmentAndCellText)
{
    MTable table;
    table.resize(3, 2);
    ASSERT_EQ(table.rowCount(), 3);
    ASSERT_EQ(table.columnCount(), 2);
    table.entryAt(1, 0)->setContent(MMathList(MMathObject("Simplify")));
    table.setRowsAlignment(MTableEntry::AlignMiddle);
    table.setRowsBottomPadding(288);
    table.column(1).setLeftPadding(360);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const MTableEntry* cell = table.entryAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->verticalAlignment(), MTableEntry::AlignMiddle);
            EXPECT_EQ(cell->bottomPadding(), 288);
            EXPECT_EQ(cell->leftPadding(), column == 1 ? 360 : MTableEntry::kDefaultPadding);
        }
    }
    EXPECT_EQ(table.entryAt(1, 0)->content().plainText(), CString("Simplify"));
    EXPECT_EQ(table.entryAt(3, 0), nullptr);
    // The padding is part of the cell's measured height.
    const MTableEntry* cell = table.entryAt(1, 0);
    EXPECT_GE(cell->cellExtent().height(), cell->contentExtent().height() + 288);
    EXPECT_NE(table.makeShape(), nullptr);
}
