#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"

#include <numbers>

// Angles in degrees: normalising, comparing, quadrants, reference angles,
// special angles and the points where a trigonometric function has no value;
// the names of the six functions; and two pieces of figure arithmetic, the
// radius of an angle mark and the corners of a radical sign.

// Turns and angles, in degrees.
inline constexpr double kQuarterTurn = 90.0;
inline constexpr double kHalfTurn = 180.0;
inline constexpr double kThreeQuarterTurn = 270.0;
inline constexpr double kFullTurn = 360.0;
inline constexpr double kRightAngle = kQuarterTurn;
inline constexpr double kStraightAngle = kHalfTurn;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// A whole turn for whole-degree arithmetic.
inline constexpr int kDegreesPerTurn = 360;
// The degree sign in UTF-8.
inline constexpr char kDegreeSign[] = "\xC2\xB0";

// Trigonometric function codes, shared with the question types and the
// exact-value helpers.
enum TrigFunctionType {
    TrigSine = 0,
    TrigCosine = 1,
    TrigTangent = 2,
    TrigCosecant = 3,
    TrigSecant = 4,
    TrigCotangent = 5,
};

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);
// a reduced to [0, 360). NaN and infinities give NaN.
double normalizeDegrees(double a);
// a reduced to (-180, 180].
double signedDegrees(double a);
// Both angles reduced to (-180, 180], then 360 added to end when it lies
// below start, so that start <= end < start + 360. Returns the new start.
double normalizeArcAngles(double* start, double* end);
// The smaller angle between two directions, 0 to 180.
double angleBetween(double a, double b);
bool anglesNearlyEqual(double a, double b);
// 1 to 4; each axis belongs to the quadrant before it, and 0 to quadrant 1.
int quadrantOfAngle(double a);
// The acute angle (0 to 90) that a makes with the x-axis.
double referenceAngle(double a);
// True when the reference angle is 0, 30, 45, 60 or 90.
bool isSpecialAngle(int degrees);
// True when the function of the type code has no value at the angle: tangent
// and secant at 90 and 270 degrees, cosecant and cotangent at 0 and 180.
bool trigUndefinedAt(int type, double angle, bool inDegrees);
// "sin", "cos", "tan", "csc", "sec" or "cot"; "Error 5722" for other codes.
CString trigFunctionName(int type);
// The radius at which an angle mark's arc is 200 units long, held between
// 170 and 600.
double angleMarkRadius(double degrees);
// Half the length of the vector p.
double halfVectorLength(IntPoint p);
// The five corners of a radical sign drawn in a width x height box, from the
// start of the short stroke to the end of the overbar's hook; each point is
// written as {x, y}.
void radicalSignPoints(int height, int width, int p1[2], int p2[2], int p3[2], int p4[2], int p5[2]);
