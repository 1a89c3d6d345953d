#pragma once

#include "math/expression/MExpression.h"

// Shapes of nodes that several passes test for (families of kinds, a
// well-formed quotient or power, the constant zero, the term a quotient side
// leads with), where the two-child nodes and a limit keep their children,
// and the texts that stand in for a node that cannot be shown.

// Children of a quotient, a power and a root.
inline constexpr int kNumerator = 0;
inline constexpr int kDenominator = 1;
inline constexpr int kBase = 0;
inline constexpr int kExponent = 1;
inline constexpr int kIndex = 0;
inline constexpr int kRadicand = 1;
// The index of a square root.
inline constexpr int kSquareRootIndex = 2;

// A limit holds its expression, variable and target; one read from a file
// may carry its direction as a fourth child: -1 from the left, 1 from the
// right.
inline constexpr int kLimitChildren = 3;
inline constexpr int kLimitDirectionChild = 3;
inline constexpr int kFromTheLeft = -1;
inline constexpr int kFromTheRight = 1;

// The letter of a differential: dx, dy/dx.
inline constexpr char kDifferentialSymbol = 'd';

// Shown in place of a malformed node and of a malformed limit.
inline constexpr char kIllegalExpressionText[] = "Illegal Expression";
inline constexpr char kInvalidLimitText[] = "Invalid Limit";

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

// The term a quotient side leads with: the side itself, or the first term
// factor of a product; null otherwise.
inline MExpression* leadingTermOf(MExpression& side)
{
    if (side.kind() == ExpressionTerm)
        return &side;
    if (side.kind() != ExpressionProduct)
        return nullptr;
    for (MExpression* factor : side.childArray()) {
        if (factor->kind() == ExpressionTerm)
            return factor;
    }
    return nullptr;
}

// An exponent written as a whole number of at least 1: powers to it have
// a value wherever their base has one. Read from the term, never
// evaluated: the graphs ask this at every sample.
inline bool isWholePositiveExponent(const MExpression& node)
{
    int value = 0;
    return node.toInt(value) && value >= 1;
}

// A term node with a letter other than e and π to a negative power: it has
// no value where that letter is 0 (MExpressionPredicates.cpp).
bool hasNegativeLetterPower(const MExpression& term);

// A well-formed power node.
inline bool isPowerNode(const MExpression& node)
{
    return node.kind() == ExpressionPower && node.childCount() == 2;
}

// The direction of a limit: kFromTheLeft, kFromTheRight, or 0 for both sides.
inline int limitDirection(const MExpression& limit)
{
    if (limit.childCount() <= kLimitDirectionChild)
        return 0;
    const MExpression& mark = *limit.child(kLimitDirectionChild);
    return mark.equalsInteger(kFromTheRight) ? kFromTheRight : mark.equalsInteger(kFromTheLeft) ? kFromTheLeft : 0;
}
