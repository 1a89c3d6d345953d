#pragma once

#include "math/expression/MExpression.h"

#include <optional>

class MPiecewiseFunction;

// Functions with a designed feature at a point the question type chooses:
// rational functions with a hole, a vertical asymptote or a horizontal
// asymptote together with the value of the limit asked about, and
// two-piece functions with a jump, a kink or a single displaced point.
// Draws go through percentChance and randomIntInRange in the order each
// function states. Points are small integers or halves; a point that is a
// quotient node counts as a fraction, and its linear factor x - p is then
// written 2(x - p) so that it simplifies to integer coefficients.
//
// Limit values: infinity is the term of the infinity symbol, minus infinity
// its negation, and a limit that does not exist is the quotient node 1/0,
// left unsimplified (simplifying it would give the invalid expression,
// which stands for a failed build).

// Sides of a one-sided limit.
enum LimitSide : int {
    LimitFromLeft = -1,
    LimitTwoSided = 0,
    LimitFromRight = 1,
};

// Which limit kind 0 reports.
enum HoleLimitChoice : int {
    LimitAtHole = 0,      // the limit at the hole p
    LimitAtAsymptote = 1, // the limit at the vertical asymptote q
};

// Kinds of randomRationalFunction (the question types name them by number).
enum RationalFunctionKind : int {
    RationalHoleAndAsymptote = 0, // (x-p)/((x-p)(x-q))
    RationalTwoAsymptotes = 1,    // (x-r)/((x-p)(x-q))
    RationalDoublePole = 2,       // (x-p)/(x-q)²
    RationalHoleOnly = 3,         // (x-p)(x-r)/(x-p)
    RationalNoRealPole = 4,       // (s·x+e)/(quadratic without real zeros)
    RationalSimplePole = 5,       // k/(x-p)
    RationalSymmetricPoles = 6,   // k/((x-p)(x+p))
    RationalLinearOverLinear = 7, // q·x/(x-p)
    RationalEvenQuadratics = 8,   // q·x²/(x² ± p²)
    RationalVanishingAtInfinity = 9,
    RationalSlantAsymptote = 10,  // x²/(|p|(x-p))
};

// The expression of infinity.
MExpression infinityExpression();
// The quotient node 1/0 that stands for a limit that does not exist.
MExpression nonexistentLimit();
bool isNonexistentLimit(const MExpression& value);

// out = the rational function of the kind (numerator and denominator each
// simplified, the quotient itself not), limit = the value of the limit the
// kind stands for. False, out invalid, for a kind outside 0..10 and for
// points that make the designed feature vanish (a hole on its own
// asymptote, kind 7 with p or q equal to 0, kind 10 with p equal to 0).
bool randomRationalFunction(int kind, const MExpression& x, const MExpression& p, const MExpression& q,
                            MExpression& out, int side, int asymptoteFlag, MExpression& limit);
// The same with side 0 and flag 0, the limit dropped.
bool randomRationalFunctionSimple(int kind, const MExpression& x, const MExpression& p, const MExpression& q,
                                  MExpression& out);

// Appends two pieces to `pieces` (not cleared): u(x) for x ≠ a, a line or
// a parabola with |u(a)| ≤ 4, and the single value at x = a: u(a) when
// continuous, else an integer 1 to 5 away from it.
bool randomFunctionWithHole(const MExpression& x, const MExpression& a, MPiecewiseFunction& pieces, bool continuous);

// `pieces` becomes a two-piece function split at c, made of jump pieces or
// kink pieces meeting at t; the answer says whether it is continuous at c,
// nullopt when the pieces could not be built.
std::optional<bool> randomPiecewiseFunction(const MExpression& x, const MExpression& c, const MExpression& t,
                                            MPiecewiseFunction& pieces);

// A parabola and a line taking the same value at t, in the order the signs
// of t and that value decide, with |piece(c)| ≤ 7 for both and, unless c is
// t, their absolute values at c at least 0.9 apart.
bool randomKinkPieces(const MExpression& x, const MExpression& c, const MExpression& t, MExpression& first,
                      MExpression& second);
