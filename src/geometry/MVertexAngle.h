#pragma once

#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <cstdint>

// An angle of a figure: a point on each arm and the vertex, and which of the
// two angles between the arms is meant. A plain value, never saved.
class MVertexAngle
{
public:
    MVertexAngle() = default;
    MVertexAngle(const MPoint& firstArm, const MPoint& vertexPoint, const MPoint& secondArm, int32_t reflexFlag)
        : firstArmPoint(firstArm), vertex(vertexPoint), secondArmPoint(secondArm), reflex(reflexFlag)
    {
    }

    // Degrees: 0 to 180, or 360 minus that for the reflex angle.
    double measure() const;
    // The unit vector from the vertex halfway between the arms, on the side
    // the angle covers.
    MVector bisector() const;

    MPoint firstArmPoint;
    MPoint vertex;
    MPoint secondArmPoint;
    // 0 for the angle of at most 180 degrees, 1 for the reflex angle.
    int32_t reflex = 0;
};
