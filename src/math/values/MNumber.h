#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/values/MExtent.h"
#include "math/values/MPrintable.h"

#include <concepts>
#include <cstdint>

class CArchive;
class MDrawContext;
class QFont;

// The exact number of the system: an integer, a fraction (shown plain or as a
// mixed number), a decimal where a decimal entered the arithmetic, or the
// error kind that a zero denominator or a division by zero leaves behind. A
// flag makes the number that value times i.
//
// Exact arithmetic works on wide intermediates: a result whose reduced form
// does not fit 32 bits becomes a decimal of the exact value, never a wrapped
// fraction. Only the fields of the current kind carry meaning.
//
// Numbers are not saved objects of their own; their owners write them with
// the archive operators at the end of this file.
class MNumber : public MPrintable
{
public:
    enum MNumberKind : int32_t {
        Decimal = 1,
        Fraction = 2,
        Integer = 3,
        // An improper fraction shown as whole part and proper fraction.
        Mixed = 4,
        Error = -99,
    };

    // The plain text of every error number.
    static constexpr const char* kErrorText = "ERROR 011.4";

    // The integer 1.
    constexpr MNumber() = default;
    // Not normalised: an imaginary 0 stays imaginary until it is.
    constexpr MNumber(int value, int imaginary = 0)
        : m_kind(Integer), m_integerValue(value), m_imaginary(imaginary != 0)
    {
    }
    // A mixed number when `mixed` is set and |denominator| < |numerator|,
    // else a fraction; a zero denominator gives the error kind. The parts are
    // stored as given, not reduced.
    constexpr MNumber(int numerator, int denominator, int mixed, int imaginary)
        : m_kind(denominator == 0                                              ? Error
                 : mixed != 0 && magnitude(denominator) < magnitude(numerator) ? Mixed
                                                                               : Fraction),
          m_numerator(numerator), m_denominator(denominator), m_imaginary(imaginary != 0)
    {
    }
    // A decimal, normalised: a whole value becomes an integer.
    explicit MNumber(double value, int imaginary = 0);
    // A decimal is never made by accident: without these, a double would
    // pass silently through the integer constructor or assignment.
    template <std::floating_point T>
    MNumber(T) = delete;
    template <std::floating_point T>
    MNumber& operator=(T) = delete;

    MNumber(const MNumber&) = default;
    MNumber& operator=(const MNumber&) = default;
    ~MNumber() override = default;

    // The integer value, real.
    MNumber& operator=(int value);

    // --- Fields ---------------------------------------------------------------

    MNumberKind kind() const { return m_kind; }
    double decimalValue() const { return m_decimalValue; }
    int32_t numerator() const { return m_numerator; }
    int32_t denominator() const { return m_denominator; }
    int32_t integerValue() const { return m_integerValue; }
    int32_t imaginary() const { return m_imaginary; }

    // --- Normal form ----------------------------------------------------------

    // A whole decimal becomes an integer, a mixed number below 1 in magnitude
    // a fraction, a fraction whose denominator divides its numerator an
    // integer; an integer 0 loses its imaginary flag.
    void normalize();
    // Normalises, then brings a fraction to lowest terms with a positive
    // denominator.
    void reduce();

    // --- Arithmetic (results reduced; an error operand gives an error) --------

    MNumber operator*(const MNumber& other) const;
    MNumber& operator*=(const MNumber& other);
    // A zero divisor gives the error kind.
    MNumber operator/(const MNumber& other) const;
    MNumber operator-() const;
    // False, with `out` untouched, when a non-zero real and a non-zero
    // imaginary number would have to be added.
    bool add(const MNumber& other, MNumber& out) const;
    bool operator+=(const MNumber& other);
    bool subtract(const MNumber& other, MNumber& out) const;
    // Flips the sign in place without reducing; false for an error.
    bool negate();

    // --- Queries --------------------------------------------------------------

    // Two integers compare exactly; other kinds by nearly equal values. The
    // imaginary flags must agree.
    bool operator==(const MNumber& other) const;
    bool operator!=(const MNumber& other) const { return !(*this == other); }
    // By value alone, without tolerance; the flag is ignored.
    bool operator<(const MNumber& other) const;
    bool operator>(const MNumber& other) const;
    // Greater, or nearly equal.
    bool operator>=(const MNumber& other) const;
    // Toward zero, saturating at the 32-bit limits; 1 for an error.
    explicit operator int() const;
    // 1.0 for an error.
    explicit operator double() const;

    // Reduces; then true, with the value written, only for a real integer.
    bool toInteger(int& out);
    bool isZero() const;
    bool isNegative() const;
    bool isReal() const { return !m_imaginary; }
    bool isImaginary() const { return m_imaginary; }
    bool isI() const { return m_kind == Integer && m_integerValue == 1 && m_imaginary; }
    bool isMinusI() const { return m_kind == Integer && m_integerValue == -1 && m_imaginary; }
    bool equalsInteger(int value) const { return m_kind == Integer && !m_imaginary && m_integerValue == value; }
    bool sameImaginaryFlag(const MNumber& other) const { return m_imaginary == other.m_imaginary; }
    void setImaginary() { m_imaginary = true; }
    void clearImaginary() { m_imaginary = false; }
    // The parts of a fraction of either kind as real integers. Any other
    // number gives itself (real) over 1, so the quotient keeps the value.
    MNumber numeratorNumber() const;
    MNumber denominatorNumber() const;
    uint32_t hashValue() const;
    // Digits that layout widths count.
    int digitCount() const;
    int decimalPlaces() const;

    // --- Roots and factors ----------------------------------------------------

    // Whether the n-th root of this coefficient can be simplified.
    bool hasRootFactor(int n) const;
    // For a non-negative number: inside x outside^n equals it, with as much
    // as possible taken outside. Both results are real.
    void splitRoot(int n, MNumber& outside, MNumber& inside) const;
    // Divides this number and `other` by their common factor, leaving two
    // integers where both are exact.
    void cancelCommonFactor(MNumber& other);
    // Steps through the factor pairs of the integer product P = this x
    // cofactor: d, -d, di and -di for every divisor d of |P|, ascending within
    // each sign. False, with nothing changed, after the last pair or when the
    // pair is not two integers with a non-zero 32-bit product.
    bool nextFactorPair(MNumber& cofactor);

    // --- Text and drawing -----------------------------------------------------

    CString toText() const;
    // format 0 LaTeX, 1 AsciiMath. hideSign leaves the sign out (the caller
    // has written it); hideOne leaves out the digit of a unit integer.
    CString markupText(int format, int hideSign, int hideOne) const;
    // The magnitude of the decimal as shown, to twelve significant digits.
    CString decimalText() const;
    // The magnitude of the decimal as typed text writes it, for the reader
    // to take back: the fewest significant digits (twelve at least, fifteen
    // at most) whose decimal lies within a few units in the last place of
    // the value, so that the binary noise of decimal arithmetic is not
    // written (8.3 - 0.7 is 7.6000000000000005 as a double, written 7.6);
    // a value that no such decimal lies that close to keeps every digit the
    // reader needs to get the same double back. Either reads back to a
    // number equal to this one.
    CString typedDecimalText() const;
    // `magnitude` rounded to `significantDigits` significant digits, without
    // trailing zeros, in positional form: 0.00001 and 150000000000000000000,
    // never 1e-05 or 1.5e+20, which no reader of a text takes for a number.
    static CString positionalDecimal(double magnitude, int significantDigits);
    MExtent& drawNumber(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font, int hideSign,
                        int hideOne, int measureOnly) const;

    // --- MPrintable -----------------------------------------------------------

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    bool supportsMarkup(int format) const override;
    CString markup(int format) const override;

    // --- Archive --------------------------------------------------------------

    // The record's schema and the offset of its kind code.
    static constexpr int32_t kSchema = 2;
    static constexpr int32_t kKindCodeOffset = 1000;
    // First words at or below this begin a record of the oldest form.
    static constexpr int32_t kOldestRecordLimit = 100;

    // Exactly these fields, as a record of a number's fields holds them:
    // neither checked nor normalised.
    static MNumber withFields(MNumberKind kind, double decimalValue, int32_t numerator, int32_t denominator,
                              int32_t integerValue, bool imaginary)
    {
        MNumber number;
        number.m_kind = kind;
        number.m_decimalValue = decimalValue;
        number.m_numerator = numerator;
        number.m_denominator = denominator;
        number.m_integerValue = integerValue;
        number.m_imaginary = imaginary;
        return number;
    }

    friend CArchive& operator<<(CArchive& ar, const MNumber& number);
    // Refuses a record of a newer schema (throwFutureVersion) or of an unknown
    // kind; leaves the number untouched when the load fails.
    friend CArchive& operator>>(CArchive& ar, MNumber& number);

private:
    __extension__ typedef __int128 WideInt;

    static constexpr int64_t magnitude(int value) { return value < 0 ? -int64_t(value) : int64_t(value); }

    static MNumber errorNumber();
    bool isExact() const { return m_kind == Fraction || m_kind == Mixed || m_kind == Integer; }
    // The exact value as numerator and denominator (an integer over 1).
    WideInt exactNumerator() const;
    WideInt exactDenominator() const;
    // Stores n/d (d != 0) in lowest terms with a positive denominator: an
    // integer when d divides n, else a fraction of `fractionKind`; a decimal
    // when the reduced parts leave the 32-bit range.
    void setExactQuotient(WideInt n, WideInt d, MNumberKind fractionKind);
    void setDecimal(double value);
    // Of a mixed number: numerator / denominator truncated, and |numerator|
    // mod |denominator|.
    int64_t wholePart() const { return int64_t(m_numerator) / m_denominator; }
    int64_t properRemainder() const { return magnitude(m_numerator) % magnitude(m_denominator); }

    MNumberKind m_kind = Integer;
    double m_decimalValue = 1.0;
    int32_t m_numerator = 1;
    int32_t m_denominator = 1;
    int32_t m_integerValue = 1;
    bool m_imaginary = false;
};

// The imaginary unit and the three integers every builder reaches for.
extern const MNumber numberI;
extern const MNumber numberZero;
extern const MNumber numberOne;
extern const MNumber numberMinusOne;

// The number of digits of the value ("%d" text without its minus sign).
int integerDigitCount(int value);
// base^exponent by repeated squaring in wrapping 32-bit unsigned arithmetic.
int intPower(int base, unsigned exponent);
