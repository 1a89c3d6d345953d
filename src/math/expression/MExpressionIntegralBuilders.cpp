/*
 * Wraps a function and a value in an evaluation node that starts out unsimplified.
 */
#include "math/display/MEvaluation.h"
#include "math/expression/MExpression.h"

MExpression MExpression::makeEvaluation(const MExpression& function, const MExpression& value, int mode)
{
    MExpression node(MEvaluation(function, value, mode));
    node.setSimplifyState(StateNotSimplified);
    return node;
}
