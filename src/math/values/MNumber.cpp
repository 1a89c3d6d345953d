/*
 * Exact and decimal arithmetic on a real or purely imaginary number held as an integer, a
 * fraction, a mixed number, a decimal or an error. A kind tag says which value fields count, and
 * the flag for i stands apart from them. Exact operations form wide numerators and denominators,
 * which setExactQuotient brings to lowest terms or turns into a decimal when 32 bits are too few;
 * reduce then settles the kind. Root splitting, cancelling and stepping through factor pairs build
 * on the same integers, while text, markup and archive code switch on the kind.
 */
#include "math/values/MNumber.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/Sha256.h"
#include "core/TextUtilities.h"
#include "math/values/MarkupHelpers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Initialised at compile time, so the initialisers of other static objects can use these constants
// whatever the order in which source files are set up.
constinit const MNumber numberI(1, 1);
constinit const MNumber numberZero(0);
constinit const MNumber numberOne(1);
constinit const MNumber numberMinusOne(-1);

namespace {

// Wide enough for products of two 32-bit values and for sums of such products, so exact arithmetic
// can reduce first and test the fit afterwards. The extension keyword keeps pedantic builds from
// warning about the type.
__extension__ typedef __int128 WideInt;

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The hash is a power of this base modulo the largest 32-bit prime; real and
// imaginary numbers of one value get different exponents.
constexpr unsigned kHashBase = 472891731u;
constexpr unsigned kHashModulus = 4294967291u;
constexpr uint32_t kHashBitsOffset = 10;
constexpr uint32_t kHashRealOffset = 165;
constexpr uint32_t kHashImaginaryOffset = 2979;

// Significant digits of a decimal: as shown; at most, for a decimal that
// typed text takes a value to stand for; enough for any double to read back.
constexpr int kShownDecimalDigits = 12;
constexpr int kMeantDecimalDigits = 15;
constexpr int kRoundTripDecimalDigits = 17;
// Units in the last place by which a value may miss the decimal it stands
// for.
constexpr double kNoiseUnits = 4;

bool fitsInt32(WideInt value)
{
    return value >= kInt32Min && value <= kInt32Max;
}

WideInt wideAbs(WideInt value)
{
    return value < 0 ? -value : value;
}

// Of the magnitudes; 0 only when both are 0.
WideInt wideGcd(WideInt a, WideInt b)
{
    // Euclid's algorithm on the magnitudes: for 12 and 18 the pair goes (12, 18), (18, 12), (12,
    // 6), (6, 0) and the result is 6. With one value 0 the other one's magnitude comes back.
    a = wideAbs(a);
    b = wideAbs(b);
    while (b != 0) {
        const WideInt rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// Digits of the decimal text, without the sign.
int digitCountOf(int64_t value)
{
    // Starts at 1 so that 0 counts as one digit. Division truncates toward zero, so negative
    // values need no special case: -120 goes to -12, -1, 0 and gives 3.
    int count = 1;
    for (int64_t rest = value / 10; rest != 0; rest /= 10)
        ++count;
    return count;
}

// The positive divisors of n > 0 in ascending order.
std::vector<int64_t> divisorsOf(int64_t n)
{
    std::vector<int64_t> small;
    std::vector<int64_t> large;
    // Trial division up to the square root finds each divisor together with its partner. For 12,
    // small becomes 1, 2, 3 and large 12, 6, 4; appending large in reverse keeps the order
    // ascending, which the binary searches in nextFactorPair rely on.
    for (int64_t d = 1; d * d <= n; ++d) {
        if (n % d != 0)
            continue;
        small.push_back(d);
        // In a square the root is its own partner and must enter once, as 6 does for 36.
        if (d != n / d)
            large.push_back(n / d);
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

// base^exponent, or limit + 1 as soon as the power passes limit (base >= 2).
int64_t powerUpTo(int64_t base, int exponent, int64_t limit)
{
    int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        // Tested before multiplying, so the product cannot overflow. For base 3, exponent 4 and
        // limit 50 the power reaches 27, which exceeds 50 / 3 = 16, and 51 is returned.
        if (power > limit / base)
            return limit + 1;
        power *= base;
    }
    return power;
}

// Takes every k^n out of value (n >= 1): value = inside * outside^n. A
// value below 2 stays inside as it is.
void splitIntegerRoot(int64_t value, int n, int64_t& outside, int64_t& inside)
{
    // Example for 72 and n = 2: k = 2 takes out 4 and leaves 18, k = 3 takes out 9 and leaves 2,
    // and k = 4 ends the search. The result is outside 6 and inside 2, as 72 = 2 * 36.
    outside = 1;
    inside = value;
    if (value < 2)
        return;
    if (n == 1) {
        // The loop would try every k up to the value to reach this.
        outside = value;
        inside = 1;
        return;
    }
    for (int64_t k = 2;; ++k) {
        // The limit is what is left inside, so the search shortens with each factor taken out.
        // Once k^n exceeds it, no larger k can divide it either.
        const int64_t power = powerUpTo(k, n, inside);
        if (power > inside)
            return;
        while (inside % power == 0) {
            inside /= power;
            outside *= k;
        }
    }
}

} // namespace

// --- Construction --------------------------------------------------------------

MNumber::MNumber(double value, int imaginary) : m_kind(Decimal), m_decimalValue(value), m_imaginary(imaginary != 0)
{
    // A decimal with a whole value becomes an integer at once: 3.0 is stored as the integer 3,
    // provided it fits 32 bits.
    normalize();
}

// Makes the number real as well: the flag for i does not survive the assignment. The fraction and
// decimal fields keep old contents, which the new kind ignores.
MNumber& MNumber::operator=(int value)
{
    m_kind = Integer;
    m_integerValue = value;
    m_imaginary = false;
    return *this;
}

MNumber MNumber::errorNumber()
{
    MNumber error;
    error.m_kind = Error;
    return error;
}

// Meaningful for the exact kinds alone: an integer n reads as n/1, but a decimal would yield
// whatever the fraction fields last held. Callers therefore check the kind or isExact first. The
// wide return type makes the products built from it wide too.
MNumber::WideInt MNumber::exactNumerator() const
{
    return m_kind == Integer ? m_integerValue : m_numerator;
}

MNumber::WideInt MNumber::exactDenominator() const
{
    return m_kind == Integer ? 1 : m_denominator;
}

// Sets the kind and value without normalising and leaves the flag for i alone; the arithmetic
// operators call reduce afterwards, which may turn a whole result back into an integer.
void MNumber::setDecimal(double value)
{
    m_kind = Decimal;
    m_decimalValue = value;
}

// Stores n/d as the simplest kind that holds it: an integer, a fraction or mixed number in lowest
// terms with a positive denominator, or a decimal. For 6 and -4 the signs move to give -6/4, the
// divisor 2 gives -3/2, and a fraction is stored. The denominator must not be 0. The flag for i
// stays as it was.
void MNumber::setExactQuotient(WideInt n, WideInt d, MNumberKind fractionKind)
{
    Q_ASSERT(d != 0);
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Cannot be 0, because d is not 0. For n = 0 it equals d, so the quotient becomes 0/1 and ends
    // as the integer 0.
    const WideInt divisor = wideGcd(n, d);
    n /= divisor;
    d /= divisor;
    if (!fitsInt32(n) || !fitsInt32(d)) {
        // No 32-bit fraction has this value; the decimal is the closest
        // number that does not lie about it.
        setDecimal(double(n) / double(d));
        return;
    }
    if (d == 1) {
        m_kind = Integer;
        m_integerValue = int32_t(n);
        return;
    }
    // A mixed number needs a value beyond 1 in magnitude: when Mixed is asked for, 7/3 stays mixed
    // but 2/3 becomes a plain fraction. Equal n and d have already left as the integer 1.
    m_kind = fractionKind == Mixed && wideAbs(n) > d ? Mixed : Fraction;
    m_numerator = int32_t(n);
    m_denominator = int32_t(d);
}

// --- Normal form ---------------------------------------------------------------

void MNumber::normalize()
{
    switch (m_kind) {
    case Decimal: {
        const double whole = std::trunc(m_decimalValue);
        // The range is tested before the cast, since converting a double that does not fit an
        // int32 is undefined. Infinities and NaN fail these tests and stay decimals.
        if (whole >= kInt32Min && whole <= kInt32Max && nearlyEqual(whole, m_decimalValue)) {
            m_kind = Integer;
            m_integerValue = int32_t(whole);
        }
        break;
    }
    case Mixed:
    case Fraction:
        if (m_kind == Mixed && magnitude(m_numerator) < magnitude(m_denominator))
            m_kind = Fraction;
        // Fractions with a whole value become integers here, as 6/3 becomes 2, while 4/6 is left
        // as written until reduce. The remainder is taken in 64 bits because the smallest int32
        // divided by -1 overflows in 32.
        if (int64_t(m_numerator) % m_denominator == 0)
            setExactQuotient(m_numerator, m_denominator, m_kind);
        break;
    case Integer:
    case Error:
        break;
    }
    // Zero has no imaginary form. Equality compares the flags first, so 0i would otherwise differ
    // from 0.
    if (m_kind == Integer && m_integerValue == 0)
        m_imaginary = false;
}

// Goes further than normalize by bringing fractions to lowest terms: 4/6 passes through normalize
// unchanged and becomes 2/3 here. Decimals and integers are finished after the first step.
void MNumber::reduce()
{
    normalize();
    if (m_kind == Fraction || m_kind == Mixed)
        setExactQuotient(m_numerator, m_denominator, m_kind);
}

// --- Arithmetic ----------------------------------------------------------------

MNumber MNumber::operator*(const MNumber& other) const
{
    // An error in either operand makes the result an error, so a failed step carries through a
    // longer calculation.
    if (m_kind == Error || other.m_kind == Error)
        return errorNumber();

    // i x i = -1
    const bool bothImaginary = m_imaginary && other.m_imaginary;
    // The product of two i's goes into the value as a sign, since the flag can express just one i:
    // 2i * 3i gives -6 with the flag off.
    const int sign = bothImaginary ? -1 : 1;
    MNumber product(*this);
    if (isExact() && other.isExact()) {
        // Asking for Fraction means mixed operands give an improper fraction: 1 1/2 times 3 is
        // stored as 9/2.
        product.setExactQuotient(sign * exactNumerator() * other.exactNumerator(),
                                 exactDenominator() * other.exactDenominator(), Fraction);
    } else if (m_kind == Decimal && other.m_kind == Decimal) {
        product.setDecimal(sign * m_decimalValue * other.m_decimalValue);
    } else if (m_kind == Decimal) {
        product.setDecimal(sign * (double(other.exactNumerator()) * m_decimalValue / double(other.exactDenominator())));
    } else {
        product.setDecimal(sign * (double(exactNumerator()) * other.m_decimalValue / double(exactDenominator())));
    }
    // One imaginary operand makes the product imaginary; with two, the sign has already taken up
    // both. The reduce that follows clears the flag again when the product is 0.
    product.m_imaginary = m_imaginary != other.m_imaginary;
    product.reduce();
    return product;
}

MNumber& MNumber::operator*=(const MNumber& other)
{
    *this = *this * other;
    return *this;
}

MNumber MNumber::operator/(const MNumber& other) const
{
    // Dividing by zero gives an error number instead of a floating-point infinity. A decimal
    // divisor that compares equal to 0 counts as zero here as well.
    if (m_kind == Error || other.m_kind == Error || other.isZero())
        return errorNumber();

    // 1/i = -i; i/i = 1.
    const int sign = !m_imaginary && other.m_imaginary ? -1 : 1;
    MNumber quotient(*this);
    if (isExact() && other.isExact()) {
        // Multiplies by the reciprocal. A negative divisor puts its sign into the denominator, and
        // setExactQuotient moves it up to the numerator. For 6 / 2i the sign is -1, the quotient
        // -3 and the flag set, giving -3i.
        quotient.setExactQuotient(sign * exactNumerator() * other.exactDenominator(),
                                  exactDenominator() * other.exactNumerator(), Fraction);
    } else if (m_kind == Decimal && other.m_kind == Decimal) {
        quotient.setDecimal(sign * (m_decimalValue / other.m_decimalValue));
    } else if (m_kind == Decimal) {
        quotient.setDecimal(sign * (m_decimalValue * double(other.exactDenominator()) / double(other.exactNumerator())));
    } else {
        quotient.setDecimal(sign * (double(exactNumerator()) / double(exactDenominator()) / other.m_decimalValue));
    }
    quotient.m_imaginary = m_imaginary != other.m_imaginary;
    quotient.reduce();
    return quotient;
}

// Returns a negated copy. Unlike negate, which flips the sign in place and keeps a fraction's
// terms as stored, it also reduces, so 4/6 gives -2/3.
MNumber MNumber::operator-() const
{
    MNumber negation(*this);
    switch (m_kind) {
    case Decimal:
    case Integer:
        negation.negate();
        break;
    case Fraction:
    case Mixed:
        // Passing the current kind lets a mixed number stay mixed.
        negation.setExactQuotient(-exactNumerator(), exactDenominator(), m_kind);
        negation.reduce();
        break;
    case Error:
        break;
    }
    return negation;
}

// Returns false and leaves out untouched when one operand is real, the other imaginary and neither
// is zero, because a single number cannot hold such a sum. When the flags are compatible, an error
// operand gives true with an error number in out.
bool MNumber::add(const MNumber& other, MNumber& out) const
{
    const bool thisZero = isZero();
    const bool otherZero = other.isZero();
    if (m_imaginary != other.m_imaginary && !thisZero && !otherZero)
        return false;
    if (m_kind == Error || other.m_kind == Error) {
        out = errorNumber();
        return true;
    }

    // The sum is built in a local copy because out may be this very number, as in operator+=. Both
    // operands must stay readable until the final assignment.
    MNumber sum(*this);
    if (isExact() && other.isExact()) {
        // Cross-multiplies: for 1/2 + 1/3 this forms (1 * 2 + 1 * 3) / (2 * 3) = 5/6.
        sum.setExactQuotient(other.exactNumerator() * exactDenominator() + exactNumerator() * other.exactDenominator(),
                             other.exactDenominator() * exactDenominator(), Fraction);
    } else {
        sum.setDecimal(static_cast<double>(*this) + static_cast<double>(other));
    }
    // Where the flags differ one operand is zero: the other one's flag holds
    // (3 + 0i is 3, not 3i).
    sum.m_imaginary = m_imaginary == other.m_imaginary ? m_imaginary : (thisZero ? other.m_imaginary : m_imaginary);
    sum.reduce();
    out = sum;
    return true;
}

// On false the number keeps its old value, so the caller must check the result to know whether
// anything was added.
bool MNumber::operator+=(const MNumber& other)
{
    return add(other, *this);
}

// Adds the negated operand, under the same rules as add. Subtracting the smallest int32 from -1
// passes through the decimal 2147483648, and the sum 2147483647 becomes an integer again in
// reduce.
bool MNumber::subtract(const MNumber& other, MNumber& out) const
{
    return add(-other, out);
}

// Changes the sign in place and returns false for an error number, which has none to change. The
// flag for i is kept, so 3i becomes -3i.
bool MNumber::negate()
{
    switch (m_kind) {
    case Decimal:
        m_decimalValue = -m_decimalValue;
        break;
    case Integer:
        // The smallest int32 has no positive counterpart in 32 bits; its negation is held as the
        // decimal 2147483648.
        if (m_integerValue == kInt32Min)
            setDecimal(-double(m_integerValue));
        else
            m_integerValue = -m_integerValue;
        break;
    case Fraction:
    case Mixed:
        // The same limit for a numerator. The wide quotient may still fit after cancelling, and
        // otherwise becomes a decimal.
        if (m_numerator == kInt32Min)
            setExactQuotient(-exactNumerator(), exactDenominator(), m_kind);
        else
            m_numerator = -m_numerator;
        break;
    case Error:
        return false;
    }
    return true;
}

// --- Queries -------------------------------------------------------------------

bool MNumber::operator==(const MNumber& other) const
{
    if (m_imaginary != other.m_imaginary)
        return false;
    // Two integers compare exactly. Every other pairing goes through doubles with a tolerance, so
    // 1/2 equals 0.5 whatever the kinds.
    if (m_kind == Integer && other.m_kind == Integer)
        return m_integerValue == other.m_integerValue;
    return nearlyEqual(static_cast<double>(*this), static_cast<double>(other));
}

// Orders by the real coefficient and ignores the flag for i, so 2i counts as less than 3. No
// tolerance is applied.
bool MNumber::operator<(const MNumber& other) const
{
    return static_cast<double>(*this) < static_cast<double>(other);
}

bool MNumber::operator>(const MNumber& other) const
{
    return static_cast<double>(*this) > static_cast<double>(other);
}

// Accepts values that are equal within the tolerance, so a result that rounding left just below
// the bound still passes.
bool MNumber::operator>=(const MNumber& other) const
{
    const double a = static_cast<double>(*this);
    const double b = static_cast<double>(other);
    return a > b || nearlyEqual(a, b);
}

MNumber::operator int() const
{
    switch (m_kind) {
    case Decimal:
        return truncateToInt(m_decimalValue);
    case Fraction:
    case Mixed:
        // Truncates toward zero, so -7/2 gives -3. The quotient is formed in 64 bits and clamped
        // because the smallest int32 over -1 would not fit an int.
        return int(std::clamp<int64_t>(int64_t(m_numerator) / m_denominator, kInt32Min, kInt32Max));
    case Integer:
        return m_integerValue;
    case Error:
        break;
    }
    return 1;
}

MNumber::operator double() const
{
    switch (m_kind) {
    case Decimal:
        return m_decimalValue;
    case Fraction:
    case Mixed:
        return double(m_numerator) / double(m_denominator);
    case Integer:
        return m_integerValue;
    case Error:
        break;
    }
    // An error number converts to 1, the same fallback value as in the int conversion.
    return 1.0;
}

// Reduces the number itself, even when the answer is false: 6/3 becomes the integer 2 and yields
// 2. An imaginary integer is refused, and out is written on success alone.
bool MNumber::toInteger(int& out)
{
    reduce();
    if (m_kind != Integer || m_imaginary)
        return false;
    out = m_integerValue;
    return true;
}

// Looks at the value and not the flag. An error number is not zero.
bool MNumber::isZero() const
{
    switch (m_kind) {
    case Decimal:
        return nearlyEqual(m_decimalValue, 0.0);
    case Fraction:
    case Mixed:
        return m_numerator == 0;
    case Integer:
        return m_integerValue == 0;
    case Error:
        break;
    }
    return false;
}

// An imaginary number has no sign in this sense, so -3i is not negative.
bool MNumber::isNegative() const
{
    return !m_imaginary && static_cast<double>(*this) < 0;
}

// With denominatorNumber this splits a number for building a fraction: -7/3 gives -7 and 3, while
// an integer or decimal is its own numerator over 1. The i is dropped in both branches.
MNumber MNumber::numeratorNumber() const
{
    if (m_kind == Fraction || m_kind == Mixed)
        return MNumber(m_numerator);
    MNumber real(*this);
    real.clearImaginary();
    return real;
}

MNumber MNumber::denominatorNumber() const
{
    if (m_kind == Fraction || m_kind == Mixed)
        return MNumber(m_denominator);
    return numberOne;
}

uint32_t MNumber::hashValue() const
{
    // Hashes the double value, so the kinds agree: 1/2 and 0.5 have the same bits and the same
    // hash. The flag then selects a different offset for 3 and 3i.
    const uint64_t bits = std::bit_cast<uint64_t>(static_cast<double>(*this));
    const uint32_t mixed = (uint32_t(bits) + kHashBitsOffset) ^ uint32_t(bits >> 32);
    const uint32_t exponent = mixed + (m_imaginary ? kHashImaginaryOffset : kHashRealOffset);
    return modPow(kHashBase, int(exponent), kHashModulus);
}

// --- Roots and factors -----------------------------------------------------------

namespace {

// Whether k^n (k >= 2, n >= 1) is at most `limit`, without overflow.
bool powerFitsIn(int64_t k, int n, int64_t limit)
{
    // The division test precedes each multiplication, so power stays within limit. For k = 3, n =
    // 2 and limit 9 it goes 1, 3, 9 and the answer is true.
    int64_t power = 1;
    for (int i = 0; i < n; ++i) {
        if (power > limit / k)
            return false;
        power *= k;
    }
    return true;
}

} // namespace

// Tells whether something can be taken out from under an n-th root. Kinds other than integers
// answer true without a search.
bool MNumber::hasRootFactor(int n) const
{
    if (m_kind != Integer)
        return true;
    const int64_t value = m_integerValue;
    // A negative real value can give up its sign: as i under a square root, as -1 under an odd
    // root.
    if (!m_imaginary && value < 0 && (n == 2 || n % 2 != 0))
        return true;
    if (n == 1)
        return value >= 2; // the loop below would reach k = value
    if (n >= 2) {
        // Some k^n divides the value exactly when some prime p^n does, so
        // each factor found is divided out in full: what is left bounds
        // the search, and no power is taken in floating point.
        int64_t rest = value;
        // For 50 and n = 2, k = 2 divides once and leaves 25, and k = 5 divides twice, giving
        // true. For 30, dividing out 2 and 3 leaves 5, and 4^2 no longer fits, giving false. Zero
        // and negative values fail the first fit test.
        for (int64_t k = 2; powerFitsIn(k, n, rest); ++k) {
            if (rest % k != 0)
                continue;
            int multiplicity = 0;
            for (; rest % k == 0; rest /= k)
                ++multiplicity;
            if (multiplicity >= n)
                return true;
        }
        return false;
    }
    // Reached for n below 1 and settled at k = 2. For n = 0 the power is 1, which divides any
    // value of 1 or more; for negative n it truncates to 0 and gives false.
    for (int k = 2;; ++k) {
        const double power = std::trunc(std::pow(double(k), double(n)));
        if (power <= 0 || power > double(value))
            return false;
        if (value % int64_t(power) == 0)
            return true;
    }
}

// Splits the value so that it equals inside * outside^n, up to rounding for decimals. The flag for
// i is dropped from both results, so the caller has to account for it.
void MNumber::splitRoot(int n, MNumber& outside, MNumber& inside) const
{
    if (m_kind == Error) {
        outside = errorNumber();
        inside = errorNumber();
        return;
    }
    if (n < 1) {
        // No root to take: everything stays inside.
        outside = numberOne;
        inside = *this;
        inside.clearImaginary();
        return;
    }
    switch (m_kind) {
    case Decimal:
        // A decimal comes out whole as its n-th root, which leaves 1 inside.
        outside = MNumber(std::pow(m_decimalValue, 1.0 / n));
        inside = numberOne;
        break;
    case Integer: {
        int64_t out = 1;
        int64_t in = 1;
        // Values below 2 are not split: -8 gives outside 1 and inside -8, so the sign remains
        // under the root.
        splitIntegerRoot(m_integerValue, n, out, in);
        outside = MNumber(int(out));
        inside = MNumber(int(in));
        break;
    }
    case Fraction:
    case Mixed: {
        int64_t numeratorOut = 1;
        int64_t numeratorIn = 1;
        int64_t denominatorOut = 1;
        int64_t denominatorIn = 1;
        // Numerator and denominator are split separately. For 8/9 and n = 2 they give 2 with 2
        // left and 3 with 1 left, so outside is 2/3 and inside is 2/1, reduced to the integer 2.
        splitIntegerRoot(m_numerator, n, numeratorOut, numeratorIn);
        splitIntegerRoot(m_denominator, n, denominatorOut, denominatorIn);
        outside = MNumber(int(numeratorOut), int(denominatorOut), 0, 0);
        outside.reduce();
        inside = MNumber(int(numeratorIn), int(denominatorIn), 0, 0);
        inside.reduce();
        break;
    }
    case Error:
        break;
    }
}

// Replaces this number and other by the smallest integers with the same ratio, this one as
// numerator and other as denominator. Pairs involving a decimal are changed when a whole ratio can
// be found for them.
void MNumber::cancelCommonFactor(MNumber& other)
{
    // A decimal pair whose ratio is whole (or whose inverse ratio is) becomes
    // that ratio over 1. Each keeps its flag, so the ratio keeps its i.
    const auto setRatio = [&](int top, int bottom) {
        m_kind = Integer;
        m_integerValue = top;
        other.m_kind = Integer;
        other.m_integerValue = bottom;
    };
    // A ratio that rounds to 0 is no whole ratio: the pair's first number is
    // only small beside the second, and 0/1 would lose it.
    const auto wholeRatio = [](double ratio) {
        return isNearInteger(ratio, kIntegerToleranceFactor) && roundToInt(ratio) != 0;
    };
    // For 1.5 and 0.5 the ratio is 3, so the pair becomes 3 and 1; for 0.5 and 1.5 the inverse is
    // 3 and the pair becomes 1 and 3.
    if (m_kind == Decimal && other.m_kind == Decimal) {
        const double ratio = m_decimalValue / other.m_decimalValue;
        const double inverse = other.m_decimalValue / m_decimalValue;
        if (wholeRatio(ratio))
            setRatio(roundToInt(ratio), 1);
        else if (wholeRatio(inverse))
            setRatio(1, roundToInt(inverse));
    } else if (m_kind == Integer && other.m_kind == Decimal) {
        const double ratio = m_integerValue / other.m_decimalValue;
        if (wholeRatio(ratio))
            setRatio(roundToInt(ratio), 1);
    }
    // A decimal pair that found a whole ratio is now two integers and continues below, where a
    // shared i is cancelled. A pair that still contains a decimal stops here with its flags
    // unchanged.
    if (!isExact() || !other.isExact())
        return;

    // Both times the product of the denominators are integers.
    WideInt top = exactNumerator() * other.exactDenominator();
    WideInt bottom = other.exactNumerator() * exactDenominator();
    // With both values 0 the common divisor would be 0 and the division undefined. With one of
    // them 0 there is nothing to cancel, and the other keeps its size.
    if (top != 0 && bottom != 0) {
        const WideInt divisor = wideGcd(top, bottom);
        top /= divisor;
        bottom /= divisor;
    }
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    // When the pair in lowest terms needs more than 32 bits, no pair of
    // integers has this ratio: both are left as they are.
    if (!fitsInt32(top) || !fitsInt32(bottom))
        return;
    setRatio(int(top), int(bottom));
    // i over i is 1, so the two flags cancel. A single flag stays, since the ratio is then
    // imaginary.
    if (m_imaginary && other.m_imaginary) {
        m_imaginary = false;
        other.m_imaginary = false;
    }
}

// Steps this number and cofactor to the next pair of integers with the same product, and returns
// false at the end. Starting from 1 and 6, the first factor runs through 1, 2, 3, 6, then -1 to
// -6, then i to 6i, and last -i to -6i. The position is read from the current pair, so no other
// state is kept between calls.
bool MNumber::nextFactorPair(MNumber& cofactor)
{
    if (m_kind != Integer || cofactor.m_kind != Integer)
        return false;
    const MNumber product = *this * cofactor;
    // Zero has no finite list of divisors, and the magnitude of the smallest int32 would not fit
    // an int factor.
    if (product.m_kind != Integer || product.m_integerValue == 0 || product.m_integerValue == kInt32Min)
        return false;
    const int64_t target = magnitude(product.m_integerValue);
    if (m_imaginary && m_integerValue == -target)
        return false; // -|P| i is the last pair

    // The four passes over the divisors: real positive, real negative,
    // imaginary positive, imaginary negative.
    enum SignPass { RealPositive = 1, RealNegative, ImaginaryPositive, ImaginaryNegative };
    // A negative value adds one to the pass: -3 is in RealNegative and -3i in ImaginaryNegative.
    int pass = (m_imaginary ? ImaginaryPositive : RealPositive) + (m_integerValue < 0 ? 1 : 0);

    int64_t factor = 1;
    const int64_t current = magnitude(m_integerValue);
    // The product's own magnitude is the largest divisor, so the next pass begins again at factor
    // 1.
    if (current == target) {
        ++pass;
    } else {
        const std::vector<int64_t> divisors = divisorsOf(target);
        const int64_t partner = magnitude(cofactor.m_integerValue);
        // Both branches find the next divisor above the current one. For 12 at the pair 4 and 3,
        // the divisor below 3 is 2, and 12 / 2 gives 6. The partner is above 1 here, because the
        // current factor is smaller than the target, so stepping back by one stays inside the
        // list.
        if (current < partner) {
            factor = *std::upper_bound(divisors.begin(), divisors.end(), current);
        } else {
            const auto below = std::lower_bound(divisors.begin(), divisors.end(), partner) - 1;
            factor = target / *below;
        }
    }

    const bool negative = pass == RealNegative || pass == ImaginaryNegative;
    *this = MNumber(int(negative ? -factor : factor), pass >= ImaginaryPositive ? 1 : 0);
    // Division by the new factor supplies the matching sign and i: for product 6 and factor i the
    // cofactor is -6i. The product was saved beforehand because this number has just been
    // overwritten.
    cofactor = product / *this;
    return true;
}

// --- Text and markup ---------------------------------------------------------------

CString MNumber::positionalDecimal(double magnitude, int significantDigits)
{
    // The g format switches to an exponent for very small or large values; the rest of the
    // function rewrites that form with plain digits and zeros.
    const CString text = formatToString("%.*g", significantDigits, magnitude);
    const int e = text.findChar('e');
    if (e < 0)
        return text;
    CString digits = text.left(e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    int point = digits.findChar('.');
    if (point < 0)
        point = digits.length();
    else
        digits = digits.left(point) + digits.mid(point + 1);
    // Position of the decimal point counted from the first digit. For 1.5e-07 it is 1 - 7 = -6,
    // which puts six zeros before 15 and gives 0.00000015. For 1.5e+20 it is 21, so 19 zeros
    // follow 15.
    const int shifted = point + exponent;
    if (shifted <= 0)
        return "0." + CString(std::string(size_t(-shifted), '0').c_str()) + digits;
    if (shifted >= digits.length())
        return digits + CString(std::string(size_t(shifted - digits.length()), '0').c_str());
    return digits.left(shifted) + "." + digits.mid(shifted);
}

// Gives the magnitude without a sign, so that toText and markupText can decide about the minus
// themselves.
CString MNumber::decimalText() const
{
    return positionalDecimal(std::fabs(m_decimalValue), kShownDecimalDigits);
}

// Finds the shortest text, from twelve digits up, that stands for the value, again without the
// sign. The sum 0.1 + 0.2 is one unit away from 0.3 and gives 0.3. One third misses by more than
// four units at fifteen digits, so it goes on to sixteen, where the text reads back exactly.
CString MNumber::typedDecimalText() const
{
    const double magnitude = std::fabs(m_decimalValue);
    // The double the reader makes of the text: it converts the numeral as a
    // whole, as from_chars does.
    const auto reread = [](const CString& text, double& value) {
        const char* begin = text.c_str();
        const char* end = begin + text.length();
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The whole text must be consumed, so a numeral that is read only in part does not count
        // as a match.
        return error == std::errc() && stop == end;
    };
    // Noise of a few operations on decimals is a unit or two in the last
    // place; fifteen digits is as many as every double carries, so a
    // decimal of at most fifteen digits this close is the one meant. The
    // tolerance is well inside the one by which numbers compare equal.
    const double unit = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    const double noise = kNoiseUnits * unit;
    for (int digits = kShownDecimalDigits; digits <= kMeantDecimalDigits; ++digits) {
        const CString text = positionalDecimal(magnitude, digits);
        double value = 0.0;
        if (reread(text, value) && std::fabs(value - magnitude) <= noise)
            return text;
    }
    CString text;
    // No short decimal was close enough, so the text must now give back the same double. Seventeen
    // digits suffice for any finite one.
    for (int digits = kMeantDecimalDigits + 1; digits <= kRoundTripDecimalDigits; ++digits) {
        text = positionalDecimal(magnitude, digits);
        double value = 0.0;
        if (reread(text, value) && value == magnitude)
            break;
    }
    return text;
}

CString MNumber::toText() const
{
    CString text;
    switch (m_kind) {
    case Decimal:
        text = m_decimalValue < 0 ? "-" + decimalText() : decimalText();
        break;
    case Fraction:
        text = formatToString("%d/%d", m_numerator, m_denominator);
        break;
    case Integer:
        // A coefficient of 1 or -1 is left out before i, so these read i and -i once the letter is
        // appended below.
        if (m_imaginary && m_integerValue == 1)
            text = "";
        else if (m_imaginary && m_integerValue == -1)
            text = "-";
        else
            text = formatToString("%d", m_integerValue);
        break;
    case Mixed:
        text = formatToString("%lld %lld/%d", static_cast<long long>(wholePart()),
                              static_cast<long long>(properRemainder()), m_denominator);
        break;
    case Error:
        // An error has no value to be imaginary.
        return kErrorText;
    }
    if (m_imaginary)
        text += 'i';
    return text;
}

// With hideSign the caller writes the sign itself, and with hideOne a real coefficient of 1 is
// left out, as before a variable. With hideOne alone, -1 leaves just the minus.
CString MNumber::markupText(int format, int hideSign, int hideOne) const
{
    const bool latex = format == MarkupLatex;
    CString text;
    switch (m_kind) {
    case Decimal:
        text = m_decimalValue < 0 && !hideSign ? "-" + decimalText() : decimalText();
        break;
    case Fraction: {
        // The magnitude is held in 64 bits because that of the smallest int32 does not fit in 32.
        const int64_t numerator = hideSign ? magnitude(m_numerator) : m_numerator;
        const long long denominator = m_denominator;
        // In LaTeX the minus goes in front of the whole fraction and not into its numerator.
        if (latex && numerator < 0 && denominator > 0)
            text = "-\\frac" + latexIntegerArgument(-numerator) + latexIntegerArgument(denominator);
        else if (latex)
            text = "\\frac" + latexIntegerArgument(numerator) + latexIntegerArgument(denominator);
        else if (numerator < 0 && denominator < 0)
            text = formatToString("(%lld)/%lld", static_cast<long long>(numerator), denominator);
        else
            text = formatToString("%lld/%lld", static_cast<long long>(numerator), denominator);
        break;
    }
    case Mixed: {
        const int64_t whole = hideSign ? std::abs(wholePart()) : wholePart();
        const int64_t remainder = properRemainder();
        if (latex)
            text = formatToString("%lld\\frac%s%s", static_cast<long long>(whole),
                                  latexIntegerArgument(remainder).c_str(), latexIntegerArgument(m_denominator).c_str());
        else
            text = formatToString("%lld %lld/%d", static_cast<long long>(whole), static_cast<long long>(remainder),
                                  m_denominator);
        break;
    }
    case Integer: {
        const bool unit = m_integerValue == 1 || m_integerValue == -1;
        // An imaginary unit loses its digit whatever hideOne says, matching toText.
        if (m_imaginary && m_integerValue == 1)
            text = "";
        else if (m_imaginary && m_integerValue == -1)
            text = hideSign ? "" : "-";
        else if (m_integerValue < 0)
            text = CString(hideSign ? "" : "-")
                 + (hideOne && unit ? CString() : formatToString("%lld", -static_cast<long long>(m_integerValue)));
        else
            text = hideOne && unit ? CString() : formatToString("%d", m_integerValue);
        break;
    }
    // An error yields empty markup, whereas toText yields the error text.
    case Error:
        return CString();
    }
    if (m_imaginary)
        text += 'i';
    return text;
}

int MNumber::digitCount() const
{
    switch (m_kind) {
    case Decimal: {
        // The zero before the point and the point itself are not counted: 0.25 becomes .25, three
        // characters, and gives 2.
        CString text = decimalText();
        if (text.startsWith("0"))
            text = text.mid(1);
        return text.length() - (text.findChar('.') >= 0 ? 1 : 0);
    }
    case Fraction:
        // The longer of the two parts counts, so 7/12 has two digits.
        return std::max(integerDigitCount(m_numerator), integerDigitCount(m_denominator));
    case Integer:
        return integerDigitCount(m_integerValue);
    case Mixed:
        return std::max({digitCountOf(wholePart()), digitCountOf(properRemainder()), integerDigitCount(m_denominator)});
    case Error:
        break;
    }
    return 1;
}

int MNumber::decimalPlaces() const
{
    if (m_kind != Decimal)
        return 0;
    // Counts the places of the text as displayed, not of the stored double: 0.125 gives 3, and
    // digits beyond the twelfth significant one do not count.
    const CString text = decimalText();
    const int point = text.findChar('.');
    return point < 0 ? 0 : text.length() - point - 1;
}

bool MNumber::supportsMarkup(int) const
{
    return true;
}

CString MNumber::markup(int format) const
{
    return markupText(format, 0, 0);
}

// --- Free helpers ------------------------------------------------------------------

int integerDigitCount(int value)
{
    return digitCountOf(value);
}

int intPower(int base, unsigned exponent)
{
    // Multiplies in the squares that match the set bits of the exponent. For 3^5, binary 101, the
    // factors are 3 and 81 and the result is 243. Unsigned arithmetic lets a large power wrap
    // modulo 2^32, where signed overflow would be undefined. Exponent 0 gives 1 for any base.
    uint32_t result = 1;
    uint32_t square = uint32_t(base);
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1u)
            result *= square;
        square *= square;
    }
    return int(result);
}

// --- Archive -------------------------------------------------------------------

// kind + 1000 (901 for an error) | schema int32 | imaginary int32 | value:
// double for a decimal, numerator and denominator int32 for a fraction or
// mixed number, int32 for an integer, nothing for an error.
CArchive& operator<<(CArchive& ar, const MNumber& number)
{
    // The offset lets the reader tell these records from the oldest ones, which begin with the
    // bare kind. The order of the writes must match operator>>.
    ar.writeInt(number.m_kind + MNumber::kKindCodeOffset);
    ar.writeInt(MNumber::kSchema);
    ar.writeInt(number.m_imaginary ? 1 : 0);
    switch (number.m_kind) {
    case MNumber::Decimal:
        ar.writeDouble(number.m_decimalValue);
        break;
    case MNumber::Fraction:
    case MNumber::Mixed:
        ar.writeInt(number.m_numerator);
        ar.writeInt(number.m_denominator);
        break;
    case MNumber::Integer:
        ar.writeInt(number.m_integerValue);
        break;
    case MNumber::Error:
        break;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MNumber& number)
{
    // Reading goes into a copy that is assigned at the end, so an exception on the way leaves the
    // caller's number as it was.
    MNumber loaded(number);
    const int32_t code = ar.readInt();
    int32_t kind = code;
    if (code <= MNumber::kOldestRecordLimit) {
        // The oldest records hold the kind itself and no flag.
        loaded.m_imaginary = false;
    } else {
        kind = code - MNumber::kKindCodeOffset;
        const int32_t schema = ar.readInt();
        // A newer schema may lay out its fields differently, so reading stops before any of them
        // is interpreted.
        if (schema > MNumber::kSchema)
            throwFutureVersion();
        // The flag is read for the current schema alone; for an earlier one the value follows
        // directly, and reading a flag would shift everything after it.
        if (schema == MNumber::kSchema)
            loaded.m_imaginary = ar.readInt() != 0;
    }

    switch (kind) {
    case MNumber::Decimal:
        loaded.m_decimalValue = ar.readDouble();
        break;
    case MNumber::Fraction:
    case MNumber::Mixed:
        loaded.m_numerator = ar.readInt();
        loaded.m_denominator = ar.readInt();
        break;
    case MNumber::Integer:
        loaded.m_integerValue = ar.readInt();
        break;
    case MNumber::Error:
        break;
    default:
        // A kind this version does not know: its value's length is unknown,
        // so nothing after it can be read.
        throwFutureVersion();
    }
    // The cast is valid here because the switch has turned away unknown kinds. The value is not
    // reduced on loading, so a recorded 2/4 stays 2/4.
    loaded.m_kind = MNumber::MNumberKind(kind);
    // A zero denominator is an error number, as when one is constructed.
    if ((kind == MNumber::Fraction || kind == MNumber::Mixed) && loaded.m_denominator == 0)
        loaded.m_kind = MNumber::Error;
    number = loaded;
    return ar;
}
