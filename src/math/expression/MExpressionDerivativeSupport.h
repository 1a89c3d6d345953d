#pragma once

#include "math/expression/MExpression.h"

// What the derivative rules share: the range of the random filler a rule
// picks its mistakes from, and a product node that keeps a factor of 1.

// Range of the random filler of most rules; the logarithm's starts at 1.
inline constexpr int kFillerBound = 10;

// A product node of the factors in the order given, even where a factor
// is 1; temporaries are moved in, like the builders' operands.
inline MExpression productNode(MExpression a, MExpression b)
{
    return MExpression(ExpressionProduct, new MExpression(std::move(a)), new MExpression(std::move(b)));
}
