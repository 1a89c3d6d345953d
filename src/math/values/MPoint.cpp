/*
 * Implements arithmetic, comparison, conversion to integer drawing coordinates and archiving for a
 * pair of doubles. Offsets come in as vectors and work on each coordinate separately. The archive
 * form sits in a static function that takes two plain doubles, so that another class with a
 * coordinate pair can share it.
 */
#include "math/values/MPoint.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "math/values/MVector.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MPoint, CObject, MPoint::kSchema)

MPoint::MPoint(const MPoint& point, const MVector& offset)
    : x(point.x + offset.x), y(point.y + offset.y)
{
}

bool MPoint::operator==(const MPoint& other) const
{
    return nearlyEqual(x, other.x) && nearlyEqual(y, other.y);
}

MPoint MPoint::operator+(const MVector& offset) const
{
    return MPoint(x + offset.x, y + offset.y);
}

MPoint MPoint::operator-(const MVector& offset) const
{
    return MPoint(x - offset.x, y - offset.y);
}

MPoint& MPoint::operator+=(const MVector& offset)
{
    x += offset.x;
    y += offset.y;
    return *this;
}

MPoint& MPoint::operator-=(const MVector& offset)
{
    x -= offset.x;
    y -= offset.y;
    return *this;
}

double MPoint::distanceTo(const MPoint& other) const
{
    return std::sqrt(distanceSquaredTo(other));
}

// Needs no square root, so it is the cheaper choice where distances are only compared with each
// other.
double MPoint::distanceSquaredTo(const MPoint& other) const
{
    const double dx = other.x - x;
    const double dy = other.y - y;
    return dx * dx + dy * dy;
}

void MPoint::scale(double factor)
{
    x *= factor;
    y *= factor;
}

void MPoint::set(double newX, double newY)
{
    x = newX;
    y = newY;
}

void MPoint::swap(MPoint& other)
{
    std::swap(x, other.x);
    std::swap(y, other.y);
}

void MPoint::swapXY()
{
    std::swap(x, y);
}

// A point read from a file is already within what drawing holds it to.
static_assert(double(MPoint::kDrawingLimit) == kMaxStoredMagnitude);

IntPoint MPoint::toPoint() const
{
    // For example, 2.9 becomes 2, while 1e9 is held to 268435456, which is 1 << 28.
    const auto held = [](double v) { return std::clamp(truncateToInt(v), -kDrawingLimit, kDrawingLimit); };
    return IntPoint(held(x), held(y));
}

void MPoint::serialize(CArchive& ar)
{
    serializeCoordinates(ar, x, y);
}

void MPoint::serializeCoordinates(CArchive& ar, double& first, double& second)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(first);
        ar.writeDouble(second);
        return;
    }
    // The schema is checked before the coordinates, so a newer layout is refused without its
    // contents being taken for two doubles.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    // The read order must match the write order above, or stored points come back with x and y
    // exchanged.
    first = readBoundedDouble(ar);
    second = readBoundedDouble(ar);
}
