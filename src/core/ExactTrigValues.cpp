/*
 * Finds trigonometric values at given angles, exactly from tables or numerically, and goes back
 * from a value to its angles. Exact lookup tries the family of 15, 75, 105 degrees and so on, then
 * the odd multiples of 22.5, the axes, and last the 30-45-60 family built from sine and cosine.
 * The inverse lookup evaluates the value and compares it with numericTrigValue at a list of
 * principal angles; the equation solver uses it first, falls back to arc functions, and turns the
 * angle into periodic families. Several tables are indexed directly by function code, so codes
 * must be checked before a lookup.
 */
#include "core/ExactTrigValues.h"

#include "core/AngleUtilities.h"
#include "core/NumericUtilities.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"
#include "platform/ThreadRandom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace {

// Axis angles and reference angles are recognised this closely.
constexpr double kAngleTolerance = 1e-12;

// The 22.5-degree family: 22.5 + k·45.
constexpr double kEighthOffset = 22.5;
constexpr double kEighthStep = 45.0;
constexpr int kEighthCount = 8;


bool isFunctionCode(int function)
{
    return function >= TrigSine && function <= TrigCotangent;
}

double toDegrees(double angle, bool inDegrees)
{
    return inDegrees ? angle : radiansToDegrees(angle);
}

MExpression squareRoot(int radicand)
{
    return MExpression::sqrt(MExpression(radicand));
}

// The undefined value of the exact tables.
MExpression undefinedQuotient()
{
    return MExpression(1) / MExpression(0);
}

MExpression piTerm()
{
    return MExpression(MTerm(SymbolCodePi, 1, 1));
}

// --- Multiples of 15 degrees ------------------------------------------------------------

// coefficient·√radicand; radicand 1 stands for the bare integer.
struct RootSummand
{
    int coefficient;
    int radicand;

    MExpression build() const
    {
        if (radicand == 1)
            return MExpression(coefficient);
        const MExpression root = squareRoot(radicand);
        // A root uses just the sign of the coefficient, so a root summand must carry 1 or -1; the
        // magnitude counts only for radicand 1, as in kPlusTwo.
        return coefficient < 0 ? -root : root;
    }
};

// (first + second)/denominator at either of two angles.
struct FifteensEntry
{
    int function;
    // Two angles in one turn that share the value: a and 180 − a for sine and cosecant, a and −a
    // for cosine and secant (both up to a full turn), angles 180 apart for tangent and cotangent.
    std::array<int, 2> angles;
    RootSummand first;
    RootSummand second;
    // 4 for sine and cosine, 1 for the rest, whose quotients are already rationalised: 1/sin 15 =
    // 4/(√6 − √2) = √6 + √2.
    int denominator;
};

constexpr RootSummand kPlusRoot6 {1, 6};
constexpr RootSummand kMinusRoot6 {-1, 6};
constexpr RootSummand kPlusRoot2 {1, 2};
constexpr RootSummand kMinusRoot2 {-1, 2};
constexpr RootSummand kPlusRoot3 {1, 3};
constexpr RootSummand kMinusRoot3 {-1, 3};
constexpr RootSummand kPlusTwo {2, 1};
constexpr RootSummand kMinusTwo {-2, 1};

constexpr FifteensEntry kFifteens[] = {
    {TrigSine, {15, 165}, kPlusRoot6, kMinusRoot2, 4},
    {TrigSine, {75, 105}, kPlusRoot6, kPlusRoot2, 4},
    {TrigSine, {195, 345}, kPlusRoot2, kMinusRoot6, 4},
    {TrigSine, {255, 285}, kMinusRoot6, kMinusRoot2, 4},
    {TrigCosecant, {15, 165}, kPlusRoot6, kPlusRoot2, 1},
    {TrigCosecant, {75, 105}, kPlusRoot6, kMinusRoot2, 1},
    {TrigCosecant, {195, 345}, kMinusRoot2, kMinusRoot6, 1},
    {TrigCosecant, {255, 285}, kPlusRoot2, kMinusRoot6, 1},
    {TrigCosine, {15, 345}, kPlusRoot6, kPlusRoot2, 4},
    {TrigCosine, {75, 285}, kPlusRoot6, kMinusRoot2, 4},
    {TrigCosine, {105, 255}, kPlusRoot2, kMinusRoot6, 4},
    {TrigCosine, {165, 195}, kMinusRoot6, kMinusRoot2, 4},
    {TrigSecant, {15, 345}, kPlusRoot6, kMinusRoot2, 1},
    {TrigSecant, {75, 285}, kPlusRoot6, kPlusRoot2, 1},
    {TrigSecant, {105, 255}, kMinusRoot2, kMinusRoot6, 1},
    {TrigSecant, {165, 195}, kPlusRoot2, kMinusRoot6, 1},
    {TrigTangent, {15, 195}, kPlusTwo, kMinusRoot3, 1},
    {TrigTangent, {75, 255}, kPlusTwo, kPlusRoot3, 1},
    {TrigTangent, {105, 285}, kMinusTwo, kMinusRoot3, 1},
    {TrigTangent, {165, 345}, kPlusRoot3, kMinusTwo, 1},
    {TrigCotangent, {15, 195}, kPlusTwo, kPlusRoot3, 1},
    {TrigCotangent, {75, 255}, kPlusTwo, kMinusRoot3, 1},
    {TrigCotangent, {105, 285}, kMinusTwo, kPlusRoot3, 1},
    {TrigCotangent, {165, 345}, kMinusTwo, kMinusRoot3, 1},
};

// --- Odd multiples of 22.5 degrees ------------------------------------------------------

// sign·√(constant ± rootFactor·√2), halved for sine and cosine. The signs
// are listed for 22.5, 67.5, ..., 337.5 degrees.
struct EighthsEntry
{
    // Must equal the row's index in kEighths, which exactTrigValueEighths indexes by function
    // code.
    int function;
    int constant;
    int rootFactor;
    const char* outerSigns;
    // The sign between the constant and √2 under the root, laid out like outerSigns. At 22.5
    // degrees sine has '-', giving √(2 − √2)/2, about 0.383, and cosine has '+', about 0.924.
    const char* innerSigns;
};

constexpr EighthsEntry kEighths[] = {
    {TrigSine, 2, 1, "++++----", "-++--++-"},
    {TrigCosine, 2, 1, "++----++", "+--++--+"},
    {TrigTangent, 3, 2, "++--++--", "-++--++-"},
    {TrigCosecant, 4, 2, "++++----", "+--++--+"},
    {TrigSecant, 4, 2, "++----++", "-++--++-"},
    {TrigCotangent, 3, 2, "++--++--", "+--++--+"},
};

// Builds the value from the inside out. For cotangent at 112.5 degrees the index is 2, both signs
// are '-', and the result is −√(3 − 2·√2), about −0.414.
MExpression nestedRoot(const EighthsEntry& entry, int index)
{
    MExpression inner = squareRoot(2);
    if (entry.rootFactor != 1)
        inner = MExpression(entry.rootFactor) * inner;
    if (entry.innerSigns[index] == '-')
        inner = -inner;
    MExpression value = MExpression::sqrt(MExpression(entry.constant) + inner);
    if (entry.outerSigns[index] == '-')
        value = -value;
    if (entry.function == TrigSine || entry.function == TrigCosine)
        value = value / MExpression(2);
    return value;
}

// --- Axis angles and the 30-45-60 family -------------------------------------------------

struct AxisRow
{
    double angle;
    std::array<int, 6> values; // by function code; kUndefined where there is none
};

constexpr int kUndefined = 99;

// Column order is sine, cosine, tangent, cosecant, secant, cotangent, matching the function codes
// used as index.
constexpr AxisRow kAxisRows[] = {
    {0.0, {0, 1, 0, kUndefined, 1, kUndefined}},
    {kQuarterTurn, {1, 0, kUndefined, 1, kUndefined, 0}},
    {kHalfTurn, {0, -1, 0, kUndefined, -1, kUndefined}},
    {kThreeQuarterTurn, {-1, 0, kUndefined, -1, kUndefined, 0}},
};

// Expects an angle already reduced to [0, 360) and a valid function code, which indexes the row
// unchecked. The comparison does not wrap around, so 360 itself would miss the row for 0.
bool axisValue(int function, double degrees, MExpression& out)
{
    for (const AxisRow& row : kAxisRows) {
        if (std::fabs(degrees - row.angle) < kAngleTolerance) {
            const int value = row.values[function];
            out = value == kUndefined ? undefinedQuotient() : MExpression(value);
            return true;
        }
    }
    return false;
}

// √radicand/2, or 1/2 for radicand 1.
MExpression halfRoot(int radicand)
{
    return (radicand == 1 ? MExpression(1) : squareRoot(radicand)) / MExpression(2);
}

// Sine or cosine at an angle in [0, 360) whose reference angle is 30, 45 or
// 60 degrees; not simplified.
bool sineOrCosine(int function, double degrees, MExpression& out)
{
    struct ReferenceRow
    {
        double angle;
        int sineRadicand;
        int cosineRadicand;
    };
    static constexpr ReferenceRow kReferenceRows[] = {{30.0, 1, 3}, {45.0, 2, 2}, {60.0, 3, 1}};

    const double reference = referenceAngle(degrees);
    for (const ReferenceRow& row : kReferenceRows) {
        if (std::fabs(reference - row.angle) >= kAngleTolerance)
            continue;
        const bool sine = function == TrigSine;
        MExpression value = halfRoot(sine ? row.sineRadicand : row.cosineRadicand);
        const int quadrant = quadrantOfAngle(degrees);
        // Sine is negative below the horizontal axis, cosine left of the vertical one. Cosine at
        // 150 degrees has reference angle 30 and quadrant 2, so √3/2 becomes −√3/2.
        const bool negative = sine ? quadrant >= 3 : quadrant == 2 || quadrant == 3;
        out = negative ? -value : value;
        return true;
    }
    return false;
}

// Any function at an angle in [0, 360) off the axes, through sine and
// cosine; not simplified.
bool valueThroughSineAndCosine(int function, double degrees, MExpression& out)
{
    switch (function) {
    case TrigSine:
    case TrigCosine:
        return sineOrCosine(function, degrees, out);
    case TrigTangent: {
        MExpression sine;
        MExpression cosine;
        if (!sineOrCosine(TrigSine, degrees, sine) || !sineOrCosine(TrigCosine, degrees, cosine))
            return false;
        out = sine / cosine;
        return true;
    }
    case TrigCosecant:
    case TrigSecant:
    case TrigCotangent: {
        // Indexed by function code; the first three slots are never read, as the switch sends
        // those functions elsewhere. Cotangent recurses to tangent, which goes through sine and
        // cosine; secant at 120 degrees becomes 1/(−(1/2)), left for the caller to simplify to −2.
        static constexpr int kReciprocalOf[] = {-1, -1, -1, TrigSine, TrigCosine, TrigTangent};
        MExpression reciprocal;
        if (!valueThroughSineAndCosine(kReciprocalOf[function], degrees, reciprocal))
            return false;
        out = MExpression(1) / reciprocal;
        return true;
    }
    default:
        return false;
    }
}

// --- Inverse functions ------------------------------------------------------------------

// The principal angles at which each function takes an exact value, in the
// order they are tried.
constexpr double kArcSinAngles[] = {0, 30, 45, 60, 90, -30, -45, -60, -90};
constexpr double kArcCosAngles[] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
constexpr double kArcTanAngles[] = {-60, -45, -30, 0, 30, 45, 60};
constexpr double kArcCscAngles[] = {30, 45, 60, 90, -30, -45, -60, -90};
constexpr double kArcSecAngles[] = {0, 30, 45, 60, 120, 135, 150, 180};
constexpr double kArcCotAngles[] = {30, 45, 60, 90, 120, 135, 150};

// Within one list no two angles share a value, so the search order affects how many comparisons
// are made and not which angle is found.
std::span<const double> principalAngles(int function)
{
    switch (function) {
    case TrigSine: return kArcSinAngles;
    case TrigCosine: return kArcCosAngles;
    case TrigTangent: return kArcTanAngles;
    case TrigCosecant: return kArcCscAngles;
    case TrigSecant: return kArcSecAngles;
    case TrigCotangent: return kArcCotAngles;
    default: return {};
    }
}

void setFlag(bool* flag, bool value)
{
    if (flag)
        *flag = value;
}

// √(a^2 + b^2), or √(a^2 − b^2) when subtracting.
MExpression pythagoras(const MExpression& a, const MExpression& b, bool subtract)
{
    // When subtracting, a must be the hypotenuse: 5 and 3 give √(25 − 9) = 4, the reverse order a
    // negative radicand.
    const MExpression two(2);
    const MExpression aSquared = a ^ two;
    const MExpression bSquared = b ^ two;
    return simplified(MExpression::sqrt(subtract ? aSquared - bSquared : aSquared + bSquared));
}

} // namespace

// --- Exact values ---------------------------------------------------------------------

bool exactTrigValue(int function, MExpression& out, double angle, bool inDegrees)
{
    // This check has to come first, since axisValue indexes its row by the code.
    if (!isFunctionCode(function))
        return false;
    const double degrees = toDegrees(angle, inDegrees);
    // The families share no angle, so the order of these attempts does not change the result.
    if (exactTrigValueFifteens(function, degrees, out) || exactTrigValueEighths(function, degrees, out))
        return true;

    const double reduced = normalizeDegrees(degrees);
    // The axis values are already in their final form; 1/0 stays a quotient
    // so that the simplifier, not this table, decides how to show it.
    if (axisValue(function, reduced, out))
        return true;
    MExpression value;
    if (!valueThroughSineAndCosine(function, reduced, value))
        return false;
    out = simplified(std::move(value));
    return true;
}

bool exactTrigValueFifteens(int function, double degrees, MExpression& out)
{
    if (!isNearInteger(degrees, kIntegerToleranceFactor))
        return false;
    // Rounding comes after normalising, so -15 is looked up as 345. Whole angles outside this
    // family, such as 30 or a rounded 360, match no row and end in false.
    const int angle = roundToInt(normalizeDegrees(degrees));
    for (const FifteensEntry& entry : kFifteens) {
        if (entry.function != function || (entry.angles[0] != angle && entry.angles[1] != angle))
            continue;
        MExpression value = entry.first.build() + entry.second.build();
        if (entry.denominator != 1)
            value = value / MExpression(entry.denominator);
        out = simplified(std::move(value));
        return true;
    }
    return false;
}

bool exactTrigValueEighths(int function, double degrees, MExpression& out)
{
    if (!isFunctionCode(function))
        return false;
    // Only the rounding of a conversion from radians is tolerated:
    // 22.50000001 degrees is not in the family.
    const double reduced = normalizeDegrees(degrees);
    // Finds the nearest member of the family, then checks that the angle really is there: 112.5
    // gives index 2 and passes, while 100 gives 1.72, also rounds to 2, and fails against 112.5.
    // The range test keeps the index inside the eight-character sign strings.
    const int index = roundToInt((reduced - kEighthOffset) / kEighthStep);
    if (index < 0 || index >= kEighthCount
        || !nearlyEqual(reduced, kEighthOffset + index * kEighthStep, kStandardToleranceFactor))
        return false;
    out = simplified(nestedRoot(kEighths[function], index));
    return true;
}

// --- Inverse functions -----------------------------------------------------------------

bool exactInverseTrigDegrees(int function, double& degrees, const MExpression& value, bool* unknownCode)
{
    // Cleared at the start, so false with the flag clear means that the value does not evaluate or
    // that no listed angle has it. The equation solver relies on this to go on to the numeric
    // inverse.
    setFlag(unknownCode, false);
    if (!isFunctionCode(function)) {
        setFlag(unknownCode, true);
        return false;
    }
    // Matching by value accepts every form of an exact value (√3/2, 3^(1/2)/2,
    // (1/2)·√3) whatever shape the simplifier gives it.
    double target = 0.0;
    if (!value.evaluate(&target))
        return false;
    for (double angle : principalAngles(function)) {
        double candidate = 0.0;
        // A decimal such as 0.5 matches sine at 30 degrees just as 1/2 does. degrees is written on
        // a match and otherwise keeps its old contents.
        if (numericTrigValue(function, candidate, angle, true)
            && nearlyEqual(candidate, target, kStandardToleranceFactor)) {
            degrees = angle;
            return true;
        }
    }
    return false;
}

bool inverseTrigDegrees(int function, double& degrees, MExpression value, bool* error)
{
    setFlag(error, false);
    double v = 0.0;
    if (!isFunctionCode(function) || !value.evaluate(&v)) {
        setFlag(error, true);
        return false;
    }
    const bool inUnitInterval = v >= -1 && v <= 1;
    double radians = 0.0;
    switch (function) {
    case TrigSine:
        if (!inUnitInterval)
            return false;
        radians = std::asin(v);
        break;
    case TrigCosine:
        if (!inUnitInterval)
            return false;
        radians = std::acos(v);
        break;
    case TrigTangent:
        radians = std::atan(v);
        break;
    case TrigCosecant:
        // Rejecting the open interval also rules out 0, so 1/v is defined and lies in [-1, 1]: v =
        // 2 gives asin(0.5), 30 degrees.
        if (v > -1 && v < 1)
            return false;
        radians = std::asin(1 / v);
        break;
    case TrigSecant:
        if (v > -1 && v < 1)
            return false;
        radians = std::acos(1 / v);
        break;
    case TrigCotangent:
        // The principal range is (0, 180), as for the exact values and for
        // evaluation: arccot 0 is 90 and arccot(-1) is 135.
        radians = std::numbers::pi / 2 - std::atan(v);
        break;
    }
    degrees = radiansToDegrees(radians);
    return true;
}

// --- Equations -----------------------------------------------------------------------

namespace {

// More places than a double carries would overflow the rounding grid.
constexpr int kMaxDecimals = 9;

// The angle (in [0, 360) degrees) as the set writes it: whole degrees as
// integers, other angles as decimals rounded to `decimals` places when
// decimals > 0; in radians a whole number of degrees becomes an exact
// multiple of π.
MExpression solutionAngle(double degrees, bool inDegrees, int decimals)
{
    // A numeric inverse can miss a whole number by a rounding error; within the tolerance 15
    // degrees is still written as 15 or π/12.
    const bool whole = isNearInteger(degrees, kIntegerToleranceFactor);
    if (!inDegrees && whole)
        return degreesToRadiansExpression(degrees);
    if (whole)
        return MExpression(roundToInt(degrees));
    MExpression angle(inDegrees ? degrees : degrees * std::numbers::pi / kHalfTurn);
    if (decimals > 0) {
        int parts = 1;
        // Two places give parts = 100, a grid of hundredths. The cap matters because 10^9 is the
        // largest power of ten a 32-bit int holds.
        for (int i = 0; i < std::min(decimals, kMaxDecimals); ++i)
            parts *= 10;
        angle.roundToDecimal(parts);
    }
    return angle;
}

// angle + period, or the period alone for the angle 0 (left unsimplified).
MExpression familyOf(double degrees, const MExpression& angle, const MExpression& period)
{
    return nearlyEqual(degrees, 0.0) ? period : angle + period;
}

} // namespace

bool solveBasicTrigEquation(int function, const MExpression& value, MSolutionSet& set, bool inDegrees,
                            int decimals, char periodLetter, bool* error)
{
    setFlag(error, false);
    double a = 0.0;
    bool unknownCode = false;
    // An exact angle is a whole number of degrees and so can be written without decimals; other
    // values, such as sin x = 1/3, go to the numeric inverse.
    if (!exactInverseTrigDegrees(function, a, value, &unknownCode)) {
        if (unknownCode) {
            setFlag(error, true);
            return false;
        }
        bool noValue = false;
        if (!inverseTrigDegrees(function, a, value, &noValue)) {
            setFlag(error, noValue);
            return false;
        }
    }
    // Clearing waits until a solution is certain, so the returns above leave the caller's set as
    // it was.
    set.clear();

    // The second angle with the same value in one turn.
    double m = a;
    // sin(180 − a) = sin a and cos(−a) = cos a carry over to their reciprocals. Tangent and
    // cotangent keep m = a, as their other angle is a half turn on and is covered by the period.
    if (function == TrigSine || function == TrigCosecant)
        m = kHalfTurn - a;
    else if (function == TrigCosine || function == TrigSecant)
        m = -a;
    // Both angles go into one turn and in rising order, so r − o is not negative in the tests
    // below. For sin x = −1/2, a = −30 and m = 210 become o = 210 and r = 330.
    double o = normalizeDegrees(a);
    double r = normalizeDegrees(m);
    if (r < o)
        std::swap(o, r);

    const MExpression A = solutionAngle(o, inDegrees, decimals);
    const MExpression B = solutionAngle(r, inDegrees, decimals);
    const MExpression parameter(MTerm(periodLetter, 1));
    // H is the half-turn period and P the full turn. They are simplified here because their sums
    // with an angle are added unsimplified.
    MExpression H = (inDegrees ? MExpression(int(kHalfTurn)) : piTerm()) * parameter;
    MExpression P = (inDegrees ? MExpression(int(kFullTurn)) : MExpression(2) * piTerm()) * parameter;
    H.simplify(MExpression::CommandSimplify);
    P.simplify(MExpression::CommandSimplify);

    if (function == TrigTangent || function == TrigCotangent) {
        set.addSolution(familyOf(o, A, H), 1);
    } else if (nearlyEqual(o, r)) {
        // At an extreme value the two angles coincide; sin x = 1 has 90 twice and gives the single
        // family 90 + 360p.
        set.addSolution(familyOf(o, A, P), 1);
    } else if (nearlyEqual(r - o, kHalfTurn)) {
        // Angles half a turn apart merge into one family: cos x = 0 has 90 and 270 and gives 90 +
        // 180p, sin x = 0 has 0 and 180 and gives 180p.
        set.addSolution(familyOf(o, A, H), 1);
    } else {
        set.addSolution(familyOf(o, A, P), 1);
        // r is greater than o here and so not 0, which is why B needs no familyOf. For sin x = 1/2
        // the families are 30 + 360p and 150 + 360p.
        set.addSolution(B + P, 1);
    }
    return true;
}

// --- Numeric values --------------------------------------------------------------------

bool numericTrigValue(int function, double& value, double angle, bool inDegrees)
{
    const double degrees = normalizeDegrees(toDegrees(angle, inDegrees));
    const double radians = degreesToRadians(degrees);
    const auto isAt = [degrees](double axis) { return nearlyEqual(degrees, axis, kStandardToleranceFactor); };
    switch (function) {
    case TrigSine:
        value = std::sin(radians);
        return true;
    case TrigCosine:
        value = std::cos(radians);
        return true;
    case TrigTangent:
        // std::tan does not fail at a right angle, because π/2 has no exact double; it would
        // return a huge finite number. The undefined angles are therefore tested in degrees.
        if (isAt(kQuarterTurn) || isAt(kThreeQuarterTurn))
            return false;
        value = std::tan(radians);
        return true;
    case TrigCosecant:
    case TrigSecant: {
        const double base = function == TrigCosecant ? std::sin(radians) : std::cos(radians);
        // Tested with a tolerance since the sine of π as a double is about 1.2e-16, not 0, and its
        // reciprocal would pass for a value.
        if (nearlyEqual(base, 0.0, kStandardToleranceFactor))
            return false;
        value = 1 / base;
        return true;
    }
    case TrigCotangent:
        if (isAt(0.0) || isAt(kHalfTurn))
            return false;
        // At 90 and 270 degrees the result is set to exactly 0; 1/tan would leave a tiny remainder
        // there.
        value = isAt(kQuarterTurn) || isAt(kThreeQuarterTurn) ? 0.0 : 1 / std::tan(radians);
        return true;
    default:
        return false;
    }
}

bool numericTrigValueOf(int function, double& value, const MExpression& angle, bool inDegrees)
{
    double x = 0.0;
    return angle.evaluate(&x) && numericTrigValue(function, value, x, inDegrees);
}

// --- Right triangles -------------------------------------------------------------------

MExpression& trigRatioFromSides(MExpression& out, int function, const MExpression& opposite,
                                const MExpression& adjacent, const MExpression& hypotenuse)
{
    // Built in a local and assigned last, so out may be the same object as one of the sides.
    MExpression ratio;
    switch (function) {
    case TrigSine: ratio = opposite / hypotenuse; break;
    case TrigCosine: ratio = adjacent / hypotenuse; break;
    case TrigTangent: ratio = opposite / adjacent; break;
    case TrigCosecant: ratio = hypotenuse / opposite; break;
    case TrigSecant: ratio = hypotenuse / adjacent; break;
    case TrigCotangent: ratio = adjacent / opposite; break;
    default: ratio = MExpression(0) / MExpression(0); break;
    }
    out = simplified(std::move(ratio));
    return out;
}

MExpression& trigRatioFromRatio(int wanted, MExpression& out, int given, const MExpression& ratio)
{
    // given is checked here because the switch below has no default and would leave the sides
    // unset; wanted is left to trigRatioFromSides, which answers an invalid code with 0/0.
    if (!isFunctionCode(given)) {
        out = MExpression::makeParseError();
        return out;
    }
    MExpression numerator;
    MExpression denominator;
    // Numerator and denominator serve as two side lengths; the true scale cancels in the final
    // ratio. Sine 3/5 gives opposite 3 and hypotenuse 5, so adjacent is √(25 − 9) = 4 and a wanted
    // tangent comes out as 3/4.
    ratio.splitFraction(numerator, denominator);

    MExpression opposite;
    MExpression adjacent;
    MExpression hypotenuse;
    switch (given) {
    case TrigSine:
        opposite = numerator;
        hypotenuse = denominator;
        adjacent = pythagoras(hypotenuse, opposite, true);
        break;
    case TrigCosine:
        adjacent = numerator;
        hypotenuse = denominator;
        opposite = pythagoras(hypotenuse, adjacent, true);
        break;
    case TrigTangent:
        opposite = numerator;
        adjacent = denominator;
        hypotenuse = pythagoras(opposite, adjacent, false);
        break;
    case TrigCosecant:
        hypotenuse = numerator;
        opposite = denominator;
        adjacent = pythagoras(hypotenuse, opposite, true);
        break;
    case TrigSecant:
        hypotenuse = numerator;
        adjacent = denominator;
        opposite = pythagoras(hypotenuse, adjacent, true);
        break;
    case TrigCotangent:
        adjacent = numerator;
        opposite = denominator;
        hypotenuse = pythagoras(opposite, adjacent, false);
        break;
    }
    return trigRatioFromSides(out, wanted, opposite, adjacent, hypotenuse);
}

// --- Building questions ----------------------------------------------------------------

MExpression& randomExactTrigValue(MExpression& out, int function, int negativePercent, bool allowUndefined)
{
    // The undefined value comes last, so that leaving it out of the draw
    // only shortens the range drawn from.
    static constexpr int kValueCount = 5;
    // 4 without the undefined value, so indexes 0 to 3 are drawn and the last slot is out of
    // reach.
    const int drawCount = allowUndefined ? kValueCount : kValueCount - 1;

    MExpression value;
    switch (function) {
    case TrigSine:
    case TrigCosine: {
        const std::array<MExpression, kValueCount> values = {MExpression(0), MExpression(1) / MExpression(2),
                                                             halfRoot(2), halfRoot(3), MExpression(1)};
        // Sine and cosine are defined at these angles, so the full count is drawn from and
        // allowUndefined has no effect.
        value = values[threadRand() % kValueCount];
        break;
    }
    case TrigTangent:
    case TrigCotangent: {
        const std::array<MExpression, kValueCount> values = {MExpression(0), squareRoot(3) / MExpression(3),
                                                             MExpression(1), squareRoot(3),
                                                             MExpression::makeParseError()};
        value = values[threadRand() % drawCount];
        break;
    }
    case TrigCosecant:
    case TrigSecant: {
        const std::array<MExpression, kValueCount> values = {
            MExpression(1), MExpression(2), (MExpression(2) * squareRoot(3)) / MExpression(3), squareRoot(2),
            MExpression::makeParseError()};
        value = values[threadRand() % drawCount];
        break;
    }
    default:
        // An unknown code draws no value and leaves the default-constructed expression; the sign
        // draw still takes place.
        break;
    }
    // The sign is drawn even where negating cannot change the value, so the
    // number of draws does not depend on the value drawn.
    if (threadRand() % kPercent < negativePercent && value.isWellFormed())
        value = -value;
    out = value.isWellFormed() ? simplified(std::move(value)) : std::move(value);
    return out;
}

// --- Angle units -----------------------------------------------------------------------

MExpression degreesToRadiansExpression(double degrees)
{
    // A whole angle goes in as an integer, so the fraction can be reduced exactly: 30 gives
    // 30·π/180 = π/6. Other angles stay doubles.
    const MExpression angle = isNearInteger(degrees, kIntegerToleranceFactor) ? MExpression(roundToInt(degrees))
                                                                              : MExpression(degrees);
    return simplified((angle * piTerm()) / MExpression(int(kHalfTurn)));
}

MExpression degreesExpressionToRadians(MExpression degrees)
{
    return simplified((degrees / MExpression(int(kHalfTurn))) * piTerm());
}
