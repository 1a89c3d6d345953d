/*
 * Wraps a circular arc in a group and computes the arrowheads and radii that go with it. Every add
 * method starts from arc(), reads the end points from it and adds a new child to the group. The
 * additions take their positions from the arc at the time of the call, so its geometry should be
 * final first.
 */
#include "geometry/MArc.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleArc.h"
#include "math/values/MVector.h"

IMPLEMENT_RUNTIME_CLASS(MArc, MShape, 1)

MArc::MArc() : MShape(CString(kGroupSuffix))
{
    // The arc has to be the first element added, because arc() looks at index 0 alone.
    addElement(new MSimpleArc(CString()));
}

MArc::MArc(const MPoint& centre, double radius, double startAngle, double endAngle, bool shortArc,
           CString name)
    : MShape(name + kGroupSuffix)
{
    addElement(new MSimpleArc(centre, radius, startAngle, endAngle, name, shortArc));
}

MArc::MArc(const MArc& other) : MShape(other) {}

MArc& MArc::operator=(const MArc& other)
{
    copyFrom(other);
    return *this;
}

// Layout: the MShape record; int32 schema.
void MArc::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}

MSimpleArc* MArc::arc() const
{
    return dynamic_cast<MSimpleArc*>(elementAt(0));
}

MSimplePolygon* MArc::addEndArrow(double sizeFactor)
{
    const MSimpleArc* a = arc();
    if (!a)
        return nullptr;
    MPoint start;
    MPoint end;
    // For an arc from 0 to 90 degrees the end radius points along (0, 1); a quarter turn makes it
    // (-1, 0), the way the arc would go on.
    a->endPoints(&start, &end);
    // The tangent at the end, onward in the counter-clockwise sense.
    return addArrowhead(end, a->endRadiusVector().rotated(kQuarterTurn), sizeFactor,
                        name() + " End Point Arrow");
}

MSimplePolygon* MArc::addStartArrow(double sizeFactor)
{
    const MSimpleArc* a = arc();
    if (!a)
        return nullptr;
    MPoint start;
    MPoint end;
    // For the same arc the start radius (1, 0) turned back by a quarter gives (0, -1), away from
    // the arc's body.
    a->endPoints(&start, &end);
    // The tangent at the start, backwards out of the arc.
    return addArrowhead(start, a->startRadiusVector().rotated(-kQuarterTurn), sizeFactor,
                        name() + " Start Point Arrow");
}

MLineSegment* MArc::addEndSide()
{
    return addRadiusSide(false);
}

MLineSegment* MArc::addStartSide()
{
    return addRadiusSide(true);
}

MLineSegment* MArc::addRadiusSide(bool atStart)
{
    const MSimpleArc* a = arc();
    if (!a)
        return nullptr;
    MPoint start;
    MPoint end;
    a->endPoints(&start, &end);
    return addElement(new MLineSegment(a->centre(), atStart ? start : end,
                                       name() + (atStart ? " Start Side" : " End Side")));
}
