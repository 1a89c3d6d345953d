#include "geometry/MTriangle.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MLineSegment.h"
#include "math/values/MVector.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MTriangle, MPolygon, 1)

namespace {

// The legs of the right triangle that stands in for side data no triangle
// fits.
constexpr double kFallbackLeg = 100.0;

bool allFinite(double a, double b, double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

} // namespace

MTriangle::MTriangle(CString name) : MPolygon(name) {}

MTriangle::MTriangle(ThreeSides, double a, double b, double c, CString name) : MPolygon(name)
{
    // Equality counts as a violation too: the triangle would be flat.
    if (!allFinite(a, b, c) || a >= b + c || b >= a + c || c >= a + b) {
        setTriangle(MPoint(0.0, 0.0), MPoint(0.0, kFallbackLeg), MPoint(kFallbackLeg, 0.0));
        return;
    }
    const double apexX = (a * a + b * b - c * c) / (2.0 * a);
    // Rounding can push the square a hair below zero for nearly flat data.
    const double apexY = std::sqrt(std::max(0.0, b * b - apexX * apexX));
    setTriangle(MPoint(0.0, 0.0), MPoint(apexX, apexY), MPoint(a, 0.0));
}

MTriangle::MTriangle(TwoSidesAndAngle, double a, double angle, double b, CString name)
    : MPolygon(name)
{
    setTriangle(MPoint(0.0, 0.0), MPoint(0.0, 0.0) + MVector(angle) * b, MPoint(a, 0.0));
}

MTriangle::MTriangle(SideAndTwoAngles, double a, double angle1, double angle2, CString name)
    : MPolygon(name)
{
    const double sineAtApex = std::sin(degreesToRadians(angle2));
    // An apex angle of 0 or 180 degrees leaves the second side undefined:
    // such data get the same stand-in as impossible side lengths.
    if (!allFinite(a, angle1, angle2) || nearlyEqual(sineAtApex, 0.0)) {
        setTriangle(MPoint(0.0, 0.0), MPoint(0.0, kFallbackLeg), MPoint(kFallbackLeg, 0.0));
        return;
    }
    const double sideToApex
        = a * std::sin(degreesToRadians(kStraightAngle - angle1 - angle2)) / sineAtApex;
    setTriangle(MPoint(0.0, 0.0), MPoint(0.0, 0.0) + MVector(angle1) * sideToApex, MPoint(a, 0.0));
}

MTriangle::MTriangle(const MTriangle& other) : MPolygon(other) {}

MTriangle& MTriangle::operator=(const MTriangle& other)
{
    copyFrom(other);
    return *this;
}

// Layout: int32 schema; then the MPolygon record.
void MTriangle::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
    } else if (ar.readInt() > kSchema) {
        throwFutureVersion();
    }
    MPolygon::serialize(ar);
}

double MTriangle::area() const
{
    if (vertexCount() != 3)
        return 0.0;
    // Measured from the three corners alone, half the cross product of two
    // edges: a reflection renumbers the vertices against the sides, so no
    // side can be trusted to lie opposite a given vertex (after one, side 3
    // runs through vertex 2 and a base-times-height reading gives 0).
    MPoint a;
    MPoint b;
    MPoint c;
    if (!vertexIfPresent(1, &a) || !vertexIfPresent(2, &b) || !vertexIfPresent(3, &c))
        return 0.0;
    const double twiceArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    return 0.5 * std::fabs(twiceArea);
}

void MTriangle::setTriangle(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    addVertex(p1);
    addVertex(p2);
    addVertex(p3);
}

double MTriangle::thirdSideLength() const
{
    const MLineSegment* s = side2();
    return (vertexCount() == 3 && s) ? s->length() : 0.0;
}
