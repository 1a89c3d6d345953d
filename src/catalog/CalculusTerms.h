#pragma once

#include "math/expression/MExpression.h"

// The lowest layer of the random functions of the calculus question types:
// a random coefficient and a random exponent of a given kind, single terms
// built from them, ordered sums of terms, and the linear and quadratic
// functions built from terms. Every draw goes through percentChance and
// randomIntInRange (core/RandomHelpers.h) in the order each function states;
// a question is fixed by its draws, so that order is part of the contract.
//
// Outputs are owned by the caller and replaced. A function that redraws
// until a condition holds gives up after kMaxBuilderRedraws rounds and
// answers false, its output then the invalid expression: a range that
// admits no answer fails instead of hanging.

// Rounds of any redraw-until loop of the calculus builders.
inline constexpr int kMaxBuilderRedraws = 1000;

// Kinds of randomCoefficient.
enum CoefficientKind : int {
    CoefficientInteger = 1,    // non-zero; positive values favoured when lo < 0 < hi
    CoefficientFraction = 2,   // n/d, not a whole number unless hi is 1
    CoefficientDecimal = 3,    // two decimal places
    CoefficientSquareRoot = 4, // sqrt(k), k square-free in [2, hi]
    CoefficientLetter = 5,     // k times one of a, b, c
};

// Kinds of randomExponent.
enum ExponentKind : int {
    ExponentInteger = 1,         // x^e
    ExponentNegative = 2,        // x^(-e)
    ExponentDenominator = 3,     // c / x^e
    ExponentFraction = 4,        // x^(n/d)
    ExponentRoot = 5,            // root(r, x^e)
    ExponentNone = 6,            // the coefficient alone
    ExponentLetter = 7,          // x^(k·a)
    ExponentMixedFraction = 8,   // x^(n/d + 1)
    ExponentMixedRootPower = 9,  // x^(n/d + 1), n/d as a root pair
};

// out = a random coefficient of the kind in [lo, hi]; any other kind is a
// non-zero integer. False when the redraws run out (kind 2 without a
// non-integer quotient in range, kind 4 with hi below 2).
bool randomCoefficient(int kind, int lo, int hi, MExpression& out);

// exponent = e and, for kind 5, rootIndex = r. Kinds outside 1..9 write
// nothing and answer false, as do the pair draws of kinds 4, 5, 8 and 9
// when the range holds no accepted fraction.
bool randomExponent(int kind, int lo, int hi, MExpression& exponent, MExpression& rootIndex);

// Whether n/d of two integer constants is unusable as a fractional
// exponent: d is ±1 or 0, n and d are the same, or they share a factor.
bool isRejectedFraction(const MExpression& numerator, const MExpression& denominator);

// out = one random term: coefficient (coefficientKind in [cLo, cHi]) times
// the power or root of x that the exponent kind in [lo, hi] gives.
bool randomTermsExpression(int exponentKind, int coefficientKind, int lo, int hi, int cLo, int cHi,
                           const MExpression& x, MExpression& out);

// out = the sum of terms[0 .. count-1] ordered by degree (orderKey with
// keyOption as its trigonometric mode), largest first; terms is sorted in
// place. A term of the same degree as the one before it, or equal to 0, is
// left out (the first term is always kept); count becomes the number kept.
// False, with out untouched, for a count below 1.
bool combineTerms(MExpression* terms, MExpression& out, int& count, int keyOption);

// out = k·x (k non-zero in [a, b]) plus, with 75 per cent chance or when
// forceConstant is set, a constant in [c, d] when it is not 0.
bool randomTermsFunction(const MExpression& x, int a, int b, int c, int d, MExpression& out, bool forceConstant);

// out = k·x² (k in [a, b]), then for shape 3 a term m·x (m in [c, d]), then
// a constant in [c, d]; terms equal to 0 are left out.
bool randomCalculusFunction(const MExpression& x, int a, int b, int c, int d, MExpression& out, int shape);
