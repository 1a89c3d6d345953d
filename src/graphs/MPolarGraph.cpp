#include "graphs/MPolarGraph.h"

#include "math/values/MPoint.h"

#include <cmath>
#include <numbers>

MPolarGraph::MPolarGraph(const CString& name) : MShape(name) {}

MPolarGraph::~MPolarGraph() = default;

void MPolarGraph::buildGrid() {}

MGeometryElement* MPolarGraph::addPointElement(MGeometryElement* point)
{
    return addElement(point);
}

MPoint MPolarGraph::toDrawingPoint(double r, double degrees) const
{
    const double a = degrees * std::numbers::pi / 180.0;
    return MPoint(std::cos(a) * r * m_scale, std::sin(a) * r * m_scale);
}

double MPolarGraph::ringSpacing() const { return 1.0; }

MShape* MPolarGraph::graphPolarEquation(const MExpression&, const MSolveRange&, bool, int) { return nullptr; }

MShape* MPolarGraph::graphRelation(const MEquation&, int) { return nullptr; }
