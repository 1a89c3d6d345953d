// Node builders and small whole-tree transforms of expressions.

#include "math/expression/MExpression.h"

#include <memory>
#include <span>

// --- Builders ------------------------------------------------------------------------------

MExpression MExpression::makeFunction(int kind, const MExpression& argument)
{
    return MExpression(kind, new MExpression(argument));
}

MExpression MExpression::makeBinaryFunction(int kind, const MExpression& first, const MExpression& second)
{
    return MExpression(kind, new MExpression(first), new MExpression(second));
}

MExpression MExpression::abs(const MExpression& argument) { return makeFunction(ExpressionAbs, argument); }
MExpression MExpression::sin(const MExpression& argument) { return makeFunction(ExpressionSin, argument); }
MExpression MExpression::cos(const MExpression& argument) { return makeFunction(ExpressionCos, argument); }
MExpression MExpression::tan(const MExpression& argument) { return makeFunction(ExpressionTan, argument); }
MExpression MExpression::sec(const MExpression& argument) { return makeFunction(ExpressionSec, argument); }
MExpression MExpression::csc(const MExpression& argument) { return makeFunction(ExpressionCsc, argument); }
MExpression MExpression::cot(const MExpression& argument) { return makeFunction(ExpressionCot, argument); }
MExpression MExpression::asin(const MExpression& argument) { return makeFunction(ExpressionArcSin, argument); }
MExpression MExpression::acos(const MExpression& argument) { return makeFunction(ExpressionArcCos, argument); }
MExpression MExpression::atan(const MExpression& argument) { return makeFunction(ExpressionArcTan, argument); }
MExpression MExpression::asec(const MExpression& argument) { return makeFunction(ExpressionArcSec, argument); }
MExpression MExpression::acsc(const MExpression& argument) { return makeFunction(ExpressionArcCsc, argument); }
MExpression MExpression::acot(const MExpression& argument) { return makeFunction(ExpressionArcCot, argument); }
MExpression MExpression::floor(const MExpression& argument)
{
    return makeFunction(ExpressionGreatestInteger, argument);
}
MExpression MExpression::norm(const MExpression& argument) { return makeFunction(ExpressionNorm, argument); }

MExpression MExpression::comb(const MExpression& n, const MExpression& r)
{
    return makeBinaryFunction(ExpressionCombinations, n, r);
}

MExpression MExpression::perm(const MExpression& n, const MExpression& r)
{
    MExpression result;
    return perm(result, n, r);
}

MExpression MExpression::compose(const MExpression& first, const MExpression& second)
{
    return makeBinaryFunction(ExpressionComposition, first, second);
}

MExpression MExpression::makeLagrange(const MExpression& function, const MExpression& point, int order)
{
    return makeLagrange(function, point, MExpression(order));
}

MExpression MExpression::makeLagrange(const MExpression& function, const MExpression& point,
                                      const MExpression& order)
{
    MExpression node = makeBinaryFunction(ExpressionPrimeDerivative, order, function);
    // f'(x) at the point 0 is written f'(x): the point is left out.
    if (!(point == expressionZero))
        node.appendChild(new MExpression(point));
    return node;
}

MExpression MExpression::makeLeibniz(const MExpression& function, const MExpression& variable, int order)
{
    return makeLeibniz(function, variable, MExpression(order));
}

MExpression MExpression::makeLeibniz(const MExpression& function, const MExpression& variable,
                                     const MExpression& order)
{
    MExpression node = makeBinaryFunction(ExpressionLeibnizDerivative, order, function);
    node.appendChild(new MExpression(variable));
    return node;
}

namespace {

// The function numbers question builders use for the six functions, in
// their order: sine, cosine, tangent, cosecant, secant, cotangent (the
// cosecant comes before the secant here, unlike the kinds).
constexpr int kTrigKindByNumber[] = {
    ExpressionSin, ExpressionCos, ExpressionTan, ExpressionCsc, ExpressionSec, ExpressionCot,
};
constexpr int kInverseTrigKindByNumber[] = {
    ExpressionArcSin, ExpressionArcCos, ExpressionArcTan, ExpressionArcCsc, ExpressionArcSec, ExpressionArcCot,
};

// The kind a function number or a kind of the table names; 0 for neither.
int kindOfFunctionNumber(int function, std::span<const int> kinds)
{
    if (function >= 0 && function < int(kinds.size()))
        return kinds[function];
    for (int kind : kinds) {
        if (kind == function)
            return kind;
    }
    return 0;
}

MExpression functionOfNumber(int function, std::span<const int> kinds, const MExpression& argument)
{
    const int kind = kindOfFunctionNumber(function, kinds);
    return kind ? MExpression::makeFunction(kind, argument) : MExpression(0);
}

} // namespace

MExpression MExpression::trigFunction(int function, const MExpression& argument)
{
    return functionOfNumber(function, kTrigKindByNumber, argument);
}

MExpression MExpression::inverseTrigFunction(int function, const MExpression& argument)
{
    return functionOfNumber(function, kInverseTrigKindByNumber, argument);
}

MExpression MExpression::log(const MExpression& base, const MExpression& argument)
{
    return makeBinaryFunction(ExpressionLog, base, argument);
}

MExpression MExpression::ln(const MExpression& argument)
{
    return log(expressionE, argument);
}

MExpression MExpression::makeLimit(const MExpression& variable, const MExpression& target,
                                   const MExpression& function, int side)
{
    MExpression node = makeBinaryFunction(ExpressionLimit, variable, target);
    node.appendChild(new MExpression(function));
    // The side child is what the text and markup forms read to write
    // "from the left" or "from the right".
    if (side == kLimitFromLeft || side == kLimitFromRight)
        node.appendChild(new MExpression(side));
    return node;
}

// vectorVariable is built beside the other payload nodes
// (MExpressionPayloads.cpp).

MExpression MExpression::withDegreeSigns(const MExpression& expression)
{
    MExpression copy(expression);
    copy.addDegreeSigns();
    return copy;
}

// --- Transforms ----------------------------------------------------------------------------

namespace {

// Gives the constants of an expression subscript the degree sign; a fresh
// holder replaces the old content so that no cached comparison copy
// outlives the change.
bool addDegreeSignsToHolder(MMathObject& holder)
{
    const MExpression* expression = holder.expressionPayload();
    if (!expression)
        return false;
    MExpression changed(*expression);
    if (!changed.addDegreeSigns())
        return false;
    const std::unique_ptr<MMathObject> fresh(holder.withExpression(changed));
    holder.copyFrom(*fresh);
    return true;
}

} // namespace

// The subscripts of a term and the parts of a payload.
bool MExpression::addDegreeSignsToParts()
{
    QList<MPrintable*> parts;
    bool changed = false;
    for (MPrintable* part : payloadChildren(parts)) {
        if (auto* holder = dynamic_cast<MMathObject*>(part))
            changed = addDegreeSignsToHolder(*holder) || changed;
        else if (auto* expression = dynamic_cast<MExpression*>(part))
            changed = expression->addDegreeSigns() || changed;
    }
    if (changed)
        clearLayoutCache();
    return changed;
}

bool MExpression::addDegreeSigns()
{
    if (m_kind == ExpressionTerm) {
        // Asked in normal form, so that a typed i·i counts as the constant -1.
        MTerm normal(m_term);
        normal.normalize();
        if (!normal.hasVariablesOrImaginary(1)) {
            // 30 -> 30°
            m_term = std::move(normal);
            m_term.setExponent(char(SymbolCodeDegrees), 1);
            m_term.invalidateLayout();
            m_layoutCached = 0;
            return true;
        }
        // A term with variables passes the call to its subscripts.
        return addDegreeSignsToParts();
    }
    if (isPayloadKind(m_kind))
        return addDegreeSignsToParts();
    bool changed = false;
    for (int i = 0; i < childCount(); ++i)
        changed = child(i)->addDegreeSigns() || changed;
    if (changed)
        m_layoutCached = 0;
    return changed;
}

void MExpression::negate(int command, MSimplifyOptions* options)
{
    // e -> e·(-1), then the command
    *this *= expressionMinusOne;
    applyCommand(command, options);
}

// The unit-vector transforms (toUnitVectorForm, unitVectorsToComponents2D
// and 3D, collectUnitVectors) live with the vector payloads
// (MExpressionPayloads.cpp).
