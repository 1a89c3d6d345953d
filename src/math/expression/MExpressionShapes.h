#pragma once

#include "math/expression/MExpression.h"

// Shapes of nodes that several passes test for (families of kinds, a
// well-formed quotient, the constant zero), and where the two-child nodes
// keep their children.

// Children of a quotient, a power and a root.
inline constexpr int kNumerator = 0;
inline constexpr int kDenominator = 1;
inline constexpr int kBase = 0;
inline constexpr int kExponent = 1;
inline constexpr int kIndex = 0;
inline constexpr int kRadicand = 1;

// sin, cos, tan, csc, sec and cot.
inline bool isDirectTrigKind(int kind)
{
    return kind >= ExpressionSin && kind <= ExpressionCot;
}

// The six inverse functions.
inline bool isInverseTrigKind(int kind)
{
    return (kind >= ExpressionArcSin && kind <= ExpressionArcTan)
        || (kind >= ExpressionArcSec && kind <= ExpressionArcCot);
}

// Kinds written as a named function of their argument.
inline bool isFunctionKind(int kind)
{
    return kind == ExpressionAbs || kind == ExpressionRoot || kind == ExpressionLog
        || (kind >= ExpressionSin && kind <= ExpressionArcTan) || (kind >= ExpressionArcSec && kind <= ExpressionArcCot)
        || (kind >= ExpressionGreatestInteger && kind <= ExpressionNorm);
}

// A well-formed quotient node.
inline bool isQuotientNode(const MExpression& node)
{
    return node.kind() == ExpressionQuotient && node.childCount() == 2;
}

// Zero itself, not an expression that only evaluates to zero.
inline bool isConstantZero(const MExpression& node)
{
    return !node.hasVariablesOrImaginary(0) && node == expressionZero;
}
