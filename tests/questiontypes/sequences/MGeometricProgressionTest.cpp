/*
 * Checks geometric progressions, given as a first term and a ratio, from the random draws through
 * terms, formulas and sums to hashing and perturbation. Draw tests read the fields as doubles and
 * sort them into the permitted forms; the others set the fields with progressionFrom and compare
 * with values worked out by hand. Values are compared with near, while typedOf and hasBinaryNoise
 * examine the written number, because a result can be close enough in value and still show a long
 * tail of digits.
 */
#include "questiontypes/sequences/MGeometricProgression.h"

#include "math/values/MMathObject.h"
#include "SequenceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace sequencetest;

// Both fields stay as parsed, so "4/2" reaches the progression unsimplified and "x" gives a ratio
// without a numeric value.
MGeometricProgression progressionFrom(const char* first, const char* ratio)
{
    MGeometricProgression p;
    p.m_firstTerm = MExpression(first);
    p.m_ratio = MExpression(ratio);
    return p;
}

// Taking the expression by value gives typedText a copy to work on, so constant terms can be
// passed and the caller's expression is not touched.
CString typedOf(MExpression e)
{
    CString text;
    return e.typedText(text);
}

// Binary noise shows as a long run of 0s or 9s in the written number.
bool hasBinaryNoise(const CString& text)
{
    // Seven equal digits in a row are the sign: 37.00000000000001 is caught, 0.003125 is not. A
    // true value such as 10000000 would be caught as well, so the cases must avoid such numbers.
    const QString s = text.toQString();
    return s.contains(QLatin1String("0000000")) || s.contains(QLatin1String("9999999"));
}

} // namespace

TEST(MGeometricProgressionTest, SequenceDrawsStayInTheirForms)
{
    for (bool integersOnly : {true, false}) {
        std::set<int> forms;
        forSeeds(1500, [&](int) {
            MGeometricProgression p;
            ASSERT_TRUE(p.randomize(integersOnly));
            const double a1 = definedValue(p.m_firstTerm);
            const double r = definedValue(p.m_ratio);
            ASSERT_NE(a1, 0.0);
            // The order of the branches matters. Both fields whole is form 0, a whole ratio with a
            // fractional start is form 1, and the rest must have a ratio below 1 in size, form 2.
            if (p.m_firstTerm.isInteger() && p.m_ratio.isInteger()) {
                forms.insert(0);
                EXPECT_GE(std::fabs(a1), 1);
                EXPECT_LE(std::fabs(a1), 5);
                EXPECT_GE(std::fabs(r), 2);
                EXPECT_LE(std::fabs(r), 6);
            } else if (p.m_ratio.isInteger()) {
                // A fractional first term with 2, 4 or 5 as ratio: a later term is whole.
                forms.insert(1);
                EXPECT_TRUE(std::set<double>({2, 4, 5}).count(std::fabs(r))) << r;
                EXPECT_NE(a1, std::round(a1));
                // The third term is a1 times the ratio squared, so a start of 1/4 with ratio 2
                // gives 1. This keeps the denominators small enough to vanish by then.
                EXPECT_TRUE(p.nthTerm(3).isInteger()) << textOf(p.nthTerm(3)).data();
            } else {
                forms.insert(2);
                EXPECT_LT(std::fabs(r), 1.0);
            }
            if (integersOnly) {
                EXPECT_TRUE(p.m_firstTerm.isInteger());
                EXPECT_LE(std::fabs(a1), 4);
                EXPECT_TRUE(p.m_ratio.isInteger());
            }
        });
        // Collecting the forms shows that each one is really drawn, since the checks in a branch
        // that is not reached would pass unnoticed.
        EXPECT_EQ(forms.size(), integersOnly ? 1u : 3u);
    }
}

TEST(MGeometricProgressionTest, SeriesDrawsThatMustConvergeNeverReachOne)
{
    struct Case
    {
        bool infinite, convergent, fixedDecimals;
    };
    // The first argument of randomizeForSeries asks for integers only in every case. Only infinite
    // together with convergent overrides it, because a whole ratio other than 0 cannot be below 1
    // in size.
    for (const Case c : {Case{true, true, false}, Case{true, true, true}, Case{true, false, false},
                         Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.infinite << c.convergent << c.fixedDecimals);
        int convergent = 0;
        int integerRatios = 0;
        forSeeds(800, [&](int) {
            MGeometricProgression p;
            ASSERT_TRUE(p.randomizeForSeries(true, c.infinite, c.convergent, c.fixedDecimals));
            const double r = definedValue(p.m_ratio);
            ASSERT_NE(definedValue(p.m_firstTerm), 0.0);
            EXPECT_NE(std::fabs(r), 1.0);
            convergent += std::fabs(r) < 1 ? 1 : 0;
            integerRatios += p.m_ratio.isInteger() ? 1 : 0;
            // The list applies to decimal ratios alone; a fraction may still be drawn with
            // fixedDecimals set. The lookup is by exact double, so a ratio with rounding error
            // would not be found.
            if (c.fixedDecimals && p.m_ratio.isDecimalConstant()) {
                static const std::set<double> kListed = {0.2, 0.5, 0.6, 0.8, 0.9, -0.6};
                EXPECT_TRUE(kListed.count(r)) << r;
            }
        });
        if (c.infinite && c.convergent) {
            EXPECT_EQ(convergent, 800);
            EXPECT_EQ(integerRatios, 0);
        } else {
            // Integers only forces the integer form, whose ratios diverge.
            EXPECT_EQ(integerRatios, 800);
            EXPECT_EQ(convergent, 0);
        }
    }
}

TEST(MGeometricProgressionTest, TermsFormulasAndSums)
{
    const MGeometricProgression p = progressionFrom("6", "1/2");
    // Here 6 * (1/2)^3 = 3/4, and the text comparison also requires the fraction to be reduced.
    EXPECT_EQ(textOf(p.nthTerm(4)), textOf(MExpression("3/4")));
    const MMathList five = p.termList(5, 7);
    EXPECT_EQ(five.itemCount(), 5); // three terms, two separators
    EXPECT_EQ(p.termList(3, 2).itemCount(), 0);
    EXPECT_TRUE(p.firstFourTerms().typedText().toQString().endsWith(QLatin1String(", ...")));

    const MExpression formula = p.explicitFormula().right;
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(near(definedValue(formula, n), definedValue(p.nthTerm(n)))) << n;

    MExpression sum;
    // The second argument is the index where the sum starts. From 1 it is 6 / (1 - 1/2) = 12; from
    // 3 the first addend is 1.5, so the sum is 3.
    ASSERT_TRUE(p.infiniteSum(sum, 1));
    EXPECT_EQ(textOf(sum), textOf(MExpression(12)));
    ASSERT_TRUE(p.infiniteSum(sum, 3));
    EXPECT_TRUE(near(definedValue(sum), 3.0));
    // A ratio of size 1 or more, or one without a value, has no finite sum. The call must return
    // false and leave the output as it was, which the preset 7 reveals.
    for (const char* ratio : {"1", "-1", "1.5", "x"}) {
        MExpression untouched("7");
        EXPECT_FALSE(progressionFrom("6", ratio).infiniteSum(untouched, 1)) << ratio;
        EXPECT_EQ(textOf(untouched), textOf(MExpression(7)));
    }
    MExpression zeroStart("7");
    // An index below 1 is refused even though this ratio converges.
    EXPECT_FALSE(p.infiniteSum(zeroStart, 0));

    // The sigma body written in the index letter, to infinity for upper < 1.
    for (int upper : {0, -1, 5}) {
        MSummation sigma = p.summation(1, upper, 'k');
        const QString text = sigma.typedText().toQString();
        EXPECT_TRUE(text.contains(QLatin1String("k - 1"))) << text.toStdString();
        // The search is case-sensitive, so the capitals of INFINITY do not count as a leftover n.
        EXPECT_FALSE(text.contains(QLatin1String("n"))) << text.toStdString();
        EXPECT_EQ(text.contains(QLatin1String("INFINITY")), upper < 1) << text.toStdString();
    }
}

TEST(MGeometricProgressionTest, DecimalTermsAndSumsCarryNoBinaryNoise)
{
    struct Case
    {
        const char* first;
        const char* ratio;
        int n;
        double value;
    };
    // The values are exact decimal products, for example 3.7 * 0.81 = 2.997 and 0.2 * 3125 = 625.
    // The last two of whole value check that decimals may cancel completely.
    const Case cases[] = {
        {"3.7", "0.9", 3, 2.997},     {"0.3", "-0.6", 4, -0.0648}, {"2.1", "1.1", 5, 3.07461},
        {"0.2", "5", 6, 625},         {"-0.75", "4", 4, -48},      {"9.9", "0.8", 4, 5.0688},
    };
    for (const Case& c : cases) {
        const MExpression term = progressionFrom(c.first, c.ratio).nthTerm(c.n);
        EXPECT_FALSE(hasBinaryNoise(typedOf(term))) << c.first << " " << c.ratio << " " << typedOf(term).data();
        EXPECT_TRUE(near(definedValue(term), c.value)) << typedOf(term).data();
    }
    // Sums to infinity: 3.7 / 0.1 is 37, not 37.00000000000001.
    MExpression sum;
    ASSERT_TRUE(progressionFrom("3.7", "0.9").infiniteSum(sum, 1));
    EXPECT_EQ(typedOf(sum), CString("37"));
    ASSERT_TRUE(progressionFrom("0.3", "0.7").infiniteSum(sum, 1));
    EXPECT_EQ(typedOf(sum), CString("1"));
    // A sum that does not end as a decimal is not cut short.
    ASSERT_TRUE(progressionFrom("0.1", "0.3").infiniteSum(sum, 1));
    EXPECT_FALSE(hasBinaryNoise(typedOf(sum))) << typedOf(sum).data();
    // The sum is 0.1 / 0.7 = 1/7, whose decimal does not end. The tight margin would expose a
    // result rounded to a few places.
    EXPECT_NEAR(definedValue(sum), 1.0 / 7.0, 1e-12);
    // Terms of a decimal first term and a fractional ratio (wrong choices
    // make them): ended decimals, or the fraction when they do not end.
    const MGeometricProgression mixed = progressionFrom("0.4", "1/2");
    // The value 0.4 / 128 ends after six places and is written as a decimal, while 0.4 / 3 does
    // not end and has to become 2/15.
    EXPECT_EQ(typedOf(mixed.nthTerm(8)), CString("0.003125"));
    const MExpression third = progressionFrom("0.4", "1/3").nthTerm(2);
    EXPECT_EQ(textOf(third), textOf(MExpression("2/15"))) << typedOf(third).data();
    // A first term too small for the places the writer counts keeps its value.
    MGeometricProgression tiny = progressionFrom("0.2", "1/5");
    // Six divisions by 5 bring the start to 0.2 / 5^6, and the third term divides by 25 more,
    // which gives 0.2 / 5^8 = 0.000000512. Rounding to too few places would turn it into 0.
    for (int i = 0; i < 6; ++i)
        tiny.m_firstTerm = simplified(tiny.m_firstTerm / MExpression(5));
    EXPECT_TRUE(near(definedValue(tiny.nthTerm(3)), 0.2 / std::pow(5.0, 8))) << typedOf(tiny.nthTerm(3)).data();
}

TEST(MGeometricProgressionTest, SizeTestCountsTheLargestWrittenNumbers)
{
    struct Case
    {
        const char* first;
        const char* ratio;
        int n;
        bool tooLarge;
    };
    // With n = 8 the ratio is raised to the seventh power: 4 * 6^7 = 1119744 passes the limit, 4 *
    // 5^7 = 312500 does not. Signs do not matter. For fractions the written parts count and not
    // the value, as 3 * (2/3)^12 is about 0.02 and still too large.
    const Case cases[] = {
        {"4", "6", 8, true},   {"-4", "-6", 8, true}, {"4", "5", 8, false},
        {"3", "2/3", 8, false}, {"3", "2/3", 13, true}, {"1/7", "2", 20, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressionFrom(c.first, c.ratio).termTooLarge(1000000, c.n), c.tooLarge)
            << c.first << " " << c.ratio << " " << c.n;
}

TEST(MGeometricProgressionTest, PerturbationMakesOtherSequencesAndNeverAZeroFirstTerm)
{
    int changed = 0;
    int flipped = 0;
    forSeeds(600, [&](int) {
        MGeometricProgression p = progressionFrom("-3", "2");
        const int32_t before = p.hashValue();
        ASSERT_TRUE(p.perturb());
        ASSERT_NE(definedValue(p.m_firstTerm), 0.0);
        ASSERT_NE(definedValue(p.m_ratio), 0.0);
        changed += p.hashValue() != before ? 1 : 0;
        // This counts the perturbation that negates both fields at once, from -3 and 2 to 3 and
        // -2. It must turn up in more than 100 of the 600 runs.
        flipped += textOf(p.m_firstTerm) == textOf(MExpression(3)) && textOf(p.m_ratio) == textOf(MExpression(-2));
    });
    // Only a new integer ratio that happens to be 2 again leaves it as it was.
    EXPECT_GT(changed, 540);
    EXPECT_GT(flipped, 100);

    // From a1 = 1 the move by ±1 never stops at 0.
    forSeeds(300, [&](int) {
        // Starting beside 0 makes a step of -1 the critical one, and twenty steps in a row let the
        // first term come back to that place.
        MGeometricProgression p = progressionFrom("1", "3");
        for (int step = 0; step < 20; ++step) {
            ASSERT_TRUE(p.perturb());
            ASSERT_NE(definedValue(p.m_firstTerm), 0.0) << step;
        }
    });
}

TEST(MGeometricProgressionTest, HashSeparatesSequencesThatShareAField)
{
    // The pairs share one field, swap the two, or differ in a sign, so a hash that merely added
    // the fields or ignored their order or sign would merge some of them.
    const std::set<int32_t> hashes = {progressionFrom("2", "3").hashValue(), progressionFrom("3", "2").hashValue(),
                                      progressionFrom("2", "-3").hashValue(), progressionFrom("-2", "3").hashValue(),
                                      progressionFrom("2", "1/3").hashValue()};
    EXPECT_EQ(hashes.size(), 5u);
    // Written alike once simplified: the same hash.
    EXPECT_EQ(progressionFrom("4/2", "6/2").hashValue(), progressionFrom("2", "3").hashValue());
}
