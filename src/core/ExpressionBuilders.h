#pragma once

#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"

class MMathList;
class MOrderedPair;

// Small builders with which the question types assemble expressions and
// display lines: random linear combinations, random numbers with their
// values, random variables, angles and equations in function notation as
// lines, quotients that leave out a divisor of 1, squared distances and a
// sign comparison. Random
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
// The polynomial question types' name for randomLinearCombinationOf.
inline MExpression& randomLinearCombinationSimple(MExpression& out, const MExpression& a, const MExpression& b,
                                                  int min, int max, int type, int positiveFirst, int unitFirst,
                                                  int primeFirst)
{
    return randomLinearCombinationOf(out, a, b, min, max, type, positiveFirst, unitFirst, primeFirst);
}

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

// --- Lines for display ------------------------------------------------------------

// The angle as a line: in degrees with a degree sign (showDegrees; an angle
// in radians is converted), otherwise in radians: the exact multiple of pi
// for an angle given in degrees, the decimal itself for one in radians.
MMathList& angleMathList(MMathList& out, double angle, int inDegrees, int showDegrees);

// A line holding the equation, or with asFunction the equation f(x) = its
// right side, f the function letter and x the variable letter. A variable
// letter of 0 takes the right side's first variable (not e or pi), or x
// when it has none.
MMathList& functionEquationMathList(MMathList& out, MEquation equation, int asFunction, char functionLetter,
                                    char variableLetter);

// (Q.x - P.x)(Q.x - P.x) + (Q.y - P.y)(Q.y - P.y) as nodes of copies, not
// simplified and not written as squares.
MExpression& squaredDistanceExpression(MExpression& out, const MOrderedPair& p, const MOrderedPair& q);
