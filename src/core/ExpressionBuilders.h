#pragma once

#include "math/expression/MExpression.h"

// Small builders with which the question types assemble expressions: random
// linear combinations, random numbers with their values, random variables,
// quotients that leave out a divisor of 1 and a sign comparison. Random
// draws go through core/RandomExpressions.h and core/RandomHelpers.h, in the
// order stated with each function.

// out = c1·A + c2·B with random coefficients, simplified (command 600; for
// type 2 command 603, split coefficient fractions and terms sorted by
// degree). coefficient1 is 1 when firstIsOne; else a random number of the
// type in [min, max] when special is 0; else a prime not above max when
// primeFirst; else a random number in [0, max]. coefficient2 is a random
// number in [min, max]; neither is 0. value1 and value2 are the
// coefficients' values times 1000, truncated toward zero.
//
// Type 2 (fractions) redraws both coefficients while both are whole, so at
// least one is not; after a fixed number of tries, or when a coefficient
// cannot be drawn, out becomes the invalid expression.
MExpression& randomLinearCombination(MExpression& out, const MExpression& a, const MExpression& b, int& value1,
                                     int& value2, MExpression& coefficient1, MExpression& coefficient2, int min,
                                     int max, int type, int special, int firstIsOne, int primeFirst);
// The same without the coefficient outputs.
MExpression& randomLinearCombinationOf(MExpression& out, const MExpression& a, const MExpression& b, int min,
                                       int max, int type, int special, int firstIsOne, int primeFirst);

// randomNumberExpression with the same arguments; value receives the
// number's value times 1000 truncated toward zero, 0 when it has none.
MExpression& randomNumberExpressionWithValue(MExpression& out, int min, int max, int type, int& value,
                                             bool nonZero, int avoid, int denominator, int places);

// The expression of one letter of randomVariableLetter(pool).
MExpression& randomVariable(MExpression& out, const char* pool = nullptr);

// numerator / denominator as a quotient node of copies, or a copy of the
// numerator when the denominator is the term 1 (an unsimplified quotient
// equal to 1 still divides).
MExpression& divideUnlessOne(MExpression& out, const MExpression& numerator, const MExpression& denominator);

// True when both values are negative, both positive or both nearly 0;
// false when either has no value.
bool haveSameSign(MExpression a, MExpression b);

// Lines for display (angleMathList, functionEquationMathList) wait for the
// math-list class and the values-as-lines helpers.

// squaredDistanceExpression waits for the ordered-pair class.
