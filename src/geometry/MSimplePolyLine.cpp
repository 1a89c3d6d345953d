/*
 * Implements an open line over the inherited point list, which holds all of its geometry. This
 * class adds its own schema number to the record, the drawing with the style's pen, and the
 * comparison of two lines.
 */
#include "geometry/MSimplePolyLine.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"

IMPLEMENT_RUNTIME_CLASS(MSimplePolyLine, CObject, 1)

namespace {

// Fewest points that make a line.
constexpr int kMinPolyLinePoints = 2;

} // namespace

MSimplePolyLine::MSimplePolyLine(const CString& name) : MPointListElement(name) {}

MSimplePolyLine::MSimplePolyLine(const MSimplePolyLine& other) : MPointListElement(other) {}

MSimplePolyLine& MSimplePolyLine::operator=(const MSimplePolyLine& other)
{
    MPointListElement::operator=(other);
    return *this;
}

MSimplePolyLine::~MSimplePolyLine() = default;

void MSimplePolyLine::serialize(CArchive& ar)
{
    // Calls the element's serialize directly because the points must follow this class's schema
    // number, not precede it. Reading has to keep the same order: element record, schema, points.
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        serializePoints(ar);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    serializePoints(ar);
}

IntPoint MSimplePolyLine::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    // A line with fewer than two points draws nothing but still reports its size, as a measuring
    // call does.
    if (measureOnly || pointCount() < kMinPolyLinePoints)
        return extentSize();
    const QPolygonF points = offsetPoints(position);
    if (!points.isEmpty()) {
        MDrawStateGuard stateGuard(context);
        QPainter* painter = context.painter();
        painter->setPen(style().pen());
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(points);
    }
    return extentSize();
}

bool MSimplePolyLine::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                                bool /*includePenWidth*/) const
{
    return pointsExtent(origin, -1, left, right, bottom, top);
}

bool MSimplePolyLine::samePoints(const MSimplePolyLine& other) const
{
    // Passing both full counts makes the comparison cover the whole of each list.
    return samePointSequence(other, pointCount(), other.pointCount());
}
