/*
 * Builds spiral paths whose radius changes linearly with the angle, out of cubic Bezier pieces.
 * buildSpiral checks the data, cuts the span into quarter turns plus a remainder, and gives each
 * piece end points and end directions taken from the spiral, which a curve fit then joins. The
 * class has no fields for the angles and radii, so a spiral cannot be rebuilt from its own data.
 */
#include "geometry/MSpiral.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/CurveFitting.h"
#include "geometry/MSimpleBezierFigure.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MSpiral, MBezierFigure, 1)

namespace {

// The curve passes through the midpoint of each piece at this parameter.
constexpr double kMidParameter = 0.5;

MPoint spiralPoint(double degrees, double radius)
{
    return MPoint(0.0, 0.0) + MVector(degrees) * radius;
}

} // namespace

MSpiral::MSpiral(CString name) : MBezierFigure(name) {}

// Rejected data raise no error: buildSpiral returns early and the figure stays as the base
// constructor left it.
MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
                 CString name)
    : MBezierFigure(name)
{
    buildSpiral(startAngle, endAngle, startRadius, endRadius);
}

MSpiral::MSpiral(const MSpiral& other) : MBezierFigure(other) {}

MSpiral& MSpiral::operator=(const MSpiral& other)
{
    copyBezierFrom(other);
    return *this;
}

// Layout: the MBezierFigure record; int32 schema.
void MSpiral::serialize(CArchive& ar)
{
    MBezierFigure::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}

// The derivative of (r cos t, r sin t) per radian travelled, so its length matters as well as its
// direction. At 0 degrees with radius 10 and growth 2 it is (2, 10) counter-clockwise and (2, -10)
// clockwise.
MVector MSpiral::spiralTangent(double degrees, double radius, double growthPerRadian,
                               bool counterClockwise)
{
    const double c = std::cos(degreesToRadians(degrees));
    const double s = std::sin(degreesToRadians(degrees));
    if (counterClockwise)
        return MVector(growthPerRadian * c - radius * s, growthPerRadian * s + radius * c);
    return MVector(growthPerRadian * c + radius * s, growthPerRadian * s - radius * c);
}

void MSpiral::buildSpiral(double startAngle, double endAngle, double startRadius, double endRadius)
{
    const bool finite = std::isfinite(startAngle) && std::isfinite(endAngle)
                        && std::isfinite(startRadius) && std::isfinite(endRadius);
    // These checks come before clearPath, so refused data leave the old path alone. Nearly equal
    // angles must go because span is a divisor below.
    if (!finite || startRadius < 0.0 || endRadius < 0.0 || nearlyEqual(startAngle, endAngle))
        return;
    const double span = std::abs(startAngle - endAngle);
    if (span > kMaxQuarterTurns * kQuarterTurn)
        return;
    clearPath();

    const bool counterClockwise = startAngle <= endAngle;
    const double step = counterClockwise ? kQuarterTurn : -kQuarterTurn;
    // From 0 to 200 degrees with radii 10 to 30, this gives 2 quarter turns and a rest of 20; the
    // radius grows 0.1 per degree, so the pieces end at radii 19, 28 and 30.
    const int quarterTurns = int(span) / int(kQuarterTurn);
    const double rest = span - kQuarterTurn * quarterTurns;
    const double growthPerDegree = (endRadius - startRadius) / span;
    const double growthPerRadian = radiansToDegrees(growthPerDegree);
    const double growthPerQuarter = kQuarterTurn * growthPerDegree;

    // One cubic from (a0, r0) to (a1, r1) that leaves and arrives along the
    // spiral and passes through its point halfway.
    auto addPiece = [&](double a0, double r0, double a1, double r1) {
        const MPoint from = spiralPoint(a0, r0);
        const MPoint to = spiralPoint(a1, r1);
        const MVector leaving = spiralTangent(a0, r0, growthPerRadian, counterClockwise);
        const MVector arriving = spiralTangent(a1, r1, growthPerRadian, counterClockwise);
        // Should the fit find no curve, the cubic with the spiral's own end
        // velocities (Hermite form) stands in for it.
        const double thirdOfTurn = degreesToRadians(std::abs(a1 - a0)) / 3.0;
        MPoint start = from;
        MPoint control1 = from + leaving * thirdOfTurn;
        MPoint control2 = to - arriving * thirdOfTurn;
        MPoint end = to;
        // The radius is linear in the angle, so the mean radius at the mean angle lies exactly on
        // the spiral.
        fitCubicWithTangents(from, leaving, spiralPoint((a0 + a1) / 2.0, (r0 + r1) / 2.0), arriving,
                             to, kMidParameter, &start, &control1, &control2, &end);
        addCurve(start, control1, control2, end);
    };

    double angle = startAngle;
    double radius = startRadius;
    for (int i = 0; i < quarterTurns; ++i) {
        addPiece(angle, radius, angle + step, radius + growthPerQuarter);
        angle += step;
        radius += growthPerQuarter;
    }
    // The last partial piece ends on the caller's own values, so rounding gathered in the loop
    // does not shift the end point.
    if (rest > 0.0)
        addPiece(angle, radius, endAngle, endRadius);
}
