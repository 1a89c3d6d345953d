/*
 * Exercises the number value class by building small numbers, running an operation on them and
 * comparing what comes out with literal rows. The factory helpers at the top make each kind of
 * operand, and shown() flattens a result into kind plus text, so one comparison covers the fields
 * that matter. Where text would round or hide a difference, the tests go to the value, the stored
 * bytes or the drawn pixels instead. Archive tests send numbers through a byte buffer in both
 * directions, with hand-written records for older layouts and damaged input. Drawing tests measure
 * with a fixture context and then paint into images, so measured extents, end positions and pixels
 * must agree. The fixture is rebuilt for each test, so test order does not matter.
 */
#include "math/values/MNumber.h"

#include "core/CArchive.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/MathTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <bit>
#include <functional>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// The parameter type picks the constructor: an int argument goes to the integer overload here,
// while decimal() has the same body but reaches the double overload. Changing the parameter type
// would quietly change the kind of number under test.
MNumber integer(int value)
{
    return MNumber(value);
}

// The third argument asks for the mixed form and the fourth is the imaginary flag. The request is
// granted when there is a whole part: 7/2 becomes Mixed, but 1/2 stays a Fraction.
MNumber mixed(int numerator, int denominator)
{
    return MNumber(numerator, denominator, 1, 0);
}

// The constructor already folds a value within rounding distance of a whole number into an
// Integer, so decimal(4.0) does not start out as a Decimal. A row that needs a Decimal operand
// must use a value such as 2.5.
MNumber decimal(double value)
{
    return MNumber(value);
}

// Takes its argument by value, so passing a shared constant leaves the constant alone. Setting the
// flag does not normalise, which is why imaginary(fraction(0, 5)) still carries the flag until
// reduce() drops it.
MNumber imaginary(MNumber number)
{
    number.setImaginary();
    return number;
}

// A zero denominator is the simplest way to get the Error kind. Such a number still converts to
// the value 1, which the comparison, conversion and hash rows rely on.
MNumber error()
{
    return fraction(1, 0);
}

// add() reports refusal through its return value and writes the sum to the out argument. The check
// is an EXPECT because an ASSERT needs a function returning void; after a refusal the default
// number 1 is returned and the calling row will usually fail as well.
MNumber sum(const MNumber& a, const MNumber& b)
{
    MNumber out;
    EXPECT_TRUE(a.add(b, out)) << a.toText().c_str() << " + " << b.toText().c_str();
    return out;
}

// Operand order matters: this is a minus b. Real and imaginary operands that cannot be combined do
// not belong here, because the refusal would count as a failure; MixedRealAndImaginarySumIsRefused
// covers them.
MNumber difference(const MNumber& a, const MNumber& b)
{
    MNumber out;
    EXPECT_TRUE(a.subtract(b, out)) << a.toText().c_str() << " - " << b.toText().c_str();
    return out;
}

// reduce() works in place, so the by-value parameter gives each table row its own copy to change
// and return.
MNumber reduced(MNumber number)
{
    number.reduce();
    return number;
}

// A number seen through its kind and its text, which together show every
// field that carries meaning (the text ends in "i" for an imaginary number).
struct Shown
{
    // The text alone cannot tell the kinds apart: decimal(5e9) prints as 5000000000 without a
    // point, exactly like an integer would, and is still a Decimal.
    MNumber::MNumberKind kind;
    std::string text;

    bool operator==(const Shown&) const = default;
};

// The characters are copied into a std::string, so a Shown stays valid after the number and its
// text are gone.
Shown shown(const MNumber& number)
{
    return {number.kind(), number.toText().c_str()};
}

// GoogleTest finds this operator by argument lookup and uses it in failure messages. Without it a
// mismatch would be printed as raw bytes. The cast prints the kind as its numeric code.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "kind " << int(s.kind) << " \"" << s.text << "\"";
}

// The result is computed while the table is being built, before expectResults() runs. A failure
// raised inside sum(), difference() or negated() is therefore reported without the row's label.
struct ResultCase
{
    const char* label;
    MNumber result;
    Shown expected;
};

// Uses EXPECT, so one bad row does not hide the rows after it; the trace adds the label to each
// failure.
void expectResults(const std::vector<ResultCase>& cases)
{
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(shown(c.result), c.expected);
    }
}

// --- Construction and normal form ------------------------------------------------

TEST(MNumberConstructionTest, KindsAndStoredParts)
{
    // Construction keeps fractions as given and does not reduce them. A mixed number is shown by
    // truncating division: -7 / -2 is 3 with remainder -1, and the text prints the remainder
    // without its sign but leaves the denominator's sign in place, giving 3 1/-2. The near-whole
    // rows bracket the rounding tolerance: a distance of 1e-14 folds to an Integer, 1e-10 does
    // not.
    expectResults({
        {"default", MNumber(), {MNumber::Integer, "1"}},
        {"3/6 is kept", fraction(3, 6), {MNumber::Fraction, "3/6"}},
        {"3/-4 is kept", fraction(3, -4), {MNumber::Fraction, "3/-4"}},
        {"7/2 mixed", mixed(7, 2), {MNumber::Mixed, "3 1/2"}},
        {"1/2 mixed stays a fraction", mixed(1, 2), {MNumber::Fraction, "1/2"}},
        {"-7/-2 mixed", mixed(-7, -2), {MNumber::Mixed, "3 1/-2"}},
        {"zero denominator", fraction(1, 0), {MNumber::Error, "ERROR 011.4"}},
        {"zero denominator, mixed", mixed(5, 0), {MNumber::Error, "ERROR 011.4"}},
        {"imaginary 0 stays until normalised", MNumber(0, 1), {MNumber::Integer, "0i"}},
        {"whole decimal", decimal(3.00000000000001), {MNumber::Integer, "3"}},
        {"near-whole decimal stays", decimal(2.9999999999), {MNumber::Decimal, "2.9999999999"}},
        {"negative decimal", decimal(-2.5), {MNumber::Decimal, "-2.5"}},
        {"decimal beyond 32 bits stays", decimal(5e9), {MNumber::Decimal, "5000000000"}},
        {"imaginary decimal", MNumber(2.5, 1), {MNumber::Decimal, "2.5i"}},
    });
}

TEST(MNumberConstructionTest, ConstantsAndIntAssignment)
{
    EXPECT_TRUE(numberI.isI());
    EXPECT_TRUE(numberZero.equalsInteger(0));
    EXPECT_TRUE(numberOne.equalsInteger(1));
    EXPECT_TRUE(numberMinusOne.equalsInteger(-1));
    for (const MNumber* constant : {&numberI, &numberZero, &numberOne, &numberMinusOne})
        EXPECT_EQ(constant->kind(), MNumber::Integer);

    // Starts from a number that is both imaginary and a fraction, so the assignment has to replace
    // the kind and clear the flag; a leftover flag would show as 5i.
    MNumber number = imaginary(fraction(3, 4));
    number = 5;
    EXPECT_EQ(shown(number), (Shown{MNumber::Integer, "5"}));
}

// Pins the normal form: lowest terms, the sign on the numerator, a whole value as Integer, and no
// flag on zero. The mixed mark survives as long as a whole part and a remainder are left: -21/-6
// reduces to 7/2 and shows as 3 1/2, while 8/4 collapses to 2. The min/min row needs care in the
// implementation because the absolute value of the smallest int does not fit an int.
TEST(MNumberNormalFormTest, ReduceTable)
{
    expectResults({
        {"3/6", reduced(fraction(3, 6)), {MNumber::Fraction, "1/2"}},
        {"6/3", reduced(fraction(6, 3)), {MNumber::Integer, "2"}},
        {"-6/-4", reduced(fraction(-6, -4)), {MNumber::Fraction, "3/2"}},
        {"3/-4", reduced(fraction(3, -4)), {MNumber::Fraction, "-3/4"}},
        {"0/7", reduced(fraction(0, 7)), {MNumber::Integer, "0"}},
        {"6/4 mixed stays mixed", reduced(mixed(6, 4)), {MNumber::Mixed, "1 1/2"}},
        {"-21/-6 mixed", reduced(mixed(-21, -6)), {MNumber::Mixed, "3 1/2"}},
        {"8/4 mixed", reduced(mixed(8, 4)), {MNumber::Integer, "2"}},
        {"imaginary 0 loses its flag", reduced(MNumber(0, 1)), {MNumber::Integer, "0"}},
        {"imaginary 0/5 loses its flag", reduced(imaginary(fraction(0, 5))), {MNumber::Integer, "0"}},
        {"min/min", reduced(fraction(kIntMin, kIntMin)), {MNumber::Integer, "1"}},
        {"decimal 4.0", reduced(decimal(4.0)), {MNumber::Integer, "4"}},
        {"error stays", reduced(error()), {MNumber::Error, "ERROR 011.4"}},
    });
}

TEST(MNumberNormalFormTest, NormalizeDoesNotReduce)
{
    // normalize() is the weaker step: it leaves the common factor 2 and both minus signs alone,
    // where reduce() would give 3/2.
    MNumber number = fraction(-6, -4);
    number.normalize();
    EXPECT_EQ(shown(number), (Shown{MNumber::Fraction, "-6/-4"}));
    // Negating twice returns to -5/4, and the mixed mark must survive both steps.
    MNumber quarter = mixed(-5, 4);
    quarter.negate();
    quarter.negate();
    EXPECT_EQ(quarter.kind(), MNumber::Mixed);
}

// --- Arithmetic -------------------------------------------------------------------

// One row for every cell of the product, quotient and sum tables, then the
// imaginary and error rules.
TEST(MNumberArithmeticTest, ProductTable)
{
    // Products come out reduced. A decimal operand makes the calculation decimal, and a whole
    // result folds back to Integer, as in 0.5 x 4 = 2. The mixed mark is not inherited, so 3 1/2 x
    // 1 is 7/2. Two imaginary factors contribute i x i = -1, so 1/2i x 1/3i is -1/6, while one
    // imaginary factor leaves the flag set. An error on either side yields an error.
    expectResults({
        {"decimal x decimal", decimal(0.5) * decimal(0.25), {MNumber::Decimal, "0.125"}},
        {"decimal x fraction", decimal(0.5) * fraction(1, 3), {MNumber::Decimal, "0.166666666667"}},
        {"decimal x integer", decimal(0.5) * integer(4), {MNumber::Integer, "2"}},
        {"decimal x integer, decimal", decimal(0.3) * integer(3), {MNumber::Decimal, "0.9"}},
        {"fraction x decimal", fraction(1, 3) * decimal(0.5), {MNumber::Decimal, "0.166666666667"}},
        {"fraction x fraction", fraction(2, 3) * fraction(3, 4), {MNumber::Fraction, "1/2"}},
        {"fraction x integer", fraction(2, 3) * integer(2), {MNumber::Fraction, "4/3"}},
        {"fraction x integer, whole", fraction(2, 3) * integer(6), {MNumber::Integer, "4"}},
        {"integer x decimal", integer(3) * decimal(0.25), {MNumber::Decimal, "0.75"}},
        {"integer x fraction", integer(2) * fraction(3, 4), {MNumber::Fraction, "3/2"}},
        {"integer x integer", integer(3) * integer(-4), {MNumber::Integer, "-12"}},
        {"mixed x 1 is a fraction", mixed(7, 2) * integer(1), {MNumber::Fraction, "7/2"}},
        {"unreduced operands", fraction(3, -6) * fraction(-2, 4), {MNumber::Fraction, "1/4"}},
        {"i x i", numberI * numberI, {MNumber::Integer, "-1"}},
        {"2i x 3", imaginary(integer(2)) * integer(3), {MNumber::Integer, "6i"}},
        {"2.5i x 2i", MNumber(2.5, 1) * imaginary(integer(2)), {MNumber::Integer, "-5"}},
        {"1/2i x 1/3i", imaginary(fraction(1, 2)) * imaginary(fraction(1, 3)), {MNumber::Fraction, "-1/6"}},
        {"error x 2", error() * integer(2), {MNumber::Error, "ERROR 011.4"}},
        {"2 x error", integer(2) * error(), {MNumber::Error, "ERROR 011.4"}},
    });

    // The compound form must reduce too: 2/3 x 3/2 is 6/6, stored as the Integer 1.
    MNumber product = fraction(2, 3);
    product *= fraction(3, 2);
    EXPECT_EQ(shown(product), (Shown{MNumber::Integer, "1"}));
}

TEST(MNumberArithmeticTest, QuotientTable)
{
    // Dividing by an imaginary number flips the sign, since 1 / i = -i: 4 / 2i is -2i, but 2i / 4
    // stays positive. The text 1/2i stands for one half times i, not for 1 over 2i. A divisor
    // counts as zero in any form, including 0/5, an imaginary 0 and a decimal as small as 1e-14,
    // and gives the Error kind instead of an infinity.
    expectResults({
        {"decimal / decimal", decimal(1.5) / decimal(0.5), {MNumber::Integer, "3"}},
        {"decimal / fraction", decimal(0.5) / fraction(2, 3), {MNumber::Decimal, "0.75"}},
        {"decimal / integer", decimal(0.5) / integer(4), {MNumber::Decimal, "0.125"}},
        {"fraction / decimal", fraction(1, 3) / decimal(0.5), {MNumber::Decimal, "0.666666666667"}},
        {"fraction / fraction", fraction(1, 2) / fraction(3, 4), {MNumber::Fraction, "2/3"}},
        {"fraction / integer", fraction(3, 4) / integer(3), {MNumber::Fraction, "1/4"}},
        {"integer / decimal", integer(1) / decimal(0.4), {MNumber::Decimal, "2.5"}},
        {"integer / fraction", integer(2) / fraction(3, 4), {MNumber::Fraction, "8/3"}},
        {"integer / integer, whole", integer(6) / integer(3), {MNumber::Integer, "2"}},
        {"integer / integer", integer(6) / integer(4), {MNumber::Fraction, "3/2"}},
        {"negative divisor", integer(3) / integer(-6), {MNumber::Fraction, "-1/2"}},
        {"1 / i", numberOne / numberI, {MNumber::Integer, "-i"}},
        {"i / i", numberI / numberI, {MNumber::Integer, "1"}},
        {"2i / 4", imaginary(integer(2)) / integer(4), {MNumber::Fraction, "1/2i"}},
        {"4 / 2i", integer(4) / imaginary(integer(2)), {MNumber::Integer, "-2i"}},
        {"by integer 0", integer(1) / integer(0), {MNumber::Error, "ERROR 011.4"}},
        {"by fraction 0/5", integer(1) / fraction(0, 5), {MNumber::Error, "ERROR 011.4"}},
        {"by decimal 1e-14", integer(1) / decimal(1e-14), {MNumber::Error, "ERROR 011.4"}},
        {"by imaginary 0", integer(1) / MNumber(0, 1), {MNumber::Error, "ERROR 011.4"}},
        {"error / 1", error() / integer(1), {MNumber::Error, "ERROR 011.4"}},
    });
}

TEST(MNumberArithmeticTest, SumTable)
{
    // Zero combines with either flag, so 0 + 2i is 2i and 3 + 0i stays real. When imaginary parts
    // cancel, the result loses its flag: 2i - 2i is the real 0. As with products, the mixed mark
    // is dropped and whole results become Integer, for example 2/3 + 1/3 = 1.
    expectResults({
        {"decimal + decimal", sum(decimal(0.5), decimal(0.25)), {MNumber::Decimal, "0.75"}},
        {"decimal + decimal, whole", sum(decimal(2.5), decimal(0.5)), {MNumber::Integer, "3"}},
        {"decimal + fraction", sum(decimal(0.25), fraction(1, 2)), {MNumber::Decimal, "0.75"}},
        {"decimal + integer", sum(decimal(0.5), integer(2)), {MNumber::Decimal, "2.5"}},
        {"fraction + decimal", sum(fraction(1, 2), decimal(0.25)), {MNumber::Decimal, "0.75"}},
        {"fraction + fraction, whole", sum(fraction(2, 3), fraction(1, 3)), {MNumber::Integer, "1"}},
        {"fraction + fraction", sum(fraction(1, 6), fraction(1, 3)), {MNumber::Fraction, "1/2"}},
        {"fraction + integer", sum(fraction(1, 2), integer(1)), {MNumber::Fraction, "3/2"}},
        {"mixed + integer is a fraction", sum(mixed(7, 2), integer(1)), {MNumber::Fraction, "9/2"}},
        {"integer + decimal", sum(integer(1), decimal(0.75)), {MNumber::Decimal, "1.75"}},
        {"integer + fraction", sum(integer(-1), fraction(1, 4)), {MNumber::Fraction, "-3/4"}},
        {"integer + integer", sum(integer(2), integer(-5)), {MNumber::Integer, "-3"}},
        {"0 + 2i", sum(integer(0), imaginary(integer(2))), {MNumber::Integer, "2i"}},
        {"2i + 3i", sum(imaginary(integer(2)), imaginary(integer(3))), {MNumber::Integer, "5i"}},
        {"2i - 2i is real 0", difference(imaginary(integer(2)), imaginary(integer(2))), {MNumber::Integer, "0"}},
        {"1/2 - 0.25", difference(fraction(1, 2), decimal(0.25)), {MNumber::Decimal, "0.25"}},
        {"3 - 7/2", difference(integer(3), fraction(7, 2)), {MNumber::Fraction, "-1/2"}},
        {"error + 1", sum(error(), integer(1)), {MNumber::Error, "ERROR 011.4"}},
        // An imaginary zero does not make a real number imaginary.
        {"3 + 0i", sum(integer(3), MNumber(0, 1)), {MNumber::Integer, "3"}},
        {"0i + 3", sum(MNumber(0, 1), integer(3)), {MNumber::Integer, "3"}},
    });
}

TEST(MNumberArithmeticTest, MixedRealAndImaginarySumIsRefused)
{
    // The out argument starts with a value that neither operation could produce, so a write made
    // before the refusal would be visible.
    const MNumber untouched = fraction(5, 7);
    MNumber out = untouched;
    EXPECT_FALSE(imaginary(integer(2)).add(integer(3), out));
    EXPECT_FALSE(integer(3).subtract(numberI, out));
    EXPECT_EQ(shown(out), shown(untouched));

    // The compound form refuses in the same way: it returns false and leaves the accumulator at 3.
    // The next addition shows the number is still usable, 3 + 1/2 = 7/2.
    MNumber accumulator = integer(3);
    EXPECT_FALSE(accumulator += numberI);
    EXPECT_EQ(shown(accumulator), (Shown{MNumber::Integer, "3"}));
    EXPECT_TRUE(accumulator += fraction(1, 2));
    EXPECT_EQ(shown(accumulator), (Shown{MNumber::Fraction, "7/2"}));
}

TEST(MNumberArithmeticTest, NegationTable)
{
    // Wraps the in-place member so it can sit in the same table as unary minus. The two differ:
    // negate() flips the numerator and keeps the rest, turning 3/-6 into -3/-6, while unary minus
    // also reduces and gives 1/2.
    const auto negated = [](MNumber number) {
        EXPECT_TRUE(number.negate());
        return number;
    };
    expectResults({
        {"unary minus reduces a fraction", -fraction(3, -6), {MNumber::Fraction, "1/2"}},
        {"unary minus keeps a mixed number", -mixed(-7, 2), {MNumber::Mixed, "3 1/2"}},
        {"unary minus of an integer", -integer(4), {MNumber::Integer, "-4"}},
        {"unary minus of a decimal", -decimal(2.5), {MNumber::Decimal, "-2.5"}},
        {"unary minus of an error", -error(), {MNumber::Error, "ERROR 011.4"}},
        {"negate flips the numerator only", negated(fraction(3, -6)), {MNumber::Fraction, "-3/-6"}},
        {"negate an imaginary integer", negated(numberI), {MNumber::Integer, "-i"}},
        {"negate a decimal", negated(decimal(-0.5)), {MNumber::Decimal, "0.5"}},
    });
    // An error has nothing to negate, so the member reports false and the kind stays Error,
    // whereas unary minus passes the error through as its result.
    MNumber failed = error();
    EXPECT_FALSE(failed.negate());
    EXPECT_EQ(failed.kind(), MNumber::Error);
}

// Exact results that need more than 32 bits become decimals of the right
// value; intermediate products that overflow 32 bits do not disturb results
// that fit.
TEST(MNumberArithmeticTest, OverflowFallsBackToTheDecimalValue)
{
    // Holds a numeric value instead of text because text rounds: 1/6 shows as 0.166666666667,
    // which is too coarse for a check near double precision.
    struct OverflowCase
    {
        const char* label;
        MNumber result;
        MNumber::MNumberKind kind;
        long double value;
    };
    // The limit applies to the reduced result, not to the steps on the way. 65536 x 65536 is 2^32
    // and has to become a Decimal, as does 1/65537 + 1/65539, whose denominator would be
    // 4295229443. By contrast max/2 + max/2 passes through 4294967294/2 and comes back to
    // 2147483647, so it must stay an exact Integer.
    const OverflowCase cases[] = {
        {"max + 1", sum(integer(kIntMax), integer(1)), MNumber::Decimal, 2147483648.0L},
        {"min - 1", difference(integer(kIntMin), integer(1)), MNumber::Decimal, -2147483649.0L},
        {"max x 2", integer(kIntMax) * integer(2), MNumber::Decimal, 4294967294.0L},
        {"2^16 x 2^16", integer(65536) * integer(65536), MNumber::Decimal, 4294967296.0L},
        {"min x -1", integer(kIntMin) * integer(-1), MNumber::Decimal, 2147483648.0L},
        {"min / -1", integer(kIntMin) / integer(-1), MNumber::Decimal, 2147483648.0L},
        {"2^-16 x 2^-16", fraction(1, 65536) * fraction(1, 65536), MNumber::Decimal, 1.0L / 4294967296.0L},
        {"1/65537 + 1/65539", sum(fraction(1, 65537), fraction(1, 65539)), MNumber::Decimal,
         1.0L / 65537 + 1.0L / 65539},
        {"-(min)", -integer(kIntMin), MNumber::Decimal, 2147483648.0L},
        {"-(min/3)", -fraction(kIntMin, 3), MNumber::Decimal, 2147483648.0L / 3},
        {"1/min reduced", reduced(fraction(1, kIntMin)), MNumber::Decimal, -1.0L / 2147483648.0L},
        {"min/-1 mixed normalised", reduced(mixed(kIntMin, -1)), MNumber::Decimal, 2147483648.0L},
        // Exact although the cross products pass 2^32.
        {"65536/65537 x 65537/65536", fraction(65536, 65537) * fraction(65537, 65536), MNumber::Integer, 1.0L},
        {"max/2 + max/2", sum(fraction(kIntMax, 2), fraction(kIntMax, 2)), MNumber::Integer, 2147483647.0L},
        {"max/3 - (max-3)/3", difference(fraction(kIntMax, 3), fraction(kIntMax - 3, 3)), MNumber::Integer, 1.0L},
    };
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.result.kind(), c.kind);
        const long double value = static_cast<double>(c.result);
        // The tolerance is relative, so it works for 4294967294 and for 2^-32 alike. At 1e-15 it
        // allows a few units in the last place of a double and no more.
        EXPECT_LE(std::fabs(value - c.value), std::fabs(c.value) * 1e-15L) << c.result.toText().c_str();
    }

    // The smallest int has no positive counterpart in 32 bits, so the in-place negation has to
    // change the kind to Decimal to hold 2147483648.
    MNumber negated = integer(kIntMin);
    EXPECT_TRUE(negated.negate());
    EXPECT_EQ(shown(negated), (Shown{MNumber::Decimal, "2147483648"}));
    MNumber negatedFraction = fraction(kIntMin, 5);
    EXPECT_TRUE(negatedFraction.negate());
    EXPECT_DOUBLE_EQ(static_cast<double>(negatedFraction), 2147483648.0 / 5);
}

// --- Comparison and queries ---------------------------------------------------------

TEST(MNumberComparisonTest, Table)
{
    // The four expected answers are written out separately because they do not follow from one
    // another. 3i against 3 is neither equal nor greater, yet >= holds; 0.3 against 0.1 + 0.2
    // satisfies both < and >=.
    struct CompareCase
    {
        const char* label;
        MNumber a;
        MNumber b;
        bool equal;
        bool less;
        bool greater;
        bool greaterOrEqual;
    };
    // Equality works on values with a rounding tolerance and also requires equal imaginary flags,
    // so 1/2 equals an unreduced 2/4 but 3i does not equal 3. The ordering operators compare plain
    // values and ignore the flag: -2i is less than 1 because -2 is. Code that sorts with < and
    // searches with == has to allow for this difference.
    const CompareCase cases[] = {
        {"3 vs 3", integer(3), integer(3), true, false, false, true},
        {"2 vs 3", integer(2), integer(3), false, true, false, false},
        {"3i vs 3: flags differ", imaginary(integer(3)), integer(3), false, false, false, true},
        {"1/3 vs its decimal", fraction(1, 3), decimal(1.0 / 3), true, false, false, true},
        {"1/2 vs 2/4 unreduced", fraction(1, 2), fraction(2, 4), true, false, false, true},
        {"6/3 vs 2", fraction(6, 3), integer(2), true, false, false, true},
        // Equality tolerates rounding; < and > do not.
        {"0.1+0.2 vs 0.3", decimal(0.1 + 0.2), decimal(0.3), true, false, true, true},
        {"0.3 vs 0.1+0.2", decimal(0.3), decimal(0.1 + 0.2), true, true, false, true},
        {"-1/2 vs -0.4", fraction(-1, 2), decimal(-0.4), false, true, false, false},
        {"-2i vs 1: flag ignored by <", imaginary(integer(-2)), integer(1), false, true, false, false},
        {"error counts as 1", error(), integer(1), true, false, false, true},
        {"error vs 2", error(), integer(2), false, true, false, false},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.a > c.b, c.greater);
        EXPECT_EQ(c.a >= c.b, c.greaterOrEqual);
    }
    EXPECT_TRUE(integer(-3) < 0) << "integers convert for comparisons";
}

TEST(MNumberQueryTest, ValueConversions)
{
    struct ValueCase
    {
        MNumber number;
        int asInt;
        double asDouble;
    };
    // Conversion to int truncates toward zero, so -2.75 gives -2 and -7/2 gives -3. The last row
    // is worth 2147483648, one more than an int can hold, and is clamped to the largest int.
    const ValueCase cases[] = {
        {decimal(-2.75), -2, -2.75},
        {fraction(-7, 2), -3, -3.5},
        {mixed(7, 2), 3, 3.5},
        {integer(42), 42, 42},
        {error(), 1, 1.0},
        {fraction(kIntMin, -1), kIntMax, 2147483648.0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.number.toText().c_str());
        EXPECT_EQ(static_cast<int>(c.number), c.asInt);
        EXPECT_DOUBLE_EQ(static_cast<double>(c.number), c.asDouble);
    }
}

TEST(MNumberQueryTest, Predicates)
{
    // Zero is judged by value within the rounding tolerance and regardless of the flag or the
    // kind, so 1e-14, 0/3 and 0i all qualify. An error does not, as its value is 1.
    EXPECT_TRUE(MNumber(1e-14, 0).isZero());
    EXPECT_TRUE(fraction(0, 3).isZero());
    EXPECT_TRUE(MNumber(0, 1).isZero());
    EXPECT_FALSE(error().isZero());
    EXPECT_FALSE(fraction(1, 3).isZero());

    // The sign is that of the value, so a negative denominator alone makes 1/-3 negative.
    // Imaginary numbers have no place on the real line, hence -3i is not reported as negative.
    EXPECT_TRUE(fraction(1, -3).isNegative());
    EXPECT_FALSE(imaginary(integer(-3)).isNegative());
    EXPECT_FALSE(integer(0).isNegative());

    EXPECT_TRUE(numberI.isI());
    EXPECT_FALSE(numberI.isMinusI());
    EXPECT_TRUE((-numberI).isMinusI());
    EXPECT_FALSE(integer(1).isI());
    EXPECT_TRUE(numberI.isImaginary());
    EXPECT_FALSE(numberI.isReal());
    EXPECT_TRUE(numberI.sameImaginaryFlag(imaginary(fraction(1, 2))));
    EXPECT_FALSE(numberI.sameImaginaryFlag(numberOne));

    // equalsInteger() looks at the stored form: it wants a real number of kind Integer. Callers
    // holding an unreduced fraction must reduce it first, or 14/2 will not match 7.
    EXPECT_TRUE(integer(7).equalsInteger(7));
    EXPECT_FALSE(imaginary(integer(7)).equalsInteger(7));
    EXPECT_FALSE(fraction(14, 2).equalsInteger(7)) << "equalsInteger does not reduce";

    MNumber flagged = integer(4);
    flagged.setImaginary();
    EXPECT_TRUE(flagged.isImaginary());
    flagged.clearImaginary();
    EXPECT_TRUE(flagged.isReal());
}

TEST(MNumberQueryTest, ToIntegerReducesFirst)
{
    // The value -1 is a marker: a conversion that fails must leave the caller's variable as it
    // was.
    int value = -1;
    MNumber whole = fraction(14, 2);
    EXPECT_TRUE(whole.toInteger(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(whole.kind(), MNumber::Integer) << "the number itself is reduced";

    value = -1;
    // The number is reduced even when the answer is false, so toInteger() can change 2/4 into 1/2.
    // Callers that need the original form must work on a copy.
    MNumber half = fraction(2, 4);
    EXPECT_FALSE(half.toInteger(value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(shown(half), (Shown{MNumber::Fraction, "1/2"}));
    EXPECT_FALSE(imaginary(integer(3)).toInteger(value));
    EXPECT_FALSE(decimal(2.5).toInteger(value));
    EXPECT_EQ(value, -1);
}

TEST(MNumberQueryTest, NumeratorAndDenominatorAreRealIntegers)
{
    // The parts lose the imaginary flag and the mixed mark. For the mixed 3 1/2 the numerator is
    // the stored 7, not the remainder 1 that the text shows.
    const MNumber number = imaginary(fraction(-3, 4));
    EXPECT_EQ(shown(number.numeratorNumber()), (Shown{MNumber::Integer, "-3"}));
    EXPECT_EQ(shown(number.denominatorNumber()), (Shown{MNumber::Integer, "4"}));
    EXPECT_EQ(shown(mixed(7, 2).numeratorNumber()), (Shown{MNumber::Integer, "7"}));
    // Another kind keeps its value as itself over 1.
    EXPECT_EQ(shown(imaginary(integer(5)).numeratorNumber()), (Shown{MNumber::Integer, "5"}));
    EXPECT_EQ(shown(decimal(2.5).denominatorNumber()), (Shown{MNumber::Integer, "1"}));
}

// Golden values computed independently from the IEEE bits of the value.
TEST(MNumberQueryTest, HashValues)
{
    struct HashCase
    {
        MNumber number;
        uint32_t hash;
    };
    // Fixed numbers catch a change in the algorithm that a comparison of two live hashes would
    // miss. The flag takes part in the hash, so 1 and i differ, while an error hashes like the
    // value 1 it converts to.
    const HashCase cases[] = {
        {integer(1), 890554240u},
        {numberI, 2055313762u},
        {integer(0), 1030304675u},
        {integer(-1), 967454902u},
        {fraction(1, 2), 1898158838u},
        {MNumber(2.5, 1), 2406002421u},
        {fraction(1, 3), 143980323u},
        {decimal(0.75), 2893741831u},
        {integer(3), 3682196960u},
        {error(), 890554240u}, // valued 1
    };
    for (const HashCase& c : cases) {
        SCOPED_TRACE(c.number.toText().c_str());
        EXPECT_EQ(c.number.hashValue(), c.hash);
    }
    // Equal values have to hash alike without being reduced first; otherwise a hashed lookup would
    // miss 3/6 when 1/2 is stored.
    EXPECT_EQ(fraction(3, 6).hashValue(), fraction(1, 2).hashValue()) << "the hash follows the value";
}

// --- Roots and factors -----------------------------------------------------------------

TEST(MNumberRootTest, HasRootFactor)
{
    struct RootFactorCase
    {
        MNumber number;
        int index;
        bool expected;
    };
    // The sign is handled by index: -7 has something to take out of a square root and of a cube
    // root, while -16 under index 4 reports nothing. In these rows a fraction, a decimal and an
    // error report true, and 0 and 1 report false. The row with index 21 guards against overflow:
    // 3^21 wraps to exactly 1870418611 in 32 bits, so a search using int powers would find a
    // factor that is not there.
    const RootFactorCase cases[] = {
        {integer(12), 2, true},      {integer(7), 2, false},     {integer(-7), 2, true},
        {fraction(1, 3), 2, true},   {integer(32), 4, true},     {integer(-16), 4, false},
        {integer(-7), 3, true},      {integer(16), 3, true},     {integer(9), 3, false},
        {integer(1), 2, false},      {integer(0), 2, false},     {decimal(2.5), 2, true},
        {error(), 2, true},          {imaginary(integer(-7)), 2, false},
        {integer(kIntMax), 2, false}, {integer(1870418611), 21, false},
        {integer(7), 1, true},       {integer(1), 1, false},
    };
    for (const RootFactorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number.toText().c_str() << " index " << c.index);
        EXPECT_EQ(c.number.hasRootFactor(c.index), c.expected);
    }
}

// The search divides out each factor it finds and stops at what is left:
// it must agree with trying every k^n up to the value, also where a large
// prime factor remains (the search ends early) or a square of one is the
// only root factor (it must not).
TEST(MNumberRootTest, HasRootFactorAgreesWithEveryTrialPower)
{
    // The slow reference answer. Powers are built in 64 bits and stop growing once they pass the
    // value, so they cannot overflow for int inputs. They rise with k, so the first one above the
    // value ends the search. For 7 and index 2, 4 does not divide it and 9 is too large, giving
    // false; for 12, 4 divides it at once. The values 0 and 1 end at k = 2 with false.
    const auto byEveryPower = [](int64_t value, int n) {
        for (int64_t k = 2;; ++k) {
            int64_t power = 1;
            for (int i = 0; i < n && power <= value; ++i)
                power *= k;
            if (power > value)
                return false;
            if (value % power == 0)
                return true;
        }
    };
    std::vector<int> values;
    for (int v = 0; v <= 5000; ++v)
        values.push_back(v);
    // These stay within int while stressing the early exit. 46337 x 46337 is 2147117569, where the
    // square of a large prime is the whole value, and 2147395600 is 46340 squared, the largest
    // square an int can hold.
    for (int large : {4 * 1000003, 2 * 1000003, 46337 * 46337, 46337 * 2 * 3, 8 * 27 * 7919, 1024 * 1021,
                      2147483647, 2147395600, 1073741824, 999983 * 2 * 2})
        values.push_back(large);
    for (int n = 2; n <= 6; ++n) {
        for (int v : values) {
            SCOPED_TRACE(testing::Message() << v << " index " << n);
            EXPECT_EQ(integer(v).hasRootFactor(n), byEveryPower(v, n));
        }
    }
}

TEST(MNumberRootTest, SplitRoot)
{
    struct SplitCase
    {
        MNumber number;
        int index;
        Shown outside;
        Shown inside;
    };
    // For the positive rows with a nonzero index, the outside part to the power of the index times
    // the inside part gives back the number: 72 = 6 x 6 x 2, and 3/4 = (1/2) x (1/2) x 3. A
    // fraction is reduced on the way, so 18/8 becomes 9/4 and yields 3/2. A negative number is
    // left whole inside, as with -54, and the imaginary flag is not carried to either part. An
    // error is copied to both outputs.
    const SplitCase cases[] = {
        {integer(72), 2, {MNumber::Integer, "6"}, {MNumber::Integer, "2"}},
        {integer(7), 2, {MNumber::Integer, "1"}, {MNumber::Integer, "7"}},
        {integer(48), 2, {MNumber::Integer, "4"}, {MNumber::Integer, "3"}},
        {integer(16), 4, {MNumber::Integer, "2"}, {MNumber::Integer, "1"}},
        {integer(-54), 3, {MNumber::Integer, "1"}, {MNumber::Integer, "-54"}},
        {decimal(2.25), 2, {MNumber::Decimal, "1.5"}, {MNumber::Integer, "1"}},
        {decimal(4.0000000000001), 2, {MNumber::Integer, "2"}, {MNumber::Integer, "1"}},
        {fraction(3, 4), 2, {MNumber::Fraction, "1/2"}, {MNumber::Integer, "3"}},
        {fraction(8, 27), 3, {MNumber::Fraction, "2/3"}, {MNumber::Integer, "1"}},
        {mixed(18, 8), 2, {MNumber::Fraction, "3/2"}, {MNumber::Integer, "1"}},
        {imaginary(integer(8)), 2, {MNumber::Integer, "2"}, {MNumber::Integer, "2"}},
        {error(), 2, {MNumber::Error, "ERROR 011.4"}, {MNumber::Error, "ERROR 011.4"}},
        // 3^21 wraps to this value in 32 bits; it is no 21st power.
        {integer(1870418611), 21, {MNumber::Integer, "1"}, {MNumber::Integer, "1870418611"}},
        {integer(kIntMax), 2, {MNumber::Integer, "1"}, {MNumber::Integer, "2147483647"}},
        {integer(97), 1, {MNumber::Integer, "97"}, {MNumber::Integer, "1"}},
        // No root index: nothing comes out (and nothing loops).
        {integer(32), 0, {MNumber::Integer, "1"}, {MNumber::Integer, "32"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number.toText().c_str() << " index " << c.index);
        MNumber outside;
        MNumber inside;
        c.number.splitRoot(c.index, outside, inside);
        EXPECT_EQ(shown(outside), c.outside);
        EXPECT_EQ(shown(inside), c.inside);
    }
}

TEST(MNumberFactorTest, CancelCommonFactor)
{
    struct CancelCase
    {
        const char* label;
        MNumber a;
        MNumber b;
        Shown expectedA;
        Shown expectedB;
    };
    // Treats the pair as a ratio and rewrites it in the smallest whole numbers: 1/2 to 1/3 becomes
    // 3 to 2. A minus sign moves to the first number, so 4 and -6 become -2 and 3. An i shared by
    // both cancels, while an i on the first alone stays there. Decimals cancel when one is a whole
    // multiple of the other, in either order, which is why 0.3 and 0.7 are left alone. For 1/65537
    // and 65536 the ratio would be 1 to 4295032832, too large for an int.
    const CancelCase cases[] = {
        {"6, 4", integer(6), integer(4), {MNumber::Integer, "3"}, {MNumber::Integer, "2"}},
        {"1/2, 1/3", fraction(1, 2), fraction(1, 3), {MNumber::Integer, "3"}, {MNumber::Integer, "2"}},
        {"4, -6", integer(4), integer(-6), {MNumber::Integer, "-2"}, {MNumber::Integer, "3"}},
        {"2.5, 0.5", decimal(2.5), decimal(0.5), {MNumber::Integer, "5"}, {MNumber::Integer, "1"}},
        {"0.5, 2.5", decimal(0.5), decimal(2.5), {MNumber::Integer, "1"}, {MNumber::Integer, "5"}},
        {"3, 1.5", integer(3), decimal(1.5), {MNumber::Integer, "2"}, {MNumber::Integer, "1"}},
        {"2i, 4i", imaginary(integer(2)), imaginary(integer(4)), {MNumber::Integer, "1"}, {MNumber::Integer, "2"}},
        {"2i, 4", imaginary(integer(2)), integer(4), {MNumber::Integer, "i"}, {MNumber::Integer, "2"}},
        {"2.5i, 0.5", MNumber(2.5, 1), decimal(0.5), {MNumber::Integer, "5i"}, {MNumber::Integer, "1"}},
        {"0, 5", integer(0), integer(5), {MNumber::Integer, "0"}, {MNumber::Integer, "5"}},
        {"0.3, 0.7 stay", decimal(0.3), decimal(0.7), {MNumber::Decimal, "0.3"}, {MNumber::Decimal, "0.7"}},
        // A number tiny beside the other has no whole ratio to it (0/1 would lose it).
        {"1, 5.5e59 stay", integer(1), decimal(5.5e59), {MNumber::Integer, "1"},
         {MNumber::Decimal, "55" + std::string(58, '0')}},
        {"error stays", error(), integer(2), {MNumber::Error, "ERROR 011.4"}, {MNumber::Integer, "2"}},
        // The ratio in lowest terms needs more than 32 bits: left alone.
        {"1/65537, 65536", fraction(1, 65537), integer(65536), {MNumber::Fraction, "1/65537"},
         {MNumber::Integer, "65536"}},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The call rewrites both numbers, the argument as well as the object, so each row works on
        // copies.
        MNumber a = c.a;
        MNumber b = c.b;
        a.cancelCommonFactor(b);
        EXPECT_EQ(shown(a), c.expectedA);
        EXPECT_EQ(shown(b), c.expectedB);
    }
}

TEST(MNumberFactorTest, NextFactorPairWalksEverySignedDivisor)
{
    // The pairs run in four groups: positive divisors rising, negative ones, multiples of i with a
    // negative partner, then multiples of -i. Each product is 6, for example 2i x -3i = -6 x i x i
    // = 6. The starting pair 1 and 6 is not listed, which leaves 15 of the 16 pairs.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"2", "3"},    {"3", "2"},    {"6", "1"},    {"-1", "-6"},  {"-2", "-3"}, {"-3", "-2"},
        {"-6", "-1"},  {"i", "-6i"},  {"2i", "-3i"}, {"3i", "-2i"}, {"6i", "-i"}, {"-i", "6i"},
        {"-2i", "3i"}, {"-3i", "2i"}, {"-6i", "i"},
    };
    // The pair itself is the iterator state: each call reads the current factors and overwrites
    // them with the next pair. A walk has to begin at 1 and the full product, or the earlier
    // divisors are skipped.
    MNumber factor = integer(1);
    MNumber cofactor = integer(6);
    for (const auto& [f, g] : expected) {
        ASSERT_TRUE(factor.nextFactorPair(cofactor)) << "before " << f << ", " << g;
        EXPECT_EQ(factor.toText().c_str(), f);
        EXPECT_EQ(cofactor.toText().c_str(), g);
        EXPECT_TRUE((factor * cofactor).equalsInteger(6));
    }
    // At the end the call returns false and leaves the last pair in place; it does not wrap round
    // to 1 and 6.
    EXPECT_FALSE(factor.nextFactorPair(cofactor));
    EXPECT_EQ(factor.toText().c_str(), std::string("-6i"));
    EXPECT_EQ(cofactor.toText().c_str(), std::string("i"));
}

TEST(MNumberFactorTest, NextFactorPairRefusals)
{
    struct RefusalCase
    {
        const char* label;
        MNumber factor;
        MNumber cofactor;
    };
    // The walk needs two integers with a nonzero product that fits an int. Zero has no finite list
    // of divisors, and 65536 x 65536 is 2^32. A refusal must leave both numbers unchanged.
    const RefusalCase cases[] = {
        {"fraction", fraction(1, 2), integer(6)},
        {"decimal cofactor", integer(1), decimal(2.5)},
        {"zero product", integer(0), integer(6)},
        {"product beyond 32 bits", integer(65536), integer(65536)},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        MNumber factor = c.factor;
        MNumber cofactor = c.cofactor;
        EXPECT_FALSE(factor.nextFactorPair(cofactor));
        EXPECT_EQ(shown(factor), shown(c.factor));
        EXPECT_EQ(shown(cofactor), shown(c.cofactor));
    }

    // A large prime product has one pair per sign, found without a scan up
    // to the prime itself.
    MNumber factor = integer(1);
    // Starting from 1 x 2147483629, the next step gives the swapped pair and the one after it
    // opens the negative group with -1. A search that tried each candidate up to the prime would
    // make this test very slow.
    MNumber cofactor = integer(2147483629);
    ASSERT_TRUE(factor.nextFactorPair(cofactor));
    EXPECT_EQ(factor.toText().c_str(), std::string("2147483629"));
    ASSERT_TRUE(factor.nextFactorPair(cofactor));
    EXPECT_EQ(factor.toText().c_str(), std::string("-1"));
}

// --- Text and markup ----------------------------------------------------------------

TEST(MNumberTextTest, ToText)
{
    struct TextCase
    {
        MNumber number;
        const char* expected;
    };
    // A decimal is printed without an exponent and without binary noise, so 1e-5 is 0.00001 and
    // 0.1 stays 0.1. In a mixed number the whole part carries the sign: 7/-2 truncates to -3 with
    // remainder 1, shown as -3 1/-2. An error prints the same text even if its imaginary flag was
    // requested, with no trailing i.
    const TextCase cases[] = {
        {fraction(-7, 2), "-7/2"},
        {mixed(-7, 2), "-3 1/2"},
        {mixed(7, 2), "3 1/2"},
        {mixed(7, -2), "-3 1/-2"},
        {numberI, "i"},
        {-numberI, "-i"},
        {imaginary(integer(2)), "2i"},
        {imaginary(fraction(3, 4)), "3/4i"},
        {decimal(-2.5), "-2.5"},
        {decimal(0.1), "0.1"},
        {decimal(1e-5), "0.00001"},
        {decimal(123456789.125), "123456789.125"},
        {decimal(2.9999999999), "2.9999999999"},
        {integer(kIntMin), "-2147483648"},
        {error(), "ERROR 011.4"},
        {MNumber(1, 0, 0, 1), "ERROR 011.4"},
    };
    for (const TextCase& c : cases)
        EXPECT_STREQ(c.number.toText().c_str(), c.expected);
}

TEST(MNumberTextTest, Markup)
{
    struct MarkupCase
    {
        MNumber number;
        int format;
        int hideSign;
        int hideOne;
        const char* expected;
    };
    // In LaTeX a one-digit part goes without braces, so 12/5 is \frac{12}5. A negative numerator
    // over a positive denominator moves its minus in front of the fraction; with a negative
    // denominator both signs stay where they are, and AsciiMath then needs brackets, (-3)/-4.
    // hideSign drops the leading minus for callers that write it themselves, and must manage
    // 2147483648, which is no int. hideOne drops a bare 1 but keeps its sign, so -1 becomes a lone
    // minus. Errors give empty markup, unlike their text.
    const MarkupCase cases[] = {
        {fraction(12, 5), MarkupLatex, 0, 0, "\\frac{12}5"},
        {fraction(1, 2), MarkupLatex, 0, 0, "\\frac12"},
        {fraction(3, 16), MarkupLatex, 0, 0, "\\frac3{16}"},
        {fraction(-7, 2), MarkupLatex, 0, 0, "-\\frac72"},
        {fraction(-7, 2), MarkupLatex, 1, 0, "\\frac72"},
        {fraction(3, -4), MarkupLatex, 0, 0, "\\frac3{-4}"},
        {fraction(-3, -4), MarkupLatex, 0, 0, "\\frac{-3}{-4}"},
        {fraction(kIntMin, 3), MarkupLatex, 1, 0, "\\frac{2147483648}3"},
        {mixed(23, -4), MarkupLatex, 0, 0, "-5\\frac3{-4}"},
        {imaginary(fraction(1, 2)), MarkupLatex, 0, 0, "\\frac12i"},
        {fraction(-7, 2), MarkupAsciiMath, 0, 0, "-7/2"},
        {fraction(3, -4), MarkupAsciiMath, 0, 0, "3/-4"},
        {fraction(-3, -4), MarkupAsciiMath, 0, 0, "(-3)/-4"},
        {fraction(-3, 4), MarkupAsciiMath, 1, 0, "3/4"},
        {mixed(7, 2), MarkupLatex, 0, 0, "3\\frac12"},
        {mixed(7, 2), MarkupAsciiMath, 0, 0, "3 1/2"},
        {mixed(-7, 2), MarkupLatex, 0, 0, "-3\\frac12"},
        {mixed(-7, 2), MarkupAsciiMath, 1, 0, "3 1/2"},
        {mixed(37, 12), MarkupLatex, 0, 0, "3\\frac1{12}"},
        {integer(1), MarkupLatex, 0, 1, ""},
        {integer(-1), MarkupLatex, 0, 1, "-"},
        {integer(-1), MarkupAsciiMath, 1, 1, ""},
        {integer(-5), MarkupLatex, 1, 0, "5"},
        {integer(-5), MarkupAsciiMath, 0, 1, "-5"},
        {integer(1), MarkupAsciiMath, 0, 0, "1"},
        {numberI, MarkupLatex, 0, 0, "i"},
        {-numberI, MarkupLatex, 0, 0, "-i"},
        {-numberI, MarkupLatex, 1, 0, "i"},
        {imaginary(integer(1)), MarkupAsciiMath, 0, 1, "i"},
        {imaginary(integer(-3)), MarkupAsciiMath, 0, 0, "-3i"},
        {decimal(-2.5), MarkupLatex, 0, 0, "-2.5"},
        {decimal(-2.5), MarkupAsciiMath, 1, 0, "2.5"},
        {error(), MarkupLatex, 0, 0, ""},
        {MNumber(1, 0, 0, 1), MarkupAsciiMath, 0, 0, ""},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number.toText().c_str() << " format " << c.format << " hideSign "
                                        << c.hideSign << " hideOne " << c.hideOne);
        EXPECT_STREQ(c.number.markupText(c.format, c.hideSign, c.hideOne).c_str(), c.expected);
    }

    // For one half, the MarkupShorter request yields the AsciiMath form between backticks.
    const MNumber half = fraction(1, 2);
    EXPECT_TRUE(half.supportsMarkup(MarkupLatex));
    EXPECT_TRUE(half.supportsMarkup(MarkupAsciiMath));
    EXPECT_STREQ(half.markup(MarkupLatex).c_str(), "\\frac12");
    EXPECT_STREQ(half.delimitedMarkup(MarkupShorter).c_str(), "`1/2`");
}

TEST(MNumberTextTest, DigitCountsAndDecimalPlaces)
{
    struct DigitCase
    {
        MNumber number;
        int digits;
        int places;
    };
    // Counts ignore the sign and the zero before a decimal point, so 0.25 has 2 digits, while the
    // integer 0 has 1. A fraction reports its longer part: 1/100 has 3. A mixed number is counted
    // as it is displayed: 100/7 is 14 2/7 and gives 2, although its stored numerator has 3 digits.
    const DigitCase cases[] = {
        {decimal(0.25), 2, 2},        {decimal(12.5), 3, 1},    {decimal(-0.125), 3, 3},
        {integer(-12), 2, 0},         {integer(0), 1, 0},       {integer(kIntMin), 10, 0},
        {fraction(1, 100), 3, 0},     {fraction(-250, 7), 3, 0}, {mixed(7, 2), 1, 0},
        {mixed(100, 7), 2, 0},        {error(), 1, 0},
    };
    for (const DigitCase& c : cases) {
        SCOPED_TRACE(c.number.toText().c_str());
        EXPECT_EQ(c.number.digitCount(), c.digits);
        EXPECT_EQ(c.number.decimalPlaces(), c.places);
    }
    // The smallest int must work as well, although taking its absolute value as an int would
    // overflow.
    EXPECT_EQ(integerDigitCount(-1000), 4);
    EXPECT_EQ(integerDigitCount(kIntMin), 10);
    EXPECT_EQ(integerDigitCount(7), 1);
}

TEST(MNumberTextTest, IntPowerWraps)
{
    // Results are kept modulo 2^32 and read as signed: 2^31 becomes the smallest int and 2^32
    // becomes 0. 3^21 is 10460353203, and taking off 2 x 2^32 leaves 1870418611, the number used
    // as a trap in the root tests. Callers that need the true power must check the range
    // themselves.
    EXPECT_EQ(intPower(3, 4), 81);
    EXPECT_EQ(intPower(-2, 3), -8);
    EXPECT_EQ(intPower(7, 0), 1);
    EXPECT_EQ(intPower(2, 31), kIntMin);
    EXPECT_EQ(intPower(2, 32), 0);
    EXPECT_EQ(intPower(3, 21), 1870418611);
}

// --- Archive ---------------------------------------------------------------------------

MNumber loadNumber(const QByteArray& bytes, MNumber number = MNumber())
{
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    // The target's previous value matters, because an older record may not set all fields; that is
    // what the second parameter is for. An exception from the archive passes straight to the
    // caller.
    ar >> number;
    return number;
}

QByteArray storeNumber(const MNumber& number)
{
    return storeToBytes([&](CArchive& ar) { ar << number; });
}

QByteArray intsToBytes(std::initializer_list<int32_t> values)
{
    // Lets a record be spelled out field by field. For example 1003, 2, 1, 6 is kind 3 plus 1000,
    // schema 2, imaginary flag 1 and the value 6.
    return storeToBytes([&](CArchive& ar) {
        for (int32_t v : values)
            ar.writeInt(v);
    });
}

// A round trip alone would still pass if writing and reading changed together, so the exact bytes
// are pinned here. Integers are stored low byte first: 1002 is 0x03EA and appears as EA 03 00 00.
TEST(MNumberArchiveTest, GoldenBytes)
{
    // kind 2 + 1000, schema 2, imaginary 1, numerator -3, denominator 4.
    EXPECT_BYTES_EQ(storeNumber(imaginary(fraction(-3, 4))),
                    bytesOf({0xEA, 0x03, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0}));
    // An error writes no value: 901, schema 2, flag 0.
    EXPECT_BYTES_EQ(storeNumber(error()), bytesOf({0x85, 0x03, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MNumberArchiveTest, RoundTripKeepsEveryField)
{
    // The fraction 3/-4 has to return with its sign still below, which shows that loading does not
    // reduce.
    const MNumber cases[] = {
        integer(5),
        imaginary(integer(-7)),
        integer(kIntMin),
        fraction(3, -4),
        imaginary(mixed(-7, 2)),
        MNumber(2.5, 1),
        decimal(-0.1),
        error(),
        numberI,
    };
    for (const MNumber& original : cases) {
        SCOPED_TRACE(original.toText().c_str());
        // Loads over an imaginary fraction, so a field the loader forgets to set shows up as a
        // leftover flag or part instead of passing by luck.
        const MNumber loaded = loadNumber(storeNumber(original), imaginary(fraction(9, 11)));
        EXPECT_EQ(loaded.kind(), original.kind());
        EXPECT_EQ(loaded.imaginary(), original.imaginary());
        switch (original.kind()) {
        case MNumber::Decimal:
            // Compares the bits, as -0.1 has no exact binary form and a tolerant comparison could
            // hide a rounding step in the file format.
            EXPECT_EQ(std::bit_cast<uint64_t>(loaded.decimalValue()), std::bit_cast<uint64_t>(original.decimalValue()));
            break;
        case MNumber::Fraction:
        case MNumber::Mixed:
            EXPECT_EQ(loaded.numerator(), original.numerator());
            EXPECT_EQ(loaded.denominator(), original.denominator());
            break;
        case MNumber::Integer:
            EXPECT_EQ(loaded.integerValue(), original.integerValue());
            break;
        case MNumber::Error:
            break;
        }
    }
}

TEST(MNumberArchiveTest, OlderRecords)
{
    // The target starts out imaginary to show which layouts set the flag. The oldest form clears
    // it, so the result is 5; schema 1 does not touch it, so the result is 9i. The same schema 1
    // record loaded into a real number gives a plain 9.
    const MNumber imaginarySeven = imaginary(integer(7));
    expectResults({
        {"oldest form: kind 3 then the value", loadNumber(intsToBytes({3, 5}), imaginarySeven),
         {MNumber::Integer, "5"}},
        {"oldest form fraction", loadNumber(intsToBytes({2, 3, 4})), {MNumber::Fraction, "3/4"}},
        {"oldest form error", loadNumber(intsToBytes({-99})), {MNumber::Error, "ERROR 011.4"}},
        {"schema 1 keeps the flag", loadNumber(intsToBytes({1003, 1, 9}), imaginarySeven), {MNumber::Integer, "9i"}},
        {"schema 1 keeps a real flag", loadNumber(intsToBytes({1003, 1, 9})), {MNumber::Integer, "9"}},
        {"zero denominator is an error", loadNumber(intsToBytes({1002, 2, 0, 1, 0})),
         {MNumber::Error, "ERROR 011.4"}},
    });

    // Two records of different layouts share one buffer. The first takes exactly two integers;
    // reading one more or one less would make the second start at the wrong place.
    QByteArray buffer = intsToBytes({3, 5, 1003, 2, 1, 6});
    CArchive ar(&buffer, CArchive::Load);
    MNumber first;
    MNumber second;
    ar >> first >> second;
    EXPECT_EQ(shown(second), (Shown{MNumber::Integer, "6i"})) << "a record ends where its value ends";
    EXPECT_EQ(ar.bytesLeft(), 0);
}

TEST(MNumberArchiveTest, DamagedOrNewerRecordsAreRefusedWithoutChange)
{
    struct RefusalCase
    {
        const char* label;
        QByteArray bytes;
        const char* expectedMessage;
    };
    // Codes from the newer layout carry 1000 on top of the kind, so 1007 is kind 7 and is refused
    // with the same message as a schema that is too new. The short records each stop inside a
    // different field; a decimal needs eight bytes and gets four.
    const RefusalCase cases[] = {
        {"newer schema", intsToBytes({1003, 3, 0, 5}), MLoadingFutureVersionException::sourceMessage()},
        {"unknown kind", intsToBytes({1007, 2, 0, 5}), MLoadingFutureVersionException::sourceMessage()},
        {"unknown old kind", intsToBytes({7, 5}), MLoadingFutureVersionException::sourceMessage()},
        {"value missing", intsToBytes({1003, 2, 0}), MArchiveEndOfData::sourceMessage()},
        {"half a fraction", intsToBytes({1002, 2, 0, 3}), MArchiveEndOfData::sourceMessage()},
        {"decimal cut short", intsToBytes({1001, 2, 0, 7}), MArchiveEndOfData::sourceMessage()},
        {"flag missing", intsToBytes({1003, 2}), MArchiveEndOfData::sourceMessage()},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Flag, numerator and denominator all differ from a default number, so a partial load
        // shows in any of them. To pass, the loader has to read the whole record before it changes
        // the target.
        const MNumber before = imaginary(fraction(-3, 8));
        MNumber number = before;
        QByteArray buffer = c.bytes;
        CArchive ar(&buffer, CArchive::Load);
        try {
            ar >> number;
            // Reached when no exception was thrown. It records the failure and continues, so the
            // comparison below and the remaining rows still run.
            ADD_FAILURE() << "loaded without complaint";
        } catch (const MException& e) {
            EXPECT_STREQ(e.message().c_str(), c.expectedMessage);
        }
        EXPECT_EQ(shown(number), shown(before));
    }
}

// Every prefix of good records and arbitrary bytes behind plausible kind
// codes either load into a well-formed number or raise an archive exception.
TEST(MNumberArchiveTest, ArbitraryBytesLoadOrRaise)
{
    std::vector<QByteArray> inputs;
    for (const MNumber& number : {imaginary(fraction(-3, 4)), mixed(7, 2), MNumber(2.5, 1), integer(9), error()}) {
        const QByteArray bytes = storeNumber(number);
        // The bound is inclusive: the prefixes run from an empty buffer up to the complete record.
        for (qsizetype n = 0; n <= bytes.size(); ++n)
            inputs.push_back(bytes.left(n));
    }
    // The seed is fixed and the engine's sequence is defined by the C++ standard, so a failing
    // input comes back on the next run. The raw output is reduced with a remainder because the
    // library distributions may differ between implementations.
    std::mt19937 random(20260101);
    const int32_t kindCodes[] = {-99, 1, 2, 3, 4, 5, 100, 101, 901, 1001, 1002, 1003, 1004, 1005};
    for (int i = 0; i < 2000; ++i) {
        // Elements of a braced list are evaluated from left to right, so the two draws happen in a
        // fixed order. Small numbers in the second field make a plausible schema likely, which
        // lets many inputs get past the first checks.
        QByteArray bytes = intsToBytes({kindCodes[random() % std::size(kindCodes)], int32_t(random() % 4)});
        const int extra = int(random() % 16);
        for (int b = 0; b < extra; ++b)
            bytes.append(char(random() % 3 == 0 ? 0 : random()));
        inputs.push_back(bytes);
    }

    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.toHex().toStdString());
        QByteArray buffer = input;
        CArchive ar(&buffer, CArchive::Load);
        MNumber number;
        try {
            ar >> number;
        } catch (const MArchiveException&) {
            continue;
        }
        switch (number.kind()) {
        case MNumber::Fraction:
        case MNumber::Mixed:
            // A stored zero denominator must have been turned into the Error kind, since later
            // divisions rely on this.
            EXPECT_NE(number.denominator(), 0);
            break;
        case MNumber::Decimal:
        case MNumber::Integer:
        case MNumber::Error:
            break;
        default:
            ADD_FAILURE() << "loaded an unknown kind " << int(number.kind());
        }
        // The flag is read from arbitrary bytes, so the loader has to bring it into the range 0 to
        // 1 or refuse the record.
        EXPECT_TRUE(number.imaginary() == 0 || number.imaginary() == 1);
        // Whatever loaded works in arithmetic and text without trouble.
        MNumber out;
        number.add(number, out);
        (void)(number * number);
        (void)(number / number);
        EXPECT_FALSE(number.toText().isEmpty());
    }
}

// --- Drawing -----------------------------------------------------------------------------

class MNumberDrawTest : public ::testing::Test
{
protected:
    // The context is created without an image and set to zoom 1, the scale at which the expected
    // extents below are measured.
    MNumberDrawTest() { m_context.setZoom(0, 1); }

    MExtent measure(const MNumber& number, int hideSign = 0, int hideOne = 0)
    {
        MExtent extent;
        IntPoint position(100, -2000);
        // The final argument 1 asks for measuring without drawing. Drawing calls pass 0, fill in
        // the same extent and also move the position.
        number.drawNumber(extent, m_context, position, m_font, hideSign, hideOne, 1);
        EXPECT_EQ(position, IntPoint(100, -2000)) << "measuring leaves the position";
        return extent;
    }

    MExtent measureText(const QFont& font, const QString& text) { return m_context.measureText(font, text); }
    // Digits and signs are set in this upright font and not in the given one, so expected widths
    // have to be measured with it.
    QFont digitFont() const { return symbolFont(m_font, QFont::StyleNormal); }

    MDrawContext m_context;
    QFont m_font = cachedTimesFont();
};

TEST_F(MNumberDrawTest, DrawingMatchesMeasuringAndAdvances)
{
    const MNumber cases[] = {
        integer(12),      integer(-3),       decimal(-2.5),    fraction(3, 4),   fraction(-3, 4),
        fraction(3, -4),  mixed(7, 2),       mixed(-7, 2),     numberI,          -numberI,
        imaginary(fraction(1, 2)), error(),
    };
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The image context gets the same zoom as the fixture's context; otherwise the two extents
    // would not be comparable.
    MDrawContext drawing(&image);
    drawing.setZoom(0, 1);
    for (const MNumber& number : cases) {
        SCOPED_TRACE(number.toText().c_str());
        const MExtent measured = measure(number);
        MExtent drawn;
        IntPoint position(100, -2000);
        number.drawNumber(drawn, drawing, position, m_font, 0, 0, 0);
        EXPECT_EQ(drawn, measured);
        // Drawing moves the position right by exactly the measured width and leaves the baseline
        // alone. Callers rely on this to place the next piece of a formula.
        EXPECT_EQ(position, IntPoint(100 + measured.width(), -2000));
        EXPECT_GT(measured.width(), 0);
    }
}

TEST_F(MNumberDrawTest, IntegersAndSigns)
{
    const MExtent digits = measureText(digitFont(), "12");
    const MExtent minus = measureText(digitFont(), symbolText(SymbolMinus));
    EXPECT_EQ(measure(integer(12)), digits);
    // The minus sign is a separate piece of text, so its width is simply added to that of the
    // digits, with no gap between them.
    EXPECT_EQ(measure(integer(-12)).width(), minus.width() + digits.width());
    EXPECT_EQ(measure(integer(-12), 1), digits) << "hideSign leaves the minus out";

    // hideOne leaves the digit out but keeps the digit font's height.
    const MExtent hiddenOne = measure(integer(1), 0, 1);
    // The width is zero but the height remains, so a line keeps its height when a factor 1 is left
    // out.
    EXPECT_EQ(hiddenOne.width(), 0);
    EXPECT_EQ(hiddenOne.height(), digits.height());
    EXPECT_EQ(measure(integer(-1), 0, 1).width(), minus.width());

    const MExtent italicI = measureText(italicFont(m_font), "i");
    // For i itself no digit 1 is drawn, so the extent is that of the italic letter alone. Other
    // imaginary integers put the letter after their digits.
    EXPECT_EQ(measure(numberI), italicI);
    EXPECT_EQ(measure(-numberI).width(), minus.width() + italicI.width());
    EXPECT_EQ(measure(-numberI, 1), italicI);
    EXPECT_EQ(measure(imaginary(integer(12))).width(), digits.width() + italicI.width());

    EXPECT_EQ(measure(error()), measureText(m_font, MNumber::kErrorText)) << "an error uses the given font";
    EXPECT_EQ(measure(decimal(-2.5)).width(), minus.width() + measureText(digitFont(), "2.5").width());
}

TEST_F(MNumberDrawTest, FractionsAreBuiltUp)
{
    const MExtent three = measureText(digitFont(), "3");
    const MExtent four = measureText(digitFont(), "4");
    const int numeratorGap = fractionNumeratorGap(m_context, m_font);
    const int denominatorGap = fractionDenominatorGap(m_context, m_font);
    // The bar is as wide as the wider part plus 20 units on each side.
    const int barWidth = std::max(three.width(), four.width()) + 2 * 20;

    const MExtent threeQuarters = measure(fraction(3, 4));
    // The height stacks numerator, both gaps and denominator. The last value covers what lies
    // under the bar: the denominator and its gap.
    EXPECT_EQ(threeQuarters, MExtent(barWidth, three.height() + numeratorGap + denominatorGap + four.height(),
                                     four.height() + denominatorGap));

    // A negative fraction puts its minus sign in front of the bar.
    const int minusWidth = measureText(digitFont(), symbolText(SymbolMinus)).width();
    // Multiplies before dividing, as integer arithmetic in the other order would give 0. The gap
    // separates the minus sign from the bar and disappears together with a hidden sign.
    const int gap = m_context.spaceWidth(m_font) * 3 / 4;
    EXPECT_EQ(measure(fraction(-3, 4)).width(), minusWidth + gap + barWidth);
    EXPECT_EQ(measure(fraction(-3, 4), 1), threeQuarters);
    // A negative denominator keeps its sign under the bar.
    EXPECT_EQ(measure(fraction(3, -4)).width(), std::max(three.width(), minusWidth + four.width()) + 40);

    // The mixed number: whole part, half a space, then the proper fraction.
    const MExtent mixedExtent = measure(mixed(7, 2));
    const MExtent half = measure(fraction(1, 2));
    EXPECT_EQ(mixedExtent.width(), three.width() + m_context.spaceWidth(m_font) / 2 + half.width());
    EXPECT_EQ(mixedExtent.height(), half.height());
    EXPECT_GT(half.height(), three.height());
}

// What a drawing leaves on a page: the pixels of both at zoom 3, so that
// a bar or a digit one unit off shows.
QImage drawnPage(const std::function<void(MDrawContext&, IntPoint&)>& draw)
{
    // Both drawings to be compared must use the same page size, zoom and start position, which is
    // why these are fixed here and not passed in.
    constexpr double kZoom = 3;
    QImage page(360, 240, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    MDrawContext context(&page);
    context.setZoom(0, kZoom);
    IntPoint position(60, -900);
    draw(context, position);
    return page;
}

TEST_F(MNumberDrawTest, FractionsDrawAsTheQuotientOfTheirIntegers)
{
    // Carries a font size per row, because gaps and the bar are rounded to whole units and a
    // rounding difference may appear at one size and not at another.
    struct Case
    {
        MNumber number;
        int numerator;
        int denominator;
        int hideSign;
        int pixelSize;
    };
    const Case cases[] = {
        {fraction(3, 4), 3, 4, 0, 240},   {fraction(-3, 4), -3, 4, 0, 240}, {fraction(-3, 4), -3, 4, 1, 240},
        {fraction(3, -4), 3, -4, 0, 240}, {fraction(-3, -4), -3, -4, 0, 240}, {fraction(12, 175), 12, 175, 0, 240},
        {fraction(-5, 16), -5, 16, 0, 144}, {fraction(7, 9), 7, 9, 0, 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number.toText().c_str() << " hideSign " << c.hideSign << " size "
                                        << c.pixelSize);
        QFont font = m_font;
        font.setPixelSize(c.pixelSize);
        // The reference is a quotient expression built from the same two integers, so a number and
        // a typed fraction must look identical in a formula.
        MExpression quotient(ExpressionQuotient, new MExpression(c.numerator), new MExpression(c.denominator));
        MExtent expected;
        IntPoint expectedEnd;
        const QImage typed = drawnPage([&](MDrawContext& context, IntPoint& position) {
            quotient.drawNode(expected, context, position, font, false, c.hideSign, false, 0, false);
            expectedEnd = position;
        });
        MExtent drawn;
        IntPoint drawnEnd;
        const QImage number = drawnPage([&](MDrawContext& context, IntPoint& position) {
            c.number.drawNumber(drawn, context, position, font, c.hideSign, 0, 0);
            drawnEnd = position;
        });
        // Three checks are needed: the extent gives the space reserved, the end position shows
        // where the next item goes, and the pixels reveal a misplaced bar or digit that the other
        // two would miss.
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(drawnEnd, expectedEnd);
        EXPECT_TRUE(number == typed) << "the number's pixels differ from the quotient's";
    }
}

TEST_F(MNumberDrawTest, MixedNumbersDrawTheirProperPartAsAQuotient)
{
    struct Case
    {
        MNumber number;
        int whole;
        int remainder;
        int denominator;
    };
    // The remainder is given without a sign because the whole part carries it: -37/12 is -3 and
    // 1/12.
    const Case cases[] = {{mixed(7, 2), 3, 1, 2}, {mixed(-37, 12), -3, 1, 12}};
    for (const Case& c : cases) {
        const MNumber& number = c.number;
        SCOPED_TRACE(number.toText().c_str());
        MExpression quotient(ExpressionQuotient, new MExpression(c.remainder), new MExpression(c.denominator));
        MExtent expected;
        // Rebuilds the number by hand in the order it is drawn: the whole part, half a space, then
        // the quotient. The extent is put together in step with the drawing, so the space must be
        // added both to the position and to the width.
        const QImage typed = drawnPage([&](MDrawContext& context, IntPoint& position) {
            MExtent whole;
            integer(c.whole).drawNumber(whole, context, position, m_font, 0, 0, 0);
            const int halfSpace = context.spaceWidth(m_font) / 2;
            position.x += halfSpace;
            MExtent part;
            quotient.drawNode(part, context, position, m_font, false, false, false, 0, false);
            expected = whole;
            expected.grow(halfSpace, 0, 0);
            expected += part;
        });
        MExtent drawn;
        const QImage drawnNumber = drawnPage([&](MDrawContext& context, IntPoint& position) {
            number.drawNumber(drawn, context, position, m_font, 0, 0, 0);
        });
        EXPECT_EQ(drawn, expected);
        EXPECT_TRUE(drawnNumber == typed) << "the number's pixels differ from whole part and quotient";
    }
}

TEST_F(MNumberDrawTest, FractionBarIsDrawn)
{
    // At 4x the bar is a few pixels thick, so antialiasing leaves it dark.
    constexpr double kZoom = 4;
    // Measured at zoom 1, so the width is in logical units and has to be converted before it can
    // be compared with pixels.
    const MExtent extent = measure(fraction(3, 4));
    QImage image(300, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    IntPoint expectedSize(extent.width(), 0);
    {
        MDrawContext drawing(&image);
        drawing.setZoom(0, kZoom);
        // Converts in place with the zoomed context, so this has to come after setZoom(). Only the
        // x part is used later.
        drawing.logicalToDeviceSize(expectedSize);
        MExtent drawn;
        IntPoint position(150, -600);
        fraction(3, 4).drawNumber(drawn, drawing, position, m_font, 0, 0, 0);
    }
    // The longest dark run of any row is the bar: as wide as the fraction.
    const int expectedPixels = expectedSize.x;
    // Guards the search below: a bar of a few pixels could be matched by the stroke of a digit.
    ASSERT_GT(expectedPixels, 10);
    int longestRun = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A light pixel resets the run, so gaps are not bridged and separate digits on one row
            // do not add up. Gray values below 128 count as dark.
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    // Allows two pixels either way for rounding and for the antialiased ends of the bar.
    EXPECT_GE(longestRun, expectedPixels - 2);
    EXPECT_LE(longestRun, expectedPixels + 2);
}

} // namespace
