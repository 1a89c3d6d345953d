#include "geometry/MVertexAngle.h"

#include "core/GeometryHelpers.h"

namespace {
constexpr double kFullTurn = 360.0;
}

double MVertexAngle::measure() const
{
    const double inner = angleAtPoint(firstArmPoint, vertex, secondArmPoint);
    return reflex != 0 ? kFullTurn - inner : inner;
}

MVector MVertexAngle::bisector() const
{
    return angleBisectorDirection(firstArmPoint, vertex, secondArmPoint, reflex != 0);
}
