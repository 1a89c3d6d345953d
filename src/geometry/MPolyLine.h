#pragma once

#include "geometry/MShape.h"
#include "math/values/MPoint.h"

class MSimplePolyLine;
class MSimplePolygon;

// A shape around one open polyline, so that the line can carry arrowheads.
// Built from a name n it is named n + " Group" and its polyline, the first
// child, is named n. Graphs draw sampled curves with it.
class MPolyLine : public MShape
{
    DECLARE_RUNTIME_CLASS(MPolyLine)

public:
    static constexpr int32_t kSchema = 1;

    explicit MPolyLine(CString name = CString());
    MPolyLine(const MPolyLine& other);
    MPolyLine& operator=(const MPolyLine& other);

    // Layout: the MShape record; int32 schema (1).
    void serialize(CArchive& ar) override;

    // The first child when it is a polyline, else null.
    MSimplePolyLine* curve() const;

    void addPoint(const MPoint& point);
    // Takes the point over (it is deleted when there is no curve).
    void addPointObject(MPoint* point);
    int pointCount() const;
    bool firstPoint(MPoint* point) const;
    bool lastPoint(MPoint* point) const;
    // Removes inner points whose angle exceeds `limit` degrees.
    void dropStraightPoints(double limit);

    // Arrowheads whose tips lie 1.75 line widths beyond the ends, so that
    // the line's end does not show past the tip; null with fewer than two
    // points.
    MSimplePolygon* addStartArrow(double sizeFactor);
    MSimplePolygon* addEndArrow(double sizeFactor);
    // The same pointing the given way out of the end, where the line's own
    // last stroke does not follow what it stands for there.
    MSimplePolygon* addStartArrow(double sizeFactor, const MVector& way);
    MSimplePolygon* addEndArrow(double sizeFactor, const MVector& way);
};
