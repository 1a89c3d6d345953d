/*
 * Does exact arithmetic on complex numbers held either as real and imaginary parts or as a modulus
 * with an angle in degrees. The form flag decides which pair of parts is valid, and the accessors
 * compute the other pair on demand. Products, quotients and powers stay rectangular where they can
 * and otherwise go through the polar form, as roots do throughout. Results are new numbers; only
 * assignment, clearing and the random draws change an object.
 */
#include "math/display/MComplexNumber.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/MLogFile.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kSinFunction = 0;
constexpr int kCosFunction = 1;
constexpr int kHashFactor = 51;
// Angles of rectangular numbers are kept to a tenth of a degree.
constexpr int kPolarAngleFraction = 10;
// Above this power the binomial coefficients leave 32 bits; such powers go
// through the polar form.
constexpr int kMaxBinomialPower = 30;
constexpr int kRootModulusPercent = 30;
constexpr int kMinRandomModulus = 2;

MExpression imaginaryUnit()
{
    return MExpression("i");
}

MExpression squared(const MExpression& x)
{
    return x ^ MExpression(2);
}

// b·i reads 3i or i√2 when b is a term, a root or a product with a root;
// other parts (quotients) keep the plain product.
MExpression imaginaryTerm(const MExpression& b)
{
    // The unsimplified product is kept for the fall-through case, where simplifying could
    // rearrange a quotient.
    const MExpression product = b * imaginaryUnit();
    const int kind = b.kind();
    if (kind == ExpressionTerm || kind == ExpressionRoot || (kind == ExpressionProduct && b.containsRoot()))
        return simplified(product);
    return product;
}

bool isZeroValue(const MExpression& x)
{
    return x == MExpression(0);
}

} // namespace

// --- Construction ------------------------------------------------------------------------------

MComplexNumber::MComplexNumber() = default;

// Stores the two expressions as the pair that the form calls for: real and imaginary part, or
// modulus and angle in degrees. Any form value other than Polar is taken as Rectangular, and the
// pair not chosen keeps its default.
MComplexNumber::MComplexNumber(const MExpression& first, const MExpression& second, int form)
    : m_form(form == Polar ? Polar : Rectangular)
{
    if (m_form == Polar) {
        m_parts.modulus = first;
        m_parts.angle = second;
    } else {
        m_parts.realPart = first;
        m_parts.imaginaryPart = second;
    }
}

MComplexNumber& MComplexNumber::assign(const MComplexNumber& other)
{
    if (this != &other) {
        m_parts = other.m_parts;
        m_form = other.m_form;
    }
    return *this;
}

// --- Parts -------------------------------------------------------------------------------------

MExpression MComplexNumber::polarPart(bool real) const
{
    double degrees = 0.0;
    // Without a numeric angle there is no sine or cosine to take, so the failure marker stands in
    // for the part.
    if (!m_parts.angle.evaluate(&degrees))
        return MExpression(kFailedPart);
    const int function = real ? kCosFunction : kSinFunction;
    MExpression value;
    // An exact value is preferred so that results stay symbolic: with modulus 4 and 1/2 for the
    // cosine of 60 degrees, the real part is 2. The decimal is used only when no exact value is
    // found.
    if (!exactTrigValue(function, value, degrees, true)) {
        const double radians = degreesToRadians(degrees);
        value = MExpression(real ? std::cos(radians) : std::sin(radians));
    }
    return simplified(value * m_parts.modulus);
}

MExpression MComplexNumber::realPart() const
{
    return isPolar() ? polarPart(true) : m_parts.realPart;
}

MExpression MComplexNumber::imaginaryPart() const
{
    return isPolar() ? polarPart(false) : m_parts.imaginaryPart;
}

MExpression MComplexNumber::modulus() const
{
    if (isPolar())
        return m_parts.modulus;
    // The root is simplified as an expression, so parts 3 and 4 give 5, and 1 and 1 give √2 and no
    // decimal.
    return simplified(MExpression::sqrt(squared(m_parts.realPart) + squared(m_parts.imaginaryPart)));
}

MExpression MComplexNumber::angleExpression(int unit) const
{
    if (isPolar()) {
        // The stored angle is in degrees, so only radians need a conversion. It is returned as it
        // stands, without being brought into a single turn.
        if (unit == AngleRadians)
            return simplified(degreesExpressionToRadians(m_parts.angle));
        return m_parts.angle;
    }
    double a = 0.0;
    double b = 0.0;
    // The origin has no direction, so it gets angle 0, as does a number whose parts cannot be
    // evaluated.
    if (!m_parts.realPart.evaluate(&a) || !m_parts.imaginaryPart.evaluate(&b)
        || (nearlyEqual(a, 0.0, kStandardToleranceFactor) && nearlyEqual(b, 0.0, kStandardToleranceFactor)))
        return MExpression(0);
    // The two-argument arctangent keeps the quadrant, which b / a would lose. Parts 1 and 2 give
    // 63.4349 degrees, kept as 63.4.
    const double degrees = normalizeDegrees(roundToFraction(radiansToDegrees(std::atan2(b, a)), kPolarAngleFraction));
    if (unit == AngleRadians)
        return degreesToRadiansExpression(degrees);
    return MExpression(degrees);
}

MComplexNumber MComplexNumber::toPolar() const
{
    if (isPolar())
        return *this;
    // The modulus stays exact, but the angle of a rectangular number is rounded, so converting to
    // polar and back may not restore the parts exactly.
    return MComplexNumber(modulus(), angleExpression(AngleDegrees), Polar);
}

// --- Forms to show -----------------------------------------------------------------------------

MExpression MComplexNumber::rectangularForm() const
{
    return MExpression::addNonZero(realPart(), imaginaryTerm(imaginaryPart()));
}

MExpression MComplexNumber::polarForm(int style, int unit) const
{
    const MExpression r = modulus();
    if (style == StyleRectangular)
        return rectangularForm();
    if (style == StyleTrigonometric) {
        const MExpression theta = angleExpression(unit);
        MExpression form = MExpression::multiplyNonOne(
            r, MExpression::cos(theta) + imaginaryUnit() * MExpression::sin(theta));
        // The whole tree is marked with the unit in which the angle was written, so that the sine
        // and cosine arguments are shown to match.
        form.setDisplayCodeTree(unit);
        return form;
    }
    // The exponent is in radians whatever unit was asked for, because e^(iθ) equals cos θ + i sin
    // θ only for radians.
    const MExpression exponent = simplified(imaginaryUnit() * angleExpression(AngleRadians));
    MExpression form = MExpression::multiplyNonOne(r, MExpression("e") ^ exponent);
    form.setDisplayCodeTree(AngleRadians);
    return form;
}

MExpression MComplexNumber::exponentialForm() const
{
    return polarForm(StyleExponential, AngleRadians);
}

// --- Arithmetic --------------------------------------------------------------------------------

MComplexNumber MComplexNumber::polarProduct(const MComplexNumber& a, const MComplexNumber& b, bool dividing)
{
    const MExpression& r1 = a.m_parts.modulus;
    const MExpression& r2 = b.m_parts.modulus;
    const MExpression& t1 = a.m_parts.angle;
    const MExpression& t2 = b.m_parts.angle;
    // Moduli multiply or divide while angles add or subtract: 2 at 30 degrees times 3 at 40 is 6
    // at 70, and divided it is 2/3 at -10. The angle may therefore leave the range of one turn.
    return MComplexNumber(simplified(dividing ? r1 / r2 : r1 * r2), simplified(dividing ? t1 - t2 : t1 + t2),
                          Polar);
}

MComplexNumber MComplexNumber::multiply(const MComplexNumber& other) const
{
    // One polar operand is enough to make the result polar; the rectangular one is converted and
    // brings its rounded angle with it.
    if (isPolar() || other.isPolar())
        return polarProduct(toPolar(), other.toPolar(), false);
    const MExpression& a1 = m_parts.realPart;
    const MExpression& b1 = m_parts.imaginaryPart;
    const MExpression& a2 = other.m_parts.realPart;
    const MExpression& b2 = other.m_parts.imaginaryPart;
    // The minus comes from i² = -1: (1 + 2i)(3 + 4i) has real part 3 - 8 = -5 and imaginary part 4
    // + 6 = 10.
    return MComplexNumber(simplified(a1 * a2 - b1 * b2), simplified(a1 * b2 + b1 * a2), Rectangular);
}

MComplexNumber MComplexNumber::divide(const MComplexNumber& other) const
{
    if (isPolar() || other.isPolar())
        return polarProduct(toPolar(), other.toPolar(), true);
    const MExpression& a1 = m_parts.realPart;
    const MExpression& b1 = m_parts.imaginaryPart;
    const MExpression& a2 = other.m_parts.realPart;
    const MExpression& b2 = other.m_parts.imaginaryPart;
    // Multiplying above and below by the conjugate of the divisor makes the denominator real: (1 +
    // 2i) / (3 + 4i) has denominator 25 and parts 11/25 and 2/25.
    const MExpression denominator = simplified(squared(a2) + squared(b2));
    return MComplexNumber(simplified((a1 * a2 + b1 * b2) / denominator),
                          simplified((b1 * a2 - a1 * b2) / denominator), Rectangular);
}

MComplexNumber MComplexNumber::power(int n) const
{
    if (n == 1)
        return *this;
    // A negative power has no binomial expansion, and a large one overflows
    // the coefficients: both go through the polar form.
    if (isPolar() || n < 0 || n > kMaxBinomialPower) {
        const MComplexNumber polar = toPolar();
        const MExpression exponent(n);
        // The modulus is raised and the angle multiplied: 2 at 30 degrees to the power 3 is 8 at
        // 90, and to the power -1 it is 1/2 at -30.
        return MComplexNumber(simplified(polar.m_parts.modulus ^ exponent),
                              simplified(exponent * polar.m_parts.angle), Polar);
    }
    const MExpression& a = m_parts.realPart;
    const MExpression& b = m_parts.imaginaryPart;
    MExpression real(0);
    MExpression imaginary(0);
    // Adds up the binomial expansion of (a + bi)^n. For (1 + 2i)² the terms are 1, 4 and 4; the
    // last is negated, which gives -3 + 4i. For n = 0 the single term 1 remains.
    for (int k = 0; k <= n; ++k) {
        // x^0 is 1 whatever x is: a part of 0 would otherwise give 0^0.
        const auto raised = [](const MExpression& x, int e) { return e == 0 ? MExpression(1) : x ^ MExpression(e); };
        MExpression term = MExpression(int(binomialCoefficient(n, k))) * raised(a, n - k) * raised(b, k);
        // i^k is 1, i, -1, -i for k mod 4 = 0 .. 3.
        if (k % 4 >= 2)
            term = -term;
        // Even powers of i are real and odd ones imaginary; the sign has already been applied
        // above.
        if (k % 2 == 0)
            real = real + term;
        else
            imaginary = imaginary + term;
    }
    return MComplexNumber(simplified(real), simplified(imaginary), Rectangular);
}

std::vector<MComplexNumber> MComplexNumber::roots(int n) const
{
    std::vector<MComplexNumber> result;
    // A degree outside 1 to kMaxRootCount gives an empty list, so callers cannot count on a first
    // root.
    if (n < 1 || n > kMaxRootCount)
        return result;
    const MComplexNumber polar = toPolar();
    // The roots share this modulus and differ only in angle, so it is computed once, before the
    // loop.
    const MExpression rootModulus = simplified(MExpression::root(MExpression(n), polar.m_parts.modulus));
    result.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        // Adding k full turns before dividing spreads the roots evenly round the circle: for 90
        // degrees and n = 3 the angles are 30, 150 and 270.
        MExpression angle =
            simplified((polar.m_parts.angle + MExpression(kDegreesPerTurn * k)) / MExpression(n));
        double value = 0.0;
        if (angle.evaluate(&value)) {
            // Rounding down also handles negative angles: -30 gives -1 turns and becomes 330.
            // Whole turns are taken from the expression, not from the decimal, so the angle stays
            // exact.
            const int turns = int(std::floor(value / kDegreesPerTurn));
            if (turns != 0)
                angle = simplified(angle - MExpression(kDegreesPerTurn * turns));
        }
        result.emplace_back(rootModulus, angle, Polar);
    }
    return result;
}

double MComplexNumber::approximatePart(const MExpression& part, const char* caller, const char* what)
{
    double value = 0.0;
    if (part.evaluate(&value))
        return value;
    // A part without a numeric value is logged with its text and then counts as 0, so the caller
    // still gets a number.
    CString text;
    part.toText(text);
    appLog().addFormatted(MLogFile::Warning, "%s - Failed to approximate %s %s", caller, what, text.c_str());
    return 0.0;
}

MComplexNumber MComplexNumber::approxRectangularForm(double step) const
{
    static constexpr char kCaller[] = "MComplexNumber::approxRectangularForm";
    const double a = approximatePart(realPart(), kCaller, "real component");
    const double b = approximatePart(imaginaryPart(), kCaller, "imag. component");
    return MComplexNumber(MExpression(roundToMultiple(a, step)), MExpression(roundToMultiple(b, step)),
                          Rectangular);
}

double MComplexNumber::distanceTo(const MComplexNumber& other) const
{
    // Parts that cannot be evaluated count as 0 here too, but nothing is logged.
    const auto valueOf = [](const MExpression& part) {
        double value = 0.0;
        return part.evaluate(&value) ? value : 0.0;
    };
    // Polar numbers are compared through their rectangular parts: from 1 + 2i to 4 + 6i the
    // differences are 3 and 4 and the distance is 5.
    return std::hypot(valueOf(realPart()) - valueOf(other.realPart()),
                      valueOf(imaginaryPart()) - valueOf(other.imaginaryPart()));
}

bool MComplexNumber::isReal() const
{
    return isZeroValue(imaginaryPart());
}

int MComplexNumber::hash() const
{
    // The hash rests on the rectangular parts and leaves out the form flag. The sum is formed in
    // unsigned arithmetic, where overflow wraps in a defined way.
    return int(imaginaryPart().hashValue() * uint32_t(kHashFactor) + realPart().hashValue());
}

void MComplexNumber::clearRectangular()
{
    // The modulus and angle keep their old values; they are not read while the form is
    // rectangular.
    m_parts.realPart = MExpression(0);
    m_parts.imaginaryPart = MExpression(0);
    m_form = Rectangular;
}

// --- Random numbers ----------------------------------------------------------------------------

void MComplexNumber::randomPolar(int maxModulus)
{
    m_parts.angle = MExpression(int(std::lround(randomSpecialAngle(false))));
    // This modulus is drawn even when a root replaces it below, so it uses up a draw either way;
    // skipping it would shift the later draws.
    m_parts.modulus = MExpression(randomIntInRange(kMinRandomModulus, maxModulus, false));
    m_form = Polar;
    if (percentChance(kRootModulusPercent)) {
        // The radicand goes up to the square of the largest modulus, so its root stays within that
        // modulus. The square is taken in 64 bits and capped: 50000² is 2500000000, more than an
        // int holds.
        const auto largest = int(std::min<int64_t>(int64_t(maxModulus) * maxModulus, INT32_MAX));
        const int radicand = randomIntInRange(kMinRandomModulus, largest, false);
        // Simplifying takes square factors out of the root, so a radicand of 12 gives 2√3 and one
        // of 9 gives 3.
        m_parts.modulus = simplified(MExpression::sqrt(MExpression(radicand)));
    }
}

void MComplexNumber::randomRectangular(int range)
{
    // The real part is drawn before the imaginary one; swapping the two lines would exchange the
    // parts that a given random sequence yields.
    m_parts.realPart = MExpression(randomIntInRange(-range, range, false));
    m_parts.imaginaryPart = MExpression(randomIntInRange(-range, range, false));
    m_form = Rectangular;
}
