#include "math/expression/SampledValues.h"

#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::array<double, SampledValues::kPoints> kSamplePoints = {0.7390851332151607, 1.6180339887498949,
                                                                     3.3166247903554, 10.954451150103322};
constexpr double kSampleTolerance = 1e-6;
// Coefficients compare equal when they differ by less than an absolute
// 1e-13, which a large power at a sample point would make a clear
// difference of values: smaller ones are not sampled.
constexpr double kMinSampledCoefficient = 1e-6;
// As large as exponents get before their rounding could reach the
// tolerance: a power's value is carried by its binary logarithm, whose
// rounding grows with the exponent.
constexpr int32_t kMaxSampledExponent = 1 << 20;
// Exponents up to this are worked out by repeated squaring while the
// value stays within a double.
constexpr int32_t kMaxSquaredExponent = 256;
// A value's scale stays within this many binary orders: the rounding of
// its logarithm then stays near 1e-9 of the value.
constexpr int64_t kMaxScale = int64_t(1) << 24;
// A mantissa whose size leaves [2^-kMantissaRange, 2^kMantissaRange] is
// brought back near 1: the product of two then stays within a double.
constexpr int kMantissaRange = 256;
// Values whose scales differ by more than this differ by a factor of some
// 2^40 or more, whatever their mantissas.
constexpr int64_t kFarApartScales = 2 * kMantissaRange + 40;
// A sum whose summands are this many times larger than its value has lost
// too many digits to cancellation for its value to be compared.
constexpr double kMaxCancellation = 1e4;
// An angle this large carries a rounding error that makes its sine
// meaningless.
constexpr double kMaxSampledAngle = 1e4;
// Sampling is linear in the nodes, and what it saves is a simplified copy
// of each tree: large trees are sampled too.
constexpr int kMaxSampledNodes = 4096;
// Points at which both must be defined before a pair is told apart.
constexpr int kMinSharedSamples = 2;

// 2^n, exact: the bounds of a mantissa, made once rather than at every
// rescaling.
constexpr double powerOfTwo(int n)
{
    double value = 1.0;
    for (; n > 0; --n)
        value *= 2.0;
    for (; n < 0; ++n)
        value *= 0.5;
    return value;
}
constexpr double kMinMantissa = powerOfTwo(-kMantissaRange);
constexpr double kMaxMantissa = powerOfTwo(kMantissaRange);

// x·2^n. Nearly every value sampled keeps the scale 0, where the library
// call is pure cost.
double shifted(double x, int n)
{
    return n == 0 ? x : std::ldexp(x, n);
}

// |re + i·im|; a real value's size needs no hypotenuse (hypot(x, 0) is
// |x| exactly).
double magnitude(double re, double im)
{
    return im == 0.0 ? std::fabs(re) : std::hypot(re, im);
}

// base^exponent by repeated squaring: exact enough for sampling, and far
// cheaper than pow for the small integer exponents terms carry.
double integerPower(double base, int32_t exponent)
{
    const bool reciprocal = exponent < 0;
    uint32_t left = reciprocal ? uint32_t(-int64_t(exponent)) : uint32_t(exponent);
    double result = 1.0;
    while (left != 0) {
        if (left & 1u)
            result *= base;
        base *= base;
        left >>= 1;
    }
    return reciprocal ? 1.0 / result : result;
}

// The complex base^exponent for a small integer exponent.
void complexIntegerPower(double re, double im, int32_t exponent, double& outRe, double& outIm)
{
    const bool reciprocal = exponent < 0;
    uint32_t left = reciprocal ? uint32_t(-int64_t(exponent)) : uint32_t(exponent);
    double resultRe = 1.0;
    double resultIm = 0.0;
    while (left != 0) {
        if (left & 1u) {
            const double r = resultRe * re - resultIm * im;
            resultIm = resultRe * im + resultIm * re;
            resultRe = r;
        }
        const double r = re * re - im * im;
        im = 2.0 * re * im;
        re = r;
        left >>= 1;
    }
    if (reciprocal) {
        const double norm = resultRe * resultRe + resultIm * resultIm;
        resultRe /= norm;
        resultIm = -resultIm / norm;
    }
    outRe = resultRe;
    outIm = resultIm;
}

// One point's value, mantissa·2^scale, as its parts are combined.
struct Scaled
{
    double re = 0.0;
    double im = 0.0;
    int64_t scale = 0;

    static Scaled at(const SampledValues& values, size_t k)
    {
        return {values.at[k], values.imaginary[k], values.scale[k]};
    }
    // The value as a double: past the range of one for a large scale.
    double plain() const { return shifted(re, int(scale)); }
    double log2Size() const { return std::log2(magnitude(re, im)) + double(scale); }
    bool isZero() const { return re == 0.0 && im == 0.0; }
};

// 2^log2Size, with the given sign, as a mantissa and a scale; false where
// the scale would pass its bound.
bool fromLog2(double log2Size, double sign, Scaled& out)
{
    if (!(std::fabs(log2Size) <= double(kMaxScale)))
        return false;
    const double whole = std::floor(log2Size);
    out = {sign * std::exp2(log2Size - whole), 0.0, int64_t(whole)};
    return true;
}

// The real base^exponent; false where it has no real value or lies too far
// out to be compared.
bool realPower(const Scaled& base, double exponent, Scaled& out)
{
    const bool integer = exponent == std::trunc(exponent);
    // A negative base only with an integer exponent.
    if (base.re < 0.0 && !integer)
        return false;
    if (base.isZero()) {
        if (exponent <= 0.0)
            return false;
        out = {};
        return true;
    }
    if (base.scale == 0) {
        const double value = integer && std::fabs(exponent) <= kMaxSquaredExponent
            ? integerPower(base.re, int32_t(exponent))
            : std::pow(base.re, exponent);
        if (std::isfinite(value) && std::fabs(value) >= DBL_MIN) {
            out = {value, 0.0, 0};
            return true;
        }
    }
    const bool negative = base.re < 0.0 && std::fmod(exponent, 2.0) != 0.0;
    return fromLog2(exponent * base.log2Size(), negative ? -1.0 : 1.0, out);
}

// The complex base^exponent for an integer exponent.
bool complexPower(const Scaled& base, int32_t exponent, Scaled& out)
{
    if (base.isZero()) {
        if (exponent <= 0)
            return false;
        out = {};
        return true;
    }
    if (std::abs(exponent) <= kMaxSquaredExponent) {
        complexIntegerPower(base.re, base.im, exponent, out.re, out.im);
        out.scale = base.scale * exponent;
        if (std::isfinite(out.re) && std::isfinite(out.im) && magnitude(out.re, out.im) >= DBL_MIN)
            return true;
    }
    // Past the range of a double: by modulus and angle.
    const double angle = double(exponent) * std::atan2(base.im, base.re);
    if (!fromLog2(double(exponent) * base.log2Size(), 1.0, out))
        return false;
    const double modulus = out.re;
    out.re = modulus * std::cos(angle);
    out.im = modulus * std::sin(angle);
    return true;
}

// A real integer term without variables, within the sampled exponents.
bool isSmallIntegerConstant(const MExpression& node, int32_t& value)
{
    if (node.kind() != ExpressionTerm || node.childCount() != 0)
        return false;
    const MTerm& term = node.term();
    const MNumber& coefficient = term.coefficient();
    if (!term.variables().entries().empty() || coefficient.kind() != MNumber::Integer || !coefficient.isReal())
        return false;
    value = coefficient.integerValue();
    return value <= kMaxSampledExponent && value >= -kMaxSampledExponent;
}

bool isLetter(char symbol)
{
    return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z');
}

bool isSampledSymbol(char symbol)
{
    return isLetter(symbol) && symbol != kEulerSymbol && symbol != kImaginarySymbol;
}

// A term with a negative coefficient, or a product with an odd number of
// such term factors.
bool leadsNegative(const MExpression& node)
{
    const auto negativeTerm = [](const MExpression& factor) {
        return factor.kind() == ExpressionTerm && factor.term().coefficient() < MNumber(0);
    };
    if (node.kind() != ExpressionProduct)
        return negativeTerm(node);
    bool negative = false;
    for (const MExpression* factor : node.childArray())
        negative = negative != negativeTerm(*factor);
    return negative;
}

// The function of an angle in radians; false near a pole and for an angle
// too large to be read to the tolerance.
bool trigValue(int kind, double angle, double& result)
{
    constexpr double kPoleDistance = 1e-9;
    if (!(std::fabs(angle) <= kMaxSampledAngle))
        return false;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    switch (kind) {
    case ExpressionSin:
        result = s;
        return true;
    case ExpressionCos:
        result = c;
        return true;
    case ExpressionTan:
    case ExpressionSec:
        if (std::fabs(c) < kPoleDistance)
            return false;
        result = kind == ExpressionTan ? s / c : 1.0 / c;
        return true;
    case ExpressionCsc:
    case ExpressionCot:
        if (std::fabs(s) < kPoleDistance)
            return false;
        result = kind == ExpressionCsc ? 1.0 / s : c / s;
        return true;
    default:
        return false;
    }
}

// The value of a real two-operand node; false where it has no real one.
bool combine(int kind, const Scaled& a, const Scaled& b, Scaled& result)
{
    switch (kind) {
    case ExpressionQuotient:
        if (b.isZero())
            return false;
        result = {a.re / b.re, 0.0, a.scale - b.scale};
        return true;
    case ExpressionPower:
        return realPower(a, b.plain(), result);
    case ExpressionRoot: {
        // An integer index; a negative radicand only under an odd one.
        const double index = a.plain();
        if (b.re < 0.0 ? index != std::trunc(index) || std::fmod(index, 2.0) == 0.0 : index != std::trunc(index))
            return false;
        if (index < 1.0)
            return false;
        if (b.isZero()) {
            result = {};
            return true;
        }
        if (b.scale == 0) {
            result = {b.re < 0.0 ? -std::pow(-b.re, 1.0 / index) : std::pow(b.re, 1.0 / index), 0.0, 0};
            return true;
        }
        return fromLog2(b.log2Size() / index, b.re < 0.0 ? -1.0 : 1.0, result);
    }
    case ExpressionLog: {
        if (a.re <= 0.0 || b.re <= 0.0)
            return false;
        const double base = a.scale == 0 ? std::log(a.re) : a.log2Size() * std::numbers::ln2;
        if (base == 0.0)
            return false;
        const double argument = b.scale == 0 ? std::log(b.re) : b.log2Size() * std::numbers::ln2;
        result = {argument / base, 0.0, 0};
        return true;
    }
    default:
        return false;
    }
}

class Sampler
{
public:
    bool sample(const MExpression& node, SampledValues& out)
    {
        if (++m_nodes > kMaxSampledNodes)
            return false;
        switch (node.kind()) {
        case ExpressionTerm:
            if (node.childCount() != 0 || !sampleTerm(node.term(), out))
                return false;
            break;
        case ExpressionSum:
        case ExpressionProduct:
            if (node.childCount() == 0 || !sampleSumOrProduct(node, out))
                return false;
            break;
        case ExpressionAbs: {
            if (node.childCount() != 1 || !sample(*node.child(0), out) || out.complex)
                return false;
            for (double& value : out.at)
                value = std::fabs(value);
            break;
        }
        case ExpressionSin:
        case ExpressionCos:
        case ExpressionTan:
        case ExpressionSec:
        case ExpressionCsc:
        case ExpressionCot: {
            const bool degrees = node.angleUnit() == AngleDegrees;
            if (node.childCount() != 1 || !(degrees || node.angleUnit() == AngleRadians)
                || !sample(*node.child(0), out) || out.complex)
                return false;
            (degrees ? m_degrees : m_radians) = true;
            const double perUnit = degrees ? std::numbers::pi / 180.0 : 1.0;
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                double value = 0.0;
                out.defined[k] =
                    out.defined[k] && trigValue(node.kind(), Scaled::at(out, k).plain() * perUnit, value);
                out.at[k] = value;
                out.scale[k] = 0;
            }
            break;
        }
        case ExpressionQuotient:
        case ExpressionPower:
        case ExpressionRoot:
        case ExpressionLog: {
            if (node.childCount() != 2)
                return false;
            // The operand whose sign the simplifier may read: a power's or
            // root's base, a logarithm's argument.
            const MExpression& operand = *node.child(node.kind() == ExpressionPower ? 0 : 1);
            if (node.kind() != ExpressionQuotient && leadsNegative(operand))
                return false;
            SampledValues first;
            SampledValues second;
            // The second operand first: a complex one rules out all but a
            // quotient before the first (a power's base, often the larger)
            // is walked.
            if (!sample(*node.child(1), second) || (second.complex && node.kind() != ExpressionQuotient)
                || !sample(*node.child(0), first))
                return false;
            if (first.complex || second.complex) {
                if (!complexQuotientOrPower(node, first, second, out))
                    return false;
                break;
            }
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                Scaled value;
                out.defined[k] = first.defined[k] && second.defined[k]
                    && combine(node.kind(), Scaled::at(first, k), Scaled::at(second, k), value);
                store(value, out, k);
            }
            break;
        }
        default:
            return false;
        }
        for (size_t k = 0; k < SampledValues::kPoints; ++k)
            rescale(out, k);
        return true;
    }

private:
    static void store(const Scaled& value, SampledValues& out, size_t k)
    {
        out.at[k] = value.re;
        out.imaginary[k] = value.im;
        out.scale[k] = value.scale;
    }

    // Brings the value at point k back to a mantissa near 1, its binary
    // exponent moved into the scale, and leaves the point undefined where
    // the value is no finite number or lies too far out to be compared.
    static void rescale(SampledValues& values, size_t k)
    {
        double& re = values.at[k];
        double& im = values.imaginary[k];
        int64_t& scale = values.scale[k];
        const bool finite = std::isfinite(re) && std::isfinite(im);
        const double size = std::max(std::fabs(re), std::fabs(im));
        if (values.defined[k] && finite && size != 0.0
            && !(size >= kMinMantissa && size <= kMaxMantissa)) {
            int exponent = 0;
            std::frexp(size, &exponent);
            re = std::ldexp(re, -exponent);
            im = std::ldexp(im, -exponent);
            scale += exponent;
        }
        values.defined[k] = values.defined[k] && finite && std::llabs(scale) <= kMaxScale;
        if (!values.defined[k] || size == 0.0) {
            // Nothing of an undefined point is read, and its scale must not
            // grow without bound through later parts; 0 has the scale of 1.
            re = 0.0;
            im = 0.0;
            scale = 0;
        }
    }

    bool sampleSumOrProduct(const MExpression& node, SampledValues& out)
    {
        const bool sum = node.kind() == ExpressionSum;
        // Per point, the sum of the summands' sizes, at the sum's scale.
        std::array<double, SampledValues::kPoints> sizes{};
        bool first = true;
        for (const MExpression* child : node.childArray()) {
            SampledValues part;
            if (!sample(*child, part))
                return false;
            out.complex = out.complex || part.complex;
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                if (first) {
                    out.defined[k] = part.defined[k];
                    store(Scaled::at(part, k), out, k);
                    sizes[k] = magnitude(part.at[k], part.imaginary[k]);
                    continue;
                }
                out.defined[k] = out.defined[k] && part.defined[k];
                if (!out.defined[k])
                    continue;
                if (sum) {
                    // Both at the larger scale: the smaller summand loses
                    // only digits below the larger one's rounding.
                    const int64_t common = std::max(out.scale[k], part.scale[k]);
                    const int ownShift = int(out.scale[k] - common);
                    const int partShift = int(part.scale[k] - common);
                    const double re = shifted(part.at[k], partShift);
                    const double im = shifted(part.imaginary[k], partShift);
                    out.at[k] = shifted(out.at[k], ownShift) + re;
                    out.imaginary[k] = shifted(out.imaginary[k], ownShift) + im;
                    sizes[k] = shifted(sizes[k], ownShift) + magnitude(re, im);
                    out.scale[k] = common;
                } else {
                    const double re = out.at[k] * part.at[k] - out.imaginary[k] * part.imaginary[k];
                    out.imaginary[k] = out.at[k] * part.imaginary[k] + out.imaginary[k] * part.at[k];
                    out.at[k] = re;
                    out.scale[k] += part.scale[k];
                    rescale(out, k);
                }
            }
            first = false;
        }
        if (sum) {
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                // At the sum's scale, 1 is 2^-scale.
                const double one = shifted(1.0, int(-std::clamp(out.scale[k], -kMaxScale, kMaxScale)));
                const double size = std::max(one, magnitude(out.at[k], out.imaginary[k]));
                out.defined[k] = out.defined[k] && sizes[k] <= kMaxCancellation * size;
            }
        }
        return true;
    }

    // A quotient, or a power with a constant integer exponent, of parts of
    // which one at least is complex; false for any other node.
    static bool complexQuotientOrPower(const MExpression& node, const SampledValues& first,
                                       const SampledValues& second, SampledValues& out)
    {
        out.complex = true;
        if (node.kind() == ExpressionQuotient) {
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                const double c = second.at[k];
                const double d = second.imaginary[k];
                const double norm = c * c + d * d;
                out.defined[k] = first.defined[k] && second.defined[k] && norm != 0.0;
                if (!out.defined[k])
                    continue;
                const double a = first.at[k];
                const double b = first.imaginary[k];
                out.at[k] = (a * c + b * d) / norm;
                out.imaginary[k] = (b * c - a * d) / norm;
                out.scale[k] = first.scale[k] - second.scale[k];
            }
            return true;
        }
        int32_t exponent = 0;
        if (node.kind() != ExpressionPower || second.complex || !isSmallIntegerConstant(*node.child(1), exponent))
            return false;
        for (size_t k = 0; k < SampledValues::kPoints; ++k) {
            Scaled value;
            out.defined[k] = first.defined[k] && complexPower(Scaled::at(first, k), exponent, value);
            store(value, out, k);
        }
        return true;
    }

    bool sampleTerm(const MTerm& term, SampledValues& out)
    {
        const MNumber& coefficient = term.coefficient();
        // Quarter turns: i for an imaginary coefficient and for each power
        // of a bare i, which the term's normal form moves into it.
        int64_t quarterTurns = coefficient.isReal() ? 0 : 1;
        if (quarterTurns != 0 && coefficient.kind() == MNumber::Error)
            return false;
        const double c = static_cast<double>(coefficient);
        if (!std::isfinite(c) || (c != 0.0 && std::fabs(c) < kMinSampledCoefficient))
            return false;
        out.defined.fill(true);
        out.at.fill(c);
        // Multiplies every point by base^exponent, base positive.
        const auto multiplyBy = [&out](const auto& baseAt, int32_t exponent) {
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                Scaled power;
                if (!realPower({baseAt(k), 0.0, 0}, double(exponent), power)) {
                    out.defined[k] = false;
                    continue;
                }
                out.at[k] *= power.re;
                out.scale[k] += power.scale;
                rescale(out, k);
            }
        };
        for (const MVariablePower& entry : term.variables().entries()) {
            const int32_t exponent = entry.exponent();
            if (exponent > kMaxSampledExponent || exponent < -kMaxSampledExponent)
                return false;
            const char symbol = entry.symbol();
            // A letter with a subscript is a variable of its own (even a
            // subscripted i). Each one takes the value its letter would: a
            // point where they all agree is a point like any other, and the
            // subscript, which the simplifier may rewrite, is never read. A
            // subscripted e takes the constant's value, right whether it is
            // read as the constant or as a variable.
            if (entry.subscript() && !isLetter(symbol))
                return false;
            if (symbol == kEulerSymbol || symbol == char(SymbolCodePi)) {
                const double constant = symbol == kEulerSymbol ? std::numbers::e : std::numbers::pi;
                multiplyBy([constant](size_t) { return constant; }, exponent);
                continue;
            }
            if (entry.subscript()) {
                multiplyBy([symbol](size_t k) { return variableValue(symbol, k); }, exponent);
                continue;
            }
            if (symbol == kImaginarySymbol) {
                // A negative power of i stays a variable in the normal form.
                if (exponent < 0)
                    return false;
                quarterTurns += exponent;
                continue;
            }
            if (!isSampledSymbol(symbol))
                return false;
            multiplyBy([symbol](size_t k) { return variableValue(symbol, k); }, exponent);
        }
        if (quarterTurns != 0) {
            // c·i^k times the variables: i^k is one of i, -1, -i, 1.
            out.complex = true;
            const double sign = quarterTurns % 4 >= 2 ? -1.0 : 1.0;
            for (double& value : out.at)
                value *= sign;
            if (quarterTurns % 2 == 1) {
                out.imaginary = out.at;
                out.at.fill(0.0);
            }
        }
        return true;
    }

    // The variable's value at point k, the same in every tree: the point
    // scaled by the letter.
    static double variableValue(char symbol, size_t k)
    {
        return kSamplePoints[k] * (1.0 + double(uint8_t(symbol) % 13u) / 16.0);
    }

public:
    bool readDegrees() const { return m_degrees; }
    bool readRadians() const { return m_radians; }

private:
    int m_nodes = 0;
    bool m_degrees = false;
    bool m_radians = false;
};

// Values read in degrees somewhere and in radians somewhere: trees that
// compare equal may still differ in value.
bool mixesAngleUnits(const SampledValues& a, const SampledValues& b)
{
    return (a.degrees || b.degrees) && (a.radians || b.radians);
}

// True only when both are defined at enough of the points and a and
// sign·b differ at every one of them by far more than rounding could
// make them.
bool valuesApartWithSign(const SampledValues& a, const SampledValues& b, double sign)
{
    if (!a.sampled || !b.sampled || mixesAngleUnits(a, b))
        return false;
    int shared = 0;
    for (size_t k = 0; k < SampledValues::kPoints; ++k) {
        if (!a.defined[k] || !b.defined[k])
            continue;
        double aRe = a.at[k];
        double aIm = a.imaginary[k];
        double bRe = sign * b.at[k];
        double bIm = sign * b.imaginary[k];
        double one = 1.0;
        const bool zero = (aRe == 0.0 && aIm == 0.0) || (bRe == 0.0 && bIm == 0.0);
        if (!zero && std::max(a.scale[k], b.scale[k]) >= kMantissaRange
            && std::llabs(a.scale[k] - b.scale[k]) > kFarApartScales) {
            // Mantissas lie within 2^±kMantissaRange: one value is at least
            // 1 and some 2^40 times the other.
            ++shared;
            continue;
        }
        if (a.scale[k] != b.scale[k]) {
            // Both at the larger scale.
            const int64_t common = std::max(a.scale[k], b.scale[k]);
            const int shiftA = int(a.scale[k] - common);
            const int shiftB = int(b.scale[k] - common);
            aRe = std::ldexp(aRe, shiftA);
            aIm = std::ldexp(aIm, shiftA);
            bRe = std::ldexp(bRe, shiftB);
            bIm = std::ldexp(bIm, shiftB);
            one = std::ldexp(1.0, int(-common));
        } else if (a.scale[k] != 0) {
            // At that scale, 1 is 2^-scale.
            one = std::ldexp(1.0, int(-a.scale[k]));
        }
        // Squared sizes: every pair meets here, and mantissas stay far
        // enough inside the range of a double for their squares.
        const double distance = (aRe - bRe) * (aRe - bRe) + (aIm - bIm) * (aIm - bIm);
        const double size = std::max({one * one, aRe * aRe + aIm * aIm, bRe * bRe + bIm * bIm});
        if (distance <= kSampleTolerance * kSampleTolerance * size)
            return false;
        ++shared;
    }
    return shared >= kMinSharedSamples;
}

// Values that valuesApart finds close at a point have sizes close there:
// |a - b| <= tolerance * max(1, |a|, |b|), the scales taken into account.
// A size up to 1 is its own key, a larger one 1 plus its natural logarithm,
// so that the keys of a close pair differ by at most about twice the
// tolerance; the window doubles that again for the rounding of both the
// comparison and the keys, which grows with the logarithm of a large scale.
double keyWindow(double key)
{
    return 4.0 * kSampleTolerance + 1e-12 * (1.0 + std::fabs(key));
}

// The size keys at every point; false unless the values are sampled and
// defined, with a finite size, at each.
bool sizeKeys(const SampledValues& values, std::array<double, SampledValues::kPoints>& keys)
{
    // Values read in degrees may meet any values read in radians: they are
    // never keyed, nor looked up.
    if (!values.sampled || values.degrees)
        return false;
    for (size_t k = 0; k < SampledValues::kPoints; ++k) {
        if (!values.defined[k])
            return false;
        const double mantissa = std::hypot(values.at[k], values.imaginary[k]);
        if (!std::isfinite(mantissa))
            return false;
        if (mantissa == 0.0) {
            // A zero carrying a scale still sets the common scale of a
            // comparison, at which the other value can round away to zero
            // too: such a pair may compare close whatever the other's size.
            if (values.scale[k] != 0)
                return false;
            keys[k] = 0.0;
            continue;
        }
        const double logSize = std::log(mantissa) + double(values.scale[k]) * std::numbers::ln2;
        keys[k] = logSize <= 0.0 ? std::exp(logSize) : 1.0 + logSize;
    }
    return true;
}

} // namespace

void SampledValuesIndex::add(int id, const SampledValues& values)
{
    std::array<double, SampledValues::kPoints> keys{};
    if (!sizeKeys(values, keys)) {
        m_unkeyed.push_back(id);
        return;
    }
    for (size_t k = 0; k < SampledValues::kPoints; ++k)
        m_byPoint[k].push_back({keys[k], id});
    m_sorted = false;
}

std::optional<std::vector<int>> SampledValuesIndex::mayMeetAfter(int first, const SampledValues& values)
{
    // Fully defined values are apart from a fully defined entry unless they
    // are close at some point: the entries whose keys lie within the window
    // at one point or more.
    std::array<double, SampledValues::kPoints> keys{};
    if (!sizeKeys(values, keys))
        return std::nullopt;
    const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
    if (!m_sorted) {
        for (std::vector<Entry>& entries : m_byPoint)
            std::sort(entries.begin(), entries.end(), byKey);
        m_sorted = true;
    }
    std::vector<int> ids(std::upper_bound(m_unkeyed.begin(), m_unkeyed.end(), first), m_unkeyed.end());
    for (size_t k = 0; k < SampledValues::kPoints; ++k) {
        const double window = keyWindow(keys[k]);
        const std::vector<Entry>& entries = m_byPoint[k];
        auto entry = std::lower_bound(entries.begin(), entries.end(), Entry{keys[k] - window, 0}, byKey);
        for (; entry != entries.end() && entry->key <= keys[k] + window; ++entry) {
            if (entry->id > first)
                ids.push_back(entry->id);
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

SampledValues freshSampledValues(const MExpression& node)
{
    SampledValues values;
    Sampler sampler;
    values.sampled = sampler.sample(node, values);
    values.degrees = sampler.readDegrees();
    values.radians = sampler.readRadians();
    return values;
}

SampledValues sampledValues(const MExpression& node)
{
    // A term is sampled faster than looked up; a larger tree is met again
    // and again, by the steps that compare it with each of its partners.
    if (node.kind() == ExpressionTerm)
        return freshSampledValues(node);
    return MExpression::rememberedTreeValue<SampledValues>(MExpression::MemoSampledValues, node,
                                                           freshSampledValues);
}

bool valuesApart(const SampledValues& a, const SampledValues& b)
{
    return valuesApartWithSign(a, b, 1.0);
}

bool valuesCanTellApart(const SampledValues& values)
{
    return values.sampled
        && std::count(values.defined.begin(), values.defined.end(), true) >= kMinSharedSamples;
}

bool valuesRuleOutOpposites(const SampledValues& u, const SampledValues& w)
{
    return valuesApartWithSign(u, w, -1.0);
}

bool mayBeOpposite(const MExpression& u, const MExpression& w)
{
    const SampledValues uValues = sampledValues(u);
    return !uValues.sampled || !valuesRuleOutOpposites(uValues, sampledValues(w));
}
