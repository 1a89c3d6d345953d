#pragma once

#include "math/expression/MExpression.h"

class MSolutionSet;

// Small builders of the calculus question types: the two line pieces of a
// function with a kink or a jump, random multiples of pi/6 and pi/4 between
// bounds, the ordered candidate critical points of a function from its
// derivative, and the root of a function. Draws go through percentChance
// and randomIntInRange in the order each function states. A builder that
// redraws until a condition holds gives up after kMaxBuilderRedraws rounds
// and answers false, its outputs then the invalid expression.

// first and second become two different lines m(x - crossing) + c through
// (crossing, c), c in [-3, 3] drawn once, each slope one of -1/2, -2, -1,
// 0, 1, 2, 1/2; ordered by degree. Unless crossing is breakpoint, their
// absolute values at breakpoint are at least 0.9 apart, so that the
// function made of them jumps there visibly. Callers keep breakpoint and
// crossing equal or at least 1/2 apart: closer, no pair of slopes may pass.
bool randomLinearPieces(const MExpression& variable, const MExpression& breakpoint, const MExpression& crossing,
                        MExpression& first, MExpression& second);

// value becomes (pi/6)·k (|k| <= 6) or (pi/4)·k (|k| <= 4), simplified,
// lying between low and high, both included. A bound without a value
// rejects nothing on its side.
bool randomPiMultipleInRange(const MExpression& low, const MExpression& high, MExpression& value);

// left < right, two such multiples between low and high.
bool randomPiMultipleInterval(const MExpression& low, const MExpression& high, MExpression& left,
                              MExpression& right);

// The real zeros, holes and vertical asymptotes of the derivative (zeros,
// holes and asymptotes are replaced, each ascending) and all of them,
// each value once and in ascending order, added to candidates. False when
// they cannot be listed (see criticalNumbers).
bool criticalPointCandidates(const MExpression& derivative, MSolutionSet& candidates, MSolutionSet& zeros,
                             MSolutionSet& holes, MSolutionSet& asymptotes);

// function becomes root(index, function), nothing simplified.
void takeRootOfFunction(MExpression& function, int index);

// expression becomes an outer function of itself: type 5 the root of index
// low (3 to 6 when low equals high, otherwise the square root), types 6 to
// 11 sin, cos, tan, csc, sec and cot of it; nothing simplified. False, with
// the expression unchanged, for any other type. The extra expression is
// not read by these types.
bool composeWithFunction(int type, int low, int high, MExpression& expression, const MExpression& extra);
