/*
 * Implements a closed polygon over the inherited point list, plus a flag that says whether its
 * inside is painted. The flag takes part in storage, drawing and the hash, but not in samePoints,
 * so an outline and a filled polygon with equal corners count as having the same points.
 */
#include "geometry/MSimplePolygon.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MVector.h"

IMPLEMENT_RUNTIME_CLASS(MSimplePolygon, CObject, 1)

namespace {

// Fewest points that enclose an area.
constexpr int kMinPolygonPoints = 3;
// Hash weights of the point count and of a point's x.
constexpr uint32_t kHashCountWeight = 110117u;
constexpr double kPointHashXWeight = 214700.0;

} // namespace

MSimplePolygon::MSimplePolygon(bool filled, const CString& name)
    : MPointListElement(name), m_filled(filled ? 1 : 0)
{
}

MSimplePolygon::MSimplePolygon(int vertexCount, double sideLength, bool filled, const CString& name)
    : MPointListElement(name), m_filled(filled ? 1 : 0)
{
    MPoint current(0.0, 0.0);
    MVector step(-sideLength, 0.0);
    // Each pass stores the current corner, then turns the step and walks one side. Four sides of
    // length 10 give (0, 0), (0, 10), (10, 10) and (10, 0); the last step returns to the origin,
    // which is not stored again because drawing closes the outline. A count of 0 or less leaves
    // the polygon empty and never reaches the division.
    for (int i = 0; i < vertexCount; ++i) {
        addPoint(current);
        step = step.rotated(-kFullTurn / vertexCount);
        current += step;
    }
}

MSimplePolygon::MSimplePolygon(const MSimplePolygon& other) : MPointListElement(other), m_filled(other.m_filled) {}

MSimplePolygon& MSimplePolygon::operator=(const MSimplePolygon& other)
{
    MPointListElement::operator=(other);
    m_filled = other.m_filled;
    return *this;
}

MSimplePolygon::~MSimplePolygon() = default;

void MSimplePolygon::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        serializePoints(ar);
        ar.writeInt(m_filled);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    serializePoints(ar);
    // The number is kept as read, and any nonzero value counts as filled.
    m_filled = ar.readInt();
}

IntPoint MSimplePolygon::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (measureOnly || pointCount() < kMinPolygonPoints)
        return extentSize();
    const QPolygonF points = offsetPoints(position);
    if (!points.isEmpty()) {
        MDrawStateGuard stateGuard(context);
        QPainter* painter = context.painter();
        painter->setPen(style().pen());
        if (m_filled)
            painter->setBrush(style().brush());
        else
            painter->setBrush(Qt::NoBrush);
        // With the odd-even rule, areas enclosed twice by a self-crossing outline stay unpainted,
        // such as the centre of a five-pointed star drawn in one stroke.
        painter->drawPolygon(points, Qt::OddEvenFill);
    }
    return extentSize();
}

bool MSimplePolygon::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                               bool /*includePenWidth*/) const
{
    return pointsExtent(origin, -1, left, right, bottom, top);
}

int MSimplePolygon::positionHash() const
{
    // Snapped copies: hashing never moves the vertices themselves.
    uint32_t hash = uint32_t(pointCount()) * kHashCountWeight;
    for (int i = 0; i < pointCount(); ++i) {
        const MPoint p = snapPointToGrid(point(i), 1.0, 1.0);
        // XOR makes the order of the corners irrelevant, as it is in samePoints. Two corners that
        // snap to the same point cancel out and then show only through the point count mixed in at
        // the start.
        hash ^= uint32_t(roundToInt(p.x * kPointHashXWeight + p.y));
    }
    return int(m_filled ? ~hash : hash);
}

bool MSimplePolygon::samePoints(const MSimplePolygon& other) const
{
    if (pointCount() != other.pointCount())
        return false;
    // Looks up each corner anywhere in the other list, so a polygon that starts at another corner
    // or runs the other way still matches. So does one that joins the same corners in a different
    // order.
    for (int i = 0; i < pointCount(); ++i) {
        bool found = false;
        for (int j = 0; j < other.pointCount() && !found; ++j)
            found = point(i) == other.point(j);
        if (!found)
            return false;
    }
    return true;
}
