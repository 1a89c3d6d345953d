// The rewriting of products, step by step on parsed trees and through the
// simplification pass, and the arrangement of products for display.

#include "ExpressionTestTrees.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace trees;

// --- Product steps of the passes --------------------------------------------------------------

TEST(MExpressionProductSteps, TermFactorsGoIntoTheFirstTerm)
{
    // Three terms, 2x, 3y and 4, multiply to 24xy in the place of the first one, and sin(x)
    // follows. The step does not reorder: a lone term behind sin(x) stays behind it, as the second
    // row shows.
    expectRows(
        {
            {"2x*sin(x)*3y*4", "prod(24xy,sin(x))"},
            {"sin(x)*2", "prod(sin(x),2)"},
            {"sin(x)*cos(x)", "prod(sin(x),cos(x))"},
        },
        [](MExpression& e) { e.mergeTermFactors(); });
}

TEST(MExpressionProductSteps, QuotientFactorTakesTheProductIntoItsNumerator)
{
    // No pass runs here, so the numerator keeps its raw factors, the old numerator first: 3, then
    // 2. In the third row the two quotients combine to ac over bd before y joins above. The x*y
    // row answers true with its tree unchanged, so the answer does not say whether anything was
    // rewritten.
    expectRows(
        {
            {"2*(3/x)", "quot(prod(3,2),x)"},
            {"(1/x)*(1/y)", "quot(1,xy)"},
            {"y*(a/b)*(c/d)", "quot(prod(ac,y),bd)"},
            {"x*y", "prod(x,y)"},
        },
        [](MExpression& e) { EXPECT_TRUE(e.absorbQuotientFactor(kNoPass)); });
    // With the pass switched on, the numerator 3*2 is worked out to 6 within the same call.
    expectRows({{"2*(3/x)", "quot(6,x)"}},
               [](MExpression& e) { e.absorbQuotientFactor(MExpression::PassSimplify); });

    // A quotient inside a sum is a summand, not a factor. The step must refuse and leave the tree
    // as parsed.
    MExpression sum("x+1/y");
    EXPECT_FALSE(sum.absorbQuotientFactor(kNoPass));
    EXPECT_EQ(shape(sum), "sum(x,quot(1,y))");
}

TEST(MExpressionProductSteps, ProductIsMultipliedOutOverItsFirstSum)
{
    // The other factors go in front of each summand in their old order, so in x*(a+b)*y the y
    // moves ahead of a and b. Without the pass the partial products stay as they are: 2x·3 is not
    // yet 6x.
    expectRows(
        {
            {"2x(y+3)", "sum(prod(2x,y),prod(2x,3))"},
            {"x*(a+b)*y", "sum(prod(x,y,a),prod(x,y,b))"},
            {"x*y", "prod(x,y)"},
        },
        [](MExpression& e) { e.distributeOverSum(kNoPass, nullptr, false); });
    // The pass collects the partial products: x^2 + 2x + x + 2 becomes x^2 + 3x + 2, and in the
    // second row -x and x cancel, leaving x^2 - 1.
    expectRows({{"(x+1)(x+2)", "sum(xx,3x,2)"}, {"(x+1)(x-1)", "sum(xx,-1)"}},
               [](MExpression& e) { e.distributeOverSum(MExpression::PassSimplify); });
}

namespace {

// The first difference between two trees in anything a later step or the
// display reads (kind, state, display codes, the exact coefficient and the
// variables of terms); empty when there is none.
std::string firstDifference(const MExpression& a, const MExpression& b, const std::string& path = "root")
{
    // State and style codes are compared besides the kind, so two trees that print alike still
    // differ when one is marked simplified and the other is not.
    const auto codes = [](const MExpression& e) {
        return std::vector<int>{e.kind(), e.simplifyState(), e.quotientStyle(), e.productStyle(),
                                e.negativeStyle(), e.imaginaryStyle(), e.angleUnit(), e.childCount()};
    };
    // This check has to come first. Equal kinds allow b to be read as a term whenever a is one,
    // and equal child counts let the loop at the end index both trees with a single bound.
    if (codes(a) != codes(b))
        return path + ": node codes";
    if (a.kind() == ExpressionTerm) {
        const MNumber& p = a.term().coefficient();
        const MNumber& q = b.term().coefficient();
        // The stored parts are compared, not the numeric value, so equal values held in different
        // kinds of number count as different. Decimals are compared bit by bit: a rounding
        // difference in the last bit is reported, and so is -0.0 against 0.0.
        if (p.kind() != q.kind() || p.numerator() != q.numerator() || p.denominator() != q.denominator()
            || p.integerValue() != q.integerValue() || p.imaginary() != q.imaginary()
            || std::bit_cast<uint64_t>(p.decimalValue()) != std::bit_cast<uint64_t>(q.decimalValue()))
            return path + ": coefficient";
        const auto& left = a.term().variables().entries();
        const auto& right = b.term().variables().entries();
        // The sizes must agree before the loop, which indexes both lists by i. Entries are
        // compared by position, so the same variables in another order count as a difference.
        if (a.term().state() != b.term().state() || left.size() != right.size())
            return path + ": term";
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i].symbol() != right[i].symbol() || left[i].exponent() != right[i].exponent())
                return path + ": variables";
        }
    }
    for (int i = 0; i < a.childCount(); ++i) {
        // The path grows on the way down: root/1/0 is the first child of the root's second child.
        // The search goes depth first and stops at the first mismatch, so a failure names one
        // place.
        const std::string found = firstDifference(*a.child(i), *b.child(i), path + "/" + std::to_string(i));
        if (!found.empty())
            return found;
    }
    return {};
}

} // namespace

// Products of simplified terms and sums of them are multiplied out without
// a pass per pair of summands (and powers of sums, one factor at a time,
// without remembering each partial product). A record with a nesting
// budget takes every pass, so it gives the reference.
TEST(MExpressionProductSteps, DirectMultiplyingOutGivesThePassesResult)
{
    // The inputs mix integer, fractional, decimal and imaginary coefficients, powers up to 40,
    // sums that cancel to nothing such as x(x+1)-x^2-x, a factor 1, and a root that is not a plain
    // term.
    const char* const inputs[] = {
        "3x(2x+y-1)",     "(x+1)(x-2)",      "(2x+3)(x^2-x+5)(x-1)", "(a+b)(c+d)(e+f)", "(x+1)(x-1)",
        "2i(x+3i)",       "0.5x(x+2.25)",    "(x+1)^13",             "(x-1/2)^14",      "(2x-3y+1)^13",
        "(x^2+1/x)^13",   "(x+0.5)^30",      "(x+1)^40",             "(x+1)^2(x-1)",    "(x+y)(x-y)(x+1)",
        "x(x+1)-x^2-x",   "(x+2)(x+2)(x+2)", "3(x+1)",               "(x+1)*1",         "sqrt(2)(x+sqrt(2))",
    };
    for (const char* text : inputs) {
        SCOPED_TRACE(text);
        MExpression direct(text);
        direct.applyCommand(MExpression::CommandSimplify);
        MExpression reference(text);
        MSimplifyOptions everyPass;
        everyPass.depthBudget = 1 << 20;
        reference.applyCommand(MExpression::CommandSimplify, &everyPass);
        // The typed text gives a readable failure message. The tree comparison after it catches
        // what text need not show, such as a node's state or the last bit of a decimal.
        EXPECT_EQ(typedTextOf(direct), typedTextOf(reference));
        EXPECT_EQ(firstDifference(direct, reference), "");
    }
}

TEST(MExpressionProductSteps, HugeExpansionsStayFactored)
{
    // Thirteen factors with two summands each would give 2^13 = 8192 summands, and as the letters
    // all differ, none of them could be collected. The letters e and i are left out because they
    // read as constants.
    MExpression e("(a+1)(b+1)(c+1)(d+1)(f+1)(g+1)(h+1)(j+1)(k+1)(m+1)(n+1)(p+1)(q+1)");
    e.distributeOverSum(MExpression::PassSimplify);
    // The product is kept whole: 13 children mean that not even the first pair of sums was
    // multiplied out.
    EXPECT_EQ(e.kind(), ExpressionProduct);
    EXPECT_EQ(e.childCount(), 13);
}

TEST(MExpressionProductSteps, EqualAbsoluteValuesMerge)
{
    // Two equal bars give the square of their content, so three leave x^2 and one abs(x) over. For
    // 2i+x the bars stay inside the square, because |u|^2 = u^2 fails for complex u: with u = i
    // the left side is 1 and the right side -1.
    expectRows(
        {
            {"abs(x)*abs(x)*abs(x)", "prod(pow(x,2),abs(x))"},
            {"abs(x)*y*abs(x)", "prod(pow(x,2),y)"},
            {"abs(2i+x)*abs(2i+x)", "prod(pow(abs(sum(2i,x)),2))"},
        },
        [](MExpression& e) { EXPECT_TRUE(e.combineEqualAbsFactors(kNoPass)); });

    // Bars around different contents do not merge; the step answers false and leaves both factors
    // in place.
    MExpression different("abs(x)*abs(y)");
    EXPECT_FALSE(different.mergeEqualAbsFactors(kNoPass));
    EXPECT_EQ(shape(different), "prod(abs(x),abs(y))");
}

TEST(MExpressionProductSteps, PowersWithEqualBasesMerge)
{
    // With expandPowers at 0 the result can be checked as a power, not as a multiplied-out
    // polynomial.
    MSimplifyOptions keepPowers;
    keepPowers.expandPowers = 0;
    MExpression e("(x+1)^2*y*(x+1)^3");
    // The exponents 2 and 3 add to 5, and the merged power stands where the first one was, ahead
    // of y.
    EXPECT_EQ(e.combineEqualBases(&keepPowers), 1);
    EXPECT_EQ(shape(e), "prod(pow(sum(x,1),5),y)");

    // Only power factors take part.
    MExpression bare("(x+1)*(x+1)^2");
    // The bare x+1 is not counted as a first power here. absorbFactorsIntoPowers and
    // collectRepeatedFactors do count it so, and turn the same product into (x+1)^3.
    EXPECT_EQ(bare.mergePowersSameBase(&keepPowers), 0);
    EXPECT_EQ(shape(bare), "prod(sum(x,1),pow(sum(x,1),2))");
}

TEST(MExpressionProductSteps, RootsMergeByIndexOrByRadicand)
{
    // Equal indices multiply the radicands. Equal radicands take a common index: x^(1/2)·x^(1/3) =
    // x^(5/6), the sixth root of x^5. With neither in common the product stays, and the answer is
    // still true.
    expectRows(
        {
            {"sqrt(x)*sqrt(y)", "root(2,xy)"},
            {"root(2,x)*root(3,x)", "root(6,xxxxx)"},
            {"root(3,x)*sqrt(y)", "prod(root(3,x),root(2,y))"},
        },
        [](MExpression& e) { EXPECT_TRUE(e.combineRootFactors(MExpression::PassSimplify)); });
}

TEST(MExpressionProductSteps, QuotientFactorsMergeIntoOne)
{
    MExpression e("(a/b)*(c/d)*(e/f)");
    // A call joins two quotients, so three need two calls: first two become one, then ace over
    // bdf. With a single quotient left the third call answers false.
    EXPECT_TRUE(e.mergeTwoQuotientFactors());
    EXPECT_TRUE(e.mergeTwoQuotients());
    EXPECT_EQ(shape(e), "quot(ace,bdf)");
    EXPECT_FALSE(e.mergeTwoQuotients());

    // The step also reaches products deeper in the tree, as in the argument of sin. A factor that
    // is no quotient, such as x, joins the numerator.
    expectRows(
        {
            {"x*(1/y)", "quot(x,y)"},
            {"sin(x*(1/y))", "sin(quot(x,y))"},
            {"(a/b)*(c/d)*x", "quot(acx,bd)"},
        },
        [](MExpression& e) { e.productsOverCommonDenominator(); });
}

// --- Factors into powers ------------------------------------------------------------------------

TEST(MExpressionPowersInProducts, FactorsJoinThePowerOfTheirBase)
{
    // Built by hand so that 3x^3 is one term beside x^n. The power takes x^3 out of that term, its
    // exponent becomes n+3, and the coefficient 3 stays behind as a factor.
    auto e = own(node(ExpressionProduct, {node(ExpressionPower, {var('x'), var('n')}), term("3xxx")}));
    e->combinePowersInProducts(MExpression::CommandSimplify);
    EXPECT_EQ(shape(*e), "prod(pow(x,sum(n,3)),3)");

    // A bare base counts as a first power, and a number counts when it is a power of the base: 8 =
    // 2^3 makes 2^x*8 into 2^(x+3). Exponents that add to 0 drop the factor, except for base 0,
    // where 0^(-2) is a division by zero and the result has to be illegal.
    expectRows(
        {
            {"(x+1)*(x+1)^2", "pow(sum(x,1),3)"},
            {"x^2*y*x^(-2)", "y"},
            {"2^x*8", "pow(2,sum(x,3))"},
            {"sin(x)^a*sin(x)^b", "pow(sin(x),sum(a,b))"},
            {"0^2*0^(-2)", "ERR"},
            {"x*y", "prod(x,y)"},
        },
        [](MExpression& e) { e.absorbFactorsIntoPowers(MExpression::CommandSimplify); });
}

TEST(MExpressionRepeatedFactors, RepeatedFactorsBecomePowers)
{
    // Numbers are taken apart by the base: 8 is 2^3, so 2*8 becomes 2^4, and 14x gives one 7 to
    // the other 7 and keeps 2x. Repeated factors need not be neighbours; the power stands at the
    // place of the first.
    expectRows(
        {
            {"x*x", "pow(x,2)"},
            {"2*8", "pow(2,4)"},
            {"abs(x)*abs(x)", "pow(x,2)"},
            {"sin(x)*sin(x)", "pow(sin(x),2)"},
            {"(x+1)*(x+1)^2", "pow(sum(x,1),3)"},
            {"(x+1)^a*(x+1)^b", "pow(sum(x,1),sum(a,b))"},
            {"y*sin(x)*y", "prod(pow(y,2),sin(x))"},
            // A decimal or a base below 1 divides nothing, and a base's
            // number divides no decimal coefficient, real or imaginary.
            {"0.5*4", "prod(0.5,4)"},
            {"7*1.5x", "prod(7,1.5x)"},
            {"7*1.5i", "prod(7,1.5i)"},
            {"7*14x", "prod(pow(7,2),2x)"},
            {"-2*4", "prod(-2,4)"},
            {"x*y*1", "prod(x,y)"},
        },
        [](MExpression& e) { e.collectRepeatedFactors(); });

    // The variable is counted inside the term too: x·3x^2 holds x three times, and the coefficient
    // 3 follows as its own factor.
    auto monomial = own(node(ExpressionProduct, {var('x'), term("3xx")}));
    monomial->collectRepeatedFactors();
    EXPECT_EQ(shape(*monomial), "prod(pow(x,3),3)");
}

TEST(MExpressionRepeatedFactors, ExponentCommandSimplifiesMergedExponents)
{
    // With or without a sub command the merged exponent must come out as 5, not stay as the sum of
    // 2 and 3.
    MSimplifyOptions options;
    options.subCommand = MExpression::CommandSimplify;
    MExpression e("(x+1)^2*(x+1)^3");
    e.collectRepeatedFactors(&options);
    EXPECT_EQ(shape(e), "pow(sum(x,1),5)");

    MExpression tidied("(x+1)^2*(x+1)^3");
    tidied.collectRepeatedFactors();
    EXPECT_EQ(shape(tidied), "pow(sum(x,1),5)");
}

// --- Arrangement of products ----------------------------------------------------------------------

TEST(MExpressionArrangeProducts, NumericPartsCombineAndFractionsLead)
{
    // For display, -1 stays a separate leading factor while 3·x·2 becomes 6x, and a number is
    // drawn into a fraction but a variable is not: 3x*(2/5) becomes 6/5 times x. The long row
    // fixes the order: quotient, term, root, sum, logarithm.
    expectRows(
        {
            {"-1*3*x*2", "prod(-1,6x)"},
            {"2*(1/3)*(5/7)", "quot(10,21)"},
            {"3x*(2/5)", "prod(quot(6,5),x)"},
            {"3ix*(2/5)", "prod(quot(6,5),ix)"},
            {"(2/3)*((9x)/(4y))", "quot(3x,2y)"},
            {"x*sqrt(x)*(x+1)*ln(x)*(1/x)", "prod(quot(1,x),x,root(2,x),sum(x,1),log(e,x))"},
            {"6/4", "quot(3,2)"},
            {"sin(2*(3/4))", "sin(quot(3,2))"},
            {"-1*x", "prod(-1,x)"},
        },
        [](MExpression& e) { e.arrangeProducts(); });

    expectRows({{"2x*3y*sin(x)", "prod(6xy,sin(x))"}, {"2x*3y*sin(x)", "prod(6xy,sin(x))"}},
               [](MExpression& e) { e.arrangeProducts(true); });
}

TEST(MExpressionArrangeProducts, ConstantStepsOneByOne)
{
    // The answer and the tree go into one string, so a single comparison checks both; "1 " in
    // front stands for true and "0 " for false.
    auto run = [](const char* text, bool (MExpression::*step)()) {
        MExpression e(text);
        const bool changed = (e.*step)();
        return std::to_string(changed) + " " + shape(e);
    };
    EXPECT_EQ(run("-1*3*x*2", &MExpression::mergeConstantFactors), "1 prod(-1,6x)");
    EXPECT_EQ(run("-1*x", &MExpression::mergeConstantFactors), "0 prod(-1,x)");
    EXPECT_EQ(run("(1/3)*x*(5/7)", &MExpression::mergeNumericFractions), "1 prod(quot(5,21),x)");
    EXPECT_EQ(run("2*(5/21)", &MExpression::constantIntoFraction), "1 quot(10,21)");
    // Just the number moves into the numerator, 3·4 = 12, even though the denominator is x; the
    // factor y stays outside.
    EXPECT_EQ(run("(3/x)*y*4", &MExpression::constantIntoFraction), "1 prod(quot(12,x),y)");
    // 2·9x over 3·4y is 18x over 12y, and the common 6 cancels to 3x over 2y.
    EXPECT_EQ(run("(2/3)*((9x)/(4y))", &MExpression::crossCancelFractions), "1 quot(3x,2y)");
    // With a third quotient in the product the step declines, although its first two are the pair
    // that cancelled just above.
    EXPECT_EQ(run("(2/3)*((9x)/(4y))*(1/5)", &MExpression::crossCancelFractions),
              "0 prod(quot(2,3),quot(9x,4y),quot(1,5))");
}

TEST(MExpressionArrangeProducts, FactorOrder)
{
    auto run = [](const char* text, bool (MExpression::*step)()) {
        MExpression e(text);
        const bool answer = (e.*step)();
        return std::to_string(answer) + " " + shape(e);
    };
    // Both groups keep their inner order: 1/y before 2/w, and x before z.
    EXPECT_EQ(run("x*(1/y)*z*(2/w)", &MExpression::quotientFactorsFirst), "1 prod(quot(1,y),quot(2,w),x,z)");
    EXPECT_EQ(run("sin(x)*2*y", &MExpression::termFactorFirst), "1 prod(2,sin(x),y)");
    // A term that already leads needs no move, and the answer is 0.
    EXPECT_EQ(run("2*sin(x)", &MExpression::termFactorFirst), "0 prod(2,sin(x))");
    EXPECT_EQ(run("ln(x)*(x+1)*sqrt(x)*y", &MExpression::rootsSumsLogsLast), "1 prod(y,root(2,x),sum(x,1),log(e,x))");
    EXPECT_EQ(run("x+1", &MExpression::rootsSumsLogsLast), "0 sum(x,1)");

    MExpression roots("x*sqrt(2)*(y+1)*sqrt(3)");
    roots.kindFactorsFirst(ExpressionRoot);
    EXPECT_EQ(shape(roots), "prod(root(2,2),root(2,3),x,sum(y,1))");

    // A summand counts as holding x even when x sits inside a product, as in y*x. The summands 2
    // and 3 move ahead, and both groups keep their order.
    MExpression summands("x+2+y*x+3");
    summands.variableTermsLast('x');
    EXPECT_EQ(shape(summands), "sum(2,3,x,prod(y,x))");
}

// --- Through the simplification pass ---------------------------------------------------------------

TEST(MExpressionSimplifyProducts, ProductRowsOfThePass)
{
    // The pass ends in other forms than the single steps: -1*3*x*2 becomes the one term -6x, with
    // no separate -1, and the squared x from two bars is written as a term instead of a power.
    expectRows(
        {
            {"(x+1)(x+2)", "sum(xx,3x,2)"},
            {"2*(3/x)", "quot(6,x)"},
            {"(1/x)(1/y)", "quot(1,xy)"},
            {"abs(x)*abs(x)*abs(x)", "prod(xx,abs(x))"},
            {"abs(x)*abs(x)", "xx"},
            {"sqrt(x)*sqrt(y)", "root(2,xy)"},
            {"-1*3*x*2", "-6x"},
            {"sin(x)*3", "prod(3,sin(x))"},
        },
        [](MExpression& e) { e.simplifyNode(); });
}

TEST(MExpressionSimplifyProducts, StandardCommandGathersRepeatedFactorsLast)
{
    // x^n and x^3 join as x^(n+3) with the coefficient 3 in front. Different sums such as
    // (x+1)(x+2) are still multiplied out, and 3x*(2/5) becomes a single quotient, unlike in the
    // arrangement for display.
    expectRows(
        {
            {"x^n*3x^3", "prod(3,pow(x,sum(n,3)))"},
            {"sin(x)*sin(x)*2", "prod(2,pow(sin(x),2))"},
            {"(x+1)(x+2)", "sum(xx,3x,2)"},
            {"3x*(2/5)", "quot(6x,5)"},
        },
        [](MExpression& e) { e.applyCommand(MExpression::CommandSimplify); });
}

// Cancelling equal powers factor by factor leaves 1s among the factors;
// the normal form drops them instead of gathering them into 1^2.
TEST(MExpressionSimplifyProducts, NormalFormDropsTheOnesOfCancelledPowers)
{
    // In the second row sin(x)^3 over sin(x)^2 leaves one sin(x) above and t alone below. In the
    // last row 1/sin(x)^2 cancels from both sides, so cos(x)^2 over 2 remains.
    expectRows(
        {
            {"(c*sin(x)^2)/(2*sin(x)^2)", "quot(c,2)"},
            {"(c*sin(x)^3)/(sin(x)^2*t)", "quot(prod(c,sin(x)),t)"},
            {"(c*(a+1)^2)/((a+1)^2*t)", "quot(c,t)"},
            {"(cos(x)/sin(x))^2/(2*(1/sin(x))^2)", "quot(pow(cos(x),2),2)"},
        },
        [](MExpression& e) { e.applyCommand(MExpression::CommandNormalForm); });
}

// Gathering comes after the pass has collected like summands: summands it
// makes alike (12·4^f beside 4^(f+1)) are collected then, and a second run
// of the command finds nothing left to do.
TEST(MExpressionSimplifyProducts, SummandsMadeAlikeByGatheringAreCollected)
{
    struct Row
    {
        const char* input;
        int command;
        const char* expected;
    };
    // 12·4^f + 4·4^f = 16·4^f = 4^(f+2). The two commands order the exponent's summands
    // differently, so the expected shapes differ as well.
    const Row rows[] = {
        {"12(4^f) + 4^(f+1)", MExpression::CommandSimplify, "pow(4,sum(2,f))"},
        {"12(4^f) + 4^(f+1)", MExpression::CommandNormalForm, "pow(4,sum(f,2))"},
        {"-12(4^(3f)) - 4^(3f+1)", MExpression::CommandSimplify, "prod(-1,pow(4,sum(3f,2)))"},
        {"x*(12(4^f) + 4^(f+1))", MExpression::CommandNormalForm, "prod(x,pow(4,sum(f,2)))"},
        // A one-element matrix to a power is multiplied out entry by entry,
        // each product simplified in turn.
        {"[[x4^f/c-f]]^6", MExpression::CommandSimplify, "matrix"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.input << " under " << row.command);
        MExpression e(row.input);
        e.applyCommand(row.command);
        EXPECT_EQ(shape(e), row.expected);
        // The second run works on a copy so that both results can be compared. It compares typedOf
        // because the shape of the matrix row says no more than "matrix".
        MExpression again(e);
        again.applyCommand(row.command);
        EXPECT_EQ(typedOf(again), typedOf(e));
    }
}
