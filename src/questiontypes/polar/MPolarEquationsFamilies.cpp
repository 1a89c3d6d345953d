/*
 * Draws one random curve of a requested family and writes it as a rectangular equation, three
 * polar equations and a numeric key. buildPolarEquationForms picks the family's builder, which
 * fills a PolarEquationForms passed by reference. The builders draw small integers or a special
 * angle, derive both sides from x = r cos θ and y = r sin θ, and share helpers for exact
 * trigonometric values and for the three angle notations. The key describes the curve rather than
 * its equation, so the generator can refuse a choice that repeats a curve already used.
 */
#include "questiontypes/polar/MPolarEquationsFamilies.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/RandomHelpers.h"
#include "math/values/MTerm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace polarequations {

namespace {

constexpr int kSimplify = MExpression::CommandSimplify;
constexpr int kNormalForm = MExpression::CommandNormalForm;
constexpr int kDivideOut = MExpression::CommandDivideOut;
constexpr int kFoldMinusOne = MExpression::CommandFoldLeadingMinusOne;
// Symbol codes of the terms θ, π and the degree sign.
constexpr int kThetaSymbol = 2;
constexpr int kPiSymbol = 1;
constexpr int kDegreeSymbol = 27;
// The graphs reach radius 7: no circle through the origin is wider.
constexpr double kLargestDiameter = 7.0;
// Curve keys hold coordinates to a millionth.
constexpr double kKeyScale = 1e6;

// Wrapping integers keeps arithmetic symbolic: num(1) / num(3) is an expression, where 1 / 3 would
// be integer zero.
MExpression num(int value)
{
    return MExpression(value);
}

MExpression symbol(int code)
{
    return MExpression(MTerm(code, 1, 1));
}

MExpression theta()
{
    return symbol(kThetaSymbol);
}

MExpression trig(int kind, const MExpression& argument)
{
    return MExpression::makeFunction(kind, argument);
}

// The rectangular right side of a line: tidied with polynomial quotients
// divided out, highest degree first.
MExpression lineSide(const MExpression& e)
{
    MExpression side = simplified(e, kDivideOut);
    side.sortTermsByDegree();
    return side;
}

// Takes the angle as a double but returns a symbolic value, such as 1 for the tangent of π/4.
// Callers here pass just the special angles drawn below.
MExpression exact(int function, double radians)
{
    MExpression value;
    exactTrigValue(function, value, radians, false);
    return value;
}

// Rounding to millionths lets the same coordinate reached by different floating-point routes
// compare equal: cos(π/4) = 0.70710678… becomes 707107.
int64_t keyOf(double v)
{
    const double scaled = std::round(v * kKeyScale);
    return scaled == 0.0 ? 0 : int64_t(scaled);
}

// One angle in the three notations the equations need: for π/6, the expression, about 0.5236, and
// 30.
struct AngleForms
{
    MExpression radians;
    double value = 0.0;
    int degrees = 0;
};

AngleForms angleForms(const MExpression& alpha)
{
    AngleForms a;
    a.radians = alpha;
    alpha.evaluate(&a.value);
    // Rounds rather than truncates, since a product such as 29.999999 must give 30.
    a.degrees = int(std::lround(a.value * 180.0 / std::numbers::pi));
    return a;
}

// The three polar forms of `left` = coefficient·f(θ + α): α as built in
// radians, as d with the degree sign, as the plain number d.
void shiftedForms(PolarEquationForms& f, const MExpression& left, int coefficient, int function,
                  const AngleForms& a, bool simplifyGraphing)
{
    // For coefficient 4, secant and α = π/6 the three right sides are 4 sec(θ + π/6), 4 sec(θ +
    // 30°) and 4 sec(θ + 30). The radian form stays as built.
    f.radians = MEquation(left, num(coefficient) * trig(function, theta() + a.radians));
    f.degrees = MEquation(left, simplified(num(coefficient) * trig(function, theta() + num(a.degrees) * symbol(kDegreeSymbol)),
                                           kSimplify));
    const MExpression plain = num(coefficient) * trig(function, theta() + num(a.degrees));
    f.graphing = MEquation(left, simplifyGraphing ? simplified(plain, kSimplify) : plain);
}

// For equations that contain no written angle, where the unit makes no difference to the text.
void sameForms(PolarEquationForms& f, const MEquation& polar)
{
    f.radians = polar;
    f.degrees = polar;
    f.graphing = polar;
}

// The line a·x + b·y = c with (a, b) a unit vector and c ≥ 0 (a > 0, or
// b > 0 with a = 0, through the origin).
void lineKey(PolarEquationForms& f, double a, double b, double c)
{
    // (a, b, c) and (−a, −b, −c) are the same line, so one sign is chosen. The line y = −3 arrives
    // as (0, 1, −3) and is stored as (0, −1, 3); y = x arrives as about (−0.707, 0.707, 0) and is
    // stored as (0.707, −0.707, 0).
    if (c < 0.0 || (c == 0.0 && (a < 0.0 || (a == 0.0 && b < 0.0)))) {
        a = -a;
        b = -b;
        c = -c;
    }
    f.curveKey = {PolarLineOffOrigin, keyOf(a), keyOf(b), keyOf(c)};
}

// Variant 0 writes cot θ = s for y = x/s, variant 1 writes tan θ = s for y = s·x, and variant 2
// gives the angle itself, so 3π/4 becomes y = −x.
void buildLineThroughOrigin(PolarEquationForms& f)
{
    const MExpression x("x"), y("y");
    f.variant = randomIntInRange(0, 2, false);
    double slopeAngle = 0.0;
    if (f.variant == 2) {
        // Neither set of angles contains π/2, so the tangent taken next is finite.
        const AngleForms a = angleForms(percentChance(50) ? randomAcuteRadianAngle() : randomObtuseRadianAngle());
        f.rectangular = MEquation(y, lineSide(exact(TrigTangent, a.value) * x));
        f.radians = MEquation(theta(), a.radians);
        f.degrees = MEquation(theta(), simplified(num(a.degrees) * symbol(kDegreeSymbol), kSimplify));
        f.graphing = MEquation(theta(), num(a.degrees));
        f.angle = a.value;
        slopeAngle = a.value;
    } else {
        const int s = randomIntInRange(1, 5, false);
        f.P = s;
        if (f.variant == 0) {
            f.rectangular = MEquation(y, lineSide(x / num(s)));
            sameForms(f, MEquation(trig(ExpressionCot, theta()), num(s)));
            slopeAngle = std::atan(1.0 / s);
        } else {
            f.rectangular = MEquation(y, lineSide(num(s) * x));
            sameForms(f, MEquation(trig(ExpressionTan, theta()), num(s)));
            slopeAngle = std::atan(double(s));
        }
    }
    // The line's normal (−sin, cos) through the origin.
    lineKey(f, -std::sin(slopeAngle), std::cos(slopeAngle), 0.0);
    // lineKey stores the off-origin family, so the first slot is replaced after the call, not
    // before it.
    f.curveKey[0] = PolarLineThroughOrigin;
}

// Variant 1 starts from r = s sec(θ + α), variant 0 from r = s csc(θ + α). Multiplying out and
// solving for y gives the rectangular side: with secant, s = 2 and α = π/6, x cos α − y sin α = 2
// becomes y = √3·x − 4.
void buildLineOffOrigin(PolarEquationForms& f)
{
    const MExpression x("x"), y("y"), r("r");
    f.variant = randomIntInRange(0, 1, false);
    const int s = randomIntInRange(-4, 4, true);
    f.P = s;
    const bool secant = f.variant == 1;
    // About four draws in five have a shifted angle. The others are the plain vertical line x = s
    // or horizontal line y = s, and leave f.angle at 0.
    if (percentChance(80)) {
        const AngleForms a = angleForms(randomAcuteRadianAngle());
        f.angle = a.value;
        if (secant) {
            // r cos(θ + α) = S: x cos α − y sin α = S.
            const MExpression sine = exact(TrigSine, a.value);
            const MExpression cotangent = exact(TrigCotangent, a.value);
            f.rectangular = MEquation(y, lineSide(-(num(s) / sine) + x * cotangent));
            lineKey(f, std::cos(a.value), -std::sin(a.value), s);
        } else {
            // r sin(θ + α) = S: x sin α + y cos α = S.
            const MExpression cosine = exact(TrigCosine, a.value);
            const MExpression tangent = exact(TrigTangent, a.value);
            f.rectangular = MEquation(y, lineSide(num(s) / cosine - x * tangent));
            lineKey(f, std::sin(a.value), std::cos(a.value), s);
        }
        shiftedForms(f, r, s, secant ? ExpressionSec : ExpressionCsc, a, true);
    } else {
        f.rectangular = MEquation(secant ? x : y, lineSide(num(s)));
        sameForms(f, MEquation(r, num(s) * trig(secant ? ExpressionSec : ExpressionCsc, theta())));
        lineKey(f, secant ? 1.0 : 0.0, secant ? 0.0 : 1.0, s);
    }
}

// Whether the circle through the origin centred at (p, q) fits the graph.
bool latticeCentreFits(int p, int q)
{
    // A circle through the origin has diameter 2√(p² + q²). Centre (3, 1) gives about 6.32 and
    // fits; (3, 2) gives about 7.21 and is refused. The origin itself would be a circle of radius
    // zero.
    return !(p == 0 && q == 0) && 2.0 * std::sqrt(double(p * p + q * q)) <= kLargestDiameter;
}

// Multiplying r = 2p cos θ + 2q sin θ by r gives x² + y² = 2px + 2qy, and completing the squares
// gives centre (p, q) with p² + q² on the right. For (1, −2) the right side is 5.
void buildCircleLattice(PolarEquationForms& f)
{
    const MExpression x("x"), y("y"), r("r");
    int p = 0, q = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxCentreDraws && !drawn; ++draw) {
        p = randomIntInRange(-3, 3, false);
        q = randomIntInRange(-3, 3, false);
        drawn = latticeCentreFits(p, q);
    }
    if (!drawn) {
        // Centre (1, 1) has diameter about 2.83, so the fallback passes the same test as a drawn
        // centre.
        p = 1;
        q = 1;
    }
    f.P = p;
    f.Q = q;
    const MExpression cosine = num(2 * p) * trig(ExpressionCos, theta());
    const MExpression sine = num(2 * q) * trig(ExpressionSin, theta());
    // A zero coordinate drops its term. Both cannot be zero here, so at least one term remains.
    sameForms(f, MEquation(r, p == 0 ? sine : q == 0 ? cosine : cosine + sine));
    const MExpression two = num(2);
    const MExpression xPart = p == 0 ? (x ^ two) : ((x - num(p)) ^ two);
    const MExpression yPart = q == 0 ? (y ^ two) : ((y - num(q)) ^ two);
    f.rectangular = MEquation(simplified(xPart + yPart, kFoldMinusOne), simplified(num(p * p + q * q), kNormalForm));
    // The centre is enough: as the circle passes through the origin, its radius follows from it.
    f.curveKey = {PolarCircleLattice, keyOf(p), keyOf(q), 0};
}

// Expanding r = 2v sin(θ + α) gives a circle of radius v centred at (v sin α, v cos α); the cosine
// variant is centred at (v cos α, −v sin α). With v = 2, α = π/3 and sine, r = 4 sin(θ + π/3) has
// centre (√3, 1). As v is at most 3, the diameter is at most 6 and stays within the graph.
void buildCircleSpecialAngle(PolarEquationForms& f)
{
    const MExpression x("x"), y("y"), r("r");
    f.variant = randomIntInRange(0, 1, false);
    const int v = randomIntInRange(1, 3, false);
    const AngleForms a = angleForms(randomAcuteRadianAngle());
    f.P = 2 * v;
    f.angle = a.value;
    const MExpression radiusSquared = simplified(num(v) ^ num(2), kSimplify);
    const MExpression half = num(2 * v) / num(2);
    const MExpression u = simplified(half * exact(TrigCosine, a.value), kNormalForm);
    const MExpression w = simplified(half * exact(TrigSine, a.value), kNormalForm);
    const MExpression two = num(2);
    // Numeric copies of the exact centre, needed because the key holds integers; their signs must
    // match those in the rectangular equation of the same variant.
    double cx = 0.0, cy = 0.0;
    if (f.variant == 1) {
        f.rectangular = MEquation(((x - w) ^ two) + ((y - u) ^ two), radiusSquared);
        cx = v * std::sin(a.value);
        cy = v * std::cos(a.value);
    } else {
        f.rectangular = MEquation(((x - u) ^ two) + ((y + w) ^ two), radiusSquared);
        cx = v * std::cos(a.value);
        cy = -v * std::sin(a.value);
    }
    shiftedForms(f, r, 2 * v, f.variant == 1 ? ExpressionSin : ExpressionCos, a, false);
    f.curveKey = {PolarCircleSpecialAngle, keyOf(cx), keyOf(cy), 0};
}

// r = p cot θ csc θ means r sin²θ = p cos θ, and multiplying by r gives y² = p·x. Variant 1 swaps
// the axes: r = p tan θ sec θ gives x² = p·y.
void buildParabola(PolarEquationForms& f)
{
    const MExpression x("x"), y("y"), r("r");
    f.variant = randomIntInRange(0, 1, false);
    f.P = randomIntInRange(1, 5, false);
    const MExpression p = num(f.P);
    if (f.variant == 0) {
        f.rectangular = MEquation(x, simplified((y ^ num(2)) / p, kSimplify));
        sameForms(f, MEquation(r, (p * trig(ExpressionCot, theta())) * trig(ExpressionCsc, theta())));
    } else {
        f.rectangular = MEquation(y, simplified((x ^ num(2)) / p, kSimplify));
        sameForms(f, MEquation(r, (p * trig(ExpressionTan, theta())) * trig(ExpressionSec, theta())));
    }
    // Each pair of variant and P is a different parabola, so they can be the key without any
    // coordinates.
    f.curveKey = {PolarParabola, f.variant, f.P, 0};
}

// Both variants rest on double angles. r² = p csc 2θ means 2r² sin θ cos θ = p, so 2xy = p and y =
// p/(2x); r² = p sec 2θ means r²(cos²θ − sin²θ) = p, so x² − y² = p.
void buildHyperbola(PolarEquationForms& f)
{
    const MExpression x("x"), y("y");
    const MExpression rSquared = MExpression("r") ^ num(2);
    f.variant = randomIntInRange(0, 1, false);
    f.P = randomIntInRange(1, 5, false);
    const MExpression p = num(f.P);
    const MExpression doubleAngle = num(2) * theta();
    if (f.variant == 0) {
        f.rectangular = MEquation(y, simplified(p / (num(2) * x), kSimplify));
        sameForms(f, MEquation(rSquared, p * trig(ExpressionCsc, doubleAngle)));
    } else {
        f.rectangular = MEquation(simplified((x ^ num(2)) - (y ^ num(2)), kSimplify), p);
        sameForms(f, MEquation(rSquared, p * trig(ExpressionSec, doubleAngle)));
    }
    f.curveKey = {PolarHyperbola, f.variant, f.P, 0};
}

} // namespace

// The second chance applies to the 67% left by the first, so π/6, π/4 and π/3 each come up about a
// third of the time.
MExpression randomAcuteRadianAngle()
{
    int denominator = 3;
    if (percentChance(33))
        denominator = 6;
    else if (percentChance(50))
        denominator = 4;
    return symbol(kPiSymbol) / num(denominator);
}

// The same two-step draw as for the acute angles; 5π/6 is what remains when both chances fail.
MExpression randomObtuseRadianAngle()
{
    int numerator = 5, denominator = 6;
    if (percentChance(33)) {
        numerator = 2;
        denominator = 3;
    } else if (percentChance(50)) {
        numerator = 3;
        denominator = 4;
    }
    return (num(numerator) * symbol(kPiSymbol)) / num(denominator);
}

PolarEquationForms buildPolarEquationForms(int family)
{
    // Starts with zero parameters, angle and variant, so a builder sets just those its family
    // uses.
    PolarEquationForms f;
    // An index outside the range takes the nearest family: −1 builds a line through the origin,
    // and 9 becomes 5, the hyperbola handled by the default branch.
    switch (std::clamp(family, 0, kPolarEquationFamilyCount - 1)) {
    case PolarLineThroughOrigin:
        buildLineThroughOrigin(f);
        break;
    case PolarLineOffOrigin:
        buildLineOffOrigin(f);
        break;
    case PolarCircleLattice:
        buildCircleLattice(f);
        break;
    case PolarCircleSpecialAngle:
        buildCircleSpecialAngle(f);
        break;
    case PolarParabola:
        buildParabola(f);
        break;
    default:
        buildHyperbola(f);
        break;
    }
    return f;
}

} // namespace polarequations
