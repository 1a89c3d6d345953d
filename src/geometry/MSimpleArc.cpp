/*
 * Keeps a circular arc as a centre, a radius and two angles in degrees, and moves, draws,
 * measures, stores and compares it. The end points are not stored: endPoints works them out from
 * the other values, so transforms that can turn the arc take them first, map them, and read new
 * angles back from the mapped points. New angles set here are normalised, while loading and
 * copying keep the values as they stand. Drawing and measuring run counter-clockwise from the
 * start angle.
 */
#include "geometry/MSimpleArc.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/PointTransforms.h"
#include "math/values/MDrawContext.h"

#include <QTransform>

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MSimpleArc, CObject, 1)

namespace {

// The painter takes arc angles in sixteenths of a degree.
constexpr double kPainterAngleUnits = 16.0;
// Sampling step of the extent, in degrees, and the most steps taken: a
// normalised arc spans less than a full turn, but a loaded one is taken as
// stored and may not be.
constexpr double kExtentStepDegrees = 1.0;
constexpr int kMaxExtentSteps = 360;
// Hash weights of start, radius and end.
constexpr int32_t kHashStartWeight = 17;
constexpr int32_t kHashRadiusWeight = 19;
constexpr int32_t kHashEndWeight = 3;

} // namespace

MSimpleArc::MSimpleArc(const CString& name) : MGeometryElement(name) {}

MSimpleArc::MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
                       const CString& name, bool shortArc)
    : MGeometryElement(name), m_centre(centre), m_radius(radius), m_startAngle(startAngle), m_endAngle(endAngle)
{
    normalizeAngles();
    // The angles must be normalised before this test, or their difference would not be the span.
    // For 0 to 270 the swap gives 270 to 0, which normalises to -90 to 0, the 90-degree arc
    // between the same points. A span of exactly 180 is kept.
    if (shortArc && m_endAngle - m_startAngle > kHalfTurn) {
        std::swap(m_startAngle, m_endAngle);
        normalizeAngles();
    }
}

MSimpleArc::MSimpleArc(const MSimpleArc& other)
    : MGeometryElement(other),
      m_centre(other.m_centre),
      m_radius(other.m_radius),
      m_startAngle(other.m_startAngle),
      m_endAngle(other.m_endAngle)
{
}

MSimpleArc& MSimpleArc::operator=(const MSimpleArc& other)
{
    copyAttributes(other);
    m_centre = other.m_centre;
    m_radius = other.m_radius;
    m_startAngle = other.m_startAngle;
    m_endAngle = other.m_endAngle;
    return *this;
}

MSimpleArc::~MSimpleArc() = default;

void MSimpleArc::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_radius);
        ar.writeDouble(m_startAngle);
        ar.writeDouble(m_endAngle);
        m_centre.serialize(ar);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_radius = readBoundedDouble(ar);
    m_startAngle = readBoundedDouble(ar);
    m_endAngle = readBoundedDouble(ar);
    m_centre.serialize(ar);
}

void MSimpleArc::normalizeAngles()
{
    normalizeArcAngles(&m_startAngle, &m_endAngle);
}

void MSimpleArc::setAngles(double startAngle, double endAngle)
{
    m_startAngle = startAngle;
    m_endAngle = endAngle;
    normalizeAngles();
}

// --- Transforms ---------------------------------------------------------------

void MSimpleArc::scale(double factor)
{
    m_centre = scaledPoint(m_centre, factor);
    m_radius *= factor;
}

void MSimpleArc::rotate(const MPoint& centre, double degrees)
{
    MPoint start;
    MPoint end;
    // The end points depend on m_centre, so they have to be taken before the centre is replaced.
    endPoints(&start, &end);
    m_centre = rotatePointAbout(m_centre, centre, degrees);
    setAngles(MVector(m_centre, rotatePointAbout(start, centre, degrees)).angle(),
              MVector(m_centre, rotatePointAbout(end, centre, degrees)).angle());
}

void MSimpleArc::moveBy(double dx, double dy)
{
    m_centre = movedPoint(m_centre, dx, dy);
}

void MSimpleArc::reflect(const MSimpleLineSegment& mirror)
{
    MPoint start;
    MPoint end;
    endPoints(&start, &end);
    m_centre = mirror.reflectPoint(m_centre);
    // With a vertical mirror, an arc from 0 to 90 keeps its end at 90 and gets its start at 180,
    // so it becomes 90 to 180. Passing the points in the old order would select the other 270
    // degrees.
    setAngles(MVector(m_centre, mirror.reflectPoint(end)).angle(),
              MVector(m_centre, mirror.reflectPoint(start)).angle());
}

void MSimpleArc::projectFrom3D(double depth, double angle1, double angle2)
{
    MPoint start;
    MPoint end;
    endPoints(&start, &end);
    setAngles(MVector(m_centre, project3DPoint(start, depth, angle1, angle2)).angle(),
              MVector(m_centre, project3DPoint(end, depth, angle1, angle2)).angle());
}

void MSimpleArc::applyLinearMap(const MVector& /*u*/, const MVector& /*v*/) {}

// --- Drawing and measuring ----------------------------------------------------

IntPoint MSimpleArc::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (!measureOnly) {
        MDrawStateGuard stateGuard(context);
        QPainter* painter = context.painter();
        painter->setPen(style().pen());
        painter->setBrush(Qt::NoBrush);
        // The painter counts arc angles counter-clockwise on a y-down page:
        // flip y so that the figure's y-up angles come out the same way.
        context.setTransform(QTransform::fromScale(1.0, -1.0), true);
        // The rectangle is given in flipped coordinates. With position 0, centre y 10 and radius 5
        // it spans -15 to -5, which the flip brings back to 5 to 15.
        const QRectF rect(position.x + m_centre.x - m_radius, -(position.y + m_centre.y + m_radius),
                          2.0 * m_radius, 2.0 * m_radius);
        // drawArc takes a start and a span, not two angles: an arc from 30 to 90 passes 480 and
        // 960.
        painter->drawArc(rect, roundToInt(m_startAngle * kPainterAngleUnits),
                         roundToInt((m_endAngle - m_startAngle) * kPainterAngleUnits));
    }
    return extentSize();
}

bool MSimpleArc::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                           bool /*includePenWidth*/) const
{
    const MVector radiusVector = startRadiusVector();
    const auto include = [&](const MVector& v, bool first) {
        const int x = roundToInt(m_centre.x + v.x) + origin.x;
        const int y = roundToInt(m_centre.y + v.y) + origin.y;
        left = first ? x : std::min(left, x);
        right = first ? x : std::max(right, x);
        bottom = first ? y : std::min(bottom, y);
        top = first ? y : std::max(top, y);
    };
    include(radiusVector, true);
    for (int step = 1; step <= kMaxExtentSteps; ++step) {
        const double turned = step * kExtentStepDegrees;
        // An arc from 10 to 12.5 is sampled at 10, 11 and 12. Being a negated comparison, the test
        // also ends the loop when an angle is NaN.
        if (!(m_startAngle + turned <= m_endAngle))
            break;
        include(radiusVector.rotated(turned), false);
    }
    return true;
}

int MSimpleArc::positionHash() const
{
    // Unsigned arithmetic wraps, where signed overflow would be undefined. Start 10, radius 5 and
    // end 90 give 170 - 95 + 270 = 345. The centre does not enter, so arcs that differ only there
    // share a hash.
    const uint32_t hash = uint32_t(roundToInt(m_startAngle)) * uint32_t(kHashStartWeight)
        - uint32_t(roundToInt(m_radius)) * uint32_t(kHashRadiusWeight)
        + uint32_t(roundToInt(m_endAngle)) * uint32_t(kHashEndWeight);
    return int(hash);
}

// --- Queries --------------------------------------------------------------------

bool MSimpleArc::sameArc(const MSimpleArc& other) const
{
    return m_startAngle == other.m_startAngle && m_endAngle == other.m_endAngle && m_centre == other.m_centre;
}

void MSimpleArc::endPoints(MPoint* start, MPoint* end) const
{
    *start = m_centre + startRadiusVector();
    *end = m_centre + endRadiusVector();
}

MVector MSimpleArc::startRadiusVector() const
{
    return MVector(m_startAngle) * m_radius;
}

MVector MSimpleArc::endRadiusVector() const
{
    return MVector(m_endAngle) * m_radius;
}

void MSimpleArc::swapEnds()
{
    // An arc from 0 to 90 becomes 90 to 360. Without the normalisation the end would lie below the
    // start and the drawn span would be negative.
    std::swap(m_startAngle, m_endAngle);
    normalizeAngles();
}
