/*
 * Represents a dot as a position plus a style whose width serves as the diameter. The transforms
 * change only the position, so scaling a figure moves its dots without resizing them. Drawing and
 * getExtent both drop the fraction of the position before adding the origin, which keeps the
 * painted dot and its box on the same centre.
 */
#include "geometry/MPointElement.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"

#include <QPainter>

IMPLEMENT_RUNTIME_CLASS(MPointElement, CObject, 1)

namespace {

// Weights of the snapped coordinates in the position hash.
constexpr double kHashX = 190000.0;
constexpr double kHashY = 3.0;
constexpr double kHashGrid = 1.0;

// Half the diameter less one, in whole units: the dot reaches this far
// either side of its centre pixel.
int dotReach(int diameter)
{
    // A diameter of 80 gives 39 and one of 5 gives 2. Callers count the centre pixel separately,
    // so the measured sizes are 79 and 5.
    return (diameter - 1) / 2;
}

} // namespace

MPointElement::MPointElement()
    : MPointElement(0.0, 0.0, CString())
{
}

MPointElement::MPointElement(const MPoint& position, const CString& name)
    : MGeometryElement(name), m_position(position)
{
    // The diameter lives in the style, so changing the style's width later resizes the dot.
    style().setWidth(DefaultDiameter);
    style().setPenStyle(MElementStyle::DefaultPenStyle);
}

MPointElement::MPointElement(double x, double y, const CString& name)
    : MPointElement(MPoint(x, y), name)
{
}

MPointElement::MPointElement(const MPointElement& other)
    : MGeometryElement(other), m_position(other.m_position)
{
}

MPointElement& MPointElement::operator=(const MPointElement& other)
{
    copyAttributes(other);
    m_position = other.m_position;
    return *this;
}

MPointElement::~MPointElement() = default;

void MPointElement::scale(double factor)
{
    m_position.scale(factor);
}

void MPointElement::rotate(const MPoint& centre, double degrees)
{
    m_position = rotatePointAbout(m_position, centre, degrees);
}

void MPointElement::moveBy(double dx, double dy)
{
    m_position.x += dx;
    m_position.y += dy;
}

void MPointElement::reflect(const MSimpleLineSegment& mirror)
{
    m_position = mirror.reflectPoint(m_position);
}

void MPointElement::projectFrom3D(double depth, double angle1, double angle2)
{
    m_position = project3DPoint(m_position, depth, angle1, angle2);
}

void MPointElement::applyLinearMap(const MVector& u, const MVector& v)
{
    // u and v are the images of the unit vectors: with u = (0, 1) and v = (-1, 0), the point (2,
    // 3) goes to (-3, 2). Both coordinates are computed before the assignment, so y still uses the
    // old x.
    m_position = MPoint(m_position.x * u.x + m_position.y * v.x, m_position.x * u.y + m_position.y * v.y);
}

IntPoint MPointElement::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    const int diameter = style().width();
    if (!measureOnly) {
        // The sum is formed in double, because a large position plus the origin could exceed the
        // int range.
        const double cx = double(truncateToInt(m_position.x)) + position.x;
        const double cy = double(truncateToInt(m_position.y)) + position.y;
        const double radius = diameter / 2.0;
        MDrawStateGuard guard(context);
        QPainter* painter = context.painter();
        painter->setBrush(style().brush());
        // Without a pen no outline widens the ellipse beyond the diameter.
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(QRectF(cx - radius, cy - radius, diameter, diameter));
    }
    const int size = dotReach(diameter) * 2 + 1;
    return IntPoint(size, size);
}

// Bottom is the smaller y. A dot of diameter 80 at (100.6, 50) with origin (0, 0) gives left 61,
// right 139, bottom 11 and top 89. The pen width flag has no effect, as the dot is drawn without
// an outline.
bool MPointElement::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                              bool /*includePenWidth*/) const
{
    const int reach = dotReach(style().width());
    // A position from a file may lie beyond the int range: saturate.
    const double cx = double(truncateToInt(m_position.x)) + origin.x;
    const double cy = double(truncateToInt(m_position.y)) + origin.y;
    left = truncateToInt(cx - reach);
    right = truncateToInt(cx + reach);
    bottom = truncateToInt(cy - reach);
    top = truncateToInt(cy + reach);
    return true;
}

// A position snapped to (2, 5) gives 5 * 3 + 2 * 190000 = 380015. Different positions can share a
// hash, as (3, 0) and (0, 190000) do, so a match still needs samePosition.
int MPointElement::positionHash() const
{
    const MPoint snapped = snapPointToGrid(m_position, kHashGrid, kHashGrid);
    return roundToInt(snapped.y * kHashY + snapped.x * kHashX);
}

bool MPointElement::samePosition(const MPointElement& other) const
{
    return m_position == other.m_position;
}

void MPointElement::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        m_position.serialize(ar);
        return;
    }
    // The schema is checked before the position is read, so a record from a newer schema leaves
    // m_position unchanged.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    m_position.serialize(ar);
}
