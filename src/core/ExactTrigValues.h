#pragma once

#include "core/AngleUtilities.h"

class MExpression;
class MSolutionSet;

// Exact values of the six trigonometric functions at special angles, the
// principal angles of exact values, numeric values where a function may be
// undefined, the ratios of a right triangle, random exact values for building
// questions, and angles in degrees written as radian expressions.
//
// Function codes are those of TrigFunctionType (sin 0 ... cot 5); an inverse
// function uses the code of its function. Angles are in degrees unless a
// flag says radians. Every expression handed back has been simplified with
// the standard command, except the undefined value of exactTrigValue, which
// is the quotient 1/0. A call that fails leaves its out argument as it was.

// --- Exact values ---------------------------------------------------------------------

// The exact value at a multiple of 15 degrees, of 22.5 degrees, or at an
// axis angle (undefined values are 1/0); false at any other angle and for a
// code outside 0 .. 5.
bool exactTrigValue(int function, MExpression& out, double angle, bool inDegrees);
// Angles within the integer tolerance of 15, 75, 105 ... 345 degrees: the
// values with √6 and √2 (sine, cosine and their reciprocals) or with √3
// (tangent and cotangent).
bool exactTrigValueFifteens(int function, double degrees, MExpression& out);
// Odd multiples of 22.5 degrees, matched exactly: nested roots such as
// √(2 − √2)/2.
bool exactTrigValueEighths(int function, double degrees, MExpression& out);

// --- Inverse functions -----------------------------------------------------------------

// The principal angle in degrees when the value is one of the exact values
// the function takes at 0, 30, 45, 60 or 90 degrees in its principal range.
// A code outside 0 .. 5 sets *unknownCode.
bool exactInverseTrigDegrees(int function, double& degrees, const MExpression& value, bool* unknownCode = nullptr);
// The numeric principal angle in degrees: arcsin, arctan and arccsc in
// [-90, 90], arccos, arcsec and arccot in [0, 180]. A value outside the
// domain gives false with *error clear; a value that does not evaluate or a
// code outside 0 .. 5 sets *error.
bool inverseTrigDegrees(int function, double& degrees, MExpression value, bool* error = nullptr);

// --- Numeric values --------------------------------------------------------------------

// False where the function is undefined at the angle.
bool numericTrigValue(int function, double& value, double angle, bool inDegrees);
// As numericTrigValue for the value of the angle expression; false when it
// has none.
bool numericTrigValueOf(int function, double& value, const MExpression& angle, bool inDegrees);

// --- Equations -----------------------------------------------------------------------

// The general solutions of function(x) = value, each written angle + period·p
// with p the term of `periodLetter` (periods 180 and 360 in degrees, π and
// 2π in radians). Angles without an exact form are decimals, rounded to
// `decimals` places when decimals > 0. Clears the set first. False when no
// angle has the value: a value outside the function's range leaves the set
// untouched with *error clear; a value that does not evaluate or a code
// outside 0 .. 5 sets *error.
bool solveBasicTrigEquation(int function, const MExpression& value, MSolutionSet& set, bool inDegrees,
                            int decimals, char periodLetter, bool* error = nullptr);

// --- Right triangles -------------------------------------------------------------------

// The ratio of two of the sides; 0/0 (undefined) for a code outside 0 .. 5.
MExpression& trigRatioFromSides(MExpression& out, int function, const MExpression& opposite,
                                const MExpression& adjacent, const MExpression& hypotenuse);
// The wanted ratio of the acute angle whose given ratio is known; the
// missing side comes from Pythagoras. Signs are not considered.
MExpression& trigRatioFromRatio(int wanted, MExpression& out, int given, const MExpression& ratio);

// --- Building questions ----------------------------------------------------------------

// A random exact value of the function at 0, 30, 45, 60 or 90 degrees,
// negated with `negativePercent` per cent chance. Tangent, cotangent,
// cosecant and secant may give the undefined value (kind -99) only when
// allowed. Draws from the calling thread's generator: the value, then the
// sign.
MExpression& randomExactTrigValue(MExpression& out, int function, int negativePercent, bool allowUndefined);

// --- Angle units -----------------------------------------------------------------------

// (degrees · π)/180; an angle within the integer tolerance of a whole
// number is taken as that integer.
MExpression degreesToRadiansExpression(double degrees);
// (degrees/180) · π.
MExpression degreesExpressionToRadians(MExpression degrees);

// --- The names the trigonometry chapter calls them by --------------------------------------

inline bool isTrigUndefinedAt(int function, double angle, bool inDegrees)
{
    return trigUndefinedAt(function, angle, inDegrees);
}
inline bool trigFunctionValue(int function, double& value, double angle, bool inDegrees)
{
    return numericTrigValue(function, value, angle, inDegrees);
}
inline bool trigFunctionValueOfExpression(int function, double& value, const MExpression& angle, bool inDegrees)
{
    return numericTrigValueOf(function, value, angle, inDegrees);
}
