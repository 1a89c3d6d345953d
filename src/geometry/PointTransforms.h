#pragma once

#include "core/GeometryHelpers.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

// The per-point forms of the element transforms, shared by every primitive
// so that a segment, a circle's centre and a polygon's vertices move alike.

// x·u + y·v.
inline MPoint linearlyMappedPoint(const MPoint& p, const MVector& u, const MVector& v)
{
    return MPoint(p.x * u.x + p.y * v.x, p.x * u.y + p.y * v.y);
}

inline MPoint scaledPoint(const MPoint& p, double factor)
{
    return MPoint(p.x * factor, p.y * factor);
}

inline MPoint movedPoint(const MPoint& p, double dx, double dy)
{
    return MPoint(p.x + dx, p.y + dy);
}
