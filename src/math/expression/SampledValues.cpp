#include "math/expression/SampledValues.h"

#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::array<double, SampledValues::kPoints> kSamplePoints = {0.7390851332151607, 1.6180339887498949,
                                                                     3.3166247903554, 10.954451150103322};
constexpr double kSampleTolerance = 1e-6;
constexpr double kMaxSampledCoefficient = 1e6;
// Coefficients compare equal when they differ by less than an absolute
// 1e-13, which a large power at a sample point would make a clear
// difference of values: smaller ones are not sampled.
constexpr double kMinSampledCoefficient = 1e-6;
// As large as the exponents the multiplying out of powers gives: rests
// such as x^200·y^40 are then told apart without simplified copies. A
// value past the range of a double is left undefined, and the rounding of
// a power stays near 1e-13 of its value.
constexpr int32_t kMaxSampledExponent = 256;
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

// A real integer term without variables, small enough for exact powers.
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

// The value of a two-operand node; false where it has no real one.
bool combine(int kind, double a, double b, double& result)
{
    switch (kind) {
    case ExpressionQuotient:
        if (b == 0.0)
            return false;
        result = a / b;
        return true;
    case ExpressionPower:
        // A negative base only with an integer exponent.
        if (a < 0.0 && b != std::trunc(b))
            return false;
        if (a == 0.0 && b <= 0.0)
            return false;
        result = b == std::trunc(b) && std::fabs(b) <= kMaxSampledExponent ? integerPower(a, int32_t(b)) : std::pow(a, b);
        return true;
    case ExpressionRoot: {
        // An integer index; a negative radicand only under an odd one.
        if (b < 0.0 ? a != std::trunc(a) || std::fmod(a, 2.0) == 0.0 : a != std::trunc(a))
            return false;
        if (a < 1.0)
            return false;
        result = b < 0.0 ? -std::pow(-b, 1.0 / a) : std::pow(b, 1.0 / a);
        return true;
    }
    case ExpressionLog:
        if (a <= 0.0 || a == 1.0 || b <= 0.0)
            return false;
        result = std::log(b) / std::log(a);
        return true;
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
        case ExpressionProduct: {
            if (node.childCount() == 0)
                return false;
            const bool sum = node.kind() == ExpressionSum;
            out.defined.fill(true);
            out.at.fill(sum ? 0.0 : 1.0);
            // Per point, the sum of the summands' sizes.
            std::array<double, SampledValues::kPoints> sizes{};
            for (const MExpression* child : node.childArray()) {
                SampledValues part;
                if (!sample(*child, part))
                    return false;
                const bool complex = out.complex || part.complex;
                for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                    out.defined[k] = out.defined[k] && part.defined[k];
                    if (sum)
                        sizes[k] += std::hypot(part.at[k], part.imaginary[k]);
                    if (!complex) {
                        out.at[k] = sum ? out.at[k] + part.at[k] : out.at[k] * part.at[k];
                    } else if (sum) {
                        out.at[k] += part.at[k];
                        out.imaginary[k] += part.imaginary[k];
                    } else {
                        const double re = out.at[k] * part.at[k] - out.imaginary[k] * part.imaginary[k];
                        out.imaginary[k] = out.at[k] * part.imaginary[k] + out.imaginary[k] * part.at[k];
                        out.at[k] = re;
                    }
                }
                out.complex = complex;
            }
            if (sum) {
                for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                    const double size = std::hypot(out.at[k], out.imaginary[k]);
                    out.defined[k] = out.defined[k] && sizes[k] <= kMaxCancellation * std::max(1.0, size);
                }
            }
            break;
        }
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
            if (node.childCount() != 1 || node.angleUnit() != AngleRadians || !sample(*node.child(0), out)
                || out.complex)
                return false;
            for (size_t k = 0; k < SampledValues::kPoints; ++k)
                out.defined[k] = out.defined[k] && trigValue(node.kind(), out.at[k], out.at[k]);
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
            if (first.complex || second.complex)
                return complexQuotientOrPower(node, first, second, out);
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                out.defined[k] = first.defined[k] && second.defined[k]
                    && combine(node.kind(), first.at[k], second.at[k], out.at[k]);
            }
            break;
        }
        default:
            return false;
        }
        for (size_t k = 0; k < SampledValues::kPoints; ++k)
            out.defined[k] = out.defined[k] && std::isfinite(out.at[k]) && std::isfinite(out.imaginary[k]);
        return true;
    }

private:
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
            }
        } else {
            int32_t exponent = 0;
            if (node.kind() != ExpressionPower || second.complex || !isSmallIntegerConstant(*node.child(1), exponent))
                return false;
            for (size_t k = 0; k < SampledValues::kPoints; ++k) {
                const bool zero = first.at[k] == 0.0 && first.imaginary[k] == 0.0;
                out.defined[k] = first.defined[k] && !(zero && exponent <= 0);
                if (out.defined[k])
                    complexIntegerPower(first.at[k], first.imaginary[k], exponent, out.at[k], out.imaginary[k]);
            }
        }
        for (size_t k = 0; k < SampledValues::kPoints; ++k)
            out.defined[k] = out.defined[k] && std::isfinite(out.at[k]) && std::isfinite(out.imaginary[k]);
        return true;
    }

    bool sampleTerm(const MTerm& term, SampledValues& out)
    {
        const MNumber& coefficient = term.coefficient();
        // Quarter turns: i for an imaginary coefficient and for each power
        // of a bare i, which the term's normal form moves into it.
        int32_t quarterTurns = coefficient.isReal() ? 0 : 1;
        if (quarterTurns != 0 && coefficient.kind() == MNumber::Error)
            return false;
        const double c = static_cast<double>(coefficient);
        if (!std::isfinite(c) || std::fabs(c) > kMaxSampledCoefficient
            || (c != 0.0 && std::fabs(c) < kMinSampledCoefficient))
            return false;
        out.defined.fill(true);
        out.at.fill(c);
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
                const double constant = integerPower(symbol == kEulerSymbol ? std::numbers::e : std::numbers::pi, exponent);
                for (double& value : out.at)
                    value *= constant;
                continue;
            }
            if (entry.subscript()) {
                for (size_t k = 0; k < SampledValues::kPoints; ++k)
                    out.at[k] *= integerPower(variableValue(symbol, k), exponent);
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
            for (size_t k = 0; k < SampledValues::kPoints; ++k)
                out.at[k] *= integerPower(variableValue(symbol, k), exponent);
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

    int m_nodes = 0;
};

// True only when both are defined at enough of the points and a and
// sign·b differ at every one of them by far more than rounding could
// make them.
bool valuesApartWithSign(const SampledValues& a, const SampledValues& b, double sign)
{
    if (!a.sampled || !b.sampled)
        return false;
    const bool complex = a.complex || b.complex;
    int shared = 0;
    for (size_t k = 0; k < SampledValues::kPoints; ++k) {
        if (!a.defined[k] || !b.defined[k])
            continue;
        if (!complex) {
            const double scale = std::max({1.0, std::fabs(a.at[k]), std::fabs(b.at[k])});
            if (std::fabs(a.at[k] - sign * b.at[k]) <= kSampleTolerance * scale)
                return false;
        } else {
            const double scale =
                std::max({1.0, std::hypot(a.at[k], a.imaginary[k]), std::hypot(b.at[k], b.imaginary[k])});
            const double distance = std::hypot(a.at[k] - sign * b.at[k], a.imaginary[k] - sign * b.imaginary[k]);
            if (distance <= kSampleTolerance * scale)
                return false;
        }
        ++shared;
    }
    return shared >= kMinSharedSamples;
}

} // namespace

SampledValues sampledValues(const MExpression& node)
{
    SampledValues values;
    values.sampled = Sampler().sample(node, values);
    return values;
}

bool valuesApart(const SampledValues& a, const SampledValues& b)
{
    return valuesApartWithSign(a, b, 1.0);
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
