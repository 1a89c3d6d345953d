/*
 * Builds plane vectors from two points or from a direction in degrees, and derives length,
 * direction and rotation from x and y on each call. Lengths and divisors are compared with 0
 * through nearlyEqual, so a nearly zero one takes an early return instead of a division.
 */
#include "math/values/MVector.h"

#include "core/AngleUtilities.h"
#include "core/GeometryHelpers.h"
#include "core/NumericUtilities.h"
#include "math/values/MPoint.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MVector, CObject, MPoint::kSchema)

MVector::MVector(const MPoint& from, const MPoint& to)
    : x(to.x - from.x), y(to.y - from.y)
{
}

MVector::MVector(double degrees)
{
    // At 135 degrees the tangent is -1 and the sign is -1, so (-1, 1) is scaled to about (-0.71,
    // 0.71).
    const double a = signedDegrees(degrees);
    // The tangent grows without bound towards the verticals, so both are set directly.
    if (nearlyEqual(a, kRightAngle)) {
        x = 0.0;
        y = 1.0;
        return;
    }
    if (nearlyEqual(a, -kRightAngle)) {
        x = 0.0;
        y = -1.0;
        return;
    }
    // Through the slope, with the sign flipped for the left half-plane.
    const double sign = (a > kRightAngle || a < -kRightAngle) ? -1.0 : 1.0;
    *this = MVector(sign, sign * std::tan(degreesToRadians(a))).unitVector();
}

MVector MVector::operator/(double divisor) const
{
    if (nearlyEqual(divisor, 0.0))
        return *this;
    return MVector(x / divisor, y / divisor);
}

double MVector::length() const
{
    return std::sqrt(x * x + y * y);
}

MVector MVector::unitVector() const
{
    const double len = length();
    if (nearlyEqual(len, 0.0))
        return MVector();
    return MVector(x / len, y / len);
}

double MVector::angle() const
{
    return radiansToDegrees(std::atan2(y, x));
}

double MVector::angleBetween(const MVector& other) const
{
    return ::angleBetween(angle(), other.angle());
}

MVector MVector::rotated(double degrees) const
{
    const MPoint turned = rotatePointAbout(MPoint(x, y), MPoint(), degrees);
    return MVector(turned.x, turned.y);
}

void MVector::serialize(CArchive& ar)
{
    MPoint::serializeCoordinates(ar, x, y);
}
