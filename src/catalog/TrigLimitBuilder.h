#pragma once

#include "math/expression/MExpression.h"

// A random a·T(b·x) (T one of sin, cos, tan, csc, sec, cot; b 1 or 2; a
// ±1 or ±2), a special angle from -pi to pi at which its limit is taken,
// and that limit, for the limit question types.

// Kinds of randomTrigFunctionLimit.
enum TrigLimitKind : int {
    TrigLimitAnyDefined = 0,       // any of the six functions, defined at the point
    TrigLimitAsymptoteDefined = 1, // tan, csc, sec or cot, defined at the point
    TrigLimitAtAsymptote = 2,      // tan, csc, sec or cot, undefined at the point
};

// function receives the function (unsimplified), point the point (replacing
// what it held), limit the limit. Kinds 0 and 1: the value at the point,
// at most 3 in size. Kind 2: with side 0 the limit that does not exist
// (nonexistentLimit), with side 1 the infinity of the function's sign just
// right of the point, with any other side that of its sign just left of
// it; the function's tree is then in radians. False when the attempts run
// out, the outputs then the invalid expression.
bool randomTrigFunctionLimit(int kind, const MExpression& variable, MExpression& function, MExpression& limit,
                             MExpression& point, int side);

// The limit problem of the kind, as the limit question types ask for it:
// randomTrigFunctionLimit under the name they use. Kinds other than 0, 1
// and 2 answer false with the outputs the invalid expression.
bool makeLimitProblem(int kind, const MExpression& variable, MExpression& function, MExpression& limit,
                      MExpression& point, int side);
