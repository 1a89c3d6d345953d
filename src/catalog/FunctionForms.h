#pragma once

#include "math/expression/MExpression.h"

// Random functions whose features (turning points, intercepts, cusps, end
// behaviour, limits) come out as small readable numbers, built from fixed
// forms and chance ladders for the continuity, extrema, derivative and
// limit question types. Draws go through percentChance and
// randomIntInRange in the order each function states. Outputs are replaced;
// a builder that cannot produce its function answers false and leaves the
// invalid expression.

// Sign modes of randomPolynomialFunction.
enum PolynomialSignMode : int {
    PolynomialMaybeNegated = 0, // negated with 50 per cent (the first draw)
    PolynomialNeverNegated = 1,
};

// Purpose modes of randomPolynomialFunction.
enum PolynomialPurpose : int {
    PolynomialGeneral = 0,
    PolynomialExtremaQuintic = 1, // degree 5: odd before its vertical shift
    PolynomialExtremaQuartic = 2, // degree 4: x⁴ - c·x², shifted vertically only
};

// Kinds of randomFunctionOfKind.
enum QuotientFunctionKind : int {
    QuotientOfQuadratics = 23,   // (a·x² + k1) / (b·x² + k2)
    ConstantOverLinear = 30,     // n / (k·x + m)
};

// A polynomial of degree 2 to 5 in x, shifted by table-driven amounts,
// simplified (603), ordered by degree and put over one denominator (670).
// False for another degree.
bool randomPolynomialFunction(int degree, const MExpression& x, MExpression& out, int signMode, int purpose);

// ±(x³ - (3K/2)x² + 3S²x + 3M) with S, K non-zero and M in [lo, hi], redrawn
// until its derivative has no real zero: increasing or decreasing
// everywhere. False when no draw of the range qualifies.
bool randomMonotonicCubic(const MExpression& x, int lo, int hi, MExpression& out);
// The same under the name the extrema questions use: a cubic built from
// critical points that are not real.
inline bool randomCubicFromCriticalPoints(const MExpression& x, int lo, int hi, MExpression& out)
{
    return randomMonotonicCubic(x, lo, hi, out);
}

// One of twelve forms in fractional powers of u = x + s plus a constant in
// [-2, 2]; each has a critical point where the derivative is 0 and one at
// u = 0 where it is undefined.
bool randomFractionalPowerFunction(const MExpression& x, MExpression& out);

// A quotient of two random functions of the kind, redrawn until the
// simplified result is still a quotient. False for another kind or when
// the redraws run out.
bool randomFunctionOfKind(int kind, const MExpression& x, int a, int b, MExpression& out);
