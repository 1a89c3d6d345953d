/*
 * Keeps a circle as a centre and a radius, and moves, draws, measures, stores and compares it.
 * Transforms act on the centre, and scaling is the one that also changes the radius, so the figure
 * stays a circle under each of them. Drawing may use a larger radius than the stored one, but
 * never writes it back.
 */
#include "geometry/MSimpleCircle.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/PointTransforms.h"
#include "math/values/MDrawContext.h"

IMPLEMENT_RUNTIME_CLASS(MSimpleCircle, CObject, 1)

namespace {

// Hash weights of the centre's coordinates.
constexpr double kCentreHashXWeight = 1710003.0;
constexpr double kCentreHashYWeight = 913.0;

} // namespace

MSimpleCircle::MSimpleCircle(const CString& name) : MGeometryElement(name) {}

MSimpleCircle::MSimpleCircle(const MPoint& centre, double radius, const CString& name)
    : MGeometryElement(name), m_centre(centre), m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(double x, double y, double radius, const CString& name)
    : MGeometryElement(name), m_centre(x, y), m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MSimpleCircle& other)
    : MGeometryElement(other), m_centre(other.m_centre), m_radius(other.m_radius)
{
}

MSimpleCircle& MSimpleCircle::operator=(const MSimpleCircle& other)
{
    copyAttributes(other);
    m_centre = other.m_centre;
    m_radius = other.m_radius;
    return *this;
}

MSimpleCircle::~MSimpleCircle() = default;

void MSimpleCircle::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_radius);
        m_centre.serialize(ar);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_radius = readBoundedDouble(ar);
    m_centre.serialize(ar);
}

void MSimpleCircle::scale(double factor)
{
    m_centre = scaledPoint(m_centre, factor);
    m_radius *= factor;
}

void MSimpleCircle::rotate(const MPoint& centre, double degrees)
{
    // Turning a circle about its own centre changes nothing, so moving the centre is the whole
    // rotation.
    m_centre = rotatePointAbout(m_centre, centre, degrees);
}

void MSimpleCircle::moveBy(double dx, double dy)
{
    m_centre = movedPoint(m_centre, dx, dy);
}

void MSimpleCircle::reflect(const MSimpleLineSegment& mirror)
{
    m_centre = mirror.reflectPoint(m_centre);
}

void MSimpleCircle::projectFrom3D(double depth, double angle1, double angle2)
{
    m_centre = project3DPoint(m_centre, depth, angle1, angle2);
}

void MSimpleCircle::applyLinearMap(const MVector& u, const MVector& v)
{
    m_centre = linearlyMappedPoint(m_centre, u, v);
}

IntPoint MSimpleCircle::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (!measureOnly) {
        const QPen pen = style().pen();
        double radius = m_radius;
        // With radius 1 and a pen of width 6, the pen exceeds the diameter 2 and the line is drawn
        // at radius 3, so the inner edge of the stroke just meets the centre and no hole is left.
        // The division is in whole numbers, as QPen::width returns an int.
        if (pen.width() > 2.0 * m_radius)
            radius = pen.width() / 2;
        MDrawStateGuard stateGuard(context);
        QPainter* painter = context.painter();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(position.x + m_centre.x - radius, position.y + m_centre.y - radius,
                                    2.0 * radius, 2.0 * radius));
    }
    return extentSize();
}

bool MSimpleCircle::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                              bool includePenWidth) const
{
    // The origin is added before the conversion, and the fraction is cut off instead of rounded:
    // centre 10 and radius 2.5 at origin 0 give 7 and 12. The four bounds must be set before
    // widenByHalfPen adjusts them.
    left = truncateToInt(origin.x + m_centre.x - m_radius);
    right = truncateToInt(origin.x + m_centre.x + m_radius);
    bottom = truncateToInt(origin.y + m_centre.y - m_radius);
    top = truncateToInt(origin.y + m_centre.y + m_radius);
    if (includePenWidth)
        widenByHalfPen(left, right, bottom, top);
    return true;
}

int MSimpleCircle::positionHash() const
{
    // Centre and radius are brought to whole units first, so small differences within the same
    // unit do not alter the hash. Centre (2, 3) and radius 5 give 5 + 2739 + 3420006 = 3422750.
    const MPoint c = snapPointToGrid(m_centre, 1.0, 1.0);
    return roundToInt(roundToMultiple(m_radius, 1.0) + (c.y * kCentreHashYWeight + c.x * kCentreHashXWeight));
}

bool MSimpleCircle::sameCircle(const MSimpleCircle& other) const
{
    return m_radius == other.m_radius && m_centre == other.m_centre;
}
