/*
 * Implements a figure element fully described by two end points: it stores, transforms, draws,
 * measures and hashes them, and answers geometric questions about the line through them.
 * Transforms replace both points with mapped copies, and length, direction and midpoint are worked
 * out afresh from the points at each call, so no cached value can go stale. Whole and partial
 * drawing both turn the points into device pixels through drawnCoordinate, which keeps them on the
 * same line. Point order matters to direction, extension and the side test, but not to
 * sameEndpoints or positionHash.
 */
#include "geometry/MSimpleLineSegment.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/PointTransforms.h"
#include "math/values/MDrawContext.h"

#include <QLineF>
#include <QPen>
#include <QPointF>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MSimpleLineSegment, CObject, 1)

namespace {

// Below this an x difference makes a segment vertical for intersect.
constexpr double kVerticalTolerance = 1e-11;
// Hash weight of the x coordinates.
constexpr double kEndHashXWeight = 100000.0;

// Each coordinate is truncated before the position is added, so a segment
// lands on the same device pixels wherever it is drawn. Worked out in 64
// bits: coordinates from a file may lie anywhere.
int drawnCoordinate(double coordinate, int offset)
{
    return saturateToInt(int64_t(truncateToInt(coordinate)) + offset);
}

} // namespace

MSimpleLineSegment::MSimpleLineSegment(const CString& name) : MGeometryElement(name) {}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& point1, const MPoint& point2, const CString& name)
    : MGeometryElement(name), m_point1(point1), m_point2(point2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MVector& offset, const CString& name)
    : MGeometryElement(name), m_point1(start), m_point2(start + offset)
{
}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MGeometryElement(name), m_point1(x1, y1), m_point2(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MSimpleLineSegment& other)
    : MGeometryElement(other), m_point1(other.m_point1), m_point2(other.m_point2)
{
}

MSimpleLineSegment& MSimpleLineSegment::operator=(const MSimpleLineSegment& other)
{
    copyAttributes(other);
    m_point1 = other.m_point1;
    m_point2 = other.m_point2;
    return *this;
}

MSimpleLineSegment::~MSimpleLineSegment() = default;

void MSimpleLineSegment::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        m_point1.serialize(ar);
        m_point2.serialize(ar);
        return;
    }
    // The schema is checked before either point is read, so a record newer than kSchema leaves
    // both points as they were. Older numbers are accepted and read with the same layout.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_point1.serialize(ar);
    m_point2.serialize(ar);
}

void MSimpleLineSegment::setPoints(const MPoint& point1, const MPoint& point2)
{
    m_point1 = point1;
    m_point2 = point2;
}

// --- Transforms ---------------------------------------------------------------

void MSimpleLineSegment::scale(double factor)
{
    m_point1 = scaledPoint(m_point1, factor);
    m_point2 = scaledPoint(m_point2, factor);
}

void MSimpleLineSegment::rotate(const MPoint& centre, double degrees)
{
    m_point1 = rotatePointAbout(m_point1, centre, degrees);
    m_point2 = rotatePointAbout(m_point2, centre, degrees);
}

void MSimpleLineSegment::moveBy(double dx, double dy)
{
    m_point1 = movedPoint(m_point1, dx, dy);
    m_point2 = movedPoint(m_point2, dx, dy);
}

void MSimpleLineSegment::reflect(const MSimpleLineSegment& mirror)
{
    m_point1 = mirror.reflectPoint(m_point1);
    m_point2 = mirror.reflectPoint(m_point2);
}

void MSimpleLineSegment::projectFrom3D(double depth, double angle1, double angle2)
{
    m_point1 = project3DPoint(m_point1, depth, angle1, angle2);
    m_point2 = project3DPoint(m_point2, depth, angle1, angle2);
}

void MSimpleLineSegment::applyLinearMap(const MVector& u, const MVector& v)
{
    m_point1 = linearlyMappedPoint(m_point1, u, v);
    m_point2 = linearlyMappedPoint(m_point2, u, v);
}

// --- Drawing and measuring ----------------------------------------------------

IntPoint MSimpleLineSegment::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (!measureOnly) {
        QPainter* painter = context.painter();
        MPenGuard penGuard(painter);
        painter->setPen(style().pen());
        context.drawLine(drawnCoordinate(m_point1.x, position.x), drawnCoordinate(m_point1.y, position.y),
                         drawnCoordinate(m_point2.x, position.x), drawnCoordinate(m_point2.y, position.y));
    }
    // The size counts both end pixels, hence the + 1: a segment from (0, 0) to (10, 5) measures 11
    // by 6, and a horizontal one is still 1 high. The sum is done in 64 bits so that the + 1
    // cannot overflow before it is clamped.
    return IntPoint(saturateToInt(int64_t(truncateToInt(std::abs(m_point1.x - m_point2.x))) + 1),
                    saturateToInt(int64_t(truncateToInt(std::abs(m_point1.y - m_point2.y))) + 1));
}

void MSimpleLineSegment::drawPart(MDrawContext& context, const IntPoint& position, double from, double to) const
{
    // The fractions are applied to the truncated device end points, not to the exact coordinates;
    // otherwise a part could run slightly beside the line that drawElement draws.
    const QPointF start(drawnCoordinate(m_point1.x, position.x), drawnCoordinate(m_point1.y, position.y));
    const QPointF end(drawnCoordinate(m_point2.x, position.x), drawnCoordinate(m_point2.y, position.y));
    const QPointF along = end - start;
    QPainter* painter = context.painter();
    MPenGuard penGuard(painter);
    QPen pen = style().pen();
    // Qt turns a pen into a custom dash pen when its dash offset is set, so a solid pen must not
    // come through here.
    if (pen.style() != Qt::SolidLine) {
        // The pattern is measured in pen widths (a zero-width pen counts as
        // one unit wide).
        const double unit = pen.widthF() > 0 ? pen.widthF() : 1.0;
        // Moves the pattern on by the length that was skipped. With from = 0.25, a device length
        // of 100 and a pen 2 wide, 25 pixels are skipped and the offset grows by 12.5. The pen is
        // a local copy, so the style keeps its own offset.
        pen.setDashOffset(pen.dashOffset() + from * std::hypot(along.x(), along.y()) / unit);
    }
    painter->setPen(pen);
    painter->drawLine(QLineF(start + from * along, start + to * along));
}

bool MSimpleLineSegment::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                                   bool /*includePenWidth*/) const
{
    // The ends may come in either order, so min and max sort them. Bottom receives the smaller y
    // and top the larger.
    left = truncateToInt(origin.x + std::min(m_point1.x, m_point2.x));
    right = truncateToInt(origin.x + std::max(m_point1.x, m_point2.x));
    bottom = truncateToInt(origin.y + std::min(m_point1.y, m_point2.y));
    top = truncateToInt(origin.y + std::max(m_point1.y, m_point2.y));
    return true;
}

int MSimpleLineSegment::positionHash() const
{
    const MPoint a = snapPointToGrid(m_point1, 1.0, 1.0);
    const MPoint b = snapPointToGrid(m_point2, 1.0, 1.0);
    // Both ends have the same weights and are added, so a reversed segment gives the same hash, in
    // line with sameEndpoints. For example, (1, 2) to (3, 4) gives 100002 + 300004 = 400006 either
    // way round.
    return roundToInt(a.x * kEndHashXWeight + a.y + b.x * kEndHashXWeight + b.y);
}

// --- Plane geometry -------------------------------------------------------------

bool MSimpleLineSegment::sameEndpoints(const MSimpleLineSegment& other) const
{
    return (m_point1 == other.m_point1 && m_point2 == other.m_point2)
        || (m_point1 == other.m_point2 && m_point2 == other.m_point1);
}

MVector MSimpleLineSegment::unitDirection() const
{
    return MVector(m_point1, m_point2).unitVector();
}

double MSimpleLineSegment::length() const
{
    return m_point1.distanceTo(m_point2);
}

MPoint MSimpleLineSegment::midpoint() const
{
    return midpointOf(m_point1, m_point2);
}

MPoint MSimpleLineSegment::pointAt(double t) const
{
    // t is not clamped: 0 gives point 1, 1 gives point 2, and values outside that range give
    // points on the line beyond the ends.
    return m_point1 + MVector(m_point1, m_point2) * t;
}

void MSimpleLineSegment::extendStart(double d)
{
    // The direction runs from point 1 to point 2, so lengthening at the start means subtracting
    // it: (0, 0) to (10, 0) extended by 2 starts at (-2, 0). A negative d shortens. A segment of
    // nearly no length has direction (0, 0) and stays unchanged.
    m_point1 -= unitDirection() * d;
}

void MSimpleLineSegment::extendEnd(double d)
{
    m_point2 += unitDirection() * d;
}

void MSimpleLineSegment::reverse()
{
    m_point1.swap(m_point2);
}

double MSimpleLineSegment::distanceTo(const MPoint& p) const
{
    const double len = length();
    if (nearlyEqual(len, 0.0))
        return m_point1.distanceTo(p);
    const double dx = m_point1.x - m_point2.x;
    const double dy = m_point1.y - m_point2.y;
    // The numerator is the cross product of the segment's vector and the vector from point 1 to p;
    // dividing by the length leaves the perpendicular distance. For (0, 0) to (4, 0) and p = (1,
    // 3) it is |-4 * 3| / 4 = 3.
    return std::abs(dx * p.y - dy * p.x + dy * m_point1.x - dx * m_point1.y) / len;
}

double MSimpleLineSegment::distanceFromSegment(const MPoint& p) const
{
    return distanceFromStretch(p, m_point1, m_point2);
}

double MSimpleLineSegment::distanceFromStretch(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the projection of p onto the stretch, clamped so that the nearest point stays between a
    // and b. With a = (0, 0), b = (10, 0) and p = (13, 4), t = 1.3 becomes 1 and the distance is
    // hypot(3, 4) = 5. When a equals b, t = 0 avoids a division by zero and gives the distance
    // from a.
    const double t =
        lengthSquared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

MPoint MSimpleLineSegment::reflectPoint(const MPoint& p) const
{
    const MVector w(m_point1, p);
    const double lineAngle = unitDirection().angle();
    const double pointAngle = w.angle();
    // Mirroring keeps the distance from point 1 and turns the angle to the other side of the line:
    // twice the line's angle minus the point's. For a line along the x axis, a point a quarter
    // turn up lands a quarter turn down.
    return m_point1 + MVector(2.0 * lineAngle - pointAngle) * w.length();
}

bool MSimpleLineSegment::isOnLeft(const MPoint& p) const
{
    double lineAngle = MVector(m_point1, m_point2).angle();
    double pointAngle = MVector(m_point1, p).angle();
    normalizeArcAngles(&lineAngle, &pointAngle);
    // Both comparisons are strict, so a point straight ahead on the line or straight behind point
    // 1 counts as not left.
    return lineAngle < pointAngle && pointAngle < lineAngle + kHalfTurn;
}

bool MSimpleLineSegment::intersect(const MSimpleLineSegment& other, MPoint* point) const
{
    const double x1 = m_point1.x;
    const double y1 = m_point1.y;
    const double x2 = m_point2.x;
    const double y2 = m_point2.y;
    const double ox1 = other.m_point1.x;
    const double oy1 = other.m_point1.y;
    const double ox2 = other.m_point2.x;
    const double oy2 = other.m_point2.y;

    const bool thisVertical = withinTolerance(x1, x2, kVerticalTolerance);
    const bool otherVertical = withinTolerance(ox1, ox2, kVerticalTolerance);
    const auto within = [](double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); };

    // A vertical line has no usable slope, so this case must be handled before the divisions
    // below. The vertical line supplies x and the other line's equation gives y: (2, 0) to (2, 4)
    // against (0, 1) to (4, 3) meets at x = 2, y = 2 * 0.5 + 1 = 2.
    if (thisVertical || otherVertical) {
        if (thisVertical && otherVertical)
            return false;
        double x = 0.0;
        double y = 0.0;
        if (otherVertical) {
            x = ox1;
            y = (x - x1) * ((y1 - y2) / (x1 - x2)) + y1;
        } else {
            x = x1;
            y = (x - ox1) * ((oy1 - oy2) / (ox1 - ox2)) + oy1;
        }
        point->set(x, y);
        return within(y, y1, y2) && within(y, oy1, oy2) && within(x, x1, x2) && within(x, ox1, ox2);
    }

    const double m1 = (y1 - y2) / (x1 - x2);
    const double m2 = (oy1 - oy2) / (ox1 - ox2);
    if (nearlyEqual(m1, m2))
        return false;
    // Comes from setting the two line equations equal; the slope check above keeps the divisor
    // away from zero. For (0, 0) to (4, 4) and (0, 4) to (4, 0) the slopes are 1 and -1, so x = 4
    // / 2 = 2 and y = 2.
    const double x = (m1 * x1 - m2 * ox1 + oy1 - y1) / (m1 - m2);
    const double y = (x - x1) * m1 + y1;
    point->set(x, y);
    // Checking x is enough here: neither line is vertical, so an x within a segment's range also
    // puts y within it.
    return within(x, x1, x2) && within(x, ox1, ox2);
}
