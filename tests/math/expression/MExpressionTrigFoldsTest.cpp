/*
 * Checks that trigonometric functions of special angles, and inverse functions of exact values,
 * are replaced by exact expressions. Tables of typed text, angle unit and expected text drive the
 * direct tests, which call one fold method on the parsed root. The later tests run whole commands,
 * so the folds must also reach functions inside sums and products, and undefined results must end
 * as an invalid expression. A row's unit is set on the parsed tree before anything else, because
 * sin(30) folds in degrees but stays in radians.
 */
#include "math/expression/MExpression.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// An absolute bound, also applied to angles in degrees. Near 135, the largest value folded here,
// neighbouring doubles lie about 2.8e-14 apart, so ordinary rounding still fits.
constexpr double kTolerance = 1e-12;

struct FoldCase
{
    const char* text;
    int angleUnit;
    // The exact value as typed text; null when the node stays.
    const char* expected;
};

MExpression parsedInUnit(const char* text, int angleUnit)
{
    MExpression e(text);
    e.setDisplayCodeTree(angleUnit);
    return e;
}

// The folded node has the value of the function node it replaced, is the
// expected exact value, and keeps the tree's angle unit.
void expectFold(const FoldCase& c, void (MExpression::*fold)())
{
    SCOPED_TRACE(c.text);
    MExpression e = parsedInUnit(c.text, c.angleUnit);
    // Kind and value are read first because the fold rewrites e in place.
    const int kind = e.kind();
    double before = 0.0;
    const bool hadValue = e.evaluate(&before);
    (e.*fold)();
    if (!c.expected) {
        EXPECT_EQ(e.kind(), kind);
        return;
    }
    ASSERT_NE(e.kind(), kind);
    // The expected tree is never given the row's unit, so the unit needs a check of its own.
    EXPECT_EQ(e.angleUnit(), c.angleUnit);
    EXPECT_TRUE(e == MExpression(c.expected));
    double after = 0.0;
    // Success has to match too: a form such as 1/0 may fail to evaluate only if the function it
    // replaced also failed.
    ASSERT_EQ(e.evaluate(&after), hadValue);
    if (hadValue) {
        EXPECT_NEAR(after, before, kTolerance);
    }
}

TEST(MExpressionTrigFoldsTest, FunctionsOfSpecialAnglesFold)
{
    // Half and reflected angles are covered too: 13pi/8 is 292.5 degrees, whose cosine equals
    // cos(67.5), hence sqrt(2-sqrt(2))/2.
    const FoldCase cases[] = {
        {"sin(30)", AngleDegrees, "1/2"},
        {"cos(150)", AngleDegrees, "-sqrt(3)/2"},
        {"sin(15)", AngleDegrees, "(sqrt(6)-sqrt(2))/4"},
        {"sec(180)", AngleDegrees, "-1"},
        {"cot(-45)", AngleDegrees, "-1"},
        {"tan(90)", AngleDegrees, "1/0"},
        {"cos(45/2)", AngleDegrees, "sqrt(2+sqrt(2))/2"},
        {"sin(pi/6)", AngleRadians, "1/2"},
        {"tan(pi/3)", AngleRadians, "sqrt(3)"},
        {"cos(13pi/8)", AngleRadians, "sqrt(2-sqrt(2))/2"},
        {"csc(-pi/12)", AngleRadians, "-sqrt(6)-sqrt(2)"},
        // In degrees pi is a variable; in radians 30 is not special.
        {"sin(pi/6)", AngleDegrees, nullptr},
        {"sin(30)", AngleRadians, nullptr},
        {"sin(10)", AngleDegrees, nullptr},
        {"sin(x)", AngleDegrees, nullptr},
        {"cos(e)", AngleRadians, nullptr},
    };
    for (const FoldCase& c : cases)
        expectFold(c, &MExpression::foldExactTrig);
}

TEST(MExpressionTrigFoldsTest, InverseFunctionsOfExactValuesFold)
{
    // The arccot rows fix its range as 0 to 180 degrees: arccot(-1) is 135, not -45, while arccsc
    // of a negative value stays negative. arctan(2) has a value, about 63.4 degrees, but no
    // special angle, so it stays.
    const FoldCase cases[] = {
        {"arcsin(1/2)", AngleDegrees, "30"},
        {"arcsin(1/2)", AngleRadians, "pi/6"},
        {"arccos(-1/2)", AngleDegrees, "120"},
        {"arctan(-sqrt(3))", AngleRadians, "-pi/3"},
        {"arccot(-1)", AngleDegrees, "135"},
        {"arccot(-1)", AngleRadians, "3pi/4"},
        {"arcsec(2)", AngleDegrees, "60"},
        {"arccsc(-sqrt(2))", AngleDegrees, "-45"},
        {"arcsin(2)", AngleDegrees, nullptr},
        {"arctan(2)", AngleDegrees, nullptr},
        {"arcsin(x)", AngleDegrees, nullptr},
    };
    for (const FoldCase& c : cases)
        expectFold(c, &MExpression::foldExactInverseTrig);
}

TEST(MExpressionTrigFoldsTest, OnlyTheirOwnKindsFold)
{
    MExpression e("arcsin(1/2)");
    e.foldExactTrig();
    EXPECT_EQ(e.kind(), ExpressionArcSin);
    MExpression f("sin(30)");
    f.foldExactInverseTrig();
    EXPECT_EQ(f.kind(), ExpressionSin);
}

// The whole simplification folds the functions inside larger expressions.
TEST(MExpressionTrigFoldsTest, FoldsInsideExpressions)
{
    const FoldCase cases[] = {
        {"sin(15)", AngleDegrees, "(sqrt(6)-sqrt(2))/4"},
        {"2sin(30)", AngleDegrees, "1"},
        {"x+sin(30)", AngleDegrees, "x+1/2"},
        {"tan(30)sqrt(3)", AngleDegrees, "1"},
        {"sin(pi/6)+cos(pi/3)", AngleRadians, "1"},
        {"4cos(pi/4)^2", AngleRadians, "2"},
        {"arcsin(1/2)+arccos(1/2)", AngleDegrees, "90"},
        {"arcsin(1/2)+arccos(1/2)", AngleRadians, "pi/2"},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e = parsedInUnit(c.text, c.angleUnit);
        e.applyCommand(MExpression::CommandSimplify);
        MExpression expected(c.expected);
        // The expected side is simplified as well, so the comparison does not depend on how the
        // row orders or groups its terms.
        expected.applyCommand(MExpression::CommandSimplify);
        CString text;
        CString expectedText;
        EXPECT_EQ(std::string(e.typedText(text).data()), std::string(expected.typedText(expectedText).data()));
    }
}

// tan 90 folds to 1/0, which the quotient passes make undefined.
TEST(MExpressionTrigFoldsTest, UndefinedValuesBecomeInvalid)
{
    // No unit is set, so this relies on a new tree counting in degrees; 90 radians has an ordinary
    // tangent, about -2.
    MExpression e("tan(90)+1");
    e.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(e.kind(), ExpressionInvalid);
}

// An undefined exact value is invalid whether the function is the whole
// expression or one part of a larger one, under every full command.
TEST(MExpressionTrigFoldsTest, UndefinedValuesAreInvalidAloneAndInside)
{
    const struct
    {
        const char* function;
        int angleUnit;
    } undefined[] = {
        {"tan(90)", AngleDegrees}, {"sec(90)", AngleDegrees},  {"csc(0)", AngleDegrees},
        {"cot(0)", AngleDegrees},  {"tan(pi/2)", AngleRadians}, {"cot(pi)", AngleRadians},
    };
    const char* contexts[] = {"%1", "x+%1", "2*%1"};
    const int commands[] = {MExpression::CommandSimplify, MExpression::CommandNormalForm,
                            MExpression::CommandSimplest};
    for (const auto& row : undefined) {
        for (const char* context : contexts) {
            const QByteArray text = QString::fromLatin1(context).arg(QLatin1String(row.function)).toLatin1();
            for (int command : commands) {
                SCOPED_TRACE(text.toStdString() + " under " + std::to_string(command));
                MExpression e = parsedInUnit(text.constData(), row.angleUnit);
                // Validity before the command shows that the command, not the parser, made the
                // expression invalid.
                ASSERT_TRUE(e.isValid());
                e.applyCommand(command);
                EXPECT_EQ(e.kind(), ExpressionInvalid);
            }
        }
    }
}

} // namespace
