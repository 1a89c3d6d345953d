// Expressions read as polynomials, the orderings of sums and the hashes of
// question signatures.

#include "ExpressionTestTrees.h"
#include "math/values/MMathObject.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace trees;

namespace {

// coefficient·pi
MTerm piTerm(int coefficient)
{
    // The arguments are symbol, power and coefficient, in that order: piTerm(5) * piTerm(1) is
    // compared further down with MTerm(SymbolCodePi, 2, 5), which is 5·pi^2.
    return MTerm(SymbolCodePi, 1, coefficient);
}

// Equal by value at a few points (x, y).
void expectSameValues(const MExpression& a, const MExpression& b)
{
    // The points stay above 0 so that the inputs with sqrt(x) and 1/x^2 have a value at each of
    // them.
    for (const double x : {0.5, 1.5, 3.0}) {
        // y is kept different from x, so that a term whose variables were swapped gives another
        // value; with y = x, xxxy and yyyx would agree.
        const MExpression::VariableValue point[] = {{'x', x}, {'y', x + 0.25}};
        double left = 0.0;
        double right = 0.0;
        // A failed ASSERT returns from this helper only, and the calling test goes on to its next
        // row.
        ASSERT_TRUE(a.evaluateWith(&left, point));
        ASSERT_TRUE(b.evaluateWith(&right, point));
        EXPECT_NEAR(left, right, 1e-9) << "at x = " << x;
    }
}

} // namespace

// --- Polynomial views ----------------------------------------------------------------------------

TEST(MExpressionPolynomialViews, DegreeOfTypedExpressions)
{
    struct Row
    {
        const char* input;
        bool piConstant;
        // -1 stands for no degree. A sum takes the largest degree of its terms, so xxxy+yy gives 4
        // from 3+1, and a product adds its factors, so (x+1)(x-1) gives 1+1. With pi counted as a
        // variable, PI*x^2 gives 1+2 = 3.
        int expected;
    };
    const std::vector<Row> rows = {
        {"7", false, 0},
        {"3x^2+x", false, 2},
        {"(x^2+1)/2", false, 2},
        {"(x+1)/x", false, -1},
        {"sqrt(2)x", false, 1},
        {"PI*x^2", false, 3},
        {"PI*x^2", true, 2},
        {"2^x", false, -1},
        {"(x+1)(x-1)", false, 2},
        {"xxxy+yy", false, 4},
        {"sin(x)+1", false, -1},
        {"x^(-1)", false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const MExpression e(row.input);
        // The copy has to be taken before the call, as it is the reference for the check that
        // asking for a degree leaves the tree as it was. A const object does not by itself protect
        // nodes reached through pointers.
        const MExpression before(e);
        EXPECT_EQ(e.degree(row.piConstant, false), row.expected);
        EXPECT_TRUE(MExpression::isSameTree(e, before)) << "degree changed the expression";
    }
}

TEST(MExpressionPolynomialViews, DegreeOfAProductNodeAddsTheFactors)
{
    // x^2 · y^3 kept as a product node, not merged into one term.
    auto product = own(node(ExpressionProduct, {var('x', 2), var('y', 3)}));
    EXPECT_EQ(product->degree(), 5);
}

TEST(MExpressionPolynomialViews, EConstantDropsPowersOfE)
{
    const MExpression e("e x^2");
    EXPECT_EQ(e.degree(false, false), 2); // a term's degree never counts plain e
    EXPECT_EQ(e.degree(false, true), 2);
    // The power of e adds nothing even with no flag passed: the degree is 0, not 2.
    EXPECT_EQ(MExpression("e^2").degree(), 0);
}

TEST(MExpressionPolynomialViews, ConstantsInsideFunctionsAreConstants)
{
    // With both flags set, e and pi are numbers: a logarithm or power of
    // them is a constant, and a power of e with the variable in its exponent
    // is no polynomial at all.
    struct Row
    {
        const char* input;
        // The constants may sit in a logarithm, a base or an exponent without raising the degree:
        // x^2-(PI)^e stays at 2. Once x is in the exponent the answer is -1, whatever the base.
        int expected;
    };
    const std::vector<Row> rows = {
        {"x-ln(5)", 1},
        {"ln(2)x+1", 1},
        {"x-log(PI,5)", 1},
        {"ln(PI)x^2+x", 2},
        {"x-e^PI", 1},
        {"x^2-(PI)^e", 2},
        {"e^x-5", -1},
        {"3e^x-6", -1},
        {"(PI)^x", -1},
        {"PI*x^2", 2},
        {"e*x", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const MExpression e(row.input);
        const MExpression before(e);
        // Both flags are on for each row, so PI*x^2 has degree 2 here, where the table with pi as
        // a variable expects 3.
        EXPECT_EQ(e.degree(true, true), row.expected);
        EXPECT_TRUE(MExpression::isSameTree(e, before)) << "degree changed the expression";
    }
}

TEST(MExpressionPolynomialViews, PowersOfConstantsCountAsOneTerm)
{
    // The constant power stands last in one input and first in the other, so the count must not
    // depend on its position.
    for (const char* input : {"x+e^PI", "2^PI+x"}) {
        SCOPED_TRACE(input);
        const MExpression e(input);
        EXPECT_TRUE(e.isPolynomial());
        EXPECT_EQ(e.termCount(), 2);
    }
}

TEST(MExpressionPolynomialViews, PolynomialTestAndTermCount)
{
    struct Row
    {
        const char* input;
        bool polynomial;
        // The count is that of the expanded form: 2x(x+1) has 2 terms, as 2x^2+2x does, and
        // (x^2+1)/2 has the 2 of its numerator. Expressions that are no polynomial answer -1, not
        // 0.
        int terms;
    };
    const std::vector<Row> rows = {
        {"x^2+2x+1", true, 3},
        {"(x^2+1)/2", true, 2},
        {"x/(x+1)", false, -1},
        {"5", true, 1},
        {"2x(x+1)", true, 2},
        {"1+sqrt(2)", true, 2},
        {"x+sqrt(x)", false, -1},
        {"sin(x)", false, -1},
        {"x^2+2i", true, 2},
        {"log(2,8)x+1", true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const MExpression e(row.input);
        EXPECT_EQ(e.isPolynomial(), row.polynomial);
        EXPECT_EQ(e.termCount(), row.terms);
        // A binomial needs both conditions, so the expected answer is worked out from the other
        // two columns instead of being a column of its own.
        EXPECT_EQ(e.isBinomial(), row.polynomial && row.terms == 2);
    }
}

TEST(MExpressionPolynomialViews, NegativePowerPassesTheQuickTestWithoutADegree)
{
    const MExpression e("x^(-1)");
    EXPECT_TRUE(e.isPolynomial());
    // This -1 is the answer for no degree, the same as for sin(x)+1, and not the exponent read
    // back. Code that needs a degree has to test for it, since isPolynomial alone lets this input
    // through.
    EXPECT_EQ(e.degree(), -1);
}

TEST(MExpressionPolynomialViews, DescendingIntegerPolynomial)
{
    struct Row
    {
        const char* input;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"3xxx-2xx+5", true},
        {"xx+xx+1", true},       // equal degrees may follow each other
        {"x+xx", false},         // increasing
        {"0.5xx+1", false},      // not an integer coefficient
        {"xx+y", false},         // two variables
        {"3x^3-2x^2+5", false},  // powers and products, not terms
        {"xx", false},           // not a sum
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(MExpression(row.input).isDescendingIntegerPolynomial(), row.expected);
    }
}

TEST(MExpressionPolynomialViews, CoefficientsOfSumsAreUnsimplifiedSums)
{
    // One object takes all the results in turn, so each call must replace what the one before it
    // left there.
    MExpression out;
    MExpression("3xx+2x").coefficientOf(out, 2);
    EXPECT_EQ(shape(out), "sum(0,3)");

    // The result starts as 0 and each matching coefficient wraps it in a new sum: 0, then
    // sum(0,3), then sum(sum(0,3),5). The 4 has degree 0 and is passed over. The shape is
    // compared, not the value 8, because nothing is added up at this stage.
    MExpression("3x+5x+4").coefficientOf(out, 1);
    EXPECT_EQ(shape(out), "sum(sum(0,3),5)");

    MExpression("3x+5").coefficientOf(out, 0);
    EXPECT_EQ(shape(out), "sum(0,5)");

    // No term has degree 3, so the starting 0 is left without a sum around it.
    MExpression("3xx+2x").coefficientOf(out, 3);
    EXPECT_EQ(shape(out), "0");
}

TEST(MExpressionPolynomialViews, CoefficientOfATermAndOfNegativePowers)
{
    MExpression out;
    auto threePiXSquared = own(new MExpression(piTerm(3) * MTerm('x', 2)));
    // With pi as a constant the term has degree 2, and pi stays with the coefficient: 3·pi.
    threePiXSquared->coefficientOf(out, 2, true, false);
    EXPECT_EQ(out.kind(), ExpressionTerm);
    EXPECT_EQ(out.term(), piTerm(3));

    // With pi counted as a variable the term has degree 3.
    threePiXSquared->coefficientOf(out, 3);
    // Now pi is split off together with x^2, so the coefficient is the bare 3.
    EXPECT_EQ(out.term(), MTerm(3));

    // A negative degree is answered with 0 and is not an error.
    MExpression("7x").coefficientOf(out, -1);
    EXPECT_TRUE(out.equalsInteger(0));

    // A constant is its own coefficient of degree 0.
    MExpression("4+PI").coefficientOf(out, 0, true, true);
    // The result is checked by its value, 4 + pi, so this case does not depend on how the sum is
    // nested.
    double value = 0.0;
    ASSERT_TRUE(out.evaluate(&value));
    EXPECT_NEAR(value, 4.0 + M_PI, 1e-12);
}

TEST(MExpressionPolynomialViews, KeepConstantFactorsStripsVariables)
{
    // The children are 3·pi·e^2·x, -2y^3 and 5·pi^2, so each flag has a constant to keep and
    // another symbol to drop.
    auto e = own(node(ExpressionSum, {new MExpression(MTerm('e', 2) * piTerm(3) * MTerm('x', 1)),
                                      term("-2yyy"), new MExpression(piTerm(5) * piTerm(1))}));
    // The whole tree is marked as simplified first; without this the state checks after the call
    // could pass with nothing having been reset.
    e->setSimplifyStateTree(StateSimplified);

    // The call changes the expression in place, so each flag gets its own copy of e.
    MExpression withE(*e);
    withE.keepConstantFactors(true, false);
    // Only e survives beside the numbers: x, y and pi are all dropped, which turns 5·pi^2 into 5.
    EXPECT_EQ(shape(withE), "sum(3ee,-2,5)");
    EXPECT_EQ(withE.simplifyState(), StateNotSimplified);
    // The reset must reach the changed terms as well as the sum that holds them.
    EXPECT_EQ(withE.child(0)->simplifyState(), StateNotSimplified);

    MExpression withPi(*e);
    withPi.keepConstantFactors(false, true);
    EXPECT_EQ(withPi.child(0)->term(), piTerm(3));
    // The power of the kept constant stays too: 5·pi^2 is not cut down to 5·pi.
    EXPECT_EQ(withPi.child(2)->term(), MTerm(SymbolCodePi, 2, 5));
}

TEST(MExpressionPolynomialViews, NumberSizes)
{
    const MExpression e("125xx+0.375/y");
    EXPECT_EQ(e.maxDigitCount(), 3);
    EXPECT_EQ(e.maxDecimalPlaces(), 3);
    EXPECT_TRUE(e.hasNumberAbove(100.0));
    // The comparison is strict, so a number equal to the limit is not above it.
    EXPECT_FALSE(e.hasNumberAbove(125.0));

    // Unit coefficients of variables are not shown and not counted.
    EXPECT_EQ(MExpression("-x+y").maxDigitCount(), 0);
}

// --- Hashes ------------------------------------------------------------------------------------

TEST(MExpressionHashes, SumsAndProductsIgnoreOrderOnlyInThePlainHash)
{
    struct Row
    {
        const char* left;
        const char* right;
        bool sameHash;
        bool sameOrderedHash;
    };
    // Quotients and powers keep their order in both hashes, because swapping their operands
    // changes the value. The last row compares a sum with a product of the same operands, which
    // must differ as well.
    const std::vector<Row> rows = {
        {"x+1", "1+x", true, false},
        {"x+1", "x+1", true, true},
        {"sin(x)*(x+2)", "(x+2)*sin(x)", true, false},
        {"x/(x+1)", "(x+1)/x", false, false},
        {"x^(x+1)", "(x+1)^x", false, false},
        {"x+1", "x+2", false, false},
        {"x+1", "x*1", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.left) + " vs " + row.right);
        const MExpression a(row.left);
        const MExpression b(row.right);
        EXPECT_EQ(a.hashValue() == b.hashValue(), row.sameHash);
        EXPECT_EQ(a.orderedHashValue() == b.orderedHashValue(), row.sameOrderedHash);
    }
}

TEST(MExpressionHashes, NestingOfSumsDoesNotMatter)
{
    auto nested = own(node(ExpressionSum, {var('x'), node(ExpressionSum, {var('y'), num(2)})}));
    // The flat sum differs from the other in order as well as in nesting, so the plain hash has to
    // ignore both at once.
    auto flat = own(node(ExpressionSum, {num(2), var('x'), var('y')}));
    EXPECT_EQ(nested->hashValue(), flat->hashValue());

    // A one-child sum is its child under the sum's multiplier.
    auto wrapped = own(node(ExpressionSum, {var('x')}));
    const MExpression bare("x");
    EXPECT_NE(wrapped->hashValue(), bare.hashValue());
    // With a single child there is no order to tell apart, so the two hashes agree.
    EXPECT_EQ(wrapped->hashValue(), wrapped->orderedHashValue());
}

TEST(MExpressionHashes, TermsHashByTheirContentUnderTheTermMultiplier)
{
    constexpr uint32_t termPrime = 31;
    const MExpression e("3xx");
    // A term built directly has to be normalised before its hash can be compared, since the
    // expression hashes the normalised content.
    MTerm normal("3xx");
    normal.normalize();
    EXPECT_EQ(e.hashValue(), termPrime * termPrime * termPrime * normal.hash());
    // x·x and x^2 are the same term once normalised.
    auto unnormal = own(new MExpression(MTerm("xyx")));
    EXPECT_EQ(unnormal->hashValue(), MExpression("xxy").hashValue());
}

TEST(MExpressionHashes, AnExpressionHolderHashesAsItsExpression)
{
    const MExpression e("x^2+3x");
    const MMathObject holder(e);
    EXPECT_EQ(uint32_t(holder.hash()), e.hashValue());
    // The holder takes over the plain hash, so swapping the terms of the sum does not change it.
    EXPECT_EQ(holder.hash(), MMathObject(MExpression("3x+x^2")).hash());
}

TEST(MExpressionHashes, ParseErrorsHaveOneHash)
{
    EXPECT_EQ(MExpression::makeParseError().hashValue(), 4042322160u);
    // Failed input hashes the same as an error made directly, so equal hashes here say nothing
    // about equal text.
    EXPECT_EQ(MExpression("(x+").hashValue(), 4042322160u);
    EXPECT_EQ(MExpression::makeParseError().orderedHashValue(), 4042322160u);
}

// --- Ordering keys --------------------------------------------------------------------------------

TEST(MExpressionOrdering, OrderKeys)
{
    struct Row
    {
        const char* input;
        int trigMode;
        double expected;
    };
    // Exponents add up over a product and count negative under a divisor: 3xx*sqrt(x) gives 2 +
    // 0.5 and 1/x^2 gives -2. Letters in an exponent weigh far more than numbers, a 10^8 and b
    // 10^5, so x^(3b) sorts below x^(2a). Unlike in degree, pi never counts here: PI*x^2 gives 2.
    const std::vector<Row> rows = {
        {"x^3", 0, 3.0},
        {"1/x^2", 0, -2.0},
        {"sqrt(x)", 0, 0.5},
        {"root(3,x^2)", 0, 2.0 / 3.0},
        {"x^(2a)", 0, 2.0 * 100000000},
        {"x^(3b)", 0, 3.0 * 100000},
        {"x^(1/2)", 0, 0.5},
        {"3xx*sqrt(x)", 0, 2.5},
        {"PI*x^2", 0, 2.0},
        {"sin(x)+1", 0, -93.0},
        {"cos(x)*tan(x)", 0, -92.0},
        {"sec(x)tan(x)", 1, -95.0},
        {"sec(x)+1", 1, -97.0},
        {"cos(x)tan(x)", 1, -99.0},
        {"csc(x)cot(x)", 1, -96.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        double key = 0.0;
        ASSERT_TRUE(MExpression(row.input).orderKey(key, row.trigMode, '0'));
        EXPECT_DOUBLE_EQ(key, row.expected);
    }
}

TEST(MExpressionOrdering, FocusCountsOneVariableAndOtherKindsKeepTheKey)
{
    double key = 0.0;
    ASSERT_TRUE(MExpression("xxyyy").orderKey(key, 0, 'y'));
    // Only the three factors y count; the two factors x are left out.
    EXPECT_DOUBLE_EQ(key, 3.0);

    // The 42 is a marker that shows whether the key was written. For x+1 the call succeeds yet
    // leaves it alone, so a caller must set the key beforehand.
    key = 42.0;
    ASSERT_TRUE(MExpression("x+1").orderKey(key, 0, '0'));
    EXPECT_DOUBLE_EQ(key, 42.0);

    key = 42.0;
    // Only the refusal is checked; what the key holds after it is left open.
    EXPECT_FALSE(MExpression("x^x").orderKey(key, 0, '0'));
}

// --- Sorting ---------------------------------------------------------------------------------------

TEST(MExpressionOrdering, SortsOfSums)
{
    struct Row
    {
        const char* input;
        std::function<bool(MExpression&)> sort;
        // This is the sort's own return value. In the rows where it is false, the expected text
        // keeps the order of the input.
        bool answer;
        const char* expected;
    };
    // Terms of equal degree keep their typed order, so x+2+3x becomes x+3x+2. The order key sorts
    // downwards: x^3, sqrt(x), 1 and 1/x^2 have the keys 3, 0.5, 0 and -2.
    const std::vector<Row> rows = {
        {"1+x^3+x", [](MExpression& e) { return e.sortTermsByDegree(); }, true, "x^3+x+1"},
        {"1+x^3+x", [](MExpression& e) { return e.sortByDegree(MExpression::SortAscending); }, true, "1+x+x^3"},
        {"1+x^3+x", [](MExpression& e) { return e.sortByDegree(MExpression::SortDescending); }, true,
         "x^3+x+1"},
        {"x+2+3x", [](MExpression& e) { return e.sortTermsByDegree(); }, true, "x+3x+2"},
        {"1+x+sin(x)", [](MExpression& e) { return e.sortByDegree(MExpression::SortDescending); }, false,
         "1+x+sin(x)"},
        {"1+x^3+x", [](MExpression& e) { return e.sortByDegree(502); }, false, "1+x^3+x"},
        {"yy+xxxy+yyy", [](MExpression& e) { return e.sortByPowers('y', MExpression::SortDescending); },
         true, "yyy+yy+xxxy"},
        {"2+xx+x*y", [](MExpression& e) { return e.sortByPowers('x', MExpression::SortDescending); }, false,
         "2+xx+x*y"},
        {"3+xx+2x", [](MExpression& e) { return e.sortByLeadingVariable(MExpression::SortAscending); }, true,
         "3+2x+xx"},
        {"3+5", [](MExpression& e) { return e.sortByLeadingVariable(MExpression::SortAscending); }, false,
         "3+5"},
        {"-xx+3+x", [](MExpression& e) { return e.sortPositiveFirst(); }, true, "3+x-xx"},
        {"3-x+xx", [](MExpression& e) { return e.sortPositiveFirst(); }, true, "xx-x+3"},
        {"xx", [](MExpression& e) { return e.sortPositiveFirst(); }, false, "xx"},
        {"1+x^3+1/x^2+sqrt(x)", [](MExpression& e) { return e.sortTermsByOrderKey(); }, true,
         "x^3+sqrt(x)+1+1/x^2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        MExpression e(row.input);
        // The sort works in place, so the values to compare with must be saved first.
        const MExpression before(e);
        EXPECT_EQ(row.sort(e), row.answer);
        const MExpression expected(row.expected);
        // The expected text is parsed and written out by the same route as the result, so a
        // difference comes from the terms and not from the way they were typed.
        EXPECT_EQ(typedTextOf(e), typedTextOf(expected));
        // Reordering must not change the sum; this catches a term that was lost, doubled or given
        // the wrong sign on the move.
        expectSameValues(e, before);
    }
}
