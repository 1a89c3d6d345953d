// Trigonometric functions of special angles become exact values, and
// inverse functions of exact values become their angles.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/ExactTrigValues.h"

namespace {

constexpr int kCountE = 0;
constexpr int kCountPi = 0;

// The exact tables know angles given by constants. In degrees pi counts as
// a variable (sin(pi/6) means the sine of about 0.52 degrees); in radians
// it is the unit's own constant.
bool hasConstantAngle(const MExpression& argument, int angleUnit)
{
    switch (angleUnit) {
    case AngleDegrees:
        return argument.variableCount(kCountE, kCountPi) == 0;
    case AngleRadians:
        return argument.variableCount(kCountE, kSkipPi) == 0;
    default:
        return false;
    }
}

// The replacement takes the display codes of the node it replaces, so that a
// tree shown with one-line quotients keeps them in the exact value.
void replaceKeepingDisplayCodes(MExpression& node, MExpression& value)
{
    for (int code : {node.quotientStyle(), node.productStyle(), node.negativeStyle(), node.imaginaryStyle(),
                     node.angleUnit()})
        value.setDisplayCodeTree(code);
    node.absorb(value);
    node.setSimplifyState(StateNotSimplified);
}

} // namespace

// sin 30 -> 1/2 (degrees); sin(pi/6) -> 1/2 (radians); tan 90 -> 1/0
void MExpression::foldExactTrig()
{
    if (!isDirectTrigKind(m_kind) || childCount() != 1 || !hasConstantAngle(*child(0), m_angleUnit))
        return;
    double angle = 0.0;
    if (!child(0)->evaluate(&angle))
        return;
    MExpression value;
    if (!exactTrigValue(trigFunctionCode(m_kind), value, angle, m_angleUnit == AngleDegrees))
        return;
    replaceKeepingDisplayCodes(*this, value);
}

// arcsin(1/2) -> 30 (degrees) or pi/6 (radians)
void MExpression::foldExactInverseTrig()
{
    if (!isInverseTrigKind(m_kind) || childCount() != 1 || child(0)->variableCount(kCountE, kCountPi) != 0)
        return;
    if (m_angleUnit != AngleDegrees && m_angleUnit != AngleRadians)
        return;
    double degrees = 0.0;
    if (!exactInverseTrigDegrees(trigFunctionCode(m_kind), degrees, *child(0)))
        return;
    MExpression value = m_angleUnit == AngleDegrees ? MExpression(MTerm(MNumber(degrees)))
                                                    : degreesToRadiansExpression(degrees);
    replaceKeepingDisplayCodes(*this, value);
}
