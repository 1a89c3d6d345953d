#pragma once

#include "math/expression/MExpression.h"

#include <optional>

// Small helpers the calculus builders share.
namespace CalculusBuilderSupport {

inline MExpression integer(int value)
{
    return MExpression(value);
}

// n/d as a quotient node of integers, not simplified.
inline MExpression quotientOf(int numerator, int denominator)
{
    return integer(numerator) / integer(denominator);
}

// The value of an expression without variables; nullopt when it has none.
inline std::optional<double> numericValue(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nullopt;
    return value;
}

// A builder's failure: its output becomes the invalid expression.
inline bool failBuild(MExpression& out)
{
    out = MExpression::makeParseError();
    return false;
}

} // namespace CalculusBuilderSupport
