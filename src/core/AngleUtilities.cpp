#include "core/AngleUtilities.h"

#include "core/NumericUtilities.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int kSpecialReferenceAngles[] = {0, 30, 45, 60, 90};

constexpr const char* kTrigFunctionNames[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
constexpr const char* kUnknownTrigFunctionName = "Error 5722";

// An angle mark's arc is this long at the computed radius.
constexpr double kAngleMarkArcLength = 200.0;
constexpr double kAngleMarkMinRadius = 170.0;
constexpr double kAngleMarkMaxRadius = 600.0;

void setPoint(int point[2], int64_t x, int64_t y)
{
    point[0] = int(x);
    point[1] = int(y);
}

} // namespace

double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / kHalfTurn;
}

double radiansToDegrees(double radians)
{
    return radians * kHalfTurn / std::numbers::pi;
}

double normalizeDegrees(double a)
{
    if (a >= 0 && a < kFullTurn)
        return a;
    // fmod is exact, so the result keeps a's own rounding and never strays
    // below 0 the way a - 360 * trunc(a / 360) can just below a full turn.
    const double rest = std::fmod(a, kFullTurn); // NaN for NaN and infinities
    if (!(rest < 0))
        return rest + 0.0; // turns -0 into 0
    const double result = rest + kFullTurn;
    // A tiny negative rest rounds up to a full turn.
    return result < kFullTurn ? result : 0.0;
}

double signedDegrees(double a)
{
    const double normalized = normalizeDegrees(a);
    return normalized > kHalfTurn ? normalized - kFullTurn : normalized;
}

double normalizeArcAngles(double* start, double* end)
{
    *start = signedDegrees(*start);
    *end = signedDegrees(*end);
    if (*end < *start)
        *end += kFullTurn;
    return *start;
}

double angleBetween(double a, double b)
{
    const double first = signedDegrees(a);
    double second = signedDegrees(b);
    if (first > second)
        second += kFullTurn;
    const double difference = second - first;
    return difference > kHalfTurn ? kFullTurn - difference : difference;
}

bool anglesNearlyEqual(double a, double b)
{
    return nearlyEqual(angleBetween(a, b), 0.0, kStandardToleranceFactor);
}

int quadrantOfAngle(double a)
{
    const double normalized = normalizeDegrees(a);
    if (normalized <= kQuarterTurn)
        return 1;
    if (normalized <= kHalfTurn)
        return 2;
    if (normalized <= kThreeQuarterTurn)
        return 3;
    return 4;
}

double referenceAngle(double a)
{
    const double normalized = normalizeDegrees(a);
    if (normalized <= kQuarterTurn)
        return normalized;
    if (normalized < kThreeQuarterTurn)
        return std::fabs(normalized - kHalfTurn);
    return kFullTurn - normalized;
}

bool isSpecialAngle(int degrees)
{
    const int reference = roundToInt(referenceAngle(degrees));
    for (int special : kSpecialReferenceAngles) {
        if (reference == special)
            return true;
    }
    return false;
}

bool trigUndefinedAt(int type, double angle, bool inDegrees)
{
    const double degrees = normalizeDegrees(inDegrees ? angle : radiansToDegrees(angle));
    if (type < TrigTangent || !isNearInteger(degrees, kIntegerToleranceFactor))
        return false;
    // An angle a hair below a full turn rounds to 360, which is 0.
    const int whole = roundToInt(degrees) % int(kFullTurn);
    switch (type) {
    case TrigTangent:
    case TrigSecant:
        return whole == 90 || whole == 270;
    case TrigCosecant:
    case TrigCotangent:
        return whole == 0 || whole == 180;
    default:
        return false;
    }
}

CString trigFunctionName(int type)
{
    if (type < TrigSine || type > TrigCotangent)
        return CString(kUnknownTrigFunctionName);
    return CString(kTrigFunctionNames[type]);
}

double angleMarkRadius(double degrees)
{
    // The arc of a circle of radius r over d degrees is r * d * pi / 180 long.
    const double radius = kAngleMarkArcLength * kHalfTurn / (degrees * std::numbers::pi);
    if (radius > kAngleMarkMaxRadius)
        return kAngleMarkMaxRadius;
    // Also catches NaN.
    if (!(radius >= kAngleMarkMinRadius))
        return kAngleMarkMinRadius;
    return radius;
}

double halfVectorLength(IntPoint p)
{
    return 0.5 * std::sqrt(double(p.x) * p.x + double(p.y) * p.y);
}

void radicalSignPoints(int height, int width, int p1[2], int p2[2], int p3[2], int p4[2], int p5[2])
{
    // Fractions of the box, each product taken in 64 bits before the division.
    const int64_t h = height;
    const int64_t w = width;
    setPoint(p1, 0, 3 * h / 10);
    setPoint(p2, 2 * w / 10, 4 * h / 10);
    setPoint(p3, 5 * w / 8, 0);
    setPoint(p4, w, h);
    setPoint(p5, 15 * w / 20, 8 * h / 10);
}
