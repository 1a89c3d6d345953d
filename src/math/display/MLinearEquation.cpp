/*
 * Turns slopes, points and rational expressions into three integers and back. A well-formed slope
 * or a pair of points goes to setFromExpressions(), which clears the denominators, stores the
 * integers and calls reduce(); slope(), yIntercept() and slopeInterceptEquation() rebuild
 * expressions from the stored values. Values that setFromExpressions() refuses leave the earlier
 * coefficients standing, which are zeros in a new object. The random functions at the end draw two
 * integer points, build the line through them, and write their results only on success.
 */
#include "math/display/MLinearEquation.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"

#include <array>

IMPLEMENT_RUNTIME_CLASS(MLinearEquation, CObject, MLinearEquation::kSchema)

namespace {

// A rational constant: no variable (e and pi aside, which the next test
// refuses), no root, no pi, no e and no imaginary unit.
bool isRationalConstant(const MExpression& expression)
{
    return expression.variableCount(1, 1) == 0 && expression.isRationalForm(0);
}

} // namespace

MLinearEquation::MLinearEquation(const MLinearEquation& other)
    : CObject(other), m_a(other.m_a), m_b(other.m_b), m_c(other.m_c)
{
}

MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& yIntercept)
{
    const MExpression m = simplified(slope);
    if (m.isWellFormed()) {
        // y = m x + b is passed on as -m x + 1 y = b.
        setFromExpressions(-m, MExpression(1), yIntercept);
    } else {
        // x = 0
        m_a = 1;
    }
}

MLinearEquation::MLinearEquation(const MOrderedPair& first, const MOrderedPair& second)
{
    setThroughPoints(first.x, first.y, second.x, second.y);
}

MLinearEquation::~MLinearEquation() = default;

// Copies the coefficients only, so MLinearInequality can replace its line part with this and set
// its relation separately.
MLinearEquation& MLinearEquation::assign(const MLinearEquation& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    return *this;
}

void MLinearEquation::coefficients(int32_t& a, int32_t& b, int32_t& c) const
{
    a = m_a;
    b = m_b;
    c = m_c;
}

void MLinearEquation::clear()
{
    m_a = m_b = m_c = 0;
}

void MLinearEquation::setThroughPoints(const MExpression& x1, const MExpression& y1, const MExpression& x2,
                                       const MExpression& y2)
{
    // The slope's form decides the case, so the x values are not compared here. For (1, 2) and (3,
    // 6) the slope is 2 and C is 2 - 2 * 1 = 0, giving -2 x + y = 0, stored as 2, -1, 0.
    const MExpression slope = simplified((y2 - y1) / (x2 - x1));
    if (slope.isWellFormed())
        setFromExpressions(-slope, MExpression(1), y1 - slope * x1);
    else
        setFromExpressions(MExpression(1), MExpression(0), x1);
}

void MLinearEquation::setFromExpressions(const MExpression& a, const MExpression& b, const MExpression& c)
{
    if (!isRationalConstant(a) || !isRationalConstant(b) || !isRationalConstant(c))
        return;

    std::array<MExpression, 3> values = {simplified(a), simplified(b), simplified(c)};
    // The product of the denominators need not be the smallest multiplier; reduce() takes out what
    // is left over. With -1/2, 1 and 3/2 it is 4, the scaled values are -2, 4 and 6, and the
    // stored line is 1, -2, -3.
    MExpression multiplier(1);
    for (const MExpression& value : values) {
        MExpression denominator;
        if (value.denominator(denominator))
            multiplier *= denominator;
    }
    multiplier.simplify(MExpression::CommandSimplify);

    // Held apart from the fields so that a failure on the second or third value leaves no
    // half-changed line.
    std::array<int, 3> scaled{};
    for (size_t i = 0; i < values.size(); ++i) {
        // A value that is still not whole (a decimal such as 0.5) has no
        // integer coefficient; the line stays as it was rather than take a
        // made-up one.
        if (!simplified(values[i] * multiplier).toInt(scaled[i]))
            return;
    }
    m_a = scaled[0];
    m_b = scaled[1];
    m_c = scaled[2];
    reduce();
}

void MLinearEquation::reduce()
{
    // Zeros are kept out of gcd(): 4, 0, 6 divides by 2, and 0, 5, 0 by the 5 itself. Three zeros
    // give a divisor of 0, which the test below turns away before the division.
    int divisor;
    if (m_a == 0 && m_c == 0)
        divisor = m_b;
    else if (m_b == 0 && m_c == 0)
        divisor = m_a;
    else if (m_a == 0)
        divisor = gcd(m_b, m_c);
    else if (m_b == 0)
        divisor = gcd(m_a, m_c);
    else if (m_c == 0)
        divisor = gcd(m_a, m_b);
    else
        divisor = gcd(m_a, gcd(m_b, m_c));

    if (divisor > 1) {
        m_a /= divisor;
        m_b /= divisor;
        m_c /= divisor;
    }
    // Negating all three keeps the same line; -1, 2, 3 becomes 1, -2, -3.
    if (m_a < 0) {
        m_a = -m_a;
        m_b = -m_b;
        m_c = -m_c;
    }
}

MExpression MLinearEquation::slope() const
{
    if (m_b == 0)
        return MExpression::makeParseError();
    return simplified(-MExpression(int(m_a)) / MExpression(int(m_b)));
}

// B must not be 0 here. slopeInterceptEquation() calls this only after slope() has given a
// well-formed result.
MExpression MLinearEquation::yIntercept() const
{
    return simplified(MExpression(int(m_c)) / MExpression(int(m_b)));
}

MEquation MLinearEquation::slopeInterceptEquation(const MExpression* x) const
{
    const MExpression y("y");
    const MExpression variable = x ? *x : MExpression("x");
    const MExpression m = slope();
    if (!m.isWellFormed())
        return MEquation(variable, MExpression(int(m_c)));

    const MExpression b = yIntercept();
    // Tested first, so a zero slope with a zero intercept gives y = 0 rather than y = 0 x.
    if (m == MExpression(0))
        return MEquation(y, b);
    if (b == MExpression(0))
        return MEquation(y, m * variable);
    return MEquation(y, m * variable + b);
}

void MLinearEquation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeLong(m_a);
        ar.writeLong(m_b);
        ar.writeLong(m_c);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    // All three are read before any field is set, so a read that throws leaves the line intact.
    const int32_t a = ar.readLong();
    const int32_t b = ar.readLong();
    const int32_t c = ar.readLong();
    m_a = a;
    m_b = b;
    m_c = c;
}

// --- Random lines --------------------------------------------------------------------------------

namespace {

// Redraws of a coordinate that must differ from another. Any range of at
// least 1 succeeds within a few draws; the bound only stops a range of 0,
// where no second value exists.
constexpr int kMaxCoordinateRedraws = 1000;
// Chance of a vertical rather than a horizontal special line.
constexpr int kVerticalPercent = 50;

int randomCoordinate(int range)
{
    MExpression drawn;
    randomNumberExpression(drawn, -range, range, RandomInteger, false, 0, 0, 0);
    int value = 0;
    drawn.toInt(value);
    return value;
}

// Draws a coordinate until it differs from `other`; false when the draws
// run out.
bool randomCoordinateOtherThan(int other, int range, int& value)
{
    for (int attempt = 0; attempt < kMaxCoordinateRedraws; ++attempt) {
        value = randomCoordinate(range);
        if (value != other)
            return true;
    }
    return false;
}

} // namespace

bool randomLinearEquation(MLinearEquation& line, MOrderedPair& first, MOrderedPair& second, int specialPercent,
                          bool firstOnYAxis, int range)
{
    const bool special = percentChance(specialPercent);
    int y1 = randomCoordinate(range);
    int x1 = firstOnYAxis ? 0 : randomCoordinate(range);
    int x2 = 0;
    int y2 = 0;

    bool found = false;
    if (special) {
        if (percentChance(kVerticalPercent)) {
            // A vertical line has no y-intercept to start from.
            if (firstOnYAxis) {
                // Without the new draw x1 would stay 0 and the line would always be the y-axis.
                y1 = randomCoordinate(range);
                x1 = randomCoordinate(range);
            }
            x2 = x1;
            found = randomCoordinateOtherThan(y1, range, y2);
        } else {
            y2 = y1;
            found = randomCoordinateOtherThan(x1, range, x2);
        }
    } else {
        // Both coordinates must differ in the same draw, which rules out horizontal and vertical
        // lines here. With range 1, four of the nine possible pairs qualify.
        for (int attempt = 0; attempt < kMaxCoordinateRedraws && !found; ++attempt) {
            y2 = randomCoordinate(range);
            x2 = randomCoordinate(range);
            found = y2 != y1 && x2 != x1;
        }
    }
    if (!found)
        return false;

    first = MOrderedPair(MExpression(x1), MExpression(y1));
    second = MOrderedPair(MExpression(x2), MExpression(y2));
    line = MLinearEquation(first, second);
    return true;
}

bool randomLine(MLinearEquation& line, int specialPercent, bool firstOnYAxis, int range)
{
    MOrderedPair first;
    MOrderedPair second;
    return randomLinearEquation(line, first, second, specialPercent, firstOnYAxis, range);
}
