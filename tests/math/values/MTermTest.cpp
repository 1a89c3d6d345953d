/*
 * Exercises terms through construction, normalising, arithmetic, queries, the layout cache and
 * archiving. Most tests are tables whose results are compared as text through show(), with the
 * state checked separately because text alone does not tell whether a term counts as normal.
 * Operations have to accept operands that are not normal without changing them. Several tests
 * therefore reach one result by two routes, such as a product and its in-place form, or repeated
 * and single division, and require both to agree.
 */
#include "math/values/MTerm.h"
#include "support/TermTestSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/Sha256.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>

namespace {

// --- Construction and normal form ---------------------------------------------------

TEST(TermTest, Constructors)
{
    // The state records what each constructor claims, not what it worked out: 2 with x^3 claims
    // normal form, 2 with i^1 or x^0 does not. The constructor from a symbol and an exponent turns
    // symbols it does not take, here 'i', '3' and 40, into a normal zero instead of failing.
    const struct
    {
        MTerm value;
        const char* text;
        int32_t state;
    } cases[] = {
        {MTerm(), "0", MTerm::NormalState},
        {MTerm(0), "0", MTerm::NormalState},
        {MTerm(-7), "-7", MTerm::NormalState},
        {MTerm(fraction(3, 6)), "3/6", MTerm::UnnormalizedState},
        {MTerm(MNumber(4)), "4", MTerm::NormalState},
        {MTerm(MNumber(2), MVariablePower('x', 3)), "2xxx", MTerm::NormalState},
        {MTerm(MNumber(2), MVariablePower('i', 1)), "2i", MTerm::UnnormalizedState},
        {MTerm(MNumber(2), MVariablePower('x', 0)), "2", MTerm::UnnormalizedState},
        {MTerm(MVariablePower('y', 2)), "yy", MTerm::UnnormalizedState},
        {MTerm('x', 2), "xx", MTerm::NormalState},
        // x^0 is 1: the empty text would read back as 0.
        {MTerm('x', 0), "1", MTerm::NormalState},
        {MTerm('i', 2), "0", MTerm::NormalState},
        {MTerm('3', 2), "0", MTerm::NormalState},
        {MTerm(SymbolCodeTheta, 2, -3), "-3THETA*THETA", MTerm::NormalState},
        {MTerm(40, 2, -3), "0", MTerm::NormalState},
        {MTerm("2x"), "2x", MTerm::UnnormalizedState},
        {MTerm("2 x"), "0", MTerm::NormalState},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(c.value), c.text);
        EXPECT_EQ(c.value.state(), c.state) << c.text;
        EXPECT_FALSE(c.value.layoutCached());
    }

    // Nothing is reduced on construction, so 3/6 is kept as given until normalize() divides both
    // parts by 3.
    MTerm half(fraction(3, 6));
    half.normalize();
    EXPECT_EQ(show(half), "1/2");
    EXPECT_TRUE(half.isNormal());
    MTerm zeroPower('x', 0);
    EXPECT_EQ(zeroPower.variables().count(), 1); // kept: the term claims normal form
}

TEST(TermTest, NormalizingFoldsPowersOfI)
{
    // Powers of i repeat every four: iii is -i, so "2iii" becomes -2i, and iiii is 1. A zero
    // coefficient removes all variables, so "0xy" ends as plain 0.
    const struct
    {
        const char* text;
        const char* normal;
        bool imaginary;
    } cases[] = {
        {"2iii", "-2i", true},
        {"iiii", "1", false},
        {"ii", "-1", false},
        {"3ix", "3ix", true},
        {"0xy", "0", false},
        {"pix", "ipx", true},
        {"ieee", "ieee", true},
        {"4.0", "4", false},
    };
    for (const auto& c : cases) {
        MTerm value;
        ASSERT_TRUE(value.parse(c.text)) << c.text;
        EXPECT_EQ(value.isImaginary(), c.imaginary) << c.text; // asked of a normal copy
        value.normalize();
        EXPECT_EQ(show(value), c.normal) << c.text;
        // After normalising, the imaginary unit is found in the coefficient and no longer in the
        // variable list, so code that looks for i in a normal term has to ask the coefficient.
        EXPECT_EQ(value.coefficient().isImaginary(), c.imaginary) << c.text;
        EXPECT_FALSE(value.variables().containsSymbol('i')) << c.text;
    }

    // A negative power of i stays a variable.
    MTerm inverse(MNumber(1), MVariablePower('i', -1));
    inverse.normalize();
    EXPECT_TRUE(inverse.variables().isSingle('i', -1));
    EXPECT_FALSE(inverse.coefficient().isImaginary());
}

// --- Arithmetic ---------------------------------------------------------------------

TEST(TermTest, Multiplication)
{
    // In 2i times 3i the two units give -1, so the product is the real number -6. In 0.5x times 4
    // the decimal comes out whole and is written as 2.
    const struct
    {
        const char* a;
        const char* b;
        const char* product;
    } cases[] = {
        {"2i", "3i", "-6"},
        {"3x", "0", "0"},
        {"0", "xy", "0"},
        {"2xy", "-yx", "-2xxyy"},
        {"x", "i", "ix"},
        {"0.5x", "4", "2x"},
    };
    for (const auto& c : cases) {
        const MTerm product = typed(c.a) * typed(c.b);
        EXPECT_EQ(show(product), c.product) << c.a << " * " << c.b;
        EXPECT_TRUE(product.isNormal());

        MTerm inPlace = typed(c.a);
        inPlace *= typed(c.b);
        EXPECT_EQ(show(inPlace), c.product) << c.a << " *= " << c.b;
        // A zero product must not keep variables: either the list is empty or the coefficient is
        // not zero.
        EXPECT_TRUE(inPlace.variables().isEmpty() || !inPlace.coefficient().isZero());
    }
    EXPECT_FALSE((typed("2i") * typed("3i")).isImaginary());
}

TEST(TermTest, AddingLikeTerms)
{
    // Adding like terms changes just the coefficient, except that a sum of zero drops the
    // variables too: 3xx and -3xx leave 0, not 0xx.
    MTerm sum = typed("3xx");
    EXPECT_TRUE(sum.addLikeTerm(typed("-3xx")));
    EXPECT_EQ(show(sum), "0");
    EXPECT_TRUE(sum.variables().isEmpty());

    MTerm refused = typed("3");
    // A real and an imaginary coefficient cannot be joined into one term here, so the call returns
    // false and leaves the target as it was.
    EXPECT_FALSE(refused.addLikeTerm(typed("2i")));
    EXPECT_EQ(show(refused), "3");

    MTerm fractions = typed("x");
    EXPECT_TRUE(fractions.addLikeTerm(MTerm(fraction(1, 2), MVariablePower('x', 1))));
    EXPECT_EQ(show(fractions), "3/2x");

    EXPECT_TRUE(typed("3xx").isLikeTerm(typed("-5xx")));
    EXPECT_FALSE(typed("3xx").isLikeTerm(typed("2ixx")));
    EXPECT_FALSE(typed("3xx").isLikeTerm(typed("3x")));
    // typed("ii") has already become the real number -1, so it is not like 2i although both were
    // typed with i alone.
    EXPECT_FALSE(typed("2i").isLikeTerm(typed("ii")));
}

TEST(TermTest, DivisibilityAndDivision)
{
    // Whole-number coefficients have to divide exactly, so 6 by 4 is refused. Decimals need not:
    // 0.5 by 0.2 gives 2.5. No exponent may fall below zero here, so x by xx is refused as well.
    const struct
    {
        const char* dividend;
        const char* divisor;
        bool divisible;
        const char* quotient;
    } cases[] = {
        {"6xx", "2x", true, "3x"},
        {"6xx", "-3xx", true, "-2"},
        {"6xx", "4x", false, nullptr},
        {"6xx", "xxx", false, nullptr},
        {"x", "xx", false, nullptr},
        {"0.5x", "0.2", true, "2.5x"},
        {"6", "6", true, "1"},
    };
    for (const auto& c : cases) {
        const MTerm dividend = typed(c.dividend);
        EXPECT_EQ(dividend.isDivisibleBy(typed(c.divisor)), c.divisible) << c.dividend << " / " << c.divisor;
        // The 99 is a marker: a refused division has to leave the quotient argument untouched.
        MTerm quotient(99);
        EXPECT_EQ(dividend.divide(typed(c.divisor), quotient), c.divisible);
        EXPECT_EQ(show(quotient), c.divisible ? c.quotient : "99") << c.dividend << " / " << c.divisor;
    }

    MTerm quotient;
    // tryDivide() accepts a fraction as coefficient, 6/4 becoming 3/2, but still refuses when the
    // divisor has the higher power of x.
    EXPECT_TRUE(typed("6xx").tryDivide(typed("4x"), quotient));
    EXPECT_EQ(show(quotient), "3/2x");
    EXPECT_FALSE(typed("6x").tryDivide(typed("4xx"), quotient));
    // Coefficients play no part in this query: 7xy is contained in xxy although 7 does not divide
    // 1.
    EXPECT_TRUE(typed("xxy").containsVariablesOf(typed("7xy")));
    EXPECT_FALSE(typed("xy").containsVariablesOf(typed("xz")));
}

// Division reads normal operands in place and normalises copies of the
// others: neither operand may change, whether or not it was normal, and a
// term divided by its base again and again comes down one power a time.
TEST(TermTest, DivisionLeavesOperandsAlone)
{
    // The rows pair normal terms from typed() with bare powers, which are not normal, on either
    // side and on both.
    const struct
    {
        MTerm dividend;
        MTerm divisor;
        const char* quotient;
    } cases[] = {
        {typed("6xxx"), typed("2x"), "3xx"},
        {MTerm(MVariablePower('x', 3)), typed("x"), "xx"},
        {typed("4xxy"), MTerm(MVariablePower('x', 2)), "4y"},
        {MTerm(MVariablePower('x', 3)), MTerm(MVariablePower('x', 1)), "xx"},
    };
    for (const auto& c : cases) {
        const MTerm dividend = c.dividend;
        const MTerm divisor = c.divisor;
        MTerm quotient(99);
        EXPECT_TRUE(dividend.divide(divisor, quotient)) << show(c.dividend) << " / " << show(c.divisor);
        EXPECT_EQ(show(quotient), c.quotient) << show(c.dividend) << " / " << show(c.divisor);
        EXPECT_TRUE(quotient.isNormal());
        // Variables and state are compared with the untouched table row, because a term normalised
        // in place could still show the same text.
        EXPECT_EQ(dividend.variables(), c.dividend.variables());
        EXPECT_EQ(dividend.state(), c.dividend.state());
        EXPECT_EQ(divisor.variables(), c.divisor.variables());
        EXPECT_EQ(divisor.state(), c.divisor.state());
    }

    MTerm power = typed("3xxxx");
    const MTerm base = typed("x");
    int divisions = 0;
    MTerm quotient;
    // 3xxxx loses one x per pass and stops at 3, which x does not divide. The bound of 10 ends the
    // loop should a division ever fail to lower the power.
    while (divisions < 10 && power.divide(base, quotient)) {
        power = std::move(quotient);
        ++divisions;
    }
    EXPECT_EQ(divisions, 4);
    EXPECT_EQ(show(power), "3");
    EXPECT_EQ(show(base), "x");
}

// Dividing by a term as often as it goes at once must leave what the single
// divisions in a row leave, wherever the coefficient, a subscript, a sign,
// i, a decimal or the limit stops them first.
TEST(TermTest, RepeatedDivisionMatchesSingleDivisions)
{
    // A bare power starts out unnormalised, so it is normalised here to enter the table as a
    // normal term, including those with negative exponents.
    const auto power = [](char symbol, int32_t exponent) {
        MTerm term(MVariablePower(symbol, exponent));
        term.normalize();
        return term;
    };
    // The coefficient can stop the count before the powers do: 8xxxxx by 2x goes 8, 4, 2, 1 and
    // ends after three divisions with xx left. Decimals go on: 0.5 divided three times by 0.2 is
    // 62.5. Dividing x^5 by x^-1 raises the exponent each time, so just the limit of 4 ends it. A
    // null quotient means that the result is compared with the single divisions alone.
    const struct
    {
        MTerm dividend;
        MTerm divisor;
        int limit;
        int divisions;
        const char* quotient;
    } cases[] = {
        {typed("3xxxxxxx"), typed("x"), 64, 7, "3"},
        {typed("3xxxxxxx"), typed("x"), 4, 4, "3xxx"},
        {typed("8xxxxx"), typed("2x"), 64, 3, "xx"},
        {typed("xxxxxyyyz"), typed("xxy"), 64, 2, "xyz"},
        {typed("-xxx"), typed("-x"), 64, 3, "1"},
        {typed("2ixxx"), typed("ix"), 64, 1, "2xx"},
        {typed("0.5xxx"), typed("x"), 64, 3, "0.5"},
        {typed("0.5xxx"), typed("0.2x"), 64, 3, "62.5"},
        {MTerm(fraction(3, 2), MVariablePower('x', 3)), typed("x"), 64, 0, "3/2xxx"},
        {typed("ax_[2]x_[2]x_[2]x_[3]"), typed("x_[2]"), 64, 3, "ax_3"},
        {typed("x_[2]x_[2]y"), typed("x_[3]"), 64, 0, nullptr},
        {typed("x_[2]xx"), typed("x"), 64, 2, "x_2"},
        {typed("x"), typed("y"), 64, 0, "x"},
        {power('x', 5), power('x', -1), 4, 4, nullptr},
        {power('x', -3), power('x', -1), 64, 0, nullptr},
        {power('x', -1), power('x', -1), 64, 1, "1"},
        {MTerm(MVariablePower('x', 3)), typed("x"), 64, 3, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << show(c.dividend) << " / " << show(c.divisor) << ", " << c.limit);
        // The plain loop of single divisions supplies the reference result, under the same limit
        // as the call being tested.
        MTerm single = c.dividend;
        MTerm quotient;
        int singleDivisions = 0;
        while (singleDivisions < c.limit && single.divide(c.divisor, quotient)) {
            single = std::move(quotient);
            ++singleDivisions;
        }
        MTerm repeated = c.dividend;
        EXPECT_EQ(repeated.divideRepeatedly(c.divisor, c.limit), c.divisions);
        EXPECT_EQ(singleDivisions, c.divisions);
        if (c.quotient) {
            EXPECT_EQ(show(repeated), c.quotient);
        }
        EXPECT_EQ(show(repeated), show(single));
        // Equal text is not enough: the number kind, the count of entries and both normal flags
        // have to match too, since later operations depend on them.
        EXPECT_EQ(repeated.coefficient().kind(), single.coefficient().kind());
        EXPECT_EQ(repeated.variables().entries().size(), single.variables().entries().size());
        EXPECT_EQ(repeated.isNormal(), single.isNormal());
        EXPECT_EQ(repeated.variables().isNormalized(), single.variables().isNormalized());
    }
}

// Normal terms are tested for divisibility where they stand; the same
// terms not yet normalised go through normalised copies. Both must agree,
// on exponents below zero, decimals, i and exponents too far apart.
TEST(TermTest, DivisibilityOfNormalTermsMatchesNormalisedCopies)
{
    // Dividing x^kHuge by x^-kHuge would need the exponent 4294967294, which does not fit 32 bits.
    // The answer must be a refusal, not a wrapped exponent.
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
    const auto power = [](int32_t exponent) {
        MTerm term(MVariablePower('x', exponent));
        term.normalize();
        return term;
    };
    // With negative exponents the difference decides: x^-1 by x^-3 leaves x^2 and is allowed,
    // while the reverse would leave x^-2 and is not.
    const struct
    {
        MTerm dividend;
        MTerm divisor;
        bool divisible;
    } cases[] = {
        {typed("12xxy"), typed("-4xy"), true},
        {typed("12xxy"), typed("5x"), false},
        {typed("3x"), typed("3y"), false},
        {typed("x"), typed("1"), true},
        {typed("1"), typed("x"), false},
        {power(-1), power(-3), true},
        {power(-3), power(-1), false},
        {typed("0.3xx"), typed("0.7x"), true},
        {typed("0.3x"), typed("0.7xy"), false},
        {typed("2ix"), typed("ix"), true},
        {typed("6ix"), typed("4x"), false},
        {power(kHuge), power(-kHuge), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << show(c.dividend) << " / " << show(c.divisor));
        ASSERT_TRUE(c.dividend.isNormal());
        ASSERT_TRUE(c.divisor.isNormal());
        EXPECT_EQ(c.dividend.isDivisibleBy(c.divisor), c.divisible);

        MTerm dividend = c.dividend;
        MTerm divisor = c.divisor;
        // Setting a coefficient to its own value leaves the term equal but takes away its normal
        // state, which sends the next query through a normalised copy.
        dividend.setCoefficient(dividend.coefficient());
        divisor.setCoefficient(divisor.coefficient());
        ASSERT_FALSE(dividend.isNormal());
        // Each side is made unnormal in turn while the other stays normal, so the mixed cases are
        // covered as well.
        EXPECT_EQ(dividend.isDivisibleBy(c.divisor), c.divisible);
        EXPECT_EQ(c.dividend.isDivisibleBy(divisor), c.divisible);
    }
}

TEST(TermTest, CommonFactors)
{
    // For fractions the factor takes the common factor of the numerators over the common multiple
    // of the denominators: 2/3 and 4/9 give 2/9. Each variable takes its lower exponent.
    const struct
    {
        MTerm a;
        MTerm b;
        const char* factor;
    } cases[] = {
        {typed("6xxy"), typed("-4xyyy"), "2xy"},
        {typed("-6xxy"), typed("-9xy"), "3xy"},
        {MTerm(fraction(2, 3), MVariablePower('x', 1)), MTerm(fraction(4, 9), MVariablePower('x', 2)), "2/9x"},
        {typed("5"), typed("7y"), "1"},
    };
    for (const auto& c : cases) {
        MTerm a = c.a;
        MTerm b = c.b;
        a.normalize();
        b.normalize();
        const MTerm factor = MTerm::greatestCommonFactor(a, b);
        EXPECT_EQ(show(factor), c.factor) << show(a) << ", " << show(b);
        // The factor is positive even when both terms are negative, as for -6xxy and -9xy.
        EXPECT_FALSE(factor.coefficient().isNegative());
    }

    MTerm a = typed("6xxxy");
    MTerm b = typed("4xyy");
    // Both arguments change: the common factor 2xy is divided out of each, leaving 3xx and 2y.
    a.cancelCommonFactor(b);
    EXPECT_EQ(show(a), "3xx");
    EXPECT_EQ(show(b), "2y");
}

TEST(TermTest, Comparison)
{
    EXPECT_EQ(typed("2xy"), typed("2yx"));
    // 4/2 reduces to 2, so this term equals 2x in value while its stored form differs.
    MTerm unnormal(fraction(4, 2));
    unnormal.setExponent('x', 1);
    EXPECT_FALSE(unnormal.isNormal());
    EXPECT_EQ(typed("2x"), unnormal);
    EXPECT_EQ(show(unnormal), "4/2x"); // comparing left it alone
    EXPECT_NE(typed("2x"), typed("2X"));
    EXPECT_NE(typed("2x"), typed("2ix"));
}

// --- Queries ---------------------------------------------------------------------

TEST(TermTest, Queries)
{
    // Complexity adds up the exponents but does not fall below 1: 3xxy gives 2 + 1 = 3, and a
    // plain 1 still gives 1.
    EXPECT_EQ(typed("1").complexity(), 1);
    EXPECT_EQ(typed("x").complexity(), 1);
    EXPECT_EQ(typed("3xxy").complexity(), 3);
    // A coefficient of 1 or -1 is not written in front of a variable or i and so counts no digits,
    // but "-1" on its own counts one.
    EXPECT_EQ(typed("-x").digitCount(), 0);
    EXPECT_EQ(typed("125x").digitCount(), 3);
    EXPECT_EQ(typed("-1").digitCount(), 1);
    EXPECT_EQ(typed("i").digitCount(), 0);
    EXPECT_EQ(typed("2.25").decimalPlaces(), 2);

    // The two flags let PI and e pass as constants. This term holds both, so setting one flag is
    // not enough.
    const MTerm constants = typed("2pi") * typed("e");
    EXPECT_TRUE(constants.hasNoVariables(1, 1));
    EXPECT_FALSE(constants.hasNoVariables(0, 0));
    EXPECT_FALSE(constants.hasNoVariables(1, 0));
    EXPECT_TRUE(typed("x").hasVariablesOrImaginary(0));
    // The flag decides whether an imaginary coefficient counts; a real variable counts without it.
    EXPECT_TRUE(typed("3i").hasVariablesOrImaginary(1));
    EXPECT_FALSE(typed("3i").hasVariablesOrImaginary(0));

    EXPECT_TRUE(typed("-4").equalsInteger(-4));
    EXPECT_FALSE(typed("-4x").equalsInteger(-4));
    EXPECT_TRUE(typed("7").isInteger());
    EXPECT_FALSE(typed("7i").isInteger());
    int value = 0;
    MTerm seven = typed("7");
    EXPECT_TRUE(seven.toInteger(value));
    EXPECT_EQ(value, 7);
    MTerm half(fraction(1, 2));
    EXPECT_FALSE(half.toInteger(value));

    // A positive coefficient with even powers cannot be negative for real x and y. In 4xy the odd
    // powers leave the sign open.
    MTerm square = typed("4xxyy");
    EXPECT_TRUE(square.isNonNegative());
    MTerm odd = typed("4xy");
    EXPECT_FALSE(odd.isNonNegative());
    MTerm negative = typed("-4xx");
    EXPECT_FALSE(negative.isNonNegative());

    EXPECT_TRUE(typed("3x").isRationalForm(0));
    EXPECT_FALSE(typed("3pi").isRationalForm(0));
    // The flag admits PI, but it does not admit i.
    EXPECT_TRUE(typed("3pi").isRationalForm(1));
    EXPECT_FALSE(typed("3i").isRationalForm(1));

    MTerm roots = typed("2xxx");
    // x^3 reaches the root index 3 and can give up a factor; x^2 does not.
    EXPECT_TRUE(roots.hasRootFactor(3));
    MTerm noRoot = typed("2xx");
    EXPECT_FALSE(noRoot.hasRootFactor(3));
    // The result is the larger of the highest exponent and the coefficient without its sign: 4
    // from x^4 against 2, then 12 against x^2.
    EXPECT_DOUBLE_EQ(typed("-2xxxxy").largestNumber(), 4.0);
    EXPECT_DOUBLE_EQ(typed("-12xxy").largestNumber(), 12.0);

    MTerm lead = typed("3xyyy");
    MVariablePower leading;
    // The highest exponent decides which variable leads, so y^3 comes before x although x stands
    // first in the list.
    EXPECT_TRUE(lead.leadingVariable(leading, 0));
    EXPECT_EQ(leading.symbol(), 'y');
    EXPECT_EQ(lead.firstSymbol(0), 'y');
    EXPECT_EQ(lead.exponentOf('y'), 3);
    EXPECT_EQ(lead.exponentOf('q'), 0);
    EXPECT_EQ(lead.symbolCodes(), QByteArray("xy"));
    EXPECT_FALSE(typed("5").leadingVariable(leading, 0));
}

TEST(TermTest, DerivedTerms)
{
    // The first flag of constantPart() leaves out PI and the second leaves out e: from 3PI*eexx,
    // flags 1 and 0 give 3ee. With both flags set, variablePart() keeps neither and just xx
    // remains.
    const MTerm value = typed("3pi") * typed("eexx");
    EXPECT_EQ(show(value.variablePart(0, 0)), "PI*eexx");
    EXPECT_EQ(show(value.variablePart(1, 1)), "xx");
    EXPECT_EQ(show(value.constantPart(0, 0)), "3PI*ee");
    EXPECT_EQ(show(value.constantPart(1, 0)), "3ee");
    EXPECT_EQ(show(value.constantPart(1, 1)), "3");

    MTerm root;
    // Each exponent is divided by the index, 4 and 2 becoming 2 and 1, and the coefficient 5 plays
    // no part. An exponent that does not divide evenly makes the call fail.
    EXPECT_TRUE(typed("5xxxxyy").variableRoot(2, root));
    EXPECT_EQ(show(root), "xxy");
    EXPECT_FALSE(typed("xxx").variableRoot(2, root));

    // With flag 0 every variable is returned with exponent 1; with flag 1 the exponents stay as
    // they are, here 3 for x.
    const auto entries = typed("xxxy").variableEntries(0);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].exponent(), 1);
    EXPECT_EQ(typed("xxxy").variableEntries(1)[0].exponent(), 3);
    EXPECT_TRUE(typed("4").variableEntries(1).empty());
}

TEST(TermTest, SmallChanges)
{
    MTerm value = typed("-3ix");
    // The sign and size go but the imaginary unit stays: -3i becomes i, not 1.
    value.setUnitCoefficient();
    EXPECT_EQ(show(value), "ix");
    value.negate();
    EXPECT_EQ(show(value), "-ix");
    // This removes more than the unit i: the variables go as well, so -ix ends as -1.
    value.keepRealCoefficient();
    EXPECT_EQ(show(value), "-1");
    EXPECT_FALSE(value.isNormal());

    value.setCoefficient(MNumber(5));
    EXPECT_FALSE(value.isNormal());
    EXPECT_TRUE(value.setExponent('y', 2));
    // There is no z to remove and exponent 0 adds none, so the call reports that nothing changed.
    EXPECT_FALSE(value.setExponent('z', 0));
    EXPECT_TRUE(value.removeSymbol('y'));
    // The returned false is not the new state, since the term counts as normal right afterwards.
    EXPECT_FALSE(value.setState(1));
    EXPECT_TRUE(value.isNormal());

    // A zero denominator gives the error number, and changing its sign must not turn it into an
    // ordinary value.
    MTerm error(fraction(1, 0));
    error.negate();
    EXPECT_EQ(error.coefficient().kind(), MNumber::Error);
}

TEST(TermTest, NumericValues)
{
    // Variable 0 means that no symbol is given a value, so any remaining variable makes the call
    // fail, while PI and e are replaced by their values. With x = 3, 2PI*xx gives 2 * 9 * PI. With
    // x = 4, x times x^-2 gives 0.25. An imaginary coefficient has no real value and is refused.
    const struct
    {
        MTerm value;
        int variable;
        double x;
        bool ok;
        double expected;
    } cases[] = {
        {typed("2pi") * typed("xx"), 'x', 3.0, true, 18 * std::numbers::pi},
        {typed("3y"), 'x', 3.0, false, 0},
        {typed("5ee"), 0, 0.0, true, 5 * std::exp(2.0)},
        {typed("2i"), 0, 0.0, false, 0},
        {typed("2i"), 'x', 1.0, false, 0},
        {MTerm(fraction(-3, 4)), 0, 0.0, true, -0.75},
        {typed("x") * MTerm(MNumber(1), MVariablePower('x', -2)), 'x', 4.0, true, 0.25},
        {typed("x"), 0, 0.0, false, 0},
    };
    for (const auto& c : cases) {
        MTerm value = c.value;
        // The start value -1 shows whether a failed call wrote to its output.
        double result = -1;
        EXPECT_EQ(value.numericValue(result, c.variable, c.x), c.ok) << show(c.value);
        if (c.ok) {
            EXPECT_NEAR(result, c.expected, 1e-12) << show(c.value);
        } else {
            EXPECT_EQ(result, -1) << show(c.value); // left untouched
        }
    }
}

TEST(TermTest, HashCombinesCoefficientAndExponents)
{
    const MTerm cases[] = {typed("3xxy"), typed("-0.4"), typed("x"), typed("0"), typed("1"), typed("4ipi")};
    for (const MTerm& value : cases) {
        // The expected hash is rebuilt from the hashes of the two parts, so a change to the
        // rotation or the modulus fails here even if equal terms still hash alike.
        const uint32_t expected = modPow(value.coefficient().hashValue(),
                                         int(rotateRight32(value.variables().hash(), 5)), 4294967291u);
        EXPECT_EQ(value.hash(), expected) << show(value);
    }
    // Symbols do not enter, exponents do, order does not.
    EXPECT_EQ(typed("3xxy").hash(), typed("3yyx").hash());
    // Here x^2 y and a^2 b share the exponents 2 and 1 and so the hash. A lookup by hash therefore
    // has to compare the terms as well.
    EXPECT_EQ(typed("3xxy").hash(), typed("3aab").hash());
    EXPECT_NE(typed("3xxy").hash(), typed("3xy").hash());
    EXPECT_NE(typed("3xxy").hash(), typed("2xxy").hash());
}

TEST(TermTest, ExponentsBeyond32BitsLeaveTheErrorNumber)
{
    // One more x would take the exponent past the 32-bit range. The product becomes the error
    // number without variables instead of carrying a wrapped exponent.
    const MTerm big(MNumber(2), MVariablePower('x', kIntMax));
    const MTerm product = big * typed("x");
    EXPECT_EQ(product.coefficient().kind(), MNumber::Error);
    EXPECT_TRUE(product.variables().isEmpty());

    MTerm inPlace = big;
    inPlace *= typed("3x");
    EXPECT_EQ(inPlace.coefficient().kind(), MNumber::Error);

    // Neither operand is normal here, so the overflow has to be noticed on this route too.
    const MTerm unnormal = MTerm(MVariablePower('x', kIntMax)) * MTerm(MVariablePower('x', kIntMax));
    EXPECT_EQ(unnormal.coefficient().kind(), MNumber::Error);
}

// --- Layout cache -------------------------------------------------------------------

TEST(TermTest, LayoutCacheRules)
{
    MTerm value = typed("3xxy");
    MExtent first;
    value.measure(first);
    EXPECT_TRUE(value.layoutCached());
    EXPECT_EQ(value.cachedExtent(), first);

    // Only the listed changes drop the cache.
    value.negate();
    value.setUnitCoefficient();
    // This adds z without dropping the cache, just as negate() and setUnitCoefficient() above keep
    // it although they change the term. A caller that needs a new measure after them has to call
    // invalidateLayout().
    value.setEntryExponent(MVariablePower('z', 1));
    value.setState(1);
    EXPECT_TRUE(value.layoutCached());
    // Exponent 0 takes out the z added above, and this setter does drop the cache.
    value.setExponent('z', 0);
    EXPECT_FALSE(value.layoutCached());

    // Each change gets a freshly measured term, so one that drops the cache cannot hide another
    // that does not. The parameter is a plain function pointer, so the lambdas passed in may not
    // capture anything.
    const auto dropsCache = [](void (*change)(MTerm&)) {
        MTerm measured = typed("3xxy");
        MExtent extent;
        measured.measure(extent);
        change(measured);
        return !measured.layoutCached();
    };
    EXPECT_TRUE(dropsCache([](MTerm& t) { t.invalidateLayout(); }));
    EXPECT_TRUE(dropsCache([](MTerm& t) { t.setCoefficient(MNumber(2)); }));
    EXPECT_TRUE(dropsCache([](MTerm& t) { t.keepRealCoefficient(); }));
    EXPECT_TRUE(dropsCache([](MTerm& t) { t *= typed("2"); }));
    EXPECT_TRUE(dropsCache([](MTerm& t) { t.removeSymbol('y'); }));
    EXPECT_TRUE(dropsCache([](MTerm& t) {
        MTerm other = typed("6x");
        t.cancelCommonFactor(other);
    }));
    // The term has no q, so nothing is removed and the measured layout stays valid.
    EXPECT_FALSE(dropsCache([](MTerm& t) { t.removeSymbol('q'); }));
}

// --- Constants ---------------------------------------------------------------------

TEST(TermTest, SharedConstants)
{
    EXPECT_TRUE(termZero.equalsInteger(0));
    EXPECT_TRUE(termOne.equalsInteger(1));
    EXPECT_TRUE(termMinusOne.equalsInteger(-1));
    EXPECT_TRUE(termI.coefficient().isI());
    // The variable list is empty for termI too, because i is held in the coefficient as in any
    // normal term.
    for (const MTerm* constant : {&termZero, &termOne, &termMinusOne, &termI}) {
        EXPECT_TRUE(constant->isNormal());
        EXPECT_TRUE(constant->variables().isEmpty());
    }
}

// --- Archive ------------------------------------------------------------------------

TEST(TermArchiveTest, GoldenRecordAndRoundTrips)
{
    // The coefficient's record, the list's, then the state.
    const MTerm value = typed("3xx");
    const QByteArray coefficient = storeToBytes([&](CArchive& ar) { ar << value.coefficient(); });
    const QByteArray expected = coefficient + bytesOf({
        0x9C, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
        0x01, 0x00, 0x00, 0x00, 'x', 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x28, 0x00, 0x00, 0x00,
    });
    EXPECT_BYTES_EQ(storeToBytes([&](CArchive& ar) { ar << value; }), expected);
    // The expected record above begins with whatever the coefficient writes for itself, so its
    // bytes are fixed here separately. Without this check a changed number record would go
    // unnoticed.
    EXPECT_BYTES_EQ(coefficient, bytesOf({0xEB, 0x03, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x03, 0, 0, 0}));

    MTerm subscripted(MNumber(-2), MVariablePower('T', 1, new MMathObject("max")));
    // The 3/6 term is not normal and has to come back that way, unreduced and with the same state.
    const MTerm cases[] = {value, MTerm(MNumber(-2, 5, 0, 1)), typed("0.125pi"), subscripted, MTerm(fraction(3, 6))};
    for (const MTerm& original : cases) {
        QByteArray bytes = storeToBytes([&](CArchive& ar) { ar << original; });
        CArchive ar(&bytes, CArchive::Load);
        MTerm copy;
        ar >> copy;
        // The text is compared as well as the term, because equality works on normal forms and
        // would accept 1/2 in place of 3/6.
        EXPECT_EQ(show(copy), show(original));
        EXPECT_EQ(copy.state(), original.state());
        EXPECT_EQ(copy, original);
        // A loaded term starts without a measured layout and has to be measured again before its
        // extent is used.
        EXPECT_FALSE(copy.layoutCached());
    }
}

} // namespace
