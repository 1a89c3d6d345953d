// Signatures of equality: whatever the comparisons find equal must share
// its signature or have none, or the steps that leave out pairs by their
// signatures would miss like summands and repeated factors.

#include "math/expression/EqualitySignature.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

MExpression termWith(const MNumber& coefficient, char symbol)
{
    return MExpression(MTerm(coefficient, MVariablePower(symbol, 1)));
}

struct EqualPair
{
    const char* name;
    MExpression first;
    MExpression second;
};

std::ostream& operator<<(std::ostream& out, const EqualPair& pair)
{
    return out << pair.name;
}

class EqualExpressions : public ::testing::TestWithParam<EqualPair>
{
};

TEST_P(EqualExpressions, NeverGetDifferentSignatures)
{
    const EqualPair& pair = GetParam();
    ASSERT_TRUE(pair.first == pair.second);
    EXPECT_FALSE(signaturesDiffer(valueSignature(pair.first), valueSignature(pair.second)));
    EXPECT_FALSE(signaturesDiffer(valueSignatureThroughCopies(pair.first), valueSignatureThroughCopies(pair.second)));
    // Compared as like summands are: the trees as they are, else a pending
    // operand by its simplified copy.
    if (MExpression::isSameTree(pair.first, pair.second)) {
        EXPECT_FALSE(signaturesDiffer(sameTreeSignature(pair.first), sameTreeSignature(pair.second)));
        return;
    }
    const auto compared = [](const MExpression& operand) {
        return operand.simplifyState() == StateSimplified ? operand : MExpression::simplifiedForComparison(operand);
    };
    EXPECT_FALSE(signaturesDiffer(valueSignature(compared(pair.first), true),
                                  valueSignature(compared(pair.second), true)));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EqualExpressions,
    ::testing::Values(
        EqualPair{"SumInOtherOrder", markedSimplified("x+1"), markedSimplified("1+x")},
        EqualPair{"ProductInOtherOrder", markedSimplified("(x+1)(x+2)"), markedSimplified("(x+2)(x+1)")},
        EqualPair{"NestedSumsInOtherOrder", markedSimplified("sin(x+1)(2+y)"), markedSimplified("(y+2)sin(1+x)")},
        EqualPair{"QuotientOfReorderedSums", markedSimplified("(x+1)/(x+2)"), markedSimplified("(1+x)/(2+x)")},
        EqualPair{"DecimalCoefficientNearInteger", markedSimplified("(x+2)(x+1)"), markedSimplified("(x+2.0)(x+1)")},
        EqualPair{"FractionAgainstDecimal", termWith(fraction(1, 2), 'x'), termWith(MNumber(0.5), 'x')},
        EqualPair{"ConstantPowersOfEqualValue", markedSimplified("4^(1/2)"), markedSimplified("16^(1/4)")},
        EqualPair{"TermVariablesInOtherOrder", MExpression("xy"), MExpression("yx")},
        EqualPair{"PendingTermAgainstItsNormalForm", MExpression(MTerm(MVariablePower('x', 0))), MExpression(1)},
        EqualPair{"PendingAgainstSimplified", MExpression("2x+1-x"), markedSimplified("x+1")},
        EqualPair{"SameTreeInAnotherState", MExpression("(x+1)(x+3)"), markedSimplified("(x+1)(x+3)")}),
    [](const ::testing::TestParamInfo<EqualPair>& info) { return std::string(info.param.name); });

TEST(EqualitySignature, ProbedComparisonAgreesWithEqualityOnEveryPair)
{
    // Each text as read (pending), simplified and normalised: pairs equal
    // only through a simplified copy, by nearness of coefficients or by the
    // value of constant powers are all among them.
    const char* texts[] = {
        "x+1", "1+x", "2x+1-x", "(x+1)(x+2)", "(x+2)(x+1)", "x^2+3x+2", "xx+3x+2", "(x+1.0)(x+2)",
        "(1/2)x", "0.5x", "x/2", "4^(1/2)", "16^(1/4)", "2", "sqrt(2)", "root(2, 2)", "2^(1/2)",
        "sin(x+1)", "sin(1+x)", "(x+1)^2", "(1+x)^2", "x^2+2x+1", "abs(x)", "abs(x)^2", "x^2",
        "(x+1)/(x+2)", "(1+x)/(2+x)", "3x^2y", "3yx^2", "e^x", "ln(x)", "log(2, 8)", "3",
        // Repeated factors a command gathers at its end into powers it
        // leaves pending.
        "x*sin(x)*sin(x)", "sin(x)^2*x", "x*csc(i)*csc(i)", "x*csc(i)^2", "csc(i)^3*x", "x^(F+2)*x^3", "x*x^(F+5)",
        "(-2)^(1/3)*(-2)^(1/3)*y", "y*(-2)^(2/3)",
    };
    std::vector<MExpression> expressions;
    for (const char* text : texts) {
        const MExpression read(text);
        ASSERT_TRUE(read.isValid()) << text;
        expressions.push_back(read);
        for (const int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
            MExpression rewritten(read);
            rewritten.applyCommand(command);
            expressions.push_back(rewritten);
        }
    }
    int equalPairs = 0;
    for (size_t i = 0; i < expressions.size(); ++i) {
        for (size_t j = i + 1; j < expressions.size(); ++j) {
            const MExpression& a = expressions[i];
            const MExpression& b = expressions[j];
            ComparisonProbe probeA;
            ComparisonProbe probeB;
            const bool equal = a == b;
            equalPairs += equal ? 1 : 0;
            EXPECT_EQ(probedEqual(a, probeA, b, probeB), equal) << plain(a) << " against " << plain(b);
            if (equal) {
                EXPECT_FALSE(signaturesDiffer(valueSignature(a), valueSignature(b))) << plain(a) << " against " << plain(b);
                EXPECT_FALSE(signaturesDiffer(valueSignatureThroughCopies(a), valueSignatureThroughCopies(b)))
                    << plain(a) << " against " << plain(b);
            }
        }
    }
    // The table is meant to hold many equal pairs.
    EXPECT_GT(equalPairs, 50);
}

// A power is constant when no term with a non-zero coefficient holds a
// variable but bare e and pi: exactly when variableCount(1, 1) finds none.
TEST(EqualitySignature, ConstantPowersAreThoseWithoutCountedVariables)
{
    const struct
    {
        const char* typed;
        bool constant;
    } rows[] = {
        {"2^3", true},         {"e^2", true},          {"pi^(1/2)", true},  {"(e*pi)^(e+1)", true},
        {"x^2", false},        {"2^x", false},         {"e^(pi+y)", false}, {"e_1^2", false},
        {"(2^(3^x))^2", false}, {"sqrt(2)^(e^pi)", true}, {"x+1", false},   {"3", false},
    };
    for (const auto& row : rows) {
        const MExpression node(row.typed);
        ASSERT_TRUE(node.isValid()) << row.typed;
        const bool counted = node.kind() == ExpressionPower && node.variableCount(1, 1) == 0;
        EXPECT_EQ(isConstantPower(node), row.constant) << row.typed;
        EXPECT_EQ(isConstantPower(node), counted) << row.typed;
    }
    // A term whose coefficient is zero holds no variable that counts.
    const MExpression zeroBase(ExpressionPower, new MExpression(termWith(MNumber(0), 'x')), new MExpression(2));
    EXPECT_EQ(zeroBase.variableCount(1, 1), 0);
    EXPECT_TRUE(isConstantPower(zeroBase));
    const MExpression base(ExpressionPower, new MExpression(termWith(MNumber(3), 'x')), new MExpression(2));
    EXPECT_FALSE(isConstantPower(base));
}

TEST(EqualitySignature, TellsApartWhatDiffersInStructure)
{
    // The pairs a sum of many like-looking summands is full of: a step
    // leaves them out only because these differ.
    const struct
    {
        const char* first;
        const char* second;
    } rows[] = {
        {"x+8", "x+9"},
        {"(x+1)(x+2)", "(x+1)(x+3)"},
        {"xxy", "xyy"},
        {"sin(x)", "cos(x)"},
        {"(x+1)/(x+2)", "(x+2)/(x+1)"},
    };
    for (const auto& row : rows) {
        const MExpression first = markedSimplified(row.first);
        const MExpression second = markedSimplified(row.second);
        ASSERT_FALSE(first == second) << row.first;
        const EqualitySignature a = valueSignature(first);
        const EqualitySignature b = valueSignature(second);
        ASSERT_TRUE(a && b) << row.first;
        EXPECT_TRUE(signaturesDiffer(a, b)) << row.first << " against " << row.second;
        EXPECT_TRUE(signaturesDiffer(sameTreeSignature(first), sameTreeSignature(second))) << row.first;
    }
}

TEST(EqualitySignature, CoefficientsComparedByNearnessKeepOnlyTheCoarsePart)
{
    // A decimal coefficient compares by nearness and a subscript by its own
    // expression: only the variables are kept, which still tell apart
    // terms in other variables.
    const EqualitySignature decimal = termEqualitySignature(MTerm(MNumber(2.5), MVariablePower('x', 1)));
    const EqualitySignature subscripted =
        termEqualitySignature(MTerm(MNumber(1), MVariablePower('a', 1, MMathObject(MExpression("x+1")))));
    ASSERT_TRUE(decimal && subscripted);
    EXPECT_FALSE(decimal->fine);
    EXPECT_FALSE(subscripted->fine);
    EXPECT_FALSE(signaturesDiffer(decimal, termEqualitySignature(MTerm(MNumber(2.5000000000001), MVariablePower('x', 1)))));
    EXPECT_FALSE(signaturesDiffer(decimal, termEqualitySignature(MTerm(MNumber(3), MVariablePower('x', 1)))));
    EXPECT_TRUE(signaturesDiffer(decimal, termEqualitySignature(MTerm(MNumber(2.5), MVariablePower('y', 1)))));
}

// A command that gathers repeated factors at its end leaves the powers it
// made pending: through their copies, such results are signed, and those
// that differ in structure are told apart.
TEST(EqualitySignature, ThroughCopiesSignsWhatACommandLeavesPending)
{
    const auto simplified = [](const char* text) {
        MExpression e(text);
        e.applyCommand(MExpression::CommandSimplify);
        return e;
    };
    const MExpression squares = simplified("x*sin(x)*sin(x)");
    const MExpression cubes = simplified("x*sin(x)*sin(x)*sin(x)");
    const MExpression symbolic = simplified("x*x^(F+2)*y");
    ASSERT_FALSE(valueSignature(squares, true));
    for (const MExpression* e : {&squares, &cubes, &symbolic})
        EXPECT_TRUE(valueSignatureThroughCopies(*e, true)) << plain(*e);
    EXPECT_TRUE(signaturesDiffer(valueSignatureThroughCopies(squares, true), valueSignatureThroughCopies(cubes, true)));
    EXPECT_TRUE(signaturesDiffer(valueSignatureThroughCopies(squares, true), valueSignatureThroughCopies(symbolic, true)));
}

TEST(EqualitySignature, NoneWhereEqualityLooksPastTheStructure)
{
    // A fraction coefficient makes a quotient of the simplified copy, a
    // pending node compares through its simplified copy.
    EXPECT_FALSE(termEqualitySignature(MTerm(fraction(2, 3), MVariablePower('x', 1))));
    MExpression pending = markedSimplified("(x+1)(x+2)");
    pending.setSimplifyState(StateNotSimplified);
    EXPECT_FALSE(valueSignature(pending));
    // A simplified copy's own mark no longer counts, its children's do.
    EXPECT_TRUE(valueSignature(pending, true));
    EXPECT_FALSE(valueSignature(MExpression("(x+1)(x+2)"), true));
}

} // namespace
