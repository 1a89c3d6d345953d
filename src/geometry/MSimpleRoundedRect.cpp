#include "geometry/MSimpleRoundedRect.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MSimpleEllipse.h"

IMPLEMENT_RUNTIME_CLASS(MSimpleRoundedRect, MSimpleBezierFigure, 1)

MSimpleRoundedRect::MSimpleRoundedRect(const CString& name) : MSimpleBezierFigure(name) {}

MSimpleRoundedRect::MSimpleRoundedRect(double left, double right, double top, double bottom, double radius,
                                       const CString& name)
    : MSimpleBezierFigure(name)
{
    buildPath(left, right, top, bottom, radius);
}

MSimpleRoundedRect::MSimpleRoundedRect(const MSimpleRoundedRect& other) : MSimpleBezierFigure(other) {}

MSimpleRoundedRect& MSimpleRoundedRect::operator=(const MSimpleRoundedRect& other)
{
    MSimpleBezierFigure::operator=(other);
    return *this;
}

MSimpleRoundedRect::~MSimpleRoundedRect() = default;

void MSimpleRoundedRect::serialize(CArchive& ar)
{
    MSimpleBezierFigure::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
}

void MSimpleRoundedRect::buildPath(double left, double right, double top, double bottom, double radius)
{
    const double a = left;
    const double b = right;
    const double c = top;
    const double d = bottom;
    const double r = radius;
    // Distance of a corner's control points from its ends: the circle
    // constant times the radius.
    const double g = r * 2.0 * MSimpleEllipse::kControlFactor;

    clearPoints();
    // Clockwise with y up, from the bottom edge; each straight edge is a
    // segment whose controls sit on its ends.
    addCurve({a + r, d}, {a + r - g, d}, {a, d + r - g}, {a, d + r});      // bottom-left corner
    continueCurve({a, d + r}, {a, c - r}, {a, c - r});                      // left edge
    continueCurve({a, c - r + g}, {a + r - g, c}, {a + r, c});              // top-left corner
    continueCurve({a + r, c}, {b - r, c}, {b - r, c});                      // top edge
    continueCurve({b - r + g, c}, {b, c - r + g}, {b, c - r});              // top-right corner
    continueCurve({b, c - r}, {b, d + r}, {b, d + r});                      // right edge
    continueCurve({b, d + r - g}, {b - r + g, d}, {b - r, d});              // bottom-right corner
    continueCurve({b - r, d}, {a + r, d}, {a + r, d});                      // bottom edge
}
