// The pieces of the factoring of sums: the coefficient solvers, the
// strategies' answers on forms they do not apply to, and the common-factor
// and like-term helpers the greatest common factor rests on.

#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "support/MathTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The factor list as typed texts; the list's nodes are freed.
std::vector<std::string> factorTexts(const char* text)
{
    MExpressionArray list;
    MExpression(text).factorList(list);
    std::vector<std::string> texts;
    for (MExpression* factor : list) {
        std::unique_ptr<MExpression> owned(factor);
        texts.push_back(typedTextOf(*owned));
    }
    return texts;
}

std::string normalTypedOf(const char* text)
{
    MExpression expression(text);
    expression.applyCommand(MExpression::CommandNormalForm);
    return typedTextOf(expression);
}

int value(const MNumber& n)
{
    EXPECT_EQ(n.kind(), MNumber::Integer);
    return n.integerValue();
}

// --- Coefficient solvers --------------------------------------------------------------------

TEST(FactorCoefficients, QuadraticFactorsMultiplyBack)
{
    struct Row
    {
        int a, b, c;
    };
    const Row rows[] = {{1, 5, 6}, {4, 0, -9}, {6, -7, -3}, {2, 0, -8}, {-3, 1, 2}, {12, 25, 12}};
    for (const Row& row : rows) {
        MNumber p, q, r, s;
        ASSERT_TRUE(MExpression::factorQuadraticCoefficients(MNumber(row.a), MNumber(row.b), MNumber(row.c), p, q, r,
                                                             s))
            << row.a << " " << row.b << " " << row.c;
        // (pX + qY)(rX + sY)
        EXPECT_EQ(value(p) * value(r), row.a);
        EXPECT_EQ(value(p) * value(s) + value(q) * value(r), row.b);
        EXPECT_EQ(value(q) * value(s), row.c);
    }
}

TEST(FactorCoefficients, IrreducibleQuadraticsAreRefused)
{
    const int rows[][3] = {{1, 0, 1}, {1, 1, 1}, {1, 0, -2}, {2, 3, 5}};
    for (const auto& row : rows) {
        MNumber p, q, r, s;
        EXPECT_FALSE(
            MExpression::factorQuadraticCoefficients(MNumber(row[0]), MNumber(row[1]), MNumber(row[2]), p, q, r, s))
            << row[0] << " " << row[1] << " " << row[2];
    }
}

TEST(FactorCoefficients, CubicFactorsMultiplyBack)
{
    struct Row
    {
        int a, b, c, d;
        int p, q; // the linear factor expected
    };
    const Row rows[] = {
        {1, 0, 0, -8, 1, -2},  // x^3 - 8y^3
        {8, 12, 6, 1, 2, 1},   // (2x + y)^3
        {1, 0, 0, 27, 1, 3},   // x^3 + 27y^3
        {2, -3, -3, 2, 1, 1},  // 2x^3 - 3x^2y - 3xy^2 + 2y^3
    };
    for (const Row& row : rows) {
        MNumber p, q, r, s, u;
        ASSERT_TRUE(MExpression::factorCubicCoefficients(MNumber(row.a), MNumber(row.b), MNumber(row.c),
                                                         MNumber(row.d), p, q, r, s, u))
            << row.a << " " << row.b << " " << row.c << " " << row.d;
        EXPECT_EQ(value(p), row.p);
        EXPECT_EQ(value(q), row.q);
        // (pX + qY)(rX^2 + sXY + uY^2)
        EXPECT_EQ(value(p) * value(r), row.a);
        EXPECT_EQ(value(p) * value(s) + value(q) * value(r), row.b);
        EXPECT_EQ(value(p) * value(u) + value(q) * value(s), row.c);
        EXPECT_EQ(value(q) * value(u), row.d);
    }
    MNumber p, q, r, s, u;
    EXPECT_FALSE(MExpression::factorCubicCoefficients(MNumber(1), MNumber(0), MNumber(0), MNumber(2), p, q, r, s, u));
}

// --- Strategies ----------------------------------------------------------------------------------

TEST(FactorStrategies, IntegerPolynomialAnswersOnlyForOneVariable)
{
    struct Row
    {
        const char* text;
        bool applies;
        const char* after;
    };
    const Row rows[] = {
        {"xx+1", true, "xx+1"},         // irreducible: unchanged, but answered
        {"xx-4", true, "(x-2)(x+2)"},
        {"xx+yy", false, "xx+yy"},       // two variables
        {"|x|+1", false, "|x|+1"},        // a function node
        {"sin(x)-1", false, "sin(x)-1"},
        {"xx+x/y", false, "xx+x/y"},     // a variable in a denominator
        {"x_1x_1-1", false, "x_1x_1-1"}, // a subscript the polynomial would drop
    };
    for (const Row& row : rows) {
        MExpression e(row.text);
        EXPECT_EQ(e.factorIntegerPolynomial(MExpression::kFactorCoefficientLimit), row.applies) << row.text;
        EXPECT_EQ(typedTextOf(e), typedTextOf(MExpression(row.after))) << row.text;
    }
}

TEST(FactorStrategies, NormalFormsKeepSubscripts)
{
    // Polynomials in x_1 are factored without losing the subscript: the
    // normal form is a product equal to the polynomial, not one in x.
    const char* const texts[] = {"x_1^2-1", "x_1^2-5x_1+6", "x_1^3-8", "x_1^5-x_1"};
    for (const char* text : texts) {
        const MExpression typed(text);
        MExpression factored(typed);
        factored.applyCommand(MExpression::CommandNormalForm);
        EXPECT_EQ(factored.kind(), ExpressionProduct) << text << " gave " << typedTextOf(factored);
        EXPECT_EQ(factored, typed) << text << " gave " << typedTextOf(factored);
    }
}

TEST(FactorStrategies, FormsThatDoNotFitChangeNothing)
{
    MExpression threeSummands("ax+ay+bx");
    EXPECT_FALSE(threeSummands.factorByGrouping());
    MExpression noSquares("2x+3y");
    EXPECT_FALSE(noSquares.factorTwoSquares());
    MExpression noQuadratic("xx+xy+yy");
    EXPECT_FALSE(noQuadratic.factorQuadraticForm());
    MExpression lowDegree("xx-1");
    EXPECT_FALSE(lowDegree.factorOutRationalRoots(2));
    EXPECT_EQ(typedTextOf(threeSummands), typedTextOf(MExpression("ax+ay+bx")));
    EXPECT_EQ(typedTextOf(noQuadratic), typedTextOf(MExpression("xx+xy+yy")));
}

TEST(FactorStrategies, RationalRootsOfAQuarticWithDecimals)
{
    const MExpression original("0.5xxxx-0.5xxx+x-1");
    MExpression e(original);
    ASSERT_TRUE(e.factorOutRationalRoots(4));
    ASSERT_EQ(e.kind(), ExpressionProduct);
    const MExpression linear("x-1");
    EXPECT_TRUE(std::any_of(e.childArray().begin(), e.childArray().end(),
                            [&](const MExpression* factor) { return *factor == linear; }))
        << typedTextOf(e);
    for (double x : {-2.0, 0.5, 3.0}) {
        double before = 0.0;
        double after = 0.0;
        ASSERT_TRUE(original.evaluate(&before, 'x', x));
        ASSERT_TRUE(e.evaluate(&after, 'x', x));
        EXPECT_NEAR(before, after, 1e-9) << x;
    }
}

TEST(FactorStrategies, CommonFactorNeedsMoreThanOne)
{
    MExpression withOne("2x+1");
    withOne.factorOutCommonFactor();
    EXPECT_EQ(typedTextOf(withOne), typedTextOf(MExpression("2x+1")));

    MExpression common("6xxy+4xyy");
    common.factorOutCommonFactor();
    EXPECT_EQ(typedTextOf(common), typedTextOf(MExpression("2xy(3x+2y)")));
}

// A decimal summand far smaller than the other coefficients would round to
// zero once the common factor is divided out; the sum keeps it instead of
// losing it, and what is written reads back as the same tree.
TEST(FactorStrategies, CommonFactorNeverRoundsASummandAway)
{
    for (const char* text : {"0.000023y/(5x) - 77777777777", "0.000023yx^C/x^(CiL_4) / (-5x) - 77777777777"}) {
        for (const auto command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
            MExpression expression(text);
            expression.applyCommand(command);
            const std::string written = typedTextOf(expression);
            EXPECT_NE(written.find("0.000023y"), std::string::npos) << text << " gave " << written;
            EXPECT_EQ(typedTextOf(MExpression(written.c_str())), written) << text;
        }
    }
}

// Taking x^(-c) out of x^(b-c)·x^c + x^e·x^(1-c) leaves summands sharing
// x^c, whose removal gives the sum back: the pass must not take them out in
// turn until it runs out of nesting and makes a valid sum invalid.
TEST(FactorStrategies, CommonFactorsThatUndoEachOtherAreLeftIn)
{
    const struct
    {
        const char* text;
        const char* merged;
    } cases[] = {
        {"x^(b-c)*x^c + x^e*x^(1-c)", "x^b + x^(e+1-c)"},
        {"3x^(b-c)*x^c - x^e*x^(1-c)", "3x^b - x^(e+1-c)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalTypedOf(c.text), normalTypedOf(c.merged)) << c.text;
}

// Dividing a summand by the common factor x^g paired x^g with the first
// power of base x, x^(1/x^m)·x^g / x^g -> x^(1/x^m - g)·x^g, so x^g stayed in
// every summand and the normal form took it out again at every level until
// it ran out of nesting and made the sum invalid.
TEST(FactorStrategies, CommonPowerLeavesTheSummandsAsItStands)
{
    MExpression quotient("(x^(1/x^m) x^g)/x^g");
    quotient.cancelQuotientFactors(MExpression::CommandSimplify);
    EXPECT_EQ(typedTextOf(quotient), typedTextOf(MExpression("x^(1/x^m)")));

    const struct
    {
        const char* text;
        const char* factored;
    } cases[] = {
        {"x^(1/x^m) x^g - x^(-i) x^g", "x^g (x^(1/x^m) - x^(-i))"},
        {"x^(1/x^m) x^g x^h - x^(-i) x^g x^h", "x^(g+h) (x^(1/x^m) - x^(-i))"},
    };
    for (const auto& c : cases) {
        MExpression expression(c.text);
        expression.applyCommand(MExpression::CommandNormalForm);
        ASSERT_TRUE(expression.isValid()) << c.text;
        EXPECT_EQ(typedTextOf(expression), normalTypedOf(c.factored)) << c.text;
    }
}

TEST(FactorStrategies, NormalFormOfFactorsIsStable)
{
    // Normalising a factored form again changes nothing.
    for (const char* text : {"xx-5x+6", "4xx-9yy", "ax+ay+bx+by", "xxx-8yyy"}) {
        const std::string once = normalTypedOf(text);
        EXPECT_EQ(normalTypedOf(once.c_str()), once) << text;
    }
}

// The normal form skips collecting like summands again only in a sum the
// simplifying pass has worked on; one that is marked simplified as it was
// built still has them collected.
TEST(FactorStrategies, NormalFormCollectsASumMarkedSimplifiedAsBuilt)
{
    const struct
    {
        const char* text;
        const char* collected;
    } cases[] = {
        {"2(x+1)^2+3(x+1)^2+y", "5(x+1)^2+y"},
        {"sin(x)(y+2)+x-sin(x)(y+2)+cos(y)", "x+cos(y)"},
    };
    for (const auto& c : cases) {
        MExpression built(c.text);
        built.setSimplifyStateTree(StateSimplified);
        built.applyCommand(MExpression::CommandNormalForm);
        EXPECT_EQ(typedTextOf(built), typedTextOf(MExpression(c.collected))) << c.text;
    }
}

// --- Common factors and like terms -------------------------------------------------------------

TEST(CommonFactors, FactorListsOfNormalisedForms)
{
    EXPECT_EQ(factorTexts("(x+1)^3*(x+2)"), (std::vector<std::string>{"x + 1", "x + 1", "x + 1", "x + 2"}));
    EXPECT_EQ(factorTexts("(x+1)/(x+2)"), (std::vector<std::string>{"x + 1"}));
    EXPECT_EQ(factorTexts("(x+1)^(1/2)").size(), 1u);
    EXPECT_EQ(factorTexts("xx-1"), (std::vector<std::string>{"x - 1", "x + 1"}));
}

// A node already in normal form is listed as it stands, without a working
// copy: the factors must be those of the copy, and the node must keep all of
// its own.
TEST(CommonFactors, FactorListsReadANormalFormInPlace)
{
    struct Row
    {
        const char* text;
        std::vector<std::string> factors;
    };
    const Row rows[] = {
        {"(x+1)^3*(x+2)", {"x + 1", "x + 1", "x + 1", "x + 2"}},
        {"(x+1)/(x+2)", {"x + 1"}},
        {"(x+1)^2/(x+2)", {"x + 1", "x + 1"}},
        {"(x+1)^n*(x+2)", {"(x + 1) ^ n", "x + 2"}},
        {"x+1", {"x + 1"}},
    };
    for (const Row& row : rows) {
        MExpression normal(row.text);
        normal.normalizeNode();
        ASSERT_EQ(normal.simplifyState(), StateNormalized) << row.text;
        const std::string before = typedTextOf(normal);
        MExpressionArray list;
        normal.factorList(list);
        std::vector<std::string> texts;
        for (MExpression* factor : list) {
            std::unique_ptr<MExpression> owned(factor);
            texts.push_back(typedTextOf(*owned));
        }
        EXPECT_EQ(texts, row.factors) << row.text;
        EXPECT_EQ(typedTextOf(normal), before) << row.text;
    }
}

TEST(CommonFactors, GreatestCommonFactorOfFactoredSums)
{
    struct Row
    {
        const char* a;
        const char* b;
        const char* common;
    };
    const Row rows[] = {
        {"xx-1", "xx+2x+1", "x+1"},
        {"6xx", "4x", "2x"},
        {"3", "x+1", "1"},
        {"ax+ay", "bx+by", "x+y"},
        {"x^(2n)", "x^(3n)", "x^(2n)"},
        // Factors equal in value or opposite, though not in shape.
        {"(x-1)(x+2)", "(1-x)(x+3)", "x-1"},
        {"(x+1)^(1/2)*(x+2)", "sqrt(x+1)*(x+3)", "sqrt(x+1)"},
        {"(x-1)*(y+2)*(x+5)", "(y+2)*(1-x)", "(y+2)(1-x)"},
        {"(x+2)(x+3)", "(x+4)(x+5)", "1"},
    };
    for (const Row& row : rows) {
        MExpression common;
        MExpression::greatestCommonFactor(common, MExpression(row.a), MExpression(row.b));
        EXPECT_EQ(typedTextOf(common), typedTextOf(MExpression(row.common))) << row.a << " , " << row.b;
    }
}

TEST(CommonFactors, CommonLikeTermsTakeTheSmallerOfEachPair)
{
    MExpression out;
    ASSERT_TRUE(MExpression::commonLikeTerms(MExpression("3x+5"), MExpression("2x+7"), out));
    double at = 0.0;
    ASSERT_TRUE(out.evaluate(&at, 'x', 10.0));
    EXPECT_DOUBLE_EQ(at, 25.0); // 2x + 5
    EXPECT_FALSE(MExpression::commonLikeTerms(MExpression("3x"), MExpression("4y"), out));
}

TEST(CommonFactors, SymbolicExponentsAreShared)
{
    const auto listOf = [](std::initializer_list<const char*> texts, MExpressionArray& list) {
        for (const char* text : texts)
            list.push(new MExpression(text));
    };
    MExpressionArray first;
    MExpressionArray second;
    MExpressionArray numeric;
    listOf({"y", "x^(2n)"}, first);
    listOf({"x^(3n+1)"}, second);
    listOf({"x^3"}, numeric);
    EXPECT_TRUE(first.sharesSymbolicExponent(second));
    EXPECT_FALSE(first.sharesSymbolicExponent(numeric));
    first.deleteAll();
    second.deleteAll();
    numeric.deleteAll();
}

TEST(CommonFactors, ExtractPowerOfATerm)
{
    MExpression term("12xxxy");
    std::optional<MExpression> taken = term.extractPowerOf(MExpression("x"), MExpression("n"));
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(typedTextOf(*taken), typedTextOf(MExpression("x^3")));
    EXPECT_EQ(typedTextOf(term), typedTextOf(MExpression("12y")));

    MExpression power("x^2");
    EXPECT_FALSE(power.extractPowerOf(MExpression("x"), MExpression("1/2")).has_value());
    EXPECT_EQ(typedTextOf(power), typedTextOf(MExpression("x^2")));
}

TEST(CommonFactors, PowerExtractionKeepsWholePowersFromFractionalOnes)
{
    struct Row
    {
        const char* bound;
        const char* candidate;
        bool allowed;
    };
    const Row rows[] = {
        {"1/2", "2", false}, {"0", "3", false}, {"1", "2", true},    {"1/2", "3/2", true},
        {"n", "2", true},    {"1/2", "n", true}, {"-1/2", "2", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MExpression::powerExtractionAllowed(MExpression(row.bound), MExpression(row.candidate)), row.allowed)
            << row.bound << " " << row.candidate;
    }
}

TEST(CommonFactors, CancelPowerFactorsSubtractsExponents)
{
    MExpression numerator("x^5");
    MExpression denominator("x^3*y");
    ASSERT_TRUE(MExpression::cancelPowerFactors(numerator, denominator));
    MExpression quotient = numerator / denominator;
    quotient.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(typedTextOf(quotient), typedTextOf(MExpression("xx/y")));

    // A bare factor counts as its own first power.
    MExpression squared("(x+1)^2");
    MExpression withBareFactor("(x+1)*y");
    ASSERT_TRUE(MExpression::cancelPowerFactors(squared, withBareFactor));
    MExpression reduced = squared / withBareFactor;
    reduced.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(typedTextOf(reduced), typedTextOf(MExpression("(x+1)/y")));
}

TEST(CommonFactors, FunctionNodesCompareAsMultisets)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool differ;
    };
    const Row rows[] = {
        {"2sin(x)", "5sin(x)", false},
        {"sin(x)", "cos(x)", true},
        {"x", "y", false},
        {"sin(x)+sin(x)", "sin(x)", false},
        {"sin(x)", "sin(x)+|x|", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MExpression(row.a).functionNodesDiffer(MExpression(row.b)), row.differ) << row.a << " " << row.b;
}

TEST(CommonFactors, LikeSummandsThatAreNotTermsAreCollected)
{
    struct Row
    {
        const char* text;
        bool changed;
        const char* after;
    };
    const Row rows[] = {
        {"2(x+1)^2+3(x+1)^2", true, "5(x+1)^2"},
        {"sin(x)-sin(x)", true, "0"},
        {"2sin(x)+x-2sin(x)", true, "x"},
        {"sin(x)+cos(x)", false, "sin(x)+cos(x)"},
        // Rests of several factors, joined, cancelled and left apart, with
        // other summands before, between and after them.
        {"2(x+1)(y+2)+3(x+1)(y+2)", true, "5(x+1)(y+2)"},
        {"(x+1)(y+2)+(x+1)(y+2)+(x+1)(y+2)", true, "3(x+1)(y+2)"},
        {"x+(x+1)(y+2)-(x+1)(y+2)+y", true, "x+y"},
        {"2x(x+1)(y+2)+y+3x(x+1)(y+2)", true, "5x(x+1)(y+2)+y"},
        {"(x+1)(y+2)+(x+1)(y+3)", false, "(x+1)(y+2)+(x+1)(y+3)"},
        // One summand that is not a term has nothing to meet.
        {"(x+1)(y+2)+x+y", false, "(x+1)(y+2)+x+y"},
        // Rests whose factors or summands stand in another order, matched
        // as a whole against several other summands.
        {"2(x+1)^2(y+1)^3+sin(x)+3(y+1)^3(x+1)^2+(x+1)^3(y+1)^2", true, "5(x+1)^2(y+1)^3+sin(x)+(x+1)^3(y+1)^2"},
        {"(x+1)^2(y+1)^3+(x+1)^3(y+1)^2", false, "(x+1)^2(y+1)^3+(x+1)^3(y+1)^2"},
        {"2sin(x)(x+sin(y))+cos(x)-2(sin(y)+x)sin(x)", true, "cos(x)"},
        // Imaginary numeric factors: added to one another, never to a real
        // one, which would need a number of both kinds.
        {"2i*7^x+3i*7^x", true, "5i*7^x"},
        {"2i*sin(x)-2i*sin(x)+x", true, "x"},
        {"2i*7^x+3*7^x", false, "2i*7^x+3*7^x"},
    };
    for (const Row& row : rows) {
        MExpression e(row.text);
        EXPECT_EQ(e.collectLikeSummands(), row.changed) << row.text;
        MExpression expected(row.after);
        e.applyCommand(MExpression::CommandSimplify);
        expected.applyCommand(MExpression::CommandSimplify);
        EXPECT_EQ(typedTextOf(e), typedTextOf(expected)) << row.text;
    }
}

// Several groups of like summands among others: every group joins at its
// first member's place and the remaining summands keep their order.
TEST(CommonFactors, LikeSummandsKeepTheOrderOfTheSum)
{
    struct Row
    {
        const char* text;
        const char* after;
    };
    const Row rows[] = {
        {"sin(x)+2cos(x)+x+3sin(x)+cos(x)+y", "4sin(x)+3cos(x)+x+y"},
        {"cos(x)+sin(x)-cos(x)+2sin(x)+x", "3sin(x)+x"},
        {"sin(x)+cos(x)+tan(x)+sin(x)+cos(x)+tan(x)", "2sin(x)+2cos(x)+2tan(x)"},
        {"x+sin(x)+y+cos(x)+z-sin(x)+2cos(x)", "x+y+3cos(x)+z"},
    };
    for (const Row& row : rows) {
        MExpression e(row.text);
        EXPECT_TRUE(e.collectLikeSummands()) << row.text;
        const MExpression expected(row.after);
        ASSERT_EQ(e.kind(), ExpressionSum) << row.text;
        ASSERT_EQ(e.childCount(), expected.childCount()) << row.text;
        for (int k = 0; k < e.childCount(); ++k)
            EXPECT_TRUE(*e.child(k) == *expected.child(k)) << row.text << " summand " << k;
    }
}

// Summands whose rests differ as trees are first compared by value; what is
// collected stays what comparing their simplified copies decides.
TEST(CommonFactors, LikeSummandsComparedByValueKeepTheirOutcome)
{
    struct Row
    {
        const char* text;
        bool changed;
    };
    const Row rows[] = {
        // Like only once simplified, equal in value.
        {"2(x+1)(x-1)+3(x^2-1)", true},
        {"x*sqrt(x^2-2x+1)+2x*abs(x-1)", true},
        {"ln(x^2)*(x+1)+ln(x^2)*(1+x)", true},
        {"sin(x+0)*x+3x*sin(x)", true},
        // Unlike, and different in value.
        {"2(x+1)(x-2)+3(x^2-1)", false},
        {"sqrt(x+1)*x+sqrt(x+2)*x", false},
        // The copies drop the square roots' i factors; the values at
        // positive x are real and opposite.
        {"x*sqrt(-(x-5))*sqrt(-(x-5))+x*(-abs(x-5))^1", true},
        {"x*sqrt(-1*(x-5))*sqrt(-1*(x-5))+x*(-abs(x-5))^1", true},
    };
    for (const Row& row : rows) {
        MExpression e(row.text);
        ASSERT_TRUE(e.isValid()) << row.text;
        EXPECT_EQ(e.collectLikeSummands(), row.changed) << row.text;
    }
}

// Rests whose values are not sampled (a power of a negative operand) are
// matched by their signatures in a long sum: like ones are still found,
// by tree, by simplified copy or by value, wherever they stand.
TEST(CommonFactors, LikeSummandsWithoutValuesAreFoundInALongSum)
{
    struct Row
    {
        const char* first;
        const char* later;
        const char* joined;
    };
    const Row rows[] = {
        {"2(-x)^F*y^3", "5(-x)^F*y^3", "7(-x)^F*y^3"},
        {"2(-x)^F*y^3", "5(-x)^F*y*y^2", "7(-x)^F*y^3"},
        {"2(-8)^(1/3)", "5(-8)^(2/6)", "7(-8)^(1/3)"},
    };
    for (const Row& row : rows) {
        // Unlike summands, each with a rest of its own, around the pair.
        QString text = QString::fromLatin1(row.first);
        QString expectedText = QString::fromLatin1(row.joined);
        for (int k = 1; k <= 40; ++k) {
            const QString unlike = QStringLiteral("+%1(-x)^F*z^%2").arg(k).arg(k);
            text += unlike;
            expectedText += unlike;
            if (k == 25)
                text += QLatin1String("+") + QLatin1String(row.later);
        }
        MExpression e(text.toLatin1().constData());
        ASSERT_TRUE(e.isValid()) << row.later;
        ASSERT_EQ(e.childCount(), 42) << row.later;
        EXPECT_TRUE(e.collectLikeSummands()) << row.later;
        const MExpression expected(expectedText.toLatin1().constData());
        ASSERT_EQ(e.childCount(), expected.childCount()) << row.later;
        for (int k = 0; k < e.childCount(); ++k)
            EXPECT_TRUE(*e.child(k) == *expected.child(k)) << row.later << " summand " << k;
    }
}

// Equality does not look at the angle unit, so a rest in degrees is
// compared like one in radians: sin 30° x and sin(pi/6) x are like.
TEST(CommonFactors, LikeSummandsInOtherAngleUnitsAreCollected)
{
    MExpression e("sin(30)*x+sin(pi/6)*x");
    ASSERT_EQ(e.kind(), ExpressionSum);
    e.child(0)->setDisplayCodeTree(AngleDegrees);
    e.child(1)->setDisplayCodeTree(AngleRadians);
    EXPECT_TRUE(e.collectLikeSummands());
    EXPECT_EQ(e.kind(), ExpressionProduct);
}

} // namespace
