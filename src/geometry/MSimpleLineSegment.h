#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

// A straight segment between two points: the simplest leaf of a figure, and
// the plane geometry of lines that the other elements use (mirror images,
// side tests, intersections, distances).
class MSimpleLineSegment : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MSimpleLineSegment)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSimpleLineSegment(const CString& name = CString());
    MSimpleLineSegment(const MPoint& point1, const MPoint& point2, const CString& name);
    // Point 2 is start + offset.
    MSimpleLineSegment(const MPoint& start, const MVector& offset, const CString& name);
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MSimpleLineSegment(const MSimpleLineSegment& other);
    MSimpleLineSegment& operator=(const MSimpleLineSegment& other);
    ~MSimpleLineSegment() override;

    // Layout: the element record, int32 schema (1), point 1, point 2 (each
    // int32 schema, double x, double y).
    void serialize(CArchive& ar) override;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // Draws only the part from the fraction `from` to the fraction `to` of
    // the way from point 1 to point 2, its dashes falling where the whole
    // segment's fall.
    void drawPart(MDrawContext& context, const IntPoint& position, double from, double to) const;
    // The end points; the pen width is ignored.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    const MPoint& point1() const { return m_point1; }
    const MPoint& point2() const { return m_point2; }
    void setPoint1(const MPoint& point) { m_point1 = point; }
    void setPoint2(const MPoint& point) { m_point2 = point; }
    void setPoints(const MPoint& point1, const MPoint& point2);

    // The same end points (nearly equal coordinates) in either order.
    bool sameEndpoints(const MSimpleLineSegment& other) const;
    // From point 1 towards point 2; (0, 0) for a segment of length nearly 0.
    MVector unitDirection() const;
    double length() const;
    MPoint midpoint() const;
    // point 1 + t (point 2 - point 1).
    MPoint pointAt(double t) const;
    // Lengthen the segment by d beyond point 1, or beyond point 2.
    void extendStart(double d);
    void extendEnd(double d);
    void reverse();

    // The distance of p from the segment's line; from point 1 when the
    // segment has no length, so that the result is always finite.
    double distanceTo(const MPoint& p) const;
    // The distance of p from the nearest point of the segment itself, its
    // ends included; the same for the stretch from a to b.
    double distanceFromSegment(const MPoint& p) const;
    static double distanceFromStretch(const MPoint& p, const MPoint& a, const MPoint& b);
    // The mirror image of p in the segment's line.
    MPoint reflectPoint(const MPoint& p) const;
    // Whether p lies strictly left of the line, looking from point 1 to point 2.
    bool isOnLeft(const MPoint& p) const;
    // Writes the crossing point of the two lines to `point` and returns
    // whether it lies on both segments (ends included). Parallel segments
    // return false and leave `point` untouched.
    bool intersect(const MSimpleLineSegment& other, MPoint* point) const;

private:
    MPoint m_point1;
    MPoint m_point2;
};
