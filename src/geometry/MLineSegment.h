#pragma once

#include "geometry/MShape.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <cstdint>

class MLabel;
class MPointElement;
class MSimpleLineSegment;
class MSimplePolygon;

// A segment as a part of a figure: a group around one plain segment to which
// arrowheads, a dot at the start, perpendiculars with right-angle marks and
// labels are added as further children, so that they follow the segment
// through every transform and colour change. Polygon sides, rays, vectors
// and measured segments are made of it.
//
// The group is named after the segment plus " Group"; the marks are named
// from the group's name.
class MLineSegment : public MShape
{
    DECLARE_RUNTIME_CLASS(MLineSegment)

public:
    static constexpr int32_t kSchema = 1;

    // An empty group without a segment (named "Group").
    MLineSegment();
    MLineSegment(const MPoint& point1, const MPoint& point2, const CString& name);
    MLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    // Deep copy; whatever child comes first is the copy's segment.
    MLineSegment(const MLineSegment& other);
    MLineSegment& operator=(const MLineSegment& other);
    ~MLineSegment() override;

    // Layout: the shape's record, then int32 schema (1). The first child
    // read is the segment.
    void serialize(CArchive& ar) override;

    // --- The carried segment ----------------------------------------------------------
    // Without a segment these give the origin, 0 or false, or do nothing.

    // Null when the group has no segment (or it was taken out of the group).
    MSimpleLineSegment* segment() const;
    MPoint startPoint() const;
    MPoint endPoint() const;
    void setStartPoint(const MPoint& point);
    void setEndPoint(const MPoint& point);
    // The unit vector from the start to the end; (0, 0) without a segment.
    MVector direction() const;
    double length() const;
    MPoint midpoint() const;
    // start + t (end - start).
    MPoint pointAt(double t) const;
    // The distance of the point from the segment's line.
    double distanceTo(const MPoint& point) const;
    bool isOnLeft(const MPoint& point) const;
    // Whether the two segments cross within both; the crossing of the lines
    // goes to `point` when they are not parallel.
    bool intersect(const MLineSegment& other, MPoint* point) const;
    void extendStart(double distance);
    void extendEnd(double distance);
    void reverse();

    // --- Marks --------------------------------------------------------------------------
    // Each appends to this group and returns the new child. Without a segment
    // the arrows and the perpendicular add nothing and return null, while the
    // dot and the labels are placed as if the segment lay at the origin.

    // With `shorten` the line stops short of the arrow's tip, which then lies
    // 18 units inside the old end; otherwise the tip lies beyond the end.
    MSimplePolygon* addStartArrow(double sizeFactor, bool shorten);
    MSimplePolygon* addEndArrow(double sizeFactor, bool shorten);
    // Both arrows; returns the end arrow.
    MSimplePolygon* addArrows(double sizeFactor, bool shorten);
    // A dot at the start; a dot width of 0 keeps the default diameter.
    MPointElement* addStartPoint(int dotWidth);
    // The perpendicular through pointAt(t), reaching `leftLength` to the
    // left and `rightLength` to the right; with `bracket` a right-angle mark
    // on its longer side when that is longer than 210.
    MLineSegment* addPerpendicular(double leftLength, double rightLength, double t, bool bracket,
                                   const CString& name);
    // A copy of the template beside pointAt(t), on the left or right side;
    // an empty name becomes the group's name + " Label". With `dot` a dot
    // marks the point first.
    MLabel* addSideLabel(const MLabel& templateLabel, bool leftSide, double t, double offset, int mode,
                         const CString& name, bool dot);
    // The length beside the middle of the segment: `value`, or when it is
    // not positive the segment's length divided by `scale` (unless that is
    // nearly 0), rounded to a multiple of `step`.
    MLabel* addLengthLabel(bool leftSide, double value, double step, double scale);
    // A copy of the template beyond the end point.
    MLabel* addEndLabel(const MLabel& templateLabel, int mode, const CString& name);

private:
    // The arrowhead of addStartArrow or addEndArrow.
    MSimplePolygon* addArrowAt(bool atStart, double sizeFactor, bool shorten);
    // The first child when it is a plain segment.
    MSimpleLineSegment* firstChildSegment() const;
    // The rotation of the segment's direction by +90 degrees (left normal).
    MVector leftNormal() const;

    // One of the children (never owned here); segment() checks it is still
    // there before handing it out.
    MSimpleLineSegment* m_segment = nullptr;
};
