#pragma once

#include "math/values/MPoint.h"
#include "math/values/MVector.h"

// Turning sample points of a curve into cubic Bezier segments. Each function
// writes the segment's start, two control points and end to the four outputs
// and returns true; on failure it returns false and leaves them untouched.

// The cubic from p0 to p3 that passes through p1 at parameter t1 and through
// p2 at t2. A parameter outside the open interval (0, 1) is replaced by the
// chord-length estimate of where its point lies. Fails when the points give
// no unique solution (for example all four on one spot).
bool fitCubicThroughPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                           double t1, double t2, MPoint* start, MPoint* control1, MPoint* control2,
                           MPoint* end);

// The cubic from p0 to p3 that leaves p0 along `startDirection`, arrives at
// p3 along `endDirection` and passes through p1 at parameter t (a t outside
// (0, 1) is estimated from chord lengths). The first control point lies on
// the ray from p0 along the start direction, the second on the ray from p3
// against the end direction; fails when no such pair of points exists.
bool fitCubicWithTangents(const MPoint& p0, const MVector& startDirection, const MPoint& p1,
                          const MVector& endDirection, const MPoint& p3, double t, MPoint* start,
                          MPoint* control1, MPoint* control2, MPoint* end);
