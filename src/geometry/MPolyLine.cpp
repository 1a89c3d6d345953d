/*
 * Wraps one open polyline in a shape so that arrowheads can be added next to it. The point methods
 * forward to the curve, which is looked up as child 0 on each call; no pointer to it is kept, so
 * copying and loading have nothing to rebind. When child 0 is no polyline, the point methods do
 * nothing or report no points. The arrow methods read the end points and line width at the time of
 * the call, so the points should be in place first.
 */
#include "geometry/MPolyLine.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MSimplePolyLine.h"
#include "math/values/MVector.h"

IMPLEMENT_RUNTIME_CLASS(MPolyLine, MShape, 1)

namespace {

// How many line widths an arrow's tip lies beyond the end of the line, so
// that the line's end does not show past the tip.
constexpr double kTipBeyondEnd = 1.75;

} // namespace

MPolyLine::MPolyLine(CString name) : MShape(name + kGroupSuffix)
{
    addElement(new MSimplePolyLine(name));
}

MPolyLine::MPolyLine(const MPolyLine& other) : MShape(other) {}

MPolyLine& MPolyLine::operator=(const MPolyLine& other)
{
    copyFrom(other);
    return *this;
}

// Layout: the MShape record; int32 schema. Loading replaces every child,
// the curve among them; the curve is the first child afterwards.
void MPolyLine::serialize(CArchive& ar)
{
    // The base record comes first in both directions; the schema number must be read right where
    // it was written.
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}

MSimplePolyLine* MPolyLine::curve() const
{
    return dynamic_cast<MSimplePolyLine*>(elementAt(0));
}

void MPolyLine::addPoint(const MPoint& point)
{
    if (MSimplePolyLine* c = curve())
        c->addPoint(point);
}

void MPolyLine::addPointObject(MPoint* point)
{
    // Ownership passes to this call in either case, so without a curve the point has to be deleted
    // here.
    if (MSimplePolyLine* c = curve())
        c->addPointObject(point);
    else
        delete point;
}

int MPolyLine::pointCount() const
{
    const MSimplePolyLine* c = curve();
    return c ? c->pointCount() : 0;
}

bool MPolyLine::firstPoint(MPoint* point) const
{
    const MSimplePolyLine* c = curve();
    return c && c->firstPoint(point);
}

bool MPolyLine::lastPoint(MPoint* point) const
{
    const MSimplePolyLine* c = curve();
    return c && c->lastPoint(point);
}

void MPolyLine::dropStraightPoints(double limit)
{
    if (MSimplePolyLine* c = curve())
        c->dropStraightPoints(limit);
}

MSimplePolygon* MPolyLine::addEndArrow(double sizeFactor)
{
    const int count = pointCount();
    if (count < 2)
        return nullptr;
    // A count of at least 2 proves that the curve exists. The direction runs from the last point
    // but one to the last, out of the line.
    return addEndArrow(sizeFactor, MVector(curve()->point(count - 2), curve()->point(count - 1)));
}

MSimplePolygon* MPolyLine::addStartArrow(double sizeFactor)
{
    if (pointCount() < 2)
        return nullptr;
    // From point 1 back to point 0, so that this arrow also points outwards.
    return addStartArrow(sizeFactor, MVector(curve()->point(1), curve()->point(0)));
}

MSimplePolygon* MPolyLine::addEndArrow(double sizeFactor, const MVector& way)
{
    const MSimplePolyLine* c = curve();
    // A missing curve gives a count of 0, so c is not used below when it is null.
    if (pointCount() < 2)
        return nullptr;
    const MPoint& end = c->point(pointCount() - 1);
    // With a line width of 4 the tip lies 1.75 * 4 = 7 beyond the end: a line from (0,0) to (10,0)
    // gets its tip at (17,0).
    const double beyond = kTipBeyondEnd * c->style().width();
    return addArrowhead(end + way.unitVector() * beyond, way, sizeFactor, CString());
}

MSimplePolygon* MPolyLine::addStartArrow(double sizeFactor, const MVector& way)
{
    const MSimplePolyLine* c = curve();
    if (pointCount() < 2)
        return nullptr;
    const MPoint& start = c->point(0);
    const double beyond = kTipBeyondEnd * c->style().width();
    return addArrowhead(start + way.unitVector() * beyond, way, sizeFactor, CString());
}
