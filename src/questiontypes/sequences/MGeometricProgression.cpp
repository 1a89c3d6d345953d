/*
 * Draws geometric progressions, computes their terms and infinite sums, writes their formulas, and
 * varies them slightly. The state is just the first term and the ratio; the randomize methods set
 * both, perturb changes one or both, and the const methods derive everything else from them. The
 * expression engine computes in doubles, so results that come out as decimals are computed a
 * second time as exact fractions of 128-bit integers and rewritten with just the digits they need.
 * The drawing methods return false when their bounded attempts run out, and the fields may then be
 * only partly set.
 */
#include "questiontypes/sequences/MGeometricProgression.h"

#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "questiontypes/sequences/MArithmeticProgression.h"

#include <QByteArray>

#include <array>
#include <cmath>

namespace geometricprogression {

constexpr const char* kTermSeparator = ",  ";

// The number returned by randomOfThree is switched on directly, so the values have to stay 0, 1
// and 2. The switches handle FormFractionalRatio in their default branch.
enum ProgressionForm : int {
    FormIntegers = 0,
    FormDecimalFirstTerm = 1, // sequences: integer ratio; series: decimal ratio
    FormFractionalRatio = 2,
};

// Copies both operands for the new node, so the caller's expressions stay as they are.
MExpression power(const MExpression& base, const MExpression& exponent)
{
    return MExpression(ExpressionPower, new MExpression(base), new MExpression(exponent));
}

MExpression quotient(const MExpression& numerator, const MExpression& denominator)
{
    return MExpression(ExpressionQuotient, new MExpression(numerator), new MExpression(denominator));
}

// k / d with 1 <= k < d and d from 2 to maxDenominator; one draw each.
MExpression properFraction(int maxDenominator)
{
    // The denominator comes first because it bounds the numerator: 2 leaves only 1/2. The fraction
    // is not reduced here, so 2/4 can come out.
    const int d = randomIntInRange(2, maxDenominator, false);
    const int k = randomIntInRange(1, d - 1, false);
    return quotient(MExpression(k), MExpression(d));
}

// An int64_t holds powers up to 10^18, so places must not exceed 18; zero places give 1.
int64_t powerOfTen(int places)
{
    int64_t value = 1;
    for (int i = 0; i < places; ++i)
        value *= 10;
    return value;
}

// The number as an exact fraction numerator / 10^places.
bool scaledInteger(const MExpression& value, int places, __int128& scaled)
{
    // The limit of 1e15 keeps the scaled value below 2^53, where a double still holds every
    // integer. With 3 places 0.125 becomes 125; with 2 places it would round to 13, and 0.13 is
    // too far from 0.125, so the result is false.
    double x = 0.0;
    if (!value.evaluate(&x) || !std::isfinite(x) || std::fabs(x) * double(powerOfTen(places)) > 1e15)
        return false;
    scaled = __int128(std::llround(x * double(powerOfTen(places))));
    // The places must hold the whole value, not a rounding of it.
    return std::fabs(double(scaled) / double(powerOfTen(places)) - x) <= 1e-9 * std::max(1.0, std::fabs(x));
}

// The result is never negative. With one argument 0 it is the other's absolute value, and with
// both 0 it is 0, so callers test it before dividing.
__int128 gcd128(__int128 a, __int128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The decimal places of numerator / denominator when it terminates; -1
// when it does not.
int terminatingPlaces(__int128 numerator, __int128 denominator)
{
    // Reducing first matters: 3/6 ends after one place, but its unreduced denominator would leave
    // a factor 3 and look endless. The denominator must not be 0, as the loop dividing by 2 would
    // then never finish; settleExact checks this before calling.
    const __int128 common = gcd128(numerator, denominator);
    if (common != 0)
        denominator /= common;
    if (denominator < 0)
        denominator = -denominator;
    int twos = 0;
    int fives = 0;
    while (denominator % 2 == 0) {
        denominator /= 2;
        ++twos;
    }
    while (denominator % 5 == 0) {
        denominator /= 5;
        ++fives;
    }
    // Each decimal place supplies one factor 2 and one factor 5, so the larger count decides: 40
    // is 2·2·2·5, and 1/40 = 0.025 needs three places.
    return denominator == 1 ? std::max(twos, fives) : -1;
}

// The exact value of a plain number, a fraction or a quotient of two
// integers, as numerator / denominator (denominator positive).
bool exactRational(const MExpression& value, __int128& numerator, __int128& denominator)
{
    // Works down through nested quotients and multiplies crosswise: (1/2) / (3/4) gives 4/6, which
    // is reduced below to 2/3.
    if (value.kind() == ExpressionQuotient && value.childCount() == 2) {
        __int128 topNumerator = 0, topDenominator = 1, bottomNumerator = 0, bottomDenominator = 1;
        if (!exactRational(*value.child(0), topNumerator, topDenominator)
            || !exactRational(*value.child(1), bottomNumerator, bottomDenominator) || bottomNumerator == 0)
            return false;
        numerator = topNumerator * bottomDenominator;
        denominator = topDenominator * bottomNumerator;
    } else {
        // Integers and decimals take this way, so 0.75 is read as 75/100 and leaves as 3/4.
        // Fractions report -1 places and go on to the next case.
        const int places = MGeometricProgression::plainNumberPlaces(value);
        if (places >= 0) {
            denominator = powerOfTen(places);
            if (!scaledInteger(value, places, numerator))
                return false;
        } else if (value.kind() == ExpressionTerm && value.term().hasNoVariables(0, 0) && !value.term().isImaginary()
                   && (value.term().coefficient().kind() == MNumber::Fraction
                       || value.term().coefficient().kind() == MNumber::Mixed)) {
            numerator = int(value.term().coefficient().numeratorNumber());
            denominator = int(value.term().coefficient().denominatorNumber());
        } else {
            return false;
        }
    }
    // Moves the sign to the numerator, so that 3/-4 becomes -3/4 and the denominator is positive
    // as promised.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Lowest terms keep the products formed by callers small. Zero comes out as 0/1, since
    // gcd128(0, 100) is 100.
    const __int128 common = gcd128(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    return denominator != 0;
}

} // namespace geometricprogression

namespace gp = geometricprogression;

// Expects value to hold already what the engine made of numerator / denominator, and only improves
// how it is written. The operands are passed in because the rounded decimal alone no longer shows
// the exact quotient. If either has no exact rational value, or the divisor is 0, value stays
// untouched.
void MGeometricProgression::settleQuotient(MExpression& value, const MExpression& numerator,
                                           const MExpression& denominator, bool fractionWhenEndless)
{
    __int128 topNumerator = 0, topDenominator = 1, bottomNumerator = 0, bottomDenominator = 1;
    if (!gp::exactRational(numerator, topNumerator, topDenominator)
        || !gp::exactRational(denominator, bottomNumerator, bottomDenominator) || bottomNumerator == 0)
        return;
    settleExact(value, topNumerator * bottomDenominator, topDenominator * bottomNumerator, fractionWhenEndless);
}

// Changes only a plain decimal; integers and fractions from the engine are already exact and are
// left alone. For 3/8 the denominator has three factors 2, so the value is rewritten to three
// places as 0.375.
void MGeometricProgression::settleExact(MExpression& value, __int128 numerator, __int128 denominator,
                                        bool fractionWhenEndless)
{
    if (denominator == 0 || value.kind() != ExpressionTerm
        || value.term().coefficient().kind() != MNumber::Decimal || !value.term().hasNoVariables(0, 0))
        return;
    const int places = gp::terminatingPlaces(numerator, denominator);
    if (places >= 0 && places <= kMaxSettledPlaces) {
        settleDecimal(value, places);
        return;
    }
    // Without this flag an endless or overlong decimal is left as the engine wrote it, which
    // infiniteSum relies on.
    if (!fractionWhenEndless)
        return;
    // A value that does not end as a decimal (a decimal first term times a
    // ratio of thirds) is written as the fraction it is.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // A first term of 0.5 with ratio 1/3 has the second term 1/6; it arrives as 0.1666... and is
    // replaced by the fraction.
    const __int128 common = gp::gcd128(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    // The largest 32-bit int. The fraction is built from ints, so larger parts would be cut off by
    // the casts; such a value stays a decimal.
    constexpr __int128 kLargest = 2147483647;
    if (numerator > kLargest || numerator < -kLargest || denominator > kLargest)
        return;
    value = gp::quotient(MExpression(int(numerator)), MExpression(int(denominator)));
    value.simplify(MExpression::CommandSimplify);
}

// Gives 0 for an integer, the digits after the point for a decimal, and -1 for everything else,
// such as fractions, variables and imaginary numbers. settleDecimal takes -1 as a sign to do
// nothing.
int MGeometricProgression::plainNumberPlaces(const MExpression& value)
{
    if (value.kind() != ExpressionTerm || !value.term().hasNoVariables(0, 0) || value.term().isImaginary())
        return -1;
    const MNumber& number = value.term().coefficient();
    if (number.kind() == MNumber::Decimal) {
        // Written in exponent form (1e-07) its places are not counted.
        if (number.decimalText().findChar('e') >= 0)
            return -1;
        return number.decimalPlaces();
    }
    return value.isInteger() ? 0 : -1;
}

// Rounds to the given places, so the caller must know that the true value ends within them;
// otherwise digits are lost.
void MGeometricProgression::settleDecimal(MExpression& value, int places)
{
    if (places < 0 || places > kMaxSettledPlaces || value.kind() != ExpressionTerm
        || value.term().coefficient().kind() != MNumber::Decimal || !value.term().hasNoVariables(0, 0))
        return;
    double x = 0.0;
    // Scaling, rounding and scaling back removes the noise of double arithmetic:
    // 0.30000000000000004 with one place becomes 3, then 0.3. Up to 1e15 the rounded number is an
    // exact integer in a double.
    const double scale = double(gp::powerOfTen(places));
    if (!value.evaluate(&x) || !std::isfinite(x) || std::fabs(x) * scale > 1e15)
        return;
    // Read back from its own digits, the number is the double the typed text
    // reader makes of them, so that the writer needs no more digits.
    const QByteArray digits = QByteArray::number(double(std::llround(x * scale)) / scale, 'f', places);
    value = MExpression(digits.constData());
    value.simplify(MExpression::CommandSimplify);
}

void MGeometricProgression::simplifyFields()
{
    m_firstTerm.simplify(MExpression::CommandSimplify);
    m_ratio.simplify(MExpression::CommandSimplify);
}

// Reads m_ratio, so the ratio must be drawn before this is called. The three ways have chances of
// 20, 40 and 40 percent, because the second test is reached only when the first fails.
void MGeometricProgression::drawFirstTermOverRatio(int low, int high, int highestPowerTerm)
{
    if (percentChance(20)) {
        randomNumberExpression(m_firstTerm, low, high, RandomFraction, true, 0, 0, 0);
    } else if (percentChance(50)) {
        m_firstTerm = MExpression(randomIntInRange(low, high, true));
    } else {
        // c / r^m: the (m + 1)-th term is the integer c.
        const int c = randomIntInRange(low, highestPowerTerm, true);
        const int m = randomIntInRange(2, 5, false);
        // With ratio 1/2, c = 3 and m = 2 the first term is 3 / (1/4) = 12, and the sequence runs
        // 12, 6, 3. Callers may negate the ratio afterwards, as this changes only signs.
        m_firstTerm = gp::quotient(MExpression(c), gp::power(m_ratio, MExpression(m)));
    }
}

bool MGeometricProgression::randomize(bool integersOnly)
{
    // The form is drawn even when integersOnly then overrules it, so both settings use up this
    // draw.
    int form = randomOfThree(60, 13);
    if (integersOnly)
        form = gp::FormIntegers;
    switch (form) {
    case gp::FormIntegers:
        m_firstTerm = MExpression(randomIntInRange(-4, 4, true));
        m_ratio = MExpression(randomIntInRange(2, 6, false));
        break;
    case gp::FormDecimalFirstTerm: {
        // Ratios of 2, 4 and 5 have only divisors that give ending decimals. Since d divides r,
        // the second term is whole again: 3/4 = 0.75 times 4 is 3.
        const int r = pickWeighted3(1, 1, 1, 2, 4, 5);
        m_ratio = MExpression(r);
        bool drawn = false;
        for (int attempt = 0; attempt < kMaxDrawAttempts && !drawn; ++attempt) {
            const int b = randomIntInRange(-5, 5, true);
            const int d = randomDivisor(r, false);
            m_firstTerm = MExpression(double(b) / double(d));
            m_firstTerm.simplify(MExpression::CommandSimplify);
            // A whole first term is drawn again, for example b = 4 over d = 2, because this form
            // is meant to show a decimal.
            drawn = !m_firstTerm.isInteger();
        }
        if (!drawn)
            return false;
        break;
    }
    default:
        // Either choice lies strictly between 0 and 1, so the terms shrink in size; the sign is
        // decided after the switch.
        m_ratio = percentChance(50) ? gp::quotient(MExpression(1), MExpression(randomIntInRange(2, 6, false)))
                                    : gp::properFraction(6);
        drawFirstTermOverRatio(-5, 5, 5);
        break;
    }
    if (percentChance(40))
        m_ratio = -m_ratio;
    simplifyFields();
    return true;
}

bool MGeometricProgression::randomizeForSeries(bool integersOnly, bool infinite, bool convergent,
                                               bool fixedDecimals)
{
    int form = randomOfThree(60, 13);
    if (integersOnly)
        form = gp::FormIntegers;
    const bool mustConverge = infinite && convergent;
    // A whole ratio of 2 or more cannot converge, so a convergent infinite series overrules
    // integersOnly and uses a decimal or fractional ratio below 1 in size.
    if (mustConverge)
        form = pickWeighted2(1, 2, gp::FormDecimalFirstTerm, gp::FormFractionalRatio);

    switch (form) {
    case gp::FormIntegers:
        m_firstTerm = MExpression(randomIntInRange(1, 4, true));
        m_ratio = MExpression(randomIntInRange(2, 4, false));
        break;
    case gp::FormDecimalFirstTerm: {
        if (mustConverge || percentChance(50)) {
            // The ratios of the fixed lists are given as text, so they enter with exactly these
            // digits. The convergent list brings its own negative entry and gets no further sign
            // change.
            if (fixedDecimals) {
                static const std::array<const char*, 6> kConvergent = {"0.2", "0.5", "0.6", "0.8", "0.9", "-0.6"};
                m_ratio = MExpression(kConvergent[size_t(randomIntInRange(1, 6, false) - 1)]);
            } else {
                m_ratio = MExpression(double(randomIntInRange(1, 9, false)) / 10.0);
                if (percentChance(40))
                    m_ratio = -m_ratio;
            }
        } else {
            static const std::array<const char*, 5> kDivergent = {"1.1", "1.5", "2.1", "1.6", "2.5"};
            m_ratio = MExpression(kDivergent[size_t(randomIntInRange(1, 5, false) - 1)]);
            if (percentChance(40))
                m_ratio = -m_ratio;
        }
        randomNumberExpression(m_firstTerm, 0, 10, RandomDecimal, true, 1, 0, 1);
        if (percentChance(40))
            m_firstTerm = -m_firstTerm;
        // Leaves from inside the switch because this form has already chosen both signs; the sign
        // changes after the switch would be applied on top.
        simplifyFields();
        return m_firstTerm.isValid();
    }
    default:
        if (mustConverge || percentChance(50)) {
            m_ratio = percentChance(50) ? gp::quotient(MExpression(1), MExpression(randomIntInRange(2, 5, false)))
                                        : gp::properFraction(5);
        } else {
            // 3/2, 4/3, 5/2, 5/3 or 5/4.
            bool drawn = false;
            for (int attempt = 0; attempt < kMaxDrawAttempts && !drawn; ++attempt) {
                // Of the pairs possible here only 4/2 is whole, and it is the one drawn again.
                const int e = randomIntInRange(3, 5, false);
                const int d = randomIntInRange(2, e - 1, false);
                if (e % d != 0) {
                    m_ratio = gp::quotient(MExpression(e), MExpression(d));
                    drawn = true;
                }
            }
            if (!drawn)
                return false;
        }
        drawFirstTermOverRatio(1, 6, 5);
        break;
    }
    if (percentChance(40))
        m_ratio = -m_ratio;
    if (percentChance(40))
        m_firstTerm = -m_firstTerm;
    simplifyFields();
    return true;
}

// Terms count from 1. The engine's result is kept unless it is a decimal that can be settled:
// first term 3 and ratio 0.2 give the fourth term 3 · 8/1000 = 3/125, written as 0.024.
MExpression MGeometricProgression::nthTerm(int n) const
{
    MExpression term = m_firstTerm * gp::power(m_ratio, MExpression(n - 1));
    term.simplify(MExpression::CommandSimplify);
    __int128 firstNumerator = 0, firstDenominator = 1, ratioNumerator = 0, ratioDenominator = 1;
    if (n < 1 || !gp::exactRational(m_firstTerm, firstNumerator, firstDenominator)
        || !gp::exactRational(m_ratio, ratioNumerator, ratioDenominator))
        return term;
    // a1 · r^(n - 1) exactly, while it fits.
    __int128 numerator = firstNumerator;
    __int128 denominator = firstDenominator;
    // Checked after each multiplication. A product of at most 2^100 leaves 27 bits free in a
    // signed 128-bit integer, so a ratio part below 2^27 cannot overflow it in the next step. Past
    // the limit the engine's own result is returned.
    constexpr __int128 kLimit = __int128(1) << 100;
    for (int i = 1; i < n; ++i) {
        numerator *= ratioNumerator;
        denominator *= ratioDenominator;
        if (numerator > kLimit || numerator < -kLimit || denominator > kLimit)
            return term;
    }
    settleExact(term, numerator, denominator);
    return term;
}

// Both ends are included and separators stand only between terms; a start beyond the end gives an
// empty list.
MMathList MGeometricProgression::termList(int start, int end) const
{
    MMathList list;
    for (int i = start; i <= end; ++i) {
        if (i > start)
            list.append(MMathObject(gp::kTermSeparator));
        list.append(MMathObject(nthTerm(i)));
    }
    return list;
}

MMathList MGeometricProgression::firstFourTerms() const
{
    MMathList list = termList(1, 4);
    list.append(MMathObject(", ..."));
    return list;
}

MMathList MGeometricProgression::nthTermEquation(int k, char letter) const
{
    return MArithmeticProgression::subscriptedEquation(k, nthTerm(k), letter);
}

MEquation MGeometricProgression::explicitFormula() const
{
    return MEquation(MArithmeticProgression::subscriptedSymbol("n"), powerTimesFirstTerm("n - 1"));
}

// The exponent is text that becomes an expression, so the caller chooses the index letter. First
// term 3 and ratio 2 give 3 · 2^(n - 1).
MExpression MGeometricProgression::powerTimesFirstTerm(const char* exponent) const
{
    // A first term of 1 is not written: r^(n - 1) alone.
    const MExpression power = gp::power(m_ratio, MExpression(exponent));
    return m_firstTerm == expressionOne ? power : m_firstTerm * power;
}

// True relates term n + 1 to term n, false term n to term n - 1; both state the same rule.
MEquation MGeometricProgression::recursiveEquation(bool form) const
{
    const MExpression left = MArithmeticProgression::subscriptedSymbol(form ? "n + 1" : "n");
    const MExpression previous = MArithmeticProgression::subscriptedSymbol(form ? "n" : "n - 1");
    return MEquation(left, previous * m_ratio);
}

MMathList MGeometricProgression::recursiveFormula(bool form) const
{
    // The second line gives the first term, without which the recursive rule would not fix the
    // sequence.
    auto lines = new MVerticalList;
    lines->appendItemLine(MMathObject(recursiveEquation(form)));
    lines->appendItemLine(MMathObject(MEquation(MArithmeticProgression::subscriptedSymbol(1), m_firstTerm)));
    // The holder takes the list over.
    return MMathList(MMathObject(lines));
}

// An upper bound of 0 or less stands for infinity. The exponent is the index minus 1 whatever the
// lower bound, so a sum from 3 starts with the third term, not the first.
MSummation MGeometricProgression::summation(int lower, int upper, char letter) const
{
    const char name[2] = {letter, 0};
    const MExpression index(name);
    // Built in the index letter itself, so that it reads k - 1, not 1k - 1.
    const char exponent[6] = {letter, ' ', '-', ' ', '1', 0};
    const MExpression body = powerTimesFirstTerm(exponent);
    MSummation sum;
    sum.set(MEquation(index, MExpression(lower)), upper > 0 ? MExpression(upper) : MExpression("infinity"), body);
    return sum;
}

// Uses first / (1 - r), where first is the term at start: for 3 and ratio 0.5 the sum is 6 from
// the first term and 3 from the second. A ratio of size 1 or more has no sum and gives false.
bool MGeometricProgression::infiniteSum(MExpression& out, int start) const
{
    double ratio = 0.0;
    if (start < 1 || !m_ratio.evaluate(&ratio) || !std::isfinite(ratio) || std::fabs(ratio) >= 1.0)
        return false;
    const MExpression first = nthTerm(start);
    MExpression sum = gp::quotient(first, MExpression(1) - m_ratio);
    sum.simplify(MExpression::CommandSimplify);
    // A sum that does not end as a decimal stays as the engine wrote it, a
    // long decimal that the series type refuses.
    settleQuotient(sum, first, simplified(MExpression(1) - m_ratio), false);
    // Written only on success, so a caller's expression survives a false result.
    out = sum;
    return true;
}

// Both fields are simplified first, so that the hash does not depend on an unsimplified form. The
// factor makes swapped values of first term and ratio count differently, and unsigned arithmetic
// lets the product wrap without undefined behaviour.
int32_t MGeometricProgression::hashValue() const
{
    const uint32_t first = simplified(m_firstTerm).hashValue();
    const uint32_t ratio = simplified(m_ratio).hashValue();
    return static_cast<int32_t>(first * 30000u + ratio);
}

// Turns the progression into a near relative by one random change: both signs, the ratio, a shift
// by one term, or a whole-number step of the first term. The values from before are kept, because
// settling needs the operands after the fields have been overwritten.
bool MGeometricProgression::perturb()
{
    double ratio = 0.0;
    double first = 0.0;
    const bool ratioKnown = m_ratio.evaluate(&ratio);
    const bool firstKnown = m_firstTerm.evaluate(&first);
    const MExpression firstBefore = m_firstTerm;
    const MExpression ratioBefore = m_ratio;
    const MExpression minusOne(-1);
    // Flipping both signs leaves every even-numbered term as it was: -2, -6, -18 becomes 2, -6,
    // 18. Two positive values are left out, since the flip would make both negative.
    if (percentChance(30) && ratioKnown && firstKnown && (ratio < 0 || first < 0)) {
        m_firstTerm = -m_firstTerm;
        m_ratio = -m_ratio;
        simplifyFields();
        // Dividing by -1 states the negation as a quotient, the shape settleQuotient can compute
        // exactly.
        settleQuotient(m_firstTerm, firstBefore, minusOne);
        settleQuotient(m_ratio, ratioBefore, minusOne);
        return true;
    }
    if (percentChance(50)) {
        if (percentChance(30)) {
            // The reciprocal moves the ratio across 1 in size, so 2/3 becomes 3/2 and a convergent
            // series turns divergent.
            m_ratio = gp::quotient(MExpression(1), m_ratio);
            m_ratio.simplify(MExpression::CommandSimplify);
            settleQuotient(m_ratio, MExpression(1), ratioBefore);
            return true;
        } else {
            // The new ratio keeps the old one's kind: a whole ratio gets a whole one from 2 to 5,
            // any other a proper fraction.
            if (m_ratio.isInteger())
                m_ratio = MExpression(randomIntInRange(2, 5, false));
            else
                m_ratio = gp::properFraction(5);
            if (percentChance(40))
                m_ratio = -m_ratio;
        }
        m_ratio.simplify(MExpression::CommandSimplify);
        return true;
    }
    if (percentChance(50)) {
        // Shifts the sequence by one place while the ratio stays: 2, 6, 18 becomes 6, 18, 54, or
        // 2/3, 2, 6.
        const bool times = percentChance(50);
        if (times)
            m_firstTerm *= m_ratio;
        else
            m_firstTerm /= m_ratio;
        m_firstTerm.simplify(MExpression::CommandSimplify);
        // settleQuotient can only divide, so multiplying by the ratio is passed as dividing by its
        // reciprocal.
        settleQuotient(m_firstTerm, firstBefore, times ? gp::quotient(MExpression(1), m_ratio) : m_ratio);
        return true;
    }
    // Taken before the loop, because after an addition the decimal may carry extra digits from
    // double arithmetic. For a fraction it is -1 and settling is skipped.
    const int places = plainNumberPlaces(m_firstTerm);
    for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
        m_firstTerm += MExpression(randomIntInRange(-1, 1, true));
        m_firstTerm.simplify(MExpression::CommandSimplify);
        // Moved by a whole number, a decimal keeps its places.
        settleDecimal(m_firstTerm, places);
        // A first term of 0 would make every term 0. From 1 a step of -1 lands there, and the next
        // attempt moves on from 0 rather than from the old value.
        if (m_firstTerm != expressionZero)
            return true;
    }
    return false;
}

// Estimates the size of term n in doubles without building it: first term 3 and ratio 4 give 3 ·
// 256 = 768 for n = 5. Numbers that cannot be read count as too large, a term equal to the limit
// does not, and an n below 1 is treated as the first term.
bool MGeometricProgression::termTooLarge(double limit, int n) const
{
    double first = 0.0;
    double ratio = 0.0;
    if (!m_firstTerm.largestNumber(first) || !m_ratio.largestNumber(ratio))
        return true;
    return std::fabs(first) * std::pow(std::fabs(ratio), std::max(0, n - 1)) > limit;
}
