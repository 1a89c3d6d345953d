#pragma once

#include "geometry/MShape.h"

class MLineSegment;
class MSimpleArc;
class MSimplePolygon;

// A shape around one circular arc, so that the arc can carry arrowheads and
// the two radii of a sector. Built from a name n it is named n + " Group"
// and its arc, the first child, is named n.
class MArc : public MShape
{
    DECLARE_RUNTIME_CLASS(MArc)

public:
    static constexpr int32_t kSchema = 1;

    MArc();
    // The arc runs counter-clockwise from `startAngle` to `endAngle`
    // (degrees); with `shortArc` the arc of at most 180 degrees between the
    // same two end points is kept.
    MArc(const MPoint& centre, double radius, double startAngle, double endAngle, bool shortArc,
         CString name);
    MArc(const MArc& other);
    MArc& operator=(const MArc& other);

    // Layout: the MShape record; int32 schema (1).
    void serialize(CArchive& ar) override;

    // The first child when it is an arc, else null.
    MSimpleArc* arc() const;

    // An arrowhead at the end point continuing the arc's counter-clockwise
    // sense; null without an arc.
    MSimplePolygon* addEndArrow(double sizeFactor);
    // An arrowhead at the start point pointing backwards out of the arc.
    MSimplePolygon* addStartArrow(double sizeFactor);
    // The radius from the centre to the end point, resp. the start point.
    MLineSegment* addEndSide();
    MLineSegment* addStartSide();

private:
    MLineSegment* addRadiusSide(bool atStart);
};
