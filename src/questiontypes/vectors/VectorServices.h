#pragma once

#include "geometry/MLineSegment.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MExpVector2D.h"
#include "math/expression/MExpression.h"

// The two vector operations the vector question types call by names the
// expression engine spells otherwise; every vector type goes through these
// so that the engine keeps one implementation of each.
namespace vectorservices {

// `out` becomes the vector node of the plane vector with the components x
// and y (copied), drawn in angle brackets.
inline MExpression& makeVectorExpression(MExpression& out, const MExpression& x, const MExpression& y)
{
    out = MExpression::vector2D(x, y);
    return out;
}

// A sum in i and j (and k) rewritten as one vector and back into the form
// a i + b j (+ c k), the coefficients gathered; false, the expression
// unchanged, when it is no such sum.
inline bool collectUnitVectorForm(MExpression& expression)
{
    return expression.collectUnitVectors();
}

// The plane's axis segments: its first (second) element when that is the x
// (y) axis, else null.
inline MLineSegment* xAxisSegment(const MGeometryGraph& graph)
{
    return dynamic_cast<MLineSegment*>(graph.xAxisShape());
}
inline MLineSegment* yAxisSegment(const MGeometryGraph& graph)
{
    return dynamic_cast<MLineSegment*>(graph.yAxisShape());
}

} // namespace vectorservices
