/*
 * Measures an angle and finds its bisector from one point on each arm and the vertex; any nonzero
 * flag selects the reflex side.
 */
#include "geometry/MVertexAngle.h"

#include "core/AngleUtilities.h"
#include "core/GeometryHelpers.h"

namespace {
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
