#pragma once

#include "math/expression/MExpression.h"

// The parts of a logarithm problem y = log_b(x), equivalently b^y = x: the
// base b, the value y (the exponent) and the argument x. The question types
// of logarithms draw their problems here, so that they all ask the same
// kinds of logarithms with the same odds.
//
// Every draw goes through the calling thread's generator, in the order each
// function states, because a generated question is fixed by its draws.

// The largest exponent to use with a base: 6 for 2, 5 for 3, 4 for 5, 10 for
// 10, 3 for 4, 6, 7, 20, 30, 50 and 100, and 2 for any other base.
int largestExponentForBase(int base);

// Redraw bounds of randomExactLogarithm: base and exponent pairs whose
// power is too large, exponents 0 or 1 that the call does not allow, and
// forms whose condition fails. A satisfiable call needs a handful of draws.
inline constexpr int kMaxLogarithmPowerDraws = 1000;
inline constexpr int kMaxLogarithmExponentDraws = 1000;
inline constexpr int kMaxLogarithmFormDraws = 1000;

// A problem whose value is an exact integer or fraction. Draws: whether the
// exponent 1 is allowed (10 %), then whether 0 is (10 %); a base b in
// 2..maxBase and an exponent p in 0..largestExponentForBase(b), the exponent
// drawn again while it is not allowed, the pair drawn again while the
// power n = b^p is above 50·maxBase; then the form, with the odds 60, 18,
// 12, 6, 4 (forms 2 to 4 only with allowReciprocalForms):
//
//   form 0: log_b(n) = p          form 1: log_b(1/n) = -p
//   form 2: log_n(b^k) = k/p      form 3: log_n(1/b) = -1/p
//   form 4: log_(1/b)(1/n) = p
//
// (k is 1, or with 20 % chance and p > 2 a draw in 2..p-1). With
// makeUndefined the logarithm is then made undefined: the argument negated
// (90 %), else the base 0 (half the rest), else the base 1; the value stays
// the value of the problem before. The three outputs are replaced and
// simplified (command 600).
//
// False, with the outputs unspecified, when maxBase is below 2 or a redraw
// ran past its bound (which a call with maxBase at least 2 never does in
// practice).
bool randomExactLogarithm(MExpression& base, MExpression& value, MExpression& argument, int maxBase,
                          int allowReciprocalForms, int makeUndefined);

// Three random numbers in the roles of base (2..limit), value (-limit..limit,
// never 0 or 1) and argument (2..10·limit), each a whole number with 80 %
// chance, else a fraction; then one, two or all three of them (27 : 70 : 3)
// replaced by variable letters, in a shuffled order of the roles. No
// relation holds between the three. False when a number could not be
// drawn (randomNumberExpression gave the invalid expression).
bool randomLogarithmParts(MExpression& base, MExpression& value, MExpression& argument, int limit);

// The names under which the question types of rewriting logarithms call the
// two builders. Mind the roles: there the logarithm's value is called the
// exponent, and the argument is called the value.
inline bool randomLogTripleNumeric(MExpression& base, MExpression& exponent, MExpression& value, int largestBase,
                                   int allForms, int spoil)
{
    return randomExactLogarithm(base, exponent, value, largestBase, allForms, spoil);
}

inline bool randomLogTripleAlgebraic(MExpression& base, MExpression& exponent, MExpression& value, int limit)
{
    return randomLogarithmParts(base, exponent, value, limit);
}
